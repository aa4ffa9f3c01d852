/*
 * Runs text recognition on the current picture object from start to clean-up. InitialiserOCR
 * starts the worker, then the engine and its handles, and LancerReconnaissance loads the picture
 * and starts the long part on that worker. Timer1 then polls the engine until it is done, and
 * FinaliserOCR inserts the text and unloads the window. A start that fails leaves through
 * AbandonnerDemarrage instead. Both ways end in Decharger, and g_ocr tells which window is the
 * loaded one.
 */
#include "text/frm_OCR.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_Fichier.h"
#include "document/object_kinds.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "text/mod_Texte.h"
#include "text/ocr_moteur.h"
#include "ui/mod_Vignette.h"

#include <QPointer>
#include <QProgressBar>
#include <array>
#include <utility>

namespace D = mod_Declaration;

namespace {

// The loaded window, set by the constructor. Decharger clears it before it unloads the window, and
// the QPointer turns null by itself if Qt deletes the window first.
QPointer<frm_OCR> g_ocr;

// The reason of the recognition job on the window's worker.
constexpr int32_t RaisonReconnaissance = 1;

bool Echec(int32_t resultat) { return resultat > MoteurOCR::SeuilErreur; }

void MontrerBarre(bool visible) {
    if (QProgressBar* barre = main_window::BarreProgression()) {
        if (visible) barre->setValue(0);
        barre->setVisible(visible);
    }
}

// The picture file of the current object when it is a picture object.
QString FichierImageCourant() {
    if (D::ObjetCourant < 0 || size_t(D::ObjetCourant) >= D::Objets.size()) return {};
    const ObjetDessin& o = D::Objets[size_t(D::ObjetCourant)];
    return o.TypeObjet == object_kinds::GenreImage ? o.FichierImage : QString();
}

} // namespace

// The old window goes first, because the constructor overwrites g_ocr and Decharger could no
// longer find it.
frm_OCR* frm_OCR::Charger(QWidget* parent) {
    Decharger();
    return new frm_OCR(parent);
}

frm_OCR* frm_OCR::Instance() { return g_ocr.data(); }

void frm_OCR::Decharger() {
    frm_OCR* f = g_ocr.data();
    if (!f) return;
    // Cleared before Form_Unload, so a call to Decharger made during the unloading finds no window
    // and returns.
    g_ocr.clear();
    f->Form_Unload();
    // Deletion waits for the event loop: FinaliserOCR and AbandonnerDemarrage call this from a
    // method of the same window, which is still running.
    f->deleteLater();
}

frm_OCR::frm_OCR(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("frm_OCR"));
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DontShowOnScreen);
    hide();
    g_ocr = this;
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

frm_OCR::~frm_OCR() {
    // The main window going (the program closing) takes its children: a
    // recognition still running stops here, before the engine is destroyed.
    LibererMoteur();
    // A window replaced through Charger is destroyed after the new one has registered itself, so
    // only its own entry may be cleared.
    if (g_ocr.data() == this) g_ocr.clear();
}

void frm_OCR::InitialiserOCR() {
    MontrerBarre(true);
    // Zero means no handle: LibererMoteur destroys only the handles that are not zero.
    CfgObj = OcrObj = ImgObj = 0;
    // The recognition runs apart from the busy flag, for seconds: the panel
    // repaints made meanwhile still lower the flag the user's commands raise.
    MTC = std::make_unique<MTConnector>(*this, false);
    MTC->StartThread();
    NsOCR = std::make_unique<MoteurOCR>(*MTC, RaisonReconnaissance);
    NsOCR->Engine_Initialize();
    // Each creation takes the handle made before it: configuration, then recogniser, then image.
    NsOCR->Cfg_Create(CfgObj);
    NsOCR->Ocr_Create(CfgObj, OcrObj);
    NsOCR->Img_Create(OcrObj, ImgObj);
    NsOCR->Cfg_LoadOptions(CfgObj, QString::fromLatin1(MoteurOCR::FichierOptions));
    LancerReconnaissance();
}

