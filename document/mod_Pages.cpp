#include "document/mod_Pages.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/MTConnector.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/mod_FichierOperation.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "document/object_kinds.h"
#include "document/page_journal.h"
#include "document/record_codecs.h"
#include "document/tool_modes.h"
#include "filters/mod_Ombre.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "pages/mod_Pagines.h"
#include "platform/dialogs.h"
#include "platform/read_file.h"
#include "platform/save_file.h"
#include "platform/vb_numbers.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Texte.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_Texture.h"

#include <QBrush>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>

using namespace tool_modes;

namespace mod_Pages {

namespace D = mod_Declaration;
using project_codecs::BlocPage;
using project_codecs::OrdreTableCalques;

namespace {

bool Bloque() { return D::PaginationEnEdition != vb::False; }

// The page operations the user starts write, read and replace the page's
// objects and end the picture mode, freeing the pictures a job on a worker
// may be reading; the page panel and the status bar reach them with no busy
// check of their own, so they wait for the job's end as commands do.
bool OperationRefusee() { return Bloque() || MTConnector::AnyJobPending(); }

bool EcrireOctets(const QString& chemin, const QByteArray& octets) {
    if (chemin.isEmpty()) return false;
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    return qb::SaveFile(chemin, octets);
}

// Gives a record one zeroed element in each of its lists, and its one cell
// one element in each of its own.
void PreparerEmplacement(ObjetDessin& objet) {
    objet.Noeuds.assign(1, NoeudChemin{});
    objet.Runs.assign(1, RunTexte{});
    objet.Lignes.assign(1, LigneTexte{});
    objet.RegionsCaracteres.assign(1, RegionHandle{});
    objet.ProfilGradient.assign(1, 0);
    objet.CheminsColonnes.assign(1, PathHandle{});
    objet.CheminsLignes.assign(1, PathHandle{});
    CelluleTableau cellule;
    cellule.Caracteres.assign(1, RunTexte{});
    cellule.Lignes.assign(1, LigneTexte{});
    cellule.RegionsCaracteres.assign(1, RegionHandle{});
    objet.Cellules.assign(1, cellule);
    objet.Utilise = vb::True;
}

// Edit modes that a page change ends; picture editing (18) ends only when the
// user agrees. False when the user refused.
bool TerminerModeEdition(bool poserQuestion) {
    const int32_t mode = D::ModeOutil;
    if (mode == OutilRetouche && poserQuestion && vb::MsgBox(mod_Caption::CaptionOuVide(667), vb::vbYesNo) == vb::vbNo)
        return false;
    if (mode == OutilTexte || mode == OutilTableau || mode == OutilGlyphe || mode == OutilTransformation ||
        mode == OutilRetouche) {
        D::ModeOutil = OutilSelection;
        main_window::ChangeCommandBars(false, false);
    }
    return true;
}

// Drops the layers that no object uses; a layer is examined again after a
// removal, since the following ones moved down.
void RetirerCalquesVides() {
    size_t k = 1;
    while (k < D::EtatsCalques.size()) {
        const size_t avant = D::EtatsCalques.size();
        if (k < D::TableCalques[0].size() && D::TableCalques[0][k] >= 1) {
            D::CalqueCourant = int32_t(k);
            mod_Vignette::SupprimerCalqueVide(false);
        }
        if (D::EtatsCalques.size() >= avant) ++k;
    }
    D::CalqueCourant = 1;
}

} // namespace

// The picture's texture brush, mapped onto the object's frame.
void ReconstruireImage(int32_t i) {
    ObjetDessin& objet = D::Objets[size_t(i)];
    D::ObjetCourant = i;
    D::sImage = QImage();
    bool inversible = false;
    const QTransform inverse = objet.Matrice ? objet.Matrice->inverted(&inversible) : QTransform();
    D::MatriceInverse = std::make_shared<QTransform>(inverse);
    const QPointF a = inverse.map(QPointF(objet.PointsCadre[0].X, objet.PointsCadre[0].Y));
    const QPointF b = inverse.map(QPointF(objet.PointsCadre[1].X, objet.PointsCadre[1].Y));
    D::ImageAffLargeur = vb::CLng(b.x() - a.x());
    D::ImageAffHauteur = vb::CLng(b.y() - a.y());
    D::ImagePositionX = vb::CLng(a.x());
    D::ImagePositionY = vb::CLng(a.y());
    mod_Texture::CreerTextureObjet(i, objet.FichierImage, false, false);
    // The object is looked up again: building the texture may grow the array.
    ObjetDessin& apres = D::Objets[size_t(i)];
    if (!apres.Brosse || D::ImageLargeur == 0 || D::ImageHauteur == 0) return;
    const QTransform texture = QTransform::fromScale(double(D::ImageAffLargeur) / D::ImageLargeur,
                                                     double(D::ImageAffHauteur) / D::ImageHauteur) *
                               QTransform::fromTranslate(D::ImagePositionX, D::ImagePositionY) *
                               (apres.Matrice ? *apres.Matrice : QTransform());
    apres.MatriceTexture = std::make_shared<QTransform>(texture);
    apres.ElementsMatriceTexture = {float(texture.m11()), float(texture.m12()), float(texture.m21()),
                                    float(texture.m22()), float(texture.dx()),  float(texture.dy())};
    apres.Brosse->setTransform(texture);
}

namespace {

void ReconstruireTexte(int32_t i) {
    D::OperationTexte = 8;
    const size_t runs = D::Objets[size_t(i)].Runs.size();
    for (size_t j = 0; j < runs; ++j) mod_Texte::CreerPolicesTexte(i, int32_t(j), false);
    mod_Texte::CalculerRegionsCaracteres(i);
    D::ObjetCourant = i;
    mod_Fill::CreerBrushRemplissage();
}

void ReconstruireTableau(int32_t i) {
    mod_Texte::CalculerRegionsCaracteres(i);
    D::OperationTexte = 8;
    const size_t cellules = D::Objets[size_t(i)].Cellules.size();
    for (size_t c = 0; c < cellules; ++c) {
        D::CelluleCourante = int32_t(c);
        const size_t caracteres = D::Objets[size_t(i)].Cellules[c].Caracteres.size();
        for (size_t r = 0; r < caracteres; ++r) mod_TableauTexte::AppliquerFormatCaracteres(i, int32_t(r), false);
        mod_TableauTexte::PreparerTexteCellule(i);
        mod_TableauTexte::MettreEnPageTexteTableau(i);
    }
    D::ObjetCourant = i;
    mod_TableauTexte::MettreEnPageToutesCellules();
    D::CelluleCourante = 0;
}

// What a page file does not hold: handles, matrices, paths, shadow, brushes
// and the laid-out text.
void ReconstruireObjetPage(int32_t i) {
    mod_Fichier::ViderHandlesObjet(i);
    ObjetDessin& objet = D::Objets[size_t(i)];
    objet.Matrice = record_codecs::MatriceStockee(objet.ElementsMatrice);
    mod_CreerPathRegionBorder::CreerPath(int16_t(i));
    if (D::Objets[size_t(i)].ModeOmbre != 0) mod_Ombre::TracerOmbreForme(i);
    switch (D::Objets[size_t(i)].TypeObjet) {
    case object_kinds::GenreImage: ReconstruireImage(i); break;
    case object_kinds::GenreTexte: ReconstruireTexte(i); break;
    case object_kinds::GenreTableau: ReconstruireTableau(i); break;
    default:
        D::ObjetCourant = i;
        mod_Fill::CreerBrushRemplissage();
        break;
    }
}

// The page count and entries of the thumbnails file; false when it is
// missing or damaged.
bool LireVignettes(int32_t& nombre, std::vector<EntreePage>& pages) {
    QByteArray octets;
    if (!qb::LireFichierOrdinaire(CheminVignettes(), qb::kTailleMaxFichierPage, octets)) return false;
    qb::BinaryReader in(std::move(octets));
    return project_codecs::ReadListePages(in, nombre, pages);
}

void PageVideEnMemoire() {
    D::Objets.assign(1, ObjetDessin{});
    D::EtatsCalques = {vb::False, vb::True};
    D::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
}

std::function<bool(const QString&, const QString&)> g_essaiRenommage;
bool g_lectureEndommagee = false;

// Renames a file of the page store; an existing target is never replaced.
bool Renommer(const QString& de, const QString& vers) {
    if (g_essaiRenommage && !g_essaiRenommage(de, vers)) return false;
    if (!mod_FichierOperation::RenommerFichier(de, vers)) return false;
    qb::NoteDiskChange();
    return true;
}

// The parking name holds a page only within one operation, under its
// journal: whatever a run left there without one is not a page of this
// document.
void LibererPageTemp() {
    const QString temp = CheminPageTemp();
    if (!temp.isEmpty() && QFileInfo::exists(temp) && !page_journal::Present()) QFile::remove(temp);
}

void SignalerEchec() { vb::MsgBox(captions_propres::Texte(captions_propres::PagesInchangees), vb::vbExclamation); }

// What a page operation may have to give back when it fails.
struct EtatPages {
    int32_t NombrePages = D::NombrePages;
    int32_t PageCourante = D::PageCourante;
    std::vector<EntreePage> Pages = D::Pages;
    void Restaurer() const {
        D::NombrePages = NombrePages;
        D::PageCourante = PageCourante;
        D::Pages = Pages;
    }
};

// Writes the journal of an operation with the document as it is now, before
// the operation changes any page file. A page of the chain without a file
// (it reads as an empty page) is given one first, so that the chain's files
// say how far it went. False, with no journal of this operation left, when
// it cannot be written, or when the journal of an earlier operation whose
// files could not all be put back is still there (the next start puts them
// back).
bool OuvrirJournal(page_journal::Journal& journal) {
    if (page_journal::Present()) return false;
    for (size_t i = 1; i < journal.Chaine.size(); ++i)
        if (!QFileInfo::exists(CheminPage(journal.Chaine[i])) && !CreerPageVide(journal.Chaine[i])) return false;
    journal.Etat = mod_UndoRedo::InstantaneCourant();
    if (page_journal::Ecrire(journal)) return true;
    page_journal::Effacer();
    return false;
}

// The renames of the journal's chain, in order; the journal records the first.
bool Enchainer(page_journal::Journal& journal) {
    const int32_t total = page_journal::NombreRenommages(journal);
    for (int32_t i = 1; i <= total; ++i) {
        const auto [de, vers] = page_journal::Renommage(journal, i);
        if (!Renommer(page_journal::CheminFichier(de), page_journal::CheminFichier(vers))) return false;
        if (i == 1 && !page_journal::MarquerCommencee(journal)) return false;
    }
    qb::SyncFolder(DossierPages());
    return true;
}

// A page operation that failed: its files go back and the journal with them
// (kept when a file could not be put back, for the next start to finish),
// and the list is as it was.
void AnnulerOperation(page_journal::Journal& journal, const EtatPages& avant) {
    if (page_journal::Defaire(journal)) page_journal::Effacer();
    avant.Restaurer();
    TracerListePages(0, 0, false);
    SignalerEchec();
}

// The undo folder holds the new state: the operation is over.
void FinirOperation() {
    mod_UndoRedo::BarrierePages();
    page_journal::Effacer();
    LibererPageTemp();
}

void FinirDeplacement(bool sourceCourante) {
    TracerListePages(0, 0, false);
    D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    mod_Tracer::Redessiner(false);
    ActualiserNumeroPage();
    if (!sourceCourante) mod_UndoRedo::SauverEtat(false);
    FinirOperation();
}

// A move may go on: pages in range and edit modes ended.
bool DeplacementPossible(int32_t source, int32_t cible) {
    if (D::NombrePages <= 1) return false;
    if (source < 1 || source > D::NombrePages || cible < 1 || cible > D::NombrePages) return false;
    if (!TerminerModeEdition(true)) {
        TracerListePages(0, 0, false);
        return false;
    }
    return true;
}

// The source page is made the page in memory (its thumbnail rendered when it
// already was). False when the page shown could not be written first.
bool PreparerDeplacement(int32_t source, bool& sourceCourante) {
    sourceCourante = source == D::PageCourante;
    if (!sourceCourante) return ChangerPage(source, true, false);
    D::PageModifiee = vb::False;
    CreerVignettePage(source);
    return true;
}

// The chain of a move: the source page is parked under PageTemp.dat while
// the pages between move by one toward its place, then takes the number cible.
std::vector<int32_t> ChaineDeplacement(int32_t source, int32_t cible) {
    std::vector<int32_t> chaine{0};
    const int32_t pas = cible < source ? -1 : 1;
    for (int32_t k = source; k != cible + pas; k += pas) chaine.push_back(k);
    return chaine;
}

// Moves page source to position cible. The journal holds the document as it
// was shown; every file goes back when a rename or the thumbnails file fails.
void Deplacer(int32_t source, int32_t cible) {
    if (!DeplacementPossible(source, cible)) return;
    LibererPageTemp();
    page_journal::Journal journal;
    journal.Chaine = ChaineDeplacement(source, cible);
    journal.Boucle = true;
    if (!OuvrirJournal(journal)) {
        SignalerEchec();
        return;
    }
    bool sourceCourante = false;
    if (!PreparerDeplacement(source, sourceCourante)) {
        page_journal::Effacer();
        SignalerEchec();
        return;
    }
    const EtatPages depart;
    bool reussi = Enchainer(journal);
    if (reussi) {
        if (D::Pages.size() < size_t(D::NombrePages) + 1) D::Pages.resize(size_t(D::NombrePages) + 1);
        const EntreePage gardee = D::Pages[size_t(source)];
        if (cible < source)
            for (int32_t k = source; k > cible; --k) D::Pages[size_t(k)] = D::Pages[size_t(k - 1)];
        else
            for (int32_t k = source; k < cible; ++k) D::Pages[size_t(k)] = D::Pages[size_t(k + 1)];
        D::Pages[size_t(cible)] = gardee;
        D::PageCourante = cible;
        reussi = EnregistrerVignettes();
    }
    if (!reussi) {
        AnnulerOperation(journal, depart);
        return;
    }
    FinirDeplacement(sourceCourante);
}

} // namespace

QString DossierPages() {
    if (D::DossierDonnees.isEmpty()) return QString();
    return D::DossierDonnees + QStringLiteral("/Quillobant/Pages/");
}

QString CheminPage(int32_t numero) {
    const QString dossier = DossierPages();
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("Page") + QString::number(numero) + ".dat";
}

QString CheminVignettes() {
    const QString dossier = DossierPages();
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("PageVignettes.dat");
}

QString CheminPageTemp() {
    const QString dossier = DossierPages();
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("PageTemp.dat");
}

ObjetDessin EmplacementVide() {
    ObjetDessin objet;
    PreparerEmplacement(objet);
    return objet;
}

bool LireFichierPage(const QString& chemin, BlocPage& bloc) {
    QByteArray octets;
    if (!qb::LireFichierOrdinaire(chemin, qb::kTailleMaxFichierPage, octets)) return false;
    qb::BinaryReader in(std::move(octets));
    BlocPage lu;
    if (!project_codecs::ReadBlocPage(in, lu, OrdreTableCalques::ParCalque)) return false;
    bloc = std::move(lu);
    return true;
}

bool EcrireFichierPage(const QString& chemin, const BlocPage& bloc) {
    qb::BinaryWriter out;
    project_codecs::WriteBlocPage(out, bloc, OrdreTableCalques::ParCalque);
    return EcrireOctets(chemin, out.bytes());
}

void ViderDossierPages() {
    if (Bloque()) return;
    const QString path = DossierPages();
    if (path.isEmpty()) return;
    QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) folder.remove(name);
}

