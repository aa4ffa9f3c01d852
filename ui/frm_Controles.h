// The hidden holder of the ribbon's parameter controls: the sliders and
// spin edits the ribbon rows host, and the short timers that finish work
// after the current event. Made once with the main window, which owns it.
#ifndef UI_FRM_CONTROLES_H
#define UI_FRM_CONTROLES_H

#include <QString>
#include <QTimer>
#include <QWidget>

namespace qb {
class Slider;
class SpinEdit;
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

    // The three star edits: branch count (2 to 40), twist in hundredths of a
    // half turn (0 to 100), curvature in percent (-20 to 20).
    static inline TexteSpin spinEtoile1{"6"};
    static inline TexteSpin spinEtoile2{"0"};
    static inline TexteSpin spinEtoile3{"0"};

    // Sliders (positions are reals).
    qb::Slider* SliderLineSpace = nullptr;
    qb::Slider* SliderBevelSize = nullptr;
    qb::Slider* SliderBevelForce = nullptr;
    qb::Slider* SliderBevelAngle = nullptr;

    // Spin edits (whole numbers).
    qb::SpinEdit* spinFreeHand1 = nullptr;
    qb::SpinEdit* SpinRayonFiltre = nullptr;
    qb::SpinEdit* SpinSenseFiltre = nullptr;
    qb::SpinEdit* SpinRayonNoise = nullptr;
    qb::SpinEdit* SpinSenseNoise = nullptr;
    qb::SpinEdit* SpinNiveauNet = nullptr;
    qb::SpinEdit* SpinRayonFlouHP = nullptr;
    qb::SpinEdit* SpinRayonFlouHPG = nullptr;
    qb::SpinEdit* SpinNiveauFusion = nullptr;
    qb::SpinEdit* SpinNiveauPinceauFusion = nullptr;
    qb::SpinEdit* SpinContourFiltre = nullptr;
    qb::SpinEdit* spinRayonDepous = nullptr;
    qb::SpinEdit* spinSenseDepous = nullptr;
    qb::SpinEdit* spinPeintureSize = nullptr;
    qb::SpinEdit* spinPeintureDoux = nullptr;
    qb::SpinEdit* spinCalliAngle = nullptr;
    qb::SpinEdit* spinCalliTraine = nullptr;
    qb::SpinEdit* SpinNiveauHP = nullptr;
    qb::SpinEdit* spinEtoileEdit[3] = {};

    QTimer TimerTextScale;
    QTimer TimerEndVignettePDF;
    QTimer TimerLabelFin;
    QTimer TimerLoadVignettes;

    void TimerTextScale_Timer();
    void TimerEndVignettePDF_Timer();
    void TimerLabelFin_Timer();
    void TimerLoadVignettes_Timer();

private:
    void CreerControles();
    void CreerEtoiles();
    void InitialiserTimers();
};

#endif
