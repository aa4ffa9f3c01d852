// Copy, cut, paste and select all in the text being edited. The copy puts the
// selection on the system clipboard twice (RTF and plain text) and keeps the
// selected runs in the internal clipboard PressePapierTexte; the paste takes
// those runs back (merged into neighbouring runs of the same style), or the
// clipboard's plain text when the internal clipboard holds nothing.
// Paragraph marks "¤" travel as CR LF in plain text.
#include "text/mod_Texte.h"

#include "core/main_window.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "platform/ansi_codec.h"
#include "platform/clipboard.h"
#include "platform/rich_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mod_Texte {

namespace {

namespace D = mod_Declaration;

const QChar Marque(0x00A4);
const QString CRLF = QStringLiteral("\r\n");

ObjetDessin* ObjetTexte(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || objet->TypeObjet != object_kinds::GenreTexte) return nullptr;
    return objet;
}

struct Selection {
    int32_t rd = 0, pd = 0, rf = 0, pf = 0;
};

// The selection in text order with its offsets inside their runs; false when
// either end names a run that does not exist.
bool LireSelection(const ObjetDessin& objet, Selection& s) {
    const int32_t nb = int32_t(objet.Runs.size());
    s = {D::SelRunDebut, D::SelPosDebut, D::SelRunFin, D::SelPosFin};
    if (s.rd < 0 || s.rd >= nb || s.rf < 0 || s.rf >= nb) return false;
    s.pd = std::clamp(s.pd, 0, int32_t(objet.Runs[size_t(s.rd)].Texte.size()));
    s.pf = std::clamp(s.pf, 0, int32_t(objet.Runs[size_t(s.rf)].Texte.size()));
    if (std::make_pair(s.rf, s.pf) < std::make_pair(s.rd, s.pd)) {
        std::swap(s.rd, s.rf);
        std::swap(s.pd, s.pf);
    }
    return true;
}

void EcrireSelection(int32_t rd, int32_t pd, int32_t rf, int32_t pf) {
    D::SelRunDebut = rd;
    D::SelPosDebut = pd;
    D::SelRunFin = rf;
    D::SelPosFin = pf;
}

// The selected part of run r: from the start offset in the first run, up to
// the end offset in the last, the whole text in between.
QString MorceauSelection(const ObjetDessin& objet, const Selection& s, int32_t r) {
    const QString& t = objet.Runs[size_t(r)].Texte;
    if (s.rd == s.rf) return t.mid(s.pd, s.pf - s.pd);
    if (r == s.rd) return t.mid(s.pd);
    if (r == s.rf) return t.left(s.pf);
    return t;
}

QString TexteBrutSelection(const ObjetDessin& objet, const Selection& s) {
    QString texte;
    for (int32_t r = s.rd; r <= s.rf; ++r) texte += MorceauSelection(objet, s, r);
    return texte.replace(Marque, CRLF);
}

int32_t TailleEntiere(float taille) {
    // Halves go to the even size, as the rich-text box rounds them.
    return int32_t(std::nearbyint(double(taille)));
}

int32_t AlignementBoite(uint8_t alignement) {
    switch (alignement) {
    case 1: return rich_text::AligneCentre;
    case 2: return rich_text::AligneDroite;
    default: return rich_text::AligneGauche;
    }
}

// Formats run r's piece, starting at p and n characters long, in the box.
void FormaterMorceau(rich_text::Boite& boite, const RunTexte& run, int32_t p, int32_t n) {
    boite.Selectionner(p, n);
    boite.DefinirPolice(run.NomPolice);
    boite.DefinirTaille(TailleEntiere(run.Taille));
    boite.DefinirGras(run.Gras != 0);
    boite.DefinirItalique(run.Italique != 0);
    boite.DefinirSouligne(run.Souligne != 0);
    boite.DefinirCouleur(uint32_t(run.Couleur));
    if (run.Retrait != 0) {
        const double retrait = double(run.Retrait) * 1.2;
        boite.DefinirRetrait(retrait);
        // Every paragraph the piece reaches into takes the indent.
        for (int32_t f = boite.Texte().indexOf(CRLF, p); f >= 0 && f < p + n; f = boite.Texte().indexOf(CRLF, f + 2)) {
            boite.Selectionner(f + 1, 1);
            boite.DefinirRetrait(retrait);
        }
    }
    // The paragraph of the character two places on takes the alignment.
    boite.Selectionner(p + 2, 1);
    boite.DefinirAlignement(AlignementBoite(run.Alignement));
}