bool EnregistrerPage(int32_t numero, bool sansVignettes) {
    if (Bloque()) return true;
    RetirerCalquesVides();
    // A damaged page file was shown as an empty page: as long as nothing was
    // put on it, its file is kept as it is rather than replaced by that
    // empty page, so that what it still holds is not lost. Its thumbnail is
    // kept too.
    BlocPage existant;
    const QString chemin = CheminPage(numero);
    if (D::Objets.size() <= 1 && QFileInfo::exists(chemin) && !LireFichierPage(chemin, existant)) {
        if (!sansVignettes) EcrireVignettes();
        return true;
    }
    qb::BinaryWriter out;
    project_codecs::WriteBlocPage(out, D::EtatsCalques, D::TableCalques, D::Objets, OrdreTableCalques::ParCalque);
    // The file is replaced whole, so it never keeps the tail of a longer one.
    if (!EcrireOctets(chemin, out.bytes())) return false;
    if (!sansVignettes) EnregistrerVignettes();
    return true;
}

void ChargerPage(int32_t numero, bool redessiner) {
    if (Bloque()) return;
    if (D::Objets.empty()) D::Objets.resize(1);
    mod_Fichier::ViderHandlesObjet(0);
    for (size_t i = 1; i < D::Objets.size(); ++i) mod_CouperCopierColler::DetruireObjet(D::Objets[i], vb::True);

    BlocPage bloc;
    g_lectureEndommagee = false;
    if (LireFichierPage(CheminPage(numero), bloc)) {
        D::EtatsCalques = std::move(bloc.EtatsCalques);
        D::TableCalques = std::move(bloc.TableCalques);
        D::Objets = std::move(bloc.Objets);
    } else {
        PageVideEnMemoire();
        // A page file that is there but cannot be read is damaged: the user
        // is told which page it is, and its file is kept (see EnregistrerPage).
        if (QFileInfo::exists(CheminPage(numero))) {
            g_lectureEndommagee = true;
            vb::MsgBox(captions_propres::Texte(captions_propres::PageEndommagee).arg(numero), vb::vbExclamation);
        }
    }

    const int32_t m = int32_t(D::Objets.size()) - 1;
    int32_t selectionnes = 0;
    int32_t dernierSelectionne = 0;
    for (int32_t i = 1; i <= m; ++i) {
        if (D::Objets[size_t(i)].Selectionne != vb::False) {
            ++selectionnes;
            dernierSelectionne = i;
        }
        ReconstruireObjetPage(i);
    }

    D::MultiSelection = selectionnes > 1 ? vb::True : vb::False;
    if (selectionnes == 1) D::Objets[size_t(dernierSelectionne)].Selectionne = vb::False;
    D::ObjetCourant = dernierSelectionne;
    if (m == 1 && selectionnes == 0) D::ObjetCourant = 1;
    mod_CreerPathRegionBorder::CreerRegion();
    D::ObjetCourant = 0;

    PreparerEmplacement(D::Objets[0]);

    mod_Vignette::ActualiserTableCalques(int32_t(D::EtatsCalques.size()) - 1, int32_t(D::ListeCalques.size()) - 1);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::ReinitialiserSelection();

    if (!redessiner) return;
    mod_Tracer::Redessiner(false);
    mod_Vignette::DessinerCalques(0, 0, false, false);
    // The tool's view of the page's objects: the outline handles, or the
    // fill and transparency lists of the gradient tools.
    if (D::ModeOutil == OutilChemin || D::ModeOutil == OutilTransformation) mod_CreerPathRegionBorder::CreerBordure();
    else if (D::ModeOutil == OutilRemplissage) mod_PreparationFinir::ActualiserListeMode();
    else if (D::ModeOutil == OutilTransparence) mod_PreparationFinir::RemplirListeMode();
    ChargerVignettes();
}

