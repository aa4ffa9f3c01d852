#include "document/mod_UndoRedo.h"

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "canvas/mod_Tracer.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/mod_UndoRedoPinceau.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/page_journal.h"
#include "document/project_codecs.h"
#include "document/record_codecs.h"
#include "document/undo_files.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mod_Ombre.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "pages/mod_Pagines.h"
#include "platform/binary_io.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Texte.h"
#include "ui/frm_LTWH.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_Texture.h"

#include <QBrush>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTransform>
#include <utility>

namespace mod_UndoRedo {

namespace D = mod_Declaration;
using namespace object_kinds;
using namespace tool_modes;
using project_codecs::OrdreTableCalques;

namespace {

// Largest snapshot read: far above any real page, it only keeps a damaged
// or foreign file from being read whole into memory.
constexpr qint64 kTailleMaxEtat = qint64(1) << 31;

// A write failed and was reported; cleared by the next snapshot written.
bool erreurSignalee = false;
// The page shown is newer than snapshot EtatCourant (its snapshot could not
// be written): undo then goes back to EtatCourant itself.
bool etatManquant = false;

// The content of one snapshot file, read and checked whole.
struct Instantane {
    int32_t NombrePages = 0;
    std::vector<EntreePage> Pages;
    int32_t PageCourante = 0;
    project_codecs::BlocPage Bloc;
};

bool LireOctets(QByteArray octets, Instantane& lu) {
    qb::BinaryReader in(std::move(octets));
    if (!project_codecs::ReadListePages(in, lu.NombrePages, lu.Pages)) return false;
    lu.PageCourante = in.readInt32();
    if (!in.ok() || !project_codecs::ReadBlocPage(in, lu.Bloc, OrdreTableCalques::ParCalque)) return false;
    // Page numbers outside the list would later name page files that do not exist.
    return lu.PageCourante >= 1 && lu.PageCourante <= lu.NombrePages;
}

bool LireInstantane(const QString& chemin, Instantane& lu) {
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.isFile() || info.size() > kTailleMaxEtat) return false;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    return LireOctets(fichier.readAll(), lu);
}

void SignalerEchecEcriture() {
    if (erreurSignalee) return;
    erreurSignalee = true;
    vb::MsgBox(captions_propres::Texte(captions_propres::UndoNonEnregistre), vb::vbExclamation);
}

void ReconstruireTableau(int32_t i, bool recuperation) {
    D::OperationTexte = 8;
    const size_t cellules = D::Objets[size_t(i)].Cellules.size();
    for (size_t c = 0; c < cellules; ++c) {
        D::CelluleCourante = int32_t(c);
        const size_t caracteres = D::Objets[size_t(i)].Cellules[c].Caracteres.size();
        for (size_t k = 0; k < caracteres; ++k) mod_TableauTexte::AppliquerFormatCaracteres(i, int32_t(k), false);
        mod_TableauTexte::PreparerTexteCellule(i);
        mod_TableauTexte::MettreEnPageTexteTableau(i);
        if (recuperation) mod_TableauTexte::MesurerCaracteresCellule(i);
    }
    D::ObjetCourant = i;
    mod_TableauTexte::MettreEnPageToutesCellules();
    D::CelluleCourante = 0;
}

// What a snapshot does not hold: handles, matrices, paths, shadow, brushes
// and the laid-out text.
void ReconstruireObjet(int32_t i, bool recuperation) {
    mod_Fichier::ViderHandlesObjet(i);
    ObjetDessin& objet = D::Objets[size_t(i)];
    objet.Matrice = record_codecs::MatriceStockee(objet.ElementsMatrice);
    mod_CreerPathRegionBorder::CreerPath(int16_t(i));
    if (D::Objets[size_t(i)].ModeOmbre != 0) mod_Ombre::TracerOmbreForme(i);
    switch (D::Objets[size_t(i)].TypeObjet) {
    case GenreImage: mod_Pages::ReconstruireImage(i); break;
    case GenreTableau: ReconstruireTableau(i, recuperation); break;
    case GenreTexte: {
        const size_t runs = D::Objets[size_t(i)].Runs.size();
        for (size_t k = 0; k < runs; ++k) {
            D::OperationTexte = 8;
            mod_Texte::CreerPolicesTexte(i, int32_t(k), false);
        }
        mod_Texte::CalculerRegionsCaracteres(i);
        break;
    }
    default:
        D::ObjetCourant = i;
        mod_Fill::CreerBrushRemplissage();
        break;
    }
}

// Puts a checked snapshot in place of the page and rebuilds it. The page's
// own objects are freed only now that the snapshot is known to be whole.
void Installer(Instantane&& lu, bool recuperation) {
    if (!recuperation)
        for (size_t i = 1; i < D::Objets.size(); ++i) mod_CouperCopierColler::DetruireObjet(D::Objets[i], vb::True);
    // The ring spans page changes: a state taken on another page brings
    // that page back, and the counter, the page list and the page-number
    // text follow it as they do when the user steps there.
    const bool autrePage = D::PageCourante != lu.PageCourante || D::NombrePages != lu.NombrePages;
    D::NombrePages = lu.NombrePages;
    D::Pages = std::move(lu.Pages);
    D::PageCourante = lu.PageCourante;
    D::EtatsCalques = std::move(lu.Bloc.EtatsCalques);
    D::TableCalques = std::move(lu.Bloc.TableCalques);
    D::Objets = std::move(lu.Bloc.Objets);
    if (recuperation) mod_Fichier::ViderHandlesObjet(0);

    const int32_t n = int32_t(D::Objets.size()) - 1;
    int32_t selectionnes = 0;
    int32_t dernierSelectionne = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (D::Objets[size_t(i)].Selectionne != vb::False) {
            ++selectionnes;
            dernierSelectionne = i;
        }
        ReconstruireObjet(i, recuperation);
    }
    D::MultiSelection = vb::ToBool16(selectionnes > 1);
    if (selectionnes == 1) D::Objets[size_t(dernierSelectionne)].Selectionne = vb::False;
    D::ObjetCourant = dernierSelectionne;
    if (n == 1 && selectionnes == 0) D::ObjetCourant = 1;
    mod_CreerPathRegionBorder::CreerRegion();
    D::ObjetCourant = n;
    if (autrePage && !recuperation) {
        mod_Pages::ActualiserNumeroPage();
        mod_Pages::TracerListePages(0, 0, false);
        D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    }