QByteArray RTFSelection(const ObjetDessin& objet, const Selection& s) {
    int32_t premier = s.rd;
    if (objet.Runs[size_t(premier)].Longueur == 0) ++premier;
    std::vector<QString> morceaux;
    QString texte;
    for (int32_t r = premier; r <= s.rf; ++r) {
        morceaux.push_back(MorceauSelection(objet, s, r).replace(Marque, CRLF));
        texte += morceaux.back();
    }
    rich_text::Boite boite;
    boite.DefinirTexte(texte);
    int32_t p = 0;
    for (int32_t r = premier; r <= s.rf; ++r) {
        const int32_t n = int32_t(morceaux[size_t(r - premier)].size());
        FormaterMorceau(boite, objet.Runs[size_t(r)], p, n);
        p += n;
    }
    return boite.TexteRTF();
}

void Liberer(RunTexte& run) {
    run.Police.reset();
    run.Format.reset();
    run.Brosse.reset();
}

// Run r gets its own font, format and brush from its attributes.
void NouveauxObjets(int32_t n, int32_t r) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || r < 0 || size_t(r) >= objet->Runs.size()) return;
    Liberer(objet->Runs[size_t(r)]);
    D::OperationTexte = 8;
    CreerPolicesTexte(n, r, false);
}

void FinirInsertion(int32_t n) {
    CalculerPositionsRuns(n);
    MettreEnPageTexte(n);
    CalculerRegionsCaracteres(n);
    mod_UndoRedoTexte::SauverEtat();
}

// The clipboard text in place of the selection: CR LF becomes the mark,
// nothing else is mapped.
void RemplacerSelectionPar(int32_t n, const QString& brut) {
    ObjetDessin* objet = ObjetTexte(n);
    Selection s;
    if (!objet || !LireSelection(*objet, s)) return;
    const QString texte = DansPageDeCode(QString(brut).replace(CRLF, QString(Marque)));
    auto& runs = objet->Runs;
    if (s.rd == s.rf) {
        QString& t = runs[size_t(s.rd)].Texte;
        t = t.left(s.pd) + texte + t.mid(s.pf);
    } else {
        runs[size_t(s.rd)].Texte = runs[size_t(s.rd)].Texte.left(s.pd) + texte;
        runs.erase(runs.begin() + s.rd + 1, runs.begin() + s.rf);
        for (int32_t r = s.rd + 1; size_t(r) < runs.size(); ++r) NouveauxObjets(n, r);
        runs[size_t(s.rd) + 1].Texte = runs[size_t(s.rd) + 1].Texte.mid(s.pf);
    }
    const int32_t p = s.pd + int32_t(texte.size());
    EcrireSelection(s.rd, p, s.rd, p);
    CalculerPositionsRuns(n);
    MettreEnPageTexte(n);
    mod_UndoRedoTexte::SauverEtat();
    CalculerRegionsCaracteres(n);
}

// Plain text at the caret: CR LF becomes the mark, the other line and
// layout controls a space, and one final mark is dropped.
QString PreparerTexteBrut(const QString& brut) {
    QString t = QString(brut).replace(CRLF, QString(Marque));
    for (char16_t c = 0x08; c <= 0x0F; ++c) t.replace(QChar(c), QLatin1Char(' '));
    if (t.endsWith(Marque)) t.chop(1);
    return t;
}

void InsererTexte(int32_t n, const QString& brut) {
    ObjetDessin* objet = ObjetTexte(n);
    if (!objet) return;
    if (D::SelRunDebut != D::SelRunFin || D::SelPosDebut != D::SelPosFin) {
        RemplacerSelectionPar(n, brut);
        return;
    }
    Selection s;
    if (!LireSelection(*objet, s)) return;
    const QString texte = DansPageDeCode(PreparerTexteBrut(brut));
    QString& t = objet->Runs[size_t(s.rd)].Texte;
    t = t.left(s.pd) + texte + t.mid(s.pd);
    const int32_t p = s.pd + int32_t(texte.size());
    EcrireSelection(s.rd, p, s.rd, p);
    FinirInsertion(n);
}

