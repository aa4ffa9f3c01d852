#include "platform/ocr_engine.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>

namespace ocr_engine {

namespace {

// What Tesseract's monitor calls back with, through its cancel_this pointer.
struct Suivi {
    const std::atomic<bool>* arret;
    std::atomic<int32_t>* progression;
};

bool Annuler(void* contexte, int) { return static_cast<Suivi*>(contexte)->arret->load(); }

bool Progresser(tesseract::ETEXT_DESC* moniteur, int, int, int, int) {
    static_cast<Suivi*>(moniteur->cancel_this)->progression->store(moniteur->progress);
    return true;
}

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
    variables_.emplace_back(nom.toUtf8(), valeur.toUtf8());
}

bool Moteur::ChargerImage(const QString& chemin) {
    const QImage lue(chemin);
    if (lue.isNull() || lue.width() <= 0 || lue.height() <= 0) {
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
    Liberer();
    if (image_.isNull()) return Preparation::Echec;
    if (!LanguesInstallees(langues)) return Preparation::LanguesAbsentes;
    api_ = std::make_unique<tesseract::TessBaseAPI>();
    const QByteArray dossier = QDir::toNativeSeparators(DossierDonnees()).toLocal8Bit();
    if (api_->Init(dossier.constData(), langues.toLatin1().constData(), tesseract::OEM_LSTM_ONLY) != 0) {
        api_.reset();
        return Preparation::Echec;
    }
    for (const auto& [nom, valeur] : variables_) api_->SetVariable(nom.constData(), valeur.constData());
    prepare_ = echelle > 0 && echelle != 1.0
                   ? image_.scaled(std::max(1, int(image_.width() * echelle)), std::max(1, int(image_.height() * echelle)),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   : image_;
    api_->SetImage(prepare_.constBits(), prepare_.width(), prepare_.height(), 3, int(prepare_.bytesPerLine()));
    pret_ = true;
    return Preparation::Faite;
}

bool Moteur::Reconnaitre(const std::atomic<bool>& arret, std::atomic<int32_t>& progression) {
    if (!pret_ || !api_) return false;
    Suivi suivi{&arret, &progression};
    tesseract::ETEXT_DESC moniteur;
    moniteur.cancel = &Annuler;
    moniteur.cancel_this = &suivi;
    moniteur.progress_callback2 = &Progresser;
    const int resultat = api_->Recognize(&moniteur);
    return resultat == 0 && !arret.load();
}

QString Moteur::Texte() {
    if (!pret_ || !api_) return {};
    const std::unique_ptr<char[]> texte(api_->GetUTF8Text());
    return texte ? QString::fromUtf8(texte.get()) : QString();
}

void Moteur::Liberer() {
    pret_ = false;
    if (api_) api_->End();
    api_.reset();
    prepare_ = QImage();
}

} // namespace ocr_engine