bool DerniereLectureEndommagee() { return g_lectureEndommagee; }

bool CreerPageVide(int32_t numero) {
    if (Bloque()) return true;
    BlocPage bloc;
    bloc.EtatsCalques = {vb::False, vb::True};
    bloc.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    bloc.Objets.assign(1, EmplacementVide());
    return EcrireFichierPage(CheminPage(numero), bloc);
}

bool EnregistrerVignettes() {
    if (Bloque()) return true;
    CreerVignettePage(D::PageCourante);
    return EcrireVignettes();
}

bool EcrireVignettes() {
    qb::BinaryWriter out;
    project_codecs::WriteListePages(out, D::NombrePages, D::Pages);
    return EcrireOctets(CheminVignettes(), out.bytes());
}

void ChargerVignettes() {
    if (Bloque()) return;
    int32_t nombre = 0;
    std::vector<EntreePage> pages;
    if (!LireVignettes(nombre, pages)) return;
    D::NombrePages = nombre;
    D::Pages = std::move(pages);
}

bool PagesPresentes() {
    const QString dossier = DossierPages();
    if (dossier.isEmpty()) return false;
    static const QRegularExpression nom(QStringLiteral("^Page[1-9][0-9]{0,8}\\.dat$"));
    const QStringList entrees = QDir(dossier).entryList(QDir::Files);
    return std::any_of(entrees.begin(), entrees.end(), [](const QString& e) { return nom.match(e).hasMatch(); });
}

