/*
 * Reads the text of a picture through Tesseract, behind calls that take integer handles and mostly
 * return a status code. The engine is initialized first, then the configuration, recognizer and
 * image handles are obtained, each from the one before. Once a picture is loaded, Img_OCR prepares
 * it, starts the recognition, and is then called again to poll, read the progress or stop. The
 * recognition normally runs on the connector's worker, which shares the stop request, the progress
 * and the running flag with the caller. While that flag is set, the text cannot be fetched nor the
 * engine released.
 */
#include "text/ocr_moteur.h"

#include "core/MTConnector.h"
#include "core/state_preferences.h"
#include "core/state_worker.h"
#include "platform/folders.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

namespace {

// There is one engine behind the object, so handles are fixed numbers that only tell the kinds
// apart; a second create call returns the same one.
constexpr int32_t HandleConfiguration = 1;
constexpr int32_t HandleOCR = 2;
constexpr int32_t HandleImage = 3;

// Auto-scaling brings a picture whose larger side is under this many pixels
// up towards it, at most this many times: Tesseract reads small print badly.
constexpr int32_t CoteAutoEchelle = 1000;
constexpr double AutoEchelleMax = 3.0;

} // namespace

QString LanguesParDefaut(int32_t langue) {
    switch (langue) {
    case 0: return QStringLiteral("fra+eng");
    case 2: return QStringLiteral("spa+eng");
    case 3: return QStringLiteral("deu+eng");
    default: return QStringLiteral("eng");
    }
}

MoteurOCR::MoteurOCR(MTConnector& connecteur, int32_t raison) : connecteur_(connecteur), raison_(raison) {}

int32_t MoteurOCR::Engine_Initialize() {
    initialise_ = true;
    // The languages are set again here, so an options file that names its own must be loaded after
    // this call.
    langues_ = LanguesParDefaut(mod_Declaration::Langue);
    return Reussi;
}

int32_t MoteurOCR::Cfg_Create(int32_t& CfgObj) {
    if (!initialise_) return Erreur;
    CfgObj = HandleConfiguration;
    return Reussi;
}

int32_t MoteurOCR::Ocr_Create(int32_t CfgObj, int32_t& OcrObj) {
    if (!Handle(CfgObj, HandleConfiguration)) return Erreur;
    OcrObj = HandleOCR;
    return Reussi;
}

int32_t MoteurOCR::Img_Create(int32_t OcrObj, int32_t& ImgObj) {
    if (!Handle(OcrObj, HandleOCR)) return Erreur;
    ImgObj = HandleImage;
    return Reussi;
}

int32_t MoteurOCR::Cfg_LoadOptions(int32_t CfgObj, const QString& nom) {
    if (!Handle(CfgObj, HandleConfiguration)) return Erreur;
    QFile fichier(qb::JoinPath(qb::ProgramFolder(), nom));
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text)) return Reussi; // no file: the defaults
    QTextStream flux(&fichier);
    while (!flux.atEnd()) {
        const QString ligne = flux.readLine().trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#'))) continue;
        // The key ends at the first white space and the rest is the value: "langue deu+eng"
        // replaces the languages, and other keys go to the engine as variables. A key alone has an
        // empty value.
        const qsizetype blanc = ligne.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString cle = ligne.left(blanc < 0 ? ligne.size() : blanc);
        const QString valeur = blanc < 0 ? QString() : ligne.mid(blanc).trimmed();
        if (cle == QLatin1String("langue")) langues_ = valeur;
        else moteur_.Variable(cle, valeur);
    }
    return Reussi;
}

int32_t MoteurOCR::Cfg_SetOption(int32_t CfgObj, int32_t bloc, const QString& option, const QString& valeur) {
    Q_UNUSED(bloc);
    if (!Handle(CfgObj, HandleConfiguration)) return Erreur;
    if (option == QLatin1String("ImgAlizer/AutoScale")) {
        // Any value other than "1" turns the automatic scaling off, without an error.
        autoEchelle_ = valeur.trimmed() == QLatin1String("1");
    } else if (option == QLatin1String("ImgAlizer/ScaleFactor")) {
        bool ok = false;
        const double f = valeur.trimmed().toDouble(&ok);
        // A factor that is not a number, or not above zero, is refused and the earlier one stays.
        if (!ok || f <= 0) return Erreur;
        facteurEchelle_ = f;
    } else {
        return Erreur;
    }
    return Reussi;
}

