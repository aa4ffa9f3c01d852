#include "templates/frm_ChercherPhoto.h"

#include "core/mod_Bib.h"
#include "i18n/captions_propres.h"
#include "ui/state_dialogs.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {

QPointer<frm_ChercherPhoto> g_instance;

// Sizes of the design in twips, at 15 twips per pixel.
QRect EnPixels(int gauche, int haut, int largeur, int hauteur) {
    return QRect(gauche / 15, haut / 15, largeur / 15, hauteur / 15);
}

} // namespace

void frm_ChercherPhoto::AfficherEnfant(QWidget* owner) {
    if (g_instance) {
        g_instance->raise();
        return;
    }
    (new frm_ChercherPhoto(owner))->show();
}

frm_ChercherPhoto* frm_ChercherPhoto::Instance() { return g_instance.data(); }

QString frm_ChercherPhoto::AdresseRecherche(const QString& racine, const QString& mots) {
    QString texte = mots;
    while (texte.contains(QStringLiteral("  "))) texte.replace(QStringLiteral("  "), QStringLiteral(" "));
    QStringList morceaux;
    QString morceau;
    for (const QChar c : texte) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char(';') || c == QLatin1Char('-')) {
            morceaux << morceau;
            morceau.clear();
        } else {
            morceau += c;
        }
    }
    morceaux << morceau;
    QStringList codes;
    for (const QString& m : morceaux) codes << QString::fromLatin1(QUrl::toPercentEncoding(m));
    QString base = racine;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/fr/photos/?image_type=&cat=&min_width=&min_height=&q=") +
           codes.join(QLatin1Char('+')) + QStringLiteral("&order=popular");
}

frm_ChercherPhoto::frm_ChercherPhoto(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_ChercherPhoto"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Recherche de photos du domaine public"));
    setFixedSize(EnPixels(0, 0, 6192, 1104).size());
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
    // Without a site there is nothing to search.
    const bool site = mod_Bib::EstAdresseWeb(mod_Declaration::AdressePhotos);
    cmdLancer->setEnabled(site);
    if (!site) cmdLancer->setToolTip(captions_propres::Texte(captions_propres::AdresseAbsente));
    connect(Text1, &QLineEdit::returnPressed, this, [this] { cmdLancer_Click(); });
    connect(cmdLancer, &QPushButton::clicked, this, [this] { cmdLancer_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
}

frm_ChercherPhoto::~frm_ChercherPhoto() {
    if (g_instance == this) g_instance = nullptr;
}

void frm_ChercherPhoto::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frm_ChercherPhoto::Form_Activate() { Text1->setFocus(); }

void frm_ChercherPhoto::cmdLancer_Click() {
    if (!cmdLancer->isEnabled()) return;
    mod_Bib::OuvrirPageWeb(AdresseRecherche(mod_Declaration::AdressePhotos, Text1->text()), this);
}

void frm_ChercherPhoto::cmdFermer_Click() { close(); }
