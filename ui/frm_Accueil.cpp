/*
 * Runs the modal start window: rows of actions that light up with a preview under the pointer and
 * act when the left button is released. The constructor creates the controls, then loads them;
 * loading colours, translates and hides what creation made, so the order is fixed. Mouse events on
 * the rows reach eventFilter, which sends them to the hover or release handler of their group. A
 * choice closes the window through Fermer, then acts on the shared document state and the main
 * window; the photo tasks first go through PreparerTachePhoto. Escape and the title bar's close
 * button count as starting directly.
 */
#include "ui/frm_Accueil.h"

#include "browser/frm_DossierGE.h"
#include "core/main_window.h"
#include "core/mod_Bib.h"
#include "core/mod_GDI.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/mod_UndoRedo.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "pages/frm_Page.h"
#include "platform/vb_numbers.h"
#include "templates/mod_Modele.h"
#include "ui/frm_Horizon.h"
#include "ui/frm_Repere.h"
#include "ui/frm_SVG.h"
#include "ui/frm_TipRecadrer.h"
#include "ui/modal_form.h"
#include "ui/state_dialogs.h"
#include "document/state_retouche.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

using namespace tool_modes;

namespace {

// Command bar of the transformation group.
constexpr int32_t kBarreTransformation = 4;

const QColor kFond(48, 56, 72);
const QColor kGrisClair(192, 192, 192);
const QColor kBlanc(255, 255, 255);

// Layout of the window in its own units (its size in twips / 15).
constexpr int kLargeur = 13500 / 15;
// Integer division: 8500 / 15 gives 566, the remainder being dropped.
constexpr int kHauteur = 8500 / 15;
const QRect kPanneauHaut(20, 70, 420, 200);
const QRect kPanneauBas(20, 290, 420, 220);
const QRect kApercu(460, 70, 420, 440);

// Falls back on texteDesign when the table has no caption n; a caller that passes no fallback then
// gets an empty text.
QString Caption(int n, const QString& texteDesign = {}) {
    return mod_Caption::TryCaption(n).value_or(texteDesign);
}

void Colorer(QWidget* widget, QPalette::ColorRole role, const QColor& couleur) {
    QPalette palette = widget->palette();
    palette.setColor(role, couleur);
    widget->setPalette(palette);
}

// Makes `image` the highlight of a row of a panel: the row's band lit, with
// round corners and its antialiased edge, on a picture only that size laid
// over the band. The band is drawn in the panel's coordinates and moved by
// whole pixels, so its pixels are those of a picture of the whole panel.
void PoserSurbrillance(QLabel* image, const QRect& panneau, const QRect& rangee) {
    // The first upper row, at (36, 80) and 388 by 40 in the window, gives a band at (10, 8), 400
    // by 44, in the panel.
    const QRect bande = rangee.translated(-panneau.topLeft()).adjusted(-6, -2, 6, 2);
    // One more pixel on each side leaves room for the antialiased edge, cut at the panel's limits.
    // For the same row the zone is (9, 7), 402 by 46, and the label ends up at (29, 77) in the
    // window.
    const QRect zone = bande.adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), panneau.size());
    QPixmap dessin(zone.size());
    dessin.fill(Qt::transparent);
    QPainter peintre(&dessin);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(255, 255, 255, 40));
    peintre.translate(-zone.topLeft());
    peintre.drawRoundedRect(bande, 6, 6);
    peintre.end();
    image->setGeometry(zone.translated(panneau.topLeft()));
    image->setPixmap(dessin);
}

// Shows highlight `index` of a panel (1 to N - 1, 0 for none) over its row
// and hides the others. A highlight is drawn as it shows and a hidden one
// keeps no picture: the pointer lights one row at a time.
template <size_t N>
void MontrerSeulement(std::array<QLabel*, N>& images, int index, const QRect& panneau,
                      const std::array<QLabel*, N>& rangees) {
    // Element 0 is the panel's own ground and is left alone, so an index of 0 matches no row and
    // puts them all out.
    for (size_t i = 1; i < N; ++i) {
        QLabel* image = images[i];
        if (int(i) != index) {
            image->hide();
            if (!image->pixmap().isNull()) image->clear();
            continue;
        }
        // Repeated moves over the same row find the picture in place and draw nothing. The row's
        // geometry is in window coordinates, as its label is a child of the window.
        if (image->pixmap().isNull()) PoserSurbrillance(image, panneau, rangees[i]->geometry());
        image->show();
    }
}

