// The mixing palette window and its comb stroke.
#include "brushes/frm_Palette.h"

#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/input/state_input.h"
#include "core/mod_GDI.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/image_io.h"
#include "platform/save_file.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/frm_SVG.h"
#include "ui/mod_Couleur.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace D = mod_Declaration;

namespace {

// The palette's bar holds its tools and options as items of their own; a menu
// bar draws no check mark on an item, so the checked ones (the tool in use,
// the reload and comb options) are drawn pressed instead.
class BarreCochable : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    // The style reads the pressed look from the option's state flags, so adding them here is
    // enough and no drawing is overridden. The action is tested first because a null one may be
    // passed.
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
        QMenuBar::initStyleOption(option, action);
        if (action && action->isChecked()) option->state |= QStyle::State_Selected | QStyle::State_Sunken;
    }
};

// The one open window, or null. Decharge clears it before the deferred deletion takes place, so a
// window opened in between is a new object and not the dying one.
frm_Palette* g_fenetre = nullptr;

// The painting area's size in pixels (the window's 6624 x 4176 twips less
// its menu bar).
constexpr int kLargeurZone = 440;
constexpr int kHauteurZone = 250;

// The ids minus 70000 index actions_, which has 12 entries, so they must stay between 70001 and
// 70011. CmdPeigne40, for instance, uses entry 11, the last one.
enum Commande {
    CmdNouveau = 70001, CmdOuvrir = 70002, CmdBase = 70003, CmdEnregistrer = 70004, CmdModePipette = 70006, CmdModeCouteau = 70007,
    CmdModePinceau = 70008, CmdSansRecharge = 70009, CmdPeigne20 = 70010, CmdPeigne40 = 70011
};

QColor CouleurRgb(uint32_t rgb) { return mod_GDI::ColourOfRgbValue(rgb); }

