/*
 * A small fixed-size tool window that takes keywords and opens a search page of the given site in
 * the browser. Enter in the text field and the search button lead to the same handler, which
 * combines site and text through Adresse. Without a valid web address the button is disabled and
 * its tooltip says why.
 */
#include "ui/keyword_search_window.h"

#include "core/mod_Bib.h"
#include "i18n/captions_propres.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Sizes of the design in twips, at 15 twips per pixel.
QRect EnPixels(int gauche, int haut, int largeur, int hauteur) {
    // Whole-number division drops the remainder: 1092 twips become 72 pixels.
    return QRect(gauche / 15, haut / 15, largeur / 15, hauteur / 15);
}

} // namespace

KeywordSearchWindow::KeywordSearchWindow(QWidget* owner, const QString& nom, const QString& titre,
                                         int largeurTwips, const QString& site)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      site_(site) {
    setObjectName(nom);
    // Closing destroys the window and its child widgets, so a pointer kept by the caller is dead
    // after cmdFermer_Click.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titre);
    setFixedSize(EnPixels(0, 0, largeurTwips, 1104).size());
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
    const bool enLigne = mod_Bib::EstAdresseWeb(site_);
    cmdLancer->setEnabled(enLigne);
    if (!enLigne) cmdLancer->setToolTip(captions_propres::Texte(captions_propres::AdresseAbsente));
    connect(Text1, &QLineEdit::returnPressed, this, [this] { cmdLancer_Click(); });
    connect(cmdLancer, &QPushButton::clicked, this, [this] { cmdLancer_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
}

void KeywordSearchWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void KeywordSearchWindow::Form_Activate() { Text1->setFocus(); }

void KeywordSearchWindow::cmdLancer_Click() {
    // Enter in the text field gets here even when the button is disabled, so the state is checked
    // again before a page is opened.
    if (!cmdLancer->isEnabled()) return;
    mod_Bib::OuvrirPageWeb(Adresse(site_, Text1->text()), this);
}

void KeywordSearchWindow::cmdFermer_Click() { close(); }
