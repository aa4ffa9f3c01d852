// The line-marker group of the attributes pane: dash styles, marker sizes,
// the preview strip and the chooser of the 21 marker kinds.
#include "ui/frm_Attributs.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"
#include "vector/mod_DMF.h"
#include "vector/state_shapes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

using namespace tool_modes;

namespace {

namespace D = mod_Declaration;

// The strip: 1800 x 375 twips; the chooser picture: 11 rows of 25 pixels,
// two cells of 50 below the first.
constexpr int kLargeurBande = 120, kHauteurBande = 25;
constexpr int kLargeurChoix = 100, kHauteurChoix = 275;
// The hit test, the hover frame and the drawing of the chooser use these two sizes, so the picture
// and the kind found under the pointer stay in step.
constexpr int kCellule = 50, kRangee = 25;

// The chooser picture, drawn with the marker shapes once they are made.
QPixmap ImageChoix();

// The paths the marker settings go to: current or selected, unlocked, kind
// 4 or less (tables and the others keep other data in those fields).
template <class F>
void PourLesChemins(F&& f) {
    // Counting starts at 1, so slot 0 is not visited, and a list of one entry or none gives no
    // call.
    for (size_t k = 1; k < D::Objets.size(); ++k) {
        ObjetDessin& o = D::Objets[k];
        // The current object qualifies even when its selection flag is off; a locked one is left
        // out in both cases.
        if ((vb::IsTrue(o.Selectionne) || int32_t(k) == D::ObjetCourant) && !vb::IsTrue(o.Verrouille) &&
            o.TypeObjet <= object_kinds::GenreEtoile)
            f(o);
    }
}

} // namespace

// Builds the style buttons, the strip, the size buttons and the hidden chooser. The labels and
// plain containers have no click or move signals of their own, so their mouse events come to the
// pane through its event filter.
void frm_Attributs::CreerGroupeMarqueurs() {
    cnrDMFGlobal = new QWidget(cnrAttributsGlobal);
    cnrDMFGlobal->setObjectName(QStringLiteral("cnrDMFGlobal"));
    // Without tracking, Qt sends moves while a button is held and at no other time, and the shades
    // would not follow a free pointer.
    cnrDMFGlobal->setMouseTracking(true);
    cnrDMFGlobal->installEventFilter(this);
    auto* colonne = new QVBoxLayout(cnrDMFGlobal);
    colonne->setContentsMargins(0, 0, 0, 0);
    auto* styles = new QHBoxLayout;
    for (size_t i = 0; i < optDMFStyle.size(); ++i) {
        optDMFStyle[i] = new QRadioButton(cnrDMFGlobal);
        optDMFStyle[i]->setObjectName(QStringLiteral("optDMFStyle%1").arg(i));
        QPixmap motif(31, 31);
        motif.fill(Qt::white);
        QPainter p(&motif);
        // Flat ends as on the canvas: square ones would fill the gaps.
        QPen stylo(QBrush(Qt::black), 2, Qt::SolidLine, Qt::FlatCap);
        // The same helper dashes the line in TracerDMF, so icon i and the strip show the same
        // pattern.
        AppliquerStyleTrait(stylo, int32_t(i));
        p.setPen(stylo);
        p.drawLine(2, 15, 29, 15);
        // The painter is closed before its pixmap is copied into the icon.
        p.end();
        optDMFStyle[i]->setIcon(QIcon(motif));
        // Shrunk to the default icon size the gaps blur away and the five
        // patterns look alike.
        optDMFStyle[i]->setIconSize(motif.size());
        // toggled fires for the button going off as well as for the one going on; the test keeps
        // one call per change. It also fires when code checks a button, hence the guard in
        // optDMFStyle_Click.
        connect(optDMFStyle[i], &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) optDMFStyle_Click(int(i));
        });
        styles->addWidget(optDMFStyle[i]);
    }
    colonne->addLayout(styles);
    auto* ligne = new QHBoxLayout;
    cnrDMF = new QLabel(cnrDMFGlobal);
    cnrDMF->setObjectName(QStringLiteral("cnrDMF"));
    cnrDMF->setFixedSize(kLargeurBande, kHauteurBande);
    cnrDMF->setMouseTracking(true);
    cnrDMF->installEventFilter(this);
    ligne->addWidget(cnrDMF);
    for (size_t i = 0; i < shpDMF.size(); ++i) {
        shpDMF[i] = new QWidget(cnrDMF);
        shpDMF[i]->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 160);"));
        // The shades are children of the strip and lie over it; if they took the mouse, the strip
        // would lose the moves that place and hide them.
        shpDMF[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        shpDMF[i]->hide();
    }
    // The button order S, M, L is not the order of the size codes, which are 1, 0, 2;
    // pbDMFSize_Click converts.
    const char* tailles[3] = {"S", "M", "L"};
    for (size_t i = 0; i < pbDMFSize.size(); ++i) {
        pbDMFSize[i] = new QPushButton(QString::fromLatin1(tailles[i]), cnrDMFGlobal);
        pbDMFSize[i]->setObjectName(QStringLiteral("pbDMFSize%1").arg(i));
        pbDMFSize[i]->setCheckable(true);
        pbDMFSize[i]->setFixedWidth(24);
        pbDMFSize[i]->setMouseTracking(true);
        pbDMFSize[i]->installEventFilter(this);
        // clicked, unlike toggled, is not emitted by setChecked, so the handler can set the three
        // buttons without calling itself again.
        connect(pbDMFSize[i], &QPushButton::clicked, this, [this, i] { pbDMFSize_Click(int(i)); });
        ligne->addWidget(pbDMFSize[i]);
    }
    ligne->addStretch(1);
    colonne->addLayout(ligne);

    // The chooser opens over the groups below the strip.
    cnrDMFSelection = new QWidget(cnrAttributsGlobal);
    // The parent is the outer container and not the marker group: a child is clipped to its
    // parent, and the chooser is 275 pixels high. cnrDMF_MouseDown gives its position in that
    // container's coordinates.
    cnrDMFSelection->setObjectName(QStringLiteral("cnrDMFSelection"));
    cnrDMFSelection->installEventFilter(this);
    imgDMFSelection = new QLabel(cnrDMFSelection);
    imgDMFSelection->setObjectName(QStringLiteral("imgDMFSelection"));
    imgDMFSelection->setGeometry(0, 0, kLargeurChoix, kHauteurChoix);
    imgDMFSelection->setMouseTracking(true);
    imgDMFSelection->installEventFilter(this);
    cnrDMFSelection->resize(kLargeurChoix, kHauteurChoix);
    shpDMFSelection = new QWidget(imgDMFSelection);
    shpDMFSelection->setStyleSheet(QStringLiteral("border: 1px solid red;"));
    // The red frame lies under the pointer while a cell is aimed at, so it has to let the moves
    // and the release through to the picture.
    shpDMFSelection->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpDMFSelection->hide();
    cnrDMFSelection->hide();
}

