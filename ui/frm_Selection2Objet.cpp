/*
 * Offers the pending selection shapes one at a time and turns the accepted ones into vector
 * objects appended to Objets. The constructor fixes where the pending shapes start and how many
 * there are, then loads the first; each answer converts or passes over the current shape and
 * Suivante moves on. A conversion prepares a slot with InitialiserCourbe, fills its nodes from
 * curves fitted to the outline, and completes it with FinaliserCourbe. The fitter's input and
 * output, the object list and the selection list are shared state, so the order of these steps
 * matters. Every way out ends in Decharger, which empties the selection list once.
 */
#include "ui/frm_Selection2Objet.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/mod_ApproximationBezier.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/mod_Tableau.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/text_fit.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Vignette.h"
#include "vector/combine_command.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

namespace D = mod_Declaration;
namespace AB = mod_ApproximationBezier;

// The fit of the outlines: control arms at 70 % of half the chord, points
// within half a pixel of the curve.
constexpr double kTension = 70;
constexpr double kTolerance = 0.5;
constexpr int16_t kOpacite = 150;
constexpr uint8_t kRemplissagePlein = 0;
constexpr uint8_t kSansRemplissage = 7;

// Twips to pixels at 15 per pixel, rounded toward zero: 5052 gives 336.
int Px(int twips) { return twips / 15; }

QPushButton* Bouton(QWidget* parent, const char* nom, const char* texte, int x) {
    auto* b = new QPushButton(QString::fromUtf8(texte), parent);
    b->setObjectName(QLatin1String(nom));
    // Without auto-default, Enter does not press a button, so no shape is converted or dropped by
    // a stray key.
    b->setAutoDefault(false);
    b->setGeometry(Px(x), Px(3240), Px(1200), Px(375));
    return b;
}

// Highest index of the selection list, -1 when it is empty; the constructor's count then falls
// below 1 and the dialog unloads.
int32_t BorneFormes() { return int32_t(D::SelectionsMatricielles.size()) - 1; }
// Objects are numbered from 1 and slot 0 is not used for one, so an empty list and a list holding
// only slot 0 both give 0.
int32_t BorneObjets() { return D::Objets.empty() ? 0 : int32_t(D::Objets.size()) - 1; }

// Null when the current index names no object. The pointer goes stale when Objets grows, so it is
// fetched again at each use.
const ObjetDessin* ObjetCourant() {
    const int32_t i = D::ObjetCourant;
    return i >= 1 && i <= BorneObjets() ? &D::Objets[size_t(i)] : nullptr;
}

// The fitted segments of one figure's points (the last point takes no part
// in the fit), without the closing record of zeros.
std::vector<SegmentBezier> Ajuster(const std::vector<QPointF>& points, int32_t premier, int32_t dernier) {
    AB::PointsContour.clear();
    for (int32_t k = premier; k <= dernier; ++k)
        AB::PointsContour.push_back(PointF{float(points[size_t(k)].x()), float(points[size_t(k)].y())});
    AB::ApproximerContour(kTension, kTolerance);
    // Copied out of the fitter's shared result, because the next figure's fit works on the same
    // variables.
    std::vector<SegmentBezier> segments = AB::SegmentsContour;
    // The test matters: pop_back on an empty vector is undefined.
    if (!segments.empty()) segments.pop_back();
    return segments;
}

// Appends the figure's nodes, mapped through the current object's matrix
// (none: the points stay as fitted).
void AjouterNoeuds(ObjetDessin& o, const std::vector<SegmentBezier>& segments, bool remplacer) {
    // The segments must not be empty, since the node at the old end is marked as a figure start
    // without a check. With 4 nodes present and 3 segments added, nodes 4 to 6 are filled and node
    // 4 gets the mark.
    const ObjetDessin* courant = ObjetCourant();
    const QTransform matrice = courant && courant->Matrice ? *courant->Matrice : QTransform();
    const auto point = [&](float x, float y) {
        const QPointF q = matrice.map(QPointF(x, y));
        return PointF{float(q.x()), float(q.y())};
    };
    if (remplacer) o.Noeuds.clear();
    const size_t base = o.Noeuds.size();
    o.Noeuds.resize(base + segments.size());
    for (size_t j = 0; j < segments.size(); ++j) {
        const SegmentBezier& s = segments[j];
        NoeudChemin& n = o.Noeuds[base + j];
        n.Debut() = point(s.StartX, s.StartY);
        n.Controle1() = point(s.Control1X, s.Control1Y);
        n.Controle2() = point(s.Control2X, s.Control2Y);
        n.Fin() = point(s.EndX, s.EndY);
    }
    o.Noeuds[base].DebutFigure = vb::True;
}

} // namespace

