// The marked selection shapes of picture mode as brush strokes: their
// outlines flattened and walked curve by curve, either painted at once with
// the current brush (cmdPlay) or turned into the recorded strokes that a
// canvas click replays, with the pressure profile of the pressure editor.
//
// The recorded strokes are the canvas's stroke buffers (PointsTraits,
// PressionsTraits, FinsTraits): index 0 carries no stroke point, each curve
// follows the previous one, and FinsTraits[k] is the last index of curve k.
// They are sized from the flattened point count, so a long outline is never
// cut; the mouse recording's per-stroke cap does not apply here.
#include "ui/frm_Vignette.h"

#include "brushes/mod_Pinceau.h"
#include "canvas/CanvasView.h"
#include "brushes/state_pression.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/coarse_clock.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/frm_SVG.h"
#include "ui/state_ribbon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace D = mod_Declaration;

namespace {

bool Vrai(vb::Bool16 b) { return b != vb::False; }

// Set while a conversion or a direct replay walks the curves.
bool g_rejeuEnCours = false;

// While the curves are walked, the user's input is held back but for
// Escape, which asks the walk to stop: a click could otherwise start a
// second replay or change the marks under the walk.
class FiltreRejeu : public QObject {
protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) D::Echap.store(true);
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Drop: return true;
        default: return false;
        }
    }
};

// Holds the walk's state: the flag, the input filter, and when events were
// last let through (at most every few milliseconds, so that the events do not
// dominate a long walk; the first look is at once).
class GardeRejeu {
public:
    GardeRejeu() {
        g_rejeuEnCours = true;
        if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(&filtre_);
    }
    ~GardeRejeu() {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(&filtre_);
        g_rejeuEnCours = false;
    }
    GardeRejeu(const GardeRejeu&) = delete;
    GardeRejeu& operator=(const GardeRejeu&) = delete;

    // Lets pending events through (Escape among them); true when Escape asked to stop.
    static bool Abandon() {
        if (QCoreApplication::instance() && (dernierPassage_ < 0 || qb::MaintenantGrossierMs() - dernierPassage_ >= kIntervalleMs)) {
            QCoreApplication::processEvents();
            dernierPassage_ = qb::MaintenantGrossierMs();
        }
        return D::Echap.load();
    }
    static void Redemarrer() { dernierPassage_ = -1; }

private:
    static constexpr int64_t kIntervalleMs = 15;
    static inline int64_t dernierPassage_ = -1;
    FiltreRejeu filtre_;
};

void ActiverBoutons(bool actifs) {
    frm_Vignette* panneau = frm_Vignette::Instance();
    if (!panneau) return;
    if (panneau->cmdPlay) panneau->cmdPlay->setEnabled(actifs);
    if (panneau->cmdPlayFast) panneau->cmdPlayFast->setEnabled(actifs);
}

// The marked shapes in document units, each flattened by itself: figures
// flatten one by one, so the points are those of all the shapes flattened as
// one path, without making that large path. Object outlines are in document
// units already, drawn selections sit at the picture's position.
std::vector<qb::GdipPath> CheminsMarques() {
    std::vector<qb::GdipPath> chemins;
    const auto& formes = D::SelectionsMatricielles;
    const int32_t n = std::min<int32_t>(D::NombreSelectionsMatricielles, int32_t(formes.size()) - 1);
    chemins.reserve(size_t(std::max(n, 0))); // a path is copied, not moved, when the list grows
    for (int32_t i = 1; i <= n; ++i) {
        const FormeSelection& forme = formes[size_t(i)];
        if (!Vrai(forme.Active) || !forme.Chemin) continue;
        qb::GdipPath copie = *forme.Chemin;
        QTransform matrice = forme.Matrice ? *forme.Matrice : QTransform();
        if (i > D::LimiteSelectionsMatricielles)
            qb::TranslateMatrix(matrice, D::ImagePositionX, D::ImagePositionY, qb::MatrixOrder::Append);
        copie.Transform(matrice);
        copie.Flatten(0.25f);
        chemins.push_back(std::move(copie));
    }
    return chemins;
}

// One figure of a flattened marked shape.
struct FigureMarquee {
    const qb::GdipPath* chemin;
    qb::GdipPath::Figure f;
};

