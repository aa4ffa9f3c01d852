/*
 * Shows the template folder as a list and opens or deletes the focused entry. The constructor
 * builds the controls; Form_Load sizes and captions them and starts a 100 ms one-shot timer, whose
 * tick reads the folder once the window has been shown. The buttons take their path from
 * CheminFocalise, and CheminModele turns that of a preview picture into that of its template.
 * Opening a template and going back to the welcome window both pass through Decharger first, which
 * frees g_instance for a new window.
 */
#include "templates/frm_Modele.h"

#include "canvas/state_canvas.h"
#include "document/mod_Fichier.h"
#include "document/state_project.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "templates/mModele.h"
#include "templates/mod_Modele.h"
#include "ui/frm_Accueil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

namespace D = mod_Declaration;

QPointer<frm_Modele> g_instance;

QString Caption(int n) { return mod_Caption::CaptionOuVide(n); }

constexpr int CaptionTitre = 384;
constexpr int CaptionOuvrir = 152;
constexpr int CaptionSupprimer = 228;
constexpr int CaptionAccueil = 639;
constexpr int CaptionTelecharger = 649;
constexpr int CaptionIntrouvable = 671;

// The endings the list shows (upper case), as the thumbnail cache knows them.
const QStringList& ExtensionsListe() {
    static const QStringList extensions =
        QStringLiteral("BMP|GIF|ICO|JPG|TIFF|WBMP|DIB|RLE|JPEG|JPE|JFIF|PNG|TIF|EMF|WMF|PNG|PPM|TGA|QBT|VXS|SVG|PDF|EPS|AI|"
                       "PSD|MNG|JNG|ORF|CR2|NEF|CRW|MRW|RAF|ERF|3FR|DCR|RAW|DNG|PEF|X3F|ARW|SR2|MEF|PRF|J2K|J2C|PCX|"
                       "PGX|RAS|PNM")
            .split(QLatin1Char('|'));
    return extensions;
}

// Sizes of the design in twips, at 15 twips per pixel.
int Px(int twips) { return twips / 15; }

bool EstFichier(const QString& chemin) { return QFileInfo(chemin).isFile(); }

} // namespace

void frm_Modele::AfficherEnfant(QWidget* owner) {
    if (g_instance) {
        g_instance->raise();
        return;
    }
    auto* f = new frm_Modele(owner);
    f->Form_Load();
    f->show();
}

frm_Modele* frm_Modele::Instance() { return g_instance.data(); }

QString frm_Modele::CheminModele(const QString& chemin) {
    // Without a '/' lastIndexOf gives -1, so coupure is 0 and the whole text is the name.
    // "/m.png/carte.jpg" splits after the second '/' and gives "/m.png/carte.qbt"; a name already
    // ending in ".qbt" comes back as it was.
    const int coupure = chemin.lastIndexOf(QLatin1Char('/')) + 1;
    QString nom = chemin.mid(coupure);
    for (const char* fin : {".bmp", ".jpg", ".png", ".tif"})
        nom.replace(QLatin1String(fin), QLatin1String(".qbt"), Qt::CaseSensitive);
    return chemin.left(coupure) + nom;
}

frm_Modele::frm_Modele(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_Modele"));
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("frm_Modele { background: rgb(192, 192, 192); }"));
    g_instance = this;
    CreerControles();
    tmrExploreModeleFolder.setInterval(100);
    tmrExploreModeleFolder.setSingleShot(true);
    connect(&tmrExploreModeleFolder, &QTimer::timeout, this, [this] { tmrExploreModeleFolder_Timer(); });
}

frm_Modele::~frm_Modele() {
    // Runs for each way of closing, the title bar button included. g_instance needs no reset here,
    // as a QPointer turns null when its object is destroyed.
    mModele::FermerBaseVignettes();
}

void frm_Modele::CreerControles() {
    cnr1 = new QFrame(this);
    cnr1->setStyleSheet(QStringLiteral("QFrame { background: rgb(224, 224, 224); }"));
    ucModeleView = new QListWidget(cnr1);
    ucModeleView->setViewMode(QListView::IconMode);
    ucModeleView->setIconSize(QSize(108, 108));
    ucModeleView->setResizeMode(QListView::Adjust);
    connect(ucModeleView, &QListWidget::itemDoubleClicked, this, [this] { ucModeleView_ItemDblClick(); });
    auto bouton = [this](int gauche, int largeur, void (frm_Modele::*clic)()) {
        auto* b = new QPushButton(this);
        // The top is left at 0 because Form_Resize sets it from the window height; only the left
        // edge and the size come from the design.
        b->setGeometry(Px(gauche), 0, Px(largeur), Px(372));
        connect(b, &QPushButton::clicked, this, [this, clic] { (this->*clic)(); });
        return b;
    };
    pbSupprimer = bouton(240, 1460, &frm_Modele::pbSupprimer_Click);
    pbTelecharger = bouton(1920, 1460, &frm_Modele::pbTelecharger_Click);
    pbTelecharger->hide();
    pbFermer = bouton(8760, 1464, &frm_Modele::pbFermer_Click);
    pbAccueil = bouton(10440, 1464, &frm_Modele::pbAccueil_Click);
}

