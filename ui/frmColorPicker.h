// The colour pane (docking pane 10103): one colour, the new colour, edited on
// a two-dimensional field and a bar in six modes (hue, saturation,
// brightness, red, green, blue), typed as numbers or six hexadecimal digits,
// and applied to the document as the fill, background or border colour. It
// also holds the current object's transparency slider, the border-colour
// toggle and an eyedropper button.
//
// The window is split over four files: the pane's window, model and
// painting (frmColorPicker.cpp), the pictures of the field and the bar
// (frmColorPicker_dessin.cpp), picks, jobs and the slider
// (frmColorPicker_choix.cpp) and typed entry (frmColorPicker_saisie.cpp).
//
// Colours are RGB values with red in the low byte. The static members are
// what the rest of the program calls; they do nothing while no pane exists.
#ifndef UI_FRMCOLORPICKER_H
#define UI_FRMCOLORPICKER_H

#include "core/MTConnector.h"
#include "core/cMemDC.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class BasculeBordure;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ctxUpDown;
namespace qb { class Slider; }

class frmColorPicker : public QWidget, public MTConnectorEvents {
public:
    // Hue in degrees (0 to 359; -1: derive it from the colour at the next
    // assignment of Color), saturation and brightness in percent.
    struct ValeursHSB {
        double Teinte = 0;
        double Saturation = 0;
        double Brillance = 0;
    };
    // The pictures of one mode and the values they were drawn for.
    struct CacheMode {
        StdPicture ImageChamp;
        StdPicture ImageBarre;
        uint32_t RVBDessine = 0;
        ValeursHSB HSBDessine;
    };
    enum Mode : int32_t { Aucun = -1, ModeH = 0, ModeS, ModeB, ModeR, ModeG, ModeBleu };

    explicit frmColorPicker(QWidget* parent = nullptr);
    ~frmColorPicker() override;

    // The pane while it exists, else null.
    static frmColorPicker* Instance();

    // ---- What the rest of the program calls ---------------------------------
    // The pane takes the document's colour in use (border or fill).
    static void SetColorPicker();
    // The pane is opened on a colour (-1: black): old and new colour.
    static void ActuColorPicker(uint32_t couleur);
    // The pane takes a colour (a system colour is translated) as its new
    // colour only.
    static void ModifierCouleur(uint32_t couleur);
    // A pick on the canvas ended: the eyedropper button can be used again.
    static void FinirPipette();
    // The transparency slider set to a position (0 to 255).
    static void ReglerTransparence(double position);
    // The border toggle follows the main window's: shown or hidden, border
    // mode on or off.
    static void SuivreBordure(bool basculeVisible, bool modeBordure);
    // A pending typed entry is dropped.
    static void StoptmrKeyboard();

    // ---- Colour model -------------------------------------------------------
    uint32_t Color() const { return uint32_t(CouleurActuelle); }
    void SetColor(uint32_t c);
    void ActualiserSelecteur();
    void ActuColorPicker(int64_t& couleur);
    Mode ModeCourant() const;

    static uint32_t ConvertirHSBEnRGB(const ValeursHSB& hsb);
    static ValeursHSB ConvertirRGBEnHSB(uint32_t couleur);
    static std::array<uint8_t, 4> ConvertirRGBEnCMJN(uint32_t couleur);
    static QString FormaterHexa(uint32_t valeur, int32_t largeur);
    static double Borner(double valeur, double minimum, double maximum);
    static bool ComparerHSB(const ValeursHSB& a, const ValeursHSB& b);
    static ValeursHSB CreerHSB(double teinte, double saturation, double brillance);
    // The number at the start of a text: sign, digits, a decimal point; 0
    // when the text starts with none.
    static double NombreTexte(const QString& texte);

