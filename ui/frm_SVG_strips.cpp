/*
 * Turns drags on a small button and numbers typed in a box into positions of the main window's
 * tool sliders. A table row describes each strip, and the Genre in that row picks its path. Fill
 * and Validation strips move the slider and leave its events to store the value and start the
 * work. Colour strips write the filter value themselves, post the preview job during a drag and
 * start the filter timer at the release, while a typed value is accepted at once. The sliders must
 * exist before the first mouse or key event, and CreerBandes must run before IniBandes.
 */
#include "ui/frm_SVG_strips.h"

#include "canvas/input/state_input.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "platform/command_bars.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/frm_SVG.h"
#include "ui/worker_jobs.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

namespace D = mod_Declaration;
using F = frm_SVG;
using G = BandeNumerique::Genre;
using R = BandeNumerique::Remise;

// The suffix builds the widget names and is the key for the lookups by name. Each Couleur row
// needs a value pointer, because the colour methods write through it without a test; the other
// rows leave it null. The last column is text only and moves no slider, so it has to agree with
// the slider's start position: "18" for Seuil, whose slider is created at 18.
const BandeNumerique::Definition kBandes[] = {
    {"NiveauBrosse", 3140, G::Validation, false, &F::SliderNiveauBrosse, &F::cnrNiveauBrosse, nullptr, R::Aucune, "255"},
    {"Grain", 3611, G::Validation, false, &F::SliderGrain, &F::cnrGrain, nullptr, R::Aucune, "50"},
    {"Warper", 3111, G::Validation, false, &F::SliderWarper, &F::cnrWarper, nullptr, R::Aucune, "3"},
    {"RemplissageOpacite", 3034, G::Remplissage, false, &F::SliderRemplissageOpacite, &F::cnrRemplissageOpacite,
     nullptr, R::Aucune, "0"},
    {"Seuil", 3416, G::Remplissage, false, &F::SliderSeuil, &F::cnrSeuil, nullptr, R::Aucune, "18"},
    {"NombreMarches", 3423, G::Remplissage, false, &F::SliderNombreMarches, &F::cnrNombreMarches, nullptr, R::Aucune,
     "0"},
    {"Decontaminer", 3431, G::Remplissage, false, &F::SliderDecontaminer, &F::cnrDecontaminer, nullptr, R::Aucune,
     "0"},
    {"Contraste", 3136, G::Couleur, false, &F::SliderContraste, &F::cnrContraste, &D::Contraste, R::Gamma, "0"},
    {"Brillance", 3134, G::Couleur, false, &F::SliderBrillance, &F::cnrBrillance, &D::Brillance, R::Gamma, "0"},
    {"Gamma", 3138, G::Couleur, false, &F::SliderGamma, &F::cnrGamma, &D::Gamma, R::ContrasteBrillance, "0"},
    {"Saturation", 3132, G::Couleur, false, &F::SliderSaturation, &F::cnrSaturation, &D::Saturation, R::Aucune, "0"},
    {"Red", 3202, G::Couleur, false, &F::SliderRed, &F::cnrRed, &D::CorrectionRouge, R::Aucune, "0"},
    {"Green", 3204, G::Couleur, false, &F::SliderGreen, &F::cnrGreen, &D::CorrectionVert, R::Aucune, "0"},
    {"Blue", 3206, G::Couleur, false, &F::SliderBlue, &F::cnrBlue, &D::CorrectionBleu, R::Aucune, "0"},
    // Empty at start: the filter's preparation writes "0".
    {"DeltaL", 3574, G::Couleur, true, &F::SliderDeltaL, &F::cnrDeltaL, &D::DeltaL, R::Gamma, ""},
    {"DeltaA", 3576, G::Couleur, true, &F::SliderDeltaA, &F::cnrDeltaA, &D::DeltaA, R::Gamma, ""},
    {"DeltaB", 3578, G::Couleur, true, &F::SliderDeltaB, &F::cnrDeltaB, &D::DeltaB, R::Gamma, ""},
};