bool PressePapierOffreTexte() { return clipboard::ATexte() || clipboard::ATexteRiche(); }

} // namespace

// Characters the stored text cannot hold (outside Windows-1252) become '?',
// so that what shows is what the file keeps; the user is told.
QString DansPageDeCode(const QString& texte) {
    const QString ansi = qb::FromAnsi(qb::ToAnsi(texte));
    if (ansi != texte) main_window::AfficherTexteEtat(captions_propres::Texte(captions_propres::CaracteresRemplaces));
    return ansi;
}

QByteArray RTFSelectionTexte(int32_t index) {
    const ObjetDessin* objet = ObjetTexte(index);
    Selection s;
    if (!objet || !LireSelection(*objet, s)) return {};
    return RTFSelection(*objet, s);
}

void CopierTexteRTF(int32_t index) {
    const ObjetDessin* objet = ObjetTexte(index);
    if (!objet) return;
    main_window::ShowRectangleSave();
    clipboard::Vider();
    Selection s;
    if (!LireSelection(*objet, s)) return;
    clipboard::EcrireRTF(RTFSelection(*objet, s));
}

void CopierTexte(int32_t index) {
    CopierTexteRTF(index);
    const ObjetDessin* objet = ObjetTexte(index);
    Selection s;
    if (!objet || !LireSelection(*objet, s)) return;
    std::vector<RunTexte> copies;
    for (int32_t r = s.rd; r <= s.rf; ++r) {
        RunTexte copie = objet->Runs[size_t(r)];
        copie.Texte = MorceauSelection(*objet, s, r);
        Liberer(copie);
        copies.push_back(std::move(copie));
    }
    D::PressePapierTexte = std::move(copies);
    clipboard::RemplacerTexte(TexteBrutSelection(*objet, s));
}

void CouperTexte(int32_t index) {
    const ObjetDessin* objet = ObjetTexte(index);
    if (!objet) return;
    if (D::SelRunDebut == D::SelRunFin && D::SelPosDebut == D::SelPosFin) return;
    Selection s;
    if (!LireSelection(*objet, s)) return;
    clipboard::RemplacerTexte(TexteBrutSelection(*objet, s));
    InsererChaine(index, QString());
    CalculerRegionsCaracteres(index);
}

void SelectionnerToutTexte(int32_t index) {
    const ObjetDessin* objet = ObjetTexte(index);
    if (!objet || objet->Runs.empty()) return;
    const int32_t dernier = int32_t(objet->Runs.size()) - 1;
    EcrireSelection(0, 0, dernier, int32_t(objet->Runs.back().Texte.size()));
}

void InsererTexteBrut(int32_t index) {
    if (!ObjetTexte(index) || !PressePapierOffreTexte()) return;
    InsererTexte(index, clipboard::LireTexte());
}

void InsererTexteBrut(int32_t index, const QString& texte) { InsererTexte(index, clipboard::VersCRLF(texte)); }

void RemplacerSelectionTexteBrut(int32_t index) {
    if (!ObjetTexte(index) || !PressePapierOffreTexte()) return;
    RemplacerSelectionPar(index, clipboard::LireTexte());
}

void SupprimerPremierRunVide(int32_t index) {
    ObjetDessin* objet = ObjetTexte(index);
    if (!objet || objet->Runs.size() < 2) return;
    auto& runs = objet->Runs;
    const auto vide = std::find_if(runs.begin(), runs.end(), [](const RunTexte& r) { return r.Texte.isEmpty(); });
    if (vide == runs.end()) return;
    const int32_t r = int32_t(vide - runs.begin());
    runs.erase(vide);
    if (r < D::SelRunDebut && D::SelRunDebut > 0) {
        --D::SelRunDebut;
        --D::SelRunFin;
    }
}

} // namespace mod_Texte
