/*
 * Builds the text of the message pane from numbered captions and the shared tool, mouse and page
 * state, then hands it to main_window::AfficherTexteEtat. TexteCommentaire picks the captions by
 * tool mode, with helpers for the combination modes, the selection limit and the retouching tools;
 * TexteTailleForme works out the page line and the dragged size. Both only read the shared state
 * and return nothing when a text cannot be completed; the two Afficher functions then skip the
 * call that would replace the pane.
 */
#include "i18n/mod_Commentaires.h"

#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_system.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QLocale>
#include <cmath>

namespace mod_Commentaires {

namespace {

namespace D = mod_Declaration;

// A text built from captions; the first caption the table lacks spoils it.
class Texte {
public:
    Texte& operator<<(const QString& s) {
        texte_ += s;
        return *this;
    }
    // The caption itself.
    Texte& Legende(int n) {
        // A lacking caption only raises a flag, so a chain of calls runs on to its end; Resultat
        // then withholds the whole text, not just the gap.
        if (const std::optional<QString> c = mod_Caption::TryCaption(n)) texte_ += *c;
        else manque_ = true;
        return *this;
    }
    // A gap of eight blanks, then the caption.
    Texte& Plus(int n) { return (*this << QString(8, QLatin1Char(' '))).Legende(n); }
    std::optional<QString> Resultat() const { return manque_ ? std::nullopt : std::optional<QString>(texte_); }

private:
    QString texte_;
    bool manque_ = false;
};

bool Vrai(int32_t v) { return v != 0; }

// The combination modes of the next shape.
void Combinaison(Texte& t) {
    if (Vrai(D::ModeUnion)) t.Plus(0);
    if (Vrai(D::ModeIntersection)) t.Plus(1);
    if (Vrai(D::ModeExclusion)) t.Plus(2);
}

// The pixel selection's limit.
void Selection(Texte& t) {
    // Option3002 counts only while Option3001 is set: both set give caption 33, Option3001 alone
    // gives 32, and Option3001 off gives 34 whatever Option3002 holds.
    if (!Vrai(D::Option3001)) t.Plus(34);
    else if (Vrai(D::Option3002)) t.Plus(33);
    else t.Plus(32);
}

void Retouche(Texte& t) {
    using namespace tool_modes;
    switch (D::SousModeOutil) {
    case RetoucheSelection: t.Legende(40); break;
    case RetouchePinceau:
        // The same choice as in Selection, but it opens the hint, so it carries no leading gap,
        // and caption 41 stands in place of 34.
        t.Legende(Vrai(D::Option3001) ? (Vrai(D::Option3002) ? 33 : 32) : 41);
        switch (D::ModePinceau) {
        case 0: case 1: case 3: case 4: t.Plus(29).Plus(30).Plus(31); break;
        case 2: t.Plus(29).Plus(31); break;
        case 5: t.Plus(22); break;
        case 6: t.Plus(29); break;
        default: break;
        }
        break;
    case RetoucheMotif: t.Legende(42); Selection(t); break;
    case RetoucheFiltre: t.Legende(43); Selection(t); break;
    case RetoucheBiseau: break;
    case RetouchePinceauSimple: t.Legende(44).Plus(29); Selection(t); break;
    case RetoucheDetourage:
        t.Legende(45);
        // The two switches add up: ModeDetourage 1 with ModePinceauSelection 2 gives captions 45,
        // 24 and 28. A value outside either switch adds nothing.
        switch (D::ModeDetourage) {
        case 0: t.Plus(23).Plus(29); break;
        case 1: t.Plus(24); break;
        case 2: t.Plus(25); break;
        default: break;
        }
        switch (D::ModePinceauSelection) {
        case 0: t.Plus(26); break;
        case 1: t.Plus(27); break;
        case 2: t.Plus(28); break;
        default: break;
        }
        break;
    case RetoucheEffet3D: t.Legende(Vrai(D::Effet3DParAngles) ? 46 : 47); break;
    case RetoucheMasque: t.Legende(48); break;
    case RetoucheFusion: t << QStringLiteral("Utilisez la touche < MAJ > pour visualiser le calque avec l'image en cours."); break;
    case RetoucheMasqueFusion:
        t << QStringLiteral("Outil de fusion de calques : éditez votre calque, puis choisissez votre mode de fusion.");
        break;
    default: break;
    }
}

// W and H as the user reads them: up to seven significant digits, a
// fractional part only where there is one, the user's decimal separator.
QString Nombre(float v) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Widening a float to double exposes its rounding, 21.59 becoming 21.5900001...; seven digits
    // cut that off, and the g format drops trailing zeros, so 210 shows without decimals.
    return locale.toString(double(v), 'g', 7);
}

// Rounds down, so 12.9 shows as 12.
QString Entier(double v) { return QString::number(int64_t(std::floor(v))); }

constexpr const char* kFormatsA[] = {"A6", "A5", "A4", "A3", "A2", "A1", "A0"};
constexpr const char* kPhotos1[] = {"9X13", "10X15", "13X18", "15X21", "20X30"};
constexpr const char* kPhotos2[] = {"10X13", "11X15", "13X17", "15X20", "20X27"};
constexpr const char* kEcrans[] = {" 640 X 480  pixel     ",   " 800 X 600  pixel     ",   " 1024 X 768  pixel     ",
                                   " 1280 X 960  pixel     ",  " 1600 X 1200  pixel     ", " 2048 X 1536  pixel     ",
                                   " 2272 X 1704  pixel     ", " 3072 X 2304  pixel     "};

// A position outside the table, negative ones included, gives nullptr, which the callers test
// before using the name.
template <size_t N>
const char* Nom(const char* const (&noms)[N], int32_t position) {
    return position >= 0 && size_t(position) < N ? noms[position] : nullptr;
}

} // namespace