// The members of the main window that hold the strips, in the table's order.
BandeNumerique* F::*const kMembres[] = {
    &F::cnrNiveauBrosseTB, &F::cnrGrainTB,     &F::cnrWarperTB,     &F::cnrRemplissageOpaciteTB,
    &F::cnrSeuilTB,        &F::cnrNombreMarchesTB, &F::cnrDecontaminerTB, &F::cnrContrasteTB,
    &F::cnrBrillanceTB,    &F::cnrGammaTB,     &F::cnrSaturationTB, &F::cnrRedTB,
    &F::cnrGreenTB,        &F::cnrBlueTB,      &F::cnrDeltaLTB,     &F::cnrDeltaATB,
    &F::cnrDeltaBTB,
};
// This compares the lengths, not the order: two swapped entries still compile and would put a
// strip in the wrong member.
static_assert(std::size(kMembres) == std::size(kBandes));

constexpr int kLargeurBouton = 16;
constexpr int kLargeurBoite = 40;
constexpr int kHauteur = 22;

// The picture of the button: a small slider.
QPixmap ImageBouton() {
    QPixmap pixmap(kLargeurBouton, kHauteur);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(90, 90, 90));
    // The groove runs from x = 2 to x = 13 at half height, y = 11; the thumb is centred on it.
    p.drawLine(2, kHauteur / 2, kLargeurBouton - 3, kHauteur / 2);
    p.setBrush(QColor(60, 110, 200));
    p.drawRect(kLargeurBouton / 2 - 2, kHauteur / 2 - 5, 4, 10);
    return pixmap;
}

// The stock arrow serves as long as no arrow cursor has been loaded.
void CurseurFleche(QWidget* w) { w->setCursor(D::CurseurFleche.value_or(QCursor(Qt::ArrowCursor))); }

// The bottom edge, in the main window, of the bar that shows the strip's
// control (of the strip itself when no bar shows it): the pop-up goes right
// under it, next to the pointer on the strip's button.
int BasDuRuban(const QWidget& fenetre, const qb::CommandBarControl* controle, const QRect& r) {
    const QWidget* barre = controle ? controle->Parent().Widget() : nullptr;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a strip at y = 0 and 22
    // high gives 22.
    if (!barre || !barre->isVisible()) return r.bottom() + 1;
    return barre->mapTo(&fenetre, QPoint(0, barre->height())).y();
}

} // namespace

// The strip filters the events of its own three children, so the label, the picture and the box
// need no subclasses. The constructor does not touch the slider, which may therefore be created
// later.
BandeNumerique::BandeNumerique(frm_SVG& fenetre, const Definition& definition)
    : QWidget(&fenetre), fenetre_(fenetre), def_(definition) {
    const QString suffixe = QLatin1String(def_.suffixe);
    setObjectName(QStringLiteral("cnr") + suffixe + QStringLiteral("TB"));
    pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("pic") + suffixe);
    pic->setFrameShape(QFrame::StyledPanel);
    pic12 = new QLabel(this);
    pic12->setObjectName(QStringLiteral("pic") + suffixe + QStringLiteral("12"));
    pic12->setPixmap(ImageBouton());
    txt = new QLineEdit(this);
    txt->setObjectName(QStringLiteral("txt") + suffixe);
    for (QWidget* w : {static_cast<QWidget*>(pic), static_cast<QWidget*>(pic12), static_cast<QWidget*>(txt)})
        w->installEventFilter(this);
    // Hidden explicitly, so that showing the main window does not show the strip with it.
    hide();
}

// Looked up in the window at each call, so a slider assigned after the strip was built is found.
qb::Slider* BandeNumerique::Curseur() const { return fenetre_.*def_.curseur; }
QWidget* BandeNumerique::Popup() const { return fenetre_.*def_.popup; }

void BandeNumerique::Disposer() {
    // 16 + 2 + 40 makes the strip 58 pixels wide, with the box starting at x = 18.
    resize(kLargeurBouton + 2 + kLargeurBoite, kHauteur);
    pic->setGeometry(0, 0, kLargeurBouton, kHauteur);
    pic12->setGeometry(0, 0, kLargeurBouton, kHauteur);
    pic12->raise();
    txt->setGeometry(kLargeurBouton + 2, 0, kLargeurBoite, kHauteur);
    txt->setText(QLatin1String(def_.texteDepart));
}

