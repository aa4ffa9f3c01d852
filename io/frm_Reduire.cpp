/*
 * Runs the dialog that resizes the picture of one object in steps: Etape 0 to 2 explain and ask, 3
 * shows the preview, 4 opens the slider. The handlers change Etape or the slider, and SetAffichage
 * derives the visible panes and navigation buttons from Etape and the yes/no choice. Form_Load
 * must run first, since it fixes the object's index and reads the source picture and its size. The
 * slider's position gives the new size, and AppliquerReduction draws the picture at that size,
 * stores it and points the object at it.
 */
#include "io/frm_Reduire.h"

#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/busy_cursor.h"
#include "document/mod_UndoRedo.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "i18n/mod_Aide.h"
#include "i18n/mod_Caption.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "io/mod_ReduireImage.h"
#include "io/state_io.h"
#include "pages/frm_Page.h"
#include "platform/dialogs.h"
#include "platform/gdip_matrix.h"
#include "platform/image_io.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/modal_form.h"
#include "ui/state_shell.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_Texture.h"

#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTransform>

namespace {

namespace D = mod_Declaration;

QString Caption(int n) { return mod_Caption::CaptionOuVide(n); }

// Twips to pixels at the program's screen scale (15 twips a pixel).
constexpr int Pixels(int twips) { return twips / 15; }
constexpr int Largeur = Pixels(7300);
constexpr int BandeBas = 50;

// Points to the dialog built last; the destructor clears it only when it is its own, so an older
// dialog's end cannot erase a newer one's entry.
frm_Reduire* instance = nullptr;

} // namespace

frm_Reduire::frm_Reduire(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet("QDialog { background: rgb(224, 224, 224); }");
    CreerControles();
    instance = this;
}

frm_Reduire::~frm_Reduire() {
    // Unloading.
    ImageSource = QImage();
    D::ReductionOuverte = vb::False;
    if (instance == this) instance = nullptr;
}

frm_Reduire* frm_Reduire::Instance() { return instance; }

// The form lives on this function's stack, so avant must not keep the reference. Form_Load sets
// Etape to 0 and Form_Activate may raise it to 3, hence their order; avant then finds the controls
// filled before the modal loop starts.
void frm_Reduire::AfficherModal(QWidget* owner, const std::function<void(frm_Reduire&)>& avant) {
    frm_Reduire form(owner);
    form.Form_Load();
    form.Form_Activate();
    if (avant) avant(form);
    ExecuterModal(form);
}