frm_Selection2Objet::frm_Selection2Objet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_Selection2Objet"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(Px(5052), Px(3780));
    setWindowTitle(QStringLiteral("Transformer selection en objet"));
    picSelection = new QLabel(this);
    picSelection->setObjectName(QStringLiteral("picSelection"));
    picSelection->setGeometry(Px(960), Px(360), Px(2775), Px(2535));
    cmdNonTout = Bouton(this, "cmdNonTout", "Non pour tout", 120);
    cmdNon = Bouton(this, "cmdNon", "Non", 1320);
    cmdOui = Bouton(this, "cmdOui", "Oui", 2520);
    cmdOuiTout = Bouton(this, "cmdOuiTout", "Oui pour tout", 3720);
    connect(cmdNonTout, &QPushButton::clicked, this, [this] { cmdNonTout_Click(); });
    connect(cmdNon, &QPushButton::clicked, this, [this] { cmdNon_Click(); });
    connect(cmdOui, &QPushButton::clicked, this, [this] { cmdOui_Click(); });
    connect(cmdOuiTout, &QPushButton::clicked, this, [this] { cmdOuiTout_Click(); });
    mod_Caption::TraduireForm(*this);
    // Runs after the translation, so that the widths are fitted to the texts really shown.
    text_fit::ElargirPourLesTextes(*this);
    // Taken once, before any conversion: new objects lengthen Objets but must not shift the place
    // of the pending shapes. With 4 object slots and 6 selection entries the bounds are 3 and 5,
    // so two shapes are pending, at entries 4 and 5.
    baseObjets_ = BorneObjets();
    nombreSelections_ = BorneFormes() - baseObjets_;
    positionSelection_ = 1;
    ChargerSelectionSuivante();
    // After the first showing: a close while loading leaves it False.
    D::ObjetsDepuisSelection = vb::False;
}

frm_Selection2Objet::~frm_Selection2Objet() { Decharger(); }

// Emptying the list drops the paths and matrices the appended shapes own;
// the first entries share their objects' paths, which stay with them.
void frm_Selection2Objet::Decharger() {
    if (decharge_) return;
    // Set before the rest so that a second call, such as the destructor's after a normal close,
    // returns at once.
    decharge_ = true;
    mod_SelectionMatricielle::LibererSelection();
    // While loading or under a script the dialog is not visible, so there is no modal loop to end.
    if (isVisible()) done(QDialog::Rejected);
}

void frm_Selection2Objet::ChargerSelectionSuivante() {
    if (nombreSelections_ < 1) {
        Decharger();
        return;
    }
    // Reads the position at each call, so the loop below tests the new shape after each step. The
    // loop stops at the last position, which keeps the index in range, and the test after it tells
    // whether that last shape must be passed over too.
    const auto marquee = [this] {
        return vb::IsTrue(D::SelectionsMatricielles[size_t(baseObjets_ + positionSelection_)].FormePersonnalisee);
    };
    while (marquee() && positionSelection_ < nombreSelections_) ++positionSelection_;
    if (marquee()) {
        D::ObjetsDepuisSelection = vb::True;
        Decharger();
        return;
    }
    DessinerApercu();
}

// The outline scaled to fit the box by its longer side and centred on the
// other; an outline without extent leaves the box white.
void frm_Selection2Objet::DessinerApercu() {
    QPixmap apercu(picSelection->size());
    apercu.fill(Qt::white);
    const PathHandle& chemin = D::SelectionsMatricielles[size_t(baseObjets_ + positionSelection_)].Chemin;
    if (chemin) {
        const QRectF b = chemin->GetBounds();
        const double largeur = apercu.width(), hauteur = apercu.height();
        if (b.width() > 0 || b.height() > 0) {
            double s = 0, dx = 0, dy = 0;
            // The divisor cannot be zero: the wider case has a width above zero, and in the other
            // the height is at least the width while one of them is above zero. In a box of 185 by
            // 169, an outline of 100 by 50 gets scale 1.85, a height of 92.5 and a dy of 38.25.
            if (b.width() > b.height()) {
                s = largeur / b.width();
                dy = (hauteur - b.height() * s) / 2;
            } else {
                s = hauteur / b.height();
                dx = (largeur - b.width() * s) / 2;
            }
            // Qt applies the last call first: the outline's corner moves to the origin, then it is
            // scaled, then centred.
            QTransform t;
            t.translate(dx, dy);
            t.scale(s, s);
            t.translate(-b.x(), -b.y());
            QPainter p(&apercu);
            p.setTransform(t);
            // A pen of width 0 is cosmetic and stays one pixel wide whatever the scale.
            p.setPen(QPen(Qt::black, 0));
            p.drawPath(chemin->toQPainterPath());
        }
    }
    picSelection->setPixmap(apercu);
}

