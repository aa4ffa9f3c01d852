/*
 * Builds the library folder paths, applies a chosen texture to the brush state, and renames or
 * deletes library files. Renommer gets an answer from DemanderNom and passes it through NomRenomme
 * before it touches the disk. Paths are joined by plain concatenation, so a folder argument has to
 * end with a slash.
 */
#include "brushes/brush_libraries.h"

#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "ui/state_shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brush_libraries {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

QString Dossier(const char* nom) {
    return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/") + QLatin1String(nom) + QLatin1Char('/');
}

QString Extension(const QString& nom) {
    // The dot is kept: "Bois.png" gives ".png", and a name without a dot gives an empty string.
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? QString() : nom.mid(point);
}

// The new name, asked until it is given: none on Cancel or on No after an
// empty answer.
std::optional<QString> DemanderNom() {
    for (;;) {
        const std::optional<QString> reponse =
            vb::InputBox(mod_Caption::GetCaption178(51), mod_Caption::GetCaption178(52), QString());
        // Cancel gives no value and ends the loop at once, while an empty answer goes on to the
        // question below.
        if (!reponse) return std::nullopt;
        if (!reponse->isEmpty()) return reponse;
        const QString texte = mod_Caption::GetCaption178(53) + QLatin1Char('\n') + mod_Caption::GetCaption50(4);
        if (vb::MsgBox(texte, vb::vbYesNo, mod_Caption::GetCaption50(5)) != vb::vbYes) return std::nullopt;
    }
}

} // namespace

QString DossierTextures() { return Dossier("Texture"); }
QString DossierMotifs() { return Dossier("Motif"); }
QString DossierMasques() { return Dossier("Mask"); }

void ChoisirTexture(const QString& fichier, bool scanEnCours) {
    D::FichierPinceau = DossierTextures() + fichier;
    if (D::FichierPinceau.contains(QLatin1String("Absent"))) D::FichierPinceau.clear();
    // The path is already stored at this point, so the texture is remembered even when the tip
    // does not change.
    if (D::ModeOutil != OutilRetouche || D::SousModeOutil != RetouchePinceau || scanEnCours) return;
    switch (D::ModePinceau) {
    case 0:
        D::TypePinceau = 5;
        mod_PreparationFinir::AjusterVariantePinceau();
        break;
    case 1:
        D::VariantePinceau1 = 1;
        mod_Curseur::CreerBitmapCurseur();
        break;
    case 2:
        D::VariantePinceau2 = 2;
        mod_Curseur::CreerBitmapCurseur();
        break;
    case 4:
        D::VariantePinceau4 = 1;
        mod_Curseur::CreerBitmapCurseur();
        break;
    // Other modes return before the title is updated.
    default: return;
    }
    main_window::ModifierTitrePinceau();
}

std::optional<QString> NomRenomme(const QString& ancien, const QString& reponse) {
    const qsizetype point = reponse.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last dot is replaced: "Chene.v2.jpg" for "Bois.png" gives
    // "Chene.v2.png".
    const QString nom = (point < 0 ? reponse : reponse.left(point)) + Extension(ancien);
    const QString base = nom.left(nom.size() - Extension(ancien).size());
    // The base is tested because ".jpg" would otherwise pass as ".png". The raw answer is tested
    // too, since a separator after its last dot has already been cut from nom.
    if (base.trimmed().isEmpty() || base == QLatin1String(".") || base == QLatin1String("..") ||
        reponse.contains(QLatin1Char('/')) || reponse.contains(QLatin1Char('\\')) ||
        reponse.contains(QLatin1String("..")) || reponse.contains(QChar(0)))
        return std::nullopt;
    return nom;
}

bool Renommer(const QString& dossier, const QString& fichier) {
    // A missing file or a folder is turned away before any question is asked.
    if (!QFileInfo(dossier + fichier).isFile()) return false;
    const std::optional<QString> reponse = DemanderNom();
    if (!reponse) return false;
    const std::optional<QString> nom = NomRenomme(fichier, *reponse);
    if (!nom) {
        vb::MsgBox(captions_propres::Texte(captions_propres::NomBibliothequeRefuse).arg(*reponse), vb::vbExclamation);
        return false;
    }
    // QFile::rename does not overwrite, so a name already taken gives false and both files stay.
    return QFile::rename(dossier + fichier, dossier + *nom);
}

bool Supprimer(const QString& dossier, const QString& fichier) {
    const QString chemin = dossier + fichier;
    if (!QFileInfo(chemin).isFile()) return false;
    if (vb::MsgBox(captions_propres::Texte(captions_propres::SupprimerImageBibliotheque).arg(fichier),
                   vb::vbYesNo | vb::vbQuestion) != vb::vbYes)
        return false;
    // Permanent deletion is tried only when the move to the trash fails.
    return QFile::moveToTrash(chemin) || QFile::remove(chemin);
}

} // namespace brush_libraries