int32_t ReconstituerDepuisPages() {
    if (Bloque() || !PagesPresentes()) return 0;
    int32_t nombre = 0;
    std::vector<EntreePage> pages;
    if (!LireVignettes(nombre, pages) || nombre < 0) {
        nombre = 0;
        pages.clear();
    }
    // Page files that follow, numbered on from the count, are pages too; a
    // page missing below the count reads as an empty page.
    while (nombre < INT32_MAX - 1 && QFileInfo::exists(CheminPage(nombre + 1))) ++nombre;
    if (nombre < 1) return 0;
    pages.resize(size_t(nombre) + 1);
    D::NombrePages = nombre;
    D::Pages = std::move(pages);
    D::PageCourante = 1;
    // Written first, since reading a page reads the page count back from it.
    EcrireVignettes();
    D::PageModifiee = vb::False;
    ChargerPage(1, true);
    TracerListePages(0, 0, true);
    ActualiserNumeroPage();
    return D::NombrePages;
}

// Adds a page after the last one, with the current page written first: a
// full disk then stops the operation while every page is still as it was.
void AjouterPage() {
    if (OperationRefusee() || !TerminerModeEdition(true)) return;
    const EtatPages avant;
    const int32_t nouvelle = D::NombrePages + 1;
    page_journal::Journal journal;
    journal.Creees = {nouvelle};
    if (!EnregistrerPage(D::PageCourante, true) || !OuvrirJournal(journal)) {
        SignalerEchec();
        return;
    }
    if (!CreerPageVide(nouvelle)) {
        AnnulerOperation(journal, avant);
        return;
    }
    D::NombrePages = nouvelle;
    if (D::Pages.size() < size_t(nouvelle) + 1) D::Pages.resize(size_t(nouvelle) + 1);
    D::Pages[size_t(nouvelle)] = EntreePage{};
    // The page count comes back from the thumbnails file when the new page is read.
    if (!EnregistrerVignettes()) {
        AnnulerOperation(journal, avant);
        return;
    }
    AllerPage(nouvelle, false, true);
    D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    mod_Tracer::Redessiner(false);
    FinirOperation();
}

