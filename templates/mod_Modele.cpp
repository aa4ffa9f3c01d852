/*
 * Saves the open document as a template file and opens the template window. EnregistrerCommeModele
 * loops over its questions until it has a usable, free name or the user gives up, then hands the
 * path to EcrireModele, which checks it again just before writing. The tool mode and the data root
 * are read from the shared state in mod_Declaration.
 */
#include "templates/mod_Modele.h"

#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/mod_Fichier.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "templates/frm_Modele.h"

#include <QFile>
#include <QFileInfo>

namespace mod_Modele {

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

QString Caption(int n) { return mod_Caption::CaptionOuVide(n); }

constexpr int CaptionNomVide = 672;
constexpr int TitreNomVide = 673;
constexpr int CaptionNom = 674;
constexpr int TitreNom = 675;
constexpr int CaptionNomPris = 676;
constexpr int CaptionEffet3DParCoins = 560;

void SignalerEchec(const QString& chemin, const QString& erreur) {
    // The two-argument arg fills both places in one pass, so a "%1" or "%2" inside the path is not
    // itself replaced.
    vb::MsgBox(captions_propres::Texte(captions_propres::ModeleNonEcrit).arg(chemin, erreur),
               vb::vbOKOnly | vb::vbExclamation);
}

} // namespace

// Built afresh at each call, so it follows DossierDonnees, which must be set first: with an empty
// root the result starts at "/Quillobant".
QString DossierModeles() { return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Modele/"); }

bool NomModeleValide(const QString& nom) {
    // ".." is refused anywhere, so "a..b" fails too, while "a.b" passes. An empty name passes
    // here; the caller deals with it before.
    if (nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')) || nom.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : nom)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

void EnregistrerCommeModele() {
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheEffet3D) {
        vb::MsgBox(Caption(CaptionEffet3DParCoins), vb::vbOKOnly);
        return;
    }
    // Retouching ends before the first question, and cancelling afterwards does not bring it back.
    if (D::ModeOutil == OutilRetouche) command_rows::QuitterModeOutil();
    for (;;) {
        const std::optional<QString> saisie = vb::InputBox(Caption(CaptionNom), Caption(TitreNom));
        if (!saisie) return;
        const QString nom = saisie->trimmed();
        if (nom.isEmpty()) {
            // Yes gives up and No asks again; the name-taken question below works the other way
            // round, Yes asking for another name.
            if (vb::MsgBox(Caption(CaptionNomVide), vb::vbYesNo, Caption(TitreNomVide)) == vb::vbYes) return;
            continue;
        }
        if (!NomModeleValide(nom)) {
            vb::MsgBox(captions_propres::Texte(captions_propres::NomModeleInvalide).arg(nom),
                       vb::vbOKOnly | vb::vbExclamation);
            continue;
        }
        const QString chemin = DossierModeles() + nom + QStringLiteral(".qbt");
        if (QFileInfo::exists(chemin)) {
            if (vb::MsgBox(Caption(CaptionNomPris), vb::vbYesNo) == vb::vbYes) continue;
            return;
        }
        // Pictures whose files have gone are handled as a project save handles them.
        const QStringList manquantes = mod_Fichier::ImagesIntrouvables();
        if (!mod_Fichier::AccepterImagesVides(manquantes)) return;
        QString erreur;
        if (!EcrireModele(chemin, erreur, manquantes)) SignalerEchec(chemin, erreur);
        return;
    }
}

bool EcrireModele(const QString& chemin, QString& erreur, const QStringList& imagesVides) {
    // The command looked before its questions; a template made since then
    // is kept all the same.
    if (QFileInfo::exists(chemin)) {
        erreur = captions_propres::Texte(captions_propres::ModeleExisteDeja);
        return false;
    }
    qb::CreatePrivateFolder(QFileInfo(chemin).absolutePath());
    // Lives until the return, so it spans the whole write, whether that succeeds or fails.
    busy_cursor::CurseurAttenteTemporaire curseur;
    main_window::ShowRectangleSave();
    return mod_Fichier::EcrireProjet(chemin, erreur, imagesVides);
}

void AfficherEnConstruction() { vb::MsgBox(QStringLiteral("En construction"), vb::vbOKOnly); }

void TelechargerModeles() { AfficherEnConstruction(); }

void AfficherModeles() {
    if (D::ModeOutil != OutilSelection) command_rows::QuitterModeOutil();
    frm_Modele::AfficherEnfant(main_window::Fenetre());
}

} // namespace mod_Modele