    if (!recuperation) {
        if (D::ModeOutil == OutilTableau) mod_Tracer::ConstruireCacheEdition();
        frm_LTWH::RafraichirSiOuvert();
    }
    mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserTableCalques(int32_t(D::EtatsCalques.size()) - 1, int32_t(D::ListeCalques.size()) - 1);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    if (recuperation) return;
    switch (D::ModeOutil) {
    case OutilChemin:
    case OutilTransformation: mod_CreerPathRegionBorder::CreerBordure(); break;
    case OutilMainLevee:
    case OutilCalligraphie:
    case OutilBezier: mod_Tracer::Redessiner(true); break;
    case OutilRemplissage: mod_PreparationFinir::ActualiserListeMode(); break;
    case OutilTransparence: mod_PreparationFinir::RemplirListeMode(); break;
    default: break;
    }
}

void Disponibilite() {
    if (D::EtatCourant == 1 && D::DernierEtat > 1) {
        D::AnnulerPossible = vb::False;
        D::RetablirPossible = vb::True;
    } else if (D::EtatCourant == D::DernierEtat && D::DernierEtat > 1) {
        D::RetablirPossible = vb::False;
        D::AnnulerPossible = vb::True;
    }
}

undo_files::Anneau Anneau() { return {D::DossierUndo, D::NombreMaxEtats, D::DernierEtat, D::EtatCourant}; }

// Whatever store takes the change, undo and the commands that depend on
// the page show their new state.
void MarquerChangement(bool pageModifiee) {
    main_window::ActualiserEtatsCommandes();
    if (pageModifiee && D::PageModifiee == vb::False) {
        D::PageModifiee = vb::True;
        mod_Pages::TracerListePages(0, 0, false);
    }
}

// The current page pushed onto the document ring.
void EmpilerInstantane() {
    // No folder yet (before start-up found it): there is no ring to keep.
    if (D::DossierUndo.isEmpty() || D::EtatCourant > D::DernierEtat) return;
    undo_files::Anneau anneau = Anneau();
    if (!undo_files::Empiler(anneau, InstantaneCourant())) {
        etatManquant = D::EtatCourant >= 1;
        D::AnnulerPossible = vb::ToBool16(etatManquant);
        D::RetablirPossible = vb::False;
        SignalerEchecEcriture();
        return;
    }
    etatManquant = false;
    if (!undo_files::EcrireIndex(D::DossierUndo, D::EtatCourant)) {
        SignalerEchecEcriture();
    } else {
        erreurSignalee = false;
    }
    Disponibilite();
}

} // namespace

QByteArray InstantaneCourant() {
    qb::BinaryWriter out;
    project_codecs::WriteListePages(out, D::NombrePages, D::Pages);
    out.writeInt32(D::PageCourante);
    project_codecs::WriteBlocPage(out, D::EtatsCalques, D::TableCalques, D::Objets, OrdreTableCalques::ParCalque);
    return out.bytes();
}

