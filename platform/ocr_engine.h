// Text recognition over Tesseract. One engine reads one picture: load the
// picture, prepare the engine for its languages (Tesseract's Init and
// SetImage), recognise (the long step, which a stop flag ends within a word),
// then take the text. Tesseract itself is called from its own module
// (platform/modules/tesseract_module.h), opened when a picture is first
// prepared.
#ifndef PLATFORM_OCR_ENGINE_H
#define PLATFORM_OCR_ENGINE_H

#include <QImage>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ocr_engine {

struct Session;
struct TesseractModule;

// Where Tesseract's language data is read: $TESSDATA_PREFIX when set, else
// Debian's folder of the installed language packages.
QString DossierDonnees();

// True when every language of a Tesseract language list ("fra+eng") is a
// plain name (letters, digits, '_') whose data file is installed.
bool LanguesInstallees(const QString& langues);

class Moteur {
public:
    Moteur();
    ~Moteur();
    Moteur(const Moteur&) = delete;
    Moteur& operator=(const Moteur&) = delete;

    // A Tesseract variable, applied by the next Preparer.
    void Variable(const QString& nom, const QString& valeur);

    // Reads the picture file (composed over white); false when it cannot be read.
    bool ChargerImage(const QString& chemin);
    QSize Taille() const { return image_.size(); }

    enum class Preparation { Faite, LanguesAbsentes, Echec };
    // Starts Tesseract for the languages with the LSTM engine and hands it the
    // picture scaled by `echelle` (1 keeps it). Echec as well when Tesseract's
    // module is missing.
    Preparation Preparer(const QString& langues, double echelle);

    // Recognises the prepared picture. Runs until done or until `arret` is
    // set (tested between words); `progression` receives the percentage.
    // False when nothing was prepared, on failure or when stopped.
    bool Reconnaitre(const std::atomic<bool>& arret, std::atomic<int32_t>& progression);

    // The recognised text, UTF-8 decoded, lines ending with LF.
    QString Texte();

    // Shuts Tesseract down; the picture is kept.
    void Liberer();

private:
    const TesseractModule* module_ = nullptr;
    Session* session_ = nullptr;
    QImage image_;
    QImage prepare_;
    std::vector<std::pair<QByteArray, QByteArray>> variables_;
    bool pret_ = false;
};

} // namespace ocr_engine

#endif