// Both labels cover the same rectangle, so x means the same whichever gets the event. Mouse events
// stop here; key events go on to the box. Qt keeps sending moves to the pressed label until the
// release, so x can be negative or far beyond the button's 16 pixels.
bool BandeNumerique::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pic || watched == pic12) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            MouseDown(e->buttons(), float(e->position().x()));
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            MouseMove(e->buttons(), float(e->position().x()));
            return true;
        }
        case QEvent::MouseButtonRelease:
            MouseUp();
            return true;
        default:
            break;
        }
    } else if (watched == txt) {
        if (event->type() == QEvent::KeyPress && def_.genre == Genre::Couleur) KeyDown();
        else if (event->type() == QEvent::KeyRelease) {
            // Qt delivers the key to the box after this filter: the text the
            // release reads is the one the key left.
            KeyUp();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Applies to the three delta strips, whose rows set the flag: they ignore presses, drags and keys
// while picSave is visible.
bool BandeNumerique::Bloquee() const {
    return def_.bloqueeParSauvegarde && fenetre_.picSave && fenetre_.picSave->isVisible();
}

// For the brush level, with a range of 1 to 255, a typed 300 becomes 255 and an empty box, read as
// 0, becomes 1.
int32_t BandeNumerique::Tenir(int32_t v) const {
    const qb::Slider* s = Curseur();
    return std::clamp(v, vb::CLng(s->PositionMin()), vb::CLng(s->PositionMax()));
}

// Under the ribbon, the thumb at its current position under the pointer.
void BandeNumerique::PlacerPopup(float x) {
    const qb::Slider* s = Curseur();
    const double W = s->width();
    const double P = s->Position();
    const qb::CommandBarControl* c = fenetre_.CommandBars ? fenetre_.CommandBars->FindControl(4, def_.id) : nullptr;
    QRect r = c ? c->Rect() : QRect();
    // Without a control, or with one that has no rectangle, the strip's own place in the window
    // serves.
    if (r.isNull()) r = QRect(mapTo(&fenetre_, QPoint(0, 0)), size());
    double gauche = pic->x() + r.left() + x;
    // Colour ranges are symmetric about 0, so the zero point lies at half the width: at position
    // 20 in -100 to 100 and a width of 200, the thumb is 20 + 100 = 120 pixels from the left edge.
    // The other ranges count from the left edge.
    if (def_.genre == Genre::Couleur) gauche -= P * W / (s->PositionMax() - s->PositionMin()) + W / 2;
    else gauche -= P * W / s->PositionMax();
    const int haut = BasDuRuban(fenetre_, c, r);
    QWidget* popup = Popup();
    popup->move(vb::CLng(gauche), haut);
    popup->raise();
    popup->show();
}

void BandeNumerique::MouseDown(Qt::MouseButtons, float x) {
    qb::Slider* s = Curseur();
    const double W = s->width();
    if (def_.genre == Genre::Couleur) {
        if (fenetre_.TimerFiltre.isActive() || D::ActionEnCours || Bloquee()) return;
        // The slider's own press event runs before the drag: it stores the value, makes a first
        // filter pass and restarts the worker that the preview jobs go to.
        if (s->MouseDown_) s->MouseDown_();
        PlacerPopup(x);
        // The offset makes the drag relative, so the value does not jump at the first move. At
        // position 20 of 100 and a width of 200 it is 20 - x; ten pixels further right,
        // MouvementCouleur gets 30.
        decalage_ = float(s->Position() * (W / 2) / s->PositionMax() - x);
        return;
    }
    // With an action running, a fill strip still opens its pop-up but does not send the press
    // event.
    if (def_.genre == Genre::Remplissage && !D::ActionEnCours && s->MouseDown_) s->MouseDown_();
    PlacerPopup(x);
    decalage_ = float(s->Position() * W / s->PositionMax() - x);
}

void BandeNumerique::MouseMove(Qt::MouseButtons boutons, float x) {
    CurseurFleche(this);
    if (def_.genre == Genre::Couleur) {
        MouvementCouleur(boutons, x);
        return;
    }
    if (boutons == Qt::NoButton) return;
    qb::Slider* s = Curseur();
    // The inverse of the offset taken in MouseDown: a grain of 50 on 200 pixels starts at 100, and
    // ten pixels to the right give 100 * 110 / 200 = 55.
    const int32_t v = Tenir(vb::CLng(s->PositionMax() * (x + decalage_) / s->width()));
    // Setting the position fires the change event, which stores the value and, for the fill tool,
    // may run the fill again.
    s->SetPosition(v);
    txt->setText(QString::number(v));
}

// The colour sliders are wired without a change event, so the value and the preview job are
// handled here.
void BandeNumerique::MouvementCouleur(Qt::MouseButtons boutons, float x) {
    if (fenetre_.TimerFiltre.isActive() || boutons == Qt::NoButton || Bloquee()) return;
    qb::Slider* s = Curseur();
    const int32_t v = Tenir(vb::CLng(s->PositionMax() * (x + decalage_) / (s->width() / 2.0)));
    s->SetPosition(v);
    txt->setText(QString::number(v));
    *def_.valeur = v;
    worker_jobs::Lancer(0);
}

void BandeNumerique::MouseUp() {
    if (def_.genre == Genre::Couleur) {
        // The pop-up stays until the filter timer's tick hides all ten.
        if (Bloquee()) return;
        if (fenetre_.picDraw && D::CurseurAttente) fenetre_.picDraw->setCursor(*D::CurseurAttente);
        // The acceptance is left to the timer; while it runs, new presses and drags on colour
        // strips are ignored.
        fenetre_.TimerFiltre.start();
        return;
    }
    Popup()->hide();
    qb::Slider* s = Curseur();
    // The release event does the final work, such as storing the brush level, which no change
    // event does.
    if (def_.genre == Genre::Validation && s->MouseUp_) s->MouseUp_();
}

// Runs before the key reaches the box, so the stored value is still the one from before the edit.
// The resets follow the row's Remise; a mouse press makes its own in Couleur_Appui.
void BandeNumerique::KeyDown() {
    if (def_.genre != Genre::Couleur || Bloquee()) return;
    D::ReglageFiltreEnCours = vb::True;
    *def_.valeur = vb::CLng(Curseur()->Position());
    if (def_.remise == Remise::Gamma) {
        numeric_strip::MettreAZero(fenetre_, fenetre_.SliderGamma);
    } else if (def_.remise == Remise::ContrasteBrillance) {
        D::GammaEnCours = true;
        numeric_strip::MettreAZero(fenetre_, fenetre_.SliderContraste);
        numeric_strip::MettreAZero(fenetre_, fenetre_.SliderBrillance);
    }
}

void BandeNumerique::KeyUp() {
    if (def_.genre == Genre::Couleur) {
        ToucheCouleur();
        return;
    }
    if (def_.genre == Genre::Remplissage && D::ActionEnCours) return;
    qb::Slider* s = Curseur();
    // The box is rewritten after every key release, so text that is not a number turns into a
    // valid value at once.
    const int32_t v = Tenir(numeric_strip::NombreEnTete(txt->text()));
    s->SetPosition(v);
    txt->setText(QString::number(v));
    if (def_.genre == Genre::Validation && s->MouseUp_) s->MouseUp_();
}

// A typed colour value is previewed and accepted at once.
void BandeNumerique::ToucheCouleur() {
    if (Bloquee()) return;
    qb::Slider* s = Curseur();
    const int32_t lu = numeric_strip::NombreEnTete(txt->text());
    const int32_t v = Tenir(lu);
    // The text is replaced only when the value was out of range. A lone "-" reads as 0 and stays
    // in the box, so "-5" can be typed; 150 for the contrast becomes 100.
    if (v != lu) {
        txt->setText(QString::number(v));
        txt->setCursorPosition(int(txt->text().size()));
    }
    s->SetPosition(v);
    *def_.valeur = v;
    mod_Filtre::AppliquerFiltre();
    // The filter pass runs with the adjustment flag that KeyDown raised; it is lowered before the
    // acceptance. The gamma flag lasts until the acceptance is done.
    D::ReglageFiltreEnCours = vb::False;
    mod_AccepterAnnulerAffecter::Accepter();
    if (def_.remise == Remise::ContrasteBrillance) D::GammaEnCours = false;
}

namespace numeric_strip {

std::span<const BandeNumerique::Definition> Definitions() { return kBandes; }

// Gives 0 when no digit is found, and rounds down: "12abc" gives 12, "-2.5" gives -3, "1e2" gives
// 100.
int32_t NombreEnTete(const QString& texte) {
    // Leading blanks, a sign, digits, a decimal part, an exponent: as far as
    // the text forms a number.
    const QString t = texte.trimmed();
    int i = 0;
    const int n = int(t.size());
    auto chiffres = [&] {
        const int debut = i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) ++i;
        return i > debut;
    };
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    bool vu = chiffres();
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        vu = chiffres() || vu;
    }
    if (!vu) return 0;
    int fin = i;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) ++j;
        const int debut = j;
        while (j < n && t[j].isDigit() && t[j].unicode() < 128) ++j;
        // An exponent without digits is dropped: "1e" reads as 1.
        if (j > debut) fin = j;
    }
    const double v = std::floor(t.left(fin).toDouble());
    // A text such as "1e999" overflows to infinity. Limiting before the cast matters, because
    // converting a double outside the int32_t range is undefined.
    if (!std::isfinite(v)) return v > 0 ? INT32_MAX : INT32_MIN;
    return int32_t(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
}

