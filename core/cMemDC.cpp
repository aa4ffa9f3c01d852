/*
 * Draws shapes, text and pictures on a QImage that the object either owns or borrows, with the
 * pen, brush, font, colours and clip kept in the object between calls. Init chooses the surface
 * and Destroy lets go of it; without a surface the drawing methods do nothing, except that
 * PaintPicture and PaintDisabledPicture first call Init with the picture's size. Each drawing
 * opens a short-lived QPainter, which is why the stored state is applied anew each time. Fills
 * meet in Remplir and raster copies in Copier, while TransBlt handles copies with a transparent
 * colour and is the base of DisabledBlt. Colours are integers with red in the low byte, and -1
 * stands for no colour.
 */
#include "core/cMemDC.h"

#include "core/cDIB.h"
#include "core/mod_GDI.h"
#include "platform/vb_numbers.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t kTwipsParPixel = 15;

// HIMETRIC (0.01 mm) and pixels at 15 twips per pixel.
int32_t PixelsEnHimetric(int32_t pixels) { return vb::CLng(pixels * double(kTwipsParPixel) * 2540 / 1440); }
// Rounding both ways gives back the same pixels: 100 pixels make 2645.83, stored as 2646, which
// returns 100.006 and so 100. One pixel is about 26 units, so the rounding to a whole unit never
// reaches half a pixel.
int32_t HimetricEnPixels(int32_t himetric) { return vb::CLng(himetric * 1440.0 / 2540 / kTwipsParPixel); }

QColor Couleur(int32_t rgb) { return mod_GDI::ColourOfRgbValue(uint32_t(rgb)); }
// Red goes to the low byte and alpha is dropped: pure red is 0x0000FF, pure blue 0xFF0000. Results
// lie between 0 and 0xFFFFFF, so none can be mistaken for the -1 used as "no colour".
int32_t Rgb(QRgb p) { return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16); }

// The line modes of DrawMode.
QPainter::CompositionMode CompositionPourTrait(int32_t mode) {
    // Mode 6 inverts what is there whatever the pen colour. Mode 7 restores the pixels when the
    // same line is drawn twice. A number not listed draws normally.
    switch (mode) {
    case 6: return QPainter::RasterOp_NotDestination;         // R2_NOT
    case 7: return QPainter::RasterOp_SourceXorDestination;   // R2_XORPEN
    case 9: return QPainter::RasterOp_SourceAndDestination;   // R2_MASKPEN
    case 15: return QPainter::RasterOp_SourceOrDestination;   // R2_MERGEPEN
    case 4: return QPainter::RasterOp_NotSource;              // R2_NOTCOPYPEN
    default: return QPainter::CompositionMode_SourceOver;     // R2_COPYPEN
    }
}

StdFont DepuisQFont(const QFont& f) {
    StdFont s;
    s.Name = f.family().left(79);
    // A font set in pixels has no point size, so its size is converted at 96 pixels per inch: 11
    // pixels give 11 * 72 / 96 = 8.25 points.
    s.Size = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96;
    s.Weight = int16_t(f.weight());
    s.Bold = s.Weight >= 600;
    s.Italic = f.italic();
    s.Underline = f.underline();
    s.Strikethrough = f.strikeOut();
    return s;
}

// The 24-bit rows of SetDIBits as a picture; null when the array is short.
QImage ImageDIB(int32_t largeur, int32_t hauteur, const std::vector<uint8_t>& octets) {
    if (largeur <= 0 || hauteur <= 0) return {};
    // Rows are padded to 4 bytes: 5 pixels take 15 bytes, rounded up to 16.
    const size_t ligne = (size_t(largeur) * 3 + 3) / 4 * 4;
    // Dividing the array size avoids a product that large dimensions could overflow. The last row
    // must be present with its padding too.
    if (octets.size() / ligne < size_t(hauteur)) return {};
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (int32_t y = 0; y < hauteur; ++y) {
        // The array starts with the bottom row, so the picture's row 0 is read from the last one.
        // Each pixel is stored blue, green, red.
        const uint8_t* src = octets.data() + size_t(hauteur - 1 - y) * ligne;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int32_t x = 0; x < largeur; ++x) dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
    }
    return image;
}

} // namespace

int32_t StdPicture::Width() const { return PixelsEnHimetric(Pixels.width()); }
int32_t StdPicture::Height() const { return PixelsEnHimetric(Pixels.height()); }

// ---------------------------------------------------------------------------
// Life
// ---------------------------------------------------------------------------

