/*
 * Builds a single tool window from a table of buttons, each click running a filter or morphology
 * operation directly. Afficher goes through Charger, which constructs the window once and then
 * runs Form_Load for the starting thresholds. The threshold fields and check boxes write into
 * shared atomics of mod_Declaration, which the operations read when they run, so no operation has
 * to ask the window for a value. The spin arrows take a separate path: they request a step, and
 * the window computes the new value.
 */
#include "filters/morphology/frm_Morphologie.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_undo.h"
#include "filters/mod_Filtre.h"
#include "filters/morphology/mod_Morphologie.h"
#include "filters/state_filters.h"
#include "vector/mod_LPE.h"
#include "platform/spin_edit.h"

#include <QCheckBox>
#include <QFrame>
#include <QPointer>
#include <QPushButton>

#include <limits>

namespace {

namespace D = mod_Declaration;
using mod_InitialisationDestruction::EnPixels;

// Goes back to null by itself when the window is destroyed, whether by Decharger or along with its
// owner, so the next Charger builds a new one.
QPointer<frm_Morphologie> g_instance;

// nom becomes the Qt object name, the key that Bouton searches by. A null action marks a button
// that CreerControles connects by hand after the loop.
struct BoutonPlace {
    const char* nom;
    const char* caption;
    int gauche, haut, largeur, hauteur;
    void (*action)();
    bool visible = true;
};

// The buttons that do nothing: "SobelCouleur", "SobelTeinte", "SimplifierD",
// "MaxColor" and "Histogramme" (no histogram view is offered from here).
void Rien() {}

// Place in twips; the client area shows those within 2844 x 3648 twips, the
// others lie beyond its right or bottom edge.
const BoutonPlace kBoutons[] = {
    {"cdmGris", "Gris", 0, 120, 1400, 255, mod_Morphologie::Gris},
    {"cmdInverser", "Inverser", 1440, 120, 1400, 255, mod_Morphologie::Inverser},
    {"cmdFlou", "Flou", 0, 360, 1400, 255, mod_Filtre::AppliquerFlouGaussien},
    {"cmdFlouPlus", "FlouPlus", 1440, 360, 1400, 255, mod_Filtre::AppliquerFlouGaussien99},
    {"cmdContraste", "Contraste", 0, 600, 1400, 255, mod_Morphologie::Contraste},
    {"cmdAPlat", "A Plat", 1440, 600, 1400, 255, mod_Filtre::AppliquerAPlat},
    {"cmdErosionRGB", "ErosionRGB", 0, 1080, 1400, 255, mod_Filtre::AppliquerErosion},
    {"cmdDilatationRGB", "DilatationRGB", 1440, 1080, 1400, 255, mod_Filtre::AppliquerDilatation},
    {"cmdSobel", "Sobel", 0, 1440, 1400, 255, mod_Morphologie::Sobel},
    {"cmdSobelCouleur", "SobelCouleur", 1440, 1440, 1400, 255, Rien},
    {"cmdPrewitt", "Prewitt", 0, 1680, 1400, 255, mod_Morphologie::Prewitt},
    {"cmdGM", "Gradient", 1440, 1680, 1400, 255, mod_Morphologie::GM},
    {"cmdEpure", "Epure", 0, 1920, 1400, 255, mod_Morphologie::Epure},
    {"cmdSeuillage", "Seuillage", 0, 2400, 1400, 255, mod_Filtre::AppliquerSeuil},
    {"cmdThinning", "Thinning", 0, 2640, 1400, 255, mod_Filtre::AppliquerAmincissement},
    {"cmdThinningInverse", "Thinning inverse", 1440, 2640, 1400, 255, mod_Filtre::AppliquerAmincissementInverse},
    {"cmdDistance", "Distance", 0, 3000, 1400, 255, mod_Morphologie::Distance},
    {"cmdMinLocaux", "MinLocaux", 1440, 3000, 1400, 255, mod_Morphologie::MinLocaux},
    {"cmdReset", "Reset", 720, 3360, 1400, 255, nullptr},
    {"Command2", "Erosion", 4680, 120, 1095, 255, mod_Morphologie::Erosion},
    {"Command1", "Dilatation", 5640, 120, 975, 255, mod_Morphologie::Dilatation},
    {"Command6", "Dilatation8", 4680, 360, 975, 255, mod_Morphologie::Dilatation8},
    {"Command5", "Erosion8", 5640, 360, 1095, 255, mod_Morphologie::Erosion8},
    {"Command4", "Dilatation2", 4680, 600, 1095, 255, mod_Morphologie::Dilatation2},
    {"Command3", "Erosion2", 5760, 600, 855, 255, mod_Morphologie::Erosion2},
    {"cmdErosionNDG", "ErosionNDG", 4560, 840, 1095, 255, mod_Morphologie::ErosionNDG},
    {"cmdDilatationNDG", "DilatationNDG", 5520, 840, 1215, 255, mod_Morphologie::DilatationNDG},
    {"cmdSobelTeinte", "SobelTeinte", 5400, 1200, 1215, 255, Rien},
    {"cmdSobelDirection", "SobelDirection", 3600, 2040, 1455, 255, mod_Morphologie::SobelDirection},
    {"cmdHistogramme", "Histogramme", 5520, 3600, 1095, 255, Rien},
    {"cmdHysteresis", "Hysteresis", 3600, 3720, 1335, 255, mod_Morphologie::Hysteresis},
    {"cmdSimplifierDroite", "SimplifierD", 5520, 3840, 1095, 255, Rien, false},
    {"cmdR2C", "R2C", 5520, 4200, 1095, 255, mod_Morphologie::R2C},
    {"cmdLPE", "LPE", 4080, 4320, 975, 255, nullptr},
    {"cmdDilatationNB", "DilatationNB", 11040, 4440, 1095, 255, mod_Morphologie::DilatationNB},
    {"cmdUnNiveau", "1 Niveau", 5640, 4560, 1335, 255, mod_Morphologie::UnNiveau},
    {"cmdColor", "MaxColor", 5280, 4920, 1335, 375, Rien},
};

// The right-hand button column ends at 1440 + 1400 = 2840 and Reset at 3360 + 255 = 3615, so both
// just fit. The next controls start at 3600 from the left: a width beyond that would begin to
// uncover them.
constexpr int kLargeurTwips = 2844, kHauteurTwips = 3648;

// The spin buttons keep the value within 1 to 255; typing may go beyond.
int Pas(int valeur, int direction) {
    // A typed value outside the range can only step back towards it: 300 stays at 300 on up and
    // becomes 299 on down, while -5 becomes -4 on up and stays on down.
    if (direction == 0 && valeur < 255) return valeur + 1;
    if (direction == 1 && valeur > 1) return valeur - 1;
    return valeur;
}

// place is relative to the frame, which clips the field to cadre. The setting is captured by
// reference and written for as long as the field lives, so it must outlive the window.
qb::SpinEdit* Saisie(QWidget* parent, const QRect& cadre, const QRect& place, std::atomic<int32_t>& reglage) {
    auto* boite = new QFrame(parent);
    boite->setFrameShape(QFrame::NoFrame);
    boite->setGeometry(cadre);
    auto* s = new qb::SpinEdit(boite);
    s->setGeometry(place);
    // Far wider than a byte on purpose of typing: Hysteresis brings such values to the nearest end
    // of 0 to 255 when it reads them.
    s->setRange(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    s->SetPasManuel(true);
    s->SetValue(reglage);
    // Attached after the setting has been shown, so the first SetValue cannot write back through
    // it.
    s->Change_ = [s, &reglage] { reglage = s->Value(); };
    return s;
}

QCheckBox* Case(QWidget* parent, const char* caption, const QRect& place, std::atomic<bool>& reglage) {
    auto* c = new QCheckBox(QString::fromUtf8(caption), parent);
    c->setGeometry(place);
    c->setChecked(reglage);
    // Connected after setChecked, so showing the current setting does not store it again.
    QObject::connect(c, &QCheckBox::toggled, c, [&reglage](bool coche) { reglage = coche; });
    return c;
}

} // namespace

frm_Morphologie* frm_Morphologie::Instance() { return g_instance.data(); }

// The owner counts only for the call that creates the window; later calls return the existing one
// under its first parent. Form_Load has to follow the constructor because it uses the threshold
// fields created there.
frm_Morphologie* frm_Morphologie::Charger(QWidget* owner) {
    if (!g_instance) {
        auto* f = new frm_Morphologie(owner);
        f->Form_Load();
    }
    return g_instance.data();
}

void frm_Morphologie::Afficher(QWidget* owner) {
    frm_Morphologie* f = Charger(owner);
    // Centred again at each call, on the parent given at creation. With the parent's centre at
    // (500, 400) and a window of 200 x 240, whose own centre is (99, 119), the corner goes to
    // (401, 281). Without a parent the position is left alone.
    if (QWidget* p = f->parentWidget()) f->move(p->geometry().center() - f->rect().center());
    f->show();
}

void frm_Morphologie::Decharger() { delete g_instance.data(); }

frm_Morphologie::frm_Morphologie(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frm_Morphologie"));
    setWindowTitle(QStringLiteral("Morphologie"));
    // Charger returns this pointer rather than the object it has just created, so it must be set
    // here.
    g_instance = this;
    setFixedSize(EnPixels(0, 0, kLargeurTwips, kHauteurTwips).size());
    CreerControles();
}

frm_Morphologie::~frm_Morphologie() = default;

void frm_Morphologie::CreerControles() {
    for (const BoutonPlace& b : kBoutons) {
        auto* bouton = new QPushButton(QString::fromUtf8(b.caption), this);
        bouton->setObjectName(QString::fromLatin1(b.nom));
        bouton->setGeometry(EnPixels(b.gauche, b.haut, b.largeur, b.hauteur));
        bouton->setVisible(b.visible);
        if (b.action) QObject::connect(bouton, &QPushButton::clicked, this, b.action);
    }
    // The lookup goes by object name, so it must come after the loop that sets the names. If the
    // table entry were renamed, Bouton would return null and the click would stay unconnected.
    connect(Bouton(QStringLiteral("cmdReset")), &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(Bouton(QStringLiteral("cmdLPE")), &QPushButton::clicked, this, [this] { cmdLPE_Click(); });
    CreerSeuils();
    CreerCases();
}

void frm_Morphologie::CreerSeuils() {
    spinSeuilHaut = Saisie(this, EnPixels(1440, 2400, 1400, 255), EnPixels(0, 0, 1395, 255), D::SeuilHaut);
    // At 3840 twips this field lies beyond the window's right edge, yet it must exist: Form_Load
    // and the spin handler use it without a null test. Its frame is 780 wide and the field reaches
    // 120 + 795 = 915, so its right end is cut off.
    spinSeuilBas = Saisie(this, EnPixels(3840, 1440, 780, 255), EnPixels(120, 0, 795, 255), D::SeuilBas);
    spinSeuilHaut->SpinDemande_ = [this](int direction) { spinSeuilHaut_SpinClick(direction); };
    spinSeuilBas->SpinDemande_ = [this](int direction) { spinSeuilBas_SpinClick(direction); };
}

// These boxes also lie beyond the right edge. They start from whatever the settings hold, since
// Form_Load touches the thresholds alone. Rayon2 makes AimanterPoint search with a radius of 6
// instead of 3.
void frm_Morphologie::CreerCases() {
    chkAvecFlou = Case(this, "AvecFlou", EnPixels(5520, 2760, 1095, 255), D::AvecFlou);
    chkRayon2 = Case(this, "X2", EnPixels(5520, 3120, 735, 255), D::Rayon2);
    chkSansHysteresis = Case(this, "Max Sans Hysteresis", EnPixels(3720, 3120, 1815, 255), D::SansHysteresis);
}

QPushButton* frm_Morphologie::Bouton(const QString& nom) const { return findChild<QPushButton*>(nom); }

// Replaces the values the fields took from the settings when they were created. Hiding and showing
// the window again keeps what was typed; only a new window comes back to 50 and 200.
void frm_Morphologie::Form_Load() {
    spinSeuilBas->SetValue(50);
    spinSeuilHaut->SetValue(200);
}

void frm_Morphologie::spinSeuilBas_SpinClick(int direction) {
    spinSeuilBas->SetValue(Pas(spinSeuilBas->Value(), direction));
}

void frm_Morphologie::spinSeuilHaut_SpinClick(int direction) {
    spinSeuilHaut->SetValue(Pas(spinSeuilHaut->Value(), direction));
}

void frm_Morphologie::cmdReset_Click() {
    // Without an untouched picture the working picture is all there is: it
    // stays.
    if (!D::curImageRoot.isNull()) {
        // Held for the restore alone: the block ends before the preview, which takes the canvas
        // lock itself.
        auto verrou = mod_Tracer::VerrouCanvas();
        mod_PreparationFinir::RestaurerImageCourante();
    }
    mod_Morphologie::ApercuDansCadre();
    // With the working buffer empty, AimanterPoint finds no pixels left over from the operation
    // just undone.
    D::data = {};
}

void frm_Morphologie::cmdLPE_Click() { mod_LPE::SegmenterLPE(); }