// Rows below the first hold kinds 2r - 1 and 2r. At (10, 30) c is -1 and r is 1, which gives kind
// 1; at (60, 30) c is 0, which gives kind 2. Inside the picture the result runs from 0 to 20, the
// last cell being row 10 on the right.
int32_t frm_Attributs::GenreMarqueur(float x, float y) {
    int32_t c = int32_t(std::floor(x / kCellule)) - 1;
    const int32_t r = int32_t(std::floor(y / kRangee));
    // The first row is one wide cell for "no marker"; without this its left half would give -1.
    if (r == 0) c = 0;
    return 2 * r + c;
}

// Pixels from the left edge of the strip to the start of the line, which is also the anchor of the
// start marker in TracerDMF. An unknown kind gives 0, a line that begins at the edge.
int32_t frm_Attributs::RetraitDebut(int32_t genre) {
    if (genre == 0 || genre == 1) return 25;
    if (genre == 2) return 15;
    if (genre >= 3 && genre <= 16) return 25;
    switch (genre) {
    case 17: return 15;
    case 18: return 18;
    case 19: return 20;
    case 20: return 22;
    default: return 0;
    }
}

// Pixels measured back from the right edge: on the strip of 120, kind 4 gives 30, so the line ends
// and the end marker is anchored at x = 90. The values differ from the start ones because the end
// markers are placed differently in GenresApercu.
int32_t frm_Attributs::RetraitFin(int32_t genre) {
    if (genre == 0 || genre == 1) return 25;
    if (genre >= 2 && genre <= 8) return 30;
    if (genre >= 9 && genre <= 16) return 25;
    switch (genre) {
    case 17: return 20;
    case 18: return 23;
    case 19: return 25;
    case 20: return 27;
    default: return 0;
    }
}

