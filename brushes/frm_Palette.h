// The painter's mixing palette: a small tool window inside the main window on
// which paint is laid and smeared with a comb, and mixed colours are picked as
// the fill colour. Its picture is kept in Ressources/Palette.png from one run
// to the next.
#ifndef BRUSHES_FRM_PALETTE_H
#define BRUSHES_FRM_PALETTE_H

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>

class QAction;
class QLabel;
class QMenuBar;
class QTimer;

class frm_Palette : public QWidget {
public:
    // The painting area's colour, shown where there is no paint; the comb's
    // trail marks the absence of paint with it too.
    static constexpr uint32_t kFondPalette = 0x99B0C7; // RGB(199, 176, 153)
    // The longest part of one move (in comb widths) that one comb step takes:
    // its rows then stay within the 100 rows drawn and the trail's 200.
    static constexpr int32_t kLongueurPasMax = 6;

    // Command 3154 and the quick-access entry: the window is open; open it as
    // a child of owner; close it (the palette is saved).
    static bool Visible();
    static void AfficherEnfant(QWidget* owner);
    static void Decharger();
    // The open window, or null.
    static frm_Palette* Instance();
    // The fill colour changed: the comb takes it, the swatch shows it.
    static void LaverPinceauPalette();
    // The fill swatch shows the colour (RGB).
    static void MontrerCouleurRemplissage(uint32_t rgb);

    // The files: the palette kept at every close, and the default one.
    static QString FichierPalette();
    static QString FichierPaletteBase();
    // The fraction of its own colour a bristle keeps at each position.
    static float FacteurMelange(bool couteau, int32_t pas);

    explicit frm_Palette(QWidget* parent = nullptr);
    ~frm_Palette() override;

    // The palette's pixels (blue, green, red, alpha; alpha 255 is paint).
    QImage Pixels;
    int32_t Largeur = 0, Hauteur = 0;
    int32_t LargeurPeigne = 20;

    // The colour shown at (x, y): the paint, or the bare palette's colour;
    // none outside the painting area.
    std::optional<uint32_t> CouleurAffichee(int32_t x, int32_t y) const;
    // Writes Palette.png; false (the old file kept, a message) on failure.
    bool SavePalette();
    bool SavePaletteSous(const QString& chemin);
    // Reads a picture drawn stretched over the whole palette; false (the
    // palette unchanged, a message) when it cannot be read.
    bool ChargerImage(const QString& chemin);
    void ModifierDiametre();
    void ChargerPeigne(uint32_t couleur);
    void ChangeCurseurOnCommandBar();
    // One stroke step from the previous pointer position to SourisX/Y; the
    // last trail row of its last comb pass, 0 when nothing was laid.
    int32_t TracerPalette();
    // The pipette: (x, y) becomes the fill colour.
    void PrendreCouleurPalette(int32_t x, int32_t y);
    // Menu commands by id (70001 to 70011).
    void Executer(int32_t id);

    // The pointer on the painting area, in its pixels.
    void SourisEnfonceeA(double x, double y);
    void SourisDeplaceeA(double x, double y, bool bouton, Qt::KeyboardModifiers touches);
    void SourisRelacheeA(double x, double y);
    void ToucheRelachee(int touche);

    QWidget* picPalette = nullptr;
    QLabel* lblFillColor = nullptr;
    QLabel* lblFondColor = nullptr;
    QLabel* picColor = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ChargerMenu();
    void MettreAJourCoches();
    void Nouveau();
    void Base();
    void Ouvrir();
    void Enregistrer();
    void SuivreCouleurs();
    bool SurPeinture(int32_t x, int32_t y) const;
    int32_t PasseDePeigne(const float segment[4], float angleDepart, float angle, float h);
    void DessinerTrace(int32_t derniere);
    void Decharge(bool curseurCanevas = true);

    QMenuBar* menu_ = nullptr;
    QTimer* timer1_ = nullptr;
    QAction* actions_[12] = {};
    bool departSurFond_ = false;
    bool rechargerAuPas_ = false;
    bool decharge_ = false;
};

#endif
