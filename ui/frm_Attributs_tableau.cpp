// The table controls of the attributes pane: rows and columns, the cell
// fill, the six lines of the rectangle of selected cells with their
// preview, the line style, merging and the text margins.
#include "ui/frm_Attributs.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Tableau.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "i18n/mod_Caption.h"
#include "platform/spin_edit.h"
#include "platform/vb_numbers.h"
#include "tables/mod_TableauTexte.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/state_shell.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using mod_Caption::CaptionOuDessin;

namespace {

namespace D = mod_Declaration;

// Looked up at each use rather than kept, so no handler holds a pointer from an earlier click; the
// callers test it for null.
ObjetDessin* Tableau() { return page_objects::ObjetDeLaPage(D::ObjetCourant); }

// The parent must already have a layout, as the box is added to it. The new box has none: the
// caller gives it one before adding buttons, or places its children by hand.
QGroupBox* Boite(QWidget* parent, int caption, const char* francais) {
    auto* boite = new QGroupBox(QStringLiteral("  ") + CaptionOuDessin(caption, francais), parent);
    parent->layout()->addWidget(boite);
    return boite;
}

// Same condition on the parent as Boite. The connection is left to the caller, so the button is
// returned.
QPushButton* Bouton(QWidget* parent, const char* nom, int caption, const char* francais) {
    auto* b = new QPushButton(CaptionOuDessin(caption, francais), parent);
    b->setObjectName(QString::fromUtf8(nom));
    parent->layout()->addWidget(b);
    return b;
}

// Line n (0 to 5) of the rectangle: top, inner horizontal, bottom, left,
// inner vertical, right.
vb::Bool16* Etat(int n) {
    // The order is that of buttons 0 to 5, which lets cmdBord_Click write and AfficherBordures
    // read the states by button number. A true state is a drawn line; n must be 0 to 5.
    static vb::Bool16* const etats[6] = {&D::BordHautSelection,   &D::BordInterieurHorizontal,
                                         &D::BordBasSelection,    &D::BordGaucheSelection,
                                         &D::BordInterieurVertical, &D::BordDroitSelection};
    return etats[n];
}

// The preview square: 1200 twips (80 pixels) from (720, 480) in the group.
constexpr int kApercuX = 48, kApercuY = 32, kApercuCote = 80;

} // namespace

