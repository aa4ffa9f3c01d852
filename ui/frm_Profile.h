// The transparency profile dialog: a curve through up to 32 control points
// in a 256 x 256 box, sampled into the current picture's 256-entry profile
// (ProfilGradient). Dragging an inner point previews the transparency
// gradient on the dialog's worker, from a copy of the profile taken when
// the job starts; the release rebuilds the picture and takes one undo step.
#ifndef UI_FRM_PROFILE_H
#define UI_FRM_PROFILE_H

#include "core/MTConnector.h"
#include "filters/spline_naturelle.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QPushButton;

class frm_Profile : public QWidget, public MTConnectorEvents {
public:
    explicit frm_Profile(QWidget* parent = nullptr);
    ~frm_Profile() override;

    // Command 4110: the dialog as a child window of owner, not modal.
    static void AfficherEnfant(QWidget* owner);
    // The tool-mode switch closes it.
    static void Decharger();
    static frm_Profile* Instance();

    // The current object is a picture with a transparency mode: otherwise
    // the dialog draws nothing and ignores the mouse.
    static bool ObjetValide();

    void ResetCourbe();
    void drawCubicSpline();
    void DrawHorizontalVertical(QImage& image);
    void DrawRGB(QImage& image);
    int32_t ChercherPointControle(int32_t x, int32_t y) const;
    static void CalculerDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float& distance);

    // Mouse in box units (0 to 255, y from the top).
    void picCurve_MouseDown(float x, float y);
    void picCurve_MouseMove(float x, float y);
    void picCurve_MouseUp();
    void Timer1_Timer();
    void Timer2_Timer();
    void cmdReset_Click();

    void MTC_ThreadCallUs(int32_t Reason, int32_t Message) override;
    void MTC_ThreadCallBackUs(int32_t Reason, int32_t Message) override;

    spline_naturelle::Spline Points;
    bool Glissement = false;
    int32_t PointSelectionne = -1;
    int32_t XMin = 255, XMax = 0;
    // The pointer in the box, for the crosshair.
    float SourisX = 0, SourisY = 0;
    QWidget* picCurve = nullptr;
    QPushButton* cmdFermer = nullptr;
    QPushButton* cmdReset = nullptr;
    QTimer Timer1;
    QTimer Timer2;
    std::unique_ptr<MTConnector> MTC;
    // The box as last drawn (256 x 256, null when the guard refused).
    QImage Courbe;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    // Whether the canvas should follow: transparency editing of a picture
    // (or a text filled with a picture).
    static bool ApercuPossible();
    void LancerApercu();
    // The job's work: the preview picture from the profile copied for it.
    static void CalculerApercu();
};

#endif
