/*
 * Implements a push button drawn from a strip of four stacked frames, or as a plain frame when it
 * has no strip, with a wave sound on click. Each look is painted once into surface_ and paintEvent
 * only copies it, so a property that shows must trigger a rebuild. Mouse events record which
 * button is held and whether the pointer is on the shape; a 10 ms timer combines this with the
 * pointer position to choose the normal, hover or pressed look, and stops once the pointer is
 * gone. Sound bytes stay in soundBuffer_ as a wave image, are parsed at each play and go to one
 * player shared by the buttons. The property bag functions load and save the state, leaving
 * default values out.
 */
#include "platform/easy_button.h"

#include "platform/dialogs.h"
#include "platform/vb_numbers.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QtEndian>
#include <array>

namespace qb {

namespace {

// Little-endian numbers of the image, or nothing past its end.
std::optional<uint32_t> Mot32(const QByteArray& o, qsizetype i) {
    // In a 12-byte image offset 8 is the last that can be read; 9 would need a thirteenth byte.
    if (i < 0 || i + 4 > o.size()) return std::nullopt;
    return qFromLittleEndian<uint32_t>(o.constData() + i);
}
std::optional<uint16_t> Mot16(const QByteArray& o, qsizetype i) {
    if (i < 0 || i + 2 > o.size()) return std::nullopt;
    return qFromLittleEndian<uint16_t>(o.constData() + i);
}

// The system's audio output: one sink at a time, playing from its own copy
// of the frames, so that the button may replace its buffer at any moment.
class LecteurSysteme : public LecteurSon {
public:
    // With no output device, or one that does not take the format, it returns without a sound and
    // the click goes on as usual. LireWave lets through only 8 and 16 bits, so the other branch of
    // the sample format means 16.
    void Jouer(const SonPCM& son) override {
        Arreter();
        const QAudioDevice sortie = QMediaDevices::defaultAudioOutput();
        if (sortie.isNull()) return;
        QAudioFormat format;
        format.setChannelCount(son.canaux);
        format.setSampleRate(son.frequence);
        format.setSampleFormat(son.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        if (!sortie.isFormatSupported(format)) return;
        tampon_ = std::make_unique<QBuffer>();
        tampon_->setData(son.donnees);
        tampon_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(sortie, format);
        // start returns at once and the sink goes on reading from tampon_, so both must be members
        // that outlive this call.
        sink_->start(tampon_.get());
    }
    void Arreter() override {
        if (sink_) sink_->stop();
        // The sink goes before the buffer it reads from. Both may be null already, as when Jouer
        // is called for the first time.
        sink_.reset();
        tampon_.reset();
    }

private:
    std::unique_ptr<QBuffer> tampon_;
    std::unique_ptr<QAudioSink> sink_;
};

// Returns the static pointer by reference so that RemplacerLecteurSon can assign to it; null means
// the system player is used.
LecteurSon*& LecteurRemplacant() {
    static LecteurSon* lecteur = nullptr;
    return lecteur;
}

constexpr QRgb kBlanc = 0xFFFFFFFF;
const QColor kCadre(207, 207, 207);
const QColor kFondBag(224, 224, 224);

// The pointer shapes by their stored numbers (0 the default).
Qt::CursorShape FormePointeur(int16_t n) {
    switch (n) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 99: return Qt::BitmapCursor;
    default: return Qt::ArrowCursor;
    }
}

// The part of a mask frame that is not pure white, row by row.
QRegion Forme(const QImage& masque) {
    // Each run of shape pixels becomes a rectangle one pixel high: a row of two white, three black
    // and one white pixel adds x 2, width 3. The comparison covers alpha too, so white that is not
    // fully opaque belongs to the shape.
    QRegion forme;
    for (int y = 0; y < masque.height(); ++y) {
        int x = 0;
        while (x < masque.width()) {
            while (x < masque.width() && masque.pixel(x, y) == kBlanc) ++x;
            const int debut = x;
            while (x < masque.width() && masque.pixel(x, y) != kBlanc) ++x;
            // A row that ends in white leaves an empty run here, which must not be added.
            if (x > debut) forme += QRect(debut, y, x - debut, 1);
        }
    }
    return forme;
}

} // namespace

// Walks the chunks after the 12-byte header and returns at the first data chunk that follows a
// format chunk; other chunks are stepped over, as is data met before the format. Only format type
// 1 with 8 or 16 bits is accepted. Without both chunks the result is empty.
std::optional<SonPCM> LireWave(const QByteArray& image) {
    if (image.size() < 12 || image.left(4) != "RIFF" || image.mid(8, 4) != "WAVE") return std::nullopt;
    std::optional<SonPCM> son;
    bool format = false;
    qsizetype i = 12;
    while (i + 8 <= image.size()) {
        const QByteArray tag = image.mid(i, 4);
        // The loop condition has already assured the eight header bytes, so the optional holds a
        // value.
        const uint32_t taille = *Mot32(image, i + 4);
        const qsizetype debut = i + 8;
        const qsizetype reste = image.size() - debut;
        // A chunk that declares more bytes than the image still has is cut to what is left, so a
        // truncated file yields the frames it does contain.
        const qsizetype longueur = qsizetype(std::min<uint64_t>(taille, uint64_t(reste)));
        if (tag == "fmt ") {
            const auto genre = Mot16(image, debut), canaux = Mot16(image, debut + 2);
            const auto frequence = Mot32(image, debut + 4);
            const auto bits = Mot16(image, debut + 14);
            if (longueur < 16 || !genre || *genre != 1 || !canaux || !frequence || !bits) return std::nullopt;
            // Refusing zero channels and other depths keeps trame at 1 or more, so the remainder
            // taken below never divides by zero.
            if (*canaux < 1 || (*bits != 8 && *bits != 16) || *frequence == 0) return std::nullopt;
            son = SonPCM{int(*canaux), int(*frequence), int(*bits), {}};
            format = true;
        } else if (tag == "data" && format) {
            const qsizetype trame = qsizetype(son->canaux) * (son->bits / 8);
            // Drops a partial last frame: 16-bit stereo has 4-byte frames, so 10 bytes of data
            // give 8.
            son->donnees = image.mid(debut, longueur - longueur % trame);
            return son;
        }
        // Chunks start on even offsets, so an odd length is followed by one padding byte: 5 bytes
        // from offset 20 put the next chunk at 26.
        i = debut + longueur + (longueur & 1);
    }
    return std::nullopt;
}

LecteurSon& Lecteur() {
    static LecteurSysteme systeme;
    return LecteurRemplacant() ? *LecteurRemplacant() : systeme;
}

// The pointer is only stored, so the caller keeps ownership and must pass null, which brings the
// system player back, before destroying its player.
void RemplacerLecteurSon(LecteurSon* lecteur) { LecteurRemplacant() = lecteur; }

int EasyButton::AlignToFormat(int32_t align) {
    // The flags add 1 for centred across, 2 for right, 4 for centred down and 8 for bottom; no bit
    // means left or top. Align 0 gives 5, centred both ways, and align 2 gives 9, bottom centre. A
    // value outside 0 to 8 falls back to top left.
    static constexpr std::array<int, 9> kFlags = {5, 1, 9, 4, 0, 8, 6, 2, 10};
    return align >= 0 && align < int32_t(kFlags.size()) ? kFlags[size_t(align)] : 0;
}

// The sound is 10 stereo frames of 8 bits at 8000 Hz; the bytes from 78 on
// begin a display chunk that the stored images carry and play no part.
QByteArray EasyButton::ClicIntegre() {
    // LireWave goes from the format chunk at 12, 18 bytes long, to the one at 38, 4 bytes long,
    // then to the data chunk at 50. It returns the 20 bytes from 58 and so never reaches offset
    // 78. The size written at offset 4 is not read by it.
    QByteArray o(170, '\0');
    const auto mot32 = [&](int i, uint32_t v) { qToLittleEndian(v, o.data() + i); };
    const auto mot16 = [&](int i, uint16_t v) { qToLittleEndian(v, o.data() + i); };
    const auto tag = [&](int i, const char* t) { std::copy(t, t + 4, o.data() + i); };
    tag(0, "RIFF");
    mot32(4, 1818);
    tag(8, "WAVE");
    tag(12, "fmt ");
    mot32(16, 18);
    mot16(20, 1);
    mot16(22, 2);
    mot32(24, 8000);
    mot32(28, 16000);
    mot16(32, 2);
    mot16(34, 8);
    mot16(36, 0);
    tag(38, "fact");
    mot32(42, 4);
    mot32(46, 10);
    tag(50, "data");
    mot32(54, 20);
    static constexpr uint8_t kEchantillons[] = {131, 131, 169, 169, 90, 90, 0, 0, 0, 0,
                                                81, 81, 206, 206, 125, 125, 110, 110, 90, 90};
    std::copy(std::begin(kEchantillons), std::end(kEchantillons), o.data() + 58);
    tag(78, "DISP");
    mot32(82, 1740);
    mot32(86, 8);
    mot32(90, 40);
    mot32(94, 31);
    mot32(98, 21);
    mot16(102, 1);
    mot16(104, 8);
    static constexpr uint8_t kSuite[] = {0, 0, 0, 0, 0, 0, 191, 0, 0, 191, 0};
    std::copy(std::begin(kSuite), std::end(kSuite), o.data() + 130);
    return o;
}

EasyButton::EasyButton(QWidget* parent) : QAbstractButton(parent), foreColor_(palette().color(QPalette::ButtonText)) {
    // Without tracking, moves would arrive only while a button is held, and the hover look would
    // never start the timer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Integer division makes this 156 by 47 pixels.
    resize(2340 / 15, 708 / 15);
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Timer1_Timer gets the pointer through this function, which must answer in the button's own
    // coordinates.
    PositionPointeur = [this] { return mapFromGlobal(QCursor::pos()); };
    DrawNormal();
}

EasyButton::~EasyButton() {
    // The player may still read the frames it was given; it owns its copy.
    Timer1.stop();
}

int EasyButton::HauteurFrame() const { return int(vb::RoundHalfEven(stripHeight_ / 4.0)); }

void EasyButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

// Draws a two-colour edge; DessinerLook swaps the colours to turn the raised hover look into the
// sunken pressed one. The fill wipes the old caption, so the caption has to be drawn afterwards.
// The second colour wins at the two corners where the lines meet.
void EasyButton::Cadre(const QColor& hautGauche, const QColor& basDroite) {
    surface_.fill(backColor_);
    QPainter p(&surface_);
    const int w = width(), h = height();
    p.setPen(hautGauche);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(basDroite);
    p.drawLine(0, h - 1, w, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
}

void EasyButton::CopierFrame(int frame) {
    const int hf = HauteurFrame();
    // The start is rounded from the whole product, not added up from rounded heights: in a 90-row
    // strip frame 2 starts at row 45, where twice the rounded height of 22 would give 44.
    const int haut = int(vb::RoundHalfEven(stripHeight_ * frame / 4.0));
    QPainter p(&surface_);
    // Source mode replaces the pixels with their alpha; otherwise the previous look would show
    // through transparent parts of the frame.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), picture_, QRect(0, haut, stripWidth_, hf));
}

Qt::Alignment EasyButton::AlignementLegende() const {
    const int f = AlignToFormat(align_);
    Qt::Alignment a = (f & 2) ? Qt::AlignRight : (f & 1) ? Qt::AlignHCenter : Qt::AlignLeft;
    a |= (f & 8) ? Qt::AlignBottom : (f & 4) ? Qt::AlignVCenter : Qt::AlignTop;
    return a;
}

void EasyButton::DessinerLegende(bool enfonce) {
    if (caption_.trimmed().isEmpty()) return;
    // The pressed caption moves one pixel right and down. A blank caption returns above and leaves
    // captionRect_ as it was.
    captionRect_ = enfonce ? QRect(1, 1, width(), height()) : QRect(0, 0, width(), height());
    QPainter p(&surface_);
    p.setFont(font());
    // The enabled state is painted into the surface, which is why SetButtonEnabled has to redraw.
    p.setPen(isEnabled() ? foreColor_ : palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(captionRect_, int(AlignementLegende()) | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip,
               caption_);
}

void EasyButton::DessinerLook(int16_t look) {
    if (surface_.size() != size()) surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    if (hasStrip_) {
        CopierFrame(look == 0 ? 0 : look == 1 ? 1 : 2);
    } else if (look == 0) {
        surface_.fill(backColor_);
        QPainter p(&surface_);
        p.setPen(kCadre);
        // An outlined rectangle covers one pixel more than its size in each direction, so the
        // width and height less one reach exactly the last column and row.
        p.drawRect(0, 0, width() - 1, height() - 1);
    } else if (look == 1) {
        Cadre(palette().color(QPalette::Light), palette().color(QPalette::Shadow));
    } else {
        Cadre(palette().color(QPalette::Shadow), palette().color(QPalette::Light));
    }
    DessinerLegende(look == 2);
    currentLook_ = look == 0 ? 0 : look == 1 ? 1 : 2;
    update();
}

void EasyButton::DrawNormal() { DessinerLook(0); }

void EasyButton::DrawHover() {
    // The timer asks for this look every 10 ms; the test avoids rebuilding the surface on each
    // tick. DrawNormal needs no such test, since the timer stops when it calls it.
    if (currentLook_ != 1) DessinerLook(1);
}

void EasyButton::DrawPressed() {
    if (currentLook_ != 2) DessinerLook(2);
}

// Caption, colours and font are part of surface_, so a setter must rebuild it in the present look;
// update() alone would show the old picture again.
void EasyButton::Redessiner() { DessinerLook(currentLook_); }

void EasyButton::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(caption);
    Redessiner();
}

void EasyButton::SetAlign(int32_t align) {
    align_ = align;
    Redessiner();
}

void EasyButton::SetAccessKey(const QString& touche) {
    accessKey_ = touche;
    // Alt is combined with the first key of the text; an empty text removes the shortcut.
    setShortcut(touche.isEmpty() ? QKeySequence() : QKeySequence(Qt::ALT | QKeySequence(touche)[0].key()));
}

void EasyButton::SetBackColor(const QColor& couleur) {
    backColor_ = couleur;
    Redessiner();
}

void EasyButton::SetForeColor(const QColor& couleur) {
    foreColor_ = couleur;
    Redessiner();
}

void EasyButton::SetButtonFont(const QFont& police) {
    setFont(police);
    Redessiner();
}

void EasyButton::SetButtonEnabled(bool actif) {
    setEnabled(actif);
    Redessiner();
}

void EasyButton::SetMousePointer(int16_t forme) {
    mousePointer_ = forme;
    // Number 99 leaves the cursor alone, because its shape comes from an image that ReadProperties
    // sets afterwards.
    if (forme != 99) setCursor(FormePointeur(forme));
}

// The strip sets the button's size to one frame; its fourth frame is the
// mask: pure white is transparent to the eye and to the mouse.
void EasyButton::SetPicture(const QImage& strip) {
    picture_ = strip.convertToFormat(QImage::Format_ARGB32);
    if (strip.isNull()) {
        if (hasStrip_) {
            // Only a strip fixes the size, so the limits are lifted only if there was one. This
            // path does not redraw; ReadProperties does so after the call.
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        hasStrip_ = false;
        clearMask();
        return;
    }
    stripHeight_ = int16_t(picture_.height());
    stripWidth_ = int16_t(picture_.width());
    const int hf = HauteurFrame();
    hasStrip_ = true;
    setFixedSize(stripWidth_, hf);
    // The mask is the last quarter: in an 88-row strip it is 22 rows from row 66. Widget pixels
    // outside the resulting region are neither painted nor given mouse events.
    setMask(Forme(picture_.copy(0, int(vb::RoundHalfEven(stripHeight_ * 3 / 4.0)), stripWidth_, hf)));
    // Done here as well as in resizeEvent, because Qt sends no resize event when the size is
    // unchanged and delays it while the widget is hidden.
    surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    currentLook_ = -1;
    DrawNormal();
}

// A strip button keeps the size of its frame (its size is fixed).
void EasyButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    currentLook_ = -1;
    // A resize returns to the normal look; if the timer is running, its next tick restores hover
    // or pressed.
    DessinerLook(0);
}

bool EasyButton::SurLaForme(QPoint p) const {
    if (!hasStrip_) return true;
    const int y = int(vb::RoundHalfEven(stripHeight_ * 3 / 4.0)) + p.y();
    if (p.x() < 0 || p.x() >= picture_.width() || y < 0 || y >= picture_.height()) return false;
    // Only black counts, whatever its alpha, so a grey mask pixel is visible through Forme but
    // takes no click. In an 88-row strip, point (5, 10) tests the pixel at (5, 76).
    return (picture_.pixel(p.x(), y) & 0xFFFFFF) == 0;
}

// QAbstractButton asks this on press and release, so a press beside the shape does not start a
// click.
bool EasyButton::hitButton(const QPoint& pos) const { return rect().contains(pos) && SurLaForme(pos); }

void EasyButton::mousePressEvent(QMouseEvent* event) {
    // Left is 1, right 2 and anything else 4; only 1 leads to the pressed look, which the timer
    // draws on its next tick.
    heldButton_ = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    QAbstractButton::mousePressEvent(event);
}

void EasyButton::mouseMoveEvent(QMouseEvent* event) {
    pointerOnShape_ = SurLaForme(event->position().toPoint());
    // The timer stops itself once the pointer has left, so a move on the shape must start it
    // again.
    if (pointerOnShape_ && !Timer1.isActive()) Timer1.start();
    QAbstractButton::mouseMoveEvent(event);
}

// A click that counts plays the sound, then the button's clicked signal
// goes out.
void EasyButton::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before the base handler runs, since that handler lifts the button and emits
    // clicked, after which isDown() would be false.
    const bool clic = event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint());
    if (pointerOnShape_ && heldButton_ == 1) DrawHover();
    heldButton_ = 0;
    if (clic && useSound_ > 0) JouerSon();
    QAbstractButton::mouseReleaseEvent(event);
}

