/*
 * Turns recorded brush strokes into a selection shape. All strokes share one point buffer and one
 * pressure buffer, and FinsTraits marks where each stroke stops. Starting a recording resets
 * these, closing a stroke adds its end, and finishing builds one path from them before the views
 * are redrawn.
 */
#include "brushes/mod_SaveMouse.h"

#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Pinceau.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/mod_UndoRedo.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"

#include <algorithm>
#include <memory>

namespace mod_SaveMouse {

namespace D = mod_Declaration;

namespace {

// Room allocated at the start of a recording; strokes grow it as they need.
constexpr size_t kPointsDepart = 100001;

int32_t FinDernierTrait() { return D::FinsTraits.empty() ? 0 : D::FinsTraits.back(); }

} // namespace

void ActiverEnregistrementSouris() {
    if (vb::IsTrue(D::EnregistrementSouris)) {
        D::PointsTraits.assign(kPointsDepart, QPointF());
        D::PressionsTraits.assign(kPointsDepart, 0.0f);
        D::FinsTraits = {0};
        D::NombrePointsTrait = 0;
        D::Option3001 = vb::False;
        mod_BrosseSub::DefinirClipSelection();
        mod_Pinceau::InitialiserCalquePinceau();
    } else {
        TerminerEnregistrementSouris();
    }
    mod_UndoRedo::SauverEtat(true);
}

// Points start at index 1, after the leading 0 of FinsTraits. Strokes of 3 and 2 points give {0,
// 3, 5}: indices 1 to 3, then 4 to 5.
void TerminerTraitEnregistre() {
    if (D::FinsTraits.empty()) D::FinsTraits.push_back(0);
    const int32_t e = FinDernierTrait();
    const int32_t c = std::clamp(D::NombrePointsTrait, 0, D::TailleMaxTrait);
    // One more than the last index e + c; the resize drops the unused room beyond it.
    const size_t taille = size_t(e) + size_t(c) + 1;
    D::PointsTraits.resize(taille);
    D::PressionsTraits.resize(taille);
    D::FinsTraits.push_back(e + c);
    D::NombrePointsTrait = 0;
    D::TraceEnregistre = vb::True;
}

void TerminerEnregistrementSouris() {
    CreerFormeDepuisTraces();
    mod_Tracer::RedessinerImage();
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

void CreerFormeDepuisTraces() {
    // A lone leading 0 means no stroke was closed.
    if (D::FinsTraits.size() < 2) return;
    busy_cursor::CurseurAttenteTemporaire attente;
    auto& formes = D::SelectionsMatricielles;
    // Slot 0 is filled first, so a new shape's index is at least 1.
    if (formes.empty()) formes.resize(1);
    const int32_t k = int32_t(formes.size());
    FormeSelection forme;
    forme.Ouverte = vb::True;
    forme.Chemin = std::make_shared<qb::GdipPath>(qb::FillMode::Alternate);
    for (size_t s = 1; s < D::FinsTraits.size(); ++s) {
        const int32_t debut = D::FinsTraits[s - 1] + 1, fin = D::FinsTraits[s];
        // A stroke without points repeats the previous end, so fin < debut and it is skipped.
        if (fin < debut || size_t(fin) >= D::PointsTraits.size()) continue;
        qb::GdipPath trait(qb::FillMode::Winding);
        trait.AddLines(std::vector<QPointF>(D::PointsTraits.begin() + debut, D::PointsTraits.begin() + fin + 1));
        forme.Chemin->AddPath(trait, false);
    }
    forme.Matrice = std::make_shared<QTransform>();
    // The picture's offset is removed first, then the inverse matrix applies, if there is one.
    QTransform M = QTransform::fromTranslate(-D::ImagePositionX, -D::ImagePositionY);
    if (D::MatriceInverse) M *= *D::MatriceInverse;
    forme.Chemin->Transform(M);
    formes.push_back(std::move(forme));
    // Holds the last index, which is the size less one.
    D::NombreSelectionsMatricielles = k;
    mod_Vignette::EffacerMarquesCalques();
    formes[size_t(k)].Active = vb::True;
    D::SelectionPresente = vb::True;
    D::PremierGroupeSelections = vb::False;
}

} // namespace mod_SaveMouse
