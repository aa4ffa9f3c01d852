/*
 * Shows one wait window for the length of a long computation and takes it down again, whichever
 * thread asks. A guarded pointer holds the window and empties itself when the window dies; showing
 * and deleting are both routed to the interface thread, directly or by a queued call. Without a
 * widget application nothing happens at all.
 */
#include "filters/frm_Lab.h"

#include "core/main_window.h"
#include "i18n/mod_Caption.h"

#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QVBoxLayout>

frm_Lab::frm_Lab(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frm_Lab"));
    setWindowTitle(QStringLiteral("Balance des couleurs"));
    Label1 = new QLabel(this);
    Label1->setFont(QFont(QStringLiteral("Arial"), 11));
    Label1->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    setFixedSize(452, 122);
    Label1->setText(mod_Caption::CaptionOuVide(876) + QStringLiteral("\r\n") + mod_Caption::CaptionOuVide(877) +
                    QStringLiteral("\r\n") + mod_Caption::CaptionOuVide(878));
    if (const std::optional<QString> titre = mod_Caption::TryCaption(879)) setWindowTitle(*titre);
}

namespace {

QPointer<frm_Lab>& Fenetre() {
    static QPointer<frm_Lab> fenetre;
    return fenetre;
}

bool AvecInterface() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

bool SurInterface() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

void SurInterfaceFaire(void (*f)()) {
    if (SurInterface()) f();
    else QMetaObject::invokeMethod(QCoreApplication::instance(), f, Qt::QueuedConnection);
}

} // namespace

frm_Lab* frm_Lab::Instance() { return Fenetre().data(); }

void frm_Lab::Afficher() {
    if (!AvecInterface()) return;
    SurInterfaceFaire([] {
        if (!Fenetre()) Fenetre() = new frm_Lab(main_window::Fenetre());
        Fenetre()->show();
        // Painted at once, because a computation on this thread holds the event loop and an
        // ordinary update would wait for its end.
        Fenetre()->repaint();
    });
}

void frm_Lab::Decharger() {
    if (!AvecInterface()) return;
    // Deleting null does nothing, so a second call, or one without a window, changes nothing.
    SurInterfaceFaire([] { delete Fenetre().data(); });
}

frm_Lab::Attente::Attente() {
    if (!AvecInterface()) return;
    // The cursor is made on the interface thread alone, and its presence tells the destructor to
    // unload the window.
    if (SurInterface()) curseur_ = std::make_unique<busy_cursor::CurseurAttenteTemporaire>();
    Afficher();
}

frm_Lab::Attente::~Attente() {
    if (curseur_) Decharger();
}