// With a display factor of 1 the limits are 40 and 80: 39 is the start, 40 already the middle, 80
// already the end.
int32_t frm_Attributs::TiersMarqueur(float x) {
    const float f = D::FacteurAffichage;
    if (x < 40 * f) return 0;
    if (x < 80 * f) return 1;
    return 2;
}

// The guard stops the pane from writing a style back while it is being filled, since checking a
// radio button from code also lands here. The setting is stored before the calls below, as
// TracerDMF reads it from there.
void frm_Attributs::optDMFStyle_Click(int index) {
    if (vb::IsTrue(D::AffichageAttributsEnCours)) return;
    D::StyleTraitCourant = index;
    mod_DMF::AppliquerStyleTrait();
    // The canvas redraw is asked for in the freehand and Bezier modes with envelope type 0; the
    // strip is refreshed in every mode.
    if ((D::ModeOutil == OutilMainLevee || D::ModeOutil == OutilBezier) && D::TypeEnveloppePV == 0)
        mod_Tracer::Redessiner(true);
    TracerDMF();
}

// The loop makes the three buttons exclusive. It also checks the pressed button again when a
// second click on it has just switched it off.
void frm_Attributs::pbDMFSize_Click(int index) {
    for (size_t i = 0; i < pbDMFSize.size(); ++i) pbDMFSize[i]->setChecked(int(i) == index);
    // S, M and L become codes 1, 0 and 2, which EchelleApercu turns into scales 0.4, 0.6 and 0.8.
    D::TailleMarqueursCourante = index == 0 ? 1 : index == 1 ? 0 : 2;
    mod_DMF::AppliquerTailleMarqueurs();
    mod_Tracer::Redessiner(true);
    TracerDMF();
}

// Remembers which marker is being set; imgDMFSelection_MouseUp reads it when a kind is chosen. The
// chooser lines up with the left edge, the centre or the right edge of the strip: with widths 120
// and 100 it moves by 0, 10 or 20 pixels.
void frm_Attributs::cnrDMF_MouseDown(float x) {
    PositionMarqueur = TiersMarqueur(x);
    // mapTo needs an ancestor of the strip; this one is also the parent of the chooser, so the
    // point can go straight to move().
    const QPoint bande = cnrDMF->mapTo(cnrAttributsGlobal, QPoint(0, 0));
    const int w = cnrDMF->width(), l = cnrDMFSelection->width();
    int gauche = bande.x();
    if (PositionMarqueur == 1) gauche += (w - l) / 2;
    else if (PositionMarqueur == 2) gauche += w - l;
    cnrDMFSelection->move(gauche, bande.y() + cnrDMF->height());
    // Drawn at each opening, so marker templates made since the last one appear in it.
    imgDMFSelection->setPixmap(ImageChoix());
    cnrDMFSelection->show();
    cnrDMFSelection->raise();
}

// Shades the part of the strip that is not aimed at. On 120 pixels the start leaves 0 to 40 clear,
// the middle 40 to 80 and the end 80 to 120.
void frm_Attributs::cnrDMF_MouseMove(float x) {
    const int w = cnrDMF->width(), h = cnrDMF->height();
    switch (TiersMarqueur(x)) {
    case 0:
        shpDMF[0]->setGeometry(w / 3, 0, 2 * w / 3, h);
        shpDMF[0]->show();
        // One shade covers both other thirds here, so the second, perhaps left from the middle
        // position, is hidden.
        shpDMF[1]->hide();
        break;
    case 1:
        shpDMF[0]->setGeometry(0, 0, w / 3, h);
        // The width is what remains rather than w / 3, so the rounding loss goes to the last part:
        // for w = 121 it starts at 80 and is 41 wide.
        shpDMF[1]->setGeometry(2 * w / 3, 0, w - 2 * w / 3, h);
        shpDMF[0]->show();
        shpDMF[1]->show();
        break;
    default:
        shpDMF[0]->setGeometry(0, 0, 2 * w / 3, h);
        shpDMF[0]->show();
        shpDMF[1]->hide();
        break;
    }
}

void frm_Attributs::imgDMFSelection_MouseMove(float x, float y) {
    // The pointer has reached the chooser, so a closing started on the way by
    // cnrDMFGlobal_MouseMove is called off.
    TimerVisible.stop();
    const int c = int(std::floor(x / kCellule));
    // Top of the row in pixels: y = 60 gives 2 * 25 = 50.
    const int t = int(std::floor(y / kRangee)) * kRangee;
    const int W = imgDMFSelection->width();
    // W / 2 and W / 4 are the cell size, 50 by 25, because the picture is 100 wide; a change of
    // its proportions has to be carried over here.
    if (t != 0) shpDMFSelection->setGeometry(c * kCellule, t, W / 2, W / 4);
    else shpDMFSelection->setGeometry(0, 0, W, W / 4);
    shpDMFSelection->show();
}

