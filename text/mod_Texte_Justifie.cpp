// Justified text: the runs cut into word, space and paragraph-mark tokens,
// each measured in its run's font (placed by mod_Texte_Contour.cpp).
#include "text/mod_Texte.h"

#include "document/page_objects.h"
#include "platform/vb_numbers.h"
#include "text/text_engine.h"

namespace mod_Texte {

namespace {

// An index, not a count: the token array is allocated with one entry more.
constexpr int32_t DernierJeton = 20000;
// The width a token keeps when its run is invalid or has no font.
constexpr float LargeurMesure = 200000.0F;
const QChar MarqueParagraphe(0xA4);
const QChar Espace(0x20);

// Cuts one run's text into tokens written from index `compte` on.
void DecouperRun(std::vector<LigneTexte>& lignes, int32_t& compte, int32_t r, const QString& texte) {
    // Each pass moves off forward by at least one character. "ab  c¤" gives five tokens, at
    // positions 0, 2, 3, 4 and 5: each space is a token of its own.
    int32_t off = 0;
    while (off < texte.size()) {
        LigneTexte jeton;
        jeton.Run = r;
        jeton.Position = off;
        const QChar c = texte.at(off);
        // The mark's token carries no text, only its flags, so measuring has to supply a character
        // for it.
        if (c == MarqueParagraphe) {
            jeton.EstParagraphe = vb::True;
            jeton.DebutLigne = vb::True;
            ++off;
        } else if (c == Espace) {
            jeton.Texte = QString(Espace);
            jeton.EstEspace = vb::True;
            ++off;
        } else {
            int32_t fin = off;
            while (fin < texte.size() && texte.at(fin) != MarqueParagraphe && texte.at(fin) != Espace) ++fin;
            jeton.Texte = texte.mid(off, fin - off);
            off = fin;
        }
        // Past the last index a token is counted but not stored, which keeps the write inside the
        // array.
        if (compte <= DernierJeton) lignes[size_t(compte)] = std::move(jeton);
        ++compte;
    }
}

} // namespace

void DecouperMotsTexte(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet) return;
    // Only the first run is tested: when it is empty, the text gets a single blank token.
    if (objet->Runs.empty() || objet->Runs[0].Texte.isEmpty()) {
        objet->Lignes.assign(1, LigneTexte{});
        return;
    }
    objet->Lignes.assign(size_t(DernierJeton) + 1, LigneTexte{});
    int32_t compte = 0;
    // The count runs on from one run to the next, but words are cut run by run, so a word that
    // spans two runs becomes two tokens.
    for (size_t r = 0; r < objet->Runs.size(); ++r) DecouperRun(objet->Lignes, compte, int32_t(r), objet->Runs[r].Texte);
    // One entry is kept beyond the count: five tokens leave six entries, the last one blank.
    objet->Lignes.resize(size_t(compte) + 1);
}

void MesurerMotsTexte(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet) return;
    for (LigneTexte& l : objet->Lignes) {
        const bool runValide = l.Run >= 0 && size_t(l.Run) < objet->Runs.size();
        const float hauteurRun = runValide ? objet->Runs[size_t(l.Run)].HauteurLigne : 0.0F;
        l.Largeur = LargeurMesure;
        l.Hauteur = hauteurRun;
        if (!runValide || !objet->Runs[size_t(l.Run)].Police) continue;
        // A paragraph mark takes the width of "A" and a space that of a full stop; words are
        // measured as they are.
        const QString mesure = vb::IsTrue(l.EstParagraphe) ? QStringLiteral("A")
                               : vb::IsTrue(l.EstEspace)   ? QStringLiteral(".")
                                                           : l.Texte;
        const QSizeF boite = text_engine::Mesurer(*objet->Runs[size_t(l.Run)].Police, mesure);
        l.Largeur = float(boite.width());
        // The mark keeps its run's line height, so the "A" affects only its width.
        l.Hauteur = vb::IsTrue(l.EstParagraphe) ? hauteurRun : float(boite.height());
    }
}

} // namespace mod_Texte