// Packs red in the low byte, then green, then blue: Rgb(199, 176, 153) gives 0x99B0C7, the value
// of kFondPalette.
uint32_t Rgb(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

QString Caption(int n, const char* texte) { return mod_Caption::CaptionOuDessin(n, texte); }

// The swatch chart of "Base": pure colours and greys on top, rows of hues
// from light tints to dark shades, a row of earth tones at the bottom.
QImage NuancierBase() {
    // Twelve columns of 16 pixels and eight rows of 12, plus one pixel, make the 193 x 97 image.
    // Each swatch covers 15 x 11, which leaves a white line of one pixel around it.
    constexpr int kColonnes = 12, kLignes = 8, kCase = 16;
    QImage image(193, 97, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter dessin(&image);
    const int terres[kColonnes][3] = {{94, 60, 38},   {128, 85, 51},  {160, 110, 60}, {190, 140, 80},
                                      {205, 170, 110}, {222, 196, 150}, {112, 66, 20}, {139, 69, 19},
                                      {160, 82, 45},  {184, 115, 51}, {101, 67, 33},  {72, 50, 30}};
    for (int c = 0; c < kColonnes; ++c) {
        for (int l = 0; l < kLignes; ++l) {
            // On the top row, columns 0 to 5 step the hue by 60 degrees and columns 6 to 11 go
            // from white to black in steps of 51 (255 - 5 * 51 = 0). Rows 1 to 6 lower the
            // lightness from 225 to 45, with a hue every 30 degrees.
            QColor couleur;
            if (l == 0)
                couleur = c < 6 ? QColor::fromHsv(c * 60, 255, 255) : QColor::fromHsv(0, 0, 255 - (c - 6) * 51);
            else if (l == kLignes - 1)
                couleur = QColor(terres[c][0], terres[c][1], terres[c][2]);
            else
                couleur = QColor::fromHsl(c * 30, 230, 225 - (l - 1) * 36);
            dessin.fillRect(1 + c * kCase, 1 + l * 12, kCase - 1, 11, couleur);
        }
    }
    return image;
}

// The picture of a file, read with the reader's pixel limit; null when it
// cannot be read.
QImage LireImage(const QString& chemin) {
    if (chemin.isEmpty() || !QFileInfo::exists(chemin)) return {};
    return qb::ReadPicture(chemin);
}

// The painting area: it hands its pointer and keys to the window.
class ZonePalette : public QWidget {
public:
    explicit ZonePalette(frm_Palette* palette) : QWidget(palette), palette_(palette) {
        // Mouse tracking delivers moves made without a button, which the swatch of the colour
        // under the pointer needs, and the focus policy lets the tool keys arrive after a click.
        // The opaque attribute stops Qt from erasing first, so paintEvent must cover the whole
        // area itself.
        setFixedSize(kLargeurZone, kHauteurZone);
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter dessin(this);
        // Unpainted pixels have alpha 0, so this fill is what shows through them; it is never
        // written into Pixels.
        dessin.fillRect(rect(), CouleurRgb(frm_Palette::kFondPalette));
        dessin.drawImage(0, 0, palette_->Pixels);
    }
    void mousePressEvent(QMouseEvent* e) override { palette_->SourisEnfonceeA(e->position().x(), e->position().y()); }
    void mouseMoveEvent(QMouseEvent* e) override {
        palette_->SourisDeplaceeA(e->position().x(), e->position().y(), e->buttons() != Qt::NoButton, e->modifiers());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        palette_->SourisRelacheeA(e->position().x(), e->position().y());
    }
    void keyReleaseEvent(QKeyEvent* e) override { palette_->ToucheRelachee(e->key()); }

private:
    frm_Palette* palette_;
};

} // namespace

bool frm_Palette::Visible() { return g_fenetre && g_fenetre->isVisible(); }

frm_Palette* frm_Palette::Instance() { return g_fenetre; }

// Reuses the open window if there is one; the owner then only serves to place it.
void frm_Palette::AfficherEnfant(QWidget* owner) {
    if (!g_fenetre) g_fenetre = new frm_Palette(owner);
    // In the main window's lower right corner.
    if (owner) {
        const QRect r = owner->geometry();
        // The size must be settled before the move, which is computed from it: with the owner's
        // right edge at 1919 and a width of 440, the left edge goes to 1466. An owner smaller than
        // the window gets it at its own top left corner.
        g_fenetre->adjustSize();
        g_fenetre->move(std::max(r.left(), r.right() - g_fenetre->width() - 13),
                        std::max(r.top(), r.bottom() - g_fenetre->height() - 13));
    }
    g_fenetre->show();
    g_fenetre->raise();
}

void frm_Palette::Decharger() {
    if (!g_fenetre) return;
    // Decharge sets g_fenetre to null, so the pointer is kept here for the deletion that follows.
    frm_Palette* fenetre = g_fenetre;
    fenetre->Decharge();
    fenetre->deleteLater();
}

void frm_Palette::LaverPinceauPalette() {
    if (!g_fenetre) return;
    g_fenetre->ChargerPeigne(D::CouleurRemplissage);
    MontrerCouleurRemplissage(D::CouleurRemplissage);
}

void frm_Palette::MontrerCouleurRemplissage(uint32_t rgb) {
    if (g_fenetre) mod_Couleur::TeinterPastille(g_fenetre->lblFillColor, rgb);
}

QString frm_Palette::FichierPalette() {
    return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Palette.png");
}

QString frm_Palette::FichierPaletteBase() {
    return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/PaletteBase.png");
}

// The knife keeps a constant share. The brush goes down in a straight line with the step number of
// the stroke, from almost 1 to 0.94 at step 150, then stays there; step 75 gives about 0.97.
float frm_Palette::FacteurMelange(bool couteau, int32_t pas) {
    if (couteau) return 0.96f;
    if (pas >= 150) return 0.94f;
    // 1 - 0.94 in single precision, as the stroke's colours were always mixed.
    const double ecart = double(1.0f - 0.94f);
    return float(1.0 - ecart * pas / 150.0);
}

frm_Palette::frm_Palette(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("  ") + Caption(149, "Palette"));
    menu_ = new BarreCochable(this);
    menu_->setNativeMenuBar(false);
    picPalette = new ZonePalette(this);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->setMenuBar(menu_);
    colonne->addWidget(picPalette);
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    // The swatches of the fill colour and of the colour under the pointer.
    auto* cnrLabelColor = new QWidget(menu_);
    auto* rangee = new QHBoxLayout(cnrLabelColor);
    rangee->setContentsMargins(2, 2, 2, 2);
    lblFillColor = new QLabel(cnrLabelColor);
    picColor = new QLabel(cnrLabelColor);
    lblFondColor = new QLabel(cnrLabelColor);
    lblFondColor->hide();
    for (QLabel* pastille : {lblFillColor, picColor}) {
        pastille->setFixedSize(30, 15);
        rangee->addWidget(pastille);
    }
    mod_Couleur::TeinterPastille(picColor, kFondPalette);
    menu_->setCornerWidget(cnrLabelColor);

    // The tool flags are set before ChargerMenu, which ends by checking the menu items from them.
    // Opening the palette therefore starts with the brush.
    D::PaletteOuverte = vb::True;
    D::OutilPalettePinceau = vb::True;
    D::OutilPaletteCouteau = D::OutilPalettePipette = vb::False;
    ChargerMenu();

    const QString fichier = QFileInfo::exists(FichierPalette()) ? FichierPalette() : FichierPaletteBase();
    Largeur = picPalette->width();
    Hauteur = picPalette->height();
    Pixels = QImage(Largeur, Hauteur, QImage::Format_ARGB32);
    Pixels.fill(0);
    // Sizes the comb and fills it with the current fill colour, so that it is ready before the
    // first press.
    ModifierDiametre();
    // A kept palette that exists but cannot be read also ends up with the program's default below.
    // If that one fails too, the palette simply starts bare.
    QImage image = LireImage(fichier);
    // The program's own default palette stands in for a missing one.
    if (image.isNull()) image = LireImage(qb::ProgramFolder() + QStringLiteral("/PaletteBase.png"));
    if (!image.isNull()) {
        QPainter dessin(&Pixels);
        // Source mode copies the alpha along with the colours, so bare spots of a saved palette
        // come back bare. The picture is drawn at its own size here, whereas ChargerImage
        // stretches it.
        dessin.setCompositionMode(QPainter::CompositionMode_Source);
        dessin.drawImage(0, 0, image);
    }
    SuivreCouleurs();
    ChangeCurseurOnCommandBar();
    // The swatches follow the fill and background colours wherever they change.
    timer1_ = new QTimer(this);
    connect(timer1_, &QTimer::timeout, this, [this] { SuivreCouleurs(); });
    timer1_->start(100);
}

