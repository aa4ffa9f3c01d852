// The hidden holder of the ribbon's parameter controls: the sliders and
// spin edits the ribbon rows host (each in a container of its own, the
// container being what the ribbon shows), their value boxes, and the short
// timers that finish work after the current event. Made once with the main
// window, which owns it.
//
// Sliders: qb::Slider (real positions; the change event fires for code
// writes too, which the resets rely on). Spin edits: qb::SpinEdit, read and
// written as text; their arrows do not step by themselves, the holder's
// handlers step them.
#ifndef UI_FRM_CONTROLES_H
#define UI_FRM_CONTROLES_H

#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

#include <array>

class MTConnector;
class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qb {
class Slider;
class SpinEdit;
class SpinEditReel;
} // namespace qb

class frm_Controles : public QWidget {
public:
    // The text of a star spin edit. The drawing code reads and writes the
    // text (which may hold no number at all); while the holder exists its
    // spin edit shows the same value, and a value the user enters there
    // becomes the text.
    class TexteSpin {
    public:
        explicit TexteSpin(const char* texte) : texte_(QString::fromUtf8(texte)) {}
        TexteSpin(const TexteSpin&) = delete;
        TexteSpin& operator=(const TexteSpin&) = delete;
        TexteSpin& operator=(const QString& texte);
        TexteSpin& operator=(const char* texte) { return *this = QString::fromUtf8(texte); }
        operator const QString&() const { return texte_; }
        QString trimmed() const { return texte_.trimmed(); }
        friend bool operator==(const TexteSpin& a, const QString& b) { return a.texte_ == b; }
        friend bool operator==(const TexteSpin& a, const char* b) { return a.texte_ == QString::fromUtf8(b); }

        // The spin edit that shows the text (null detaches).
        void Attacher(qb::SpinEdit* spin);
        // Raised after the user changed the value in the spin edit.
        std::function<void()> ApresChange_;
        bool Montre(const qb::SpinEdit* spin) const { return spin_ == spin; }

    private:
        void Montrer();
        QString texte_;
        qb::SpinEdit* spin_ = nullptr;
        bool envoi_ = false;
    };

    explicit frm_Controles(QWidget* parent);
    ~frm_Controles() override;

    // The holder while the main window has it, else null.
    static frm_Controles* Instance();

    // Starts the one-second count of TimerTextScale again.
    static void RelancerTimerTextScale();
    // Starts the 1.5 s of a canvas notice (TimerCalqueTrans) again.
    static void RelancerTimerCalqueTrans();

    // The three star edits: branch count (2 to 40), twist in hundredths of a
    // half turn (0 to 100), curvature in percent (-20 to 20).
    static inline TexteSpin spinEtoile1{"6"};
    static inline TexteSpin spinEtoile2{"0"};
    static inline TexteSpin spinEtoile3{"0"};

    // True only while the load sets the first slider position.
    bool ChargementEnCours = false;

    // ---- Filter preview sliders (each in cnr<Name> with its value box) ----
    qb::Slider* SliderClair = nullptr;           // 0..80, box txtClair
    qb::Slider* SliderFonce = nullptr;           // 0..90, box txtFonce
    qb::Slider* SliderMargeClairFonce = nullptr; // 6..250, not placed on the ribbon
    qb::Slider* SliderDetailCF = nullptr;        // 0..100
    qb::Slider* SliderPenteClairFonce = nullptr; // -50..50
    qb::Slider* SliderVibranceCF = nullptr;      // -50..50, box txtVibranceCF
    qb::Slider* SliderSeuillage = nullptr;       // 0..255, box txtSeuillage
    qb::Slider* SliderNiveauEqualiser = nullptr; // 0..100, box txtNiveauEqualiser
    qb::Slider* SliderStretch = nullptr;         // 0..100, box txtStretch
    qb::Slider* SliderLentille = nullptr;        // 0..100, box txtLentille
    qb::Slider* SliderFlou = nullptr;            // 3..100, box txtFlou
    qb::Slider* SliderDetail = nullptr;          // 0..200, box txtDetail
    qb::Slider* SliderRock = nullptr;            // 0..8
    qb::Slider* SliderEmboss = nullptr;          // -300..300
    qb::Slider* SliderMosaic = nullptr;          // 0..200
    qb::Slider* SliderVibrance = nullptr;        // -255..255, box txtVibrance

