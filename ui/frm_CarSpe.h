// The special-character window: the 224 characters of the Windows-1252 codes
// 32 to 255 in a grid of 8 rows of 28, in a font chosen in its list, with a
// large preview of the character under the pointer. A click puts the
// character into the current text at the caret (text tool) or makes it a
// glyph shape (glyph tool). One window at most, a tool window of the main
// window; mod_Declaration::CaracteresSpeciauxOuverts says it is open.
#ifndef UI_FRM_CARSPE_H
#define UI_FRM_CARSPE_H

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

class frm_CarSpe : public QWidget {
public:
    // The open window, or null.
    static frm_CarSpe* Instance();
    // Opens the window over owner with its lower-right corner at (droite,
    // bas) of owner; an open window stays as it is.
    static void AfficherEnfant(QWidget* owner, int droite, int bas);
    // Closes the open window, if any.
    static void Decharger();

    // The character of a Windows-1252 code, empty for the codes that hold
    // none (127 and the five that Windows-1252 leaves undefined): a run
    // would store a control character, which the project file writes as "?".
    static QString CaractereDuCode(int code);

    ~frm_CarSpe() override;

    QLabel* picCarSpe = nullptr;   // the grid, drawn once into GrilleImage
    QLabel* picPreview = nullptr;  // the character under the pointer, large
    QLabel* lblEqui = nullptr;     // the same character in the label's font
    QComboBox* cmbFonts = nullptr; // the main window's font families
    QPushButton* cmdFermer = nullptr;

    int32_t LargeurCase = 24;
    int32_t HauteurCase = 24;
    QString PoliceChoisie;
    QImage GrilleImage;
    QImage ApercuImage;

    void Form_Load();
    void Form_Unload();
    void cmdFermer_Click();
    void cmbFonts_Click();
    void cmbFonts_GotFocus();
    // Selects mod_Declaration::PoliceCourante in the font list.
    void SetFont();
    void TracerCar();
    // The code of the grid cell at (X, Y) pixels of picCarSpe, or -1 outside
    // the grid (its 10-pixel margin included).
    int CodeAuPoint(float X, float Y) const;
    void picCarSpe_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void picCarSpe_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void picCarSpe_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void picCarSpe_KeyUp(int16_t KeyCode, int16_t Shift);
    // Puts s into the current text at the caret, or in place of the
    // selected characters.
    void CarSpe2Text(const QString& s);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frm_CarSpe(QWidget* owner);
    int IndexPoliceCourante() const;
};

#endif
