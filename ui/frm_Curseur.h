// The brush tip editor: diameter and hardness sliders with their read-outs, a
// preview of the tip ellipse (two handles flatten it, a click or drag
// elsewhere turns it), the view of the tip bitmap and the profile box whose
// two handle strips shape the profile table. It has no window of its own: the
// brush pane shows one editor in its first group, the ribbon's control 3021
// another; both show and edit the same tip.
#ifndef UI_FRM_CURSEUR_H
#define UI_FRM_CURSEUR_H

#include <QWidget>

#include <cstdint>

class QLabel;
class QLineEdit;
namespace qb {
class Slider;
}

class frm_Curseur : public QWidget {
public:
    explicit frm_Curseur(QWidget* parent = nullptr);
    ~frm_Curseur() override;

    // The first editor there is, else a new one without a parent window.
    static frm_Curseur& Charger();
    // The first editor there is, else null.
    static frm_Curseur* Instance();

    // Every editor follows: the tip view, the read-outs, the slider positions
    // (set by code: the radius slider's change then sets the diameter unless
    // IgnorerChangementPosition is set, which the change only clears).
    static void AfficherPointe(const QImage& image);
    static void AfficherDiametre(int32_t diametre);
    static void AfficherDurete(int32_t durete);
    static void ReglerRayon(double position);
    static void ReglerDurete(double position);
    // Redraws the shape preview, and the profile box (which rewrites the
    // profile table from its two handles).
    static void TracerPicCurseur();
    static void TracerPicProfile();
    // Round, unturned tip, then the handles, preview and tip rebuilt.
    static void ResetFormeCurseur();
    // The preview's handles at the full preview diameter, and at the
    // flattened one; the profile's two strips.
    static void InitialiserPoignees();
    static void CreerPoigneesCurseur();
    static void CreerPoigneesProfil();


    qb::Slider* SliderRad = nullptr;
    qb::Slider* SliderDur = nullptr;
    QLineEdit* txtDiam = nullptr;
    QLineEdit* txtDur = nullptr;
    QLabel* lblRad = nullptr;
    QLabel* lblDur = nullptr;
    QWidget* picCurseur = nullptr;
    QLabel* picCurseurView = nullptr;
    QWidget* picProfile = nullptr;

    // The preview's and the profile's pointer handlers (picCurseur and
    // picProfile pixels), also driven by the tests.
    void picCurseur_MouseDown(QPointF p);
    void picCurseur_MouseMove(QPointF p);
    void picCurseur_MouseUp();
    void picProfile_MouseDown(QPointF p);
    void picProfile_MouseMove(QPointF p, bool bouton);
    void picProfile_MouseUp();

private:
    void SliderRad_OnPositionChange();
    void SliderRad_OnMouseUp();
    void SliderDur_OnPositionChange();
    void SliderDur_OnMouseUp();
    void Synchroniser(qb::Slider* frm_Curseur::*slider, double position);
    bool synchro_ = false;
};

#endif