QWidget* FenetrePrincipale() { return frm_SVG::Instance(); }

// The title, in the interface language, while the caption table lacks it.
QString TitreSansTable() {
    switch (mod_Declaration::Langue) {
    case 0: return QStringLiteral("Que voulez-vous faire ?");
    case 2: return QStringLiteral("¿Que quiere hacer?");
    default: return QStringLiteral("What do you want to do ?");
    }
}

// The current object is a picture object.
bool ObjetCourantEstImage() {
    constexpr uint8_t kImage = 10;
    const int32_t courant = mod_Declaration::ObjetCourant;
    const auto& objets = mod_Declaration::Objets;
    // Element 0 is never taken as the current object, and the index is checked against the list
    // before it is used.
    return courant > 0 && size_t(courant) < objets.size() && objets[size_t(courant)].TypeObjet == kImage;
}

} // namespace

frm_Accueil::frm_Accueil(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_Accueil"));
    setWindowTitle(QStringLiteral("Accueil"));
    setModal(true);
    setMouseTracking(true);
    CreerControles();
    Form_Load();
}

// The form lives on this stack frame, so Fermer hides it without destroying it: a handler called
// during ExecuterModal can go on using its members after closing.
void frm_Accueil::AfficherModal(QWidget* owner) {
    frm_Accueil form(owner);
    ExecuterModal(form);
}

// ---- controls ----------------------------------------------------------------

void frm_Accueil::CreerControles() {
    lblTitre = new QLabel(this);
    lblTitre->setGeometry(20, 15, 860, 40);
    QFont police = lblTitre->font();
    police.setPointSize(18);
    lblTitre->setFont(police);
    CreerPanneaux();
    CreerApercus();
    CreerRecents();
    chkAffichage = new QCheckBox(QStringLiteral("Ne plus afficher au démarrage"), this);
    chkAffichage->setObjectName(QStringLiteral("chkAffichage"));
    chkAffichage->setGeometry(20, 525, 420, 24);
    cmdEscape = new QPushButton(QStringLiteral("Démarrer directement"), this);
    cmdEscape->setObjectName(QStringLiteral("cmdEscape"));
    cmdEscape->setGeometry(720, 522, 160, 30);
    cmdTuto = new QPushButton(QStringLiteral("Vidéos tutorielles"), this);
    cmdTuto->setObjectName(QStringLiteral("cmdTuto"));
    cmdTuto->setGeometry(550, 522, 160, 30);
    // setChecked does not emit clicked, so ticking the box at load does not write the preference
    // back.
    connect(chkAffichage, &QCheckBox::clicked, this, &frm_Accueil::chkAffichage_Click);
    connect(cmdEscape, &QPushButton::clicked, this, &frm_Accueil::cmdEscape_Click);
    connect(cmdTuto, &QPushButton::clicked, this, &frm_Accueil::cmdTuto_Click);
}