void DupliquerPage() {
    if (OperationRefusee() || !TerminerModeEdition(true)) return;
    const EtatPages avant;
    const int32_t courante = D::PageCourante;
    const int32_t nouvelle = D::NombrePages + 1;
    page_journal::Journal journal;
    journal.Creees = {nouvelle};
    // The copy is made from the page as it is in memory now, through the
    // checked writer: a copy cut short by a full disk is never left behind.
    QByteArray octets;
    if (!EnregistrerPage(courante, true) ||
        !qb::LireFichierOrdinaire(CheminPage(courante), qb::kTailleMaxFichierPage, octets) ||
        !OuvrirJournal(journal)) {
        SignalerEchec();
        return;
    }
    if (!EcrireOctets(CheminPage(nouvelle), octets)) {
        AnnulerOperation(journal, avant);
        return;
    }
    D::NombrePages = nouvelle;
    if (D::Pages.size() < size_t(nouvelle) + 1) D::Pages.resize(size_t(nouvelle) + 1);
    CreerVignettePage(courante);
    D::Pages[size_t(nouvelle)] = D::Pages[size_t(courante)];
    if (!EcrireVignettes()) {
        AnnulerOperation(journal, avant);
        return;
    }
    D::PageModifiee = vb::False;
    AllerPage(nouvelle, false, true);
    D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    mod_Tracer::Redessiner(false);
    FinirOperation();
}