std::optional<QString> TexteCommentaire(int32_t code) {
    if (code == CodeEnregistrement) return QStringLiteral("  Enregistrement terminé...");
    using namespace tool_modes;
    Texte t;
    switch (D::ModeOutil) {
    case OutilSelection: t.Legende(10); break;
    case OutilChemin: t.Legende(11); break;
    case OutilRectangle: t.Legende(12); Combinaison(t); break;
    case OutilCercle: t.Legende(13); Combinaison(t); break;
    case OutilEtoile: t.Legende(14); Combinaison(t); break;
    case OutilForme: Combinaison(t); break;
    case OutilSelectionSimple: t.Legende(15); break;
    case OutilMainLevee: t.Legende(16); Combinaison(t); break;
    case OutilCalligraphie:
        t.Legende(17);
        Combinaison(t);
        // Without a tablet caption 6 is added and Option6510 is not looked at; with one, the
        // option chooses 8 or 7.
        if (!Vrai(D::TabletteConnectee)) t.Plus(6);
        else t.Plus(Vrai(D::Option6510) ? 8 : 7);
        break;
    case OutilBezier: t.Legende(18); Combinaison(t); break;
    case OutilTexte: t.Legende(19); break;
    case OutilRemplissage: t.Legende(20); break;
    case OutilTransparence: t.Legende(21); break;
    case OutilOmbre: t.Legende(49); break;
    case OutilRetouche: Retouche(t); break;
    default: break;
    }
    const std::optional<QString> texte = t.Resultat();
    if (!texte) return texte;
    // A tool mode without a case, or OutilForme with no combination mode set, yields just these
    // two blanks, which still replace the previous hint.
    return QStringLiteral("  ") + *texte;
}

