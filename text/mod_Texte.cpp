/*
 * Appends runs to text objects, numbers their characters, and turns a run's attributes into the
 * font, string format and brush it is drawn with. CreerPolicesTexte first takes attributes from
 * the shared state of mod_Declaration, then builds the handles from the run's own fields.
 * Appending leaves offsets and the character count alone, so CalculerPositionsRuns must follow a
 * change of runs or their text.
 */
#include "text/mod_Texte.h"

#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "platform/gdip_string_format.h"
#include "platform/not_built.h"
#include "text/text_engine.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace mod_Texte {

namespace {

// OperationTexte is read here and not reset, so it must be set beforehand: left at 0, rebuilding a
// run's handles would also replace its own formatting with the current attributes.
void CopierAttributs(RunTexte& run) {
    namespace d = mod_Declaration;
    const int32_t op = d::OperationTexte;
    if (op == 0 || op == 1) run.Alignement = d::AlignementCourant;
    if (op == 0 || op == 2) run.Couleur = static_cast<int32_t>(d::CouleurRemplissage);
    if (op == 0 || op == 3) run.NomPolice = d::PoliceCourante;
    if (op == 0 || op == 4) run.Taille = d::TailleCourante;
    if (op == 0 || op == 5) run.Gras = d::GrasCourant;
    if (op == 0 || op == 6) run.Italique = d::ItaliqueCourant;
    if (op == 0 || op == 7) run.Souligne = d::SouligneCourant;
}

// A family that is not installed gives way to Calibri (or its face), else
// Arial; typing goes on in it, and the font box shows it.
void PrendrePoliceDeRepli(RunTexte& run) {
    namespace d = mod_Declaration;
    d::PoliceCourante = text_engine::PoliceInstallee(QStringLiteral("Calibri")) ? QStringLiteral("Calibri")
                                                                                 : QStringLiteral("Arial");
    run.NomPolice = d::PoliceCourante;
    main_window::SelectionnerPoliceCourante();
}

// The fallback comes first because the font is built from NomPolice.
void ConstruirePolice(RunTexte& run) {
    if (!text_engine::PoliceInstallee(run.NomPolice)) PrendrePoliceDeRepli(run);
    run.Police = std::make_shared<QFont>(text_engine::PoliceRun(run.NomPolice, run.Taille, run.Gras != 0,
                                                                run.Italique != 0, run.Souligne != 0));
}

} // namespace

int32_t AjouterRun(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet) return 0;
    objet->Runs.emplace_back();
    // The first run also has index 0, so this result alone does not reveal a missing object.
    return int32_t(objet->Runs.size()) - 1;
}

void CalculerPositionsRuns(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet) return;
    int32_t total = 0;
    for (RunTexte& run : objet->Runs) {
        // Texts of 3, 0 and 4 characters start at 0, 3 and 3, total 7: an empty run shares its
        // start with the next.
        run.Debut = total;
        run.Longueur = int32_t(run.Texte.size());
        total += run.Longueur;
    }
    objet->NbCaracteres = total;
}

void CreerPolicesTexte(int32_t n, int32_t r, bool attributsSeuls) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || r < 0 || size_t(r) >= objet->Runs.size()) return;
    RunTexte& run = objet->Runs[size_t(r)];
    CopierAttributs(run);
    // The old handles stay here, out of step with any attribute just changed until a full call.
    if (attributsSeuls) return;
    // Tested after the copy, so a nonzero current size wins and TailleOctet is then kept.
    if (run.Taille == 0) {
        run.Taille = run.TailleOctet;
        run.TailleOctet = 0;
    }
    ConstruirePolice(run);
    run.Format = std::make_shared<qb::GdipStringFormat>();
    // A size a file gives unusable keeps its value, but lines take the size
    // the run is drawn at.
    run.HauteurLigne = text_engine::TailleUtilisable(run.Taille) * 1.5F;
    const uint32_t argb = mGDIPlus::ConvertirRGBEnARGB(static_cast<uint32_t>(run.Couleur), 255);
    run.Brosse = std::make_shared<QBrush>(QColor::fromRgba(argb));
}

} // namespace mod_Texte
