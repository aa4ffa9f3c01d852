// An owner-drawn push button. Without a picture it is a flat button framed
// in light grey, raised while the pointer is over it and sunken while the
// left button is held on it. With a picture strip (four frames one above
// the other: normal, hover, pressed, and a mask whose black pixels are the
// button's shape and whose white ones are transparent) it takes the size of
// one frame and shows the strip's looks. A click can play a short sound:
// the built-in click or a sound file read whole into memory.
//
// Its settings persist in a property bag (QVariantMap) by the names
// "Caption", "UseSound", "SoundFileName", "Align", "Picture", "BackColor",
// "Font", "ForeColor", "MouseIcon", "MousePointer", "Enabled" and
// "AccessKey"; a value equal to its default is not stored.
#ifndef PLATFORM_EASY_BUTTON_H
#define PLATFORM_EASY_BUTTON_H

#include <QAbstractButton>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QTimer>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace qb {

// The sound of a RIFF WAVE image: PCM frames and their format.
struct SonPCM {
    int canaux = 0;
    int frequence = 0;
    int bits = 0;
    QByteArray donnees;
};

// The format and data chunks of a RIFF WAVE image of 8 or 16-bit PCM. The
// sizes the image declares are never trusted beyond its end: a data chunk
// cut short keeps the bytes the image holds, whole frames only. None when
// the image holds no such sound.
std::optional<SonPCM> LireWave(const QByteArray& image);

// Plays a sound without waiting; tests put their own player in place.
class LecteurSon {
public:
    virtual ~LecteurSon() = default;
    // Starts the sound, stopping the one playing; nothing when no audio
    // device answers.
    virtual void Jouer(const SonPCM& son) = 0;
    virtual void Arreter() = 0;
};

// The player in force: the audio output of the system, unless a test put
// its own in place (null puts the system's back).
LecteurSon& Lecteur();
void RemplacerLecteurSon(LecteurSon* lecteur);

class EasyButton : public QAbstractButton {
public:
    // Text-format flags of the caption: left 0, centre 1, right 2, top 0,
    // vertical centre 4, bottom 8.
    static int AlignToFormat(int32_t align);
    // The 170 bytes of the built-in click.
    static QByteArray ClicIntegre();

    // A newly placed button: empty caption centred (0), no sound, grey back.
    explicit EasyButton(QWidget* parent = nullptr);
    ~EasyButton() override;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int32_t Align() const { return align_; }
    void SetAlign(int32_t align);
    int32_t UseSound() const { return useSound_; }
    void SetUseSound(int32_t option) { useSound_ = option; }
    QString SoundFileName() const { return soundFileName_; }
    // Reads the file whole into the sound buffer; a name that matches no
    // file shows "File not found" and switches the sound off.
    void SetSoundFileName(const QString& nom);
    QString AccessKey() const { return accessKey_; }
    void SetAccessKey(const QString& touche);
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& couleur);
    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& couleur);
    void SetButtonFont(const QFont& police);
    void SetButtonEnabled(bool actif);
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& strip);
    int16_t MousePointer() const { return mousePointer_; }
    void SetMousePointer(int16_t forme);

    // The built-in click into the sound buffer.
    void GetBytes();
    const QByteArray& SoundBuffer() const { return soundBuffer_; }

    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    // 0 normal, 1 hover, 2 pressed.
    int16_t CurrentLook() const { return currentLook_; }
    bool PointerOnShape() const { return pointerOnShape_; }
    bool PointerInside() const { return pointerInside_; }
    bool HasStrip() const { return hasStrip_; }
    QRect CaptionRect() const { return captionRect_; }
    // Where the caption is drawn in the current look's rectangle.
    Qt::Alignment AlignementLegende() const;
    // The surface as last drawn.
    const QImage& Surface() const { return surface_; }

    // The 10 ms hover poll, on while the pointer is on the button or has just
    // left it. Where the pointer is comes from PositionPointeur (the cursor
    // in the button's coordinates unless a test sets it).
    QTimer Timer1;
    void Timer1_Timer();
    std::function<QPoint()> PositionPointeur;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    bool event(QEvent* event) override;

private:
    void DrawNormal();
    void DrawHover();
    void DrawPressed();
    void DessinerLook(int16_t look);
    void Cadre(const QColor& hautGauche, const QColor& basDroite);
    void CopierFrame(int frame);
    void DessinerLegende(bool enfonce);
    void Redessiner();
    void JouerSon();
    void RemplacerSon(const QByteArray& octets);
    bool SurLaForme(QPoint p) const;
    int HauteurFrame() const;

    QRect captionRect_;
    QPoint pointerPos_;
    bool pointerInside_ = false;
    int16_t heldButton_ = 0;
    int16_t currentLook_ = 0;
    bool pointerOnShape_ = true;
    int16_t stripHeight_ = 0;
    int16_t stripWidth_ = 0;
    QString caption_;
    int32_t align_ = 0;
    bool hasStrip_ = false;
    QByteArray soundBuffer_;
    int32_t useSound_ = 0;
    QString soundFileName_;
    QString accessKey_;
    QColor backColor_{192, 192, 192};
    QColor foreColor_;
    int16_t mousePointer_ = 0;
    QImage picture_;
    QImage surface_;
};

} // namespace qb

#endif