void SupprimerPage() {
    if (OperationRefusee() || D::NombrePages < 2) return;
    const int32_t courante = D::PageCourante;
    if (vb::MsgBox(captions_propres::Texte(captions_propres::SupprimerPageQuestion).arg(courante),
                   vb::vbYesNo | vb::vbQuestion) != vb::vbYes)
        return;
    TerminerModeEdition(false);
    const EtatPages avant;
    // The deleted page's file stays parked until the undo folder holds the
    // new state, so that a failure, or the next start after a kill, can put
    // it back.
    LibererPageTemp();
    page_journal::Journal journal;
    journal.Chaine = {0};
    for (int32_t k = courante; k <= D::NombrePages; ++k) journal.Chaine.push_back(k);
    if (!OuvrirJournal(journal)) {
        SignalerEchec();
        return;
    }
    bool reussi = Enchainer(journal);
    if (reussi) {
        if (courante == D::NombrePages) D::PageCourante = courante - 1;
        if (D::Pages.size() < size_t(D::NombrePages) + 1) D::Pages.resize(size_t(D::NombrePages) + 1);
        D::Pages.erase(D::Pages.begin() + courante);
        --D::NombrePages;
        D::Pages.resize(size_t(D::NombrePages) + 1);
        // The objects in memory are still those of the deleted page: the
        // thumbnails are written as they are, each page keeping its own.
        reussi = EcrireVignettes();
    }
    if (!reussi) {
        AnnulerOperation(journal, avant);
        return;
    }
    TracerListePages(0, 0, false);
    ChargerPage(D::PageCourante, true);
    ActualiserNumeroPage();
    mod_UndoRedo::SauverEtat(true);
    D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    mod_Tracer::Redessiner(false);
    FinirOperation();
}

