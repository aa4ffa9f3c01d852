/*
 * Edits the run list in place through the shared caret variables. The caret is checked first, so a
 * bad position leaves text, offsets and ligature flags as they were.
 */
#include "text/run_insertion.h"

#include "canvas/input/state_input.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"

namespace run_insertion {

void InsererAuCaret(std::vector<RunTexte>& runs, const QString& s, bool ligature) {
    using namespace mod_Declaration;
    if (SelRunDebut < 0 || size_t(SelRunDebut) >= runs.size()) return;
    RunTexte& run = runs[size_t(SelRunDebut)];
    int32_t position = SelPosDebut;
    if (position < 0 || position > run.Texte.size()) return;
    const qsizetype avant = run.Texte.size();
    if (ligature) {
        if (position >= 2) {
            const QChar oe = LigatureOe ? QChar(0x0153) : QChar(0x0152);
            run.Texte.replace(position - 2, 2, QString(oe));
            position -= 1;
        }
        LigatureO = LigatureOMajuscule = LigatureOe = LigatureOeMajuscule = vb::False;
    }
    run.Texte.insert(position, s);
    // Net growth, ligature included: with LigatureOe set, typing "u" at offset 3 of "soe" gives
    // "sœu", so 3 - 3 = 0 and the later runs stay put.
    const int32_t ecart = int32_t(run.Texte.size() - avant);
    run.Longueur = int32_t(run.Texte.size());
    for (size_t r = size_t(SelRunDebut) + 1; r < runs.size(); ++r) runs[r].Debut += ecart;
    SelPosDebut = position + 1;
    SelRunFin = SelRunDebut;
    SelPosFin = SelPosDebut;
}

} // namespace run_insertion
