#include "ui/frm_DosDem.h"

#include "browser/fMain.h"
#include "core/PreferencesFichier.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "i18n/mod_Caption.h"
#include "ui/frm_Preference.h"
#include "ui/state_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

namespace {

QString AvecSeparateurFinal(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

frm_DosDem::frm_DosDem(frm_Preference& preferences)
    : QDialog(&preferences, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      preferences_(preferences) {
    setObjectName(QStringLiteral("frm_DosDem"));
    setWindowTitle(QStringLiteral("Dossier au démarrage"));
    setModal(true);
    resize(420, 480);
    CreerControles();
    Form_Load();
}

void frm_DosDem::CreerControles() {
    modele_ = new QFileSystemModel(this);
    modele_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modele_->setReadOnly(false); // folders can be created and renamed
    modele_->setRootPath(QDir::rootPath());
    FolderView = new QTreeView(this);
    FolderView->setModel(modele_);
    for (int column = 1; column < modele_->columnCount(); ++column) FolderView->hideColumn(column);
    FolderView->header()->hide();
    FolderView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);

    cmdOK = new QPushButton(QStringLiteral("Appliquer"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    cmdAjouter = new QPushButton(QStringLiteral("Ajouter"), this);
    cmdAjouter->setObjectName(QStringLiteral("cmdAjouter"));

    connect(cmdOK, &QPushButton::clicked, this, &frm_DosDem::cmdOK_Click);
    connect(cmdAnnuler, &QPushButton::clicked, this, &frm_DosDem::cmdAnnuler_Click);
    connect(cmdAjouter, &QPushButton::clicked, this, &frm_DosDem::cmdAjouter_Click);
    SuivreDossierDeDepart();
    connect(modele_, &QFileSystemModel::fileRenamed, this,
            [this](const QString& parent, const QString& oldName, const QString& newName) {
                FolderView_AfterLabelEdit(AvecSeparateurFinal(parent) + oldName, newName);
            });
}

void frm_DosDem::Form_Load() {
    // Missing captions leave the design texts; the chooser opens anyway.
    mod_Caption::TraduireForm(*this);
    const PreferencesFichier& p = mod_Declaration::Preferences;
    AfficherDossier((mod_Declaration::ChoixDossierPhotos ? p.DossierPhotos : p.DossierProjets).trimmed());
    // Only a selection by the user chooses a folder, not the start position;
    // a click on the folder already current (the start folder) chooses it too,
    // though it changes no selection.
    connect(FolderView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                depart_ = QPersistentModelIndex();
                if (current.isValid()) FolderView_FolderClick(modele_->filePath(current));
            });
    connect(FolderView, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) FolderView_FolderClick(modele_->filePath(index));
    });
    Form_Resize();
}

bool frm_DosDem::AfficherDossier(const QString& path) {
    if (!mod_Api::DossierExiste(path)) return false;
    const QModelIndex index = modele_->index(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!index.isValid()) return false;
    depart_ = index;
    FolderView->setCurrentIndex(index);
    FolderView->scrollTo(index);
    return true;
}

// The model lists each folder in the background: folders listed and sorted
// after the start folder was shown push it out of sight, so it is shown again
// as each listing ends, until the user selects, scrolls or adds a folder.
void frm_DosDem::SuivreDossierDeDepart() {
    connect(modele_, &QFileSystemModel::directoryLoaded, this, &frm_DosDem::MontrerDossierDeDepart);
    connect(modele_, &QAbstractItemModel::layoutChanged, this, &frm_DosDem::MontrerDossierDeDepart);
    connect(FolderView->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { depart_ = QPersistentModelIndex(); });
}

void frm_DosDem::MontrerDossierDeDepart() {
    if (depart_.isValid()) FolderView->scrollTo(depart_);
}

void frm_DosDem::Form_Activate() { FolderView->setFocus(); }

void frm_DosDem::Form_Resize() {
    const int largeur = width();
    const int hauteur = height();
    FolderView->setGeometry(0, 0, largeur, std::max(0, hauteur - 60));
    const int haut = hauteur - 40;
    const QSize taille = cmdOK->sizeHint();
    cmdAjouter->setGeometry(8, haut, taille.width(), taille.height());
    cmdAnnuler->setGeometry(largeur - taille.width() - 8, haut, taille.width(), taille.height());
    cmdOK->setGeometry(largeur - 2 * (taille.width() + 8), haut, taille.width(), taille.height());
}

void frm_DosDem::FolderView_FolderClick(const QString& path) { dossierChoisi_ = AvecSeparateurFinal(path); }

void frm_DosDem::FolderView_AfterLabelEdit(const QString& oldPath, const QString& newName) {
    const int slash = oldPath.lastIndexOf(QLatin1Char('/'));
    dossierChoisi_ = oldPath.left(slash + 1) + newName + QLatin1Char('/');
}

QString frm_DosDem::NomNouveauDossier(const QString& parent) {
    const QString base = QStringLiteral("Nouveau dossier");
    const QDir dossier(parent);
    QString nom = base;
    for (int n = 2; dossier.exists(nom); ++n) {
        // A slow (network) folder must not freeze the window between tries.
        QCoreApplication::processEvents();
        nom = QStringLiteral("%1 (%2)").arg(base).arg(n);
    }
    return nom;
}

QString frm_DosDem::DossierSelectionne() const {
    const QModelIndex index = FolderView->currentIndex();
    return index.isValid() ? modele_->filePath(index) : QString();
}

void frm_DosDem::cmdAjouter_Click() {
    const QString parent = DossierSelectionne();
    if (parent.isEmpty()) return;
    depart_ = QPersistentModelIndex(); // the new folder is the one to see
    const QModelIndex nouveau = modele_->mkdir(modele_->index(parent), NomNouveauDossier(parent));
    if (!nouveau.isValid()) return;
    FolderView->expand(modele_->index(parent));
    if (!FolderView->isVisible()) return;
    // The user names it at once, in sight: the editor does not scroll to it.
    FolderView->scrollTo(nouveau);
    FolderView->edit(nouveau);
}

void frm_DosDem::cmdOK_Click() {
    QLineEdit* cible = mod_Declaration::ChoixDossierPhotos ? preferences_.txtPhotos : preferences_.txtProjets;
    cible->setText(dossierChoisi_);
    accept();
}

void frm_DosDem::cmdAnnuler_Click() { reject(); }

// Folders made here must show in the photo browser too.
void frm_DosDem::Form_Unload() { fMain::RafraichirFolderView(); }

void frm_DosDem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frm_DosDem::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frm_DosDem::done(int result) {
    if (!ferme_) {
        ferme_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}