QImage* cMemDC::Init(int32_t pixelWidth, int32_t pixelHeight, const QWidget* parent, QImage* lent) {
    // A second Init starts from a released surface and the initial pen, brush and font, with no
    // clip. The colours are not reset by Destroy: without a parent, those set earlier remain.
    if (surface_) Destroy();
    width_ = pixelWidth;
    height_ = pixelHeight;
    if (lent) {
        // The borrowed image still belongs to the caller and must outlive its use here. The width
        // and height come from the arguments, not from the image.
        surface_ = lent;
        ownBitmap_ = false;
    } else {
        // Sizes below 1 still give an image of one pixel, since QImage has no pixels at size 0.
        // width_ and height_ keep the values that were asked for.
        own_ = QImage(std::max(pixelWidth, 1), std::max(pixelHeight, 1), QImage::Format_RGB32);
        // surface_ is still null at this point, so after a failed allocation the drawing methods
        // return at once.
        if (own_.isNull()) return nullptr;
        own_.fill(Qt::black);
        surface_ = &own_;
        ownBitmap_ = true;
    }
    if (parent) {
        const QPalette& p = parent->palette();
        backColor_ = Rgb(p.color(QPalette::Window).rgb());
        foreColor_ = Rgb(p.color(QPalette::WindowText).rgb());
        // This decides whether DrawText fills the background behind its text.
        backStyle_ = parent->autoFillBackground() ? OPAQUE : TRANSPARENT;
        SetFont(DepuisQFont(parent->font()));
    }
    return surface_;
}

// An owned image is released, a borrowed one merely forgotten. The pen, brush, font, dot brush and
// clip go back to their starting state; the colours, the draw mode and the line position stay.
void cMemDC::Destroy() {
    pen_ = initialPen_;
    brush_ = initialBrush_;
    dotBrush_.reset();
    font_ = QFont();
    clip_.reset();
    if (ownBitmap_) own_ = QImage();
    ownBitmap_ = false;
    surface_ = nullptr;
}

QImage cMemDC::DetachBitmap(const std::optional<QImage>& replacement) {
    QImage ancien;
    // A borrowed surface is not handed out: the result is then a null image. The returned picture
    // shares its pixels with own_ until one of them is written, and Qt separates them at that
    // moment, so later drawing does not alter what the caller received.
    if (ownBitmap_) ancien = own_;
    if (replacement) {
        own_ = *replacement;
        surface_ = &own_;
        ownBitmap_ = true;
    } else if (ownBitmap_) {
        // The surface stays for the drawing to come; the caller owns the picture.
        ownBitmap_ = false;
    }
    return ancien;
}

// ---------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------

int32_t cMemDC::FontHeight() const {
    if (!surface_) return 0;
    return QFontMetrics(font_, surface_).height();
}

StdFont cMemDC::Font() const { return DepuisQFont(font_); }

void cMemDC::SetFont(const StdFont& font) {
    QFont f(font.Name.left(31));
    // A size of 0 or less becomes 8.25 points, because Qt refuses such sizes.
    f.setPointSizeF(font.Size > 0 ? font.Size : 8.25);
    // The bold flag counts only when the weight does not already say so: bold with 400 gives 700,
    // bold with 650 stays 650. The clamp keeps the value within the range QFont accepts.
    f.setWeight(QFont::Weight(std::clamp<int>(font.Bold && font.Weight < 600 ? 700 : font.Weight, 1, 1000)));
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.Strikethrough);
    font_ = f;
}

// A one-pixel checkerboard; drawn in the text colour and the back colour.
QBrush cMemDC::DotBrush() {
    // The black pattern serves as a marker: Peinture recognises it by comparison and paints the
    // two current colours instead. It is built once and kept until Destroy.
    if (!dotBrush_) dotBrush_ = QBrush(Qt::black, Qt::Dense4Pattern);
    return *dotBrush_;
}

void cMemDC::SetBrush(const std::optional<QBrush>& brush) { brush_ = brush ? *brush : initialBrush_; }

// No value selects the initial pen again. DrawLine relies on this when it gets neither a colour
// nor a pen, whereas Rectangle and DrawEllipse do not call it in that case and go on with the pen
// already selected.
void cMemDC::SetPen(const std::optional<QPen>& pen) { pen_ = pen ? *pen : initialPen_; }

StdPicture cMemDC::Image() const {
    if (!surface_) return {};
    // Works on a copy, so that drawing done afterwards does not change the picture returned.
    return BitmapToPicture(surface_->copy());
}

StdFont cMemDC::SystemIconFont() { return DepuisQFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont)); }

StdFont cMemDC::SystemMenuFont() { return DepuisQFont(QApplication::font("QMenu")); }

int32_t cMemDC::OsVersion() {
    // The answer is kept once it is non-zero; after a failure the next call tries again.
    if (osVersion_ != 0) return osVersion_;
    utsname u{};
    if (uname(&u) != 0) return 0;
    int major = 0, minor = 0;
    // Major times 100 plus minor: a release beginning with 5.15 gives 515, one beginning with 6.8
    // gives 608. A release with only a major number counts as minor 0.
    if (std::sscanf(u.release, "%d.%d", &major, &minor) >= 1) osVersion_ = major * 100 + minor;
    return osVersion_;
}

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