void frm_OCR::LancerReconnaissance() {
    const QString chemin = FichierImageCourant();
    if (chemin.isEmpty() || !NsOCR) return AbandonnerDemarrage();
    busy_cursor::CurseurAttente();
    NsOCR->Cfg_SetOption(CfgObj, 0, QStringLiteral("ImgAlizer/AutoScale"), QStringLiteral("1"));
    NsOCR->Cfg_SetOption(CfgObj, 0, QStringLiteral("ImgAlizer/ScaleFactor"), QStringLiteral("1.0"));
    if (Echec(NsOCR->Img_LoadFile(ImgObj, chemin))) {
        vb::MsgBox(QStringLiteral("Erreur de chargement"), vb::vbOKOnly);
        return AbandonnerDemarrage();
    }
    // The work is split in two calls: 0 to 111 has its result tested here, while 112 to 255 is
    // started with EnFond and followed by the timer.
    const int32_t preparation = NsOCR->Img_OCR(ImgObj, 0, 111, MoteurOCR::ATout);
    if (preparation == MoteurOCR::LanguesAbsentes) {
        vb::MsgBox(captions_propres::Texte(captions_propres::LanguesOCRAbsentes).arg(NsOCR->Langues()),
                   vb::vbExclamation);
        return AbandonnerDemarrage();
    }
    if (Echec(preparation)) vb::MsgBox(QStringLiteral("Erreur"), vb::vbOKOnly);
    MontrerBarre(true);
    if (!ImageValide()) return AbandonnerDemarrage();
    if (Echec(NsOCR->Img_OCR(ImgObj, 112, 255, MoteurOCR::EnFond))) return AbandonnerDemarrage();
    Timer1.start();
}

// Both sizes start at 0, so an image whose size the engine does not fill in is refused like an
// empty one.
bool frm_OCR::ImageValide() {
    int32_t largeur = 0;
    int32_t hauteur = 0;
    if (!NsOCR || NsOCR->Img_GetSize(ImgObj, largeur, hauteur) > 0) return false;
    return largeur > 0 && hauteur > 0;
}

// No engine counts as finished, so Timer1_Timer can use NsOCR without a test once this has
// returned false.
bool frm_OCR::ReconnaissanceTerminee() {
    return !NsOCR || NsOCR->Img_OCR(ImgObj, 0, 0, MoteurOCR::Interroger) != MoteurOCR::EnCours;
}

void frm_OCR::Timer1_Timer() {
    if (ReconnaissanceTerminee()) {
        MontrerBarre(false);
        // Stopped before FinaliserOCR, so that no further tick can enter it again if events are
        // handled during the import.
        Timer1.stop();
        FinaliserOCR();
        return;
    }
    const int32_t progression = NsOCR->Img_OCR(ImgObj, 0, 0, MoteurOCR::Progression);
    // Values from SeuilErreur up are codes, not progress; the bar keeps its last value until the
    // next tick.
    if (progression >= MoteurOCR::SeuilErreur) return;
    QProgressBar* barre = main_window::BarreProgression();
    if (barre && barre->value() != progression) barre->setValue(progression);
}

void frm_OCR::FinaliserOCR() {
    QString texte;
    if (NsOCR) NsOCR->Img_GetImgText(ImgObj, texte, 0);
    // Blanks alone are no text: a picture without print gives no object.
    if (!texte.trimmed().isEmpty()) {
        // The count shows whether the import really added an object. Without that test, a failed
        // import would send the text to whatever object was current before.
        const size_t avant = D::Objets.size();
        mod_Fichier::ImporterDocument(QString(), 0, true);
        // The text goes straight into the new frame: the user's clipboard stays as it was.
        if (D::Objets.size() > avant) mod_Texte::InsererTexteBrut(D::ObjetCourant, XML2Accent(texte));
        mod_Tracer::Redessiner(false);
        mod_Vignette::ActualiserListeCalques();
        mod_Vignette::DessinerCalques(0, 0, false, false);
    }
    D::Occupe = false;
    busy_cursor::CurseurFleche();
    // The text has been read by now, as unloading destroys the image handle. If another window has
    // taken over meanwhile, it is left alone.
    if (g_ocr.data() == this) Decharger();
}

