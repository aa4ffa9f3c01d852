/*
 * Takes one picture from file to text through Tesseract's module. ChargerImage keeps the picture
 * over white, Preparer scales a copy and opens a session on it, and Reconnaitre and Texte then
 * work on that session. Preparer can be called again on the same picture, since Liberer drops only
 * the session and the scaled copy.
 */
#include "platform/ocr_engine.h"

#include "platform/library_modules.h"
#include "platform/modules/tesseract_module.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

namespace ocr_engine {

namespace {

// The name becomes part of a file path, so slashes and dots are refused, as is the empty part that
// "fra+" leaves after the split.
bool NomSimple(const QString& langue) {
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z0-9_]+$"));
    return simple.match(langue).hasMatch();
}

} // namespace

QString DossierDonnees() {
    const QString prefixe = qEnvironmentVariable("TESSDATA_PREFIX");
    return prefixe.isEmpty() ? QStringLiteral("/usr/share/tesseract-ocr/5/tessdata") : prefixe;
}

bool LanguesInstallees(const QString& langues) {
    const QStringList liste = langues.split(QLatin1Char('+'));
    for (const QString& langue : liste) {
        if (!NomSimple(langue)) return false;
        if (!QFileInfo(QDir(DossierDonnees()).filePath(langue + QStringLiteral(".traineddata"))).isFile())
            return false;
    }
    return true;
}

Moteur::Moteur() = default;

Moteur::~Moteur() { Liberer(); }

void Moteur::Variable(const QString& nom, const QString& valeur) {
    // The list is not emptied by Preparer, so a variable also applies to later sessions.
    variables_.emplace_back(nom.toUtf8(), valeur.toUtf8());
}

bool Moteur::ChargerImage(const QString& chemin) {
    const QImage lue(chemin);
    if (lue.isNull() || lue.width() <= 0 || lue.height() <= 0) {
        // A failed load also drops the earlier picture, so that a following Preparer returns Echec
        // instead of reading the old one.
        image_ = QImage();
        return false;
    }
    // Transparent pixels of a picture object read as the white page they sit on.
    image_ = QImage(lue.size(), QImage::Format_RGB888);
    image_.fill(Qt::white);
    QPainter p(&image_);
    p.drawImage(0, 0, lue);
    return true;
}

Moteur::Preparation Moteur::Preparer(const QString& langues, double echelle) {
    // The open session may still use prepare_, which is replaced below, so it is closed first.
    Liberer();
    if (image_.isNull()) return Preparation::Echec;
    if (!LanguesInstallees(langues)) return Preparation::LanguesAbsentes;
    module_ = qb::Module<TesseractModule>("tesseract");
    if (!module_) return Preparation::Echec;
    // A scale of zero or less keeps the size. Each side stays at least 1 pixel: 500 at 0.001 would
    // truncate to 0.
    prepare_ = echelle > 0 && echelle != 1.0
                   ? image_.scaled(std::max(1, int(image_.width() * echelle)), std::max(1, int(image_.height() * echelle)),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   : image_;
    session_ = module_->open(QDir::toNativeSeparators(DossierDonnees()).toLocal8Bit(), langues.toLatin1(), variables_,
                             prepare_);
    if (!session_) {
        prepare_ = QImage();
        return Preparation::Echec;
    }
    pret_ = true;
    return Preparation::Faite;
}

bool Moteur::Reconnaitre(const std::atomic<bool>& arret, std::atomic<int32_t>& progression) {
    return pret_ && session_ && module_->recognise(session_, arret, progression);
}

QString Moteur::Texte() {
    if (!pret_ || !session_) return {};
    return module_->text(session_);
}

// Closes the session before releasing prepare_, whose pixels must outlive it. Calling it again, or
// with nothing prepared, does no harm.
void Moteur::Liberer() {
    pret_ = false;
    if (session_) module_->close(session_);
    session_ = nullptr;
    prepare_ = QImage();
}

} // namespace ocr_engine
