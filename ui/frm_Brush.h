// The brush pane, hosted in the main window's brushes pane: one task panel of
// five collapsible groups (the tip editor, the dynamics, the texture, motif
// and mask libraries). The dynamics write the brush-state globals that the
// brush kinds read at every stroke step; the presets save them.
#ifndef UI_FRM_BRUSH_H
#define UI_FRM_BRUSH_H

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class frm_Curseur;
namespace qb {
class Slider;
class TaskPanel;
class ThumbnailList;
} // namespace qb

class frm_Brush : public QWidget {
public:
    // The pane while it exists, else null.
    static frm_Brush* Instance();
    // The pane, loaded first when it does not exist yet (without a parent
    // until the brushes pane takes it).
    static frm_Brush& Charger();

    // The four pressure boxes enabled or disabled; the pane is loaded for it.
    static void ActiverOptionsPression(bool actives);

    // The dynamics back to their start (the water-colour passes kept), the
    // tip's hardness to 0 and its shape round and unturned.
    static void ResetDynamicPinceau();
    // Group n (from 1: tip editor, dynamics, textures, motifs, masks) of the
    // task panel of the loaded pane collapsed or expanded; the panel is built
    // first when needed and shows only in picture editing.
    static void ReplierGroupe(int32_t groupe);
    static void DeplierGroupe(int32_t groupe);
    // The task panel shows only in picture editing (the tool switch calls it).
    static void AppliquerModeOutil();
    // What the opacity slider's move writes: the correction brush's opacity
    // with the correction brush, else the brush's (1 to 255); the value.
    static uint8_t EcrireOpacite(double position);
    // The mask folder opened in the desktop's file browser.
    static void OuvrirDossierMask();
    // The mask library view: the item selected in it (empty: none), and its
    // refresh after a picture was saved into the library.
    static QString ElementMaskSelectionne();
    static void RafraichirMask();

    explicit frm_Brush(QWidget* parent = nullptr);
    ~frm_Brush() override;

    void CreateTaskPanel();
    // The group boxes take the container's width less 20 pixels (width in
    // twips; nothing changes below 20 twips or 2 pixels).
    void cnrDynamique_Resize(int32_t largeurTwips);
    // F1 (key code 112) opens the active tool's help unless the modifiers are
    // exactly Alt or exactly Ctrl; the key code is then spent (0).
    void Form_KeyDown(int& KeyCode, Qt::KeyboardModifiers Shift);

    // The three picture libraries, their views, and their scan flags (set
    // while a folder scan runs).
    enum Bibliotheque { Textures, Motifs, Masques };
    qb::ThumbnailList* ucBrushView = nullptr;
    qb::ThumbnailList* ucMotifView = nullptr;
    qb::ThumbnailList* ucMaskView = nullptr;
    bool ChargementTextures = false, ChargementMotifs = false, ChargementMasques = false;
    static QString Dossier(Bibliotheque b);
    // The first three characters after the path's last ".", in lower case,
    // are a picture ending the mask opens (bmp, jpg, png, gif), or with
    // calque one the blend layer opens (also ico and tif): ".tiff" passes as
    // "tif", ".jpeg" fails as "jpe".
    static bool ExtensionAdmise(const QString& chemin, bool calque);
    qb::ThumbnailList* Vue(Bibliotheque b) const;
    // The libraries are first scanned 100 ms after the first entry into
    // picture editing.
    void ArmerBibliotheques();
    // One scan of the library's folder (its timer's tick); when no item is
    // selected the first one is, which chooses it.
    void ExplorerDossier(Bibliotheque b);
    // The library emptied, then scanned anew 100 ms later.
    void Rafraichir(Bibliotheque b);
    // The file name of the library's focused item ("" for none).
    QString ElementCourant(Bibliotheque b) const;
    // A library item chosen, by the user or by the scan.
    void ElementChoisi(Bibliotheque b);
    void ucMotifView_ItemClick();
    void ucMaskView_ItemClick();
    // The library's pop-up menu (shown at the pointer when montrer) and what
    // its items do by control id.
    QMenu* MenuBibliotheque(Bibliotheque b, bool montrer);
    void CommandBars_Execute(int32_t id);

    qb::TaskPanel* TaskPanel = nullptr;
    bool TachesCreees = false;
    frm_Curseur* cnrCurseur = nullptr;
    QWidget* cnrTexture = nullptr;
    QWidget* cnrMotif = nullptr;
    QWidget* cnrMask = nullptr;

    // The dynamics container, its reset button and its groups, top to bottom.
    QWidget* cnrDynamique = nullptr;
    QPushButton* cmdReset = nullptr;
    QGroupBox* cnrDispersion = nullptr;
    QGroupBox* cnrRotation = nullptr;
    QGroupBox* cnrTaille = nullptr;
    QGroupBox* cnrFlip = nullptr;
    QGroupBox* cnrOpacite = nullptr;
    QGroupBox* cnrAqua = nullptr;
    qb::Slider* SliderDispersion = nullptr;
    qb::Slider* SliderRotation = nullptr;
    qb::Slider* SliderTaille = nullptr;
    qb::Slider* SliderOpacite = nullptr;
    qb::Slider* SliderAqua = nullptr;
    QLabel* lblDispersion = nullptr;
    QLabel* lblRotation = nullptr;
    QLabel* lblTaille = nullptr;
    QLabel* lblOpacite = nullptr;
    QLabel* lblAqua = nullptr;
    QCheckBox* chkDispersionPression = nullptr;
    QCheckBox* chkRotationPression = nullptr;
    QCheckBox* chkRotationAleatoire = nullptr;
    QCheckBox* chkRotationPinceau = nullptr;
    QCheckBox* chkTaillePression = nullptr;
    QCheckBox* chkTailleAleatoire = nullptr;
    QCheckBox* chkFlipX = nullptr;
    QCheckBox* chkFlipY = nullptr;
    QCheckBox* chkOpacitePression = nullptr;
    QCheckBox* chkAqua = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreerDynamique();
    void ConnecterDynamique();
    void Form_Activate();
    static void ReglerGroupe(int32_t groupe, bool ouvert);
    void CreerBibliotheques();
    bool& Chargement(Bibliotheque b);
    std::array<QTimer*, 3> tmrExplore_{};
    bool bibliothequesArmees_ = false;
    QPointer<QMenu> menu_;
    QScrollArea* defilement_ = nullptr;
};

#endif