QRect cMemDC::Ouvert(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY) const {
    // A right or bottom side smaller than its opposite means "up to the edge of the surface": left
    // 10 and right -1 on a width of 200 cover columns 10 to 199. Equal sides are not replaced and
    // give an empty rectangle.
    if (RightX < LeftX) RightX = width_;
    if (BottomY < TopY) BottomY = height_;
    // The right and bottom sides are exclusive, while a QRect built from two points includes both,
    // hence the -1.
    return QRect(QPoint(LeftX, TopY), QPoint(RightX - 1, BottomY - 1));
}

// A colour wins over a brush. With neither, the result is an empty brush, which Remplir takes as
// nothing to draw.
QBrush cMemDC::Remplissage(int32_t couleur, const QBrush* brosse) {
    if (couleur != -1) return QBrush(Couleur(TranslateColor(couleur)));
    return brosse ? *brosse : QBrush(Qt::NoBrush);
}

// The dot brush takes the text colour for its dots and the back colour between them.
QBrush cMemDC::Peinture(const QBrush& brosse) const {
    if (dotBrush_ && brosse == *dotBrush_) {
        // The tile has an even side, so the alternation goes on unbroken from one tile to the
        // next. It is built at each use and therefore follows the text and back colours of the
        // moment.
        QImage motif(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                motif.setPixel(x, y, Couleur((x + y) % 2 ? foreColor_ : backColor_).rgb());
        return QBrush(motif);
    }
    return brosse;
}

void cMemDC::Remplir(const QRect& r, const QBrush& brosse) {
    if (!surface_ || r.isEmpty() || brosse.style() == Qt::NoBrush) return;
    QPainter p(surface_);
    if (clip_) p.setClipRect(*clip_);
    p.fillRect(r, Peinture(brosse));
}

// A copy under a raster operation; the areas are cut to both pictures.
void cMemDC::Copier(QImage& destination, const QRect& cible, const QImage& source, QPoint origine,
                    int32_t rop) const {
    if (cible.isEmpty()) return;
    QPainter p(&destination);
    // The clip belongs to this object's surface and is not applied when the destination is another
    // image.
    if (&destination == surface_ && clip_) p.setClipRect(*clip_);
    // These two operations need no source. They are handled before CompositionForRasterOp, which
    // does not know them and would make a plain copy.
    if (rop == 0x00000042 || rop == 0x00FF0062) { // BLACKNESS, WHITENESS
        p.fillRect(cible, rop == 0x42 ? Qt::black : Qt::white);
        return;
    }
    p.setCompositionMode(CompositionForRasterOp(rop));
    p.drawImage(cible.topLeft(), source, QRect(origine, cible.size()));
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void cMemDC::Cls(int32_t clrFill, const QBrush* hbrFill) { FillRect(0, 0, width_, height_, clrFill, hbrFill); }

void cMemDC::FillRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t clrFill,
                      const QBrush* hbrFill) {
    if (!surface_) return;
    Remplir(Ouvert(LeftX, TopY, RightX, BottomY), Remplissage(clrFill, hbrFill));
}

void cMemDC::FillGradient(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t clrFirst,
                          int32_t clrSecond, bool bVertical) {
    if (!surface_) return;
    const QRect r = Ouvert(LeftX, TopY, RightX, BottomY);
    // Nothing to spread the colours over: nothing is drawn (rather than a
    // division by the empty extent).
    if (r.isEmpty() || (bVertical ? r.height() : r.width()) <= 0) return;
    // The second colour sits just past the last pixel: over 100 columns from 0 the stops are at 0
    // and 100, so column 99 comes close to that colour without quite reaching it.
    QLinearGradient g(r.topLeft(), bVertical ? QPointF(r.left(), r.top() + r.height()) : QPointF(r.left() + r.width(), r.top()));
    g.setColorAt(0, Couleur(TranslateColor(clrFirst)));
    g.setColorAt(1, Couleur(TranslateColor(clrSecond)));
    Remplir(r, QBrush(g));
}

void cMemDC::DrawEdge(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t Edge, int32_t flags) {
    Q_UNUSED(flags);
    if (!surface_) return;
    const QRect r = Ouvert(LeftX, TopY, RightX, BottomY);
    if (r.isEmpty()) return;
    // Bits 0x03 describe the outer line and 0x0C the inner one; 0x0A are the sunken bits, 0x05 the
    // raised ones. So 0x0A gives a sunken panel two lines thick and 0x02 a sunken one of a single
    // line, while a mixture such as 0x06 is drawn raised.
    const bool creux = (Edge & 0x0A) != 0 && (Edge & 0x05) == 0; // BDR_SUNKENOUTER | BDR_SUNKENINNER only
    const bool double_ = (Edge & 0x03) && (Edge & 0x0C);
    QPainter p(surface_);
    if (clip_) p.setClipRect(*clip_);
    qDrawShadePanel(&p, r, QGuiApplication::palette(), creux, double_ ? 2 : 1);
}

void cMemDC::DrawFrameControl(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t Type_,
                              int32_t Style) {
    if (!surface_) return;
    const QRect r = Ouvert(LeftX, TopY, RightX, BottomY);
    if (r.isEmpty()) return;
    QStyle* style = QApplication::style();
    if (!style) return;
    QStyleOption option;
    option.rect = r;
    option.palette = QGuiApplication::palette();
    option.state = QStyle::State_Enabled;
    if (Style & 0x0200) option.state |= QStyle::State_Sunken; // DFCS_PUSHED
    QPainter p(surface_);
    if (clip_) p.setClipRect(*clip_);
    // Of the scroll arrows only directions 0 (up) and 1 (down) are drawn. Other directions, and
    // types other than 3 and 4, leave the surface unchanged.
    if (Type_ == 3) { // DFC_SCROLL
        const int sens = Style & 0xFF;
        if (sens == 0) style->drawPrimitive(QStyle::PE_IndicatorSpinUp, &option, &p);
        else if (sens == 1) style->drawPrimitive(QStyle::PE_IndicatorSpinDown, &option, &p);
    } else if (Type_ == 4) { // DFC_BUTTON
        style->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &p);
    }
}