// cnrTableau and cnrCell must exist before this runs. The row and column buttons call mod_Tableau
// directly, while the cell controls go through the pane's own handlers.
void frm_Attributs::CreerControlesTableau() {
    // Comes first because Boite adds to the parent's layout; the same order is repeated for each
    // group filled with Bouton.
    new QVBoxLayout(cnrTableau);
    QGroupBox* cnrCol = Boite(cnrTableau, 710, "Colonnes");
    new QVBoxLayout(cnrCol);
    connect(Bouton(cnrCol, "cmdAjoutColGauche", 711, "Insérer à gauche"), &QPushButton::clicked, this,
            [] { mod_Tableau::AjouterColonneGauche(); });
    connect(Bouton(cnrCol, "cmdAjoutColDroite", 712, "Insérer à droite"), &QPushButton::clicked, this,
            [] { mod_Tableau::AjouterColonneDroite(); });
    connect(Bouton(cnrCol, "cmdSupprimerCol", 713, "Supprimer"), &QPushButton::clicked, this,
            [] { mod_Tableau::SupprimerColonne(); });
    QGroupBox* cnrRow = Boite(cnrTableau, 714, "Lignes");
    new QVBoxLayout(cnrRow);
    connect(Bouton(cnrRow, "cmdAjoutRowHaut", 715, "Insérer au-dessus"), &QPushButton::clicked, this,
            [] { mod_Tableau::AjouterLigneHaut(); });
    connect(Bouton(cnrRow, "cmdAjoutRowBas", 716, "Insérer en dessous"), &QPushButton::clicked, this,
            [] { mod_Tableau::AjouterLigneBas(); });
    connect(Bouton(cnrRow, "cmdSupprimerRow", 717, "Supprimer"), &QPushButton::clicked, this,
            [] { mod_Tableau::SupprimerLigne(); });

    new QVBoxLayout(cnrCell);
    QGroupBox* cnrFill = Boite(cnrCell, 718, "Remplissage");
    new QVBoxLayout(cnrFill);
    connect(Bouton(cnrFill, "cmdColor", 719, "Couleur"), &QPushButton::clicked, this, [this] { cmdColor_Click(); });
    connect(Bouton(cnrFill, "cmdTrans", 720, "Transparent"), &QPushButton::clicked, this, [this] { cmdTrans_Click(); });

    // The lines: a fixed layout of the buttons around the preview square.
    QGroupBox* cnrTraits = Boite(cnrCell, 722, "Traits");
    // Children placed by hand give the box no size of its own. The lowest ones, the style buttons,
    // end at 232 + 20 = 252, so a smaller height could cut them off.
    cnrTraits->setMinimumHeight(260);
    // Buttons 0 to 2 stand left of the preview for the horizontal lines, 3 to 5 below it for the
    // vertical ones, and 6 to 8 in the last row are the presets.
    const QPoint places[9] = {{8, 24}, {8, 56}, {8, 88}, {48, 120}, {80, 120}, {112, 120}, {48, 152}, {80, 152}, {112, 152}};
    for (int i = 0; i < 9; ++i) {
        auto* b = new QToolButton(cnrTraits);
        b->setObjectName(QStringLiteral("cmdBord%1").arg(i));
        // The first six hold a state; the presets act once and stay up.
        b->setCheckable(i < 6);
        b->setGeometry(places[i].x(), places[i].y(), 25, 25);
        // clicked is not emitted by setChecked, so the handler and AfficherBordures can set the
        // buttons without starting another pass.
        connect(b, &QToolButton::clicked, this, [this, i] { cmdBord_Click(i); });
        cmdBord[size_t(i)] = b;
    }
    for (int i = 0; i < 6; ++i) {
        // Gives 0, 40 and 80 twice: n is the solid line and n + 3 its dotted twin at the same
        // place. For i = 4 the dotted line lies at y = 32 + 40 = 72; the solid one for i = 1
        // starts at 71 and is 2 thick, so it straddles the same position.
        const int decalage = (i % 3) * kApercuCote / 2;
        const bool plein = i < 3;
        auto* h = new QWidget(cnrTraits);
        h->setGeometry(kApercuX, kApercuY + decalage - (plein ? 1 : 0), kApercuCote, plein ? 2 : 1);
        h->setStyleSheet(plein ? QStringLiteral("background: black;") : QStringLiteral("border-top: 1px dotted gray;"));
        auto* v = new QWidget(cnrTraits);
        v->setGeometry(kApercuX + decalage - (plein ? 1 : 0), kApercuY, plein ? 2 : 1, kApercuCote);
        v->setStyleSheet(plein ? QStringLiteral("background: black;") : QStringLiteral("border-left: 1px dotted gray;"));
        Line_H[size_t(i)] = h;
        Line_V[size_t(i)] = v;
    }
    for (int i = 0; i < 3; ++i) {
        optStyle[size_t(i)] = new QRadioButton(cnrTraits);
        optStyle[size_t(i)]->setObjectName(QStringLiteral("optStyle%1").arg(i));
        optStyle[size_t(i)]->setGeometry(40 + 32 * i, 232, 28, 20);
        // toggled also reports the button going off; the test leaves one call per change of style.
        connect(optStyle[size_t(i)], &QRadioButton::toggled, this, [this](bool coche) {
            if (coche) optStyle_Click();
        });
    }
    auto* bordure = new QPushButton(CaptionOuDessin(721, "Couleur des traits"), cnrTraits);
    bordure->setObjectName(QStringLiteral("cmdColorBorder"));
    bordure->setGeometry(48, 192, 81, 25);
    connect(bordure, &QPushButton::clicked, this, [this] { cmdColorBorder_Click(); });
    // At load the preview shows the six drawn lines.
    for (int i = 0; i < 3; ++i) {
        Line_H[size_t(i)]->show();
        Line_V[size_t(i)]->show();
        Line_H[size_t(i + 3)]->hide();
        Line_V[size_t(i + 3)]->hide();
    }

    QGroupBox* cnrFusion = Boite(cnrCell, 723, "Fusion");
    new QVBoxLayout(cnrFusion);
    chkFusion = new QCheckBox(CaptionOuDessin(724, "Fusionner les cellules"), cnrFusion);
    chkFusion->setObjectName(QStringLiteral("chkFusion"));
    cnrFusion->layout()->addWidget(chkFusion);
    connect(chkFusion, &QCheckBox::clicked, this, [this] { chkFusion_Click(); });

    QGroupBox* cnrMarges = Boite(cnrCell, 725, "Marges");
    auto* grille = new QGridLayout(cnrMarges);
    const char* noms[4] = {"Gauche :", "Droite :", "Haut :", "Bas :"};
    for (int i = 0; i < 4; ++i) {
        // Two label and field pairs per row: i = 3 goes to row 1, label in column 2 and field in
        // column 3, with caption 729.
        grille->addWidget(new QLabel(CaptionOuDessin(726 + i, noms[i]), cnrMarges), i / 2, (i % 2) * 2);
        auto* s = new qb::SpinEditReel(cnrMarges);
        s->setObjectName(QStringLiteral("spinMarge%1").arg(i));
        s->setRange(0, 40);
        s->setDecimals(1);
        s->Change_ = [this, i] { spinMarge_Change(i); };
        // The arrows ask for a step here, and spinMarge_Spin decides whether to take it.
        s->SpinDemande_ = [this, i](int sens) { spinMarge_Spin(i, sens); };
        grille->addWidget(s, i / 2, (i % 2) * 2 + 1);
        spinMarge[size_t(i)] = s;
    }
}

