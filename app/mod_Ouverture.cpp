#include "app/mod_Ouverture.h"

#include "core/mod_Bib.h"
#include "app/mod_InitialisationDestruction.h"
#include "browser/fMain.h"
#include "brushes/mod_Curseur.h"
#include "canvas/CanvasView.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/PreferencesFichier.h"
#include "core/mod_Api.h"
#include "core/mod_SpecialFolder.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_system.h"
#include "core/state_worker.h"
#include "document/ReglagesDocument.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/mod_UndoRedo.h"
#include "document/page_journal.h"
#include "filters/mask/mod_Mask.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "pdf/mod_PDF.h"
#include "platform/ansi_codec.h"
#include "platform/binary_io.h"
#include "platform/dialogs.h"
#include "platform/docking_panes.h"
#include "platform/folders.h"
#include "platform/pixel_memory.h"
#include "platform/read_file.h"
#include "platform/save_file.h"
#include "platform/vb_numbers.h"
#include "platform/window_place.h"
#include "ui/frm_Accueil.h"
#include "ui/frm_Ouverture.h"
#include "ui/frm_SVG.h"
#include "vector/mod_Shape.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <array>
#include <memory>
#include <utility>

namespace mod_Ouverture {

// ---------------------------------------------------------------------------
// Start-up sequence
// ---------------------------------------------------------------------------

namespace {

std::unique_ptr<frm_Ouverture> splash;
std::unique_ptr<frm_SVG> mainWindow;
bool programmeTermine = false;
bool quitterApresOuverture = false;

constexpr float kTwipsEcranReference = 15;

// Horizontal twips per pixel of the primary screen (15 at 96 dpi).
float TwipsParPixelX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return mod_InitialisationDestruction::TwipsParPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
}

QString SansGuillemets(const QString& text) {
    QString result = text;
    return result.remove(QLatin1Char('"'));
}

// No line at all while no support address is set.
QString LigneSupport() {
    if (mod_Declaration::AdresseSupport.isEmpty()) return QString();
    return QStringLiteral("Si le problème persiste, contactez-nous à ") + mod_Declaration::AdresseSupport;
}

void AvertirPreferencesInutilisables() {
    vb::MsgBox(QStringLiteral("Redémarrez l'ordinateur et essayez d'ouvrir à nouveau le logiciel.\n") + LigneSupport(),
               vb::vbInformation, QStringLiteral("Problème d'ouverture"));
}

void AvertirProblemeInstallation() {
    vb::MsgBox(QStringLiteral("Afin d'utiliser au mieux les performances de votre ordinateur,\n"
                              "vous devez ouvrir votre logiciel, pour la première utilisation,\n"
                              "en tant qu'administrateur(clic droit de la souris).\n\n") +
                   LigneSupport(),
               vb::vbInformation, QStringLiteral("Problème d'installation"));
}

void AfficherSplash() {
    splash = std::make_unique<frm_Ouverture>();
    // It reaches the screen before the long steps of the load.
    splash->Montrer();
}

void MesurerEcran() {
    using namespace mod_Declaration;
    const float twips = TwipsParPixelX();
    EchelleEcran = twips / kTwipsEcranReference;
    FacteurAffichage = 1 / EchelleEcran;
    VarianteRuban15 = twips == kTwipsEcranReference;
}

void TrouverDossiers() {
    using namespace mod_Declaration;
    DossierDonnees = mod_SpecialFolder::GetDonneesApplicationCommunes();
    DossierDonneesUtilisateur = mod_SpecialFolder::GetDonneesApplication();
    NomBureauCommun = DernierComposant(mod_SpecialFolder::GetBureauCommun());
    NomMesDocuments = DernierComposant(DossierMesDocuments());
}

QString DossierAvecSeparateur(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void AbandonnerEtats() {
    mod_Pages::ViderDossierPages();
    mod_UndoRedo::EffacerEtats();
    mod_UndoRedo::InitialiserEtats();
}

void SupprimerCourbesTemporaires() {
    if (mod_Declaration::DossierDonnees.isEmpty()) return;
    const QString path = mod_Declaration::DossierDonnees + QStringLiteral("/Quillobant/tempCourbes.dat");
    if (QFileInfo::exists(path)) QFile::remove(path);
}

void AfficherFinOuverture(frm_SVG* window) {
    const PreferencesFichier& p = mod_Declaration::Preferences;
    if (p.AccueilMasque != 0 || mod_Declaration::FichierLigneCommande) {
        if (p.InfoPanneauxVue == 0 && window) window->TimerInfoTime.start();
    } else {
        frm_Accueil::AfficherModal(window);
    }
}

} // namespace

QString DernierComposant(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

void Main() {
    using namespace mod_Declaration;
    Occupe = true;
    VersionProjet = 3;
    MesurerEcran();
    TrouverDossiers();
    mod_Mask::RetrouverMasqueEnregistre();
    mod_Bib::ChargerAdresses(mod_Bib::FichierAdresses());
    SystemeFrancais = mod_Api::EstSystemeFrancais();
    AfficherSplash();
    ChargerPreferences(false);
    if (ChargementLance) return;
    // Once only: the defaults always lead to the load of the main window.
    ChargementLance = true;
    AvertirPreferencesInutilisables();
    ChargerPreferences(true);
}

void ChargerPreferences(bool forcerDefauts) {
    if (!forcerDefauts) CreerDossiers();
    mod_Declaration::CheminGhostscript = mod_PDF::ChercherGhostscript();
    const QString path = PreferencesPath();
    if (!forcerDefauts && !path.isEmpty() && QFileInfo::exists(path)) {
        const PreferencesRead read = ReadPreferences();
        if (read == PreferencesRead::PageSizeTooLarge) return;
        if (read == PreferencesRead::NotRead) ApplyDefaultPreferences();
    } else {
        ApplyDefaultPreferences();
    }
    mod_Declaration::ChargementLance = true;
    ChargerFenetrePrincipale();
    // The window is shown: the starter shapes go to disk while it paints, and
    // the library waits for them when it is first read.
    mod_Shape::LancerFormesDepart();
}

void ChargerFenetrePrincipale() {
    mainWindow = std::make_unique<frm_SVG>();
    if (!mainWindow->Form_Load()) FinirProgramme();
}

void AfficherFenetrePrincipale() {
    using namespace mod_Declaration;
    splash.reset();
    frm_SVG* window = frm_SVG::Instance();
    if (!window) return;
    // The starting zoom is fitted to the screen, so the window fills it (also
    // where no window manager maximises it).
    qb::Maximiser(*window);
    // The window's first layout and then the panes' widths each give the
    // canvas a new size, and nothing is painted in between: the canvas is
    // composed once, at the size it is shown at.
    bool redimensionne = false;
    const QMetaObject::Connection suivi =
        QObject::connect(window->picDraw, &CanvasView::Resized, [&redimensionne] { redimensionne = true; });
    const vb::Bool16 suspendu = std::exchange(RedessinSuspendu, vb::True);
    window->showMaximized();
    // The panes start at their own width, whatever share of the screen the
    // layout gave them while the window grew: the page stays in view.
    window->DockingPaneManager->RestoreWidths();
    // The docks' new widths reach the canvas when the window's layout runs:
    // run it now rather than from the event loop, after this frame.
    if (QLayout* disposition = window->layout()) disposition->activate();
    RedessinSuspendu = suspendu;
    QObject::disconnect(suivi);
    if (redimensionne) mod_Tracer::Redessiner(false);
    window->DrawRuler();
    window->SetScroll();
    if (fMain::HistoriqueVide()) fMain::OuvrirDossier(DossierPhotos);
    if (!SansThread) {
        ThreadDemarre = true;
        if (!window->MTC || !window->MTC->StartThread()) {
            AvertirProblemeInstallation();
            window->DechargerForm();
            FinirProgramme();
            return;
        }
    }
    AideGenerale = true;
    if (LigneCommandeNommeQuelqueChose(LigneCommande)) FichierLigneCommande = true;
    FinOuvertureArmee = true;
    window->TimerFinOuverture.setInterval(400);
    window->TimerFinOuverture.start();
    // Nothing draws on the canvas until the user acts: it rests at once
    // (one picture instead of two), and what the start-up held only while it
    // built the window is freed by now. A rest gives the freed pages back
    // itself.
    if (!mod_Tracer::ReposerCanvas()) qb::RendreMemoireLibre();
}

QString ChoisirEtatARestaurer(const QString& dossierUndo, const QStringList& fichiers) {
    if (dossierUndo.isEmpty() || fichiers.isEmpty()) return QString();
    // The state shown when the program ended, as the undo folder's index
    // names it; else the newest snapshot by number (SAVDAT99 before SAVDAT100).
    return mod_UndoRedo::EtatARecuperer(DossierAvecSeparateur(dossierUndo));
}

QString ProposerRecuperation() {
    frm_SVG* window = frm_SVG::Instance();
    frm_SVG::FileList local;
    frm_SVG::FileList& list = window ? window->fileTemp : local;
    list.Path = mod_Declaration::DossierUndo;
    list.Refresh();
    QString restored;
    // A run that ended without its states, or in the middle of a page
    // operation, may still have left its pages: they are offered too.
    if (list.ListCount() == 0 && !page_journal::Present() && !mod_Pages::PagesPresentes()) {
        mod_Pages::ViderDossierPages();
    } else if (vb::MsgBox(mod_Caption::GetCaption178(17), vb::vbYesNo) == vb::vbYes) {
        const QString etat = ChoisirEtatARestaurer(list.Path, list.Entries);
        switch (mod_UndoRedo::RecupererEtat(etat)) {
        case mod_UndoRedo::Recuperation::Etat: restored = etat; break;
        case mod_UndoRedo::Recuperation::Journal: restored = page_journal::Chemin(); break;
        case mod_UndoRedo::Recuperation::Pages: restored = mod_Pages::DossierPages(); break;
        // Nothing could be read and the page store holds no page: the
        // document starts empty as after No.
        case mod_UndoRedo::Recuperation::Rien: AbandonnerEtats(); break;
        }
    } else {
        // The saved states are deleted by the time AbandonnerEtats returns:
        // nothing waits for the deletions to settle.
        AbandonnerEtats();
    }
    list.Entries.clear();
    return restored;
}

void FinirOuverture() {
    using namespace mod_Declaration;
    frm_SVG* window = frm_SVG::Instance();
    ProposerRecuperation();
    SupprimerCourbesTemporaires();
    if (!DemarrageTermine) {
        OuvrirLigneCommande();
        // The page as the start leaves it (blank, recovered or opened from
        // the command line) is the first state of the undo ring, so that the
        // first change can be undone.
        mod_UndoRedo::InitialiserEtats();
        DemarrageTermine = true;
        mod_Curseur::InitialiserCurseur();
    }
    Occupe = false;
    if (quitterApresOuverture && window) {
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    } else {
        AfficherFinOuverture(window);
    }
    OuvertureTerminee = true;
    Occupe = false;
    // Once the welcome window is closed, what it and the end of the start-up
    // freed goes back too (some 6 MB on an empty start).
    qb::RendreMemoireLibre();
}

QString LigneCommandeDepuisArguments(const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments) {
        if (argument.isEmpty()) continue;
        const QFileInfo info(argument);
        const QString path = info.isFile() ? info.absoluteFilePath() : argument;
        quoted.append(QLatin1Char('"') + path + QLatin1Char('"'));
    }
    return quoted.join(QLatin1Char(' '));
}

bool LigneCommandeNommeQuelqueChose(const QString& ligne) {
    const QString bare = SansGuillemets(ligne);
    return !bare.isEmpty() && bare != QStringLiteral("%1");
}

QStringList FichiersLigneCommande(const QString& ligne) {
    QStringList files;
    if (!LigneCommandeNommeQuelqueChose(ligne)) return files;
    for (const QString& part : ligne.split(QStringLiteral("\" \""))) {
        const QString path = SansGuillemets(part);
        if (!path.isEmpty() && mod_Api::FichierExiste(path)) files.append(path);
    }
    return files;
}

bool OuvrirLigneCommande() {
    const QStringList files = FichiersLigneCommande(mod_Declaration::LigneCommande);
    for (const QString& path : files) mod_Fichier::OuvrirFichierParExtension(path);
    return !files.isEmpty();
}

frm_SVG* FenetrePrincipale() { return mainWindow.get(); }

void LibererFenetres() {
    splash.reset();
    mainWindow.reset();
    mod_Shape::AttendreFormesDepart();
}

void FinirProgramme() {
    programmeTermine = true;
    if (frm_SVG* window = frm_SVG::Instance()) window->hide();
    splash.reset();
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool ProgrammeTermine() { return programmeTermine; }

void QuitterApresOuverture(bool quitter) { quitterApresOuverture = quitter; }

// ---------------------------------------------------------------------------
// App-data folders
// ---------------------------------------------------------------------------

namespace {

// "<root>/Quillobant", or an empty text while the root is unknown: an empty
// root must never turn into a folder at the top of the file system.
QString QuillobantFolder(const QString& root) {
    return root.isEmpty() ? QString() : root + QStringLiteral("/Quillobant");
}

enum class Root { Common, User };

struct AppDataFolder {
    Root root;
    const char* folder;
};

// Parents come before their children, so one pass builds each tree.
constexpr std::array<AppDataFolder, 28> kAppDataFolders = {{
    {Root::User, ""},
    {Root::Common, ""},
    {Root::Common, "/ProjetTemporaire"},
    {Root::Common, "/Sauvegarde"},
    {Root::Common, "/Temporaire"},
    {Root::Common, "/UndoRedo"},
    {Root::Common, "/UndoRedoI"},
    {Root::Common, "/UndoRedoP"},
    {Root::Common, "/Data"},
    {Root::User, "/Ressources"},
    {Root::Common, "/Ressources"},
    {Root::Common, "/Pages"},
    {Root::Common, "/Ressources/Modele"},
    {Root::Common, "/Ressources/Motif"},
    {Root::Common, "/Ressources/Texture"},
    {Root::Common, "/Ressources/Save"},
    {Root::Common, "/Ressources/Brush"},
    {Root::Common, "/Ressources/Mask"},
    {Root::Common, "/Mail"},
    {Root::Common, "/Ressources/Reglage"},
    {Root::Common, "/Ressources/Balance"},
    {Root::Common, "/Ressources/Forme"},
    {Root::Common, "/Ressources/Forme/MesFormes"},
    {Root::Common, "/Ressources/Forme/Defaut"},
    {Root::Common, "/Ressources/Pinceau"},
    {Root::Common, "/Ressources/MotifPV"},
    {Root::User, "/CurImage"},
    {Root::User, "/DataMask"},
}};

// The thumbnail databases, per user and as master copies in the common folder.
constexpr std::array<const char*, 8> kThumbnailDatabases = {
    "Thumbs", "TextureThumbs", "MotifThumbs", "MaskThumbs",
    "ModeleThumbs", "ShapeThumbs", "SVGThumbs", "MotifPVThumbs"};

QString RootFolder(Root root) {
    return root == Root::User ? mod_Declaration::DossierDonneesUtilisateur : mod_Declaration::DossierDonnees;
}

QString ResourcesFolder(Root root) {
    const QString base = QuillobantFolder(RootFolder(root));
    return base.isEmpty() ? QString() : base + QStringLiteral("/Ressources/");
}

void DeleteStaleLockFiles(const QString& userResources) {
    // Only the lock files of the old database engine: SQLite's own journal
    // files hold the data needed to recover an interrupted write and must stay.
    for (const char* name : kThumbnailDatabases) {
        const QString lock = userResources + QLatin1String(name) + QStringLiteral(".ldb");
        if (QFileInfo::exists(lock)) QFile::remove(lock);
    }
}

void CopyMissingDatabases(const QString& commonResources, const QString& userResources) {
    for (const char* name : kThumbnailDatabases) {
        const QString file = QLatin1String(name) + QStringLiteral(".mdb");
        const QString target = userResources + file;
        const QString master = commonResources + file;
        if (QFileInfo::exists(target) || !QFileInfo::exists(master)) continue;
        // QFile::copy never replaces an existing file and renames a finished
        // temporary copy into place.
        if (QFile::copy(master, target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// The data files the program reads from the common folder and never writes
// (the sample text mod_Fichier::InsererLoremIpsum inserts) ship in the
// program folder; each is copied into the common folder when missing there,
// so that an installed copy finds them. A copy already there, the user's
// own text maybe, is kept.
constexpr std::array<const char*, 1> kShippedDataFiles = {"LoremIpsum.txt"};

void CopyMissingShippedDataFiles(const QString& commonFolder) {
    for (const char* name : kShippedDataFiles) {
        const QString target = commonFolder + QLatin1Char('/') + QLatin1String(name);
        const QString shipped = qb::JoinPath(qb::ProgramFolder(), QLatin1String(name));
        if (QFileInfo::exists(target) || !QFileInfo(shipped).isFile()) continue;
        if (QFile::copy(shipped, target)) QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

} // namespace

QString DossierMesDocuments() { return mod_SpecialFolder::GetMesDocuments(); }

void CreerDossiers() {
    for (const AppDataFolder& row : kAppDataFolders) {
        const QString base = QuillobantFolder(RootFolder(row.root));
        if (base.isEmpty()) continue;
        const QString path = base + QLatin1String(row.folder);
        if (!QFileInfo(path).isDir()) qb::CreatePrivateFolder(path);
    }
    const QString common = QuillobantFolder(RootFolder(Root::Common));
    if (!common.isEmpty()) CopyMissingShippedDataFiles(common);
    PreparerBasesVignettes();
}

void PreparerBasesVignettes() {
    const QString userResources = ResourcesFolder(Root::User);
    if (userResources.isEmpty()) return;
    DeleteStaleLockFiles(userResources);
    const QString commonResources = ResourcesFolder(Root::Common);
    if (!commonResources.isEmpty()) CopyMissingDatabases(commonResources, userResources);
}

// ---------------------------------------------------------------------------
// Preferences
// ---------------------------------------------------------------------------

namespace {

constexpr float kDefaultWidth = 2048;
constexpr float kDefaultHeight = 1536;
constexpr int32_t kDefaultJpegQuality = 85;
// The preview quality levels the display commands choose, and the one a new profile starts at.
constexpr int32_t kDernierNiveauApercu = 6, kNiveauApercuDefaut = 5;

// Blanks only, as the fixed-length fields are padded with them (NULs stay).
QString TrimBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

bool FitsField(const QString& text, int length) { return qb::ToAnsi(text).size() <= length; }

bool FolderFitsField(const QString& folder) {
    if (FitsField(folder, PreferencesFichier::LongueurDossier)) return true;
    vb::MsgBox(captions_propres::Texte(captions_propres::DossierTropLong).arg(PreferencesFichier::LongueurDossier) +
                   QStringLiteral("\n") + folder,
               vb::vbExclamation);
    return false;
}

// A working value goes back into its Byte field only when it fits a byte.
void StoreByte(uint8_t& field, int32_t value) {
    if (value >= 0 && value <= 255) field = uint8_t(value);
}

// The documents folder as a preference folder. When its path does not fit the
// field, the field is left blank (the next start falls back to the documents
// folder again) and the working variable takes the whole path.
void UseDocumentsFolder(QString& field, QString& working) {
    const QString documents = DossierMesDocuments();
    field = FitsField(documents, PreferencesFichier::LongueurDossier) ? documents : QString();
    working = documents;
}

// A stored folder that no longer exists becomes the documents folder.
void CheckStoredFolder(QString& field, QString& working) {
    const QString folder = TrimBlanks(field);
    if (mod_Api::DossierExiste(folder))
        working = folder;
    else
        UseDocumentsFolder(field, working);
}

bool SetFolder(const QString& folder, QString& field, QString& working) {
    if (!FolderFitsField(folder)) return false;
    field = folder;
    working = TrimBlanks(folder);
    return true;
}

// --- reading, step by step ---

void CopyPageSetup(const PreferencesFichier& p) {
    using namespace mod_Declaration;
    GenrePage = p.GenrePage;
    FormatPapier = p.FormatPapier;
    FormatGenre2 = p.FormatGenre2;
    FormatGenre3 = p.FormatGenre3;
    FormatGenre4 = p.FormatGenre4;
    IndexUnite = p.Unite == 2 ? 0 : p.Unite;
    FormatGenre5 = p.FormatGenre5;
    IndexDPI = p.IndexDPI > 4 ? 0 : p.IndexDPI;
    OrientationPage = p.Orientation;
    Reserve1 = p.Reserve1;
    LissageTexte = p.LissageTexte;
}

// False when the stored size is too large to start with.
bool CopyPageSize(const PreferencesFichier& p) {
    using namespace mod_Declaration;
    DocLargeur = p.LargeurDocument;
    DocHauteur = p.HauteurDocument;
    // Written so that a NaN counts as "not at least 1".
    if (!(DocLargeur >= 1) || !(DocHauteur >= 1)) {
        DocLargeur = kDefaultWidth;
        DocHauteur = kDefaultHeight;
        GenrePage = 4;
        FormatGenre4 = 5;
    }
    return !(DocLargeur > CotePageMax || DocHauteur > CotePageMax);
}

void CopyDisplaySettings(const PreferencesFichier& p) {
    using namespace mod_Declaration;
    Style = p.Style;
    // More lines than the program draws (a damaged setting) draw none.
    RepereLignesH = p.RepereLignesH <= LignesRepereMax ? p.RepereLignesH : 0;
    RepereLignesV = p.RepereLignesV <= LignesRepereMax ? p.RepereLignesV : 0;
    RepereCadre = p.RepereCadre != 0;
    RepereGouttiere = p.RepereGouttiere;
    RepereProportions = p.RepereProportions;
    InterligneTexte = p.InterligneTexte;
    BalanceBlancsRaw = vb::True; // the camera's white balance is always used at start
    TailleMaxImage = p.TailleMaxImage;
    Option4017 = p.OptionDessin4017;
    BarreEtatVisible = p.BarreEtatVisible;
    BarreOutilsVisible = p.BarreOutilsVisible;
    ReglesVisibles = p.ReglesVisibles;
    // A level the quality commands cannot choose (a damaged setting) is the default one.
    ResolutionAffichage = p.QualitePreview <= kDernierNiveauApercu ? p.QualitePreview : kNiveauApercuDefaut;
}

void CheckJpegQuality(int32_t& quality) {
    if (quality < 1 || quality > 100) quality = kDefaultJpegQuality;
}

void ReadRecentFiles(PreferencesFichier& p) {
    for (int i = 1; i <= PreferencesFichier::NombreFichiersRecents; ++i) {
        const QString path = mod_Fichier::NettoyerChaineFixe(p.FichiersRecents[i]);
        p.FichiersRecents[i] = path;
        mod_Declaration::FichiersRecents[i - 1] = path;
        mod_Declaration::NomsFichiersRecents[i - 1] = mod_Api::ExtraireNomFichier(path);
    }
}

// --- defaults ---

struct LanguageMarker {
    const char* marker;
    const char* file;
    int32_t langue;
};

constexpr std::array<LanguageMarker, 3> kLanguageMarkers = {{
    {"LangueEnglish.txt", "English.txt", 1},
    {"LangueSpanish.txt", "Spanish.txt", 2},
    {"LangueDeutsch.txt", "Deutsch.txt", 3},
}};

// The installer leaves a marker naming the language it was run in; the first
// one found chooses the language and is deleted, so it serves once.
void ChooseInstallerLanguage(PreferencesFichier& p) {
    const QString folder = QuillobantFolder(mod_Declaration::DossierDonnees);
    if (!folder.isEmpty()) {
        for (const LanguageMarker& m : kLanguageMarkers) {
            const QString marker = folder + QLatin1Char('/') + QLatin1String(m.marker);
            if (!QFileInfo::exists(marker)) continue;
            p.FichierLangue = QLatin1String(m.file);
            mod_Declaration::Langue = m.langue;
            QFile::remove(marker);
            return;
        }
    }
    p.FichierLangue = QStringLiteral("Français.txt");
    mod_Declaration::Langue = 0;
}

void ApplyDefaultPageSetup() {
    using namespace mod_Declaration;
    DocLargeur = kDefaultWidth;
    DocHauteur = kDefaultHeight;
    GenrePage = 4;
    FormatGenre4 = 5;
    Style = 2;
    FormatPapier = 2; // A4
    FormatGenre2 = 3;
    FormatGenre3 = 3;
    IndexUnite = 1;
    FormatGenre5 = 0;
    IndexDPI = 3;
}

// --- writing ---

void CopyWorkingVariables(PreferencesFichier& p) {
    using namespace mod_Declaration;
    p.BarreEtatVisible = BarreEtatVisible;
    p.BarreOutilsVisible = BarreOutilsVisible;
    p.ReglesVisibles = ReglesVisibles;
    StoreByte(p.QualitePreview, ResolutionAffichage);
    StoreByte(p.GenrePage, GenrePage);
    StoreByte(p.FormatPapier, FormatPapier);
    StoreByte(p.FormatGenre2, FormatGenre2);
    StoreByte(p.FormatGenre3, FormatGenre3);
    StoreByte(p.FormatGenre4, FormatGenre4);
    StoreByte(p.Unite, IndexUnite);
    StoreByte(p.FormatGenre5, FormatGenre5);
    StoreByte(p.IndexDPI, IndexDPI);
    p.Orientation = OrientationPage;
    p.LargeurDocument = DocLargeur;
    p.HauteurDocument = DocHauteur;
    StoreByte(p.Style, Style);
    p.Reserve1 = Reserve1;
    p.LissageTexte = LissageTexte;
    p.RepereLignesH = RepereLignesH;
    p.RepereLignesV = RepereLignesV;
    p.RepereCadre = vb::ToBool16(RepereCadre);
    p.RepereGouttiere = RepereGouttiere;
    p.RepereProportions = RepereProportions;
    p.InterligneTexte = InterligneTexte;
    p.BalanceBlancsRaw = BalanceBlancsRaw;
    p.TailleMaxImage = TailleMaxImage;
    p.OptionDessin4017 = Option4017;
    p.Reserve7 = vb::True;
}

// A path longer than its field is left out rather than cut into a path that
// names something else.
void CopyRecentFiles(PreferencesFichier& p) {
    for (int i = 1; i <= PreferencesFichier::NombreFichiersRecents; ++i) {
        const QString& path = mod_Declaration::FichiersRecents[i - 1];
        p.FichiersRecents[i] = FitsField(path, PreferencesFichier::LongueurFichierRecent) ? path : QString();
    }
}

// Folders reach the record through SetFolder; one set there directly and too
// long for its field is reported and stored blank (the documents folder then
// stands in for it at the next start).
bool CheckFolderFields(PreferencesFichier& p) {
    bool fits = true;
    for (QString* field : {&p.DossierPhotos, &p.DossierProjets}) {
        if (FolderFitsField(*field)) continue;
        field->clear();
        fits = false;
    }
    return fits;
}

} // namespace

QString PreferencesPath() {
    const QString folder = QuillobantFolder(mod_Declaration::DossierDonneesUtilisateur);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Preference.txt");
}

QByteArray EncodePreferences(const PreferencesFichier& p) {
    qb::BinaryWriter w;
    w.writeInt16(p.AccueilMasque);
    w.writeInt16(p.BarreEtatVisible);
    w.writeInt16(p.BarreOutilsVisible);
    w.writeInt16(p.ReglesVisibles);
    w.writeFixedAnsi(p.FichierLangue, PreferencesFichier::LongueurLangue);
    w.writeFixedAnsi(p.DossierPhotos, PreferencesFichier::LongueurDossier);
    w.writeFixedAnsi(p.DossierProjets, PreferencesFichier::LongueurDossier);
    w.writeByte(p.QualitePreview);
    for (int i = 1; i <= PreferencesFichier::NombreFichiersRecents; ++i)
        w.writeFixedAnsi(p.FichiersRecents[i], PreferencesFichier::LongueurFichierRecent);
    for (uint8_t b : {p.GenrePage, p.FormatPapier, p.FormatGenre2, p.FormatGenre3, p.FormatGenre4, p.Unite,
                      p.FormatGenre5, p.IndexDPI})
        w.writeByte(b);
    w.writeInt16(p.Orientation);
    w.writeSingle(p.LargeurDocument);
    w.writeSingle(p.HauteurDocument);
    w.writeByte(p.Style);
    for (int16_t v : {p.Reserve1, p.AideEcranMasquee, p.HorizonMasque, p.TipRecadrerMasque, p.Reserve2,
                      p.TipGlyphMasque, p.Reserve3, p.TipContourFigeMasque, p.TipOmbreMasque, p.Reserve4[0],
                      p.Reserve4[1], p.Reserve4[2], p.TipEtoileMasque, p.Reserve5, p.TipFinGlyphMasque,
                      p.TipCombinaisonMasque, p.TipHuileMasque, p.TipPlayMasque, p.TipRegroupementMasque,
                      p.TipRectangleMasque, p.TipFormatMasque, p.TipRepereMasque, p.LissageTexte})
        w.writeInt16(v);
    for (int32_t v : {p.RepereLignesH, p.RepereLignesV, p.RepereCadre, p.RepereGouttiere}) w.writeInt32(v);
    w.writeInt16(p.RepereProportions);
    w.writeInt16(p.OptionDessin4017);
    w.writeInt32(p.Reserve6);
    for (int16_t v : {p.TipReduireMasque, p.Reserve7, p.BalanceBlancsRaw, p.TipAutomatiserMasque,
                      p.TipBalanceMasque, p.TipCorrecteurMasque, p.InfoFiltreMaskVue, p.InfoPanneauxVue,
                      p.TipMasqueMasque, p.Reserve8})
        w.writeInt16(v);
    for (int32_t v : {p.InterligneTexte, p.TailleMaxImage, p.QualiteJPEG, p.QualiteJPEGLot,
                      p.QualiteComposition, p.ConvertisseurPDFUtilise, p.Reserve9[0], p.Reserve9[1],
                      p.Reserve9[2], p.Reserve9[3]})
        w.writeInt32(v);
    return w.bytes();
}

bool DecodePreferences(const QByteArray& bytes, PreferencesFichier& record) {
    if (bytes.size() < PreferencesFichier::TailleEnregistrement) return false;
    qb::BinaryReader r(bytes.left(PreferencesFichier::TailleEnregistrement));
    PreferencesFichier p;
    p.AccueilMasque = r.readInt16();
    p.BarreEtatVisible = r.readInt16();
    p.BarreOutilsVisible = r.readInt16();
    p.ReglesVisibles = r.readInt16();
    p.FichierLangue = r.readFixedAnsi(PreferencesFichier::LongueurLangue);
    p.DossierPhotos = r.readFixedAnsi(PreferencesFichier::LongueurDossier);
    p.DossierProjets = r.readFixedAnsi(PreferencesFichier::LongueurDossier);
    p.QualitePreview = r.readByte();
    for (int i = 1; i <= PreferencesFichier::NombreFichiersRecents; ++i)
        p.FichiersRecents[i] = r.readFixedAnsi(PreferencesFichier::LongueurFichierRecent);
    for (uint8_t* b : {&p.GenrePage, &p.FormatPapier, &p.FormatGenre2, &p.FormatGenre3, &p.FormatGenre4,
                       &p.Unite, &p.FormatGenre5, &p.IndexDPI})
        *b = r.readByte();
    p.Orientation = r.readInt16();
    p.LargeurDocument = r.readSingle();
    p.HauteurDocument = r.readSingle();
    p.Style = r.readByte();
    for (int16_t* v : {&p.Reserve1, &p.AideEcranMasquee, &p.HorizonMasque, &p.TipRecadrerMasque, &p.Reserve2,
                       &p.TipGlyphMasque, &p.Reserve3, &p.TipContourFigeMasque, &p.TipOmbreMasque,
                       &p.Reserve4[0], &p.Reserve4[1], &p.Reserve4[2], &p.TipEtoileMasque, &p.Reserve5,
                       &p.TipFinGlyphMasque, &p.TipCombinaisonMasque, &p.TipHuileMasque, &p.TipPlayMasque,
                       &p.TipRegroupementMasque, &p.TipRectangleMasque, &p.TipFormatMasque, &p.TipRepereMasque,
                       &p.LissageTexte})
        *v = r.readInt16();
    for (int32_t* v : {&p.RepereLignesH, &p.RepereLignesV, &p.RepereCadre, &p.RepereGouttiere})
        *v = r.readInt32();
    p.RepereProportions = r.readInt16();
    p.OptionDessin4017 = r.readInt16();
    p.Reserve6 = r.readInt32();
    for (int16_t* v : {&p.TipReduireMasque, &p.Reserve7, &p.BalanceBlancsRaw, &p.TipAutomatiserMasque,
                       &p.TipBalanceMasque, &p.TipCorrecteurMasque, &p.InfoFiltreMaskVue, &p.InfoPanneauxVue,
                       &p.TipMasqueMasque, &p.Reserve8})
        *v = r.readInt16();
    for (int32_t* v : {&p.InterligneTexte, &p.TailleMaxImage, &p.QualiteJPEG, &p.QualiteJPEGLot,
                       &p.QualiteComposition, &p.ConvertisseurPDFUtilise, &p.Reserve9[0], &p.Reserve9[1],
                       &p.Reserve9[2], &p.Reserve9[3]})
        *v = r.readInt32();
    if (!r.ok() || !r.atEnd()) return false;
    record = p;
    return true;
}

PreferencesRead ReadPreferences() {
    const QString path = PreferencesPath();
    if (path.isEmpty()) return PreferencesRead::NotRead;
    // The first record is read; a device or FIFO put in the file's place is
    // refused, so the defaults apply.
    QByteArray bytes;
    if (!qb::LireFichierOrdinaire(path, qb::kTailleMaxTexte, bytes)) return PreferencesRead::NotRead;
    bytes.truncate(PreferencesFichier::TailleEnregistrement);
    PreferencesFichier& p = mod_Declaration::Preferences;
    if (!DecodePreferences(bytes, p)) return PreferencesRead::NotRead;

    CopyPageSetup(p);
    if (!CopyPageSize(p)) return PreferencesRead::PageSizeTooLarge;
    CopyDisplaySettings(p);
    CheckJpegQuality(p.QualiteJPEG);
    CheckJpegQuality(p.QualiteJPEGLot);
    CheckStoredFolder(p.DossierProjets, mod_Declaration::DossierProjets);
    CheckStoredFolder(p.DossierPhotos, mod_Declaration::DossierPhotos);
    ReadRecentFiles(p);
    return PreferencesRead::Read;
}

void ApplyDefaultPreferences() {
    using namespace mod_Declaration;
    PreferencesFichier& p = Preferences;
    p.BarreOutilsVisible = vb::True;
    p.ReglesVisibles = vb::True;
    p.BarreEtatVisible = vb::True;
    UseDocumentsFolder(p.DossierPhotos, DossierPhotos);
    UseDocumentsFolder(p.DossierProjets, DossierProjets);
    p.AideEcranMasquee = 0;
    p.AccueilMasque = 0;
    ChooseInstallerLanguage(p);
    p.QualiteJPEG = kDefaultJpegQuality;
    p.QualiteJPEGLot = kDefaultJpegQuality;
    Reserve1 = vb::True;
    p.Reserve1 = vb::True;
    p.BalanceBlancsRaw = vb::True;
    p.QualitePreview = kNiveauApercuDefaut;
    p.LissageTexte = vb::True;
    LissageTexte = vb::True;
    ApplyDefaultPageSetup();
    // The working copy too: it is what the next write stores, so setting the
    // field alone would lose the default line spacing.
    p.InterligneTexte = 40;
    InterligneTexte = p.InterligneTexte;
    BalanceBlancsRaw = vb::True;
    BarreEtatVisible = p.BarreEtatVisible;
    BarreOutilsVisible = p.BarreOutilsVisible;
    ReglesVisibles = p.ReglesVisibles;
    ResolutionAffichage = p.QualitePreview;
    p.QualiteComposition = 0;
}

bool EnregistrerPreferences() {
    PreferencesFichier& p = mod_Declaration::Preferences;
    CopyWorkingVariables(p);
    CopyRecentFiles(p);
    const bool foldersFit = CheckFolderFields(p);
    const QString path = PreferencesPath();
    if (path.isEmpty()) return false;
    return qb::SaveFile(path, EncodePreferences(p)) && foldersFit;
}

bool SetProjectsFolder(const QString& folder) {
    return SetFolder(folder, mod_Declaration::Preferences.DossierProjets, mod_Declaration::DossierProjets);
}

bool SetPhotosFolder(const QString& folder) {
    return SetFolder(folder, mod_Declaration::Preferences.DossierPhotos, mod_Declaration::DossierPhotos);
}

} // namespace mod_Ouverture