void cMemDC::FrameRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t clrFill,
                       const QBrush* hbrFill) {
    // The sides are taken literally here: unlike in FillRect, a right side before the left one
    // does not extend to the edge, it draws nothing.
    if (!surface_ || RightX <= LeftX || BottomY <= TopY) return;
    const QBrush b = Remplissage(clrFill, hbrFill);
    // The frame is four bands one pixel thick, placed inside the right and bottom sides. As they
    // go through Remplir, they follow the clip and accept the dot brush.
    Remplir(QRect(LeftX, TopY, RightX - LeftX, 1), b);
    Remplir(QRect(LeftX, BottomY - 1, RightX - LeftX, 1), b);
    Remplir(QRect(LeftX, TopY, 1, BottomY - TopY), b);
    Remplir(QRect(RightX - 1, TopY, 1, BottomY - TopY), b);
}

void cMemDC::DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t clrLine,
                      const std::optional<QPen>& hpnLine) {
    if (!surface_) return;
    std::optional<QPen> stylo = hpnLine;
    // The colour replaces the pen given. Whatever is chosen stays selected after the call.
    if (clrLine != -1) stylo = QPen(Couleur(TranslateColor(clrLine)), 0);
    SetPen(stylo);
    // A negative X1 continues from the end of the previous line, and Y1 is then ignored.
    if (X1 >= 0) position_ = QPoint(X1, Y1);
    const QPoint fin(X2, Y2);
    // A line of no length is left out here, which also keeps pas, the divisor below, from being 0.
    if (pen_.style() != Qt::NoPen && fin != position_) {
        QPainter p(surface_);
        if (clip_) p.setClipRect(*clip_);
        p.setCompositionMode(CompositionPourTrait(drawMode_));
        p.setPen(pen_);
        // The end pixel is left out: the line stops one step short of it.
        const QPoint d = fin - position_;
        // The number of steps is the longer of the two extents. From (0, 0) to (10, 5) there are
        // 10 steps of (1, 0.5), so the line is drawn up to (9, 4.5).
        const int pas = std::max(std::abs(d.x()), std::abs(d.y()));
        const QPointF avantFin = QPointF(fin) - QPointF(d) / pas;
        // With a single step, the shortened end falls on the start, so one point is drawn.
        if (pas == 1) p.drawPoint(position_);
        else p.drawLine(QPointF(position_), avantFin);
    }
    // The position moves on even when nothing was drawn, so a chain of lines continues from the
    // right place with an empty pen too.
    position_ = fin;
}

void cMemDC::BitBlt(QImage* hdcDest, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight, int32_t xSrc,
                    int32_t ySrc, int32_t dwRop) const {
    if (!surface_ || !hdcDest) return;
    if (nWidth == 0) nWidth = width_;
    if (nHeight == 0) nHeight = height_;
    // When the surface is copied onto itself the source is duplicated first; otherwise the painter
    // could read pixels it has just written.
    const QImage source = hdcDest == surface_ ? surface_->copy() : *surface_;
    Copier(*hdcDest, QRect(xDest, yDest, nWidth, nHeight), source, QPoint(xSrc, ySrc), dwRop);
}

void cMemDC::LoadBlt(const QImage* hDCSrc, int32_t xSrc, int32_t ySrc, int32_t xDest, int32_t yDest, int32_t nWidth,
                     int32_t nHeight, int32_t dwRop) {
    if (!surface_ || !hDCSrc) return;
    // A size of 0 means that of this surface, not that of the source.
    if (nWidth == 0) nWidth = width_;
    if (nHeight == 0) nHeight = height_;
    const QImage source = hDCSrc == surface_ ? surface_->copy() : *hDCSrc;
    Copier(*surface_, QRect(xDest, yDest, nWidth, nHeight), source, QPoint(xSrc, ySrc), dwRop);
}