// Works in three stages: a preset sets the six buttons, the six states are read back from the
// buttons, then the states are written to the selected cells and their neighbours. Single buttons
// and presets thus share one path.
void frm_Attributs::cmdBord_Click(int index) {
    if (vb::IsTrue(D::ActualisationTableau) || vb::IsTrue(D::AffichageAttributsEnCours)) return;
    const auto valeur = [this](int n, bool v) { cmdBord[size_t(n)]->setChecked(v); };
    if (index == 6) {
        // A checked button means no line, so this preset removes the six lines.
        for (int n = 0; n < 6; ++n) valeur(n, true);
    } else if (index == 7) {
        // The two inner lines are off and the outline is drawn.
        for (int n = 0; n < 6; ++n) valeur(n, n == 1 || n == 4);
    } else if (index == 8) {
        for (int n = 0; n < 6; ++n) valeur(n, false);
    }
    // Inverted on purpose: a checked button 0 makes BordHautSelection false. AfficherBordures
    // applies the same inversion the other way.
    for (int n = 0; n < 6; ++n) *Etat(n) = vb::ToBool16(!cmdBord[size_t(n)]->isChecked());

    // Without a table the states and the preview still change; the cells are the part left out.
    ObjetDessin* t = Tableau();
    if (t) {
        const int32_t C = t->NbColonnes, R = t->NbLignes;
        // Both ends of the selection are inclusive, as the loops below use <=.
        const int32_t c0 = D::SelColonneDebut, r0 = D::SelLigneDebut, c1 = D::SelColonneFin, r1 = D::SelLigneFin;
        // A cell outside the table is skipped.
        const auto cellule = [t](int32_t r, int32_t c) { return mod_Tableau::CelluleDuTableau(*t, r, c); };
        // The member pointer lets one helper write any of the four borders, and the null test
        // drops a cell that was not found.
        const auto poser = [](CelluleTableau* cel, vb::Bool16 CelluleTableau::*bord, vb::Bool16 v) {
            if (cel) cel->*bord = v;
        };
        // An edge is stored twice, as the left border of one cell and the right border of the cell
        // before it. Both are written so the two never disagree: for a selection starting at
        // column 2, column 1 gets its right border set too. In column 0 there is no neighbour.
        for (int32_t r = r0; r <= r1; ++r) {
            poser(cellule(r, c0), &CelluleTableau::BordureGauche, D::BordGaucheSelection);
            if (c0 > 0) poser(cellule(r, c0 - 1), &CelluleTableau::BordureDroite, D::BordGaucheSelection);
        }
        for (int32_t c = c0; c <= c1; ++c) {
            poser(cellule(r0, c), &CelluleTableau::BordureHaut, D::BordHautSelection);
            if (r0 > 0) poser(cellule(r0 - 1, c), &CelluleTableau::BordureBas, D::BordHautSelection);
        }
        for (int32_t r = r0; r <= r1; ++r) {
            poser(cellule(r, c1), &CelluleTableau::BordureDroite, D::BordDroitSelection);
            // With 4 columns, a selection ending at column 3 has no cell to its right, so the
            // neighbour is skipped.
            if (c1 < C - 1) poser(cellule(r, c1 + 1), &CelluleTableau::BordureGauche, D::BordDroitSelection);
        }
        for (int32_t c = c0; c <= c1; ++c) {
            poser(cellule(r1, c), &CelluleTableau::BordureBas, D::BordBasSelection);
            // The row below shares this edge as its top border; the last row of the table has none
            // below it.
            if (r1 < R - 1) poser(cellule(r1 + 1, c), &CelluleTableau::BordureHaut, D::BordBasSelection);
        }
        // Inner vertical edges, again from both sides. For columns 1 to 3, the left borders of 2
        // and 3 and the right borders of 1 and 2 are written; the outer edges set above are not
        // touched. A single column writes nothing.
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c) {
                if (c > c0) poser(cellule(r, c), &CelluleTableau::BordureGauche, D::BordInterieurVertical);
                if (c < c1) poser(cellule(r, c), &CelluleTableau::BordureDroite, D::BordInterieurVertical);
            }
        // The same for the edges between rows; a selection of one row writes nothing.
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c) {
                if (r > r0) poser(cellule(r, c), &CelluleTableau::BordureHaut, D::BordInterieurHorizontal);
                if (r < r1) poser(cellule(r, c), &CelluleTableau::BordureBas, D::BordInterieurHorizontal);
            }
    }
    AfficherBordures();
}