    // ---- Tool and object sliders ----
    qb::Slider* SliderCorrecteurAngle = nullptr;   // 0..360, box txtCorrecteurAngle
    qb::Slider* SliderCorrecteurOpacite = nullptr; // 1..255, box txtCorrecteurOpacite
    qb::Slider* SliderCorrecteurSeuil = nullptr;   // 0..40, box txtCorrecteurSeuil
    qb::Slider* SliderPeigne = nullptr;            // 1..100
    qb::Slider* SliderTransparence = nullptr;      // 0..255, box txtTransparence
    qb::Slider* SliderOpacite = nullptr;           // 0..10, box txtOpacite
    qb::Slider* SliderLineSpace = nullptr;         // 0..400, box txtLineSpace
    qb::Slider* SliderCalliEpaisseur = nullptr;    // 1..200, box txtCalliEpaisseur
    qb::Slider* SliderWonH = nullptr;              // -90..90, box txtWonH
    qb::Slider* SliderBevelSize = nullptr;         // 1..200
    qb::Slider* SliderBevelForce = nullptr;        // 1..10
    qb::Slider* SliderBevelAngle = nullptr;        // -180..180
    qb::Slider* SliderOmbreSize = nullptr;         // 2..40, box txtOmbreSize
    qb::Slider* SliderOmbreTrans = nullptr;        // 0..255, box txtOmbreTrans

    // ---- Value boxes beside the sliders (display only) ----
    QLineEdit* txtClair = nullptr;
    QLineEdit* txtFonce = nullptr;
    QLineEdit* txtVibranceCF = nullptr;
    QLineEdit* txtSeuillage = nullptr;
    QLineEdit* txtNiveauEqualiser = nullptr;
    QLineEdit* txtStretch = nullptr;
    QLineEdit* txtLentille = nullptr;
    QLineEdit* txtFlou = nullptr;
    QLineEdit* txtDetail = nullptr;
    QLineEdit* txtVibrance = nullptr;
    QLineEdit* txtCorrecteurAngle = nullptr;
    QLineEdit* txtCorrecteurOpacite = nullptr;
    QLineEdit* txtCorrecteurSeuil = nullptr;
    QLineEdit* txtLineSpace = nullptr;
    QLineEdit* txtTransparence = nullptr;
    QLineEdit* txtOpacite = nullptr;
    QLineEdit* txtCalliEpaisseur = nullptr;
    QLineEdit* txtWonH = nullptr;
    QLineEdit* txtOmbreSize = nullptr;
    QLineEdit* txtOmbreTrans = nullptr;

    // ---- Spin edits ----
    // Tool spin edits.
    qb::SpinEdit* spinCalliAngle = nullptr;  // 0..90
    qb::SpinEdit* spinCalliTraine = nullptr; // 1..20
    qb::SpinEdit* spinFreeHand1 = nullptr;   // 1..20
    qb::SpinEdit* spinFreeHand2 = nullptr;   // 1..10
    qb::SpinEdit* spinFondDeb = nullptr;     // 1..10
    qb::SpinEdit* SpinPagineDeb = nullptr;   // 1..page count (arrows to 10)
    qb::SpinEdit* spinEtoileEdit[3] = {};    // spinEtoile1..3 above
    // Filter and paint spin edits.
    qb::SpinEdit* SpinRayonFiltre = nullptr;
    qb::SpinEdit* SpinSenseFiltre = nullptr;
    qb::SpinEdit* SpinRayonNoise = nullptr;
    qb::SpinEdit* SpinSenseNoise = nullptr;
    qb::SpinEdit* SpinNiveauNet = nullptr;
    qb::SpinEdit* SpinRayonFlouHP = nullptr;
    qb::SpinEdit* SpinRayonFlouHPG = nullptr;
    qb::SpinEdit* SpinNiveauHP = nullptr;
    qb::SpinEdit* SpinNiveauFusion = nullptr;
    qb::SpinEdit* SpinNiveauPinceauFusion = nullptr;
    qb::SpinEdit* spinRayonDepous = nullptr;
    qb::SpinEdit* spinSenseDepous = nullptr;
    qb::SpinEdit* SpinContourFiltre = nullptr;
    qb::SpinEdit* spinPeintureSize = nullptr;
    qb::SpinEdit* spinPeintureDoux = nullptr;
    // Publication page size (real values) on the tab tool bar.
    qb::SpinEditReel* spinWidth = nullptr;
    qb::SpinEditReel* spinHeight = nullptr;

