// The measuring helpers of the layout, and the move of trailing spaces
// between runs that comes before every line-by-line layout.
#include "text/mod_Texte.h"

#include "core/state_resources.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "text/text_engine.h"

#include <QFont>
#include <QTransform>
#include <algorithm>

namespace mod_Texte {

namespace {

// The box of the measuring calls: wide enough that nothing wraps.
constexpr float LargeurMesure = 200000.0F;
constexpr float PlatitudeContour = 0.1F;

const RunTexte* RunDe(int32_t n, int32_t r) {
    const ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || r < 0 || size_t(r) >= objet->Runs.size()) return nullptr;
    return &objet->Runs[size_t(r)];
}

PointF Transforme(const QTransform& m, PointF p) {
    const QPointF q = m.map(QPointF(p.X, p.Y));
    return {float(q.x()), float(q.y())};
}

// The layout would put this run's caret out of its text: it is brought back
// to the nearest place inside the runs.
void BornerSelection(const std::vector<RunTexte>& runs) {
    namespace d = mod_Declaration;
    const int32_t dernier = std::max(int32_t(runs.size()) - 1, 0);
    auto borner = [&](int32_t& run, int32_t& position) {
        run = std::clamp(run, 0, dernier);
        const int32_t longueur = runs.empty() ? 0 : int32_t(runs[size_t(run)].Texte.size());
        position = std::clamp(position, 0, longueur);
    };
    borner(d::SelRunDebut, d::SelPosDebut);
    borner(d::SelRunFin, d::SelPosFin);
}

} // namespace

int32_t CompterCaracteresTenant(int32_t n, int32_t r, const QString& chaine, float largeur, float hauteur) {
    Q_UNUSED(hauteur);
    const RunTexte* run = RunDe(n, r);
    if (!run || !run->Police) return 0;
    return text_engine::CompterTenant(*run->Police, chaine, largeur);
}

int32_t ChercherCoupureMot(const QString& chaine, int32_t longueurTotale, int32_t nombreTenant) {
    if (longueurTotale == nombreTenant) return nombreTenant;
    const qsizetype depuis = std::min<qsizetype>(nombreTenant, chaine.size()) - 1;
    if (depuis < 0) return nombreTenant;
    const qsizetype p = chaine.lastIndexOf(QLatin1Char(' '), depuis);
    return p >= 0 ? int32_t(p + 1) : nombreTenant;
}

QRectF MesurerChaineRun(int32_t n, int32_t r, const QString& chaine, float x, float y) {
    const RunTexte* run = RunDe(n, r);
    if (!run) return QRectF(x, y, LargeurMesure, 0);
    if (!run->Police) return QRectF(x, y, LargeurMesure, run->HauteurLigne);
    return QRectF(QPointF(x, y), text_engine::Mesurer(*run->Police, chaine));
}

void AplatirContourTexte(int32_t n, std::vector<PointF>& points, int32_t& nombre, std::array<PointF, 2>& coins) {
    const ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet) return;
    bool inversible = true;
    const QTransform inverse = objet->Matrice ? objet->Matrice->inverted(&inversible) : QTransform();
    qb::GdipPath plat = objet->Chemin ? *objet->Chemin : qb::GdipPath();
    plat.Flatten(PlatitudeContour);
    nombre = plat.PointCount();
    points.assign(size_t(nombre) + 1, PointF{});
    for (int32_t k = 0; k < nombre; ++k) {
        const QPointF& p = plat.Points()[size_t(k)];
        points[size_t(k)] = {float(p.x()), float(p.y())};
    }
    coins = {objet->PointsCadre[0], objet->PointsCadre[1]};
    // A matrix that cannot be inverted leaves everything where it is.
    if (!inversible) return;
    for (int32_t k = 0; k < nombre; ++k) points[size_t(k)] = Transforme(inverse, points[size_t(k)]);
    for (PointF& coin : coins) coin = Transforme(inverse, coin);
}

int32_t CompterEspacesFinaux(const QString& texte) {
    int32_t k = 0;
    while (k < texte.size() && texte.at(texte.size() - 1 - k) == QLatin1Char(' ')) ++k;
    return k;
}

void ReporterEspacesFinaux(int32_t n) {
    namespace d = mod_Declaration;
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet) return;
    std::vector<RunTexte>& runs = objet->Runs;
    // Only the text being edited has a caret to keep on its character.
    const bool edite = n == d::ObjetCourant;
    size_t i = 0;
    while (i + 1 < runs.size()) {
        const int32_t k = CompterEspacesFinaux(runs[i].Texte);
        if (k == 0 || runs[i + 1].Texte.startsWith(QChar(0xA4))) {
            ++i;
            continue;
        }
        // A caret among the spaces that move (after a space just typed at
        // the end of a run) goes with them: left behind, the next character
        // typed would land before them.
        const int32_t reste = int32_t(runs[i].Texte.size()) - k;
        const bool caretDansEspaces = edite && d::SelRunDebut == int32_t(i) && d::SelRunFin == d::SelRunDebut &&
                                      d::SelPosDebut > reste && d::SelPosFin == d::SelPosDebut;
        runs[i].Texte.chop(k);
        runs[i + 1].Texte.prepend(QString(k, QLatin1Char(' ')));
        const int32_t suivant = int32_t(i) + 1;
        const bool caretDansSuivant = edite && d::SelRunDebut == suivant && d::SelRunFin == d::SelRunDebut;
        if (caretDansEspaces) {
            d::SelRunDebut = d::SelRunFin = suivant;
            d::SelPosDebut = d::SelPosFin = d::SelPosDebut - reste;
        }
        if (!runs[i].Texte.isEmpty()) {
            if (caretDansSuivant) {
                d::SelPosDebut += k;
                d::SelPosFin += k;
            }
            ++i;
            continue;
        }
        runs.erase(runs.begin() + std::ptrdiff_t(i)); // its font, format and brush with it
        if (caretDansSuivant) {
            d::SelRunDebut -= 1;
            d::SelRunFin -= 1;
            d::SelPosDebut += k;
            d::SelPosFin += k;
        } else if (edite && (d::SelRunDebut > suivant || caretDansEspaces)) {
            d::SelRunDebut -= 1;
            d::SelRunFin -= 1;
        }
    }
    if (runs.size() > 1 && runs.back().Texte.isEmpty()) runs.pop_back();
    if (edite) BornerSelection(runs);
}

} // namespace mod_Texte
