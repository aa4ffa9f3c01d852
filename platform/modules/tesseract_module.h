// The entry points of libquillobant_tesseract.so, the module that alone calls
// Tesseract; platform/ocr_engine opens it when a picture is first prepared.
#ifndef PLATFORM_MODULES_TESSERACT_MODULE_H
#define PLATFORM_MODULES_TESSERACT_MODULE_H

#include <QByteArray>
#include <QImage>
#include <QString>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace ocr_engine {

// One started Tesseract with its picture; only the module knows it.
struct Session;

struct TesseractModule {
    // Tesseract started on the data folder for the languages with the LSTM
    // engine, the variables set, and handed the picture (Format_RGB888, kept
    // alive by the caller until close); null when it cannot start.
    Session* (*open)(const QByteArray& folder, const QByteArray& languages,
                     const std::vector<std::pair<QByteArray, QByteArray>>& variables, const QImage& picture);
    // Recognises until done or until `stop` is set; `progress` receives the
    // percentage. False on failure or when stopped.
    bool (*recognise)(Session* session, const std::atomic<bool>& stop, std::atomic<int32_t>& progress);
    // The recognised text, UTF-8 decoded.
    QString (*text)(Session* session);
    // Shuts Tesseract down and frees the session.
    void (*close)(Session* session);
};

} // namespace ocr_engine

#endif