void SauverEtat(bool pageModifiee) {
    MarquerChangement(pageModifiee);
    if (D::ModeOutil == OutilTransformation) return;
    if (D::ModeOutil == OutilRetouche) {
        if (D::SousModeOutil == RetouchePinceau) {
            mod_UndoRedoPinceau::SauverEtat();
        } else if (!((D::SousModeOutil == RetoucheFiltre || D::SousModeOutil == RetoucheDetourage) &&
                     D::FiltreMasqueOuvert == vb::False)) {
            mod_UndoRedoImage::SauverEtat();
        }
        return;
    }
    EmpilerInstantane();
}

void SauverEtatDocument() {
    MarquerChangement(true);
    EmpilerInstantane();
}

void AnnulerRetablir(bool retablir) {
    if (D::ConstructionEnCours != vb::False) return;
    const int32_t avant = D::EtatCourant;
    const vb::Bool16 annulerAvant = D::AnnulerPossible, retablirAvant = D::RetablirPossible;
    if (etatManquant && !retablir) {
        // The page shown was never written: going back means showing the
        // newest snapshot that was.
        D::AnnulerPossible = vb::ToBool16(D::EtatCourant > 1);
        D::RetablirPossible = vb::False;
    } else {
        D::AnnulerPossible = vb::True;
        D::RetablirPossible = vb::True;
        if (retablir) {
            if (D::EtatCourant >= D::DernierEtat) {
                D::RetablirPossible = vb::False;
                if (D::DernierEtat == 1 || etatManquant) D::AnnulerPossible = vb::ToBool16(etatManquant);
                return;
            }
            ++D::EtatCourant;
            if (D::EtatCourant == D::DernierEtat) D::RetablirPossible = vb::False;
        } else {
            if (D::EtatCourant < 2) {
                D::AnnulerPossible = vb::False;
                if (D::DernierEtat == 1) D::RetablirPossible = vb::False;
                return;
            }
            --D::EtatCourant;
            if (D::EtatCourant == 1) {
                D::AnnulerPossible = vb::False;
                if (D::DernierEtat == 1) D::RetablirPossible = vb::False;
            }
        }
    }
    if (D::EtatCourant < 1) return;

    busy_cursor::CurseurAttente();
    Instantane lu;
    if (!LireInstantane(undo_files::Chemin(D::DossierUndo, D::EtatCourant), lu)) {
        D::EtatCourant = avant;
        D::AnnulerPossible = annulerAvant;
        D::RetablirPossible = retablirAvant;
        busy_cursor::CurseurFleche();
        vb::MsgBox(captions_propres::Texte(captions_propres::UndoIllisible), vb::vbExclamation);
        return;
    }
    etatManquant = false;
    Installer(std::move(lu), false);
    undo_files::EcrireIndex(D::DossierUndo, D::EtatCourant);
    busy_cursor::CurseurFleche();
}

void Annuler() {
    main_window::ActualiserEtatsCommandes();
    switch (D::ModeOutil) {
    case OutilBezier: mod_Bezier::SupprimerDernierNoeud(); break;
    case OutilTexte: mod_UndoRedoTexte::AnnulerRetablir(false); break;
    case OutilRetouche:
        if (D::SousModeOutil == RetouchePinceau) mod_UndoRedoPinceau::AnnulerRetablir(false);
        else mod_UndoRedoImage::AnnulerRetablir(false);
        break;
    default: AnnulerRetablir(false); break;
    }
}

void Retablir() {
    main_window::ActualiserEtatsCommandes();
    switch (D::ModeOutil) {
    case OutilBezier: break; // the pen takes back nodes only
    case OutilTexte: mod_UndoRedoTexte::AnnulerRetablir(true); break;
    case OutilRetouche:
        if (D::SousModeOutil == RetouchePinceau) mod_UndoRedoPinceau::AnnulerRetablir(true);
        else mod_UndoRedoImage::AnnulerRetablir(true);
        break;
    default: AnnulerRetablir(true); break;
    }
}

bool CommandePossible(bool retablir) {
    auto drapeau = [retablir](vb::Bool16 annuler, vb::Bool16 retablirPossible) {
        return (retablir ? retablirPossible : annuler) != vb::False;
    };
    // The brush and picture stores are tested for the value True exactly.
    auto drapeauVrai = [retablir](vb::Bool16 annuler, vb::Bool16 retablirPossible) {
        return (retablir ? retablirPossible : annuler) == vb::True;
    };
    switch (D::ModeOutil) {
    case OutilZoom:
    case OutilMainLevee:
    case OutilBezier:
    case OutilGlyphe:
    case OutilTransformation: return false;
    case OutilCalligraphie:
        return (D::ModeCalligraphie == 0 || D::ModeCalligraphie == 1) &&
               drapeau(D::AnnulerPossible, D::RetablirPossible);
    case OutilTexte: return drapeau(D::AnnulerTextePossible, D::RetablirTextePossible);
    case OutilRetouche: {
        const int32_t s = D::SousModeOutil;
        if (s == RetouchePinceau) return drapeauVrai(D::AnnulerPinceauPossible, D::RetablirPinceauPossible);
        return s != RetoucheSelection && s != RetoucheDetourage && s != RetoucheEffet3D && s != RetoucheFusion &&
               drapeauVrai(D::AnnulerImagePossible, D::RetablirImagePossible) &&
               D::ApercuMotif == vb::False && D::MasquePresent == vb::False && D::FiltreMasqueOuvert == vb::False;
    }
    default: return drapeau(D::AnnulerPossible, D::RetablirPossible);
    }
}