void frm_Accueil::CreerPanneaux() {
    // Both lists start with an empty entry, so that row numbers, which count from 1, index them
    // directly as they do the label arrays.
    const QStringList hauts = {
        {}, QStringLiteral("Ouvrir une page blanche en choisissant un format et des repères"),
        QStringLiteral("Ouvrir un projet"),
        QStringLiteral("Créer une composition (document, flyer, affiche etc.) en utilisant un modèle"),
        QStringLiteral("Ouvrir un fichier ou un projet récent")};
    const QStringList bas = {
        {}, QStringLiteral("Visualiser des photos en grand écran"), QStringLiteral("Recadrer, rogner une photo"),
        QStringLiteral("Corriger des yeux rouges"),
        QStringLiteral("Régler simplement une photo (luminosité, contraste, couleur, etc.)"),
        QStringLiteral("Ajuster l'horizon d'une photo")};
    GH[0] = new QLabel(this);
    GB[0] = new QLabel(this);
    GH[0]->setGeometry(kPanneauHaut);
    GB[0]->setGeometry(kPanneauBas);
    for (int i = 1; i <= 4; ++i) {
        // The highlight is created before its text, which therefore stacks above it.
        GH[size_t(i)] = new QLabel(this);
        LH[size_t(i)] = new QLabel(hauts[i], this);
        LH[size_t(i)]->setObjectName(QStringLiteral("LH(%1)").arg(i));
        // Rows are 47 pixels apart: row 4 starts at y = 221 and ends at 261, inside the panel,
        // which ends at 270. A longer list needs a smaller step or a taller panel.
        LH[size_t(i)]->setGeometry(kPanneauHaut.x() + 16, kPanneauHaut.y() + 10 + (i - 1) * 47, 388, 40);
    }
    for (int i = 1; i <= 5; ++i) {
        GB[size_t(i)] = new QLabel(this);
        LB[size_t(i)] = new QLabel(bas[i], this);
        LB[size_t(i)]->setObjectName(QStringLiteral("LB(%1)").arg(i));
        LB[size_t(i)]->setGeometry(kPanneauBas.x() + 16, kPanneauBas.y() + 10 + (i - 1) * 41, 388, 36);
    }
    // Element 0 of LH and LB gets no label, hence the null tests in these loops.
    for (QLabel* l : LH)
        if (l) l->installEventFilter(this);
    for (QLabel* l : LB)
        if (l) l->installEventFilter(this);
    for (QLabel* l : LH)
        if (l) l->setWordWrap(true);
    for (QLabel* l : LB)
        if (l) l->setWordWrap(true);
}

void frm_Accueil::CreerApercus() {
    for (QLabel*& apercu : cnrImage) {
        apercu = new QLabel(this);
        apercu->setGeometry(kApercu);
        apercu->setFrameShape(QFrame::Box);
        apercu->setAlignment(Qt::AlignCenter);
    }
    // The fourth preview is this frame, which holds the recent files; AfficherApercu never shows
    // cnrImage[3], the label at the same rank.
    cnrPicture[3] = new QFrame(this);
    cnrPicture[3]->setGeometry(kApercu);
    cnrPicture[3]->setFrameShape(QFrame::Box);
}

void frm_Accueil::CreerRecents() {
    QFrame* liste = cnrPicture[3];
    imgPuceRecents = new QLabel(QStringLiteral("\u25B6"), liste);
    imgPuceRecents->setGeometry(12, 20, 16, 30);
    Colorer(imgPuceRecents, QPalette::WindowText, kBlanc);
    for (int i = 1; i <= 9; ++i) {
        QLabel* label = new QLabel(liste);
        label->setGeometry(32, 20 + (i - 1) * 45, 370, 30);
        label->installEventFilter(this);
        lblRecents[size_t(i)] = label;
    }
}

// ---- load --------------------------------------------------------------------

void frm_Accueil::Form_Load() {
    if (!mod_Declaration::OuvertureTerminee) main_window::SetRibbonToGraphic();
    setFixedSize(kLargeur, kHauteur);
    lblTitre->setText(Caption(644, TitreSansTable()));
    PreparerImages();
    setAutoFillBackground(true);
    Colorer(this, QPalette::Window, kFond);
    Colorer(this, QPalette::WindowText, kBlanc);
    // Each text in white on the dark ground: under the main window's style
    // sheet a child does not take the window's text colour.
    for (QLabel* texte : findChildren<QLabel*>()) Colorer(texte, QPalette::WindowText, kBlanc);
    Colorer(chkAffichage, QPalette::WindowText, kBlanc);
    Colorer(chkAffichage, QPalette::Window, kFond);
    Colorer(cnrPicture[3], QPalette::Window, kFond);
    // Must follow the loop that whitens the labels: findChildren also reaches those inside the
    // frame, and would undo this grey.
    for (int i = 1; i <= 9; ++i) Colorer(lblRecents[size_t(i)], QPalette::WindowText, kGrisClair);
    AppliquerCaptions();
    RemplirRecents();
    chkAffichage->setChecked(mod_Declaration::Preferences.AccueilMasque != 0);
}

