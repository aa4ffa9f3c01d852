/*
 * Shows a buffer report in a read-only text box, refreshed through Command1_Click by both a 1 ms
 * timer and the button.
 */
#include "ui/frm_Debug.h"

#include "document/mod_PreparationFinir.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// Twips to pixels at 96 dpi.
int Px(int twips) { return twips * 96 / 1440; }
} // namespace

frm_Debug::frm_Debug(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Form1"));
    resize(Px(3480), Px(8880));
    Text1 = new QPlainTextEdit(QStringLiteral("Text1"), this);
    Text1->setGeometry(0, 0, Px(3372), Px(8772));
    Text1->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    // 3960 twips are 264 pixels, beyond the starting width of 232, so the button appears only once
    // the window is widened.
    Command1->setGeometry(Px(3960), Px(120), Px(972), Px(192));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
    Form_Load();
}

frm_Debug* frm_Debug::OuvrirSiDemande() {
    if (qEnvironmentVariableIsEmpty("QB_DEBUG_TAMPONS")) return nullptr;
    auto* fenetre = new frm_Debug();
    // The window deletes itself on closing; the returned pointer must not be used afterwards.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
    return fenetre;
}

void frm_Debug::Form_Load() { move(Px(800), Px(1800)); }

void frm_Debug::Command1_Click() {
    const QString rapport = mod_PreparationFinir::RapportTampons();
    // Unchanged text is not set again, which would reset the scroll position and selection at each
    // tick.
    if (Text1->toPlainText() != rapport) Text1->setPlainText(rapport);
}