void AllerPage(int32_t numero, bool ecrireCourante, bool sansQuestion) {
    if (OperationRefusee() || !TerminerModeEdition(!sansQuestion)) return;
    busy_cursor::CurseurAttente();
    if (!ChangerPage(numero, ecrireCourante, false)) {
        busy_cursor::CurseurFleche();
        vb::MsgBox(captions_propres::Texte(captions_propres::PageNonQuittee).arg(D::PageCourante), vb::vbExclamation);
        return;
    }
    ActualiserNumeroPage();
    D::PageModifiee = vb::True;
    mod_UndoRedo::SauverEtat(true);
    D::PageModifiee = vb::False;
    busy_cursor::CurseurFleche();
    TracerListePages(0, 0, false);
    D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    mod_Tracer::Redessiner(false);
}

bool ChangerPage(int32_t numero, bool ecrireCourante, bool inutilise) {
    (void)inutilise;
    if (Bloque()) return false;
    D::SelRunDebut = 0;
    D::SelPosDebut = 0;
    D::SelRunFin = 0;
    D::SelPosFin = 0;
    D::ObjetCourant = 0;
    D::CelluleCourante = 0;
    // Leaving a page whose file could not be written would lose its changes:
    // the page stays in memory instead.
    if (ecrireCourante && (!EnregistrerPage(D::PageCourante, true) || !EnregistrerVignettes())) return false;
    D::PageModifiee = vb::False;
    ChargerPage(numero, true);
    D::PageCourante = numero;
    return true;
}

void DeplacerPageAvant(int32_t source, int32_t cible) {
    if (OperationRefusee() || cible >= source) return;
    Deplacer(source, cible);
}

void DeplacerPageApres(int32_t source, int32_t cible) {
    if (OperationRefusee() || cible <= source) return;
    Deplacer(source, cible);
}

void ActualiserNumeroPage() { main_window::AfficherNumeroPage(D::PageCourante, D::NombrePages); }

float HautCasePage() {
    const int32_t k = D::LigneCliquee;
    if (k < 1 || k > D::NombrePages) return float(D::NombrePages - 1) * float(HauteurCase);
    return float(k - 1) * float(HauteurCase);
}

void EssaiRenommage(std::function<bool(const QString& de, const QString& vers)> essai) {
    g_essaiRenommage = std::move(essai);
}

} // namespace mod_Pages
