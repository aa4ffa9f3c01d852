#include "document/mod_Selection2Path.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/contour_tracing.h"
#include "document/page_objects.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"

#include <QTransform>
#include <limits>
#include <memory>
#include <vector>

namespace mod_Selection2Path {

namespace D = mod_Declaration;

namespace {

// The edge map stores 9 x the edge number in 32 bits: a mask whose edge
// bound passes that cannot be traced without overflow.
bool Tracable(int64_t capacite) { return capacite > 0 && capacite * 9 < std::numeric_limits<int32_t>::max(); }

// The edge tables of the traces, kept between them: the user traces one
// mask after another at the size of the preview.
contour_tracing::TablesAretes& Tables() {
    static contour_tracing::TablesAretes tables;
    return tables;
}

// The mask's plane, kept between traces as the tables are.
std::vector<uint8_t>& Plan() {
    static std::vector<uint8_t> plan;
    return plan;
}

// The new shape, made the whole selection.
void Selectionner(int32_t k) {
    mod_Vignette::EffacerMarquesCalques();
    D::PremierGroupeSelections = vb::False;
    D::SelectionPresente = vb::True;
    D::SelectionsMatricielles[size_t(k)].Active = vb::True;
    D::NombreSelectionsMatricielles = k;
}

} // namespace

void MasqueVersChemin() {
    const int32_t w = D::LargeurApercu, h = D::HauteurApercu;
    if (w < 1 || h < 1) return;
    const int64_t capacite = contour_tracing::CapaciteAretes(w, h);
    if (!Tracable(capacite)) {
        vb::MsgBox(captions_propres::Texte(captions_propres::MasqueTropGrand).arg(w).arg(h), vb::vbExclamation);
        return;
    }
    if (D::DataMask.size() < size_t(w) * size_t(h) * 4) return;
    busy_cursor::CurseurAttenteTemporaire attente;
    // The selected pixels as one byte each, the mask untouched.
    std::vector<uint8_t>& plan = Plan();
    plan.resize(size_t(w) * size_t(h));
    contour_tracing::PlanDuBleu(D::DataMask.data(), plan.size(), plan.data());
    contour_tracing::Aretes& a = Tables().Preparer(w, h, capacite);
    uint8_t couvreBord = 0;
    a.nombre = TRACE_GetDataPlan(plan.data(), a.bordures.data(), a.index.data(), w, h, &couvreBord);
    Tables().NoterPixels();
    if (a.nombre <= 0 || a.nombre > capacite) return;

    auto& formes = D::SelectionsMatricielles;
    if (formes.empty()) formes.resize(1);
    const int32_t k = int32_t(formes.size());
    FormeSelection forme;
    forme.Matrice = std::make_shared<QTransform>();
    forme.Chemin = std::make_shared<qb::GdipPath>(qb::FillMode::Alternate);
    const float sx = D::ImageAffLargeur > 0 ? float(w) / float(D::ImageAffLargeur) : 1.0f;
    const float sy = D::ImageAffHauteur > 0 ? float(h) / float(D::ImageAffHauteur) : 1.0f;
    contour_tracing::BalayerPlan(plan.data(), a, {sx, sy, D::ImagePositionX, D::ImagePositionY}, *forme.Chemin);
    if (couvreBord != 0) {
        // No edge runs along the picture's border then: the object's outline
        // stands for the outer edge.
        forme.AvecContourObjet = vb::True;
        if (const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant); objet && objet->Chemin)
            forme.Chemin->AddPath(*objet->Chemin, false);
    }
    forme.Chemin->Transform(QTransform::fromTranslate(-D::ImagePositionX, -D::ImagePositionY));
    formes.push_back(std::move(forme));
    Selectionner(k);
}

} // namespace mod_Selection2Path