// Called after the current shape has been dealt with. Past the last one, the canvas is redrawn and
// the dialog unloads.
void frm_Selection2Objet::Suivante() {
    if (positionSelection_ < nombreSelections_) {
        ++positionSelection_;
        ChargerSelectionSuivante();
        return;
    }
    mod_Tracer::Redessiner(false);
    Decharger();
}

void frm_Selection2Objet::cmdOui_Click() {
    // Once unloaded, the selection list is empty and the current position no longer points at an
    // entry.
    if (decharge_) return;
    if (positionSelection_ == 1) mod_Vignette::AjouterCalques(1);
    Selection2Objet();
    D::ObjetsDepuisSelection = vb::True;
    Suivante();
}

void frm_Selection2Objet::cmdNon_Click() {
    if (decharge_) return;
    Suivante();
}

void frm_Selection2Objet::cmdOuiTout_Click() {
    if (decharge_) return;
    if (positionSelection_ == 1) mod_Vignette::AjouterCalques(1);
    for (; positionSelection_ <= nombreSelections_; ++positionSelection_) Selection2Objet();
    // The loop leaves the position one past the end; this brings it back to the last shape.
    positionSelection_ = nombreSelections_;
    mod_Tracer::Redessiner(false);
    D::ObjetsDepuisSelection = vb::True;
    Decharger();
}

void frm_Selection2Objet::cmdNonTout_Click() { Decharger(); }

// Escape and the close box both arrive here. The base method is not called, as Decharger ends the
// dialog through done().
void frm_Selection2Objet::reject() { cmdNonTout_Click(); }

// Converts the shape at the current position into one object, however many figures it has. It does
// not move the position, which is left to the callers.
void frm_Selection2Objet::Selection2Objet() {
    busy_cursor::CurseurAttente();
    FormeSelection& forme = D::SelectionsMatricielles[size_t(baseObjets_ + positionSelection_)];
    // A shape without a path gets an empty one, so the steps below run with no figures.
    if (!forme.Chemin) forme.Chemin = std::make_shared<qb::GdipPath>();
    // Shifts the shape's own path in place by the image's position, so it must run once per shape
    // and before the points are read.
    forme.Chemin->Transform(QTransform::fromTranslate(D::ImagePositionX, D::ImagePositionY));
    const std::vector<qb::GdipPath::Figure> figures = forme.Chemin->Figures();
    const std::vector<QPointF>& points = forme.Chemin->Points();
    int32_t f = int32_t(figures.size());
    // Must come before the bound is read, as it may append the slot that the bound then names. It
    // can also reallocate Objets, which is why the current object is looked up only afterwards.
    InitialiserCourbe();
    const int32_t n = BorneObjets();
    const bool avecContour = vb::IsTrue(forme.AvecContourObjet);
    if (avecContour) {
        // The shape ends with the current object's outline: the new object
        // starts with that outline's nodes, and only the traced figures are fitted.
        if (const ObjetDessin* courant = ObjetCourant()) {
            // With 5 figures in the shape and 2 in the object's outline, only figures 0 to 2 are
            // fitted.
            if (courant->Chemin) f -= int32_t(courant->Chemin->Figures().size());
            D::Objets[size_t(n)].Noeuds = courant->Noeuds;
            mod_Fichier::ViderHandlesObjet(n);
        }
    }
    ObjetDessin& o = D::Objets[size_t(n)];
    // Without a copied outline, fitting figure 0 replaces the four blank nodes InitialiserCourbe
    // put in; otherwise the figures are added after the copied nodes.
    bool premiere = !avecContour;
    for (int32_t i = 0; i < f; ++i) {
        const qb::GdipPath::Figure& fig = figures[size_t(i)];
        if (fig.last < fig.first) continue;
        const std::vector<SegmentBezier> segments = Ajuster(points, fig.first, fig.last);
        // A figure that yields no curve is passed over, because AjouterNoeuds needs at least one
        // segment.
        if (segments.empty()) continue;
        AjouterNoeuds(o, segments, premiere && i == 0);
    }
    FinaliserCourbe(!vb::IsTrue(forme.Ouverte));
    // Path and region are built again, now that the thickness and fill, set after the first build
    // inside FinaliserCourbe, are in place. DernierObjetCree was set there too and names the new
    // object.
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    mod_CreerPathRegionBorder::CreerRegion();
    busy_cursor::CurseurFleche();
}

