#include "document/mod_CouperCopierColler_PressePapier.h"

#include "browser/fMain.h"
#include "canvas/input/object_frames.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "io/mod_PSD.h"
#include "pdf/mod_EPS.h"
#include "pdf/mod_PDF.h"
#include "platform/clipboard.h"
#include "platform/gdip_matrix.h"
#include "platform/image_io.h"
#include "platform/vb_numbers.h"
#include "platform/read_file.h"
#include "svg/mod_SVG.h"
#include "text/frm_RechercherTexte.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Texte.h"
#include "ui/frm_LTWH.h"
#include "ui/frm_Rechercher.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "ui/state_shell.h"
#include "vector/mod_Shape.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

using namespace tool_modes;

namespace mod_CouperCopierColler {

namespace {

namespace d = mod_Declaration;
using namespace object_kinds;

constexpr int32_t PasDeCalqueSuivant = 20000;

int32_t Borne(size_t taille) { return taille == 0 ? 0 : static_cast<int32_t>(taille) - 1; }
int32_t Dernier() { return Borne(d::Objets.size()); }

using busy_cursor::CurseurAttente;
using busy_cursor::CurseurFleche;

// ----- What the system clipboard holds -----

// The clipboard content the user has already used; what is on the
// clipboard counts as new only while it differs from it.
QByteArray& EmpreinteUtilisee() {
    static QByteArray empreinte;
    return empreinte;
}

QByteArray EmpreintePressePapier() {
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    if (!donnees) return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& format : donnees->formats()) {
        hash.addData(format.toUtf8());
        hash.addData(donnees->data(format));
    }
    if (donnees->hasImage()) hash.addData(QByteArrayLiteral("image"));
    return hash.result();
}

void MarquerPressePapierUtilise() { EmpreinteUtilisee() = EmpreintePressePapier(); }

bool ContenuNouveau() { return EmpreintePressePapier() != EmpreinteUtilisee(); }

bool AUneListeDeFichiers(const QMimeData& d) { return d.hasUrls() && !d.urls().isEmpty(); }
bool AUneImage(const QMimeData& d) { return d.hasImage(); }
using clipboard::AUnTexteRiche;
bool AUnTexte(const QMimeData& d) { return d.hasText(); }

// ----- The object clipboard -----

void ViderCopies() {
    for (size_t i = 1; i < d::ObjetsCopies.size(); ++i) DetruireObjet(d::ObjetsCopies[i], vb::True);
    d::ObjetsCopies.resize(1);
}

// The objects in increasing stacking number, by the walk that tolerates
// gaps: slots are visited round and round until every number from 1 to the
// object count was met, or 20 rounds went by.
template <typename F> void ParcourirParRang(F considerer) {
    const int32_t n = Dernier();
    if (n < 1) return;
    int32_t j = 0;
    int32_t slot = 0;
    for (int64_t visites = 0; j < n && visites < 20 * int64_t(n); ++visites) {
        slot = (slot + 1) % (n + 1);
        if (d::Objets[size_t(slot)].Rang == j + 1) {
            ++j;
            considerer(slot);
        }
    }
}

bool ACopier(int32_t i) {
    const ObjetDessin& o = d::Objets[size_t(i)];
    return (i == d::ObjetCourant || o.Selectionne != 0) && o.Verrouille == 0;
}

// Returns false when the copy stopped before filling the clipboard.
bool CopierObjets(bool dupliquerHandles, bool sansIndicateur) {
    if (d::ObjetCourant == 0) return false;
    if (d::ModeOutil == OutilGlyphe && d::NombreObjetsAvantGlyphes + 1 < Dernier()) return false;
    MarquerPressePapierUtilise();
    // The text or the cells being edited are copied by their editors.
    if (d::ModeOutil == OutilTexte) {
        mod_Texte::CopierTexte(d::ObjetCourant);
        return false;
    }
    if (d::ModeOutil == OutilTableau) {
        mod_TableauTexte::CopierSelectionCellule(d::ObjetCourant);
        return false;
    }
    d::IndexObjetCopie = static_cast<int16_t>(d::ObjetCourant);
    if (d::ObjetsCopies.empty()) d::ObjetsCopies.resize(1);
    ViderCopies();
    ParcourirParRang([&](int32_t i) {
        if (!ACopier(i)) return;
        d::ObjetsCopies.push_back(d::Objets[size_t(i)]);
        ObjetDessin& copie = d::ObjetsCopies.back();
        copie.Selectionne = vb::False;
        if (dupliquerHandles) ClonerObjet(copie);
    });
    d::CelluleCourante = 0;
    d::OrigineCopieX = d::CadreSelection.Gauche;
    d::OrigineCopieY = d::CadreSelection.Haut;
    if (!sansIndicateur)
        main_window::ShowRectangleSave();
    return true;
}

// Takes record i off the page without freeing it: its graphics objects
// belong to the clipboard now.
void Enlever(int32_t i) {
    auto& objets = d::Objets;
    const int16_t rang = objets[size_t(i)].Rang;
    objets[size_t(i)] = ObjetDessin{};
    for (int32_t k = i; k < Dernier(); ++k) {
        objets[size_t(k)] = std::move(objets[size_t(k) + 1]);
        d::CelluleCourante = 0;
    }
    objets.pop_back();
    for (int32_t k = 1; k <= Dernier(); ++k)
        if (objets[size_t(k)].Rang >= rang) --objets[size_t(k)].Rang;
}

int32_t Lien(int col, int32_t calque) {
    const auto& table = d::TableCalques[size_t(col)];
    return calque >= 0 && size_t(calque) < table.size() ? table[size_t(calque)] : 0;
}
void FixerLien(int col, int32_t calque, int32_t valeur) {
    auto& table = d::TableCalques[size_t(col)];
    if (calque >= 0 && size_t(calque) < table.size()) table[size_t(calque)] = valeur;
}

int32_t RangMaxDuCalque(int32_t calque) {
    int32_t j = 0;
    for (int32_t i = 1; i <= Dernier(); ++i)
        if (d::Objets[size_t(i)].Calque == calque) j = std::max<int32_t>(j, d::Objets[size_t(i)].Rang);
    return j;
}

// The stacking number above which pasted objects go: the top of the current
// layer, or of the next listed layer holding objects, or the bottom.
int32_t RangDeCollage() {
    const int32_t courant = d::CalqueCourant;
    if (Lien(0, courant) == 0) return RangMaxDuCalque(courant);
    if (courant == 1) return 0;
    int32_t calque = courant;
    for (int guard = 0; guard <= Borne(d::EtatsCalques.size()) + 1; ++guard) {
        const int32_t suivant = Lien(0, calque);
        if (suivant == 0) return RangMaxDuCalque(calque);
        if (suivant == PasDeCalqueSuivant) {
            FixerLien(0, calque, 0);
            return 0;
        }
        calque = suivant;
    }
    return 0;
}

// A picture object gets a copy of its picture file under a new name; when the
// copy cannot be made it keeps the name it had.
void CopierFichierImage(ObjetDessin& objet) {
    if (objet.TypeObjet != GenreImage || objet.FichierImage.isEmpty()) return;
    QByteArray octets;
    if (!qb::LireFichierOrdinaire(objet.FichierImage, qb::kTailleMaxImage, octets)) return;
    QString nom;
    std::unique_ptr<QFile> copie = qb::CreateNumberedFile(d::CheminImageTemp, ".png", nom);
    if (!copie) return;
    const bool ok = copie->write(octets) == octets.size() && copie->flush();
    copie->close();
    if (!ok) {
        QFile::remove(nom);
        return;
    }
    objet.FichierImage = nom;
}

// Inserts the clipboard's objects above the current layer's top; returns the
// last slot filled (0 when the clipboard is empty).
int32_t InsererCopies(bool viderSelection, bool effacerPagination) {
    if (d::Objets.empty()) d::Objets.resize(1);
    const int32_t m = Dernier();
    const int32_t nombreCalques = Borne(d::EtatsCalques.size());
    if (nombreCalques >= 1 && d::CalqueCourant > nombreCalques) d::CalqueCourant = nombreCalques;
    int32_t j = RangDeCollage();
    if (const int32_t suivant = Lien(0, d::CalqueCourant); suivant != 0) {
        FixerLien(1, suivant, 0);
        FixerLien(0, d::CalqueCourant, 0);
    }
    if (viderSelection)
        for (int32_t i = 1; i <= m; ++i) d::Objets[size_t(i)].Selectionne = vb::False;
    int32_t n = 0;
    for (size_t v = 1; v < d::ObjetsCopies.size(); ++v) {
        if (d::Objets.size() > 1 && d::Objets.back().Utilise == 0) {
            n = Dernier();
        } else {
            d::Objets.emplace_back();
            n = Dernier();
            d::Objets[size_t(n)].Utilise = vb::True;
        }
        d::CelluleCourante = 0;
        ObjetDessin& objet = d::Objets[size_t(n)];
        objet = d::ObjetsCopies[v];
        objet.Selectionne = vb::True;
        objet.Calque = static_cast<int16_t>(d::CalqueCourant);
        ++j;
        for (int32_t k = 1; k < n; ++k)
            if (d::Objets[size_t(k)].Rang >= j) ++d::Objets[size_t(k)].Rang;
        objet.Rang = static_cast<int16_t>(j);
        // A pasted copy of the page-number text is ordinary text.
        if (effacerPagination && d::PaginationEnEdition != 0 && objet.TypeObjet == GenreTexte && !objet.Runs.empty())
            objet.Runs[0].NumeroPage = 0;
        ClonerObjet(d::ObjetsCopies[v]);
        CopierFichierImage(objet);
    }
    if (n == 0) return 0;
    d::ObjetCourant = n;
    if (d::ObjetsCopies.size() > 2) {
        d::MultiSelection = vb::True;
    } else {
        d::MultiSelection = vb::False;
        d::Objets[size_t(n)].Selectionne = vb::False;
    }
    return n;
}

void RafraichirCalques() {
    mod_Vignette::ActualiserTableCalques(Borne(d::EtatsCalques.size()), Borne(d::ListeCalques.size()));
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

// ----- Files pasted from the system clipboard -----

// True when the import made a new frame current: only then does the text go
// in, so that a frame that was current before is never written into. (The
// new frame may take a free last slot, so the object count need not grow.)
bool NouveauCadreTexte() {
    d::OperationTexte = 0;
    const int32_t avant = d::ObjetCourant;
    mod_Fichier::ImporterDocument(QString(), 0, true);
    return d::ObjetCourant != avant;
}

void ImporterFichier(const QString& path) {
    d::OperationTexte = 0;
    switch (ImportPourExtension(mod_Fichier::ExtensionFichier(path, false))) {
    case ImportFichier::Image:
        if (path.contains("http:/")) {
            QGuiApplication::clipboard()->setText(path);
            if (NouveauCadreTexte()) mod_Texte::InsererTexteBrut(d::ObjetCourant);
            mod_Tracer::Redessiner(false);
        } else {
            fMain::InsererDeVignette(path);
        }
        break;
    case ImportFichier::ImageTIFF: mod_Fichier::InsererImageTIFF(path, false); break;
    case ImportFichier::Texte: mod_Fichier::ImporterDocument(path, 0, false); break;
    case ImportFichier::RTF: mod_Fichier::ImporterDocument(path, 3, false); break;
    case ImportFichier::OpenOffice: mod_Fichier::ImporterDocument(path, 1, false); break;
    case ImportFichier::Word: mod_Fichier::ImporterDocument(path, 2, false); break;
    case ImportFichier::PDF: mod_PDF::OuvrirPDF(path); break;
    case ImportFichier::Projet: mod_Fichier::OuvrirProjet(path, false); break;
    case ImportFichier::Forme: mod_Shape::InsererForme(path); break;
    case ImportFichier::SVG: mod_SVG::ImporterSVG(path); break;
    case ImportFichier::EPS: mod_EPS::ImporterEPS(path); break;
    case ImportFichier::PSD: mod_PSD::ImporterPSD(path); break;
    case ImportFichier::ImageConvertie: mod_Fichier::InsererImageConvertie(path, false); break;
    case ImportFichier::Aucun: break;
    }
    mod_Vignette::ActualiserListeCalques();
}

} // namespace

// ----- Object clipboard -----

void Copier(bool dupliquerHandles, bool sansIndicateur) { CopierObjets(dupliquerHandles, sansIndicateur); }

void Couper(bool sansIndicateur) {
    if (d::ObjetCourant == 0) return;
    const bool copie = CopierObjets(false, sansIndicateur);
    // The editors cut their own selection (the copy above handed it over).
    if (d::ModeOutil == OutilTexte && d::ObjetCourant != 0) {
        mod_Texte::CouperTexte(d::ObjetCourant);
        return;
    }
    if (d::ModeOutil == OutilTableau && d::ObjetCourant != 0) {
        mod_TableauTexte::CouperSelectionCellule(d::ObjetCourant);
        return;
    }
    if (!copie) return;
    for (int32_t i = 1; i <= Dernier();) {
        if (!ACopier(i)) {
            ++i;
            continue;
        }
        Enlever(i);
        --d::ObjetCourant;
    }
    d::MultiSelection = vb::False;
    d::ObjetCourant = 0;
    // The copy's indicator would swallow the redraw the callers ask for next
    // and keep the cut objects on the canvas: unlike a copy, a cut changes
    // the page.
    d::IgnorerRedessin = vb::False;
    RafraichirCalques();
    frm_LTWH::RafraichirSiOuvert();
}

void Coller() {
    if (!PressePapierVide() && d::ModeOutil != OutilTexte && d::ModeOutil != OutilTableau) {
        CollerPressePapier();
        return;
    }
    // Pasting into the text or the cells being edited belongs to their editors.
    if (d::ModeOutil == OutilTexte) {
        mod_Texte::CollerTexte(d::ObjetCourant, false);
        mod_Tracer::Redessiner(false);
        return;
    }
    if (d::ModeOutil == OutilTableau) {
        mod_TableauTexte::CollerCellule(d::ObjetCourant);
        mod_Tracer::Redessiner(false);
        return;
    }
    if (d::IndexObjetCopie < 1) return;
    CurseurAttente();
    main_window::ResetTransformContourImage();
    if (InsererCopies(true, true) != 0) DeplacerObjetsColles();
    CurseurFleche();
    mod_Tracer::Redessiner(false);
    RafraichirCalques();
    mod_UndoRedo::SauverEtat(true);
    frm_LTWH::RafraichirSiOuvert();
}

void DeplacerObjetsColles() {
    if (d::ObjetCourant == 0 || d::Zoom == 0) return;
    const float dx = (d::DernierClicX - d::DecalageX) / d::Zoom - d::OrigineCopieX;
    const float dy = (d::DernierClicY - d::DecalageY) / d::Zoom - d::OrigineCopieY;
    QTransform matrice;
    qb::TranslateMatrix(matrice, dx, dy, qb::MatrixOrder::Append);
    // The move shifts the outline and the shadow centre but not the frame:
    // the shadow is placed from the frame's centre, and the frame is what the
    // project file stores, so each pasted object's frame follows its outline.
    for (int32_t i = 1; i <= Dernier(); ++i) {
        if (!ACopier(i)) continue;
        mod_Transformation::TransformerObjet(static_cast<int16_t>(i), matrice, vb::True);
        object_frames::ReCalculCadres(static_cast<int16_t>(i));
    }
}

void ReinsererObjetCourant() {
    if (d::ObjetCourant == 0) return;
    for (int32_t i = 1; i <= Dernier(); ++i) d::Objets[size_t(i)].Selectionne = vb::False;
    d::MultiSelection = vb::False;
    CopierObjets(false, false);
    if (d::ObjetCourant >= 1 && d::ObjetCourant <= Dernier()) Enlever(d::ObjetCourant);
    d::MultiSelection = vb::False;
    d::ObjetCourant = 0;
    mod_Vignette::ActualiserTableCalques(Borne(d::EtatsCalques.size()), Borne(d::ListeCalques.size()));
    if (d::IndexObjetCopie > 0) {
        InsererCopies(false, false);
        mod_Vignette::ActualiserTableCalques(Borne(d::EtatsCalques.size()), Borne(d::ListeCalques.size()));
        mod_Vignette::ActualiserListeCalques();
    }
}

void SelectionnerTout() {
    if (d::ModeOutil == OutilRetouche) return;
    // The whole text or every cell being edited is selected by its editor.
    if (d::ModeOutil == OutilTexte) mod_Texte::SelectionnerToutTexte(d::ObjetCourant);
    else if (d::ModeOutil == OutilTableau) mod_TableauTexte::SelectionnerToutesCellules();
    else {
        int32_t selectionnes = 0;
        for (int32_t i = 1; i <= Dernier(); ++i) {
            if (d::Objets[size_t(i)].Visible == 0) continue;
            d::Objets[size_t(i)].Selectionne = vb::True;
            d::ObjetCourant = i;
            ++selectionnes;
        }
        d::MultiSelection = vb::ToBool16(selectionnes > 1);
        if (selectionnes == 1) d::Objets[size_t(d::ObjetCourant)].Selectionne = vb::False;
    }
    if (d::ModeOutil != OutilSelection && d::ModeOutil != OutilTexte && d::ModeOutil != OutilTableau) {
        d::ModeOutil = OutilSelection;
        main_window::ChangeCommandBars(false, false);
        main_window::ArreterTimerCaret();
        d::CurseurTexteVisible = vb::False;
    }
    mod_Tracer::Redessiner(false);
    mod_Vignette::DessinerCalques(0, 0, false, false);
    frm_LTWH::RafraichirSiOuvert();
}

void AfficherRechercher() {
    QWidget* principal = main_window::Fenetre();
    if (d::ModeOutil == OutilTexte) frm_RechercherTexte::Afficher(principal);
    else frm_Rechercher::Afficher(principal);
}

// ----- System clipboard -----

bool PressePapierVide() {
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    if (!donnees || !ContenuNouveau()) return true;
    return !(AUnTexte(*donnees) || AUneImage(*donnees) || AUnTexteRiche(*donnees) || AUneListeDeFichiers(*donnees));
}

std::vector<QString> LireFichiersPressePapier() {
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    if (!donnees || !AUneListeDeFichiers(*donnees)) return {};
    std::vector<QString> chemins(1);
    for (const QUrl& url : donnees->urls()) chemins.push_back(url.isLocalFile() ? url.toLocalFile() : url.toString());
    return chemins;
}

ImportFichier ImportPourExtension(const QString& extension) { return file_formats::FormatPourExtension(extension); }

void CollerPressePapier() {
    d::Occupe = true;
    CurseurAttente();
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    // Taken before the importers run: one of them may put text there.
    const QByteArray empreinte = EmpreintePressePapier();
    if (donnees && AUneListeDeFichiers(*donnees)) {
        const std::vector<QString> chemins = LireFichiersPressePapier();
        for (size_t k = 1; k < chemins.size(); ++k) ImporterFichier(chemins[k]);
    } else if (donnees && AUneImage(*donnees)) {
        mod_Fichier::InsererImagePressePapier(qvariant_cast<QImage>(donnees->imageData()));
        mod_Vignette::ActualiserListeCalques();
    } else if (donnees && AUnTexteRiche(*donnees)) {
        if (NouveauCadreTexte()) mod_Texte::CollerTexte(d::ObjetCourant, false);
        mod_Vignette::ActualiserListeCalques();
        // Neither the new frame nor the paste into it draws: shown at once,
        // as the plain text below.
        mod_Tracer::Redessiner(false);
    } else if (donnees && AUnTexte(*donnees)) {
        if (NouveauCadreTexte()) mod_Texte::InsererTexteBrut(d::ObjetCourant);
        mod_Vignette::ActualiserListeCalques();
        mod_Tracer::Redessiner(false);
    }
    EmpreinteUtilisee() = empreinte;
    if (EmpreintePressePapier() != empreinte) MarquerPressePapierUtilise();
    d::PressePapierEstVide = vb::True;
    mod_Vignette::DessinerCalques(0, 0, false, false);
    // The pasted picture, text frame or files are the selection now, as after
    // a paste of copied objects.
    frm_LTWH::RafraichirSiOuvert();
    d::Occupe = false;
    CurseurFleche();
}

// ----- Colour and picture copy -----

void CopierCouleur() {
    if (d::ObjetCourant < 1 || d::ObjetCourant > Dernier()) return;
    d::CouleurCopiee = mGDIPlus::ConvertirARGBEnRGB(uint32_t(d::Objets[size_t(d::ObjetCourant)].CouleursRemplissage[0]));
    d::CouleurCopieeValide = vb::True;
}

void CopierImage() {
    if (d::ObjetCourant < 1 || d::ObjetCourant > Dernier()) return;
    d::ImageCopiee = d::Objets[size_t(d::ObjetCourant)].FichierImage;
    d::ImageCopieeValide = vb::True;
}

void CollerCouleur() {
    mod_Fill::AffecterCouleurRemplissage(d::CouleurCopiee, false);
    mod_Tracer::Redessiner(false);
}

void CollerImage() {
    if (mod_Api::FichierExiste(d::ImageCopiee)) {
        QString chemin = d::ImageCopiee;
        mod_Creation::CreerObjetImage(chemin);
        return;
    }
    d::ImageCopiee.clear();
    d::ImageCopieeValide = vb::False;
}

} // namespace mod_CouperCopierColler
