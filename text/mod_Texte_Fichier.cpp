// The text being edited saved as a plain text or RTF file. Both files go
// through SaveFileWriter: a file already there stays until the new one is
// complete. The RTF is the copy's, written straight into the file, so the
// user's clipboard keeps what it held.
#include "text/mod_Texte.h"

#include "core/main_window.h"
#include "core/state_preferences.h"
#include "document/mod_Fichier.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/ansi_codec.h"
#include "platform/dialogs.h"
#include "platform/save_file.h"

#include <QDir>

namespace mod_Texte {

namespace D = mod_Declaration;

namespace {

// Null when the current object is missing or is not a text; both save functions then return false
// without a message.
const ObjetDessin* TexteCourant() {
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    return o && o->TypeObjet == object_kinds::GenreTexte ? o : nullptr;
}

// Relies on ToAnsiChar giving '?' for a character it cannot convert, so a question mark that
// really stands in the text is let through first.
bool EnWindows1252(const QString& texte) {
    for (QChar c : texte)
        if (c != u'?' && qb::ToAnsiChar(c) == '?') return false;
    return true;
}

bool Ecrire(const QString& path, const QByteArray& octets) {
    qb::SaveFileWriter f(path);
    // The steps stop at the first failure, and commit comes last, so an incomplete write never
    // replaces the file already there.
    if (f.open() && f.write(octets) && f.commit()) return true;
    vb::MsgBox(captions_propres::Texte(captions_propres::TexteNonEnregistre)
                   .arg(QDir::toNativeSeparators(path), f.errorString()),
               vb::vbExclamation);
    return false;
}

} // namespace

void EnregistrerTexteSous() {
    const QString filtre = mod_Caption::CaptionOuVide(1030) + QStringLiteral("(*.txt)|*.txt|") +
                           mod_Caption::CaptionOuVide(1035) + QStringLiteral("(*.rtf)|*.rtf");
    const QString path = qb::AskSaveFileName(QString(), filtre, D::DossierPhotos, main_window::Fenetre());
    if (path.isEmpty()) return;
    // The extension of the returned path decides the format, not the filter picked in the dialog;
    // any other extension writes nothing.
    const QString extension = mod_Fichier::ExtensionFichier(path, false);
    if (extension == u"txt") EnregistrerTexteBrut(path);
    else if (extension == u"rtf") EnregistrerTexteRTF(path);
    else vb::MsgBox(captions_propres::Texte(captions_propres::ExtensionTexteRefusee), vb::vbExclamation);
}

bool EnregistrerTexteBrut(const QString& path) {
    main_window::ShowRectangleSave();
    const ObjetDessin* o = TexteCourant();
    if (!o) return false;
    QString texte;
    for (const RunTexte& r : o->Runs) texte += r.Texte;
    // Runs hold a paragraph end as character A4. It is replaced before the encoding test because
    // Windows-1252 has that character too, and it would be saved as a currency sign. "ab¤cd"
    // becomes two lines, each ended by CR LF.
    texte.replace(QChar(0x00A4), QStringLiteral("\r\n"));
    texte += QStringLiteral("\r\n");
    if (EnWindows1252(texte)) return Ecrire(path, qb::ToAnsi(texte));
    // The byte order mark lets a reader tell this file from an ANSI one; the user is told of the
    // change of encoding only once the write has succeeded.
    if (!Ecrire(path, "\xEF\xBB\xBF" + texte.toUtf8())) return false;
    vb::MsgBox(captions_propres::Texte(captions_propres::TexteEnUTF8), vb::vbInformation);
    return true;
}

bool EnregistrerTexteRTF(const QString& path) {
    main_window::ShowRectangleSave();
    const ObjetDessin* o = TexteCourant();
    if (!o || o->Runs.empty()) return false;
    // The RTF is built from the selection globals, so the user's selection is parked in the Depot
    // fields while the whole text is selected.
    D::DepotRunDebut = D::SelRunDebut;
    D::DepotRunFin = D::SelRunFin;
    D::DepotPosDebut = D::SelPosDebut;
    D::DepotPosFin = D::SelPosFin;
    D::SelRunDebut = D::SelPosDebut = 0;
    // The end is the last run and its length: runs "abc" and "de" give run 1, position 2. The test
    // for empty runs above is what makes back() valid.
    D::SelRunFin = int32_t(o->Runs.size()) - 1;
    D::SelPosFin = int32_t(o->Runs.back().Texte.size());
    const QByteArray rtf = RTFSelectionTexte(D::ObjetCourant);
    // The selection is put back before the write, so a failed save leaves it as it was.
    D::SelRunDebut = D::DepotRunDebut;
    D::SelRunFin = D::DepotRunFin;
    D::SelPosDebut = D::DepotPosDebut;
    D::SelPosFin = D::DepotPosFin;
    return Ecrire(path, rtf);
}

} // namespace mod_Texte