std::optional<QString> TexteTailleForme() {
    // The tool's name for the rectangle, ellipse and star.
    QString outil;
    if (D::ModeOutil >= tool_modes::OutilRectangle && D::ModeOutil <= tool_modes::OutilEtoile) {
        // For these tools the mode number is also the caption number, so renumbering the modes
        // would change the name shown.
        const std::optional<QString> nom = mod_Caption::TryCaption(D::ModeOutil);
        if (!nom) return std::nullopt;
        outil = *nom + QStringLiteral(" :    ");
    }
    // The dragged size in the page unit; a page or zoom of zero size has none.
    if (D::PageLargeur == 0 || D::PageHauteur == 0 || D::Zoom == 0) return std::nullopt;
    // The floor comes before the absolute value: a difference of 10.4 counts as 10, while -10.4 is
    // floored to -11 and counts as 11.
    const double dx = std::fabs(std::floor(double(D::SourisX) - D::SourisDepartX));
    const double dy = std::fabs(std::floor(double(D::SourisY) - D::SourisDepartY));
    // Turns the mouse distance into page units: with DocLargeur 210, PageLargeur 420 and Zoom 2, a
    // drag of 100 gives 210 * 100 / 420 / 2 = 25.
    const float w = float(double(D::DocLargeur) * dx / D::PageLargeur / D::Zoom);
    const float h = float(double(D::DocHauteur) * dy / D::PageHauteur / D::Zoom);
    // Entier converts these to int64_t, which is undefined for an infinity or a NaN.
    if (!std::isfinite(w) || !std::isfinite(h)) return std::nullopt;
    static constexpr int32_t kDpi[] = {72, 96, 150, 300, 600};
    const int32_t famille = D::GenrePage;
    int32_t r = 0;
    // Pages measured in pixels have no resolution. An IndexDPI outside the table leaves r at 0,
    // which the other formats then show as 0 dpi with a pixel size of 0 X 0.
    if (famille != 4 && !(famille == 0 && D::IndexUnite == 1) && D::IndexDPI >= 0 && D::IndexDPI <= 4)
        r = kDpi[D::IndexDPI];

    const QString W = Nombre(D::DocLargeur), H = Nombre(D::DocHauteur);
    const QString dimensions = W + QStringLiteral("  X  ") + H;
    auto legende = [](int n) { return mod_Caption::TryCaption(n); };
    QString page;
    switch (famille) {
    case 0: {
        static const char* const kUnites[] = {"  mm", "  pixel", "  inch"};
        if (const char* unite = Nom(kUnites, D::IndexUnite)) {
            const std::optional<QString> c = legende(168);
            if (!c) return std::nullopt;
            page = *c + QStringLiteral("   ") + dimensions + QString::fromLatin1(unite);
        }
        break;
    }
    case 1:
        // An unknown FormatPapier drops only the name; the dimensions are still shown.
        if (const char* nom = Nom(kFormatsA, D::FormatPapier))
            page = QStringLiteral("Format \"%1\"   ").arg(QString::fromLatin1(nom));
        page += dimensions + QStringLiteral("  mm");
        break;
    case 2:
    case 3:
        // The two photo families share this code and differ in table, position variable and
        // caption: family 2 with FormatGenre2 at 1 names 10X15 after caption 169.
        if (const char* nom = Nom(famille == 2 ? kPhotos1 : kPhotos2, famille == 2 ? D::FormatGenre2 : D::FormatGenre3)) {
            const std::optional<QString> c = legende(famille == 2 ? 169 : 170);
            if (!c) return std::nullopt;
            page = *c + QStringLiteral(" \"%1\"  ").arg(QString::fromLatin1(nom)) + dimensions + QStringLiteral("  mm");
        }
        break;
    case 4:
        // The screen formats carry their size and unit in the table's text, so dimensions is not
        // used here.
        if (const char* taille = Nom(kEcrans, D::FormatGenre4)) {
            const std::optional<QString> c = legende(171);
            if (!c) return std::nullopt;
            page = *c + QString::fromLatin1(taille);
        }
        break;
    case 5:
        if (D::FormatGenre5 == 0 || D::FormatGenre5 == 1) {
            const std::optional<QString> c = legende(D::FormatGenre5 == 0 ? 172 : 173);
            if (!c) return std::nullopt;
            page = *c + QStringLiteral("    ") + dimensions + QStringLiteral("  mm");
        }
        break;
    default: break;
    }

    const QString dix(10, QLatin1Char(' '));
    QString taille;
    const bool mm = famille == 1 || famille == 5 || (famille == 0 && D::IndexUnite == 0);
    if (mm) {
        // The pixel size is worked out from w itself, not from the rounded figure shown: 10.9 mm
        // at 300 dpi shows 10 and 128 pixels, where 10 would give 118.
        taille = Entier(w) + QStringLiteral(" X ") + Entier(h) + QStringLiteral("  mm") + dix + QString::number(r) +
                 QStringLiteral(" dpi") + dix + Entier(double(w) * r / 25.4) + QStringLiteral(" X ") +
                 Entier(double(h) * r / 25.4) + QStringLiteral("  pixel");
    } else if (famille == 0 && D::IndexUnite == 2) {
        taille = Entier(w) + QStringLiteral(" X ") + Entier(h) + QStringLiteral("  inch") + dix + QString::number(r) +
                 QStringLiteral(" dpi") + dix + Entier(double(w) * r) + QStringLiteral(" X ") + Entier(double(h) * r) +
                 QStringLiteral("  pixel");
    } else if (famille == 4 || (famille == 0 && D::IndexUnite == 1)) {
        taille = Entier(w) + QStringLiteral("  X  ") + Entier(h) + QStringLiteral("  pixel");
    } else if (famille == 2 || famille == 3) {
        // Photo prints show the dragged size in millimetres with the
        // resolution and the size in pixels, as the other paper formats do.
        taille = Entier(w) + QStringLiteral(" X ") + Entier(h) + QStringLiteral("  mm") + dix + QString::number(r) +
                 QStringLiteral(" dpi") + dix + Entier(double(w) * r / 25.4) + QStringLiteral(" X ") +
                 Entier(double(h) * r / 25.4) + QStringLiteral("  pixel");
    }
    // A family or unit without a case leaves page and taille empty; the text is still returned,
    // with its fixed gaps and the tool's name.
    return QString(4, QLatin1Char(' ')) + page + QString(25, QLatin1Char(' ')) + outil + taille;
}

void AfficherCommentaire(int32_t code) {
    if (const std::optional<QString> texte = TexteCommentaire(code)) main_window::AfficherTexteEtat(*texte);
}

void AfficherTailleForme() {
    if (const std::optional<QString> texte = TexteTailleForme()) main_window::AfficherTexteEtat(*texte);
}

} // namespace mod_Commentaires
