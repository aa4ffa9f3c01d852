#include "i18n/mod_Chargement.h"

#include "app/mod_Ouverture.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "i18n/state_captions.h"
#include "i18n/captions_propres.h"
#include "i18n/qt_translations.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/vb_numbers.h"

namespace mod_Chargement {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Shown before any caption exists, so in French whatever the language; the
// wording stays as users have always seen it.
QString EmptyNameMessage() { return QStringLiteral("Problème de chargement du ficher langue"); }
QString UnreadableMessage() { return QStringLiteral("Impossibe de charger le ficher langue"); }

struct KnownLanguage {
    const char16_t* name;
    int32_t code;
};

constexpr KnownLanguage kKnownLanguages[] = {
    {u"Français", 0},
    {u"English", 1},
    {u"Spanish", 2},
    {u"Deutsch", 3},
};

void SetLanguageCode(const QString& nom) {
    for (const KnownLanguage& l : kKnownLanguages) {
        if (nom == QString::fromUtf16(l.name)) {
            mod_Declaration::Langue = l.code;
            return;
        }
    }
}

bool StaysInLanguageFolder(const QString& nom) {
    return !nom.contains(QLatin1Char('/')) && !nom.contains(QChar(0));
}

// Line by line: a CR ends a line and an LF right after it belongs to that end;
// an LF anywhere else stays in the line. Every line gets a CR LF.
QString ReadLineByLine(const QString& raw) {
    QString text;
    text.reserve(raw.size() + 2);
    qsizetype start = 0;
    const qsizetype n = raw.size();
    while (start < n) {
        qsizetype cr = raw.indexOf(QLatin1Char('\r'), start);
        if (cr < 0) cr = n;
        text += QStringView(raw).mid(start, cr - start);
        text += kCrLf;
        start = cr + 1;
        if (start < n && raw[start] == QLatin1Char('\n')) ++start;
    }
    return text;
}

bool RefuseLanguage(const QString& message) {
    vb::MsgBox(message, vb::vbOKOnly);
    mod_Declaration::Preferences.FichierLangue = QStringLiteral("Français");
    mod_Ouverture::EnregistrerPreferences();
    return false;
}

} // namespace

QString LireFichierLangue(const QString& nom) {
    const QString programFolder = qb::ProgramFolder();
    QString path = programFolder + QStringLiteral("/Langue/") + nom + QStringLiteral(".txt");
    if (!StaysInLanguageFolder(nom) || !mod_Api::FichierExiste(path)) {
        path = programFolder + QStringLiteral("/francais.txt");
        if (!mod_Api::FichierExiste(path)) return {};
        mod_Declaration::Langue = 0;
    } else {
        SetLanguageCode(nom);
    }
    const QString raw = mod_Api::LireFichierTexte(path);
    if (mod_Declaration::Langue == 0 || mod_Declaration::Langue == 1) return raw;
    return ReadLineByLine(raw);
}

std::vector<QString> CaptionsFromText(const QString& text) {
    std::vector<QString> captions;
    if (text.isEmpty()) return captions;
    QString folded = text;
    folded.replace(kCrLf + kCrLf, kCrLf);
    const QStringList pieces = folded.split(kCrLf);
    captions.assign(pieces.begin(), pieces.end());
    return captions;
}

bool ChargerLangue(const QString& nom) {
    if (nom.isEmpty()) return RefuseLanguage(EmptyNameMessage());
    if (QString(nom).remove(QChar(0)).isEmpty()) return RefuseLanguage(UnreadableMessage());
    mod_Declaration::Captions = CaptionsFromText(LireFichierLangue(nom));
    // A file too short for the main window's load is refused here, with the
    // message that names it, rather than failing silently later in the load.
    if (mod_Declaration::Captions.size() < size_t(RequiredCaptionCount))
        return RefuseLanguage(UnreadableMessage() + QStringLiteral(" \"") + nom + QStringLiteral("\"."));
    captions_propres::Retenir(mod_Declaration::Captions);
    // Qt's standard buttons (Yes, No, Cancel...) follow the language too.
    qt_translations::InstallerTraductionsQt(mod_Declaration::Langue);
    return true;
}

bool RenumberCaptionsAfterLoad() {
    auto& captions = mod_Declaration::Captions;
    if (captions.size() < size_t(RequiredCaptionCount)) return false;
    for (int k = MovedCaptionsStart; k < CaptionCountAfterLoad; ++k)
        captions[size_t(k)] = captions[size_t(k + MovedCaptionsOffset)];
    captions.resize(size_t(CaptionCountAfterLoad));
    return true;
}

} // namespace mod_Chargement