// A child hidden explicitly stays hidden when its window is shown, so the window opens with no
// preview and no lit row.
void frm_Accueil::PreparerImages() {
    for (QLabel* apercu : cnrImage) apercu->hide();
    cnrPicture[3]->hide();
    imgPuceRecents->hide();
    MasquerSurbrillances();
    GH[0]->lower();
    GB[0]->lower();
    // The pictures only show: the pointer over them is over the background.
    for (QLabel* image : GH) image->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QLabel* image : GB) image->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QLabel* apercu : cnrImage) apercu->setScaledContents(true);
    GH[0]->resize(GH[0]->width() - 1, GH[0]->height() - 1);
    GB[0]->resize(GB[0]->width() - 1, GB[0]->height() - 1);
}

void frm_Accueil::AppliquerCaptions() {
    mod_Caption::TraduireForm(*this);
    // No tutorial page is set (there is no site unless a packager gives one).
    const bool tutoriels = mod_Bib::EstAdresseWeb(mod_Declaration::AdresseTutoriels);
    // With no web address the button is disabled, and its tooltip gives the reason.
    cmdTuto->setEnabled(tutoriels);
    cmdTuto->setToolTip(tutoriels ? QString() : captions_propres::Texte(captions_propres::AdresseAbsente));
    // Without pictures of their own, the previews of the actions show their text.
    for (int i = 1; i <= 3; ++i) cnrImage[size_t(i - 1)]->setText(LH[size_t(i)]->text());
    // Lower row i is element i + 4 of the window, kept at cnrImage[i + 3]: row 5 writes to
    // cnrImage[8]. The texts are copied after TraduireForm so that the previews are in the same
    // language as the rows.
    for (int i = 1; i <= 5; ++i) cnrImage[size_t(i + 3)]->setText(LB[size_t(i)]->text());
}

void frm_Accueil::RemplirRecents() {
    for (int i = 1; i <= 9; ++i)
        lblRecents[size_t(i)]->setText(mod_Declaration::NomsFichiersRecents[size_t(i - 1)]);
    // The notice goes into the label alone. The list of names stays empty, and that list is what
    // lblRecents_MouseUp tests.
    if (lblRecents[1]->text().isEmpty()) lblRecents[1]->setText(Caption(658));
}

// With the focus on this button, the space bar starts directly.
void frm_Accueil::Form_Activate() { cmdEscape->setFocus(); }

// ---- hover -------------------------------------------------------------------

void frm_Accueil::AfficherApercu(int element) {
    for (QLabel* apercu : cnrImage) apercu->hide();
    cnrPicture[3]->hide();
    if (element >= 1 && element <= 3) cnrImage[size_t(element - 1)]->show();
    else if (element == 4) cnrPicture[3]->show();
    else if (element >= 5 && element <= 9) cnrImage[size_t(element - 1)]->show();
}

void frm_Accueil::LH_MouseMove(int Index) {
    const bool etaitMasque = GH[1]->isHidden();
    MontrerSeulement(GH, Index, kPanneauHaut, LH);
    survol_ = Index;
    AfficherApercu(survol_);
    if (etaitMasque) update();
}

// Changes the lower panel's highlights only. The 4 added is the number of upper rows, so lower row
// 2 becomes element 6.
void frm_Accueil::LB_MouseMove(int Index) {
    MontrerSeulement(GB, Index, kPanneauBas, LB);
    survol_ = Index + 4;
    AfficherApercu(survol_);
}

void frm_Accueil::MasquerSurbrillances() {
    MontrerSeulement(GH, 0, kPanneauHaut, LH);
    MontrerSeulement(GB, 0, kPanneauBas, LB);
}

// Puts out the rows but keeps the preview, so that the pointer can cross the window from the
// fourth row to the list of recent files without losing it.
void frm_Accueil::Form_MouseMove() { MasquerSurbrillances(); }

void frm_Accueil::lblRecents_MouseMove(int Index) {
    recentSurvole_ = Index;
    for (int i = 1; i <= 9; ++i)
        Colorer(lblRecents[size_t(i)], QPalette::WindowText, i == Index ? kBlanc : kGrisClair);
    QLabel* label = lblRecents[size_t(Index)];
    if (!label->text().isEmpty()) imgPuceRecents->move(imgPuceRecents->x(), label->y());
    imgPuceRecents->show();
}