bool EasyButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        if (useSound_ > 0) JouerSon();
        click();
        // Returning here keeps the base class from handling the shortcut too and clicking a second
        // time.
        return true;
    }
    return QAbstractButton::event(event);
}

// The far edges count as inside.
void EasyButton::Timer1_Timer() {
    // Without a position function the point (-1, -1) counts as outside.
    pointerPos_ = PositionPointeur ? PositionPointeur() : QPoint(-1, -1);
    const int x = pointerPos_.x(), y = pointerPos_.y();
    // At a width of 156, x 156 is still inside and 157 is not.
    pointerInside_ = !(x < 0 || y < 0 || x > width() || y > height());
    // The rectangle alone is not enough for a strip: the pointer must also have been on the shape
    // at its last move.
    if (hasStrip_ && !pointerOnShape_) pointerInside_ = false;
    if (pointerInside_) {
        if (heldButton_ == 1) DrawPressed();
        else DrawHover();
    } else if (heldButton_ == 1) {
        // With the left button held outside, the hover look stays and the timer keeps running, so
        // coming back shows the pressed look again. Only a pointer outside with no left button
        // held stops the timer.
        DrawHover();
    } else {
        Timer1.stop();
        DrawNormal();
    }
}

void EasyButton::JouerSon() {
    // Bytes that LireWave cannot read, or an empty buffer, make no sound and raise no error.
    if (const std::optional<SonPCM> son = LireWave(soundBuffer_)) Lecteur().Jouer(*son);
}

