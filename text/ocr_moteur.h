// The text recognition engine as frm_OCR drives it: configuration, OCR and
// image objects named by handles, results above 0x70000000 for failures, and
// a background recognition that the window starts, polls, asks for its
// progress and stops. Over one Tesseract engine; the background run is a job
// of the window's own worker connector.
#ifndef TEXT_OCR_MOTEUR_H
#define TEXT_OCR_MOTEUR_H

#include "platform/ocr_engine.h"

#include <QString>
#include <atomic>
#include <cstdint>

class MTConnector;

class MoteurOCR {
public:
    static constexpr int32_t Reussi = 0;
    static constexpr int32_t SeuilErreur = 0x70000000; // results above it are failures
    static constexpr int32_t Erreur = 0x70000001;
    static constexpr int32_t LanguesAbsentes = 0x70000002; // no installed data for the languages
    static constexpr int32_t EnCours = 0x7000001B;          // the background recognition still runs

    // Img_OCR's flags.
    static constexpr int32_t ATout = 0;
    static constexpr int32_t EnFond = 1;
    static constexpr int32_t Interroger = 2;
    static constexpr int32_t Progression = 3;
    static constexpr int32_t Arreter = 4;

    // The options file read from the program's resources folder (never from
    // the working folder): "name value" lines of Tesseract variables, "#" for
    // a comment; the name "langue" gives the Tesseract language list.
    static constexpr const char* FichierOptions = "Config.dat";

    // The background run is handed to `connecteur` with `raison`; its owner's
    // job calls ExecuterReconnaissance.
    MoteurOCR(MTConnector& connecteur, int32_t raison);

    int32_t Engine_Initialize();
    int32_t Cfg_Create(int32_t& CfgObj);
    int32_t Ocr_Create(int32_t CfgObj, int32_t& OcrObj);
    int32_t Img_Create(int32_t OcrObj, int32_t& ImgObj);
    int32_t Cfg_LoadOptions(int32_t CfgObj, const QString& nom);
    // "ImgAlizer/AutoScale" "1" scales pictures smaller than a page up;
    // "ImgAlizer/ScaleFactor" multiplies the scale.
    int32_t Cfg_SetOption(int32_t CfgObj, int32_t bloc, const QString& option, const QString& valeur);
    int32_t Img_LoadFile(int32_t ImgObj, const QString& chemin);
    int32_t Img_GetSize(int32_t ImgObj, int32_t& largeur, int32_t& hauteur);
    int32_t Img_OCR(int32_t ImgObj, int32_t premiereEtape, int32_t derniereEtape, int32_t drapeaux);
    int32_t Img_GetImgText(int32_t ImgObj, QString& texte, int32_t drapeaux);
    int32_t Img_Destroy(int32_t ImgObj);
    int32_t Ocr_Destroy(int32_t OcrObj);
    int32_t Cfg_Destroy(int32_t CfgObj);
    int32_t Engine_Uninitialize();

    // The background recognition, on the worker thread.
    void ExecuterReconnaissance();
    // Once the owner has ended its worker: a run whose call the worker
    // dropped before it started is over too (stopped).
    void WorkerTermine();

    // The language list the engine is prepared for.
    QString Langues() const { return langues_; }
    // True when the last background run ended because it was asked to stop.
    bool Arrete() const { return arrete_.load(); }
    // The scale handed to the engine for a picture of that size.
    double Echelle(QSize taille) const;

private:
    bool Handle(int32_t objet, int32_t attendu) const { return initialise_ && objet == attendu; }

    MTConnector& connecteur_;
    int32_t raison_;
    ocr_engine::Moteur moteur_;
    QString langues_;
    bool initialise_ = false;
    bool autoEchelle_ = false;
    double facteurEchelle_ = 1.0;
    bool prepare_ = false;
    std::atomic<bool> enCours_{false};
    std::atomic<bool> arret_{false};
    std::atomic<bool> arrete_{false};
    std::atomic<int32_t> progression_{0};
};

// The engine's languages when the options file names none: the interface
// language's data (0 French, 1 English, 2 Spanish, 3 German) and English.
QString LanguesParDefaut(int32_t langue);

#endif
