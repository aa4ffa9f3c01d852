#include "vector/frm_ChercherSvg.h"

#include "core/mod_Bib.h"
#include "i18n/captions_propres.h"
#include "ui/state_dialogs.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<frm_ChercherSvg> g_instance;

// Sizes of the design in twips, at 15 twips per pixel.
QRect EnPixels(int gauche, int haut, int largeur, int hauteur) {
    return QRect(gauche / 15, haut / 15, largeur / 15, hauteur / 15);
}

} // namespace

void frm_ChercherSvg::AfficherEnfant(QWidget* owner) {
    if (g_instance) {
        g_instance->raise();
        return;
    }
    (new frm_ChercherSvg(owner))->show();
}

frm_ChercherSvg* frm_ChercherSvg::Instance() { return g_instance.data(); }

QString frm_ChercherSvg::AdresseRecherche(const QString& racine, const QString& mots) {
    QString texte = mots;
    while (texte.contains(QStringLiteral("  "))) texte.replace(QStringLiteral("  "), QStringLiteral(" "));
    for (const QChar separateur : {QLatin1Char(' '), QLatin1Char('/'), QLatin1Char(';'), QLatin1Char('-')})
        texte.replace(separateur, QLatin1Char('+'));
    QString base = racine;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/search/?query=") + texte;
}

frm_ChercherSvg::frm_ChercherSvg(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_ChercherSvg"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   Recherche de clipart"));
    setFixedSize(EnPixels(0, 0, 6144, 1104).size());
    g_instance = this;
    Label1 = new QLabel(QStringLiteral("Mots clés :"), this);
    Label1->setGeometry(EnPixels(120, 240, 1092, 252));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1 = new QLineEdit(this);
    Text1->setGeometry(EnPixels(1320, 120, 4452, 372));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10.2);
    Text1->setFont(arial);
    cmdLancer = new QPushButton(QStringLiteral("Lancer la recherche "), this);
    cmdLancer->setGeometry(EnPixels(1320, 600, 2160, 336));
    cmdFermer = new QPushButton(QStringLiteral("Fermer"), this);
    cmdFermer->setGeometry(EnPixels(3600, 600, 2160, 336));
    // Without a library there is nothing to search.
    const bool site = mod_Bib::EstAdresseWeb(mod_Declaration::AdresseRechercheClipart);
    cmdLancer->setEnabled(site);
    if (!site) cmdLancer->setToolTip(captions_propres::Texte(captions_propres::AdresseAbsente));
    connect(Text1, &QLineEdit::returnPressed, this, [this] { cmdLancer_Click(); });
    connect(cmdLancer, &QPushButton::clicked, this, [this] { cmdLancer_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
}

frm_ChercherSvg::~frm_ChercherSvg() {
    if (g_instance == this) g_instance = nullptr;
}

void frm_ChercherSvg::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frm_ChercherSvg::Form_Activate() { Text1->setFocus(); }

void frm_ChercherSvg::cmdLancer_Click() {
    if (!cmdLancer->isEnabled()) return;
    mod_Bib::OuvrirPageWeb(AdresseRecherche(mod_Declaration::AdresseRechercheClipart, Text1->text()), this);
}

void frm_ChercherSvg::cmdFermer_Click() { close(); }