void frm_Attributs::imgDMFSelection_MouseUp(float x, float y) {
    const int32_t genre = GenreMarqueur(x, y);
    // Paths keep their start marker in NbLignes and their end marker in NbColonnes, the fields
    // that hold a table's row and column counts. The start field is the default and the other two
    // positions replace it.
    int32_t ObjetDessin::*champ = &ObjetDessin::NbLignes;
    if (PositionMarqueur == 0) D::MarqueurDebutCourant = genre;
    else if (PositionMarqueur == 1) D::MarqueurMilieuCourant = genre, champ = &ObjetDessin::MarqueurMilieu;
    else D::MarqueurFinCourant = genre, champ = &ObjetDessin::NbColonnes;
    // Kind 0 is written like the others; that is how a marker is removed.
    PourLesChemins([champ, genre](ObjetDessin& o) { o.*champ = genre; });
    shpDMFSelection->hide();
    cnrDMFSelection->hide();
    for (QWidget* s : shpDMF) s->hide();
    TracerDMF();
    mod_Tracer::Redessiner(true);
    mod_Tracer::Redessiner(false);
}

// Closes the chooser without a choice: settings and objects stay as they are.
void frm_Attributs::cnrDMFSelection_Click() {
    cnrDMFSelection->hide();
    for (QWidget* s : shpDMF) s->hide();
}

// The shades go at once, but the chooser waits for the timer, which leaves time to cross from the
// strip to it. Each further move restarts the delay.
void frm_Attributs::cnrDMFGlobal_MouseMove() {
    for (QWidget* s : shpDMF) s->hide();
    if (cnrDMFSelection->isVisible()) TimerVisible.start();
}

void frm_Attributs::TimerVisible_Timer() {
    for (QWidget* s : shpDMF) s->hide();
    cnrDMFSelection->hide();
    // A QTimer repeats unless it is single-shot, so it is stopped once the chooser is closed.
    TimerVisible.stop();
}

