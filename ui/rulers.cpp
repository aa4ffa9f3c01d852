/*
 * Draws the two rulers, moves their pointer marks and lets guides be dragged out of them.
 * DrawRuler derives the page's origin and unit size from the shared zoom and offsets, TracerRegle
 * paints ticks into each ruler's cached image, and painting the widget only copies that image. A
 * guide drag must run press, move, release: the press appends an unplaced guide, moves slide the
 * drag line, and the release stores the guide's position. SourisPixelX and SourisPixelY hold the
 * last pointer position for guide drags and the grab point for the preview box.
 */
#include "ui/rulers.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/Repere.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Repere.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QWidget>
#include <cmath>

using namespace tool_modes;

namespace D = mod_Declaration;
using main_window::Appeler;

Regle::Regle(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation), position_(new QFrame(this)) {
    position_->setFrameShape(QFrame::Box);
    position_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    if (orientation == Qt::Horizontal) {
        setFixedHeight(20);
        position_->setGeometry(0, 0, 1, 20);
    } else {
        setFixedWidth(20);
        position_->setGeometry(0, 0, 20, 1);
    }
    // The mark passes the pointer on to its ruler.
    position_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without tracking, Qt would send moves only while a button is held.
    setMouseTracking(true);
}

void Regle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Image());
}

QImage& Regle::Image() {
    // The image may be asked for before Qt has delivered a resize, so the handler is called
    // directly; it ignores its event, which makes nullptr acceptable.
    if (image_.size() != size()) resizeEvent(nullptr);
    return image_;
}

void Regle::resizeEvent(QResizeEvent*) {
    // Keeps the ticks already drawn when the size has not changed, since a new image stays blank
    // until the next TracerRegle.
    if (image_.size() == size()) return;
    // At least one pixel each way, because a QPainter cannot open on a null image.
    image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image_.fill(QColor(240, 240, 240));
}

