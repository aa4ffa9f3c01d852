// An off-screen drawing surface for the colour picker pane: it builds the
// pictures of its colour field and colour bar from fills, gradients, frames,
// raw 24-bit rows, copies with and without a transparent colour and an
// embossed copy in the look of a disabled control, then hands them out as a
// picture or an icon.
//
// The surface is a QImage, either the object's own or one the caller lends
// it; every member paints with a painter of its own (a device takes one
// painter at a time, and the copies paint from one object into another).
// Handles are values here: a pen or brush assigned with no value puts the
// initial one back; DotBrush is one pattern, made on first use.
//
// Colours are RGB values with red in the low byte, or system-colour
// references (top bit set, the low byte the index), read from QPalette;
// -1 means that no colour is given. Rectangles follow the open-rectangle
// rule where the member says so: a right edge left of the left edge is the
// Width, a bottom above the top is the Height, so -1, -1 reaches the edges.
//
// Left out, because no display or picture here has them: the palette of
// 256-colour displays is never made, and metafile pictures (types 2 and 4)
// draw nothing, as pictures of an unknown type do.
#ifndef CORE_CMEMDC_H
#define CORE_CMEMDC_H

#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPen>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

// A font as the picker's callers describe it (size in points).
struct StdFont {
    QString Name;
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    int16_t Weight = 400;
    int16_t Charset = 0;
};

// A picture: a bitmap or an icon with its size in pixels. Width and Height
// read in HIMETRIC (0.01 mm), at 15 twips per pixel.
struct StdPicture {
    enum : int16_t { Aucun = 0, Bitmap = 1, Metafile = 2, Icone = 3, MetafileEnhanced = 4 };
    int16_t Type = Aucun;
    QImage Image;
    QIcon Icon;
    QSize Pixels;
    int32_t Width() const;
    int32_t Height() const;
};

class cMemDC {
public:
    static constexpr int32_t SRCCOPY = 0x00CC0020;
    static constexpr int32_t TRANSPARENT = 1;
    static constexpr int32_t OPAQUE = 2;

    cMemDC() = default;
    ~cMemDC() { Destroy(); }
    cMemDC(const cMemDC&) = delete;
    cMemDC& operator=(const cMemDC&) = delete;