    // ---- Field and bar pictures --------------------------------------------
    StdPicture DessinerChampTeinte(const ValeursHSB& hsb) const;
    StdPicture DessinerBarreTeinte() const;
    StdPicture DessinerChampSaturation(double saturation) const;
    StdPicture DessinerBarreSaturation(double teinte, double brillance) const;
    StdPicture DessinerChampBrillance(double brillance) const;
    StdPicture DessinerBarreBrillance(double teinte, double saturation) const;
    StdPicture DessinerChampRVB(int32_t valeur, int32_t canal) const;
    StdPicture DessinerBarreRVB(int32_t canal) const;
    StdPicture DessinerChampTeinteRapide(const ValeursHSB& hsb) const;
    StdPicture DessinerChampSaturationRapide(double saturation) const;
    StdPicture DessinerChampBrillanceRapide(double brillance) const;
    StdPicture DessinerChampRVBRapide(int32_t valeur, int32_t canal) const;
    void PreparerImagesTeinte(const ValeursHSB& hsb);
    void PreparerImagesSaturation(const ValeursHSB& hsb);
    void PreparerImagesBrillance(const ValeursHSB& hsb);
    void PreparerImagesRouge(uint32_t rgb);
    void PreparerImagesVert(uint32_t rgb);
    void PreparerImagesBleu(uint32_t rgb);
    void InvaliderSelecteur();
    // Paints the whole pane into its persistent picture.
    void DessinerSelecteur();
    const QImage& ImagePersistante() const { return imagePersistante_; }

    // ---- Window events ------------------------------------------------------
    void Form_Load();
    void Form_Resize();
    void Form_MouseDown();
    void Form_MouseMove();
    void OptionMode_Click();
    void labOld_Click();
    void imgBorderColor_Click(int32_t Index);
    void imgBorderColor_MouseMove(int32_t Index);
    void cmdPicker_Click();

    // Picks (x, y in pixels from the control's top-left corner; Button 1
    // left, 2 right).
    void imgRect_MouseDown(int16_t Button, double x, double y);
    void imgRect_MouseMove(int16_t Button, double x, double y);
    void imgRect_MouseUp(int16_t Button);
    void imgBar_MouseDown(int16_t Button, double x, double y);
    void imgBar_MouseMove(int16_t Button, double x, double y);
    void imgBar_MouseUp(int16_t Button);
    void ActuSVGLabels(int16_t Button);

    void SliderTransparence_OnMouseDown();
    void SliderTransparence_OnPositionChange();
    void SliderTransparence_OnMouseUp();

    // Typed entry.
    void TexteChange(const QString& tag, QLineEdit* box);
    // False when the key is swallowed.
    static bool txtNewColor_KeyPress(int32_t KeyAscii);
    void Spin(QLineEdit* box, double maximum, int32_t pas);
    void tmrKeyboard_Timer();
    void DemarrerMinuterieClavier(const QString& tag);

    // Jobs: MTC_ThreadCallUs runs on the worker and only hands the job to
    // the user-interface thread, where MTC_ThreadCallBackUs runs it.
    void MTC_ThreadCallUs(int32_t Reason, int32_t Message) override;
    void MTC_ThreadCallBackUs(int32_t Reason, int32_t Message) override;
    void ExecuterTache(int32_t tache);