namespace rulers {

namespace {

// Multiplies the unit by ten until the page holds no more than seuil steps: a page of 800 at 1
// pixel per unit, zoom 1 and limit 120 goes from 800 steps to 80, so the spacing is 10.
float Espacement(float unite, int32_t taillePage, double seuil) {
    float s = unite;
    // Zero would stay zero however often it is multiplied and the loop would never end; such
    // values go back unchanged and TracerRegle draws no ticks for them.
    if (!(s > 0) || !std::isfinite(s)) return s;
    // Below 1 the zoom raises the step count, so the spacing turns coarser sooner; above 1 it has
    // no extra effect here.
    const double c = D::Zoom > 1 ? 1.0 : double(D::Zoom);
    if (!(c > 0)) return s;
    while (taillePage / double(s) / c > seuil && std::isfinite(s)) s = float(double(s) * 10);
    return s;
}

// One sub-step of a pass: a label and long tick (1), a long tick (3) or a
// short tick (2, 4), across the ruler at position p.
void SousPas(QPainter& g, Qt::Orientation o, int i, double p, int n, bool grandNombre) {
    auto trait = [&](double debut) {
        if (o == Qt::Horizontal)
            g.drawLine(QPointF(p, debut), QPointF(p, 19));
        else
            g.drawLine(QPointF(debut, p), QPointF(19, p));
    };
    if (i == 1) {
        // Moves the label back so that it sits over its tick; numbers of two digits are wider and
        // need more.
        const double decalage = grandNombre ? 7 : 3;
        const QString texte = QString::number(n);
        // drawText places the baseline, so adding the ascent puts the top of the text where it is
        // wanted.
        const QFontMetrics fm(g.font());
        if (o == Qt::Horizontal)
            g.drawText(QPointF(p - decalage, 1 + fm.ascent()), texte);
        else
            g.drawText(QPointF(1, p - decalage + fm.ascent()), texte);
    }
    trait(i == 1 || i == 3 ? 16 : 18);
}

} // namespace

float SetRulerUnitW(float unite) { return Espacement(unite, D::PageLargeur, 120); }

// The limit of 100, against 120 for the width, makes the vertical ruler switch to a coarser
// spacing earlier.
float SetRulerUnitH(float unite) { return Espacement(unite, D::PageHauteur, 100); }

void TracerRegle(QImage& image, Qt::Orientation o, double origine, double espacement) {
    image.fill(QColor(240, 240, 240));
    // A spacing of 0 (empty page, no view) would never move the ticks on.
    if (!(espacement > 0) || !std::isfinite(espacement) || !std::isfinite(origine)) return;
    const double longueur = o == Qt::Horizontal ? image.width() : image.height();
    QPainter g(&image);
    g.setPen(Qt::black);
    QFont police = g.font();
    police.setPixelSize(9);
    g.setFont(police);
    // Each major step has four sub-steps: a spacing of 40 puts a tick every 10 pixels.
    const double pas = espacement / 4;
    double p = origine;
    // Starts at the page edge even when that lies off the ruler, so the numbers stay right: origin
    // -100 and spacing 40 put label 3 at 20.
    for (int n = 0; p < longueur; ++n)
        for (int i = 1; i <= 4; ++i, p += pas) SousPas(g, o, i, p, n, n >= 10);
    p = origine;
    // Runs back from the page edge with negative numbers: origin 100 and spacing 40 put -1 at 60
    // and -2 at 20.
    for (int n = 0; p > 0; --n)
        for (int i = 1; i <= 4; ++i, p -= pas) SousPas(g, o, i, p, n, n <= -10);
}

void DrawRuler(Regle& rulerH, Regle& rulerV) {
    // Must come before the zoom is read, as the origins and units below are all scaled by it.
    if (D::Zoom == 0) mod_InitialisationDestruction::CalculerEchelleEcran();
    const double z = D::Zoom;
    // Page edge in canvas pixels: left 50 at zoom 2 with an offset of 10 gives 110.
    const double x0 = D::PageGauche * z + D::DecalageX;
    // Canvas pixels per document unit: zoom 2, page width 600 and document width 200 give 6.
    const float uniteW = float(z * D::PageLargeur / D::DocLargeur);
    TracerRegle(rulerH.Image(), Qt::Horizontal, x0, SetRulerUnitW(uniteW));
    const double y0 = D::PageHaut * z + D::DecalageY;
    const float uniteH = float(z * D::PageHauteur / D::DocHauteur);
    TracerRegle(rulerV.Image(), Qt::Vertical, y0, SetRulerUnitH(uniteH));
    rulerH.update();
    rulerV.update();
}

void TracerPositionRegle(Regle& rulerH, Regle& rulerV) {
    if (!D::ReglesVisibles) return;
    rulerH.Position()->move(int(std::lround(D::SourisX)), 0);
    rulerV.Position()->move(0, int(std::lround(D::SourisY)));
    rulerH.update();
    rulerV.update();
}

// A factor that is zero or negative returns the twips unchanged instead of dividing by it.
double TwipsEnPixels(double twips, float twipsParPixel) { return twipsParPixel > 0 ? twips / twipsParPixel : twips; }

namespace {

// Text editing, picture mode and the publication view keep the rulers inert.
bool ReglesInertes() {
    return D::ModeOutil == OutilTexte || D::ModeOutil == OutilRetouche || D::ModeOutil == OutilPublication;
}

QLineF LigneGuide(bool vertical, double p, int longueur) {
    return vertical ? QLineF(p, 0, p, longueur) : QLineF(0, p, longueur, p);
}

void DebutGlissement(bool vertical, double pointeur, double bordRegle, int longueurCanevas) {
    if (ReglesInertes()) return;
    Appeler(main_window::Services().CacherMarqueursAimant, "frm_SVG::ShapeHit.Visible");
    Appeler(main_window::Services().SetPicDrag, "frm_SVG::SetPicDrag");
    auto& liste = vertical ? D::GuidesRegleV : D::GuidesRegleH;
    // Slot 0 is never a real guide; the release relies on this when it asks for more than one
    // entry.
    if (liste.empty()) liste.emplace_back(); // the placeholder
    liste.emplace_back(); // the guide being made, placed at the release
    (vertical ? D::DeplacementRepereV : D::DeplacementRepereH) = vb::True;
    (vertical ? D::SourisPixelX : D::SourisPixelY) = vb::CLng(pointeur);
    // Subtracting the ruler's thickness turns ruler pixels into canvas pixels: pointer 5 on a
    // ruler of 20 starts the line at -15, still off the canvas.
    if (auto& montrer = main_window::Services().MontrerLineDrag)
        montrer(LigneGuide(vertical, pointeur - bordRegle, longueurCanevas));
}

void Glissement(Regle& ruler, bool vertical, double pointeur, int longueurCanevas, QLineF& ligne) {
    if (ReglesInertes()) return;
    // The vertical ruler moves a guide left and right, the horizontal one up and down.
    const auto& curseur = vertical ? D::CurseurRedimH : D::CurseurRedimV;
    if (curseur) ruler.setCursor(*curseur);
    if (!(vertical ? D::DeplacementRepereV : D::DeplacementRepereH)) return;
    int32_t& precedent = vertical ? D::SourisPixelX : D::SourisPixelY;
    // Moves the line by the pointer's step since the last event: a line at -15 with the pointer
    // going from 5 to 60 lands at 40.
    const double p = (vertical ? ligne.x1() : ligne.y1()) + pointeur - precedent;
    ligne = LigneGuide(vertical, p, longueurCanevas);
    if (auto& montrer = main_window::Services().MontrerLineDrag) montrer(ligne);
    precedent = vb::CLng(pointeur);
}

void FinGlissement(bool vertical, QPointF pointeur) {
    vb::Bool16& enCours = vertical ? D::DeplacementRepereV : D::DeplacementRepereH;
    // A drag under way always ends, whatever the tool mode became meanwhile.
    if (!enCours && ReglesInertes()) return;
    // Copied before the flag is cleared, because enCours is a reference to the shared flag itself.
    const bool avaitGlissement = enCours;
    enCours = vb::False;
    Appeler(main_window::Services().UnSetPicDrag, "frm_SVG::UnSetPicDrag");
    auto& liste = vertical ? D::GuidesRegleV : D::GuidesRegleH;
    if (avaitGlissement && liste.size() > 1) {
        Repere& g = liste.back();
        // Undoes the view's offset, then its zoom: pointer 210, offset 10 and zoom 2 store
        // position 100.
        const double canevas = vertical ? pointeur.x() - D::DecalageX : pointeur.y() - D::DecalageY;
        g.Position = vb::CLng(canevas / D::Zoom);
        g.Chemin = mod_Repere::CheminRepere(g.Position, vertical);
    }
    Appeler(main_window::Services().CacherLineDrag, "frm_SVG::LineDrag.Visible");
    // The snapshot put back above predates the guide: it shows at once.
    if (avaitGlissement) main_window::Redessiner(false);
}

// The static line lives on between the press and the later moves, one for each direction.
QLineF& LigneV() {
    static QLineF ligne;
    return ligne;
}
QLineF& LigneH() {
    static QLineF ligne;
    return ligne;
}

} // namespace

void RulerV_MouseDown(double x, int largeurRulerV, int hauteurCanevas) {
    DebutGlissement(true, x, largeurRulerV, hauteurCanevas);
    // Starts the kept line where DebutGlissement showed it, so the first move continues from
    // there.
    LigneV() = LigneGuide(true, x - largeurRulerV, hauteurCanevas);
}

void RulerV_MouseMove(Regle& ruler, double x, int hauteurCanevas) { Glissement(ruler, true, x, hauteurCanevas, LigneV()); }

void RulerV_MouseUp(QPointF pointeurCanevas) { FinGlissement(true, pointeurCanevas); }

void RulerH_MouseDown(double y, int hauteurRulerH, int largeurCanevas) {
    DebutGlissement(false, y, hauteurRulerH, largeurCanevas);
    LigneH() = LigneGuide(false, y - hauteurRulerH, largeurCanevas);
}

void RulerH_MouseMove(Regle& ruler, double y, int largeurCanevas) { Glissement(ruler, false, y, largeurCanevas, LigneH()); }

void RulerH_MouseUp(QPointF pointeurCanevas) { FinGlissement(false, pointeurCanevas); }

void SaisirApercu(double x, double y) {
    D::SourisPixelX = vb::CLng(x);
    D::SourisPixelY = vb::CLng(y);
}

// x and y are measured inside the box, so the difference from the grab point is the shift: box at
// 100, grabbed at 10, pointer at 25 gives 115.
QPoint DeplacerApercu(QPoint position, double x, double y) {
    return QPoint(vb::CLng(position.x() + x - D::SourisPixelX), vb::CLng(position.y() + y - D::SourisPixelY));
}

} // namespace rulers