void cMemDC::StretchBlt(QImage* hdcDest, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight, int32_t xSrc,
                        int32_t ySrc, int32_t nSrcWidth, int32_t nSrcHeight, int32_t dwRop) const {
    if (!surface_ || !hdcDest) return;
    if (nWidth == 0) nWidth = width_;
    if (nHeight == 0) nHeight = height_;
    if (nSrcWidth == 0) nSrcWidth = width_;
    if (nSrcHeight == 0) nSrcHeight = height_;
    // Negative sizes do not mirror the picture; they draw nothing.
    if (nSrcWidth <= 0 || nSrcHeight <= 0 || nWidth <= 0 || nHeight <= 0) return;
    // The part is taken out as a separate image before it is painted, so the destination may be
    // this surface itself. scaled() with its defaults ignores the proportions and does not smooth.
    const QImage partie = surface_->copy(xSrc, ySrc, nSrcWidth, nSrcHeight).scaled(nWidth, nHeight);
    Copier(*hdcDest, QRect(xDest, yDest, nWidth, nHeight), partie, QPoint(0, 0), dwRop);
}

void cMemDC::TransBlt(QImage* hdcDest, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight, int32_t xSrc,
                      int32_t ySrc, int32_t clrMask) const {
    if (!surface_ || !hdcDest) return;
    if (nWidth == 0) nWidth = width_;
    if (nHeight == 0) nHeight = height_;
    // With -1 no pixel can match, since Rgb never gives a negative value, and the whole area is
    // copied.
    const int32_t masque = TranslateColor(clrMask);
    // The alpha channel carries the mask: with 0xFF00FF as the mask, magenta pixels become 0,
    // fully transparent, and the others get alpha 255. The painter's default mode then keeps the
    // destination under the former and replaces it under the latter.
    QImage partie = surface_->copy(xSrc, ySrc, nWidth, nHeight).convertToFormat(QImage::Format_ARGB32);
    // The mask colour becomes transparent; the rest is copied over.
    for (int y = 0; y < partie.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(partie.scanLine(y));
        for (int x = 0; x < partie.width(); ++x)
            ligne[x] = Rgb(ligne[x]) == masque ? 0 : (ligne[x] | 0xFF000000u);
    }
    QPainter p(hdcDest);
    if (hdcDest == surface_ && clip_) p.setClipRect(*clip_);
    p.drawImage(QPoint(xDest, yDest), partie);
}

// Gives a colour that differs from both arguments, to mark the empty parts of a silhouette. Two
// colours can rule out at most two of the three candidates, so the loop always finds one: for
// white and black it is 0x0000FF.
int32_t cMemDC::CouleurCle(int32_t clrHighlight, int32_t clrShadow) {
    for (int32_t cle : {0x000000, 0x0000FF, 0xFF0000})
        if (cle != clrHighlight && cle != clrShadow) return cle;
    return 0x000000;
}