frm_Palette::~frm_Palette() {
    // Destroyed with the main window: saved, with no canvas cursor to rebuild.
    Decharge(false);
    if (g_fenetre == this) g_fenetre = nullptr;
}

void frm_Palette::closeEvent(QCloseEvent* event) {
    Decharge();
    event->accept();
    // The deletion is deferred because the window is still inside its own event handler.
    deleteLater();
}

// Saves the palette and lets go of the comb, once.
void frm_Palette::Decharge(bool curseurCanevas) {
    // Closing runs this once and the destructor runs it again later. The second call must do
    // nothing: by then another palette may be open, and its PaletteOuverte flag and buffers would
    // be reset.
    if (decharge_) return;
    decharge_ = true;
    if (g_fenetre == this) g_fenetre = nullptr;
    hide();
    SavePalette();
    D::Peigne.clear();
    D::TracePeigne.clear();
    D::PaletteOuverte = vb::False;
    if (curseurCanevas) mod_Curseur::CreerBitmapCurseur();
}

void frm_Palette::ChargerMenu() {
    menu_->clear();
    QMenu* fichier = menu_->addMenu(Caption(150, "Palette"));
    // Adds one command to the drop-down menu or straight to the bar, and records its action under
    // its id for MettreAJourCoches. The id is captured by value, since the lambda outlives this
    // call.
    auto ajouter = [this](QWidget* ou, int32_t id, const QString& texte, bool cochable) {
        auto* action = new QAction(texte, this);
        action->setCheckable(cochable);
        connect(action, &QAction::triggered, this, [this, id] { Executer(id); });
        ou->addAction(action);
        actions_[id - 70000] = action;
    };
    ajouter(fichier, CmdNouveau, Caption(151, "Nouvelle"), false);
    ajouter(fichier, CmdOuvrir, Caption(152, "Ouvrir..."), false);
    ajouter(fichier, CmdBase, Caption(153, "Base"), false);
    ajouter(fichier, CmdEnregistrer, Caption(321, "Enregistrer"), false);
    // A menu bar item is one line: its key goes after a space, not on a line of its own.
    ajouter(menu_, CmdModePinceau, Caption(74, "Pinceau") + QLatin1Char(' ') + Caption(75, ""), true);
    ajouter(menu_, CmdModeCouteau, Caption(157, "Couteau"), true);
    ajouter(menu_, CmdModePipette, Caption(156, "Pipette"), true);
    ajouter(menu_, CmdSansRecharge, Caption(71, "Sans recharge"), true);
    ajouter(menu_, CmdPeigne20, Caption(84, "20 pixels"), true);
    ajouter(menu_, CmdPeigne40, Caption(85, "40 pixels"), true);
    MettreAJourCoches();
}