    // ---- Controls -----------------------------------------------------------
    QLabel* imgRect = nullptr;
    QLabel* imgBar = nullptr;
    QGroupBox* fraColors = nullptr;
    QWidget* picReference = nullptr;
    QLabel* labOld = nullptr;
    QLabel* labNew = nullptr;
    QWidget* picReferenceBordure = nullptr;
    QLabel* lblBordure = nullptr;
    QLabel* cnrBorderColor = nullptr;
    BasculeBordure* imgBorderColor = nullptr;
    QPushButton* cmdPicker = nullptr;
    QGroupBox* fraNumeric = nullptr;
    QWidget* Picture1 = nullptr;
    QRadioButton* optRed = nullptr;
    QRadioButton* optGreen = nullptr;
    QRadioButton* optBlue = nullptr;
    QRadioButton* optHue = nullptr;
    QRadioButton* optSat = nullptr;
    QRadioButton* optBri = nullptr;
    QLineEdit* txtRed = nullptr;
    QLineEdit* txtGreen = nullptr;
    QLineEdit* txtBlue = nullptr;
    QLineEdit* txtHue = nullptr;
    QLineEdit* txtSat = nullptr;
    QLineEdit* txtBri = nullptr;
    QLineEdit* txtNewColor = nullptr;
    QLineEdit* txtCyan = nullptr;
    QLineEdit* txtMagenta = nullptr;
    QLineEdit* txtYellow = nullptr;
    QLineEdit* txtBlack = nullptr;
    ctxUpDown* updRed = nullptr;
    ctxUpDown* updGreen = nullptr;
    ctxUpDown* updBlue = nullptr;
    ctxUpDown* updHue = nullptr;
    ctxUpDown* updSat = nullptr;
    ctxUpDown* updBri = nullptr;
    QLabel* Label7 = nullptr;
    qb::Slider* SliderTransparence = nullptr;
    QTimer tmrKeyboard;
    QString tmrKeyboardTag;

    // ---- State --------------------------------------------------------------
    int64_t CouleurActuelle = 0;
    uint32_t CouleurAncienne = 0;
    ValeursHSB HSBCourant;
    ValeursHSB HSBPrecedent;
    bool MiseAJourTextes = false;
    bool SaisieHexa = false;
    int32_t LargeurSextant = 0;
    int32_t LargeurChamp = 0;
    int32_t HauteurChamp = 0;
    int32_t HauteurBarre = 0;
    std::array<CacheMode, 6> Caches{};
    StdPicture ImageChampCourante;
    StdPicture ImageBarreCourante;
    StdPicture ImageFleches;
    bool Accelere = true;
    bool GlisserChamp = false;
    bool GlisserBarre = false;
    double SourisX = 0;
    double SourisY = 0;
    std::unique_ptr<MTConnector> MTC;
    // A job handed to the user-interface thread has not run yet: the
    // release of a pick leaves ActionEnCours to it.
    bool TacheEnAttente = false;
    // How many pictures the preparation drew, field and bar, and the jobs
    // run in their order (tests read them).
    int32_t ImagesDessinees = 0;
    std::vector<int32_t> TachesExecutees;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreerControles();
    void CreerNumerique();
    QLineEdit* CreerBoite(const char* nom, QPoint position, const QString& tag);
    ctxUpDown* CreerSpin(const char* nom, int32_t y, QLineEdit* boite, double maximum);
    void CreerImageFleches();
    void DessinerCadreReference();
    void EcrireTexte(QLineEdit* box, const QString& text);
    void Deplacer(QWidget* w, int32_t left, int32_t top, int32_t width, int32_t height);
    StdPicture CreerImageChamp(const std::vector<uint8_t>& buffer) const;
    StdPicture CreerImageBarre(const std::vector<uint8_t>& buffer) const;
    // The pictures of the selected mode brought up to date for the colour.
    void PreparerImages(Mode mode, const ValeursHSB& hsb, uint32_t rgb);
    void PreparerCache(Mode mode, const ValeursHSB& hsb, uint32_t rgb);
    bool TailleImageEgale(const StdPicture& image, int32_t largeur, int32_t hauteur) const;
    void PoserCouleurChoisie(uint32_t c);
    void AppliquerChoix(int16_t Button);
    void Appliquer(int32_t tache);
    void FinChoix(int16_t Button);
    // The colour of three bytes.
    static uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }
    void AppliquerSaisieRGB(uint32_t rgb);

    QImage imagePersistante_;
    // The box whose change armed the timer last: the one being typed in.
    QLineEdit* boiteSaisie_ = nullptr;
};

#endif