// Resets the slider and the box of its strip, if that strip exists; the filter value behind them
// is not written here.
void MettreAZero(frm_SVG& fenetre, qb::Slider* curseur) {
    if (!curseur) return;
    curseur->SetPosition(0);
    for (size_t i = 0; i < std::size(kBandes); ++i)
        if (fenetre.*kBandes[i].curseur == curseur)
            if (BandeNumerique* b = fenetre.*kMembres[i]) b->txt->setText(QStringLiteral("0"));
}

// Changes the text alone: the slider stays where it is, and no key event follows. An unknown
// suffix does nothing.
void EcrireBoite(frm_SVG& fenetre, const QString& suffixe, int32_t valeur) {
    for (size_t i = 0; i < std::size(kBandes); ++i)
        if (suffixe == QLatin1String(kBandes[i].suffixe))
            if (BandeNumerique* b = fenetre.*kMembres[i]) b->txt->setText(QString::number(valeur));
}

// The counterpart of EcrireBoite: moves the slider, which fires its change event if it has one,
// and leaves the box as it is.
void PlacerCurseur(frm_SVG& fenetre, const QString& suffixe, int32_t valeur) {
    for (const BandeNumerique::Definition& d : kBandes)
        if (suffixe == QLatin1String(d.suffixe))
            if (qb::Slider* curseur = fenetre.*d.curseur) curseur->SetPosition(valeur);
}

// Empty for an unknown suffix or a slider not yet created, so the caller has to test the result.
std::optional<main_window::MesureCurseur> MesurerCurseur(const frm_SVG& fenetre, const QString& suffixe) {
    for (const BandeNumerique::Definition& d : kBandes)
        if (suffixe == QLatin1String(d.suffixe))
            if (const qb::Slider* curseur = fenetre.*d.curseur)
                return main_window::MesureCurseur{curseur->PositionMax(), curseur->PositionMin(),
                                                  double(curseur->width())};
    return std::nullopt;
}

} // namespace numeric_strip

// The shared index pairs each row with its member. The window is the parent of the strips, so Qt
// deletes them with it.
void frm_SVG::CreerBandes() {
    for (size_t i = 0; i < std::size(kBandes); ++i) this->*kMembres[i] = new BandeNumerique(*this, kBandes[i]);
}

void frm_SVG::IniBandes() {
    for (BandeNumerique* F::*membre : kMembres) (this->*membre)->Disposer();
}