    // ---- Containers the ribbon hosts (ribbon control id in the comment) ----
    QWidget* cnrEtoile1 = nullptr;             // 5101
    QWidget* cnrEtoile2 = nullptr;             // 5103
    QWidget* cnrEtoile3 = nullptr;             // 5105
    QWidget* cnrFreeHand1 = nullptr;           // 6101
    QWidget* cnrFreeHand2 = nullptr;           // 6103
    QWidget* cnrCalliAngle = nullptr;          // 6201
    QWidget* cnrCalliTraine = nullptr;         // 6401
    QWidget* cnrFondDeb = nullptr;             // 1165
    QWidget* cnrPagineDeb = nullptr;           // 1167
    QWidget* cnrContourFiltre = nullptr;       // 3555
    QWidget* cnrRayonFiltre = nullptr;         // 3551
    QWidget* cnrSenseFiltre = nullptr;         // 3553
    QWidget* cnrRayonNoise = nullptr;          // 3557
    QWidget* cnrSenseNoise = nullptr;          // 3559
    QWidget* cnrNiveauNet = nullptr;           // 3591
    QWidget* cnrRayonDepous = nullptr;         // 3581
    QWidget* cnrSenseDepous = nullptr;         // 3583
    QWidget* cnrNiveauHP = nullptr;            // 3588
    QWidget* cnrRayonFlouHP = nullptr;         // 3596
    QWidget* cnrRayonFlouHPG = nullptr;        // 3598
    QWidget* cnrNiveauFusion = nullptr;        // 42141
    QWidget* cnrNiveauPinceauFusion = nullptr; // 42251
    QWidget* cnrPeintureSize = nullptr;        // 3566
    QWidget* cnrPeintureDoux = nullptr;        // 3568
    QWidget* cnrWidth = nullptr;               // 25203 (tab tool bar)
    QWidget* cnrHeight = nullptr;              // 25204 (tab tool bar)
    QWidget* cnrFiltre = nullptr;              // 3501 (SliderFlou)
    QWidget* cnrClair = nullptr;               // 3531
    QWidget* cnrFonce = nullptr;               // 3531
    QWidget* cnrMargeClairFonce = nullptr;     // not placed
    QWidget* cnrPenteClairFonce = nullptr;     // 3535
    QWidget* cnrNiveauEqualiser = nullptr;     // 3537
    QWidget* cnrStretch = nullptr;             // 3539
    QWidget* cnrLentille = nullptr;            // 3541
    QWidget* cnrVibranceCF = nullptr;          // 3543
    QWidget* cnrDetail = nullptr;              // 3546
    QWidget* cnrDetailCF = nullptr;            // 3586
    QWidget* cnrVibrance = nullptr;            // 3599
    QWidget* cnrSeuillage = nullptr;           // 3561
    QWidget* cnrRock = nullptr;                // 3562
    QWidget* cnrEmboss = nullptr;              // 3563
    QWidget* cnrMosaic = nullptr;              // 3564
    QWidget* cnrPeigne = nullptr;              // 3615
    QWidget* cnrOmbreSize = nullptr;           // 311
    QWidget* cnrOmbreTrans = nullptr;          // 313
    QWidget* cnrBevelSize = nullptr;           // 5002
    QWidget* cnrBevelAngle = nullptr;          // 5004
    QWidget* cnrBevelForce = nullptr;          // 5006
    QWidget* cnrCorrecteurSeuil = nullptr;     // 41201
    QWidget* cnrCorrecteurAngle = nullptr;     // 41203
    QWidget* cnrCorrecteurOpacite = nullptr;   // 41205
    QWidget* cnrTransparence = nullptr;        // 41055
    QWidget* cnrOpacite = nullptr;             // 41057
    QWidget* cnrCalliEpaisseur = nullptr;      // 6301
    QWidget* cnrWonH = nullptr;                // 40068
    QWidget* cnrLineSpace = nullptr;           // 1621
    QWidget* cnrCalli = nullptr;               // 6501
    QWidget* cnrCalli15 = nullptr;             // 6501 (ribbon of 15 twips per pixel)

    // The calligraphy nib pickers of the two ribbon variants: the button
    // showing the chosen nib opens the row of the nine nib pictures.
    QToolButton* imgCalliSelected = nullptr;
    QToolButton* imgCalliSelected15 = nullptr;
    QFrame* cnrCalliSelection = nullptr;
    QFrame* cnrCalliSelection15 = nullptr;
    std::array<QToolButton*, 9> imgCalli{};
    std::array<QToolButton*, 9> imgCalli15{};
    // A nib picture clicked (index 0 to 8): the nib of the calligraphy tool.
    void imgCalli_Click(int index);
    void imgCalli15_Click(int index);