// The check marks are derived from the shared flags and never the other way round, so this must
// follow each change of tool or option. The two comb sizes share one flag, hence exactly one of
// them is checked.
void frm_Palette::MettreAJourCoches() {
    const auto cocher = [this](int32_t id, bool oui) {
        if (QAction* a = actions_[id - 70000]) a->setChecked(oui);
    };
    cocher(CmdModePipette, vb::IsTrue(D::OutilPalettePipette));
    cocher(CmdModeCouteau, vb::IsTrue(D::OutilPaletteCouteau));
    cocher(CmdModePinceau, vb::IsTrue(D::OutilPalettePinceau));
    cocher(CmdSansRecharge, vb::IsTrue(D::PaletteSansRecharge));
    cocher(CmdPeigne20, !vb::IsTrue(D::PaletteGrandPeigne));
    cocher(CmdPeigne40, vb::IsTrue(D::PaletteGrandPeigne));
}

void frm_Palette::Executer(int32_t id) {
    // Sets all three tool flags together, so that only one is true.
    const auto mode = [](bool pinceau, bool couteau, bool pipette) {
        D::OutilPalettePinceau = vb::ToBool16(pinceau);
        D::OutilPaletteCouteau = vb::ToBool16(couteau);
        D::OutilPalettePipette = vb::ToBool16(pipette);
    };
    switch (id) {
    case CmdNouveau: Nouveau(); break;
    case CmdOuvrir: Ouvrir(); break;
    case CmdBase: Base(); break;
    case CmdEnregistrer: Enregistrer(); break;
    case CmdModePipette: mode(false, false, true); ChangeCurseurOnCommandBar(); break;
    case CmdModeCouteau: mode(false, true, false); ChangeCurseurOnCommandBar(); break;
    case CmdModePinceau: mode(true, false, false); ChangeCurseurOnCommandBar(); break;
    case CmdSansRecharge:
        D::PaletteSansRecharge = vb::ToBool16(!vb::IsTrue(D::PaletteSansRecharge));
        ChangeCurseurOnCommandBar();
        break;
    case CmdPeigne20:
    case CmdPeigne40:
        D::PaletteGrandPeigne = vb::ToBool16(id == CmdPeigne40);
        // The comb's buffer depends on its width, so a new size also reloads it with the fill
        // colour and drops the paint it carried.
        ModifierDiametre();
        break;
    default: break;
    }
    // Qt flips a checkable action before it emits triggered, so choosing the tool already in use
    // would leave it unchecked. Setting the marks again from the flags restores it.
    MettreAJourCoches();
}

void frm_Palette::Nouveau() {
    // Zero means alpha 0, that is, no paint. Filling with the background colour instead would make
    // the whole palette count as painted.
    Pixels.fill(0);
    picPalette->update();
}

void frm_Palette::Base() {
    QPainter dessin(&Pixels);
    dessin.setRenderHint(QPainter::SmoothPixmapTransform);
    // The 193 x 97 chart is stretched over the 440 x 250 area. It is opaque, so it replaces
    // whatever paint was there.
    dessin.drawImage(QRect(0, 0, Largeur, Hauteur), NuancierBase());
    dessin.end();
    picPalette->update();
}