// A closed figure ends on its first point again, so that its stroke goes all round.
bool RevientAuDepart(const FigureMarquee& figure) {
    const std::vector<QPointF>& points = figure.chemin->Points();
    const qb::GdipPath::Figure& f = figure.f;
    return f.closed && f.last > f.first && points[size_t(f.first)] != points[size_t(f.last)];
}

size_t TailleCourbe(const FigureMarquee& figure) {
    return size_t(figure.f.last - figure.f.first + 1) + (RevientAuDepart(figure) ? 1 : 0);
}

// The curve of one figure, in `courbe` (one buffer serves every figure).
void Courbe(const FigureMarquee& figure, std::vector<QPointF>& courbe) {
    const std::vector<QPointF>& points = figure.chemin->Points();
    courbe.assign(points.begin() + figure.f.first, points.begin() + figure.f.last + 1);
    if (RevientAuDepart(figure)) courbe.push_back(courbe.front());
}

// Gathers the marked curves, one per figure, and hands each to `parCourbe`,
// which writes from the index it is given; the stroke buffers are sized for
// every point and cut to what was written. Returns the last index written.
template <class ParCourbe> int32_t ParcourirCourbesMarquees(ParCourbe&& parCourbe) {
    const std::vector<qb::GdipPath> chemins = CheminsMarques();
    std::vector<FigureMarquee> figures;
    for (const qb::GdipPath& chemin : chemins)
        for (const qb::GdipPath::Figure& f : chemin.Figures()) figures.push_back({&chemin, f});
    size_t total = 1;
    for (const FigureMarquee& f : figures) total += TailleCourbe(f);
    D::PointsTraits.assign(total, QPointF());
    D::PressionsTraits.assign(total, 0.0f);
    D::FinsTraits.assign(figures.size() + 1, 0);
    int32_t dernier = 0;
    size_t k = 0;
    std::vector<QPointF> courbe;
    GardeRejeu::Redemarrer();
    while (k < figures.size()) {
        Courbe(figures[k], courbe);
        int32_t nombre = 0;
        parCourbe(courbe, dernier + 1, nombre);
        dernier += nombre;
        D::FinsTraits[++k] = dernier;
        if (GardeRejeu::Abandon()) break;
    }
    // Curves left unwalked after Escape carry no stroke end.
    D::FinsTraits.resize(k + 1);
    D::PointsTraits.resize(size_t(dernier) + 1);
    D::PressionsTraits.resize(size_t(dernier) + 1);
    D::Echap.store(false);
    return dernier;
}

// The pressure profile over indices 0..T of all curves together: a rise from
// the level-in over the length-in, full pressure, then a fall to the level-out
// after the length-out.
void AppliquerProfil(int32_t T) {
    auto& p = D::PressionsTraits;
    const auto fixer = [&p, T](int32_t j, double v) {
        if (j >= 0 && j <= T && size_t(j) < p.size()) p[size_t(j)] = float(v);
    };
    const int32_t a = std::max(1, vb::CLng(double(D::LongueurEntree) * T));
    for (int32_t j = 0; j <= a; ++j) fixer(j, D::NiveauEntree + (1.0 - D::NiveauEntree) * j / a);
    const int32_t b = vb::CLng(double(D::LongueurSortie) * T);
    for (int32_t j = a; j <= b; ++j) fixer(j, 1.0);
    const int32_t h = T - b == 0 ? 1 : T - b;
    const double chute = 1.0 - D::NiveauSortie;
    for (int32_t j = std::max(b, 0); j <= T; ++j) fixer(j, chute * b / h + 1.0 - chute * j / h);
}

// One point in m of a curve of n + 1 points is painted: about 2000 dabs a
// curve, 200 in fast replay.
int32_t PasRejeu(int32_t n) {
    const double facteur = Vrai(D::Option3158) ? 0.005 : 0.0005;
    return std::max(1, vb::CLng(n * facteur + 1));
}

// Drawn selections are in the picture's units: the current object's matrix
// brings them to the document's. Object outlines are there already.
void VersDocument(std::vector<QPointF>& Points) {
    if (Vrai(D::PremierGroupeSelections)) return;
    if (D::ObjetCourant < 1 || size_t(D::ObjetCourant) >= D::Objets.size()) return;
    if (const MatrixHandle& matrice = D::Objets[size_t(D::ObjetCourant)].Matrice)
        for (QPointF& p : Points) p = matrice->map(p);
}