    // The vector brush's envelope pickers, the same way: the button showing
    // the chosen envelope opens the column of the eleven envelope pictures
    // (0 none, 1 to 10 the thickness profiles).
    QWidget* cnrEnveloppe = nullptr;           // 6503
    QWidget* cnrEnveloppe15 = nullptr;         // 6503 (ribbon of 15 twips per pixel)
    QToolButton* imgEnveloppeSelected = nullptr;
    QToolButton* imgEnveloppeSelected15 = nullptr;
    QFrame* cnrEnveloppeSelection = nullptr;
    QFrame* cnrEnveloppeSelection15 = nullptr;
    std::array<QToolButton*, 11> imgEnveloppe{};
    std::array<QToolButton*, 11> imgEnveloppe15{};
    void imgEnveloppe_Click(int index);
    void imgEnveloppe15_Click(int index);
    // The thickness, 0 to 1, of envelope e (1 to 10) at t, 0 to 1 along the
    // guide stroke, as its picture shows it.
    static double ProfilEnveloppe(int e, double t);

    // The lists open under their ribbon control (6501 or 6503), as children
    // of the main window: a press on the hosted container opens its list; a
    // click on the chosen picture first closes the other picker's lists; a
    // click on a list's background closes it.
    void cnrCalli_MouseDown();
    void cnrEnveloppe_MouseDown();
    void imgCalliSelected_Click();
    void imgEnveloppeSelected_Click();

    // Lent to the shape library to end shape editing on the canvas.
    QPushButton* cmdFermerEdition = nullptr;
    void cmdFermerEdition_Click();

    // ---- Timers (all stopped when the holder is made) ----
    QTimer TimerEnabled;              // 1 ms: the filter sliders usable again
    QTimer TimerEnabledPV;            // 100 ms: SliderCalliEpaisseur usable again
    QTimer TimerCalqueTrans;          // 1500 ms, set by its callers: ends a canvas notice
    QTimer TimerTextScale;            // 1000 ms
    QTimer TimerEndVignettePDF;       // 1 ms
    QTimer TimerVignettePDF;          // 1 ms: slides the thumbnail strip in
    QTimer TimerScrollingImageViewer; // 1 ms
    QTimer TimerImageViewer;          // 100 ms
    QTimer TimerPicDrawFocus;         // 100 ms
    QTimer TimerLabelFin;             // 1500 ms
    QTimer TimerLoadVignettes;        // 1 ms

    void TimerEnabled_Timer();
    void TimerEnabledPV_Timer();
    void TimerCalqueTrans_Timer();
    void TimerTextScale_Timer();
    void TimerEndVignettePDF_Timer();
    void TimerVignettePDF_Timer();
    void TimerScrollingImageViewer_Timer();
    void TimerImageViewer_Timer();
    void TimerPicDrawFocus_Timer();
    void TimerLabelFin_Timer();
    void TimerLoadVignettes_Timer();

    // ---- Handlers with a behaviour of their own (the others are tables) ----
    void SliderVibrance_OnDblClick();
    void SliderLineSpace_OnPositionChange();
    void SliderTransparence_OnMouseUp();
    void SliderOpacite_OnMouseUp();
    void SliderWonH_OnDblClick();
    void SpinContourFiltre_KeyPress(int& KeyAscii);
    void spinWidth_Change();
    void spinHeight_Change();
    void spinWidth_Spin(int direction);
    void spinHeight_Spin(int direction);
    // spinEtoile1_Change to spinEtoile3_Change (i = 0 to 2).
    void spinEtoile_Change(int i);

    // The main window's worker table hands the filter preview jobs here (on
    // the worker thread). False for a code that is not one of them.
    static bool TravailApercu(int32_t Reason, MTConnector& mtc);

private:
    void CreerControles();
    void CreerSlidersFiltres();
    void CreerSlidersOutils();
    void CreerSpins();
    void CreerEtoiles();
    void CreerPlumes();
    void ChoisirPlume(int index, QToolButton* choisie, QFrame* selection, const std::array<QToolButton*, 9>& images);
    void CreerEnveloppes();
    void ChoisirEnveloppe(int index, QToolButton* choisie, QFrame* selection,
                          const std::array<QToolButton*, 11>& images);
    // The list of the hosted set (the 15 twips per pixel one when that
    // ribbon is shown).
    QFrame* ListeCalli() const;
    QFrame* ListeEnveloppe() const;
    void OuvrirListe(QFrame* liste, int32_t idControle);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void InitialiserTimers();
    void Form_Load();
};

#endif
