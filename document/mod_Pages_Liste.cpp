// The page list: the strip of page slots (thumbnail, number, frame), the
// feedback of a page being dragged over it, and the slot under a position.
// It shows the stored thumbnails and never renders a page.
#include "document/mod_Pages.h"

#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "i18n/mod_Caption.h"
#include "platform/vb_numbers.h"
#include "ui/frm_PageListe.h"
#include "ui/pane_look.h"
#include "ui/worker_jobs.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace mod_Pages {

namespace D = mod_Declaration;

namespace {

bool Bloque() { return D::PaginationEnEdition != vb::False; }

// Widths of the separators, highlights and drop marks, whatever the pane's width.
constexpr qreal kLargeurLigne = 400;
// The strip left of this x is kept free for the page number, drawn from x = 10 in a box 20 wide.
constexpr qreal kGaucheVignette = 35;

QPen Stylo(QRgb argb, qreal largeur) {
    QPen stylo{QColor::fromRgba(argb)};
    stylo.setWidthF(largeur);
    return stylo;
}

// The thumbnail's pixels, as a picture that reads the entry in place.
QImage EnveloppeVignette(const EntreePage& entree) {
    const int32_t w = entree.LargeurVignette, h = entree.HauteurVignette;
    // Entries come from files too: the size must fit the pixels held.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return QImage();
    // The product is taken in size_t. A 78 x 110 entry needs 34,320 bytes, while a prepared one
    // holds one more. An entry that has a size but no pixels yet gives a null picture here.
    if (entree.PixelsVignette.size() < size_t(4) * size_t(w) * size_t(h)) return QImage();
    // The picture borrows the entry's memory, so it must be dropped before PixelsVignette is
    // resized or freed. The stride is 4 x w although RGB555 uses 2 bytes per pixel, because the
    // stored rows are padded to that length.
    return QImage(entree.PixelsVignette.data(), w, h, 4 * w, QImage::Format_RGB555);
}

// The page list's surface, made the first time when start-up has not made it.
QPainter* Surface() {
    auto& s = D::SurfacePages;
    // The painter stays open on the bitmap from one drawing to the next, so its pen, brush and
    // transform carry over, and the bitmap must not be replaced while the painter exists.
    if (!s.Graphics) {
        const int32_t w = D::LargeurPages > 0 ? D::LargeurPages : 1920;
        const int32_t h = D::HauteurPages > 0 ? D::HauteurPages : 1200;
        s.Bitmap = QImage(w, h, QImage::Format_ARGB32);
        // No painter is made on a null bitmap, so the next call tries again.
        if (s.Bitmap.isNull()) return nullptr;
        s.Graphics = std::make_unique<QPainter>(&s.Bitmap);
        s.Graphics->setRenderHint(QPainter::Antialiasing);
    }
    return s.Graphics.get();
}

} // namespace

// The copy owns its pixels and stays valid when the entry changes later.
QImage ImageVignette(const EntreePage& entree) { return EnveloppeVignette(entree).copy(); }

int32_t TrouverPageSousSouris(float y) {
    if (Bloque()) return 0;
    // The first slot whose bottom edge lies below y wins. With DecalagePages at -240 and y = 50,
    // the bottoms are -120, 0 and 120, so page 3 is returned. A y exactly on an edge belongs to
    // the next slot.
    for (int32_t i = 1; i <= D::NombrePages; ++i)
        if (y < float(HauteurCase * i + D::DecalagePages)) return i;
    // Below the last slot the answer is the last page, so a drag past the end still has a target.
    return std::max(D::NombrePages, 0);
}

