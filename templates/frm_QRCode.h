// The QR-code dialog: a text of up to 1000 characters, one of four
// error-correction levels, a foreground and a background; Create inserts the
// code as a picture object of the current page, one undo step.
#ifndef TEMPLATES_FRM_QRCODE_H
#define TEMPLATES_FRM_QRCODE_H

#include "platform/qr_encoder.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qb {
class TaskPanel;
}

class frm_QRCode : public QWidget {
public:
    // Shows the dialog as a child window of owner, without waiting; an open
    // one comes to the front.
    static void AfficherEnfant(QWidget* owner);
    // The dialog while it is open, else null.
    static frm_QRCode* Instance();
    // Closes the dialog when it is open (a change of tool mode).
    static void Decharger();
    // A colour picked on the main window while the dialog is open: button 1
    // the foreground, button 2 the background.
    static void CouleurChoisie(int16_t bouton, uint32_t couleur);

    // The picture the code is drawn into, and the code bitmap's place.
    static constexpr int TailleImage = 1000;
    static constexpr int LongueurMax = 1000;
    static QString CheminBitmap();

    // The mean of the red, green and blue bytes, in single precision.
    static float Luminosite(uint32_t rgb);
    // The colour the modules take: black, or the fill colour with pure white
    // made (254, 255, 255) so that it survives the white-to-transparent step.
    static uint32_t CouleurModules(bool couleurChoisie, uint32_t couleurRemplissage);
    // The modules painted into the 1000 x 1000 picture: an exactly white
    // background and whole-pixel modules, centred. RGB colour, red in byte 0.
    static QImage PeindreModules(const qb::QrModules& code, uint32_t couleur);
    // Every exactly white pixel of the picture becomes transparent (it is
    // made 32-bit ARGB first). Nothing for a null picture.
    static void QRCodeTransparent(QImage& image);
    // The code bitmap with its white made transparent, drawn 740 x 740 at
    // (130, 130) onto the chosen background: 0 white, 1 `couleurFond`, 2 none.
    static QImage ComposerImage(const QImage& code, int fond, uint32_t couleurFond);
    // Side, top and left of the square on the reference canvas.
    struct Placement {
        int32_t S, T, L;
    };
    static Placement PlacementCode(int32_t pageHauteur, int32_t refLargeur, int32_t refHauteur);
    // Inserts the code bitmap as the new current object "QR Code" on the chosen
    // background. Nothing is left of it on failure (object, layer entry,
    // picture file); `erreur` then says why.
    static bool OuvrirQRCode(int fond, QString& erreur);

    explicit frm_QRCode(QWidget* owner);
    ~frm_QRCode() override;

    void Form_Load();
    void Form_Activate();
    void Text1_Change();
    void optCouleur_Click(int index);
    void optFond_Click(int index);
    void pbCorrectionLevel_Click(int index);
    void pbCreer_Click();
    void pbAnnuler_Click();
    void ActuCorrectionLevel();
    // True when the code was inserted; false when refused (the dialog stays).
    bool CreerQRCode();

    int32_t CorrectionLevel = 1;
    int OptionCouleur() const;
    int OptionFond() const;

    qb::TaskPanel* TaskPanel = nullptr;
    QWidget* cnrTexte = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QWidget* cnrCorrectionLevel = nullptr;
    std::array<QPushButton*, 4> pbCorrectionLevel{};
    QWidget* cnrCouleurs = nullptr;
    QLabel* lblTitreMotif = nullptr;
    QWidget* Picture1 = nullptr; // holds optCouleur
    std::array<QRadioButton*, 2> optCouleur{};
    QLabel* lblClicGauche = nullptr;
    QLabel* lblColor = nullptr;
    QLabel* lblTitreFond = nullptr;
    QWidget* Picture2 = nullptr; // holds optFond
    std::array<QRadioButton*, 3> optFond{};
    QLabel* lblClicDroit = nullptr;
    QLabel* lblFond = nullptr;
    QLabel* shpTrans = nullptr;
    QPushButton* pbCreer = nullptr;
    QPushButton* pbAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateTaskPanel();
    void CreerControles();
    void Fermer();
    void Refuser(const QString& message);

    QString texteAccepte_;
};

#endif