void frm_Modele::Form_Load() {
    resize(Px(12300), Px(8400));
    if (QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
    setWindowTitle(QStringLiteral("     ") + Caption(CaptionTitre));
    pbAccueil->setText(Caption(CaptionAccueil));
    pbFermer->setText(Caption(CaptionOuvrir));
    pbTelecharger->setText(Caption(CaptionTelecharger));
    pbSupprimer->setText(Caption(CaptionSupprimer));
    Form_Resize();
    tmrExploreModeleFolder.start();
}

void frm_Modele::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frm_Modele::Form_Resize() {
    // At the design height of 8400 twips, 560 pixels, the list takes the top 500 and the buttons
    // stand at 518, 24 pixels high. The lower bound of 0 keeps a window under 60 pixels from
    // giving a negative height.
    cnr1->setGeometry(0, 0, width(), std::max(0, height() - 60));
    ucModeleView->setGeometry(0, 0, cnr1->width(), cnr1->height());
    for (QPushButton* b : {pbSupprimer, pbTelecharger, pbFermer, pbAccueil}) b->move(b->x(), height() - 42);
}

void frm_Modele::tmrExploreModeleFolder_Timer() {
    tmrExploreModeleFolder.stop();
    if (vb::IsTrue(D::DechargementEnCours)) return;
    ChargerDossierModeles();
}

void frm_Modele::ChargerDossierModeles() {
    // Until the thumbnail cache draws each entry's picture, the entries show
    // their file names.
    mModele::ChargerDossierModeles(mod_Modele::DossierModeles());
    ucModeleView->clear();
    const QFileInfoList fichiers = QDir(mod_Modele::DossierModeles()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& f : fichiers)
        if (ExtensionsListe().contains(f.suffix().toUpper())) ucModeleView->addItem(f.fileName());
    // clear() took the selection away, so after a reload the first entry becomes the current one
    // that the open and delete buttons work on.
    if (ucModeleView->count() > 0 && ucModeleView->selectedItems().isEmpty()) ucModeleView->setCurrentRow(0);
}

QString frm_Modele::CheminFocalise() const {
    const QListWidgetItem* item = ucModeleView->currentItem();
    // The two parts are joined with no separator, so DossierModeles() has to end with one. With no
    // focused entry the result is a folder, which EstFichier rejects: opening then shows the
    // message and deleting removes nothing.
    return mod_Modele::DossierModeles() + (item ? item->text() : QString());
}

void frm_Modele::pbFermer_Click() {
    const QString chemin = CheminModele(CheminFocalise());
    if (!EstFichier(chemin)) {
        vb::MsgBox(Caption(CaptionIntrouvable), vb::vbOKOnly);
        return;
    }
    // The window is marked for deletion here, so the path was worked out beforehand and nothing
    // below reads a member.
    Decharger();
    mod_Fichier::OuvrirProjet(chemin, false);
    // The next save asks for a name instead of writing over the template. An
    // open that stopped (cancelled, or the template inserted) left the
    // document as it was, its own file included.
    if (D::CheminProjet == chemin) D::CheminProjet.clear();
}

void frm_Modele::ucModeleView_ItemDblClick() { pbFermer_Click(); }

void frm_Modele::pbSupprimer_Click() {
    const QString chemin = CheminFocalise();
    if (EstFichier(chemin)) QFile::remove(chemin);
    // For "carte.png" this is "carte.qbt", so the picture and its template go together. For a
    // ".qbt" entry it is the same path again, which the test below finds already removed.
    const QString modele = CheminModele(chemin);
    if (EstFichier(modele)) QFile::remove(modele);
    ChargerDossierModeles();
}

void frm_Modele::pbAccueil_Click() {
    // Read before Decharger, since the welcome window needs the parent after this one has closed.
    QWidget* principal = parentWidget();
    Decharger();
    frm_Accueil::AfficherModal(principal);
}

void frm_Modele::pbTelecharger_Click() { mod_Modele::TelechargerModeles(); }

void frm_Modele::Decharger() {
    // A tick still pending would otherwise fill the list of a closed window.
    tmrExploreModeleFolder.stop();
    hide();
    close();
    // WA_DeleteOnClose deletes the object later, from the event loop. Clearing the pointer now
    // lets AfficherEnfant make a new window at once instead of raising the closed one.
    if (g_instance == this) g_instance = nullptr;
}