// Each place has a solid and a dotted widget, and one of them shows: solid for a drawn line,
// dotted for an absent one. An inner line shows neither when the selection has a single row or
// column, as there is nothing between cells to draw.
void frm_Attributs::AfficherBordures() {
    const bool lignes = vb::IsTrue(D::SelPlusieursLignes), colonnes = vb::IsTrue(D::SelPlusieursColonnes);
    const auto montrer = [](std::array<QWidget*, 6>& traits, int n, bool trace, bool present) {
        traits[size_t(n)]->setVisible(present && trace);
        traits[size_t(n + 3)]->setVisible(present && !trace);
    };
    montrer(Line_H, 0, vb::IsTrue(D::BordHautSelection), true);
    montrer(Line_H, 1, vb::IsTrue(D::BordInterieurHorizontal), lignes);
    montrer(Line_H, 2, vb::IsTrue(D::BordBasSelection), true);
    montrer(Line_V, 0, vb::IsTrue(D::BordGaucheSelection), true);
    montrer(Line_V, 1, vb::IsTrue(D::BordInterieurVertical), colonnes);
    montrer(Line_V, 2, vb::IsTrue(D::BordDroitSelection), true);
    // The button goes with its line: inner horizontal needs several rows, inner vertical several
    // columns.
    cmdBord[1]->setVisible(lignes);
    cmdBord[4]->setVisible(colonnes);
    // Set for hidden buttons too, because cmdBord_Click reads the six of them back at the next
    // click.
    for (int n = 0; n < 6; ++n) cmdBord[size_t(n)]->setChecked(!vb::IsTrue(*Etat(n)));
}