// The player stops first: it never reads a buffer being replaced.
void EasyButton::RemplacerSon(const QByteArray& octets) {
    Lecteur().Arreter();
    soundBuffer_ = octets;
}

void EasyButton::GetBytes() { RemplacerSon(ClicIntegre()); }

void EasyButton::SetSoundFileName(const QString& nom) {
    const QFileInfo info(nom);
    // An empty name and a folder get the same message as a missing file, and all of them turn the
    // sound off.
    if (nom.isEmpty() || !info.isFile()) {
        vb::MsgBox(QStringLiteral("File not found"), vb::vbCritical);
        useSound_ = 0;
        soundFileName_.clear();
        return;
    }
    if (nom.trimmed().isEmpty()) {
        useSound_ = 0;
        soundFileName_.clear();
        return;
    }
    soundFileName_ = nom;
    QFile fichier(nom);
    if (fichier.open(QIODevice::ReadOnly)) RemplacerSon(fichier.readAll());
}

// Entries missing from the bag take the defaults given here. They must equal those in
// WriteProperties, which leaves out values equal to its defaults; if one side changes alone, a
// saved button comes back different.
void EasyButton::ReadProperties(const QVariantMap& bag) {
    align_ = bag.value(QStringLiteral("Align"), 5).toInt();
    caption_ = bag.value(QStringLiteral("Caption"), QStringLiteral("Command")).toString();
    setText(caption_);
    if (bag.contains(QStringLiteral("Font"))) {
        QFont police;
        if (police.fromString(bag.value(QStringLiteral("Font")).toString())) setFont(police);
    } else {
        setFont(QFont());
        // With this attribute off, WriteProperties leaves the font out of the bag.
        setAttribute(Qt::WA_SetFont, false);
    }
    backColor_ = bag.value(QStringLiteral("BackColor"), kFondBag).value<QColor>();
    foreColor_ = bag.value(QStringLiteral("ForeColor"), QColor(Qt::black)).value<QColor>();
    setEnabled(bag.value(QStringLiteral("Enabled"), true).toBool());
    // Comes after the caption, colours and font, since a strip is drawn at once with whatever they
    // hold.
    SetPicture(bag.value(QStringLiteral("Picture")).value<QImage>());
    const QImage icone = bag.value(QStringLiteral("MouseIcon")).value<QImage>();
    SetMousePointer(int16_t(bag.value(QStringLiteral("MousePointer"), 0).toInt()));
    if (mousePointer_ == 99 && !icone.isNull()) setCursor(QCursor(QPixmap::fromImage(icone)));
    // Must follow setText above, which replaces the shortcut with the one marked in the text, or
    // clears it.
    SetAccessKey(bag.value(QStringLiteral("AccessKey")).toString());
    useSound_ = bag.value(QStringLiteral("UseSound"), 1).toInt();
    soundFileName_ = bag.value(QStringLiteral("SoundFileName")).toString();
    // Value 1 loads the built-in click and 2 the named file; a blank name with 2 turns the sound
    // off.
    if (useSound_ == 1) {
        GetBytes();
    } else if (useSound_ == 2) {
        QFile fichier(soundFileName_);
        if (soundFileName_.trimmed().isEmpty()) useSound_ = 0;
        else if (fichier.open(QIODevice::ReadOnly)) RemplacerSon(fichier.readAll());
    }
    captionRect_ = QRect(0, 0, width(), height());
    currentLook_ = -1;
    if (!hasStrip_) DrawNormal();
    else Redessiner();
    if (isEnabled() && !caption_.trimmed().isEmpty()) {
        const qsizetype et = caption_.indexOf(QLatin1Char('&'));
        // In an enabled button the letter after the first '&' overrides the stored AccessKey:
        // "&Ouvrir" gives Alt+O. An '&' at the very end gives an empty text and removes the
        // shortcut.
        if (et >= 0) SetAccessKey(caption_.mid(et + 1, 1));
    }
}

