#include "filters/frm_Lab.h"

#include "core/main_window.h"
#include "i18n/mod_Caption.h"

#include <QApplication>
#include <QLabel>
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

frm_Lab::Attente::Attente() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    curseur_ = std::make_unique<busy_cursor::CurseurAttenteTemporaire>();
    fenetre_ = std::make_unique<frm_Lab>(main_window::Fenetre());
    fenetre_->show();
    fenetre_->repaint();
}

frm_Lab::Attente::~Attente() = default;