void InitialiserEtats() {
    main_window::ActualiserEtatsCommandes();
    D::AnnulerPossible = vb::False;
    D::RetablirPossible = vb::False;
    if (D::PageCourante == 0) D::PageCourante = 1;
    if (D::NombrePages == 0) D::NombrePages = 1;
    etatManquant = false;
    if (D::DossierUndo.isEmpty()) {
        D::DernierEtat = D::EtatCourant = 0;
        return;
    }
    QDir().mkpath(D::DossierUndo);
    // The states left in the folder no longer match the page: when the new
    // one cannot be written they go all the same.
    if (!undo_files::Remplacer(D::DossierUndo, InstantaneCourant())) {
        EffacerEtats();
        D::DernierEtat = D::EtatCourant = 0;
        SignalerEchecEcriture();
        return;
    }
    D::DernierEtat = D::EtatCourant = 1;
    erreurSignalee = false;
}

void EffacerEtats() { undo_files::Vider(D::DossierUndo); }

namespace {

// What follows a recovery from a state: every page of the list has its file,
// the thumbnails file says what the state says, and the folder keeps only
// that state, as snapshot 1 (the counters stay as they are: the next
// snapshot is number 1 again).
void ApresRecuperation() {
    for (int32_t p = 1; p <= D::NombrePages; ++p)
        if (!QFileInfo::exists(mod_Pages::CheminPage(p))) mod_Pages::CreerPageVide(p);
    mod_Pages::EcrireVignettes();
    mod_Pages::ActualiserNumeroPage();
    undo_files::Remplacer(D::DossierUndo, InstantaneCourant());
}

// No state to restore: the document of the page store, when it holds pages,
// with the ring restarted from it and the user told.
Recuperation RecupererPages() {
    const int32_t pages = mod_Pages::ReconstituerDepuisPages();
    if (pages < 1) return Recuperation::Rien;
    InitialiserEtats();
    busy_cursor::CurseurFleche();
    vb::MsgBox(captions_propres::Texte(captions_propres::RecuperationDepuisPages).arg(pages), vb::vbExclamation);
    return Recuperation::Pages;
}

} // namespace

Recuperation RecupererEtat(const QString& etat) {
    main_window::ActualiserEtatsCommandes();
    busy_cursor::CurseurAttente();
    Instantane lu;
    Recuperation source = Recuperation::Rien;
    const bool journal = page_journal::Present();
    if (journal) {
        page_journal::Journal operation;
        if (page_journal::Lire(operation) && LireOctets(operation.Etat, lu) && page_journal::Defaire(operation))
            source = Recuperation::Journal;
    } else if (LireInstantane(etat, lu)) {
        source = Recuperation::Etat;
    }
    if (source == Recuperation::Rien) {
        // A journal that cannot serve goes, so that it never stands for a
        // later state; the files it names stay as they are.
        page_journal::Effacer();
        if (!journal) page_journal::NettoyerRestes();
        source = RecupererPages();
        busy_cursor::CurseurFleche();
        if (source == Recuperation::Rien) {
            if (etat.isEmpty() && !journal) vb::MsgBox(mod_Caption::GetCaption178(18), vb::vbOKOnly);
            else vb::MsgBox(captions_propres::Texte(captions_propres::RecuperationEchouee), vb::vbExclamation);
        }
        return source;
    }
    Installer(std::move(lu), true);
    ApresRecuperation();
    // Only now that the undo folder holds the state recovered.
    page_journal::Effacer();
    page_journal::NettoyerRestes();
    busy_cursor::CurseurFleche();
    return source;
}

QString EtatARecuperer(const QString& dossier) { return undo_files::EtatARecuperer(dossier); }

void BarrierePages() {
    // The new state is on disk before the older ones go (undo_files::Remplacer).
    InitialiserEtats();
    main_window::AfficherTexteEtat(captions_propres::Texte(captions_propres::BarrierePages));
}

} // namespace mod_UndoRedo