// Writes the points of one curve the replay takes from index Debut: the
// first (its pressure left as it is), then one in m and the last with
// pressure 1, or every point of an object outline unless replay is fast.
// `pointPris` sees each point written after the first. Escape stops it
// between points. Returns the number written.
template <class PointPris> int32_t ParcourirCourbe(const std::vector<QPointF>& Points, int32_t Debut, PointPris&& pointPris) {
    if (Points.empty() || Debut < 1 || size_t(Debut) >= D::PointsTraits.size()) return 0;
    const int32_t n = int32_t(Points.size()) - 1;
    const int32_t m = PasRejeu(n);
    const bool tousLesPoints = Vrai(D::PremierGroupeSelections) && !Vrai(D::Option3158);
    D::PressionStylet = 1;
    D::PointsTraits[size_t(Debut)] = Points[0];
    int32_t nombre = 1;
    for (int32_t j = 1; j <= n; ++j) {
        const bool pas = j % m == 0;
        if (pas || tousLesPoints || j == n) {
            const size_t i = size_t(Debut) + size_t(nombre);
            if (i >= D::PointsTraits.size()) break;
            D::PointsTraits[i] = Points[size_t(j)];
            D::PressionsTraits[i] = 1;
            ++nombre;
            pointPris(Points[size_t(j)]);
        }
        if (pas && GardeRejeu::Abandon()) break;
    }
    return nombre;
}

} // namespace

bool frm_Vignette::RejeuEnCours() { return g_rejeuEnCours; }

void frm_Vignette::AjouterCourbeAuTrace(std::vector<QPointF>& Points, int32_t Debut, int32_t& Nombre) {
    VersDocument(Points);
    Nombre = ParcourirCourbe(Points, Debut, [](QPointF) {});
}

void frm_Vignette::PeindreCourbe(std::vector<QPointF>& Points, int32_t Debut, int32_t& Nombre) {
    Nombre = 0;
    frm_SVG* fenetre = frm_SVG::Instance();
    if (Points.empty() || !fenetre) return;
    const auto ecran = [](QPointF p) { return QPointF(D::Zoom * p.x() + D::DecalageX, D::Zoom * p.y() + D::DecalageY); };
    VersDocument(Points);
    const QPointF depart = ecran(Points[0]);
    D::PressionStylet = 1;
    fenetre->picDraw_MouseDown(1, 0, float(depart.x()), float(depart.y()));
    Nombre = ParcourirCourbe(Points, Debut, [&ecran](QPointF p) {
        const QPointF e = ecran(p);
        D::SourisX = float(e.x());
        D::SourisY = float(e.y());
        mod_Pinceau::AppliquerPinceau();
    });
    mod_Pinceau::TerminerPinceau();
}

void frm_Vignette::Courbe2DataMouse() {
    if (g_rejeuEnCours) return;
    ActiverBoutons(false);
    D::Echap.store(false);
    int32_t T = 0;
    {
        GardeRejeu garde;
        T = ParcourirCourbesMarquees(AjouterCourbeAuTrace);
    }
    if (T == 0) {
        D::TraceEnregistre = vb::False;
        ActiverBoutons(true);
        return;
    }
    AppliquerProfil(T);
    ActiverBoutons(true);
    D::TraceEnregistre = vb::True;
}

void frm_Vignette::cmdPlay_Click() {
    if (g_rejeuEnCours) return;
    ActiverBoutons(false);
    if (frm_SVG* fenetre = frm_SVG::Instance(); fenetre && fenetre->picDraw)
        fenetre->picDraw->setFocus();
    D::Echap.store(false);
    D::RejeuTrace = vb::False;
    if (D::SousModeOutil == tool_modes::RetoucheSelection) {
        D::SousModeOutil = tool_modes::RetouchePinceau;
        mod_PreparationFinir::Finir(false);
    }
    {
        GardeRejeu garde;
        ParcourirCourbesMarquees(PeindreCourbe);
    }
    mod_UndoRedo::SauverEtat(true);
    ActiverBoutons(true);
    D::TraceEnregistre = vb::True;
    D::Option3158 = vb::False;
}
