/*
 * Keeps two parallel in-memory arrays, paths and display names, in newest-first order, and works
 * out the reopening settings and the title text from plain arguments. Ajouter either promotes a
 * path already listed through RemonterEntree, or shifts the whole list down and mirrors it into
 * the preferences record. Slot i of both arrays must describe the same file, so a move touches
 * both. Actualiser hands the path to the main window's hook when there is one and otherwise calls
 * Ajouter itself.
 */
#include "document/recent_files.h"

#include "core/PreferencesFichier.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"

#include <QStringList>

namespace recent_files {

namespace {

constexpr int kNombre = PreferencesFichier::NombreFichiersRecents;

QString Nettoyer(const QString& path) { return mod_Fichier::NettoyerChaineFixe(path); }

// Moves entry i (0-based) to the head, shifting the ones before it down.
void RemonterEntree(int i) {
    using namespace mod_Declaration;
    // Copies, not references: the first step of the loop overwrites slot i. With i = 3, entries 2,
    // 1 and 0 move to 3, 2 and 1 before the saved pair goes to 0.
    const QString entree = FichiersRecents[size_t(i)];
    const QString nom = NomsFichiersRecents[size_t(i)];
    for (int j = i; j >= 1; --j) {
        FichiersRecents[size_t(j)] = FichiersRecents[size_t(j - 1)];
        NomsFichiersRecents[size_t(j)] = NomsFichiersRecents[size_t(j - 1)];
    }
    FichiersRecents[0] = entree;
    NomsFichiersRecents[0] = nom;
}

// Single values as the run time writes them: no trailing zeros, no exponent for usual sizes.
QString TexteReel(float value) { return QString::number(double(value), 'g', 7); }

} // namespace

bool Ajouter(const QString& path) {
    using namespace mod_Declaration;
    if (path.contains(QStringLiteral("Temp_"))) return false;
    const QString cherche = Nettoyer(path);
    for (int i = 0; i < kNombre; ++i) {
        // Both sides go through the same clean-up, so a stored entry and a new path compare on
        // equal terms; the comparison is case-sensitive.
        if (Nettoyer(FichiersRecents[size_t(i)]) != cherche) continue;
        if (i > 0) RemonterEntree(i);
        return true;
    }
    // Runs from the end so that each entry is read before it is overwritten; going upwards would
    // copy entry 0 into every slot.
    for (int j = kNombre - 1; j >= 1; --j) {
        FichiersRecents[size_t(j)] = FichiersRecents[size_t(j - 1)];
        NomsFichiersRecents[size_t(j)] = NomsFichiersRecents[size_t(j - 1)];
    }
    FichiersRecents[0] = path.left(kLongueurEntree);
    for (int k = 0; k < kNombre; ++k) {
        // Names are derived again for the whole list, from the paths as stored. The preferences
        // array is offset by one: entry 0 goes to its element 1.
        NomsFichiersRecents[size_t(k)] = mod_Api::ExtraireNomFichier(Nettoyer(FichiersRecents[size_t(k)]));
        Preferences.FichiersRecents[size_t(k + 1)] = FichiersRecents[size_t(k)];
    }
    return true;
}

Ouverture OuvertureRecente(const QString& ext) {
    using tool_modes::OutilSelection;
    using tool_modes::OutilSelectionSimple;
    const Ouvreur ouvreur = file_formats::FormatRecent(ext);
    switch (ouvreur) {
    case Ouvreur::Aucun: return {};
    case Ouvreur::Image:
    case Ouvreur::ImageTIFF:
    case Ouvreur::ImageConvertie: return {ouvreur, OutilSelectionSimple, Pagination::Ouvre};
    case Ouvreur::PSD:
    case Ouvreur::PDF: return {ouvreur, OutilSelection, Pagination::SansOuvreur};
    case Ouvreur::OpenOffice:
    case Ouvreur::Word:
    case Ouvreur::Projet: return {ouvreur, OutilSelection, Pagination::Rien};
    case Ouvreur::Texte:
    case Ouvreur::RTF:
    case Ouvreur::Forme:
    case Ouvreur::SVG:
    case Ouvreur::EPS: return {ouvreur, OutilSelection, Pagination::Ouvre};
    }
    return {};
}

std::optional<QString> TitreFenetre(int32_t modeOutil, const ObjetDessin* courant, float largeur, float hauteur,
                                    bool formatPhysique, int32_t indexDPI, const QString& nomProjet) {
    const QString blancs(20, QLatin1Char(' '));
    QString format;
    if (modeOutil != tool_modes::OutilRetouche) {
        format = blancs + QStringLiteral("Format : ") + TexteReel(largeur) + QStringLiteral(" X ") + TexteReel(hauteur);
        if (formatPhysique) {
            static const char* const dpi[] = {" / 72 dpi", " / 96 dpi", " / 150 dpi", " / 300 dpi", " / 600 dpi"};
            format += QStringLiteral(" mm");
            // An index outside 0 to 4 has no entry in dpi and just leaves the resolution out. A
            // physical page of 210 by 297 with index 3 reads "Format : 210 X 297 mm / 300 dpi".
            if (indexDPI >= 0 && indexDPI <= 4) format += QLatin1String(dpi[indexDPI]);
        } else {
            format += QStringLiteral(" Pixel");
        }
    } else if (courant) {
        format = blancs + QString::number(courant->LargeurImage) + QStringLiteral(" X ") +
                 QString::number(courant->HauteurImage) + QStringLiteral(" Pixel");
    }
    switch (modeOutil) {
    case 18:
        if (!courant) return std::nullopt;
        return mod_Caption::GetCaption60(13) + blancs + courant->Nom + format;
    case 19: return QStringLiteral("Quillobant - ") + mod_Caption::CaptionOuVide(642) + format + blancs + nomProjet;
    case 20: return QStringLiteral("Quillobant - ") + mod_Caption::CaptionOuVide(587);
    default:
        return mod_Caption::GetCaption60(12) + format + blancs + nomProjet;
    }
}

void Actualiser(const QString& path) {
    if (main_window::Services().ActuRecent) main_window::Services().ActuRecent(path);
    else Ajouter(path);
}

} // namespace recent_files