// The automatic part multiplies the set factor. With a factor of 1, a larger side of 400 gives
// 2.5, one of 200 would need 5 and is held to 3, and one of 1000 or more stays at 1.
double MoteurOCR::Echelle(QSize taille) const {
    double echelle = facteurEchelle_;
    const int32_t cote = std::max(taille.width(), taille.height());
    if (autoEchelle_ && cote > 0 && cote < CoteAutoEchelle)
        echelle *= std::min(AutoEchelleMax, double(CoteAutoEchelle) / cote);
    return echelle;
}

int32_t MoteurOCR::Img_LoadFile(int32_t ImgObj, const QString& chemin) {
    if (!Handle(ImgObj, HandleImage) || !moteur_.ChargerImage(chemin)) return Erreur;
    return Reussi;
}

int32_t MoteurOCR::Img_GetSize(int32_t ImgObj, int32_t& largeur, int32_t& hauteur) {
    if (!Handle(ImgObj, HandleImage)) return 1;
    largeur = moteur_.Taille().width();
    hauteur = moteur_.Taille().height();
    return 0;
}

int32_t MoteurOCR::Img_OCR(int32_t ImgObj, int32_t premiereEtape, int32_t derniereEtape, int32_t drapeaux) {
    Q_UNUSED(premiereEtape);
    Q_UNUSED(derniereEtape);
    if (!Handle(ImgObj, HandleImage)) return Erreur;
    switch (drapeaux) {
    case ATout:
        switch (moteur_.Preparer(langues_, Echelle(moteur_.Taille()))) {
        case ocr_engine::Moteur::Preparation::Faite: prepare_ = true; return Reussi;
        case ocr_engine::Moteur::Preparation::LanguesAbsentes: prepare_ = false; return LanguesAbsentes;
        case ocr_engine::Moteur::Preparation::Echec: prepare_ = false; return Erreur;
        }
        return Erreur;
    case EnFond:
        // A start needs a successful ATout first and no recognition still running.
        if (!prepare_ || enCours_.load()) return Erreur;
        arret_ = false;
        arrete_ = false;
        progression_ = 0;
        // Raised before the worker is called, and after the other flags are cleared. Raised later,
        // it could overwrite the end of a quick recognition, and polling would never finish.
        enCours_ = true;
        if (mod_Declaration::SansThread) {
            ExecuterReconnaissance();
        } else if (!connecteur_.CallThread(raison_, 0)) {
            // No worker took the job, so nothing else would lower the flag.
            enCours_ = false;
            return Erreur;
        }
        return Reussi;
    case Interroger: return enCours_.load() ? EnCours : Reussi;
    case Progression: return progression_.load();
    case Arreter:
        // Only a request: the recognition ends when Reconnaitre notices it, so the caller goes on
        // polling.
        arret_ = true;
        return Reussi;
    default: return Erreur;
    }
}

void MoteurOCR::ExecuterReconnaissance() {
    const bool fini = moteur_.Reconnaitre(arret_, progression_);
    // Set before enCours_ falls, so that whoever sees the end finds the outcome ready. A failure
    // without a stop request does not count as stopped.
    arrete_ = !fini && arret_.load();
    enCours_ = false;
}

void MoteurOCR::WorkerTermine() {
    // A flag still up means the worker ended without finishing the recognition, which is then
    // recorded as stopped; otherwise nothing is left to do.
    if (!enCours_.load()) return;
    arrete_ = true;
    enCours_ = false;
}

int32_t MoteurOCR::Img_GetImgText(int32_t ImgObj, QString& texte, int32_t drapeaux) {
    Q_UNUSED(drapeaux);
    if (!Handle(ImgObj, HandleImage) || enCours_.load()) return Erreur;
    // An image that was never prepared gives an empty text and still succeeds.
    texte = prepare_ ? moteur_.Texte() : QString();
    return Reussi;
}

int32_t MoteurOCR::Img_Destroy(int32_t ImgObj) {
    if (!Handle(ImgObj, HandleImage) || enCours_.load()) return Erreur;
    moteur_.Liberer();
    prepare_ = false;
    return Reussi;
}

// Nothing is freed here, only the handle is checked; the engine's data goes with the image or with
// Engine_Uninitialize.
int32_t MoteurOCR::Ocr_Destroy(int32_t OcrObj) { return Handle(OcrObj, HandleOCR) ? Reussi : Erreur; }

int32_t MoteurOCR::Cfg_Destroy(int32_t CfgObj) { return Handle(CfgObj, HandleConfiguration) ? Reussi : Erreur; }

int32_t MoteurOCR::Engine_Uninitialize() {
    if (enCours_.load()) return Erreur;
    moteur_.Liberer();
    prepare_ = false;
    initialise_ = false;
    return Reussi;
}
