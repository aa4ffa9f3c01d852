#include "ui/frm_Ouverture.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

frm_Ouverture* instance = nullptr;

// The window is laid out in twips at 15 twips per pixel; Qt's logical pixels
// already stand for the same size on every screen, so dividing by 15 keeps
// every control on its place of the picture whatever the resolution.
constexpr int kTwipsPerPixel = 15;
QRect DesignRect(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

const QColor kBarColour(93, 151, 32);
const QColor kVersionColour(128, 128, 128);

void DrawQuill(QPainter& p, const QRectF& box) {
    QPainterPath feather;
    feather.moveTo(box.left(), box.bottom());
    feather.cubicTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.4, box.left() + box.width() * 0.6,
                    box.top(), box.right(), box.top());
    feather.cubicTo(box.right() - box.width() * 0.1, box.top() + box.height() * 0.5,
                    box.left() + box.width() * 0.45, box.bottom() - box.height() * 0.2, box.left(), box.bottom());
    QLinearGradient shade(box.topRight(), box.bottomLeft());
    shade.setColorAt(0, QColor(120, 190, 60));
    shade.setColorAt(1, QColor(40, 100, 150));
    p.fillPath(feather, shade);
    p.setPen(QPen(QColor(30, 60, 90), 1.5));
    p.drawLine(box.bottomLeft(), QPointF(box.left() + box.width() * 0.7, box.top() + box.height() * 0.3));
}

} // namespace

frm_Ouverture::frm_Ouverture() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    instance = this;
    setWindowTitle(QStringLiteral("Quillobant"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    ProgressBar = new QProgressBar(this);
    lblVersion = new QLabel(this);
    Form_Load();
}

frm_Ouverture::~frm_Ouverture() {
    if (instance == this) instance = nullptr;
}

frm_Ouverture* frm_Ouverture::Instance() { return instance; }

// Under a window manager the window is mapped some milliseconds after show(),
// once the manager has framed it; until Qt has handled its expose it paints
// nothing. Qt paints the whole window when it handles the expose.
void frm_Ouverture::Montrer() {
    show();
    // The timer's own event ends the wait at the limit when nothing comes.
    QTimer limite;
    limite.setSingleShot(true);
    limite.start(kAttenteEcranMs);
    while (!(windowHandle() && windowHandle()->isExposed()) && limite.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void frm_Ouverture::Form_Load() {
    PlacerControles();
    lblVersion->setText(QStringLiteral("Version : 7.05"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.4);
    lblVersion->setFont(font);
    lblVersion->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
                                  .arg(kVersionColour.red())
                                  .arg(kVersionColour.green())
                                  .arg(kVersionColour.blue()));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: rgb(230, 230, 230); }"
                                              "QProgressBar::chunk { background: rgb(%1, %2, %3); }")
                                   .arg(kBarColour.red())
                                   .arg(kBarColour.green())
                                   .arg(kBarColour.blue()));
}

void frm_Ouverture::PlacerControles() {
    setFixedSize(DesignRect(0, 0, 7728, 4788).size());
    ProgressBar->setGeometry(DesignRect(5400, 4305, 2055, 30));
    lblVersion->setGeometry(DesignRect(3360, 4200, 1335, 255));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = rect();
        area.moveCenter(screen->geometry().center());
        move(area.topLeft());
    }
}

void frm_Ouverture::AvancerProgression() {
    // Only the bar moves. It repaints itself at once whenever its chunk
    // moves by a pixel; the rest of the splash is its kept picture.
    ProgressBar->setValue((ProgressBar->value() + 10) % 100);
}

// The splash is painted again at every step of the load, under the bar that
// moves: its picture, text included, is drawn once at the size it shows at,
// then copied.
void frm_Ouverture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (image_.isNull() || image_.size() != size() * ratio) {
        image_ = QPixmap(size() * ratio);
        image_.setDevicePixelRatio(ratio);
        QPainter p(&image_);
        Dessiner(p);
    }
    QPainter(this).drawPixmap(0, 0, image_);
}

void frm_Ouverture::Dessiner(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(40, 100, 150));
    band.setColorAt(1, QColor(93, 151, 32));
    p.fillRect(QRect(0, 0, width(), 6), band);
    DrawQuill(p, QRectF(48, 60, 110, 150));
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(40, 70, 100));
    p.drawText(QRect(170, 95, width() - 190, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quillobant"));
    QFont subtitle(QStringLiteral("Arial"));
    subtitle.setPixelSize(15);
    p.setFont(subtitle);
    p.setPen(QColor(110, 110, 110));
    p.drawText(QRect(172, 155, width() - 190, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Photos, dessins et mises en page"));
    p.setPen(QColor(220, 220, 220));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