bool frm_Accueil::eventFilter(QObject* watched, QEvent* event) {
    const bool survol = event->type() == QEvent::Enter || event->type() == QEvent::MouseMove;
    // The type is tested first because the cast to QMouseEvent is valid only for a mouse event.
    const bool relache = event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (!survol && !relache) return QDialog::eventFilter(watched, event);
    for (int i = 1; i <= 4; ++i)
        if (watched == LH[size_t(i)]) {
            survol ? LH_MouseMove(i) : LH_MouseUp(i);
            // A hover returns false and goes on to the label; a release has been dealt with and
            // stops here.
            return relache;
        }
    for (int i = 1; i <= 5; ++i)
        if (watched == LB[size_t(i)]) {
            survol ? LB_MouseMove(i) : LB_MouseUp(i);
            return relache;
        }
    for (int i = 1; i <= 9; ++i)
        if (watched == lblRecents[size_t(i)]) {
            survol ? lblRecents_MouseMove(i) : lblRecents_MouseUp(i);
            return relache;
        }
    return QDialog::eventFilter(watched, event);
}

void frm_Accueil::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

void frm_Accueil::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

// ---- choices -----------------------------------------------------------------

void frm_Accueil::Fermer() { done(QDialog::Accepted); }

// Like every choice of the window, a recent line closes it first. An empty
// line (or the "no recent file" notice) names no file: it opens nothing.
void frm_Accueil::lblRecents_MouseUp(int Index) {
    Fermer();
    if (mod_Declaration::NomsFichiersRecents[size_t(Index - 1)].isEmpty()) return;
    main_window::ExeRecent(uint8_t(Index));
}

void frm_Accueil::LH_MouseUp(int Index) {
    switch (Index) {
    case 1:
        Fermer();
        // When this returns false the project is not replaced and nothing more is opened, though
        // the window is already closed.
        if (!mod_Fichier::EnregistrerAvantRemplacement()) break;
        mod_Fichier::NouveauProjet(true);
        // As after File > New: the blank page is a state the first change can go back to.
        mod_UndoRedo::SauverEtat(false);
        frm_Page::AfficherModal(FenetrePrincipale());
        frm_Repere::AfficherEnfant(FenetrePrincipale());
        break;
    case 2:
        Fermer();
        mod_Fichier::OuvrirProjet(QString(), false);
        mod_UndoRedo::SauverEtat(true);
        break;
    case 3:
        Fermer();
        mod_Modele::AfficherModeles();
        break;
    // The fourth row leaves the window open, so that a line of the list can still be clicked.
    default: break; // the recent list in its preview is the way to act
    }
}

void frm_Accueil::LB_MouseUp(int Index) {
    if (Index == 1) {
        Fermer();
        frm_DossierGE::AfficherModal(FenetrePrincipale());
        return;
    }
    // Tested before Fermer, so that a number outside the rows leaves the window open.
    if (Index < 2 || Index > 5) return;
    Fermer();
    // With the insertion cancelled there is no picture to work on, and no tool or option is
    // changed.
    if (!PreparerTachePhoto()) return;
    switch (Index) {
    case 2: TacheRecadrer(); break;
    case 3: TacheYeuxRouges(); break;
    case 4: TacheReglages(); break;
    case 5: TacheHorizon(); break;
    }
}

// Gets a picture for the photo tasks and returns false when the user gave none. The current object
// is reused only if it is a picture and the retouching tool is active; in another mode a file is
// inserted even when a picture is selected.
bool frm_Accueil::PreparerTachePhoto() {
    using namespace mod_Declaration;
    const bool imageEnRetouche = ModeOutil == tool_modes::OutilRetouche && ObjetCourantEstImage();
    if (!imageEnRetouche) {
        mod_Creation::InsererFichier();
        if (InsertionAnnulee) return false;
        // The state is saved after the insertion, and not at all when an existing picture is
        // reused.
        mod_UndoRedo::SauverEtat(true);
    }
    // The tasks start from the selection tool. Cropping and the horizon stay in it, while red eyes
    // and adjustments switch to retouching themselves.
    if (ModeOutil != OutilSelection) {
        ModeOutil = OutilSelection;
        main_window::ChangeCommandBars(false, false);
    }
    return true;
}

