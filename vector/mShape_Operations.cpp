#include "vector/mShape_Operations.h"

#include "browser/fMain.h"
#include "browser/mod_ClipBoard.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/mod_Fichier.h"
#include "document/mod_FichierOperation.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/thumbnail_list.h"
#include "ui/frm_LTWH.h"
#include "ui/frm_Shape.h"
#include "ui/state_ribbon.h"
#include "vector/mShape.h"
#include "vector/mod_Shape.h"
#include "vector/state_shapes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace mShape {

namespace {

namespace D = mod_Declaration;

constexpr int CaptionNouveauNom = 229;
constexpr int CaptionTitreRenommer = 230;
constexpr int CaptionNomVide = 231;
constexpr int CaptionAutreNom = 232;
constexpr int CaptionSupprimerTout = 1040;
constexpr int32_t PanneauNavigateur = 7;

QString C(int n) { return mod_Caption::CaptionOuVide(n); }

// The folder of a category, with its trailing "/".
QString DossierCategorie(const QString& categorie) { return mod_Shape::DossierFormes() + categorie + QLatin1Char('/'); }
QString DossierCategorieCourante() { return DossierCategorie(D::CategorieForme); }

QString NomFichier(const QString& chemin) { return chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1); }

// The destination of a file pasted into the folder: its own name, or a copy
// name when that is taken.
QString Destination(const QString& dossier, const QString& nom) {
    const QString chemin = dossier + nom;
    return mod_Api::FichierExiste(chemin) ? mod_FichierOperation::GetNomCopie(dossier, nom) : chemin;
}

void OublierCollage() {
    CollageEnAttente = false;
    CollageDeplace = false;
}

// Empties the shape view and starts its fill again; the cached thumbnails
// under the prefix go.
void RafraichirVue(const QString& prefixe) {
    frm_Shape::Fenetre* panneau = frm_Shape::Chargee();
    if (panneau) panneau->ucShapeView->Clear();
    SupprimerVignettesDossier(prefixe);
    if (panneau) {
        panneau->tmrExploreShapeFolder.stop();
        panneau->tmrExploreShapeFolder.start();
    }
}

// The text of the focused item of the shape view; empty when none.
QString TexteElementFocus() {
    frm_Shape::Fenetre* panneau = frm_Shape::Chargee();
    if (!panneau) return QString();
    const int index = panneau->ucShapeView->ItemFindState(-1, true);
    return index < 0 ? QString() : panneau->ucShapeView->ItemText(index);
}

// A copy is trusted once the target is there with the source's size.
bool CopieVerifiee(const QString& source, const QString& cible) {
    const QFileInfo s(source), c(cible);
    return c.isFile() && c.size() == s.size();
}

// The pending file into the folder: moved only once its copy is verified,
// so that a failed copy never loses it.
void CollerEnAttente(const QString& dossier) {
    const QString source = FichierEnAttente;
    const QString cible = Destination(dossier, NomFichier(source));
    const bool copie = QFile::copy(source, cible);
    if (!CollageDeplace || !QFileInfo::exists(source)) return;
    if (copie && CopieVerifiee(source, cible)) {
        QFile::remove(source);
        return;
    }
    if (copie) QFile::remove(cible);
    vb::MsgBox(captions_propres::Texte(captions_propres::CollageFormeEchoue).arg(source, dossier), vb::vbExclamation);
}

bool SupprimerVersCorbeille(const QString& chemin) {
    if (QFile::moveToTrash(chemin)) return true;
    return QFileInfo::exists(chemin) && QFile::remove(chemin);
}

// The answer with its extension made ".vxs": from its last dot on, or added.
QString AvecExtensionForme(const QString& reponse) {
    const int point = reponse.lastIndexOf(QLatin1Char('.'));
    return (point >= 0 ? reponse.left(point) : reponse) + QStringLiteral(".vxs");
}

// The name typed for the rename: no value when the user gives up.
std::optional<QString> DemanderNouveauNom(const QString& defaut, const QString& dossier) {
    for (;;) {
        const std::optional<QString> reponse = vb::InputBox(C(CaptionNouveauNom), C(CaptionTitreRenommer), defaut);
        if (!reponse) return std::nullopt;
        if (reponse->isEmpty()) {
            const QString question = C(CaptionNomVide) + QStringLiteral("\r\n") + C(CaptionAutreNom);
            if (vb::MsgBox(question, vb::vbYesNo, C(CaptionTitreRenommer)) != vb::vbYes) return std::nullopt;
            continue;
        }
        // A separator would move the file out of its category.
        if (!mod_Shape::NomAccepte(*reponse, dossier)) {
            vb::MsgBox(captions_propres::Texte(captions_propres::NomFormeRefuse).arg(*reponse), vb::vbExclamation);
            continue;
        }
        return reponse;
    }
}