void frm_Palette::Ouvrir() {
    const QString filtre = mod_Caption::CaptionOuVide(1037) + QStringLiteral("(*.*)|*.*|Fichiers Image(*.bmp)|*.bmp|"
                                                                             "Fichiers Image(*.jpg)|*.jpg|"
                                                                             "Fichiers Image(*.png)|*.png");
    const QString chemin = qb::AskOpenFileName(QString(), filtre, qb::ProgramFolder(), this);
    if (!chemin.isEmpty()) ChargerImage(chemin);
}

bool frm_Palette::ChargerImage(const QString& chemin) {
    // The picture is read before anything is cleared, which is how a failure leaves the current
    // palette intact.
    const QImage image = LireImage(chemin);
    if (image.isNull()) {
        vb::MsgBox(captions_propres::Texte(captions_propres::PaletteIlisible).arg(QFileInfo(chemin).fileName()),
                   vb::vbOKOnly);
        return false;
    }
    // Clearing first lets the transparent parts of the picture show the bare palette rather than
    // the former paint.
    Pixels.fill(0);
    QPainter dessin(&Pixels);
    dessin.setRenderHint(QPainter::SmoothPixmapTransform);
    dessin.drawImage(QRect(0, 0, Largeur, Hauteur), image);
    dessin.end();
    picPalette->update();
    return true;
}

void frm_Palette::Enregistrer() {
    QString chemin = qb::AskSaveFileName(QString(), QStringLiteral("Fichiers Image(*.png)|*.png"), QString(), this);
    if (chemin.isEmpty()) return;
    // The name typed takes the PNG ending only when it lacks it: a file
    // chosen in the dialog is the one replaced.
    if (!chemin.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) chemin += QStringLiteral(".png");
    SavePaletteSous(chemin);
}

bool frm_Palette::SavePalette() { return SavePaletteSous(FichierPalette()); }

bool frm_Palette::SavePaletteSous(const QString& chemin) {
    QByteArray octets;
    QBuffer tampon(&octets);
    // The PNG is built in memory first, so a failed encoding never opens the destination; the
    // error text is then empty. The format keeps alpha, on which the distinction between paint and
    // bare palette rests.
    bool reussi = tampon.open(QIODevice::WriteOnly) && Pixels.save(&tampon, "PNG");
    QString erreur;
    if (reussi) {
        qb::SaveFileWriter fichier(chemin);
        reussi = fichier.open() && fichier.write(octets) && fichier.commit();
        erreur = fichier.errorString();
    }
    if (!reussi)
        vb::MsgBox(captions_propres::Texte(captions_propres::PaletteNonEnregistree).arg(chemin, erreur), vb::vbOKOnly);
    return reussi;
}

void frm_Palette::ChargerPeigne(uint32_t couleur) {
    uint8_t r = 0, g = 0, b = 0;
    mod_GDI::DecomposerRGBOctets(couleur, r, g, b);
    // Three bytes per bristle in blue, green, red order, for LargeurPeigne + 1 bristles. A comb of
    // 20 takes 64 bytes: the loop, whose upper bound is included, writes the first 63 and the last
    // stays zero.
    D::Peigne.assign(size_t(3 * LargeurPeigne + 4), 0);
    for (int32_t i = 0; i <= LargeurPeigne; ++i) {
        D::Peigne[size_t(3 * i)] = b;
        D::Peigne[size_t(3 * i + 1)] = g;
        D::Peigne[size_t(3 * i + 2)] = r;
    }
}

void frm_Palette::ModifierDiametre() {
    LargeurPeigne = vb::IsTrue(D::PaletteGrandPeigne) ? 40 : 20;
    ChargerPeigne(Rgb(D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage));
}

void frm_Palette::ChangeCurseurOnCommandBar() {
    // The knife is tested first, then the brush, and anything else counts as the pipette. When the
    // chosen icon is not loaded, a standard cursor replaces it.
    const std::optional<QCursor>& curseur = vb::IsTrue(D::OutilPaletteCouteau)   ? D::IconeCouteau
                                            : vb::IsTrue(D::OutilPalettePinceau) ? D::IconeBrosse
                                                                                : D::IconePipette;
    if (curseur)
        picPalette->setCursor(*curseur);
    else
        picPalette->setCursor(vb::IsTrue(D::OutilPalettePipette) ? Qt::CrossCursor : Qt::ArrowCursor);
}