// Leaves the new object's slot as the last of Objets, where the later steps find it through
// BorneObjets. An empty list first gets slot 0, then slot 1 for the object. With slot 3 last, a
// used slot leads to a new slot 4, a free one is reset and reused.
void frm_Selection2Objet::InitialiserCourbe() {
    if (D::Objets.empty()) D::Objets.resize(1);
    int32_t n = BorneObjets();
    if (n == 0 || vb::IsTrue(D::Objets[size_t(n)].Utilise)) {
        D::Objets.emplace_back();
        ++n;
    } else {
        // A free last slot may still hold an old object's fields and handles.
        D::Objets[size_t(n)] = ObjetDessin{};
    }
    ObjetDessin& o = D::Objets[size_t(n)];
    o.Noeuds.assign(4, NoeudChemin{});
    o.Runs.assign(1, RunTexte{});
    o.Lignes.assign(1, LigneTexte{});
    o.RegionsCaracteres.assign(1, RegionHandle{});
    o.ProfilGradient.assign(1, 0);
    mod_Tableau::ReinitialiserCellules(o);
}

// Works on the last slot, whose nodes must already be in. The path and region are built once the
// type and closed state are set, and the object is taken from the list anew after the calls that
// rebuild shared data.
void frm_Selection2Objet::FinaliserCourbe(bool fermee) {
    const int32_t n = BorneObjets();
    {
        ObjetDessin& o = D::Objets[size_t(n)];
        o.TypeObjet = 1;
        o.Utilise = vb::True;
        o.Ferme = vb::ToBool16(fermee);
        o.AvecBordure = D::AvecBordure;
    }
    mod_CreerPathRegionBorder::CreerPath(int16_t(n));
    mod_CreerPathRegionBorder::CreerRegion();
    {
        ObjetDessin& o = D::Objets[size_t(n)];
        o.EpaisseurBordure = D::EpaisseurBordure;
        o.Opacite = kOpacite;
        // An open curve gets the no-fill type and, further down, no brush.
        o.TypeRemplissage = fermee ? kRemplissagePlein : kSansRemplissage;
        o.ModeTransparence = 0;
    }
    // Selection2Objet reads this index after the call to rebuild the path.
    D::DernierObjetCree = n;
    main_window::ReCalculAllCadres();
    ObjetDessin& o = D::Objets[size_t(n)];
    combine_command::PoigneesGradient(o);
    o.CouleursRemplissage[0] = int32_t(mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(D::CouleurRemplissage, 255), 100));
    const int32_t noir = int32_t(mGDIPlus::ComposerARGB(255, 0, 0, 0));
    o.CouleursRemplissage[6] = noir;
    o.CouleurBordure = noir;
    if (fermee) o.Brosse = std::make_shared<QBrush>(QColor(150, 150, 150, 150));
    // The layer number is the current layer count, so a layer added by the click handler before
    // the conversion is the one that receives the object.
    o.Calque = int16_t(mod_Vignette::NombreCalques());
    o.Rang = int16_t(n);
    o.Visible = vb::True;
    o.Verrouille = vb::False;
    o.Nom = QStringLiteral("Selection");
}

void frm_Selection2Objet::AfficherModal() {
    frm_Selection2Objet form(main_window::Fenetre());
    // The constructor may find nothing to offer and unload; running the dialog then would show a
    // question without a shape.
    if (form.Decharge()) return;
    qb::DialogScript* script = qb::DialogScript::current();
    if (!script) {
        form.exec();
        return;
    }
    // The loop ends because each answer either moves to a later shape or unloads: with two shapes
    // to offer, "Non" twice is enough.
    while (!form.Decharge()) {
        switch (script->takeMessage({qb::ScriptedDialog::Kind::MessageBox, QString(), form.windowTitle(), vb::vbYesNo})) {
        case vb::vbYes: form.cmdOui_Click(); break;
        case vb::vbNo: form.cmdNon_Click(); break;
        case vb::vbOK: form.cmdOuiTout_Click(); break;
        default: form.cmdNonTout_Click(); break;
        }
    }
}