    // The surface, null while none is attached.
    QImage* hdc() const { return surface_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t FontHeight() const;
    StdFont Font() const;
    void SetFont(const StdFont& font);
    int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(int32_t colour) { foreColor_ = TranslateColor(colour); }
    int32_t BackColor() const { return backColor_; }
    void SetBackColor(int32_t colour) { backColor_ = TranslateColor(colour); }
    int32_t BackStyle() const { return backStyle_; }
    void SetBackStyle(int32_t style) { backStyle_ = style; }
    QBrush DotBrush();
    QBrush Brush() const { return brush_; }
    // A brush, or none to put the initial brush back.
    void SetBrush(const std::optional<QBrush>& brush);
    QPen Pen() const { return pen_; }
    void SetPen(const std::optional<QPen>& pen);
    // An independent copy of the surface.
    StdPicture Image() const;
    bool IsMemoryDC() const { return surface_ && surface_ == &own_ && ownBitmap_; }
    // The line-drawing mode (R2_COPYPEN 13, R2_XORPEN 7, R2_NOT 6...).
    int32_t DrawMode() const { return drawMode_; }
    void SetDrawMode(int32_t mode) { drawMode_ = mode; }
    static StdFont SystemIconFont();
    static StdFont SystemMenuFont();
    // The running kernel's major x 100 + minor, read once per object.
    int32_t OsVersion();

    // A surface of its own of that size, or the caller's image lent to it.
    // With a parent window, the colours, background mode and font start as
    // the parent's. Returns the surface.
    QImage* Init(int32_t pixelWidth, int32_t pixelHeight, const QWidget* parent = nullptr, QImage* lent = nullptr);
    void Destroy();
    // Hands the object's own picture to the caller and takes replacement in
    // its place (none: the object no longer owns a picture, and IsMemoryDC
    // reads false). An object without a picture of its own gives a null image.
    QImage DetachBitmap(const std::optional<QImage>& replacement);
    bool IsCreated() const { return surface_ != nullptr; }

    void Cls(int32_t clrFill = -1, const QBrush* hbrFill = nullptr);
    void FillRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t clrFill = -1,
                  const QBrush* hbrFill = nullptr);
    // First colour at the top (vertical) or left, second at the bottom or
    // right; an empty extent draws nothing.
    void FillGradient(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t clrFirst,
                      int32_t clrSecond, bool bVertical);
    // BDR_* edges: a raised or sunken panel, one or two pixels deep.
    void DrawEdge(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t Edge, int32_t flags);
    // DFC_SCROLL with DFCS_SCROLLUP or DFCS_SCROLLDOWN: the style's spin
    // arrows; DFC_BUTTON: a push-button panel.
    void DrawFrameControl(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t Type_,
                          int32_t Style);
    // One-pixel frame of the rectangle exactly as given.
    void FrameRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t clrFill = -1,
                   const QBrush* hbrFill = nullptr);
    // From (X1, Y1), or from the current position when X1 is negative, to
    // (X2, Y2), the end pixel left out.
    void DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t clrLine = -1,
                  const std::optional<QPen>& hpnLine = std::nullopt);

    // Copies; a width or height of 0 means the object's.
    void BitBlt(QImage* hdcDest, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight, int32_t xSrc,
                int32_t ySrc, int32_t dwRop = SRCCOPY) const;
    void LoadBlt(const QImage* hDCSrc, int32_t xSrc, int32_t ySrc, int32_t xDest, int32_t yDest, int32_t nWidth,
                 int32_t nHeight, int32_t dwRop = SRCCOPY);
    void StretchBlt(QImage* hdcDest, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight, int32_t xSrc,
                    int32_t ySrc, int32_t nSrcWidth, int32_t nSrcHeight, int32_t dwRop = SRCCOPY) const;
    void TransBlt(QImage* hdcDest, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight, int32_t xSrc,
                  int32_t ySrc, int32_t clrMask) const;
    void DisabledBlt(QImage* hdcDest, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight, int32_t xSrc,
                     int32_t ySrc, int32_t clrMask, int32_t clrHighlight, int32_t clrShadow) const;
    // The colour the embossed copy keys on: black, red or blue, the first
    // that is neither the highlight nor the shadow.
    static int32_t CouleurCle(int32_t clrHighlight, int32_t clrShadow);

    // DT_* flags; with DT_CALCRECT nothing is drawn and the rectangle
    // measured is written back.
    void DrawText(const QString& sText, int32_t& LeftX, int32_t& TopY, int32_t& RightX, int32_t& BottomY,
                  int32_t dtFlags);
    // ETO_OPAQUE fills the rectangle with the back colour, ETO_CLIPPED clips to it.
    void ExtTextOut(const QString& sText, int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY,
                    int32_t xOffset, int32_t yOffset, int32_t etoFlags);
    void PaintBitmap(const QImage& hBmp, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight,
                     int32_t xSrc, int32_t ySrc, int32_t dwRop = SRCCOPY, int32_t clrMask = -1);
    // On an object without a surface, first makes one of the picture's size.
    void PaintPicture(const StdPicture& oPic, int32_t xDest = 0, int32_t yDest = 0, int32_t nWidth = 0,
                      int32_t nHeight = 0, int32_t xSrc = 0, int32_t ySrc = 0, int32_t dwRop = SRCCOPY,
                      int32_t clrMask = -1);
    void PaintDisabledPicture(const StdPicture& oPic, int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight,
                              int32_t xSrc, int32_t ySrc, int32_t clrMask, int32_t clrHighlight, int32_t clrShadow);
    // An icon of the whole surface, pixels of clrMask (as given) transparent.
    StdPicture ExtractIcon(int32_t clrMask) const;
    static StdPicture BitmapToPicture(const QImage& hBmp);
    static StdPicture IconToPicture(const QIcon& hIcon, QSize pixels);

    // -1 stays -1; a system colour becomes its RGB; the top byte is cleared.
    static int32_t TranslateColor(int32_t clrColor);
    int32_t TextWidth(const QString& sText) const;
    int32_t TextHeight(const QString& sText) const;
    static void NormalizeRect(int32_t& LeftX, int32_t& TopY, int32_t& RightX, int32_t& BottomY);
    // Clips to the rectangle; a negative LeftX removes the clip.
    void SetClipRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY);
    bool HasClip() const { return clip_.has_value(); }
    // Rows of 24-bit pixels (blue, green, red), bottom row first, each padded
    // to 4 bytes. An array shorter than its rows draws nothing.
    void SetDIBits(int32_t xDest, int32_t yDest, int32_t nWidth, int32_t nHeight, const std::vector<uint8_t>& aBits,
                   int32_t dwRop = SRCCOPY);
    // BS_SOLID, BS_NULL, BS_HATCHED with HS_*; PS_SOLID to PS_NULL.
    static QBrush CreateBrush(int32_t clrFill, int32_t lStyle, int32_t lHatch);
    static QPen CreatePen(int32_t clrOutline, int32_t lStyle, int32_t lWidth);
    void Rectangle(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t clrFill = -1,
                   const std::optional<QBrush>& hbrFill = std::nullopt, int32_t clrOutline = -1,
                   const std::optional<QPen>& hpnOutline = std::nullopt);
    void DrawEllipse(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, int32_t clrOutline = -1,
                     const std::optional<QPen>& hpnOutline = std::nullopt);
    void SetPixel(int32_t LeftX, int32_t TopY, int32_t clrColor);
    // The pixel's RGB (red in the low byte); -1 outside the surface.
    int32_t GetPixel(int32_t LeftX, int32_t TopY) const;

private:
    QRect Ouvert(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY) const;
    QBrush Remplissage(int32_t couleur, const QBrush* brosse);
    QBrush Peinture(const QBrush& brosse) const;
    void Copier(QImage& destination, const QRect& cible, const QImage& source, QPoint origine, int32_t rop) const;
    void Remplir(const QRect& r, const QBrush& brosse);

    QImage own_;
    QImage* surface_ = nullptr;
    bool ownBitmap_ = false;
    int32_t width_ = 0;
    int32_t height_ = 0;
    QFont font_;
    int32_t foreColor_ = 0;
    int32_t backColor_ = 0xFFFFFF;
    int32_t backStyle_ = OPAQUE;
    int32_t drawMode_ = 13;
    QBrush initialBrush_{Qt::white};
    QBrush brush_{Qt::white};
    QPen initialPen_{QColor(Qt::black), 0};
    QPen pen_{QColor(Qt::black), 0};
    std::optional<QBrush> dotBrush_;
    std::optional<QRect> clip_;
    QPoint position_;
    int32_t osVersion_ = 0;
};

#endif