void frm_Palette::SuivreCouleurs() {
    mod_Couleur::TeinterPastille(lblFillColor, D::CouleurRemplissage);
    mod_Couleur::TeinterPastille(lblFondColor, D::CouleurFond);
}

// Only alpha 255 counts as paint; any lower value reads as the bare palette. The bytes lie in
// blue, green, red order, so they are swapped to put red in the low byte of the result.
std::optional<uint32_t> frm_Palette::CouleurAffichee(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= Largeur || y >= Hauteur) return std::nullopt;
    const uint8_t* p = Pixels.constScanLine(y) + size_t(x) * 4;
    if (p[3] != 255) return kFondPalette;
    return Rgb(p[2], p[1], p[0]);
}

// Outside the area the answer is true, where CouleurAffichee gives none, so a caller that needs a
// real pixel must test the bounds itself, as SourisEnfonceeA does.
bool frm_Palette::SurPeinture(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= Largeur || y >= Hauteur) return true;
    return Pixels.constScanLine(y)[size_t(x) * 4 + 3] == 255;
}

void frm_Palette::PrendreCouleurPalette(int32_t x, int32_t y) {
    const std::optional<uint32_t> c = CouleurAffichee(x, y);
    if (!c) return;
    // The packed colour and its three components must change together: the swatches read the
    // first, while the brush is reloaded from the others at the next press. Picking on the bare
    // palette takes its background colour.
    D::CouleurRemplissage = *c;
    mod_GDI::DecomposerRGB(*c, D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage);
    mod_Couleur::AfficherCouleurRemplissage(*c);
    mod_Couleur::TeinterPastille(lblFillColor, *c);
    mod_Couleur::MontrerCouleurSurBandes(*c);
    mod_Curseur::CreerBitmapCurseur();
}

void frm_Palette::SourisEnfonceeA(double x, double y) {
    D::SourisX = float(x);
    D::SourisY = float(y);
    D::SourisPixelX = D::SourisDepartX = int32_t(std::nearbyint(x));
    D::SourisPixelY = D::SourisDepartY = int32_t(std::nearbyint(y));
    D::SourisEnfoncee = vb::True;
    D::SourisPrecedenteX = int32_t(std::nearbyint(D::SourisX));
    D::SourisPrecedenteY = int32_t(std::nearbyint(D::SourisY));
    const int32_t px = D::SourisPixelX, py = D::SourisPixelY;
    if (px >= 0 && py >= 0 && px < Largeur && py < Hauteur) departSurFond_ = !SurPeinture(px, py);
    rechargerAuPas_ = false;
    // The brush takes the fill colour and the knife the colour under the pointer. With the option
    // on, the comb keeps the paint left from the previous stroke.
    if (!vb::IsTrue(D::PaletteSansRecharge)) {
        if (vb::IsTrue(D::OutilPalettePinceau))
            ChargerPeigne(Rgb(D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage));
        else if (vb::IsTrue(D::OutilPaletteCouteau))
            ChargerPeigne(CouleurAffichee(px, py).value_or(kFondPalette));
    }
    // Room for 200 rows of LargeurPeigne bristles at five integers each, plus one: 20001 integers
    // for a comb of 20.
    D::TracePeigne.assign(size_t(LargeurPeigne) * 1000 + 1, 0);
    // Restarting the count gives the brush its full strength again in FacteurMelange, and clearing
    // AngleInitialise makes the first step take its own direction instead of turning from the last
    // stroke's.
    D::CompteurTrait = 0;
    D::AngleInitialise = vb::False;
}

