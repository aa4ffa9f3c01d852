// libquillobant_tesseract.so: every call the program makes to Tesseract.
#include "platform/library_modules.h"
#include "platform/modules/tesseract_module.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>

#include <memory>

namespace ocr_engine {

// Stays outside the unnamed namespace, because it completes the ocr_engine::Session that the
// header declares.
struct Session {
    tesseract::TessBaseAPI api;
};

namespace {

// What Tesseract's monitor calls back with, through its cancel_this pointer.
struct Suivi {
    const std::atomic<bool>* arret;
    std::atomic<int32_t>* progression;
};

bool Annuler(void* contexte, int) { return static_cast<Suivi*>(contexte)->arret->load(); }

bool Progresser(tesseract::ETEXT_DESC* moniteur, int, int, int, int) {
    // Tesseract passes this callback the monitor rather than cancel_this, so the Suivi is reached
    // through the monitor.
    static_cast<Suivi*>(moniteur->cancel_this)->progression->store(moniteur->progress);
    return true;
}

Session* Ouvrir(const QByteArray& dossier, const QByteArray& langues,
                const std::vector<std::pair<QByteArray, QByteArray>>& variables, const QImage& image) {
    auto session = std::make_unique<Session>();
    if (session->api.Init(dossier.constData(), langues.constData(), tesseract::OEM_LSTM_ONLY) != 0) return nullptr;
    for (const auto& [nom, valeur] : variables) session->api.SetVariable(nom.constData(), valeur.constData());
    // The 3 is the bytes per pixel of Format_RGB888. The row length is passed separately because
    // QImage pads rows to 4 bytes: 5 pixels take 16 bytes, not 15.
    session->api.SetImage(image.constBits(), image.width(), image.height(), 3, int(image.bytesPerLine()));
    return session.release();
}

bool Reconnaitre(Session* session, const std::atomic<bool>& arret, std::atomic<int32_t>& progression) {
    // Both this and the monitor live on the stack, which suffices because they are used only
    // during the Recognize call.
    Suivi suivi{&arret, &progression};
    tesseract::ETEXT_DESC moniteur;
    moniteur.cancel = &Annuler;
    moniteur.cancel_this = &suivi;
    moniteur.progress_callback2 = &Progresser;
    // The flag is read again so that a run during which a stop was asked counts as stopped,
    // whatever Recognize returned.
    return session->api.Recognize(&moniteur) == 0 && !arret.load();
}

QString Texte(Session* session) {
    // GetUTF8Text hands over an array made with new[], which the unique_ptr frees.
    const std::unique_ptr<char[]> texte(session->api.GetUTF8Text());
    return texte ? QString::fromUtf8(texte.get()) : QString();
}

void Fermer(Session* session) {
    session->api.End();
    delete session;
}

} // namespace

// Filled by position, so the order must follow the fields of TesseractModule.
const TesseractModule kTable{&Ouvrir, &Reconnaitre, &Texte, &Fermer};

} // namespace ocr_engine

QB_MODULE_ENTRY(ocr_engine::kTable)