QVariantMap EasyButton::WriteProperties() const {
    QVariantMap bag;
    const auto garder = [&](const char* nom, const QVariant& valeur, const QVariant& defaut) {
        // An Align of 5 is left out, while 2 is stored.
        if (valeur != defaut) bag.insert(QLatin1String(nom), valeur);
    };
    garder("Caption", caption_, QStringLiteral("Command"));
    garder("UseSound", useSound_, 1);
    garder("SoundFileName", soundFileName_, QString());
    garder("Align", align_, 5);
    if (!picture_.isNull()) bag.insert(QStringLiteral("Picture"), picture_);
    garder("BackColor", backColor_, kFondBag);
    if (testAttribute(Qt::WA_SetFont)) bag.insert(QStringLiteral("Font"), font().toString());
    garder("ForeColor", foreColor_, QColor(Qt::black));
    // The pointer image is kept nowhere else, so it is read back from the widget's cursor.
    if (mousePointer_ == 99 && cursor().shape() == Qt::BitmapCursor)
        bag.insert(QStringLiteral("MouseIcon"), cursor().pixmap().toImage());
    garder("MousePointer", int(mousePointer_), 0);
    garder("Enabled", isEnabled(), true);
    garder("AccessKey", accessKey_, QString());
    return bag;
}

} // namespace qb