void frm_Reduire::CreerControles() {
    for (auto& c : cnr) {
        c = new QFrame(this);
        c->hide();
    }
    auto label = [](QWidget* parent, int x, int y, int w, int h) {
        auto* l = new QLabel(parent);
        l->setGeometry(x, y, w, h);
        l->setWordWrap(true);
        return l;
    };
    lblStart = label(cnr[0], 10, 10, Largeur - 20, 170);
    lblTitreProjet = label(cnr[1], 10, 10, Largeur - 20, 20);
    lblFormat = label(cnr[1], 10, 40, Largeur - 20, 30);
    lblResolution = label(cnr[1], 10, 75, Largeur - 20, 70);
    cmdModifierPage = new QPushButton(cnr[1]);
    cmdModifierPage->setGeometry(10, 150, 200, 26);
    lblMoveObjet = label(cnr[2], 10, 10, Largeur - 20, 80);
    optOui = new QRadioButton(cnr[2]);
    optOui->setGeometry(20, 100, 200, 22);
    optNon = new QRadioButton(cnr[2]);
    optNon->setGeometry(20, 125, 200, 22);
    picPreview = label(cnr[3], 10, 10, 150, 150);
    picPreview->setFrameShape(QFrame::Box);
    lblComment4 = label(cnr[3], 170, 10, Largeur - 180, 120);
    cmdAvance = new QPushButton(cnr[3]);
    cmdAvance->setGeometry(170, 135, 220, 26);
    // The lower part starts below what the short window of step 3 shows:
    // only the tall window of step 4 uncovers it, whole.
    constexpr int bas = 210;
    lblTitreObjet = label(cnr[3], 10, bas, Largeur - 20, 20);
    lblDimension = label(cnr[3], 10, bas + 20, Largeur - 20, 20);
    lblReduction = label(cnr[3], 10, bas + 45, 150, 20);
    SliderReduc = new qb::Slider(cnr[3]);
    SliderReduc->setGeometry(10, bas + 65, 300, 24);
    SliderReduc->SetRange(0, 900);
    lblReduc = label(cnr[3], 320, bas + 65, 80, 20);
    lblReduc->setText("100 %");
    lblSortie = label(cnr[3], 10, bas + 95, 250, 20);
    lblPoidsLabel = label(cnr[3], 270, bas + 95, 80, 20);
    lblPoids = label(cnr[3], 350, bas + 95, 100, 20);
    lblW = label(cnr[3], 10, bas + 120, 80, 20);
    lblH = label(cnr[3], 100, bas + 120, 80, 20);
    cmdReduire = new QPushButton("<<", cnr[3]);
    cmdReduire->setGeometry(Largeur - 60, 135, 40, 26);
    cmdPrecedent = new QPushButton(this);
    cmdSuivant = new QPushButton(this);
    cmdOptimiser = new QPushButton(this);
    cmdAnnuler = new QPushButton(this);
    cmdHelp = new QPushButton("?", this);
    lblComment3 = new QLabel(this);

    connect(cmdSuivant, &QPushButton::clicked, this, [this] { cmdSuivant_Click(); });
    connect(cmdPrecedent, &QPushButton::clicked, this, [this] { cmdPrecedent_Click(); });
    connect(cmdAvance, &QPushButton::clicked, this, [this] { cmdAvance_Click(); });
    connect(cmdReduire, &QPushButton::clicked, this, [this] { cmdReduire_Click(); });
    connect(cmdOptimiser, &QPushButton::clicked, this, [this] { cmdOptimiser_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { cmdAnnuler_Click(); });
    connect(cmdModifierPage, &QPushButton::clicked, this, [this] { cmdModifierPage_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(optOui, &QRadioButton::clicked, this, [this] { optOui_Click(); });
    connect(optNon, &QRadioButton::clicked, this, [this] { optNon_Click(); });
    SliderReduc->PositionChange_ = [this] { SliderReduc_OnPositionChange(); };
}

void frm_Reduire::Form_Load() {
    D::ReductionOuverte = vb::True;
    setFixedSize(Largeur, Pixels(3000));
    Etape = 0;
    setWindowTitle(Caption(159));
    cmdOptimiser->setText(Caption(159));
    cmdAvance->setText(Caption(160));
    // The index is kept for the life of the dialog, as ObjetCourant may change while the page
    // setup is open.
    index_ = D::ObjetCourant;
    const ObjetDessin* o = page_objects::ObjetDeLaPage(index_);
    // With no object the picture stays null and its size 0 X 0: the preview is skipped and
    // AppliquerReduction refuses.
    ImageSource = o ? qb::ReadPicture(o->FichierImage) : QImage();
    LargeurOrigine = ImageSource.width();
    HauteurOrigine = ImageSource.height();
    if (LargeurOrigine != 0 && HauteurOrigine != 0) {
        // The picture fitted to the square preview, centred.
        const int cote = picPreview->width();
        QPixmap apercu(cote, cote);
        apercu.fill(Qt::white);
        QPainter painter(&apercu);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (HauteurOrigine < LargeurOrigine) {
            // A picture of 4000 X 3000 in the preview of 150 has r = 0.75: it is drawn 112.5 high,
            // 18.75 below the top. A square one takes the other branch, with no margin.
            const double r = double(HauteurOrigine) / LargeurOrigine;
            painter.drawImage(QRectF(0, (1 - r) * cote / 2, cote, r * cote), ImageSource);
        } else {
            const double r = double(LargeurOrigine) / HauteurOrigine;
            painter.drawImage(QRectF((1 - r) * cote / 2, 0, r * cote, cote), ImageSource);
        }
        // The painter must let go of the pixmap before the label takes it.
        painter.end();
        picPreview->setPixmap(apercu);
    }
    NouvelleLargeur = LargeurOrigine;
    NouvelleHauteur = HauteurOrigine;
    AfficherTaille();
    lblTitreProjet->setText(Caption(162));
    lblTitreObjet->setText(Caption(163));
    cmdModifierPage->setText(Caption(164));
    lblPoidsLabel->setText(Caption(174));
    cmdSuivant->setText(Caption(175));
    cmdPrecedent->setText(Caption(176));
    cmdAnnuler->setText(Caption(664));
    lblStart->setText(Caption(786) + "\r\n" + Caption(787) + "\r\n\r\n" + Caption(788) + "\r\n" + Caption(789));
    lblMoveObjet->setText(Caption(790));
    lblComment3->setText(Caption(791));
    lblComment4->setText(Caption(792) + "\r\n\r\n" + Caption(793));
    optOui->setText(Caption(373));
    optNon->setText(Caption(374));
    lblReduction->setText(Caption(375));
    SetLabelDimension();
}

void frm_Reduire::AfficherTaille() {
    lblSortie->setText(QString::number(NouvelleLargeur) + "  X  " + QString::number(NouvelleHauteur) + "      pixel");
    lblW->setText(QString::number(NouvelleLargeur));
    lblH->setText(QString::number(NouvelleHauteur));
    lblPoids->setText(mod_ReduireImage::TextePoids({NouvelleLargeur, NouvelleHauteur}));
}

void frm_Reduire::SetLabelDimension() {
    if (const QString format = mod_ReduireImage::TexteFormat(); !format.isEmpty()) lblFormat->setText(format);
    lblResolution->setText(mod_ReduireImage::TexteResolution());
    const QSize cible = mod_ReduireImage::TailleCible();
    // Without a valid target size, LargeurCible, HauteurCible and lblDimension keep what they
    // held.
    if (!cible.isValid()) return;
    LargeurCible = cible.width();
    HauteurCible = cible.height();
    lblDimension->setText(mod_ReduireImage::TexteDimension(cible));
}

void frm_Reduire::Form_Activate() {
    // Once a reduction has been made, the explanations are skipped and the dialog goes straight to
    // the preview. cmdModifierPage_Click comes through here too, so it also lands on step 3 then.
    if (D::ReductionFaite != vb::False) Etape = 3;
    SetAffichage();
}

void frm_Reduire::SetAffichage() {
    setFixedSize(Largeur, Pixels(Etape == 4 ? 6000 : 3780));
    // The answer lasts only within step 2; in the other steps it goes back to no, so oui can be
    // true in step 2 alone. While MiseAJourOption is set, the two option handlers do nothing.
    if (Etape != 2) {
        MiseAJourOption = true;
        optNon->setChecked(true);
        MiseAJourOption = false;
    }
    const bool non = optNon->isChecked(), oui = optOui->isChecked();
    for (int i = 0; i < 4; ++i) {
        // The panes stop 50 pixels above the bottom. The short window of 252 pixels leaves 202,
        // which hides the controls from 210 down; the tall one of 400 leaves 350, just where the
        // last row ends (210 + 120 + 20).
        cnr[size_t(i)]->setGeometry(0, 0, width(), height() - BandeBas);
        cnr[size_t(i)]->setVisible(i == 3 ? Etape >= 3 : Etape == i);
    }
    const int haut = height() - 36;
    int x = 10;
    // Hidden buttons keep their place in the row, so the others do not shift from step to step.
    for (QPushButton* b : {cmdHelp, cmdPrecedent, cmdSuivant, cmdOptimiser, cmdAnnuler}) {
        b->setGeometry(x, haut, b == cmdHelp ? 30 : 100, 26);
        x += b == cmdHelp ? 40 : 110;
    }
    lblComment3->setGeometry(50, height() - 30, width() - 60, 20);
    // A yes in step 2 takes away both step buttons and the help, leaving cmdAnnuler as the only
    // button of the row.
    cmdPrecedent->setVisible(Etape > 0 && non);
    cmdSuivant->setVisible(Etape < 3 && non);
    cmdOptimiser->setVisible(Etape >= 3);
    cmdAvance->setVisible(Etape == 3);
    cmdReduire->setVisible(Etape == 4);
    cmdHelp->setVisible(!(Etape > 0 && oui));
    cmdAnnuler->setVisible(true);
    lblComment3->setVisible(Etape == 2 && oui);
    // isHidden is asked instead of isVisible, which stays false for a child until the window
    // itself is shown, and Form_Activate first runs before that.
    if (!cmdSuivant->isHidden()) cmdSuivant->setFocus();
    if (!cmdOptimiser->isHidden()) cmdOptimiser->setFocus();
}

void frm_Reduire::cmdSuivant_Click() {
    ++Etape;
    SetAffichage();
}

void frm_Reduire::cmdPrecedent_Click() {
    // From the slider's step the way back skips the preview and leads to the question in step 2.
    Etape = Etape == 4 ? 2 : Etape - 1;
    SetAffichage();
}

void frm_Reduire::PositionOptimale() {
    SliderReduc->SetPosition(mod_ReduireImage::PositionOptimale({LargeurOrigine, HauteurOrigine}, {LargeurCible, HauteurCible}));
}

void frm_Reduire::cmdAvance_Click() {
    PositionOptimale();
    ++Etape;
    SetAffichage();
}

void frm_Reduire::cmdReduire_Click() {
    --Etape;
    SetAffichage();
}

void frm_Reduire::optOui_Click() {
    if (!MiseAJourOption) SetAffichage();
}

void frm_Reduire::optNon_Click() {
    if (!MiseAJourOption) SetAffichage();
}

void frm_Reduire::cmdModifierPage_Click() {
    frm_Page::AfficherModal(this);
    // The page setup may have changed the format or the resolution.
    D::ObjetCourant = index_;
    SetLabelDimension();
    Form_Activate();
}

void frm_Reduire::cmdAnnuler_Click() { reject(); }

void frm_Reduire::cmdOptimiser_Click() {
    // cmdAvance is shown in step 3 alone, where the optimal position is applied; in step 4 the
    // user's slider position stands. A refused reduction leaves the dialog open.
    if (!cmdAvance->isHidden()) PositionOptimale();
    if (AppliquerReduction()) accept();
}

void frm_Reduire::SliderReduc_OnPositionChange() {
    const double p = SliderReduc->Position();
    lblReduc->setText(mod_ReduireImage::TexteReduction(p));
    // Computed from the original size each time, so moving the slider back and forth adds up no
    // rounding.
    const QSize taille = mod_ReduireImage::TailleReduite({LargeurOrigine, HauteurOrigine}, p);
    NouvelleLargeur = taille.width();
    NouvelleHauteur = taille.height();
    AfficherTaille();
}

bool frm_Reduire::AppliquerReduction() {
    busy_cursor::CurseurAttente();
    ObjetDessin* o = page_objects::ObjetDeLaPage(index_);
    // Each refusal passes here to restore the arrow cursor. The message ends in the path's last
    // three letters, as PNG for a path ending in .png, or in the full stop alone when there is no
    // object.
    auto refuser = [&](const QString& chemin) {
        busy_cursor::CurseurFleche();
        vb::MsgBox(Caption(199) + chemin.right(3).toUpper() + ".", vb::vbInformation);
        return false;
    };
    if (!o) return refuser(QString());
    if (ImageSource.isNull() || NouvelleLargeur < 1 || NouvelleHauteur < 1) return refuser(o->FichierImage);
    QImage reduite(NouvelleLargeur, NouvelleHauteur, QImage::Format_ARGB32);
    if (reduite.isNull()) return refuser(o->FichierImage);
    // A new QImage holds undefined pixels, which would show through the transparent parts of the
    // picture drawn over them.
    reduite.fill(Qt::transparent);
    {
        QPainter painter(&reduite);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, NouvelleLargeur, NouvelleHauteur), ImageSource);
    }
    // Written and checked first; only then does the object name the new file.
    const QString fichier = mod_OuverturePhotoRetouche::StockerPng(reduite);
    if (fichier.isEmpty()) return refuser(o->FichierImage);
    // Kept so that the object can be put back if the texture fails after FichierImage has changed.
    const ObjetDessin avant = *o;
    o->FichierImage = fichier;
    mod_Texture::CreerTextureObjet(index_, fichier, false, false);
    // Fetched again by index, so that o holds even if CreerTextureObjet moved the table.
    o = &D::Objets[size_t(index_)];
    // The scale below divides by ImageLargeur and ImageHauteur, so both must be above 0. On
    // failure the object gets its former state back before the new file is removed, so it is not
    // left naming a deleted file.
    if (!o->Brosse || D::ImageLargeur <= 0 || D::ImageHauteur <= 0) {
        *o = avant;
        QFile::remove(fichier);
        return refuser(fichier);
    }
    ImageSource = QImage();
    const QTransform matrice = o->Matrice ? *o->Matrice : QTransform();
    const QTransform inverse = matrice.inverted();
    // The frame's corners are taken back through the object's matrix, so that width and height are
    // measured before it is applied; they then hold for a rotated object too.
    const QPointF p0 = inverse.map(QPointF(o->PointsCadre[0].X, o->PointsCadre[0].Y));
    const QPointF p1 = inverse.map(QPointF(o->PointsCadre[1].X, o->PointsCadre[1].Y));
    const int32_t largeurCadre = vb::CLng(p1.x() - p0.x()), hauteurCadre = vb::CLng(p1.y() - p0.y());
    QTransform texture;
    // The scale comes first, then the shift to p0, then the object's matrix. With a frame 300 wide
    // and a picture 1200 wide the scale is 0.25, so the picture's right edge falls on p0.x + 300
    // before the matrix.
    qb::ScaleMatrix(texture, double(largeurCadre) / D::ImageLargeur, double(hauteurCadre) / D::ImageHauteur,
                    qb::MatrixOrder::Append);
    qb::TranslateMatrix(texture, p0.x(), p0.y(), qb::MatrixOrder::Append);
    texture = texture * matrice;
    // The object, its brush and ElementsMatriceTexture hold the same matrix and must be changed
    // together.
    o->MatriceTexture = std::make_shared<QTransform>(texture);
    o->Brosse->setTransform(texture);
    o->ElementsMatriceTexture = qb::MatrixElements(texture);
    o->LargeurImage = NouvelleLargeur;
    o->HauteurImage = NouvelleHauteur;
    // Called after the last change to the object, so that file, matrix and size already agree.
    mod_UndoRedo::SauverEtat(true);
    mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    busy_cursor::CurseurFleche();
    D::ReductionFaite = vb::True;
    return true;
}

void frm_Reduire::cmdHelp_Click() {
    mod_Declaration::PanneauActif = QStringLiteral("frm_Reduire");
    mod_Aide::AfficherAide();
}

void frm_Reduire::Form_KeyDown(int& KeyCode) {
    if (KeyCode != Qt::Key_F1) return;
    // Zero marks the key as used; keyPressEvent tests for it and passes other keys on to QDialog,
    // where Escape closes the dialog.
    KeyCode = 0;
    cmdHelp_Click();
}

// F1 reaches the window from itself and from the controls that do not take
// the key for their own use.
void frm_Reduire::keyPressEvent(QKeyEvent* event) {
    int touche = event->key();
    Form_KeyDown(touche);
    if (touche == 0) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
