// The hidden window that reads the text of the current picture object: it
// owns the recognition engine and its handles, runs the recognition as a
// job of its own worker, polls it every 100 ms on the user-interface thread
// with the main window's progress bar, and puts the text it finds into a new
// text object. Unloading it stops a running recognition, waits for the job
// and releases the engine.
#ifndef TEXT_FRM_OCR_H
#define TEXT_FRM_OCR_H

#include "core/MTConnector.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

class MoteurOCR;

class frm_OCR : public QWidget, public MTConnectorEvents {
public:
    // Loads the window (hidden, a child of the main window), unloading one
    // still loaded first.
    static frm_OCR* Charger(QWidget* parent);
    static frm_OCR* Instance();
    // Unloads the loaded window, if any.
    static void Decharger();

    explicit frm_OCR(QWidget* parent);
    ~frm_OCR() override;

    void InitialiserOCR();
    void LancerReconnaissance();
    bool ImageValide();
    bool ReconnaissanceTerminee();
    void Timer1_Timer();
    void FinaliserOCR();
    // Letters whose UTF-8 bytes were read one by one as Windows-1252
    // characters, put back (small letters only).
    static QString XML2Accent(const QString& texte);
    void Form_Unload();

    void MTC_ThreadCallUs(int32_t Reason, int32_t Message) override;

    // True while the recognition runs and the timer polls it.
    bool Reconnaissant() const { return Timer1.isActive(); }

    int32_t CfgObj = 0;
    int32_t OcrObj = 0;
    int32_t ImgObj = 0;
    QTimer Timer1;

private:
    // Stops a running recognition, waits for its job and releases the handles
    // and the engine: every way out of the window goes through it.
    void LibererMoteur();
    // The way out of a start that failed: engine released, bar hidden, window unloaded.
    void AbandonnerDemarrage();

    std::unique_ptr<MTConnector> MTC;
    std::unique_ptr<MoteurOCR> NsOCR;
    bool decharge_ = false;
};

#endif