namespace {

// How the preview places one marker: the template, stroked or filled; the
// mirror (x to -x, or to -x - 20) and the step along x, in marker units,
// before the scale; the shift in pixels after the move to the anchor; the
// copies and the pixels between them.
enum class Miroir { Aucun, Simple, Retour20 };
// Trace and Plein fill this by position, so the order of the first five fields must not change
// without them.
struct EtapeApercu {
    // Points at the shared handle, not at the path inside it, so the table can be built before the
    // template exists.
    const PathHandle* forme = nullptr;
    bool remplir = false;
    Miroir miroir = Miroir::Aucun;
    float pas = 0, decalage = 0;
    int copies = 1;
    float entre = 0;
};
// One template serves all three places, but each place needs its own mirror, step and shift to sit
// properly on its anchor.
struct GenreApercu {
    EtapeApercu debut, milieu, fin;
};

// Keeps the address of f, so f must outlive the table; a temporary handle would leave a dangling
// pointer.
EtapeApercu Trace(const PathHandle& f, Miroir m = Miroir::Aucun, float pas = 0, float decalage = 0) {
    return {&f, false, m, pas, decalage};
}
EtapeApercu Plein(const PathHandle& f, Miroir m = Miroir::Aucun, float pas = 0, float decalage = 0) {
    return {&f, true, m, pas, decalage};
}
// Works on its own copy of the step. Three copies 4 apart are shifted by 0, 4 and 8 pixels; with
// -4 they stack to the left, by 0, -4 and -8, away from the line at its start.
EtapeApercu Copies(EtapeApercu e, int n, float entre) {
    e.copies = n;
    e.entre = entre;
    return e;
}

// Kinds 1 to 20 of the preview (the canvas places its markers along the
// path instead, in mod_DMF).
const std::array<GenreApercu, 20>& GenresApercu() {
    using M = Miroir;
    // Built at the first call and kept; kind k is entry k - 1, so the order here is the numbering
    // used by the chooser and the insets. Middle groups are centred by their first shift: kind 19
    // stands at -2 and 2, kind 20 at -4, 0 and 4.
    static const std::array<GenreApercu, 20> genres = {{
        {Trace(D::PathFleche), Trace(D::PathFleche, M::Aucun, 0, 5), Trace(D::PathFleche)},
        {Trace(D::PathFleche, M::Simple), Trace(D::PathFleche, M::Retour20, 0, 5), Trace(D::PathFleche, M::Simple)},
        {Trace(D::PathTriangle), Trace(D::PathTriangle, M::Aucun, 10), Trace(D::PathTriangle, M::Aucun, 20)},
        {Trace(D::PathTriangle, M::Retour20), Trace(D::PathTriangle, M::Retour20, 0, 5),
         Trace(D::PathTriangle, M::Simple)},
        {Plein(D::PathTriangle), Plein(D::PathTriangle, M::Aucun, 10), Plein(D::PathTriangle, M::Aucun, 20)},
        {Plein(D::PathTriangle, M::Retour20), Plein(D::PathTriangle, M::Retour20, 0, 5),
         Plein(D::PathTriangle, M::Simple)},
        {Plein(D::PathFlecheEncoche), Plein(D::PathFlecheEncoche, M::Aucun, 0, 5),
         Plein(D::PathFlecheEncoche, M::Aucun, 10)},
        {Plein(D::PathFlecheEncoche, M::Retour20, 0, 10), Plein(D::PathFlecheEncoche, M::Retour20, 0, 5),
         Plein(D::PathFlecheEncoche, M::Simple)},
        {Copies(Trace(D::PathChevron), 3, -4), Copies(Trace(D::PathChevron), 3, 4), Copies(Trace(D::PathChevron), 3, 4)},
        {Copies(Trace(D::PathChevron, M::Simple), 3, -4), Copies(Trace(D::PathChevron, M::Retour20, 0, 6), 3, 4),
         Copies(Trace(D::PathChevron, M::Simple), 3, 4)},
        {Trace(D::PathCercle, M::Simple), Trace(D::PathCercle, M::Aucun, -10), Trace(D::PathCercle)},
        {Plein(D::PathCercle, M::Simple), Plein(D::PathCercle, M::Aucun, -10), Plein(D::PathCercle)},
        {Trace(D::PathCarre, M::Simple), Trace(D::PathCarre, M::Aucun, -10), Trace(D::PathCarre)},
        {Plein(D::PathCarre, M::Simple), Plein(D::PathCarre, M::Aucun, -10), Plein(D::PathCarre)},
        {Trace(D::PathLosange, M::Simple), Trace(D::PathLosange, M::Aucun, -10), Trace(D::PathLosange)},
        {Plein(D::PathLosange, M::Simple), Plein(D::PathLosange, M::Aucun, -10), Plein(D::PathLosange)},
        {Trace(D::PathBarre), Trace(D::PathBarre), Trace(D::PathBarre)},
        {Trace(D::PathBarreOblique, M::Simple), Trace(D::PathBarreOblique, M::Simple),
         Trace(D::PathBarreOblique, M::Simple)},
        {Copies(Trace(D::PathBarreOblique, M::Simple), 2, -4),
         Copies(Trace(D::PathBarreOblique, M::Simple, 0, -2), 2, 4),
         Copies(Trace(D::PathBarreOblique, M::Simple), 2, 4)},
        {Copies(Trace(D::PathBarreOblique, M::Simple), 3, -4),
         Copies(Trace(D::PathBarreOblique, M::Simple, 0, -4), 3, 4),
         Copies(Trace(D::PathBarreOblique, M::Simple), 3, 4)},
    }};
    return genres;
}

// The preview's marker scale of a size code: 0.6, 0.4 or 0.8; none otherwise.
double EchelleApercu(int32_t taille) {
    // Code 0 is the middle size, and the chooser uses it whatever size is set.
    switch (taille) {
    case 0: return 0.6;
    case 1: return 0.4;
    case 2: return 0.8;
    default: return 1;
    }
}

// Qt applies the left factor of a product first: mirror, step, scale, then the move to the anchor.
// For the middle marker of kind 2 at scale 0.6 and anchor 60, x = -5 becomes -15, then -9, then 56
// with its shift of 5.
void DessinerMarqueurApercu(QPainter& p, const EtapeApercu& e, QPointF ancre, double echelle) {
    // Both the missing step and the handle still empty are skipped, so the strip can be drawn
    // before the templates are made.
    if (!e.forme || !*e.forme) return;
    const QPainterPath chemin = (*e.forme)->toQPainterPath();
    QTransform forme;
    if (e.miroir == Miroir::Simple) forme = QTransform(-1, 0, 0, 1, 0, 0);
    else if (e.miroir == Miroir::Retour20) forme = QTransform(-1, 0, 0, 1, -20, 0);
    // The step comes before the scale and shrinks with the marker: 10 units at 0.6 are 6 pixels.
    // The shift is added after it and stays in pixels.
    forme *= QTransform::fromTranslate(e.pas, 0) * QTransform::fromScale(echelle, echelle);
    for (int i = 0; i < e.copies; ++i) {
        p.save();
        // setTransform replaces the current transform, so each copy is placed from the anchor and
        // not from the copy before it.
        p.setTransform(forme * QTransform::fromTranslate(ancre.x() + e.decalage + e.entre * i, ancre.y()));
        if (e.remplir) p.fillPath(chemin, Qt::black);
        else p.strokePath(chemin, QPen(Qt::black, 1));
        p.restore();
    }
}

// The chooser picture: row 0 a plain line (no marker), rows 1 to 10 kinds
// 2r - 1 and 2r, each cell a short line with the kind's middle marker.
QPixmap ImageChoix() {
    QPixmap image(kLargeurChoix, kHauteurChoix);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::gray);
    for (int r = 1; r <= 10; ++r) p.drawLine(0, r * kRangee, kLargeurChoix, r * kRangee);
    // Starts below the first row, which is a single cell.
    p.drawLine(kCellule, kRangee, kCellule, kHauteurChoix);
    p.setPen(Qt::black);
    p.drawLine(10, kRangee / 2, kLargeurChoix - 10, kRangee / 2);
    for (int genre = 1; genre <= 20; ++genre) {
        // The inverse of GenreMarqueur: kind 7 goes to row 4, left column, and a click there gives
        // 2 * 4 - 1 = 7. The two must change together.
        const int r = (genre + 1) / 2, c = (genre - 1) % 2;
        const QPointF centre(c * kCellule + kCellule / 2.0, r * kRangee + kRangee / 2.0);
        p.setPen(Qt::black);
        p.drawLine(QPointF(c * kCellule + 6, centre.y()), QPointF(c * kCellule + kCellule - 6, centre.y()));
        DessinerMarqueurApercu(p, GenresApercu()[size_t(genre - 1)].milieu, centre, EchelleApercu(0));
    }
    return image;
}

} // namespace