void frm_Attributs::optStyle_Click() {
    // Checking a radio button from code also arrives here; while the pane is being filled, nothing
    // must be written to the table.
    if (vb::IsTrue(D::ActualisationTableau) || vb::IsTrue(D::AffichageAttributsEnCours)) return;
    ObjetDessin* t = Tableau();
    if (!t) return;
    // The style is the number of the checked button, 2 being what remains when neither of the
    // first two is checked.
    t->StyleTableau = optStyle[0]->isChecked() ? 0 : optStyle[1]->isChecked() ? 1 : 2;
}

// Steps by whole units, upwards while the value is below 40 and downwards while it is above 0;
// another direction does nothing.
void frm_Attributs::spinMarge_Spin(int index, int direction) {
    qb::SpinEditReel* s = spinMarge[size_t(index)];
    const double v = s->Value();
    if (direction == 0 && v < 40) s->SetValue(v + 1);
    else if (direction == 1 && v > 0) s->SetValue(v - 1);
}

// Writes one margin to the current cell and the selected ones and lays out the text of each again.
// The layout call receives the object and no cell number, so each cell is made the current one for
// its turn.
void frm_Attributs::spinMarge_Change(int index) {
    if (vb::IsTrue(D::ActualisationTableau) || vb::IsTrue(D::AffichageAttributsEnCours) || vb::IsTrue(D::SourisEnfoncee))
        return;
    // Kept because the loop overwrites the current cell.
    const int32_t courante = D::CelluleCourante;
    qb::SpinEditReel* s = spinMarge[size_t(index)];
    // An emptied field counts as 0, so a number can be read from it below.
    if (s->Text().isEmpty()) s->SetValue(0);
    else if (s->Value() > 40) s->SetValue(40);
    const int32_t marge = vb::CLng(s->Value());
    ObjetDessin* t = Tableau();
    // Leaves before the current cell has been changed, so there is nothing to put back.
    if (!t || t->Cellules.empty()) return;
    // Same order as the fields built in CreerControlesTableau: 0 left, 1 right, 2 top, 3 bottom.
    int32_t CelluleTableau::*champs[4] = {&CelluleTableau::MargeGauche, &CelluleTableau::MargeDroite,
                                          &CelluleTableau::MargeHaut, &CelluleTableau::MargeBas};
    for (size_t k = 0; k < t->Cellules.size(); ++k) {
        // The current cell takes the margin even when it is not marked as selected.
        if (int32_t(k) != courante && !vb::IsTrue(t->Cellules[k].Selectionnee)) continue;
        D::CelluleCourante = int32_t(k);
        t->Cellules[k].*champs[index] = marge;
        mod_TableauTexte::MettreEnPageTexteTableau(D::ObjetCourant);
    }
    // Done once after the loop, when the cells have their new margins.
    mod_TableauTexte::CalculerRegionsCellules();
    mod_TableauTexte::MesurerCaracteresCellule(D::ObjetCourant);
    // The user's cell is put back before the canvas is drawn again.
    D::CelluleCourante = courante;
    mod_Tracer::Redessiner(false);
}

void frm_Attributs::chkFusion_Click() {
    if (vb::IsTrue(D::ActualisationTableau) || vb::IsTrue(D::AffichageAttributsEnCours)) return;
    // A click changes the box before the signal comes, so this is the new state: checked or partly
    // checked merges, cleared splits.
    if (chkFusion->checkState() != Qt::Unchecked) mod_Tableau::FusionnerCellules(false);
    else mod_Tableau::DefusionnerCellules();
}

void frm_Attributs::cmdColor_Click() {
    // The border colour choice is closed first when it is in use, then the palette opens for the
    // fill (false).
    if (vb::IsTrue(D::ModeCouleurBordure)) main_window::FermerBordureColor();
    mod_Tableau::AfficherPaletteCellule(false);
}

// The same palette as for the fill, with true for the colour of the lines.
void frm_Attributs::cmdColorBorder_Click() { mod_Tableau::AfficherPaletteCellule(true); }

void frm_Attributs::cmdTrans_Click() { mod_Tableau::TransparenceCellules(); }