void TracerListePages(int32_t pageCible, float positionY, bool forcerDefilement) {
    if (Bloque()) return;
    QPainter* g = Surface();
    if (!g) return;
    const QPen rouge = Stylo(0xFFFF0000, 3);
    const QPen noir = Stylo(0xFF000000, 1);
    const QPen gris1 = Stylo(0x96646464, 1);
    const QPen gris4 = Stylo(0x96646464, 4);
    const QPen orange = Stylo(0xFFFA9600, 1);
    const QBrush surbrillance{QColor::fromRgba(0x28645064)};
    const QBrush memePlace{QColor::fromRgba(0x50000000)};
    const QBrush blanc{Qt::white};
    const QFont police = D::PoliceArial8.value_or(QFont(QStringLiteral("Arial"), 8));
    const bool glissement = D::GlissementLignes != vb::False;
    const int32_t nombre = D::NombrePages;

    // Placeholder mode when page 1 has no thumbnail: frames only, filled white.
    bool vignettes = true;
    if (nombre >= 1) {
        if (D::Pages.size() < 2) D::Pages.resize(2);
        // One byte or less means no pixels. Page 1 decides for the whole list, and its size is
        // filled in because the vertical offset below reads its height.
        if (D::Pages[1].PixelsVignette.size() <= 1) {
            const QRect taille = CalculerTailleVignette();
            D::Pages[1].LargeurVignette = taille.width();
            D::Pages[1].HauteurVignette = taille.height();
            vignettes = false;
        }
    }

    // Frame and vertical offset, from the page rectangle and page 1's thumbnail.
    const double l = D::PageLargeur, h = D::PageHauteur;
    const bool large = l > h;
    double cadreL = 112, cadreH = 112;
    int32_t decalage = 0;
    if (l > 0 && h > 0) {
        if (large) {
            cadreH = vb::CLng(112.0 * h / l);
            if (D::Pages.size() > 1) decalage = vb::IntDiv(HauteurCase - D::Pages[1].HauteurVignette, 2);
        } else {
            cadreL = vb::CLng(112.0 * l / h);
        }
    }

    // The shared painter may still hold a transform, which would shift the background fill.
    g->resetTransform();
    g->setCompositionMode(QPainter::CompositionMode_Source);
    const frm_PageListe* liste = frm_PageListe::Instance();
    g->fillRect(pane_look::PartieMontree(D::SurfacePages.Bitmap.size(), liste ? liste->picPage : nullptr),
                QColor(200, 200, 200));
    // Blending must be back on before the slots are drawn: the highlight brushes are translucent
    // and would otherwise overwrite the background instead of tinting it.
    g->setCompositionMode(QPainter::CompositionMode_SourceOver);
    g->setFont(police);

    int32_t total = 0;
    int32_t basCible = 0;
    for (int32_t i = 1; i <= nombre; ++i) {
        const int32_t bas = HauteurCase * i;
        const int32_t haut = bas - HauteurCase;
        // Slots are drawn in list coordinates and this translation scrolls them, matching the
        // offset TrouverPageSousSouris adds.
        g->setTransform(QTransform::fromTranslate(0, D::DecalagePages));
        g->setPen(noir);
        g->drawLine(QPointF(0, bas), QPointF(kLargeurLigne, bas));
        if (i == pageCible) basCible = bas;
        // During a drag the highlight moves from the current page to the dragged one, so at most
        // one slot carries it.
        const bool courante = !glissement && i == D::PageCourante;
        const bool glissee = glissement && i == D::LigneCliquee;
        if (courante || glissee) g->fillRect(QRectF(0, haut, kLargeurLigne, HauteurCase), surbrillance);
        total += HauteurCase;
        const double y0 = haut + 4 + decalage;
        if (vignettes) {
            // During a drag even a modified current page shows its stored thumbnail.
            if (glissement || i != D::PageCourante || D::PageModifiee == vb::False) {
                if (size_t(i) < D::Pages.size()) {
                    const QImage vignette = EnveloppeVignette(D::Pages[size_t(i)]);
                    if (!vignette.isNull()) g->drawImage(QPointF(kGaucheVignette, y0), vignette);
                }
            } else {
                // The current page changed since its thumbnail was made.
                g->setPen(noir);
                g->drawText(QRectF(39, haut + 40, 100, 100), mod_Caption::CaptionOuVide(921));
                g->drawText(QRectF(39, haut + 70, 100, 100), mod_Caption::CaptionOuVide(922));
            }
        }
        const double y1 = y0 + cadreH;
        if (!courante && !glissee) {
            // The thick translucent lines on the right and bottom edges act as a drop shadow under
            // the thin frame.
            g->setPen(gris4);
            g->drawLine(QPointF(kGaucheVignette + cadreL, y0), QPointF(kGaucheVignette + cadreL, y1));
            g->drawLine(QPointF(37, y1), QPointF(kGaucheVignette + cadreL, y1));
            g->setPen(gris1);
            g->setBrush(Qt::NoBrush);
            g->drawRect(QRectF(kGaucheVignette, y0, cadreL, cadreH));
        } else {
            g->setPen(orange);
            g->setBrush(Qt::NoBrush);
            g->drawRect(QRectF(kGaucheVignette, y0, cadreL, cadreH));
            if (!vignettes) g->fillRect(QRectF(kGaucheVignette, y0, cadreL, cadreH), blanc);
        }
        g->setPen(noir);
        g->drawText(QRectF(10, haut + 10, 20, 20), QString::number(i));
    }

    // Where the dragged page would go: above the target's slot, below it,
    // or both with the slot darkened when it would stay where it is.
    if (positionY > 0 && glissement) {
        // The marks are placed in pane coordinates, so the scroll is added by hand: target 3
        // scrolled by -100 has its bottom at 260 and its top at 140.
        g->resetTransform();
        const double b = basCible + D::DecalagePages;
        g->setPen(rouge);
        // A page dragged upwards lands before the target and one dragged downwards lands after it,
        // hence the side of the mark.
        if (pageCible < D::LigneCliquee) {
            g->drawLine(QPointF(0, b - HauteurCase), QPointF(kLargeurLigne, b - HauteurCase));
        } else if (pageCible > D::LigneCliquee) {
            g->drawLine(QPointF(0, b), QPointF(kLargeurLigne, b));
        } else {
            g->drawLine(QPointF(0, b - HauteurCase), QPointF(kLargeurLigne, b - HauteurCase));
            g->drawLine(QPointF(0, b), QPointF(kLargeurLigne, b));
            g->fillRect(QRectF(0, b - HauteurCase, kLargeurLigne, HauteurCase), memePlace);
        }
        if (D::ContourGlisseVisible != vb::False) {
            frm_PageListe* panneau = frm_PageListe::Instance();
            const int largeur = panneau ? panneau->LargeurImage() : D::SurfacePages.Bitmap.width();
            g->setTransform(QTransform::fromTranslate(0, D::DecalagePages));
            g->setPen(gris4);
            g->setBrush(Qt::NoBrush);
            g->drawRect(QRectF(2, positionY - D::DecalageSourisGlisse, largeur - 6, D::HauteurLignesGlissees));
        }
    }
    g->resetTransform();

    worker_jobs::BaisserActionHorsTravail();
    // Three pages make 3 x 120 + 40 = 400 pixels, the extra 40 leaving a margin under the last
    // slot.
    total += 40;
    if (frm_PageListe* panneau = frm_PageListe::Instance()) {
        panneau->Presenter(D::SurfacePages.Bitmap);
        // The scroll range is set again only when it no longer fits: a height of 400 in a
        // container of 300 expects a maximum of 100. forcerDefilement skips that test.
        if (forcerDefilement || total - panneau->HauteurConteneur() != panneau->MaximumDefilement())
            panneau->SetScrollPage(total);
    }
}

} // namespace mod_Pages