void frm_Accueil::TacheRecadrer() {
    // The opposite pair of flags to TacheHorizon, which renames the same two commands. Each task
    // sets both flags and both captions, so neither keeps what the other left.
    mod_Declaration::OptionsTransformation = {false, true};
    main_window::ModifierCaptionCommande(kBarreTransformation, command_ids::TransformPicture, Caption(222));
    main_window::ModifierCaptionCommande(kBarreTransformation, command_ids::TransformOutline, Caption(223));
    if (mod_Declaration::Preferences.TipRecadrerMasque == 0) frm_TipRecadrer::AfficherModal(FenetrePrincipale());
}

void frm_Accueil::TacheYeuxRouges() {
    using namespace mod_Declaration;
    TaillePinceau = 8;
    RayonPinceau = 4;
    // The same 220 is written again in the swatch's colour below; the two must be changed
    // together, or the swatch would show another hue than the current one.
    TeinteCourante = 220;
    // Without a main window or its swatch only the display is skipped: the brush and the mode are
    // still set.
    if (frm_SVG* fenetre = frm_SVG::Instance(); fenetre && fenetre->cnrTeinte) {
        int32_t rouge = 0, vert = 0, bleu = 0;
        mod_GDI::DecomposerRGB(mod_GDI::ConvertirHSBEnRGB({220, 100, 100}), rouge, vert, bleu);
        fenetre->cnrTeinte->setAutoFillBackground(true);
        Colorer(fenetre->cnrTeinte, QPalette::Window, QColor(rouge, vert, bleu));
    }
    // The sub-mode, the brush mode and the tool are in place before the bars and the title are
    // refreshed, so that those calls find the new state.
    SousModeOutil = RetouchePinceau;
    ModePinceau = 7;
    ModeOutil = tool_modes::OutilRetouche;
    main_window::ChangeCommandBars(false, false);
    main_window::ModifierTitrePinceau();
}

void frm_Accueil::TacheReglages() {
    using namespace mod_Declaration;
    // Family and filter go back to 0, so that the adjustments do not open on a filter chosen
    // earlier.
    SousModeOutil = RetoucheFiltre;
    FamilleFiltre = 0;
    FiltreCourant = 0;
    ModeOutil = tool_modes::OutilRetouche;
    main_window::ChangeCommandBars(false, false);
    main_window::ModifierTitreFiltre();
}

void frm_Accueil::TacheHorizon() {
    mod_Declaration::OptionsTransformation = {true, false};
    if (mod_Declaration::Preferences.HorizonMasque == 0) frm_Horizon::AfficherModal(FenetrePrincipale());
    // Set whether or not the explanation was shown, and after the call that shows it.
    mod_Declaration::ModeHorizon = true;
    main_window::ModifierCaptionCommande(kBarreTransformation, command_ids::TransformPicture, Caption(54));
    main_window::ModifierCaptionCommande(kBarreTransformation, command_ids::TransformOutline, Caption(59));
}

void frm_Accueil::chkAffichage_Click() {
    // Form_Load reads this back with != 0, so it does not depend on which non-zero value stands
    // for true.
    mod_Declaration::Preferences.AccueilMasque = vb::ToBool16(chkAffichage->isChecked());
}

void frm_Accueil::cmdEscape_Click() {
    // The timer belongs to the main window and so goes on after this one closes. The other choices
    // close through Fermer and do not start it.
    if (mod_Declaration::Preferences.InfoPanneauxVue == 0)
        if (frm_SVG* fenetre = frm_SVG::Instance()) fenetre->TimerInfoTime.start();
    Fermer();
}

// QDialog brings both the Escape key and the title bar's close button here. The base method is not
// called, since Fermer already ends the dialog, with the result Accepted.
void frm_Accueil::reject() { cmdEscape_Click(); }

// The tutorial page opens in the browser; the window stays open.
void frm_Accueil::cmdTuto_Click() { mod_Bib::OuvrirPageWeb(mod_Declaration::AdresseTutoriels, this); }