// For example é is the UTF-8 bytes C3 A9, which read singly as Windows-1252 give Ã©; the table
// turns that pair back into é. Pairs not listed stay as they are.
QString frm_OCR::XML2Accent(const QString& texte) {
    static const std::array<std::pair<QString, QString>, 29> Table = {{
        {QStringLiteral("Ã©"), QStringLiteral("é")}, {QStringLiteral("Ã¨"), QStringLiteral("è")},
        {QStringLiteral("Ã§"), QStringLiteral("ç")}, {QStringLiteral("Ã\u00A0"), QStringLiteral("à")},
        {QStringLiteral("Ã¢"), QStringLiteral("â")}, {QStringLiteral("Ãª"), QStringLiteral("ê")},
        {QStringLiteral("Ã´"), QStringLiteral("ô")}, {QStringLiteral("Ã¼"), QStringLiteral("ü")},
        {QStringLiteral("Ã«"), QStringLiteral("ë")}, {QStringLiteral("Â©"), QStringLiteral("©")},
        {QStringLiteral("Ã¬"), QStringLiteral("ì")}, {QStringLiteral("Ã\u00AD"), QStringLiteral("í")},
        {QStringLiteral("Ã®"), QStringLiteral("î")}, {QStringLiteral("Ã¯"), QStringLiteral("ï")},
        {QStringLiteral("Ã±"), QStringLiteral("ñ")}, {QStringLiteral("Ã²"), QStringLiteral("ò")},
        {QStringLiteral("Ã³"), QStringLiteral("ó")}, {QStringLiteral("Ãµ"), QStringLiteral("õ")},
        {QStringLiteral("Ã¹"), QStringLiteral("ù")}, {QStringLiteral("Ãº"), QStringLiteral("ú")},
        {QStringLiteral("Ã»"), QStringLiteral("û")}, {QStringLiteral("Ã¼"), QStringLiteral("ü")},
        {QStringLiteral("Ã½"), QStringLiteral("ý")}, {QStringLiteral("Ã¿"), QStringLiteral("ÿ")},
        {QStringLiteral("Ã¦"), QStringLiteral("æ")}, {QStringLiteral("Ã¢"), QStringLiteral("â")},
        {QStringLiteral("Ã£"), QStringLiteral("ã")}, {QStringLiteral("Ã¤"), QStringLiteral("ä")},
        {QStringLiteral("Ã¥"), QStringLiteral("å")},
    }};
    QString s = texte;
    for (const auto& [remplace, par] : Table) s.replace(remplace, par);
    return s;
}

void frm_OCR::Form_Unload() {
    // The closing steps run once per window; a second call does nothing.
    if (decharge_) return;
    decharge_ = true;
    LibererMoteur();
    MontrerBarre(false);
    D::ModeOutil = tool_modes::OutilSelection;
    main_window::ChangeCommandBars(false, false);
}

void frm_OCR::MTC_ThreadCallUs(int32_t Reason, int32_t Message) {
    Q_UNUSED(Message);
    if (Reason == RaisonReconnaissance && NsOCR) NsOCR->ExecuterReconnaissance();
}

// The order matters. The timer stops polling, the stop request goes out, and EndThread comes
// before any handle is destroyed, because the job works through NsOCR. Handles go in the reverse
// order of their creation, and the engine goes before MTC, which it was given by reference. A
// second call, as when the destructor follows Form_Unload, finds zero handles and null pointers
// and changes nothing.
void frm_OCR::LibererMoteur() {
    Timer1.stop();
    if (NsOCR) NsOCR->Img_OCR(ImgObj, 0, 0, MoteurOCR::Arreter);
    // Tesseract tests the stop flag between words: the job ends soon after.
    if (MTC) MTC->EndThread();
    if (NsOCR) {
        NsOCR->WorkerTermine();
        if (ImgObj != 0) NsOCR->Img_Destroy(ImgObj);
        if (OcrObj != 0) NsOCR->Ocr_Destroy(OcrObj);
        if (CfgObj != 0) NsOCR->Cfg_Destroy(CfgObj);
        NsOCR->Engine_Uninitialize();
    }
    CfgObj = OcrObj = ImgObj = 0;
    NsOCR.reset();
    MTC.reset();
}

// After this NsOCR is null and the handles are 0, so callers return at once.
void frm_OCR::AbandonnerDemarrage() {
    MontrerBarre(false);
    busy_cursor::CurseurFleche();
    if (g_ocr.data() == this) Decharger();
}