void frm_Palette::SourisDeplaceeA(double x, double y, bool bouton, Qt::KeyboardModifiers touches) {
    // Moves outside are ignored without ending the stroke. If the pointer comes back with the
    // button still down, the next step runs straight from the last drawn position to the point of
    // return.
    if (x < 0 || y < 0 || x > Largeur || y > Hauteur) return;
    D::SourisX = float(x);
    D::SourisY = float(y);
    const int32_t px = int32_t(std::nearbyint(x)), py = int32_t(std::nearbyint(y));
    // Holding a modifier pauses the stroke: SourisPrecedenteX/Y stay where they are, so the next
    // plain move joins up from there.
    if (!bouton || (touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        mod_Couleur::TeinterPastille(picColor, CouleurAffichee(px, py).value_or(kFondPalette));
        return;
    }
    // Carries out the reload requested by the previous move, with the colour under the pointer
    // now. This comes before the request below, so that a request waits one move and the knife is
    // a little further into the paint.
    if (rechargerAuPas_) {
        const uint32_t c = CouleurAffichee(px, py).value_or(kFondPalette);
        for (size_t i = 0; i + 2 < D::Peigne.size(); i += 3) {
            D::Peigne[i] = uint8_t(c >> 16);
            D::Peigne[i + 1] = uint8_t(c >> 8);
            D::Peigne[i + 2] = uint8_t(c);
        }
        rechargerAuPas_ = false;
    }
    // A knife put down on the bare palette picks up paint when it first meets some. Clearing
    // departSurFond_ limits this to once per stroke.
    if (vb::IsTrue(D::OutilPaletteCouteau) && departSurFond_ && SurPeinture(px, py)) {
        departSurFond_ = false;
        rechargerAuPas_ = true;
    }
    if (vb::IsTrue(D::OutilPalettePinceau) || vb::IsTrue(D::OutilPaletteCouteau)) TracerPalette();
}

void frm_Palette::SourisRelacheeA(double x, double y) {
    D::SourisEnfoncee = vb::False;
    D::TracePeigne.clear();
    // The pipette picks where the button is released, so the colour can still be adjusted by
    // dragging.
    if (vb::IsTrue(D::OutilPalettePipette)) PrendreCouleurPalette(int32_t(std::nearbyint(x)), int32_t(std::nearbyint(y)));
}

void frm_Palette::ToucheRelachee(int touche) {
    const auto mode = [this](bool pinceau, bool couteau, bool pipette) {
        D::OutilPalettePinceau = vb::ToBool16(pinceau);
        D::OutilPaletteCouteau = vb::ToBool16(couteau);
        D::OutilPalettePipette = vb::ToBool16(pipette);
        // Keys do not pass through Executer, so the check marks are refreshed here.
        MettreAJourCoches();
    };
    switch (touche) {
    case Qt::Key_X:
        if (auto* principale = dynamic_cast<frm_SVG*>(parentWidget())) principale->PermuterCouleurs();
        // Shows the exchanged colours at once instead of at the timer's next tick.
        SuivreCouleurs();
        break;
    case Qt::Key_M: mode(false, true, false); break;
    case Qt::Key_P: mode(false, false, true); break;
    case Qt::Key_I: mode(true, false, false); break;
    default: break;
    }
}

// Runs one comb pass over a segment, then paints its trail into Pixels. As the painting is done
// before returning, the next part of a long move reads the paint this one has laid.
int32_t frm_Palette::PasseDePeigne(const float segment[4], float angleDepart, float angle, float h) {
    const size_t place = size_t(LargeurPeigne) * 1000 + 1;
    // The trail is emptied at each release and both buffers at closing, and their sizes follow the
    // comb's width, so they are checked before their raw pointers are handed over.
    if (D::TracePeigne.size() < place) D::TracePeigne.assign(place, 0);
    if (D::Peigne.size() < size_t(3 * LargeurPeigne + 3)) ChargerPeigne(D::CouleurRemplissage);
    const int32_t derniere =
        PEIGNE_Palette(D::TracePeigne.data(), Pixels.constBits(), Largeur, Hauteur, D::Peigne.data(), LargeurPeigne,
                       segment, angleDepart, angle, LargeurPeigne, 1.0f, 1.0f, h,
                       vb::IsTrue(D::PaletteSansRecharge) ? 0 : 1, 0.0f, 0.0f);
    DessinerTrace(derniere);
    return derniere;
}

void frm_Palette::DessinerTrace(int32_t derniere) {
    // Antialiasing must stay off: its half-transparent edges would have an alpha below 255 and
    // would read as bare palette in CouleurAffichee and SurPeinture.
    QPainter dessin(&Pixels);
    const int32_t n = LargeurPeigne;
    const int32_t* trace = D::TracePeigne.data();
    // Row 0 only gives the starting points, and each later row is joined to the one before it.
    // With 20 bristles, bristle 3 of row 1 starts at integer 5 * (20 + 3) = 115 and its previous
    // point at 15; each entry holds x, y, red, green, blue.
    for (int32_t s = 1; s <= std::min(derniere, 100); ++s) {
        for (int32_t i = 0; i < n; ++i) {
            const int32_t* r = trace + 5 * (s * n + i);
            const int32_t* p = trace + 5 * ((s - 1) * n + i);
            // The bare palette's colour means that the bristle carries no paint. Drawing it would
            // make these pixels opaque, and they would then count as paint.
            if (r[2] == 199 && r[3] == 176 && r[4] == 153) continue;
            QPen stylo(QColor(std::clamp(r[2], 0, 255), std::clamp(r[3], 0, 255), std::clamp(r[4], 0, 255)), 3);
            stylo.setCapStyle(Qt::FlatCap);
            dessin.setPen(stylo);
            dessin.drawLine(QPointF(p[0], p[1]), QPointF(r[0], r[1]));
        }
    }
}

int32_t frm_Palette::TracerPalette() {
    if (!vb::IsTrue(D::SourisEnfoncee)) return 0;
    const float x0 = float(D::SourisPrecedenteX), y0 = float(D::SourisPrecedenteY);
    const float x1 = D::SourisX, y1 = D::SourisY;
    // Very short moves are left to add up, because the previous position is not updated here. A
    // pointer advancing one pixel at a time draws at every third pixel.
    if (std::fabs(x1 - x0) <= 2 && std::fabs(y1 - y0) <= 2) return 0;
    ++D::CompteurTrait;
    const float h = FacteurMelange(vb::IsTrue(D::OutilPaletteCouteau), D::CompteurTrait);
    // The direction of travel, y pointing up: 0 right, pi/2 up.
    const float a = x0 - x1, b = y0 - y1;
    // A move 10 right and 10 up gives a = -10 and b = 10, hence -pi/4 + pi/2 = pi/4. A horizontal
    // move is set apart to avoid dividing by zero.
    float angle = b == 0 ? 0.0f : float(std::atan(double(a) / double(b)) + std::numbers::pi / 2);
    // The arctangent cannot tell opposite directions apart, so downward moves and those straight
    // to the left get half a turn more: straight down gives 3 pi/2 and left gives pi.
    if (y1 > y0 || (y1 == y0 && x1 < x0)) angle = float(double(angle) + std::numbers::pi);
    if (!vb::IsTrue(D::AngleInitialise)) {
        D::AnglePrecedent = angle;
        D::AngleInitialise = vb::True;
    }
    // A long move goes in parts that each fit the trail; only the first turns.
    const float longueur = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
    // A comb of 20 takes at most 120 pixels per part along the longer axis, so a move of 300 is
    // cut in 3; a comb of 40 takes 240 and needs 2.
    const int32_t parts = std::max(1, int32_t(std::ceil(longueur / float(kLongueurPasMax * LargeurPeigne))));
    int32_t derniere = 0;
    for (int32_t k = 0; k < parts; ++k) {
        // Each end is computed exactly like the next part's beginning, so the parts meet without a
        // gap.
        const float debut = float(k) / float(parts), fin = float(k + 1) / float(parts);
        const float segment[4] = {x0 + (x1 - x0) * debut, y0 + (y1 - y0) * debut, x0 + (x1 - x0) * fin,
                                  y0 + (y1 - y0) * fin};
        derniere = PasseDePeigne(segment, k == 0 ? float(D::AnglePrecedent) : angle, angle, h);
    }
    picPalette->update();
    // The end of this step becomes the start of the next, rounded to whole pixels, and its
    // direction is the one the next step turns from.
    D::SourisPrecedenteX = int32_t(std::nearbyint(D::SourisX));
    D::SourisPrecedenteY = int32_t(std::nearbyint(D::SourisY));
    D::AnglePrecedent = angle;
    return derniere;
}