// Makes an engraved image: the dark pixels of the source become a silhouette, drawn once in the
// highlight colour and then in the shadow colour. The work happens on a copy of the destination
// area, which is put back in one go, so the destination may be this surface.
void cMemDC::DisabledBlt(QImage* hdcDest, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight,
                         int32_t xSrc, int32_t ySrc, int32_t clrMask, int32_t clrHighlight, int32_t clrShadow) const {
    if (!surface_ || !hdcDest) return;
    if (nWidth == 0) nWidth = width_;
    if (nHeight == 0) nHeight = height_;
    if (nWidth <= 0 || nHeight <= 0) return;
    // Reduced to 24 bits so that CouleurCle can compare them with its candidates; -1 becomes
    // white.
    const int32_t haute = TranslateColor(clrHighlight) & 0xFFFFFF;
    const int32_t ombre = TranslateColor(clrShadow) & 0xFFFFFF;
    const int32_t masque = TranslateColor(clrMask);
    const int32_t cle = CouleurCle(haute, ombre);
    // The dark pixels of the source (nearer black than white), mask colour excepted.
    const QImage source = surface_->copy(xSrc, ySrc, nWidth, nHeight);
    // Compares the squared distances to black and to white: a grey of 127 gives 48387 against
    // 49152 and counts as dark, a grey of 128 does not.
    auto sombre = [&](int x, int y) {
        const QRgb c = source.pixel(x, y);
        if (Rgb(c) == masque) return false;
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        const int versNoir = r * r + g * g + b * b;
        const int versBlanc = (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
        return versNoir < versBlanc;
    };
    // The silhouette in one colour over the key colour, then copied keyed on it.
    auto silhouette = [&](int32_t couleur) {
        QImage b(nWidth, nHeight, QImage::Format_RGB32);
        for (int y = 0; y < nHeight; ++y)
            for (int x = 0; x < nWidth; ++x) b.setPixel(x, y, Couleur(sombre(x, y) ? couleur : cle).rgb());
        return b;
    };
    cMemDC travail;
    travail.Init(nWidth, nHeight);
    // The background is fetched first because the silhouettes cover only part of the area and the
    // final copy replaces all of it.
    travail.LoadBlt(hdcDest, xDest, yDest, 0, 0, nWidth, nHeight, SRCCOPY);
    cMemDC calque;
    calque.Init(nWidth, nHeight);
    *calque.hdc() = silhouette(haute);
    // The highlight goes first, one pixel right and down. The shadow then covers it at (0, 0),
    // leaving a light rim at the lower right; in the reverse order the highlight would hide part
    // of the shadow.
    calque.TransBlt(travail.hdc(), 1, 1, nWidth - 1, nHeight - 1, 0, 0, cle);
    *calque.hdc() = silhouette(ombre);
    calque.TransBlt(travail.hdc(), 0, 0, nWidth, nHeight, 0, 0, cle);
    travail.BitBlt(hdcDest, xDest, yDest, nWidth, nHeight, 0, 0, SRCCOPY);
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

void cMemDC::DrawText(const QString& sText, int32_t& LeftX, int32_t& TopY, int32_t& RightX, int32_t& BottomY,
                      int32_t dtFlags) {
    if (!surface_) return;
    int alignement = 0;
    alignement |= (dtFlags & 0x01) ? Qt::AlignHCenter : (dtFlags & 0x02) ? Qt::AlignRight : Qt::AlignLeft;
    // The vertical flags count only together with the single-line flag: 0x25 (0x20, 0x04, 0x01)
    // centres the text both ways, while 0x05 centres it horizontally and leaves it at the top.
    if (dtFlags & 0x20) // DT_SINGLELINE
        alignement |= (dtFlags & 0x04) ? Qt::AlignVCenter : (dtFlags & 0x08) ? Qt::AlignBottom : Qt::AlignTop;
    else
        alignement |= Qt::AlignTop;
    if (dtFlags & 0x10) alignement |= Qt::TextWordWrap;
    const QRect r(QPoint(LeftX, TopY), QPoint(RightX - 1, BottomY - 1));
    // Measures without drawing: the caller's right and bottom sides are moved to fit the text, the
    // left and top ones stay.
    if (dtFlags & 0x400) { // DT_CALCRECT
        const QRect mesure = QFontMetrics(font_, surface_).boundingRect(r, alignement, sText);
        RightX = LeftX + mesure.width();
        BottomY = TopY + mesure.height();
        return;
    }
    QPainter p(surface_);
    if (clip_) p.setClipRect(*clip_);
    p.setFont(font_);
    // Only the part of the rectangle that lies behind the text is filled, not the whole of it.
    if (backStyle_ == OPAQUE) p.fillRect(p.boundingRect(r, alignement, sText) & r, Couleur(backColor_));
    p.setPen(Couleur(foreColor_));
    p.drawText(r, alignement, sText);
}

void cMemDC::ExtTextOut(const QString& sText, int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY,
                        int32_t xOffset, int32_t yOffset, int32_t etoFlags) {
    if (!surface_) return;
    const QRect r(QPoint(LeftX, TopY), QPoint(RightX - 1, BottomY - 1));
    QPainter p(surface_);
    if (clip_) p.setClipRect(*clip_);
    if (etoFlags & 0x02) p.fillRect(r, Couleur(backColor_)); // ETO_OPAQUE
    // This comes after the fill and narrows an existing clip. Replacing that clip would let the
    // text appear outside it.
    if (etoFlags & 0x04) p.setClipRect(r, clip_ ? Qt::IntersectClip : Qt::ReplaceClip); // ETO_CLIPPED
    p.setFont(font_);
    p.setPen(Couleur(foreColor_));
    // Qt places text by its baseline, while yOffset is the top of the line: with an offset of 20
    // and an ascent of 12, the baseline is at 32.
    p.drawText(QPoint(xOffset, yOffset + QFontMetrics(font_, surface_).ascent()), sText);
}

int32_t cMemDC::TextWidth(const QString& sText) const {
    if (!surface_) return 0;
    return QFontMetrics(font_, surface_).horizontalAdvance(sText);
}

int32_t cMemDC::TextHeight(const QString& sText) const {
    if (!surface_) return 0;
    Q_UNUSED(sText);
    // The height of one line depends on the font alone, so the text plays no part, even with
    // several lines.
    return QFontMetrics(font_, surface_).height();
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

void cMemDC::PaintBitmap(const QImage& hBmp, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight,
                         int32_t xSrc, int32_t ySrc, int32_t dwRop, int32_t clrMask) {
    if (!surface_ || hBmp.isNull()) return;
    // Without a mask colour this is a plain copy under dwRop. With one, the bitmap passes through
    // a temporary surface and TransBlt, and dwRop has no effect.
    if (clrMask == -1) {
        Copier(*surface_, QRect(xDest, yDest, nWidth, nHeight), hBmp, QPoint(xSrc, ySrc), dwRop);
        return;
    }
    cMemDC source;
    source.Init(hBmp.width(), hBmp.height());
    *source.hdc() = hBmp.convertToFormat(QImage::Format_RGB32);
    source.TransBlt(surface_, xDest, yDest, nWidth, nHeight, xSrc, ySrc, clrMask);
}

void cMemDC::PaintPicture(const StdPicture& oPic, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight,
                          int32_t xSrc, int32_t ySrc, int32_t dwRop, int32_t clrMask) {
    const int32_t largeur = HimetricEnPixels(oPic.Width());
    const int32_t hauteur = HimetricEnPixels(oPic.Height());
    // Without a surface, one of the picture's own size is created and the drawing goes there. A
    // picture of size 0 still gives a surface of one pixel.
    if (!surface_) Init(largeur, hauteur);
    if (!surface_) return;
    if (nWidth == 0) nWidth = largeur;
    if (nHeight == 0) nHeight = hauteur;
    const int32_t masque = TranslateColor(clrMask);
    // An icon is painted whole into the target rectangle, with its own transparency; the source
    // offsets, the raster operation and the mask colour apply to bitmaps only.
    if (oPic.Type == StdPicture::Icone) {
        if (nWidth <= 0 || nHeight <= 0) return;
        QPainter p(surface_);
        if (clip_) p.setClipRect(*clip_);
        oPic.Icon.paint(&p, QRect(xDest, yDest, nWidth, nHeight));
    } else if (oPic.Type == StdPicture::Bitmap) {
        PaintBitmap(oPic.Image, xDest, yDest, nWidth, nHeight, xSrc, ySrc, dwRop, masque);
    }
    // Metafiles and unknown types draw nothing.
}

void cMemDC::PaintDisabledPicture(const StdPicture& oPic, int32_t xDest, int32_t yDest, int32_t nWidth,
                                  int32_t nHeight, int32_t xSrc, int32_t ySrc, int32_t clrMask, int32_t clrHighlight,
                                  int32_t clrShadow) {
    const int32_t largeur = HimetricEnPixels(oPic.Width());
    const int32_t hauteur = HimetricEnPixels(oPic.Height());
    if (!surface_) Init(largeur, hauteur);
    if (!surface_) return;
    if (nWidth == 0) nWidth = largeur;
    if (nHeight == 0) nHeight = hauteur;
    if (nWidth <= 0 || nHeight <= 0) return;
    cMemDC temporaire;
    temporaire.Init(nWidth, nHeight);
    // The ground takes the mask colour before the picture is drawn over it. DisabledBlt leaves
    // that colour out, so the transparent parts of an icon do not join the silhouette.
    temporaire.Cls(clrMask);
    temporaire.PaintPicture(oPic, 0, 0, nWidth, nHeight, xSrc, ySrc, SRCCOPY, -1);
    temporaire.DisabledBlt(surface_, xDest, yDest, nWidth, nHeight, 0, 0, clrMask, clrHighlight, clrShadow);
}

StdPicture cMemDC::ExtractIcon(int32_t clrMask) const {
    if (!surface_) return {};
    QImage icone = surface_->convertToFormat(QImage::Format_ARGB32);
    // The mask is compared on its 24 low bits. With -1 the test below is skipped and the whole
    // icon is opaque.
    const int32_t masque = clrMask & 0xFFFFFF;
    for (int y = 0; y < icone.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(icone.scanLine(y));
        for (int x = 0; x < icone.width(); ++x)
            ligne[x] = (clrMask != -1 && Rgb(ligne[x]) == masque) ? 0 : (ligne[x] | 0xFF000000u);
    }
    return IconToPicture(QIcon(QPixmap::fromImage(icone)), icone.size());
}

// A null image gives a picture left at its defaults. Otherwise Pixels records the size from which
// Width and Height are derived.
StdPicture cMemDC::BitmapToPicture(const QImage& hBmp) {
    StdPicture p;
    if (hBmp.isNull()) return p;
    p.Type = StdPicture::Bitmap;
    p.Image = hBmp;
    p.Pixels = hBmp.size();
    return p;
}

// The size is passed separately because a QIcon may hold several sizes, or none that is fixed.
StdPicture cMemDC::IconToPicture(const QIcon& hIcon, QSize pixels) {
    StdPicture p;
    if (hIcon.isNull()) return p;
    p.Type = StdPicture::Icone;
    p.Icon = hIcon;
    p.Pixels = pixels;
    return p;
}

// ---------------------------------------------------------------------------
// Colours, rectangles, clip, rows
// ---------------------------------------------------------------------------

int32_t cMemDC::TranslateColor(int32_t clrColor) {
    // Tested first because -1 also has the high bit set and would be taken for a system colour
    // below. The results are -1 or a value from 0 to 0xFFFFFF, which the mask comparisons depend
    // on.
    if (clrColor == -1) return -1;
    if (uint32_t(clrColor) & 0x80000000u) return int32_t(mod_GDI::ResolveColour(uint32_t(clrColor)) & 0xFFFFFF);
    return clrColor & 0xFFFFFF;
}

void cMemDC::NormalizeRect(int32_t& LeftX, int32_t& TopY, int32_t& RightX, int32_t& BottomY) {
    if (LeftX > RightX) std::swap(LeftX, RightX);
    if (TopY > BottomY) std::swap(TopY, BottomY);
}

void cMemDC::SetClipRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY) {
    if (!surface_) return;
    // Only a negative left side removes the clip. The test comes before the sides are put in
    // order, since a swap could move the negative value elsewhere.
    if (LeftX < 0) {
        clip_.reset();
        return;
    }
    NormalizeRect(LeftX, TopY, RightX, BottomY);
    // The right and bottom sides are exclusive, as in the drawing methods: 10 to 30 is 20 pixels
    // wide. The rectangle is only stored here, for the painters opened later.
    clip_ = QRect(LeftX, TopY, RightX - LeftX, BottomY - TopY);
}

void cMemDC::SetDIBits(int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight,
                       const std::vector<uint8_t>& aBits, int32_t dwRop) {
    if (!surface_) return;
    const QImage rangs = ImageDIB(nWidth, nHeight, aBits);
    // An array too short for the stated size draws nothing at all, rather than only its complete
    // rows.
    if (rangs.isNull()) return;
    Copier(*surface_, QRect(xDest, yDest, nWidth, nHeight), rangs, QPoint(0, 0), dwRop);
}

QBrush cMemDC::CreateBrush(int32_t clrFill, int32_t lStyle, int32_t lHatch) {
    // A colour of -1 becomes 0 here, that is, black.
    const QColor c = Couleur(std::max(0, TranslateColor(clrFill)));
    switch (lStyle) {
    case 1: return QBrush(Qt::NoBrush); // BS_NULL
    case 2: {                           // BS_HATCHED
        static const Qt::BrushStyle kHachures[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                   Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // A hatch number outside 0 to 5 gives a solid brush, which also keeps the table from being
        // read past its end.
        return QBrush(c, lHatch >= 0 && lHatch < 6 ? kHachures[lHatch] : Qt::SolidPattern);
    }
    default: return QBrush(c);
    }
}

QPen cMemDC::CreatePen(int32_t clrOutline, int32_t lStyle, int32_t lWidth) {
    static const Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                           Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    // Width 0 is Qt's cosmetic pen, which stays one pixel wide under any scaling. Widths of 1 or
    // less use it.
    QPen pen(Couleur(std::max(0, TranslateColor(clrOutline))), lWidth <= 1 ? 0 : lWidth);
    pen.setStyle(lStyle >= 0 && lStyle < 6 ? kStyles[lStyle] : Qt::SolidLine);
    return pen;
}

void cMemDC::Rectangle(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t clrFill,
                       const std::optional<QBrush>& hbrFill, int32_t clrOutline,
                       const std::optional<QPen>& hpnOutline) {
    if (!surface_) return;
    std::optional<QBrush> brosse = hbrFill;
    if (clrFill != -1) brosse = QBrush(Couleur(TranslateColor(clrFill)));
    // A brush or pen given here stays selected for later calls. When none is given, the one
    // selected earlier is used.
    if (brosse) SetBrush(brosse);
    std::optional<QPen> stylo = hpnOutline;
    if (clrOutline != -1) stylo = QPen(Couleur(TranslateColor(clrOutline)), 0);
    if (stylo) SetPen(stylo);
    const QRect r = Ouvert(LeftX, TopY, RightX, BottomY);
    if (r.isEmpty()) return;
    QPainter p(surface_);
    if (clip_) p.setClipRect(*clip_);
    p.fillRect(r, Peinture(brush_));
    if (pen_.style() == Qt::NoPen) return;
    p.setPen(pen_);
    p.setBrush(Qt::NoBrush);
    // Qt draws the outline of a rectangle one pixel beyond its width and height. Reduced by 1, a
    // 10-pixel rectangle at 0 has its border on columns 0 and 9, inside the filled area.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void cMemDC::DrawEllipse(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t clrOutline,
                         const std::optional<QPen>& hpnOutline) {
    if (!surface_) return;
    // The pen is chosen as in Rectangle and stays selected. The interior is left unpainted,
    // whatever the current brush.
    std::optional<QPen> stylo = hpnOutline;
    if (clrOutline != -1) stylo = QPen(Couleur(TranslateColor(clrOutline)), 0);
    if (stylo) SetPen(stylo);
    const QRect r = Ouvert(LeftX, TopY, RightX, BottomY);
    if (r.isEmpty() || pen_.style() == Qt::NoPen) return;
    QPainter p(surface_);
    if (clip_) p.setClipRect(*clip_);
    p.setPen(pen_);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(0, 0, -1, -1));
}

void cMemDC::SetPixel(int32_t LeftX, int32_t TopY, int32_t clrColor) {
    if (!surface_ || !surface_->valid(LeftX, TopY) || clrColor == -1) return;
    // The pixel is written without a painter, so the clip has to be tested by hand.
    if (clip_ && !clip_->contains(LeftX, TopY)) return;
    surface_->setPixel(LeftX, TopY, Couleur(TranslateColor(clrColor)).rgb());
}

int32_t cMemDC::GetPixel(int32_t LeftX, int32_t TopY) const {
    // Outside the surface the answer is -1, which no real pixel can give. The clip does not limit
    // reading.
    if (!surface_ || !surface_->valid(LeftX, TopY)) return -1;
    return Rgb(surface_->pixel(LeftX, TopY));
}
