// The text frame the text benchmarks share: object 1 of the page, a
// rectangle at the origin (its outline four straight cubic segments) under
// the identity matrix, line spacing 50, holding the runs given with their
// fonts built; and the runs of common words most of them fill it with.
#ifndef BENCH_APP_BENCH_TEXT_FRAME_H
#define BENCH_APP_BENCH_TEXT_FRAME_H

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "platform/gdip_path.h"
#include "text/mod_Texte.h"
#include "text/text_engine.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTransform>
#include <memory>
#include <utility>
#include <vector>

namespace bench {

inline void PlacerCadreTexte(float largeur, float hauteur, std::vector<RunTexte> runs) {
    namespace D = mod_Declaration;
    D::Objets.assign(2, ObjetDessin{});
    ObjetDessin& o = D::Objets[1];
    o.TypeObjet = object_kinds::GenreTexte;
    o.Chemin = std::make_shared<qb::GdipPath>();
    const QPointF c[] = {{0, 0}, {largeur, 0}, {largeur, hauteur}, {0, hauteur}, {0, 0}};
    for (int k = 0; k < 4; ++k) o.Chemin->AddBezier(c[k], c[k], c[k + 1], c[k + 1]);
    o.Chemin->CloseFigure();
    o.Matrice = std::make_shared<QTransform>();
    o.PointsCadre[1] = {largeur, hauteur};
    o.Interligne = 50;
    o.Runs = std::move(runs);
    D::OperationTexte = 8;
    for (int r = 0; r < static_cast<int>(D::Objets[1].Runs.size()); ++r) mod_Texte::CreerPolicesTexte(1, r, false);
}

// Run r, Arial 12, of `longueur` characters of common words; every fifth run
// ends with a paragraph mark.
inline RunTexte RunDeMots(int r, int longueur) {
    static const char* const mots[] = {"texte", "mise", "en", "page", "des", "caracteres", "la", "ligne"};
    RunTexte run;
    for (int k = 0; run.Texte.size() < longueur; ++k) run.Texte += QString::fromLatin1(mots[(r * 5 + k * 3) % 8]) + ' ';
    run.Texte.truncate(longueur);
    if (r % 5 == 4) run.Texte[longueur - 1] = QChar(0xA4);
    run.NomPolice = QStringLiteral("Arial");
    run.Taille = 12;
    return run;
}

inline std::vector<RunTexte> RunsDeMots(int nombre, int longueur) {
    std::vector<RunTexte> runs;
    for (int r = 0; r < nombre; ++r) runs.push_back(RunDeMots(r, longueur));
    return runs;
}

// The anchors' Qt document holding the same text as the frame of RunsDeMots
// at the same width, in the plain Arial 12 the anchors measure with; each
// paragraph mark opens a block.
inline QTextCharFormat FormatAncre() {
    QTextCharFormat format;
    format.setFont(text_engine::PoliceRun(QStringLiteral("Arial"), 12, false, false, false));
    return format;
}

inline void RemplirDocumentAncre(QTextDocument& document, float largeur, int nombre, int longueur) {
    document.setDocumentMargin(0);
    document.setTextWidth(largeur);
    QTextCursor curseur(&document);
    const QTextCharFormat format = FormatAncre();
    for (int r = 0; r < nombre; ++r) {
        const QStringList paragraphes = RunDeMots(r, longueur).Texte.split(QChar(0xA4));
        for (qsizetype p = 0; p < paragraphes.size(); ++p) {
            if (p > 0) curseur.insertBlock();
            curseur.insertText(paragraphes[p], format);
        }
    }
}

} // namespace bench

#endif
