// The automatic correction chooser: the unedited photo, reduced, beside one
// of the six corrections of mod_Chance at a time; bullets, arrows and keys
// page through them, "compare" lays the photo over the correction, and the
// one shown is confirmed onto the full picture or the chooser is cancelled.
#ifndef FILTERS_FRM_CHANCE_H
#define FILTERS_FRM_CHANCE_H

#include "filters/mod_Chance.h"

#include <QDialog>
#include <QImage>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

class frm_Chance : public QDialog {
public:
    // Opens the chooser on the current picture object and releases its
    // buffers when it closes. Under a dialog script it is answered as a text
    // prompt: the number of the variant to confirm, no value cancels.
    static void AfficherModal(QWidget* owner);

    explicit frm_Chance(QWidget* parent = nullptr);

    // The size of the unedited photo for a w x h preview on a screen of the
    // given height: its longer side enlarged to 400 or reduced to 800 (600 on
    // a screen 980 pixels high or less).
    static QSize TaillePhoto(int32_t w, int32_t h, int32_t hauteurEcran);

    // The preview, its histograms and points; false when there is nothing to
    // show (the chooser then closes at once).
    bool Form_Load();
    // The unedited photo and the six variants computed again.
    void Form_Activate();
    // Keys by their codes: 37 and 39 page (hiding the comparison), 38 and 40
    // show and hide it, 13 confirms, 27 cancels.
    void Form_KeyDown(int32_t touche);
    void Suivant();
    void Precedent();
    void shpChoix15_Click(int32_t i);
    void cmdComparer_Click();
    // Applies the variant shown and closes; false when it could not be written.
    bool cmdConfirmer_Click();
    void cmdAnnuler_Click();
    // The buffers of the chooser and of the full picture released, the canvas
    // redrawn. The look-up tables stay for the next opening.
    static void Decharger();

    int32_t Choix() const { return choix_; }
    bool ComparaisonVisible() const;

    std::array<QLabel*, mod_Chance::NombreVariantes + 1> Photo{};
    QLabel* picCompare = nullptr;
    QLabel* lblOrigine = nullptr;
    std::array<QToolButton*, mod_Chance::NombreVariantes + 1> shpChoix15{};
    QToolButton* FlecheG15 = nullptr;
    QToolButton* FlecheD15 = nullptr;
    QPushButton* cmdComparer = nullptr;
    QPushButton* cmdConfirmer = nullptr;
    QPushButton* cmdAnnuler = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void Choisir(int32_t choix);
    void SetChoixPuces();
    void SetOriginalChance();
    void DrawPhoto(const QImage& image, int32_t k);
    void SetVariante(int32_t k);

    int32_t choix_ = 1;
    mod_Chance::Points points_;
    mod_Chance::Histogrammes histo_;
    QWidget* puces_ = nullptr;
};

#endif
