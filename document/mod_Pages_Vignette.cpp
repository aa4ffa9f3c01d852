// Page thumbnails: a simplified rendering of the page in memory (shadows,
// outlines of unfilled shapes, text, fills, tables) into a page-sized
// picture, scaled down into the page's thumbnail entry. The entries keep
// their pixels as 16-bit RGB 5-5-5 in rows of 4 x width bytes, which the
// thumbnails file, project files and undo snapshots carry as they are.
#include "document/mod_Pages.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Matrice.h"
#include "document/mod_Tableau.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Texte.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstring>

namespace mod_Pages {

namespace D = mod_Declaration;
using qb::MatrixOrder;

namespace {

bool Bloque() { return D::PaginationEnEdition != vb::False; }

QColor Argb(int32_t argb) { return QColor::fromRgba(uint32_t(argb)); }

// The outline scaled about the object's centre by the shadow size and moved
// to the shadow's position (offset shadow), or slanted from its base line
// towards that position (cast shadow), filled with the shadow's brush.
void DessinerOmbre(QPainter& g, const ObjetDessin& objet, const QPainterPath& chemin) {
    if (objet.ModeOmbre == 0) return;
    const auto ombre = mod_Matrice::MatriceOmbre(objet);
    if (!ombre) return;
    g.save();
    QTransform monde = g.worldTransform();
    qb::MultiplyMatrix(monde, *ombre, MatrixOrder::Prepend);
    g.setWorldTransform(monde);
    if (objet.BrosseOmbre) g.fillPath(chemin, *objet.BrosseOmbre);
    g.restore();
}

void DessinerObjet(QPainter& g, int32_t j) {
    const ObjetDessin& objet = D::Objets[size_t(j)];
    const QPainterPath chemin = objet.Chemin ? objet.Chemin->toQPainterPath() : QPainterPath();
    DessinerOmbre(g, objet, chemin);
    // Only shapes without a fill show their border in a thumbnail.
    if (objet.TypeRemplissage == 7 && objet.Chemin && objet.AvecBordure != vb::False) {
        const QPen bordure(QBrush(Argb(objet.CouleurBordure)), objet.EpaisseurBordure, Qt::SolidLine, Qt::FlatCap,
                           Qt::MiterJoin);
        g.strokePath(chemin, bordure);
    }
    if (objet.TypeObjet == object_kinds::GenreTexte) {
        TracerMotsEnregistrer(g, j);
    } else if (objet.TypeObjet == object_kinds::GenreTableau) {
        mod_Tableau::DessinerTableauExport(g, j);
        mod_TableauTexte::DessinerTexteTableauExport(g, j);
    } else if (objet.Brosse && objet.Chemin) {
        // A picture draws its picture this way, through its texture brush.
        g.fillPath(chemin, *objet.Brosse);
    }
}

// The objects by stacking number, 1 to the array's upper bound: a cursor
// cycles over the whole array (slot 0 included) and draws the object that
// carries the next number. A number that no object carries is passed over
// after one full cycle, so that the others are still drawn.
void DessinerObjets(QPainter& g) {
    const int32_t n = int32_t(D::Objets.size()) - 1;
    int32_t k = 0, j = 0, sansTrouver = 0;
    while (k < n) {
        j = (j + 1) % (n + 1);
        if (D::Objets[size_t(j)].Rang == k + 1) {
            ++k;
            sansTrouver = 0;
            if (D::Objets[size_t(j)].Visible != vb::False) DessinerObjet(g, j);
        } else if (++sansTrouver > n) {
            ++k;
            sansTrouver = 0;
        }
    }
}

} // namespace

QRect CalculerTailleVignette() {
    if (Bloque()) return QRect(0, 0, 0, 0);
    const double l = D::PageLargeur, h = D::PageHauteur;
    if (l <= 0 || h <= 0) return QRect(0, 0, 0, 0);
    if (l < h) return QRect(0, 0, vb::CLng(110.0 * l / h), 110);
    return QRect(0, 0, 110, vb::CLng(110.0 * h / l));
}

void PreparerVignettePage(int32_t n) {
    if (Bloque() || n < 1) return;
    if (n > D::NombrePages) D::Pages.resize(size_t(n) + 1);
    if (D::Pages.size() < size_t(std::max(D::NombrePages, 0)) + 1) D::Pages.resize(size_t(D::NombrePages) + 1);
    const QRect taille = CalculerTailleVignette();
    EntreePage& entree = D::Pages[size_t(n)];
    entree.LargeurVignette = taille.width();
    entree.HauteurVignette = taille.height();
    entree.PixelsVignette.assign(size_t(4) * size_t(taille.width()) * size_t(taille.height()) + 1, 0);
}

void CreerVignettePage(int32_t n) {
    if (Bloque() || n < 1) return;
    PreparerVignettePage(n);
    if (size_t(n) >= D::Pages.size()) return;
    EntreePage& entree = D::Pages[size_t(n)];
    const int32_t w = entree.LargeurVignette, h = entree.HauteurVignette;
    if (w <= 0 || h <= 0) return;

    QImage page(D::PageLargeur, D::PageHauteur, QImage::Format_RGB888);
    QImage reduite;
    if (!page.isNull()) {
        page.fill(Qt::white);
        {
            QPainter g(&page);
            g.setWorldTransform(QTransform::fromTranslate(-D::PageGauche, -D::PageHaut));
            g.setRenderHint(QPainter::Antialiasing);
            g.setRenderHint(QPainter::TextAntialiasing);
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            if (!D::Objets.empty()) DessinerObjets(g);
        }
        reduite = page.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (reduite.isNull()) {
        // A page that cannot be drawn gives a white thumbnail.
        reduite = QImage(w, h, QImage::Format_RGB888);
        reduite.fill(Qt::white);
    }
    const QImage pixels = reduite.convertToFormat(QImage::Format_RGB555);
    // Each row takes 4 x width bytes, of which the pixels fill the first half.
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(entree.PixelsVignette.data() + size_t(y) * size_t(4 * w), pixels.constScanLine(y), size_t(2 * w));
}

void TracerMotsEnregistrer(QPainter& graphics, int32_t index) {
    if (Bloque() || index < 1 || size_t(index) >= D::Objets.size()) return;
    const ObjetDessin& objet = D::Objets[size_t(index)];
    graphics.save();
    QTransform monde = graphics.worldTransform();
    if (objet.Matrice) qb::MultiplyMatrix(monde, *objet.Matrice, MatrixOrder::Prepend);
    graphics.setWorldTransform(monde);
    mod_Texte::DessinerTexte(graphics, objet);
    graphics.restore();
}

} // namespace mod_Pages
