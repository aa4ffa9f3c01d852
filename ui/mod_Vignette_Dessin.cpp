// Drawing of the layers panel: every row repainted from the model into the
// panel's off-screen surface, then shown in the panel's picture box; the
// reduced panel of picture mode; the size lines of object rows.
#include "ui/mod_Vignette.h"

#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/object_kinds.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/gdip_path.h"
#include "platform/gdip_string_format.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Vignette.h"
#include "ui/layers_internal.h"
#include "ui/pane_look.h"
#include "ui/worker_jobs.h"

#include <QLocale>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace mod_Vignette {

using namespace layers_internal;

namespace {

// Together with kHauteurObjet this has to match the heights HauteurLigne reports (20 and 50),
// because finding the row under the pointer relies on those while the drawing relies on these.
constexpr int32_t kHauteurCalque = 20;
constexpr int32_t kHauteurObjet = 50;
constexpr int32_t kColonneVignette = 35;
// Added to the x of most parts of an object row that belongs to a layer; rows of layer 0 start at
// the left edge.
constexpr int32_t kRetrait = 18;
// Longer side of a thumbnail in its 50-pixel cell. kMarge is what remains on either side, (50 -
// 40) / 2 = 5, so changing one means changing the other.
constexpr float kAjustement = 40;
constexpr float kMarge = 5;
// An object whose width or height is at or below the limit gets no thumbnail. Picture mode uses
// the lower limit, so an object 3 units wide is drawn there but not in the normal panel.
constexpr float kLimiteNormale = 4;
constexpr float kLimitePeinture = 2;
constexpr int32_t kHauteurSupplementaire = 40;

// fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb would ignore.
QColor Argb(uint32_t argb) { return QColor::fromRgba(argb); }

// Whole number for a label: the floor, 0 for what cannot be written.
QString Entier(double v) { return QString::number(vb::FloatToInt32(float(std::floor(v)))); }

// An index outside 0..4 yields 0, which turns the pixel sizes computed from it in TexteTailleObjet
// into 0 rather than failing.
int32_t PointsParPouce(int32_t index) {
    switch (index) {
    case 0: return 72;
    case 1: return 96;
    case 2: return 150;
    case 3: return 300;
    case 4: return 600;
    default: return 0;
    }
}

// The point (x, y) is the top left corner of the text, not its baseline. The painter's font and
// pen stay changed afterwards, so callers set their own pen before drawing lines again.
void Etiquette(QPainter& g, float x, float y, float largeur, const QFont& police, const QString& texte) {
    g.setFont(police);
    g.setPen(QPen(D::BrushNoir, 1));
    g.drawText(QRectF(x, y, largeur, 150), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
}

// The shared font wins when it exists; the point size only serves the Arial fallback.
QFont Police(const std::optional<QFont>& police, qreal points) {
    if (police) return *police;
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    return f;
}

// The world transform that fits the box (g, t, w, h) into the 50-pixel cell
// of the row whose bottom is y: the longer side 40 pixels, centred across.
QTransform Ajustement(float g, float t, float w, float h, float retrait, float y) {
    // The divisor is the longer side, so one positive side is enough, and both callers make sure
    // of that. Example: a 200 x 100 box with retrait 18 gives s = 0.2, dx = 23 and dy = (50 - 20)
    // / 2 = 15, so it covers x 58 to 98 and y - 35 to y - 15. A square takes the second branch,
    // where both margins come out as 5.
    float s, dx, dy;
    if (w > h) {
        s = kAjustement / w;
        dx = retrait + kMarge;
        dy = (kHauteurObjet - s * h) / 2;
    } else {
        s = kAjustement / h;
        dy = kMarge;
        dx = retrait + (kHauteurObjet - s * w) / 2;
    }
    // Qt applies the leftmost factor first: the box moves to the origin, is scaled there, then
    // goes to its cell. The scroll offset is part of the product because setTransform replaces the
    // painter's whole transform, including the offset set for the row.
    return QTransform::fromTranslate(-g, -t) * QTransform::fromScale(s, s) *
           QTransform::fromTranslate(kColonneVignette + dx, y - kHauteurObjet + dy) *
           QTransform::fromTranslate(0, D::DecalageCalques);
}

// Takes the GDI+ StringAlignment numbering: 1 is centre, 2 is far, and everything else counts as
// near.
Qt::Alignment Alignement(int32_t gdip, bool vertical) {
    switch (gdip) {
    case 1: return vertical ? Qt::AlignVCenter : Qt::AlignHCenter;
    case 2: return vertical ? Qt::AlignBottom : Qt::AlignRight;
    default: return vertical ? Qt::AlignTop : Qt::AlignLeft;
    }
}

// The small drawing of object k in its cell: border, then fill, or the
// first laid-out line of a text object.
void Vignette(QPainter& g, const ObjetDessin& o, float retrait, float y, float limite) {
    // Tested before the transform is touched; it also keeps zero sizes out of the division in
    // Ajustement.
    if (o.Largeur <= limite || o.Hauteur <= limite) return;
    const QTransform monde = Ajustement(o.Gauche, o.Haut, o.Largeur, o.Hauteur, retrait, y);
    g.setTransform(monde);
    // From here on the function returns with its own transform still set, so the caller must set
    // the row transform again. A text object without a path shows nothing, not even its text line.
    if (!o.Chemin) return;
    const QPainterPath chemin = o.Chemin->toQPainterPath();
    if (o.AvecBordure != 0) {
        // The pen width is in object units and shrinks with the drawing: a border of 10 at scale
        // 0.2 appears 2 pixels wide.
        g.setPen(QPen(QBrush(Argb(uint32_t(o.CouleurBordure))), o.EpaisseurBordure, Qt::SolidLine, Qt::FlatCap,
                      Qt::MiterJoin));
        g.setBrush(Qt::NoBrush);
        g.drawPath(chemin);
    }
    if (o.TypeObjet == object_kinds::GenreTexte) {
        // Text is not scaled down with the object: a line from a large page would be unreadable.
        // Only the scroll offset is kept, and the line is set at 10 points straight into the cell.
        g.setTransform(QTransform::fromTranslate(0, D::DecalageCalques));
        if (o.Lignes.empty()) return;
        const LigneTexte& ligne = o.Lignes[0];
        // The line refers to its run by index, so the index is checked at both ends before use.
        if (ligne.Run < 0 || size_t(ligne.Run) >= o.Runs.size()) return;
        const RunTexte& run = o.Runs[size_t(ligne.Run)];
        if (run.NomPolice.isEmpty()) return;
        QFont police(run.NomPolice);
        police.setPointSizeF(10);
        police.setBold(run.Gras != 0);
        police.setItalic(run.Italique != 0);
        police.setUnderline(run.Souligne != 0);
        Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignTop;
        if (run.Format) alignement = Alignement(run.Format->Alignment, false) | Alignement(run.Format->LineAlignment, true);
        g.setFont(police);
        g.setPen(QPen(run.Brosse ? *run.Brosse : D::BrushNoir, 1));
        g.drawText(QRectF(kColonneVignette + retrait, y - 47, 50, 44), int(alignement | Qt::TextWordWrap), ligne.Texte);
        return;
    }
    // Drawn after the border, so an opaque fill covers the inner half of the stroke, which is
    // centred on the path.
    if (o.Brosse) g.fillPath(chemin, *o.Brosse);
}

// The picture the panel shows: the surface when it was made, else a surface
// of the panel's own (the program always makes it at start-up).
QPainter* Surface() {
    // The painter is kept between calls and belongs to D::SurfaceCalques; callers must not delete
    // it. The bitmap has to be assigned before the painter is opened on it.
    auto& s = D::SurfaceCalques;
    if (!s.Graphics) {
        const int largeur = D::LargeurCalques > 0 ? D::LargeurCalques : 1920;
        const int hauteur = D::HauteurCalques > 0 ? D::HauteurCalques : 1200;
        s.Bitmap = QImage(largeur, hauteur, QImage::Format_ARGB32);
        s.Graphics = std::make_unique<QPainter>(&s.Bitmap);
        s.Graphics->setRenderHint(QPainter::Antialiasing);
    }
    return s.Graphics.get();
}

void Effacer(QPainter& g) {
    // The rectangle is in surface pixels, so any transform left on the painter must go first.
    g.resetTransform();
    g.setCompositionMode(QPainter::CompositionMode_Source);
    const frm_Vignette* panneau = frm_Vignette::Instance();
    g.fillRect(pane_look::PartieMontree(D::SurfaceCalques.Bitmap.size(), panneau ? panneau->picLayer : nullptr),
               Qt::white);
    // Back to blending: with Source still active, the translucent veils over highlighted rows
    // would replace the pixels beneath them.
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The row is shown: a layer row, a row of layer 0, or an object row of an
// expanded layer.
bool Visible(const LigneCalque& l) { return l.EstCalque != 0 || l.Calque == 0 || CalqueOuvert(l.Calque); }

// Copies the surface into the panel and brings its scroll range up to date.
void Presenter(int32_t hauteur, bool forcer) {
    // Comes before the panel test, so it runs even when there is no panel to show.
    worker_jobs::BaisserActionHorsTravail();
    frm_Vignette* panneau = frm_Vignette::Instance();
    if (!panneau) return;
    panneau->Presenter(D::SurfaceCalques.Bitmap);
    hauteur += kHauteurSupplementaire;
    // The scroll range is the padded content height minus the container height. With 170 pixels of
    // rows and a container of 100, it is 170 + 40 - 100 = 110, and the scroll bar is left alone if
    // its maximum is already 110. forcer skips that comparison.
    if (hauteur - panneau->HauteurConteneur() != panneau->vScroll->maximum() || forcer)
        panneau->SetScrollLayer(hauteur);
}

} // namespace

// Scales the object's size on the page to the document's size: 400 wide on a page 800 wide, for a
// document width of 210, gives 105. A missing object or a zero page dimension leaves 0, so the
// text shows zeros instead of dividing by zero.
QString TexteTailleObjet(int32_t index) {
    float w = 0, h = 0;
    if (const ObjetDessin* o = Objet(index)) {
        if (D::PageLargeur != 0) w = D::DocLargeur * o->Largeur / float(D::PageLargeur);
        if (D::PageHauteur != 0) h = D::DocHauteur * o->Hauteur / float(D::PageHauteur);
    }
    const float d = float(PointsParPouce(D::IndexDPI));
    const QString x2 = QStringLiteral("  X  ");
    const QString pixel = QStringLiteral("      pixel");
    // Millimetres to pixels, rounded down: 105 mm at 300 dpi is 1240.15, written 1240.
    auto pixelsMm = [d](float v) { return Entier(v * d / 25.4f); };
    switch (D::GenrePage) {
    // The page kind decides what unit the document size is in. Kind 0 follows the unit index:
    // values are written as they are for 0 and 1, and multiplied by the dpi for 2, so they count
    // as inches there (8.5 at 300 gives 2550). Kinds 1, 2, 3 and 5 treat them as millimetres, kind
    // 4 as pixels. An unknown kind or unit gives an empty label.
    case 0:
        switch (D::IndexUnite) {
        case 0: return Entier(w) + x2 + Entier(h) + QStringLiteral("      mm");
        case 1: return Entier(w) + x2 + Entier(h) + pixel;
        case 2: return Entier(w * d) + x2 + Entier(h * d) + pixel;
        default: return QString();
        }
    case 1: {
        const QString sept(7, QLatin1Char(' '));
        return Entier(w) + QStringLiteral(" X ") + Entier(h) + QStringLiteral("  mm") + sept +
               QString::number(int(d)) + QStringLiteral(" dpi") + sept + pixelsMm(w) + QStringLiteral(" X ") +
               pixelsMm(h) + QStringLiteral("  pixel");
    }
    case 2:
    case 3:
    case 5: return pixelsMm(w) + x2 + pixelsMm(h) + pixel;
    case 4: return Entier(w) + x2 + Entier(h) + pixel;
    default: return QString();
    }
}

QString TexteImageObjet(int32_t index) {
    const ObjetDessin* o = Objet(index);
    if (!o) return QString();
    // Megabytes at three bytes a pixel, three decimals, halves to even,
    // worked in whole numbers so that no binary fraction rounds them.
    const int64_t octets = int64_t(o->LargeurImage) * int64_t(o->HauteurImage) * 3;
    // The sign is set aside so that the division and remainder below work on a non-negative
    // number.
    const bool negatif = octets < 0;
    const int64_t absolu = negatif ? -octets : octets;
    int64_t milliemes = absolu / 1000;
    const int64_t reste = absolu % 1000;
    // A remainder of exactly 500 goes to the even neighbour: 500 x 1 pixels is 1500 bytes and
    // becomes 2 thousandths, while 1500 x 1 is 4500 bytes and stays at 4.
    if (reste > 500 || (reste == 500 && (milliemes % 2) != 0)) ++milliemes;
    QString mega = QString::number(milliemes / 1000);
    int64_t fraction = milliemes % 1000;
    if (fraction != 0) {
        // Padding to three digits keeps the place value: 2001 thousandths must read 2.001, not
        // 2.1. Trailing zeros are then cut, so 1500 reads 1.5. The loop ends because a non-zero
        // fraction has a non-zero digit.
        QString chiffres = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
        while (chiffres.endsWith(QLatin1Char('0'))) chiffres.chop(1);
        mega += QLocale().decimalPoint() + chiffres;
    }
    // A negative size that rounds to zero is written without a sign.
    if (negatif && milliemes != 0) mega.prepend(QLatin1Char('-'));
    return mod_Caption::GetCaption60(26) + mega + QStringLiteral(" Mo") + QString(10, QLatin1Char(' ')) +
           QString::number(o->LargeurImage) + QStringLiteral("  X  ") + QString::number(o->HauteurImage) +
           QStringLiteral("      pixel");
}

void DessinerCalques(int32_t ligneSurvolee, float y, bool estCalque, bool forcerDefilement) {
    if (D::ModeOutil == tool_modes::OutilRetouche) {
        DessinerCalquesPeinture(ligneSurvolee, y, estCalque, forcerDefilement);
        return;
    }
    QPainter& g = *Surface();
    // The surface's painter outlives this call, so its state is saved here and restored before the
    // panel is updated.
    g.save();
    Effacer(g);
    const QTransform decalage = QTransform::fromTranslate(0, D::DecalageCalques);
    const QFont arial8 = Police(D::PoliceArial8, 8);
    const QFont arial5 = Police(D::PoliceArial5, 5);

    int32_t fond = 0;      // reference line of the row drawn last
    int32_t hauteur = 0;   // content height
    int32_t fondSurvol = 0;
    // Rows are numbered from 1. They are laid out in list coordinates from the top, and scrolling
    // is purely the translation in decalage.
    for (int32_t i = 1; i <= NombreLignes(); ++i) {
        const LigneCalque l = D::ListeCalques[size_t(i)];
        // A collapsed row adds no height, which agrees with HauteurLigne returning 0 for it.
        if (!Visible(l)) continue;
        const bool calque = l.EstCalque != 0;
        // fond is moved to the row's bottom edge first, and everything in the row is placed
        // upwards from it. A layer row followed by an object row gives 20, then 70: the object row
        // spans 20 to 70 and its frame 24 to 66.
        fond += calque ? kHauteurCalque : kHauteurObjet;
        const float yr = float(fond);
        if (i == ligneSurvolee) fondSurvol = fond;
        // Set again for each row because Vignette leaves its own transform on the painter.
        g.setTransform(decalage);
        g.setPen(D::PenNoir1);
        g.drawLine(QPointF(0, yr), QPointF(600, yr));
        const float retrait = l.Calque != 0 ? kRetrait : 0;
        const ObjetDessin* o = Objet(l.Objet);
        const bool marque = !calque && (l.Objet == D::ObjetCourant || (o && o->Selectionne != 0));
        if (marque) {
            g.fillRect(QRectF(0, yr - kHauteurObjet, 600, kHauteurObjet), D::BrushBleuVoile);
            // Kept in list coordinates, without the scroll offset. When several rows are
            // highlighted, the last one drawn determines the value.
            D::HautLigneSurlignee = fond - kHauteurObjet;
        } else if (calque && l.Calque == D::CalqueCourant) {
            g.fillRect(QRectF(0, yr - kHauteurCalque, 600, kHauteurCalque), D::BrushBleuVoile);
            D::HautLigneSurlignee = fond - kHauteurCalque;
        }
        // drawRect fills with the current brush, so without this the frames below could be painted
        // solid.
        g.setBrush(Qt::NoBrush);
        if (calque) {
            hauteur += kHauteurCalque;
            g.drawImage(QPointF(4, yr - 18), D::ImageDossier);
            // The triangle is the one image here that depends on the layer's state; the others are
            // the same on each layer row.
            g.drawImage(QPointF(94, yr - 15), CalqueOuvert(l.Calque) ? D::ImageTriangleOuvert : D::ImageTriangleFerme);
            g.drawImage(QPointF(22, yr - 18), D::ImageOeil);
            g.drawImage(QPointF(44, yr - 18), D::ImageCadenas);
            g.drawImage(QPointF(70, yr - 18), D::ImageReset);
            Etiquette(g, 112, yr - 18, 800, arial8, QString::number(l.Calque));
            continue;
        }
        hauteur += kHauteurObjet;
        const QRectF cadre(kColonneVignette + retrait, yr - 46, 50, 42);
        if (marque) {
            g.setPen(D::PenOrange1);
            g.drawRect(cadre);
        } else {
            // An unmarked cell gets an extra line along its right and bottom edges (x 85 = 35 +
            // 50, y - 4 = y - 46 + 42), drawn first so that the frame lies over it.
            g.setPen(D::PenGris4);
            g.drawLine(QPointF(85 + retrait, yr - 46), QPointF(85 + retrait, yr - 3));
            g.drawLine(QPointF(37 + retrait, yr - 4), QPointF(85 + retrait, yr - 4));
            g.setPen(D::PenGris1);
            g.drawRect(cadre);
        }
        // A row whose object cannot be found is drawn like a hidden object.
        g.drawImage(QPointF(4 + retrait, yr - 40), o && o->Visible != 0 ? D::ImageOeil : D::ImageOeilTrans);
        if (o && o->Verrouille != 0) {
            g.drawImage(QPointF(23, yr - 20), D::ImageCadenas);
        } else {
            g.setPen(D::PenNoirTranslucide1);
            g.drawRect(QRectF(12 + retrait, yr - 18, 10, 10));
        }
        if (o) Vignette(g, *o, retrait, yr, kLimiteNormale);
        // Undoes the thumbnail's scaling, which would otherwise apply to the labels.
        g.setTransform(decalage);
        // An object row that got this far is in an open layer or in layer 0, so the test only
        // makes a difference for layer 0.
        if (CalqueOuvert(l.Calque)) {
            Etiquette(g, 2, yr - 14, 800, arial5, QString::number(l.Objet));
            if (o) {
                Etiquette(g, 114, yr - 44, 800, arial8, o->Nom);
                if (o->TypeObjet == object_kinds::GenreImage)
                    Etiquette(g, 114, yr - 30, 800, arial8, TexteImageObjet(l.Objet));
            }
            Etiquette(g, 114, yr - 16, 800, arial8, TexteTailleObjet(l.Objet));
        }
    }

    // Feedback of a row drag.
    if (D::GlissementLignes != 0) {
        const QPen rouge(QBrush(Argb(0xFFFF0000)), 3);
        g.setTransform(decalage);
        g.setPen(rouge);
        const int32_t cliquee = D::LigneCliquee;
        auto ligne = [&g](float yl) { g.drawLine(QPointF(0, yl), QPointF(600, yl)); };
        // The red line shows where the drop would go: on the top edge of the hovered row when
        // dragging upwards, on its bottom edge when dragging downwards. For an object row with its
        // bottom at 120, that is 70 or 120. estCalque must describe the hovered row, since it
        // supplies the height subtracted.
        if (ligneSurvolee < cliquee) {
            ligne(float(fondSurvol - (estCalque ? kHauteurCalque : kHauteurObjet)));
        } else if (ligneSurvolee > cliquee) {
            ligne(float(fondSurvol));
        } else {
            // The pointer is still on the clicked row; its kind is read from the row itself, and
            // both of its edges are marked.
            const LigneCalque* c = Ligne(cliquee);
            const bool calqueClique = c && c->EstCalque != 0;
            ligne(float(fondSurvol - (calqueClique ? kHauteurCalque : kHauteurObjet)));
            ligne(float(fondSurvol));
            g.fillRect(QRectF(0, fondSurvol - kHauteurObjet, 600, kHauteurObjet), D::BrushNoirTranslucide);
        }
        if (D::ContourGlisseVisible != 0) {
            frm_Vignette* panneau = frm_Vignette::Instance();
            const int largeur = panneau && panneau->picLayer ? panneau->picLayer->width() : 0;
            g.setPen(D::PenGris4);
            g.setBrush(Qt::NoBrush);
            // The outline follows the pointer, keeping the distance between the pointer and the
            // top of the dragged rows.
            g.drawRect(QRectF(2, y - D::DecalageSourisGlisse, largeur - 6, D::HauteurLignesGlissees));
        }
    }
    g.restore();
    // The height passed on counts visible rows only, so opening or closing a layer changes the
    // scroll range.
    Presenter(hauteur, forcerDefilement);
}

// The drag arguments are accepted but not used: this panel shows no drop line. It also leaves
// HautLigneSurlignee as it was.
void DessinerCalquesPeinture(int32_t /*ligneSurvolee*/, float /*y*/, bool /*estCalque*/, bool forcerDefilement) {
    QPainter& g = *Surface();
    g.save();
    Effacer(g);
    const QTransform decalage = QTransform::fromTranslate(0, D::DecalageCalques);
    const QFont arial8 = Police(D::PoliceArial8, 8);
    const auto& formes = D::SelectionsMatricielles;
    // Marks come from the selection shapes, not from the objects' own selection flags. A row
    // number with no entry in the list counts as unmarked.
    auto marquee = [&formes](int32_t k) { return k >= 1 && size_t(k) < formes.size() && formes[size_t(k)].Active != 0; };

    int32_t fond = 0;
    int32_t hauteur = 0;
    for (int32_t i = 1; i <= NombreLignes(); ++i) {
        const LigneCalque l = D::ListeCalques[size_t(i)];
        if (!Visible(l)) continue;
        const bool calque = l.EstCalque != 0;
        fond += calque ? kHauteurCalque : kHauteurObjet;
        const float yr = float(fond);
        g.setTransform(decalage);
        g.setPen(D::PenNoir1);
        g.drawLine(QPointF(0, yr), QPointF(400, yr));
        const float retrait = l.Calque != 0 ? kRetrait : 0;
        if (calque) {
            hauteur += kHauteurCalque;
            g.drawImage(QPointF(4, yr - 18), D::ImageDossier);
            g.drawImage(QPointF(52, yr - 15), CalqueOuvert(l.Calque) ? D::ImageTriangleOuvert : D::ImageTriangleFerme);
            Etiquette(g, 80, yr - 17, 400, arial8, QString::number(l.Calque));
            continue;
        }
        hauteur += kHauteurObjet;
        const bool marque = marquee(l.Objet);
        if (marque) g.fillRect(QRectF(0, yr - kHauteurObjet, 400, kHauteurObjet), D::BrushVertVoile);
        g.setBrush(Qt::NoBrush);
        const QRectF cadre(kColonneVignette + retrait, yr - 46, 50, 42);
        if (marque) {
            g.setPen(D::PenOrange1);
            g.drawRect(cadre);
        } else {
            g.setPen(D::PenGris4);
            g.drawLine(QPointF(85 + retrait, yr - 46), QPointF(85 + retrait, yr - 3));
            g.drawLine(QPointF(37 + retrait, yr - 4), QPointF(85 + retrait, yr - 4));
            g.setPen(D::PenGris1);
            g.drawRect(cadre);
        }
        // Rows can refer to selection shapes by the same numbering as objects: with 5 objects, a
        // row numbered 7 shows shape 7.
        if (l.Objet > NombreObjets()) {
            // A selection shape beyond the objects: its outline fitted in the cell.
            if (size_t(l.Objet) >= formes.size()) continue;
            const PathHandle& chemin = formes[size_t(l.Objet)].Chemin;
            if (!chemin) continue;
            const QRectF bornes = chemin->GetBounds();
            // Skipped only when both sides are empty. A flat outline of 30 x 0 is still drawn,
            // since Ajustement divides by the 30.
            if (bornes.width() <= 0 && bornes.height() <= 0) continue;
            g.setTransform(Ajustement(float(bornes.left()), float(bornes.top()), float(bornes.width()),
                                      float(bornes.height()), retrait, yr));
            QPen noir = D::PenNoir1;
            // A cosmetic pen keeps its width in panel pixels; scaled with the shape, the outline
            // of a large selection would almost vanish.
            noir.setCosmetic(true);
            g.setPen(noir);
            g.drawPath(chemin->toQPainterPath());
            // The fitted transform may stay set, as the next row replaces it and restore() drops
            // it after the last one.
            continue;
        }
        const ObjetDessin* o = Objet(l.Objet);
        if (!o) continue;
        Vignette(g, *o, retrait, yr, kLimitePeinture);
        g.setTransform(decalage);
        // Only the name is written here; the size and picture lines belong to the normal panel.
        Etiquette(g, 114, yr - 44, 400, arial8, o->Nom);
    }
    g.restore();
    Presenter(hauteur, forcerDefilement);
}

} // namespace mod_Vignette