// The line between the insets of the start and end kinds, dashed by the
// current style, then the start, middle and end markers at their anchors.
void frm_Attributs::TracerDMF() {
    // Sizes come from the strip itself. With start kind 1 and end kind 4 on 120 pixels, the line
    // runs from 25 to 90 and the markers are anchored at those two ends.
    const int w = cnrDMF->width(), h = cnrDMF->height();
    const double y0 = h / 2.0 - 2;
    const int xs = RetraitDebut(D::MarqueurDebutCourant), xe = RetraitFin(D::MarqueurFinCourant);
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QPen stylo(Qt::black, 1);
    // Style 0 and values out of range keep the solid pen. The dashes touch the line alone, as the
    // markers are stroked with a pen of their own.
    if (D::StyleTraitCourant >= 1 && D::StyleTraitCourant <= 4) AppliquerStyleTrait(stylo, D::StyleTraitCourant);
    p.setPen(stylo);
    p.drawLine(QPointF(xs, y0), QPointF(w - xe, y0));
    const double echelle = EchelleApercu(D::TailleMarqueursCourante);
    // Null for kind 0, which has no marker, and for a kind outside the table, so the index stays
    // within its 20 entries.
    const auto genre = [](int32_t k) -> const GenreApercu* {
        return k >= 1 && k <= 20 ? &GenresApercu()[size_t(k - 1)] : nullptr;
    };
    if (const GenreApercu* g = genre(D::MarqueurDebutCourant))
        DessinerMarqueurApercu(p, g->debut, {double(xs), y0}, echelle);
    if (const GenreApercu* g = genre(D::MarqueurMilieuCourant))
        DessinerMarqueurApercu(p, g->milieu, {w / 2.0, y0}, echelle);
    if (const GenreApercu* g = genre(D::MarqueurFinCourant))
        DessinerMarqueurApercu(p, g->fin, {double(w - xe), y0}, echelle);
    // Painting ends before the image is shared with imageDMF_ and turned into the label's pixmap.
    p.end();
    imageDMF_ = image;
    cnrDMF->setPixmap(QPixmap::fromImage(image));
}
