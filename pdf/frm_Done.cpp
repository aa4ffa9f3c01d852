/*
 * Shows a short notice, at most one at a time, that closes itself. Afficher creates it or raises
 * the current one, the constructor builds the look and ends with Form_Load, and Form_Load sets the
 * text, centres the window and starts the timer. The timeout closes the window, which clears the
 * shared pointer, and Qt then deletes the object. All of it relies on the running Qt event loop.
 */
#include "pdf/frm_Done.h"

#include "core/state_resources.h"
#include "document/state_project.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

frm_Done* g_instance = nullptr;

// The window's size and its label's place, in pixels (twips / 15).
constexpr QSize kTaille(271, 41);
// The label's bottom edge, 8 + 33 = 41, meets the window's height.
constexpr QRect kLabel(8, 8, 257, 33);
constexpr int kOngletImpression = 5;

} // namespace

frm_Done* frm_Done::Instance() { return g_instance; }

void frm_Done::Afficher() {
    if (g_instance) {
        g_instance->raise();
        return;
    }
    // No owner is kept here: the window deletes itself after closing, and the constructor records
    // it in g_instance.
    auto* fenetre = new frm_Done;
    fenetre->show();
}

frm_Done::frm_Done() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    g_instance = this;
    setObjectName(QStringLiteral("frm_Done"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The notice appears without taking the keyboard focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kTaille);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(fond);
    setCursor(Qt::SizeAllCursor);
    Label1 = new QLabel(QString::fromUtf8("Insertion terminée"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(kLabel);
    Label1->setAlignment(Qt::AlignCenter);
    QFont police = Label1->font();
    police.setPointSizeF(13.8);
    Label1->setFont(police);
    QPalette texte = Label1->palette();
    texte.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(texte);
    Timer1.setSingleShot(true);
    Timer1.setInterval(DureeMs);
    QObject::connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Must come last: it uses the label, the timer's interval and the fixed size set above.
    Form_Load();
}

frm_Done::~frm_Done() {
    // A newer notice may already be up when this one is deleted, so the pointer is cleared only if
    // it still refers to this one.
    if (g_instance == this) g_instance = nullptr;
}

void frm_Done::Form_Load() {
    namespace D = mod_Declaration;
    // On the publication tool's tab 5 the label takes caption 461; elsewhere the form is
    // translated as a whole.
    if (D::ModeOutil == tool_modes::OutilPublication && D::OngletSortie == kOngletImpression)
        Label1->setText(mod_Caption::CaptionOuVide(461));
    else
        mod_Caption::TraduireForm(*this);
    // On a 1920 x 1080 screen at the origin the centre is (959, 539), so the window goes to (824,
    // 519). Without a screen it is not moved.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().center() - QPoint(width() / 2, height() / 2));
    Timer1.start();
}

void frm_Done::Timer1_Timer() {
    Timer1.stop();
    close();
}

// A closed notice is gone at once for the callers, though Qt deletes it later.
void frm_Done::closeEvent(QCloseEvent* event) {
    if (g_instance == this) g_instance = nullptr;
    QWidget::closeEvent(event);
}