void Editer(const QString& dossier) {
    fMain::OuvrirDossier(dossier);
    main_window::SelectPane(PanneauNavigateur);
}

} // namespace

void CouperShape() {
    CollageEnAttente = true;
    CollageDeplace = true;
    FichierEnAttente = D::FichierFormeCourant;
    if (FichierEnAttente == mod_Shape::CheminFormeDefaut()) CollageDeplace = false;
}

void CopierShape() {
    CollageEnAttente = true;
    CollageDeplace = false;
    FichierEnAttente = D::FichierFormeCourant;
    mod_ClipBoard::CopierFichiers({FichierEnAttente});
}

void CollerShape() {
    if (mod_CouperCopierColler::LireFichiersPressePapier().size() > 1) {
        CollerFromClipBoard(D::CategorieForme);
        return;
    }
    if (!CollageEnAttente) return;
    const QString dossier = DossierCategorieCourante();
    CollerEnAttente(dossier);
    RafraichirVue(dossier);
    OublierCollage();
    FichierEnAttente.clear();
}

void CollerFromClipBoard(const QString& categorie) {
    D::Occupe = true;
    const QString dossier = DossierCategorie(categorie);
    {
        busy_cursor::CurseurAttenteTemporaire curseur;
        const std::vector<QString> chemins = mod_CouperCopierColler::LireFichiersPressePapier();
        for (size_t k = 1; k < chemins.size(); ++k) {
            const QString& chemin = chemins[k];
            if (mod_Fichier::ExtensionFichier(chemin, false) != QLatin1String("vxs")) continue;
            QFile::copy(chemin, Destination(dossier, NomFichier(chemin)));
        }
        RafraichirVue(dossier);
        OublierCollage();
    }
    D::Occupe = false;
}

void SupprimerShape() {
    OublierCollage();
    const QString chemin = D::FichierFormeCourant;
    if (chemin == mod_Shape::CheminFormeDefaut()) return;
    busy_cursor::CurseurAttenteTemporaire curseur;
    if (mod_Api::FichierExiste(chemin) && SupprimerVersCorbeille(chemin)) RafraichirVue(DossierCategorieCourante());
}

void SupprimerShapeAll() {
    OublierCollage();
    if (vb::MsgBox(C(CaptionSupprimerTout), vb::vbYesNo) != vb::vbYes) return;
    busy_cursor::CurseurAttenteTemporaire curseur;
    QString dossier = mod_Shape::DossierMesFormes();
    // Only the shapes the pane shows: other files of the folder are the user's.
    const QStringList formes = QDir(dossier).entryList({QStringLiteral("*.vxs")}, QDir::Files, QDir::Name);
    for (const QString& nom : formes)
        if (mod_Api::FichierExiste(dossier + nom)) QFile::remove(dossier + nom);
    dossier.chop(1);
    RafraichirVue(dossier);
}

void RenommerShape() {
    OublierCollage();
    QString defaut = TexteElementFocus();
    defaut.chop(4); // ".vxs"
    const QString ancien = D::FichierFormeCourant;
    const QString dossier = DossierCategorieCourante();
    const std::optional<QString> reponse = DemanderNouveauNom(defaut, dossier);
    if (!reponse) return;
    const QString nom = AvecExtensionForme(*reponse);
    const QString nouveau = Destination(dossier, nom);
    if (!mod_FichierOperation::RenommerFichier(ancien, nouveau)) {
        const QString message = captions_propres::Texte(captions_propres::RenommageFormeEchoue);
        vb::MsgBox(message.arg(NomFichier(ancien), NomFichier(nouveau)), vb::vbExclamation);
        return;
    }
    D::FichierFormeCourant = nouveau;
    RafraichirVue(nouveau);
}

void EditerShape() { Editer(DossierCategorieCourante()); }
void EditerSVG() { Editer(D::DossierPinceaux); }
void EditerMotifPV() { Editer(D::DossierMotifsPV); }

void InsererShape() {
    // With no focused item the path is the folder, which the insertion
    // reports as a missing file.
    QString chemin = DossierCategorieCourante() + TexteElementFocus();
    chemin.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (D::ModeOutil != tool_modes::OutilSelection) {
        D::ModeOutil = tool_modes::OutilSelection;
        main_window::ChangeCommandBars(false, false);
    }
    D::ModeUnion = D::ModeIntersection = D::ModeExclusion = vb::False;
    const int32_t avant = D::DernierObjetCree;
    D::DernierObjetCree = 0;
    mod_Shape::InsererForme(chemin);
    // Nothing else on this path keeps the inserted shape for undo and redo.
    if (D::DernierObjetCree > 0) mod_UndoRedo::SauverEtat(true);
    else D::DernierObjetCree = avant;
    // The open position panel shows the inserted shape, now the current object.
    frm_LTWH::RafraichirSiOuvert();
}

} // namespace mShape
