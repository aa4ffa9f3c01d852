/*
 * Builds and shows the about box, whose face is painted in code. AfficherEnfant works out the
 * screen's twips per pixel, builds the box with it and keeps it in the pointer behind Boite, which
 * Instance reads. The constructor lays out the controls through Placer, translates the captions
 * and then sets the texts that must follow the translation. After that one event filter, installed
 * on the face and its labels, turns moves into the contact link and presses into a click or a
 * close.
 */
#include "ui/frm_About.h"

#include "document/mod_Fichier.h"
#include "i18n/mod_Caption.h"
#include "ui/state_dialogs.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>

namespace {

constexpr double kTwipsDessin = 15; // twips per pixel of the designed sizes
const QColor kGris(128, 128, 128);

// A QPointer goes back to null by itself when the closed box is deleted, so no method has to clear
// it.
QPointer<frm_About>& Boite() {
    static QPointer<frm_About> boite;
    return boite;
}

// The face: the program's name over a soft gradient.
class Face : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient fond(0, 0, 0, height());
        fond.setColorAt(0, QColor(236, 240, 246));
        fond.setColorAt(1, QColor(196, 206, 222));
        p.fillRect(rect(), fond);
        QFont titre(QStringLiteral("Arial"));
        // 350 pixels of height give a 43-pixel title; the minimum of 1 is there because
        // setPixelSize refuses 0, which a face under 8 pixels high would give.
        titre.setPixelSize(qMax(1, height() / 8));
        titre.setBold(true);
        p.setFont(titre);
        p.setPen(QColor(60, 72, 96));
        p.drawText(QRect(0, height() / 6, width(), height() / 3), Qt::AlignCenter, QStringLiteral("Quillobant"));
    }
};

// 1440 twips to the inch over the dots per inch: 96 gives 15, 120 gives 12. Without an owner or a
// screen it assumes 96.
double TwipsParPixelEcran(const QWidget* owner) {
    const QScreen* ecran = owner && owner->screen() ? owner->screen() : nullptr;
    const double ppp = ecran ? ecran->logicalDotsPerInchX() : 96.0;
    return ppp > 0 ? 1440.0 / ppp : kTwipsDessin;
}

} // namespace

frm_About::frm_About(QWidget* parent, double twipsParPixel)
    : QWidget(parent), twipsParPixel_(twipsParPixel), echelle_(twipsParPixel / kTwipsDessin) {
    setObjectName(QStringLiteral("frm_About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("A propos"));
    Placer(this, 0, 0, 8148, 5220);
    Picture1 = new Face(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    // 551 by 350 pixels in a box of 543 by 348: the face overhangs and the box's edge clips it.
    Placer(Picture1, 0, 0, 8265, 5250);
    cmdFermer = new QToolButton(Picture1);
    cmdFermer->setObjectName(QStringLiteral("cmdFermer"));
    cmdFermer->setText(QStringLiteral("×"));
    cmdFermer->setToolTip(QStringLiteral("Fermer"));
    cmdFermer->setAutoRaise(true);
    Placer(cmdFermer, 7650, 120, 375, 375);
    connect(cmdFermer, &QToolButton::clicked, this, [this] { cmdFermer_Click(); });
    lblVersion = Etiquette("lblVersion", kGris);
    lblVersion->setText(QStringLiteral("Version"));
    Placer(lblVersion, 480, 4380, 1335, 255);
    lblTexte = Etiquette("lblTexte", kGris);
    Placer(lblTexte, 480, 4080, 3615, 255);
    lblContact = Etiquette("lblContact", kGris);
    lblContact->setText(QStringLiteral("Contact"));
    Placer(lblContact, 480, 4680, 2775, 255);
    lblContactHot = Etiquette("lblContactHot", Qt::white);
    lblContactHot->setCursor(Qt::PointingHandCursor);
    lblContactHot->hide();
    Placer(lblContactHot, 480, 4680, 2415, 255);
    // The order counts: the link copies the contact line once it is translated, and the fixed line
    // is written afterwards so that the translation cannot replace it.
    mod_Caption::TraduireForm(*this);
    lblContactHot->setText(lblContact->text());
    lblTexte->setText(QStringLiteral("Composer des images et des pages"));
}

QLabel* frm_About::Etiquette(const char* nom, const QColor& couleur) {
    auto* label = new QLabel(Picture1);
    label->setObjectName(QLatin1String(nom));
    label->setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, a move reaches the label only while a button is held, and hovering would
    // not show the link.
    label->setMouseTracking(true);
    label->installEventFilter(this);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(8.4);
    label->setFont(police);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, couleur);
    label->setPalette(palette);
    return label;
}

// The twips, scaled at load, are kept on the control; its pixels follow
// from the screen's twips per pixel.
void frm_About::Placer(QWidget* w, int x, int y, int largeur, int hauteur) {
    // At 120 dots per inch the scale is 0.8: a width of 8148 is kept as 6518 twips and divided by
    // 12, which gives 543 pixels, as at 96.
    const QRect twips(qRound(x * echelle_), qRound(y * echelle_), qRound(largeur * echelle_),
                      qRound(hauteur * echelle_));
    w->setProperty("twips", twips);
    w->setGeometry(qRound(twips.x() / twipsParPixel_), qRound(twips.y() / twipsParPixel_),
                   qRound(twips.width() / twipsParPixel_), qRound(twips.height() / twipsParPixel_));
}

// A widget that never went through Placer gives an empty rectangle. The box's own position stays
// at 0, 0, since centring moves it without updating the property.
QRect frm_About::EnTwips(const QWidget* w) const { return w->property("twips").toRect(); }

// Refuses ?, &, =, # and %, which have a meaning in a mailto link, and wants a dot after the @
// with letters, digits or hyphens behind it.
bool frm_About::EstAdresseMail(const QString& adresse) {
    static const QRegularExpression forme(QStringLiteral(R"(^[^@\s<>()\[\],;:"\\/?&=#%]+@[^@\s<>()\[\],;:"\\/?&=#%]+\.[A-Za-z0-9-]+$)"));
    return forme.match(adresse).hasMatch();
}

void frm_About::cmdFermer_Click() { close(); }

void frm_About::lblContactHot_Click() {
    if (EstAdresseMail(mod_Declaration::AdresseContact)) mod_Fichier::OuvrirMailto(mod_Declaration::AdresseContact);
}

bool frm_About::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        // Only a mail address makes the line a link. The move is taken here:
        // passed on to the face, it would put the line out again.
        if (watched == lblContact) {
            lblContactHot->setVisible(EstAdresseMail(mod_Declaration::AdresseContact));
            return true;
        }
        if (watched == Picture1) lblContactHot->hide();
    } else if (type == QEvent::MouseButtonPress) {
        if (watched == lblContactHot) {
            lblContactHot_Click();
            return true;
        }
        // Any button pressed on the face, or on its grey lines, closes the box.
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

frm_About* frm_About::Instance() { return Boite().data(); }

void frm_About::AfficherEnfant(QWidget* owner) {
    // Closing only schedules the deletion, so the old box still exists while the new one is built.
    // Boite() is then overwritten, and the later deletion leaves the new pointer alone.
    if (frm_About* ancienne = Boite().data()) ancienne->close();
    auto* boite = new frm_About(owner, TwipsParPixelEcran(owner));
    if (owner) boite->move((owner->width() - boite->width()) / 2, (owner->height() - boite->height()) / 2);
    Boite() = boite;
    boite->show();
    boite->raise();
}
