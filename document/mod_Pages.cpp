#include "document/mod_Pages.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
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
#include "document/tool_modes.h"
#include "filters/mod_Ombre.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "pages/mod_Pagines.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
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
#include <QTransform>

using namespace tool_modes;

namespace mod_Pages {

namespace D = mod_Declaration;
using project_codecs::BlocPage;
using project_codecs::OrdreTableCalques;

namespace {

bool Bloque() { return D::PaginationEnEdition != vb::False; }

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

MatrixHandle Matrice(const std::array<float, 6>& e) {
    return std::make_shared<QTransform>(e[0], e[1], e[2], e[3], e[4], e[5]);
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
    mod_Fill::CreerBrushRemplissage(false);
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
    objet.Matrice = Matrice(objet.ElementsMatrice);
    mod_CreerPathRegionBorder::CreerPath(int16_t(i));
    if (D::Objets[size_t(i)].ModeOmbre != 0) mod_Ombre::TracerOmbreForme(i);
    switch (D::Objets[size_t(i)].TypeObjet) {
    case object_kinds::GenreImage: ReconstruireImage(i); break;
    case object_kinds::GenreTexte: ReconstruireTexte(i); break;
    case object_kinds::GenreTableau: ReconstruireTableau(i); break;
    default:
        D::ObjetCourant = i;
        mod_Fill::CreerBrushRemplissage(false);
        break;
    }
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
    return mod_FichierOperation::RenommerFichier(de, vers);
}

// The renames of one page operation, so that a failure can put every file
// back where it was. A page that has no file has nothing to move.
class Renommages {
public:
    bool Faire(const QString& de, const QString& vers) {
        if (!QFileInfo::exists(de)) return true;
        if (!Renommer(de, vers)) return false;
        faits_.emplace_back(de, vers);
        return true;
    }
    bool Pages(int32_t de, int32_t vers) { return Faire(CheminPage(de), CheminPage(vers)); }
    // Puts the files back, last rename first; false when one could not be.
    bool Annuler() {
        bool tout = true;
        for (auto it = faits_.rbegin(); it != faits_.rend(); ++it) tout = Renommer(it->second, it->first) && tout;
        faits_.clear();
        return tout;
    }

private:
    std::vector<std::pair<QString, QString>> faits_;
};

// The parking name holds a page only within one operation: whatever an
// interrupted run left there is not a page of this document.
void LibererPageTemp() {
    const QString temp = CheminPageTemp();
    if (!temp.isEmpty() && QFileInfo::exists(temp)) QFile::remove(temp);
}

void SignalerEchec() { vb::MsgBox(captions_propres::Texte(captions_propres::PagesInchangees), vb::vbExclamation); }

// The thumbnails file from the entries in memory, none rendered again.
bool EcrireVignettes() {
    qb::BinaryWriter out;
    project_codecs::WriteListePages(out, D::NombrePages, D::Pages);
    return EcrireOctets(CheminVignettes(), out.bytes());
}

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

void FinirDeplacement(bool sourceCourante) {
    TracerListePages(0, 0, false);
    D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    mod_Tracer::Redessiner(false);
    ActualiserNumeroPage();
    if (!sourceCourante) mod_UndoRedo::SauverEtat(false);
    mod_UndoRedo::BarrierePages();
}

// Starts a move: the source page is made the page in memory (its thumbnail
// rendered when it already was). False when the move must not go on.
bool PreparerDeplacement(int32_t source, int32_t cible, bool& sourceCourante) {
    if (D::NombrePages <= 1) return false;
    if (source < 1 || source > D::NombrePages || cible < 1 || cible > D::NombrePages) return false;
    if (!TerminerModeEdition(true)) {
        TracerListePages(0, 0, false);
        return false;
    }
    sourceCourante = source == D::PageCourante;
    if (sourceCourante) {
        D::PageModifiee = vb::False;
        CreerVignettePage(source);
    } else if (!ChangerPage(source, true, false)) {
        SignalerEchec();
        return false;
    }
    return true;
}

// Moves page source to position cible: its file is parked under PageTemp.dat
// while the pages between move by one, then takes the number cible. Every
// file goes back when a rename or the thumbnails file fails.
void Deplacer(int32_t source, int32_t cible) {
    bool sourceCourante = false;
    if (!PreparerDeplacement(source, cible, sourceCourante)) return;
    const EtatPages avant;
    LibererPageTemp();
    Renommages renommages;
    bool reussi = renommages.Faire(CheminPage(source), CheminPageTemp());
    if (cible < source)
        for (int32_t k = source; reussi && k >= cible + 1; --k) reussi = renommages.Pages(k - 1, k);
    else
        for (int32_t k = source + 1; reussi && k <= cible; ++k) reussi = renommages.Pages(k, k - 1);
    reussi = reussi && renommages.Faire(CheminPageTemp(), CheminPage(cible));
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
        renommages.Annuler();
        avant.Restaurer();
        TracerListePages(0, 0, false);
        SignalerEchec();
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

void ChargerVignettes() {
    if (Bloque()) return;
    QByteArray octets;
    if (!qb::LireFichierOrdinaire(CheminVignettes(), qb::kTailleMaxFichierPage, octets)) return;
    qb::BinaryReader in(std::move(octets));
    int32_t nombre = 0;
    std::vector<EntreePage> pages;
    if (!project_codecs::ReadListePages(in, nombre, pages)) return;
    D::NombrePages = nombre;
    D::Pages = std::move(pages);
}

void AjouterPage() {
    if (Bloque() || !TerminerModeEdition(true)) return;
    const EtatPages avant;
    const int32_t nouvelle = D::NombrePages + 1;
    // The current page is written before anything changes, so that a full
    // disk stops the operation while every page is still as it was.
    if (!EnregistrerPage(D::PageCourante, true) || !CreerPageVide(nouvelle)) {
        SignalerEchec();
        return;
    }
    D::NombrePages = nouvelle;
    if (D::Pages.size() < size_t(nouvelle) + 1) D::Pages.resize(size_t(nouvelle) + 1);
    D::Pages[size_t(nouvelle)] = EntreePage{};
    // The page count comes back from the thumbnails file when the new page is read.
    if (!EnregistrerVignettes()) {
        QFile::remove(CheminPage(nouvelle));
        avant.Restaurer();
        SignalerEchec();
        return;
    }
    AllerPage(nouvelle, false, true);
    D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    mod_Tracer::Redessiner(false);
    mod_UndoRedo::BarrierePages();
}

void DupliquerPage() {
    if (Bloque() || !TerminerModeEdition(true)) return;
    const EtatPages avant;
    const int32_t courante = D::PageCourante;
    const int32_t nouvelle = D::NombrePages + 1;
    // The copy is made from the page as it is in memory now, through the
    // checked writer: a copy cut short by a full disk is never left behind.
    QByteArray octets;
    const bool ecrit = EnregistrerPage(courante, true);
    if (!ecrit || !qb::LireFichierOrdinaire(CheminPage(courante), qb::kTailleMaxFichierPage, octets) ||
        !EcrireOctets(CheminPage(nouvelle), octets)) {
        SignalerEchec();
        return;
    }
    D::NombrePages = nouvelle;
    if (D::Pages.size() < size_t(nouvelle) + 1) D::Pages.resize(size_t(nouvelle) + 1);
    CreerVignettePage(courante);
    D::Pages[size_t(nouvelle)] = D::Pages[size_t(courante)];
    if (!EcrireVignettes()) {
        QFile::remove(CheminPage(nouvelle));
        avant.Restaurer();
        SignalerEchec();
        return;
    }
    D::PageModifiee = vb::False;
    AllerPage(nouvelle, false, true);
    D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    mod_Tracer::Redessiner(false);
    mod_UndoRedo::BarrierePages();
}

void SupprimerPage() {
    if (Bloque() || D::NombrePages < 2) return;
    const int32_t courante = D::PageCourante;
    if (vb::MsgBox(captions_propres::Texte(captions_propres::SupprimerPageQuestion).arg(courante),
                   vb::vbYesNo | vb::vbQuestion) != vb::vbYes)
        return;
    TerminerModeEdition(false);
    const EtatPages avant;
    // The deleted page's file is parked until every following page has taken
    // its new number, so that a failure can put it back.
    LibererPageTemp();
    Renommages renommages;
    bool reussi = renommages.Faire(CheminPage(courante), CheminPageTemp());
    if (courante == D::NombrePages) {
        D::PageCourante = courante - 1;
    } else {
        for (int32_t k = courante + 1; reussi && k <= D::NombrePages; ++k) reussi = renommages.Pages(k, k - 1);
    }
    if (reussi) {
        if (D::Pages.size() < size_t(D::NombrePages) + 1) D::Pages.resize(size_t(D::NombrePages) + 1);
        D::Pages.erase(D::Pages.begin() + courante);
        --D::NombrePages;
        D::Pages.resize(size_t(D::NombrePages) + 1);
        // The objects in memory are still those of the deleted page: the
        // thumbnails are written as they are, each page keeping its own.
        reussi = EcrireVignettes();
    }
    if (!reussi) {
        renommages.Annuler();
        avant.Restaurer();
        TracerListePages(0, 0, false);
        SignalerEchec();
        return;
    }
    LibererPageTemp();
    TracerListePages(0, 0, false);
    ChargerPage(D::PageCourante, true);
    ActualiserNumeroPage();
    mod_UndoRedo::SauverEtat(true);
    D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    mod_Tracer::Redessiner(false);
    mod_UndoRedo::BarrierePages();
}

void AllerPage(int32_t numero, bool ecrireCourante, bool sansQuestion) {
    if (Bloque() || !TerminerModeEdition(!sansQuestion)) return;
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
    if (Bloque() || cible >= source) return;
    Deplacer(source, cible);
}

void DeplacerPageApres(int32_t source, int32_t cible) {
    if (Bloque() || cible <= source) return;
    Deplacer(source, cible);
}

void ActualiserNumeroPage() {
    // The status bar's page pane is not built.
    QB_NOT_BUILT();
}

float HautCasePage() {
    const int32_t k = D::LigneCliquee;
    if (k < 1 || k > D::NombrePages) return float(D::NombrePages - 1) * float(HauteurCase);
    return float(k - 1) * float(HauteurCase);
}

void EssaiRenommage(std::function<bool(const QString& de, const QString& vers)> essai) {
    g_essaiRenommage = std::move(essai);
}

} // namespace mod_Pages
