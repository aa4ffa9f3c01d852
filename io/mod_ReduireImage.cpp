/*
 * Works out the figures and labels of the reduction from the shared page settings, and decides for
 * which objects the wizard opens. One slider position links the arithmetic: PositionOptimale
 * derives it from two sizes, and TailleReduite and TexteReduction turn it back into a size and a
 * percentage. The labels read the page settings afresh at each call, and UnitePage settles which
 * unit they follow. ReduireImage makes an object current before opening the wizard on it, because
 * TailleCible measures the current object.
 */
#include "io/mod_ReduireImage.h"

#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Creation.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_transformation.h"
#include "i18n/mod_Caption.h"
#include "io/frm_Reduire.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace mod_ReduireImage {

namespace {

namespace D = mod_Declaration;

QString Caption(int n) { return mod_Caption::CaptionOuVide(n); }

bool EstImage(const ObjetDessin& o) { return o.TypeObjet == object_kinds::GenreImage; }

enum class Unite { Millimetres, Pixels, Pouces, Aucune };

// Kind 4 is in pixels whatever IndexUnite says; that index counts for kind 0 alone. Aucune makes
// TailleCible and TexteDimension return empty results.
Unite UnitePage() {
    if (D::GenrePage == 4) return Unite::Pixels;
    if (D::GenrePage == 0) {
        switch (D::IndexUnite) {
        case 0: return Unite::Millimetres;
        case 1: return Unite::Pixels;
        case 2: return Unite::Pouces;
        default: return Unite::Aucune;
        }
    }
    return D::GenrePage >= 1 && D::GenrePage <= 5 ? Unite::Millimetres : Unite::Aucune;
}

int Resolution() {
    static constexpr std::array<int, 5> dpi = {72, 96, 150, 300, 600};
    // An index out of range takes the nearest entry: -1 gives 72 and 9 gives 600.
    return dpi[size_t(std::clamp(D::IndexDPI, 0, 4))];
}

QString Orientation() {
    return D::OrientationPage != 0 ? QString(5, ' ') + Caption(427) + QString(5, ' ')
                                   : QString(6, ' ') + Caption(426) + QString(6, ' ');
}

template <size_t N> QString Choix(const std::array<const char*, N>& textes, int32_t i) {
    // The sign is tested before the cast, since a negative index would become a huge size_t.
    // Callers read an empty result as an unknown selector.
    return i >= 0 && size_t(i) < N ? QString::fromLatin1(textes[size_t(i)]) : QString();
}

} // namespace

QString NombreGeneral(double valeur) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide the binary remainder of a double: 0.1 + 0.2 shows as 0.3.
    return locale.toString(valeur, 'g', 15);
}

float PositionOptimale(QSize origine, QSize cible) {
    auto part = [](int32_t o, int32_t c) {
        // A side of 0 asks for no reduction and avoids the division by zero; the product is taken
        // in 64 bits so that it cannot overflow.
        return o == 0 ? 0.0f : float(double(int64_t(o - c) * 1000) / double(o));
    };
    // The side that can lose less decides: 4000 x 3000 towards 1000 x 1500 gives 750 and 500, so
    // 500, which keeps 2000 x 1500. A picture already below the target gives a negative share,
    // clamped to 0 so that it is not enlarged.
    const float p = std::min(part(origine.width(), cible.width()), part(origine.height(), cible.height()));
    return std::clamp(p, 0.0f, 900.0f);
}

QSize TailleReduite(QSize origine, double p) {
    // At p = 250, 4000 x 3000 becomes 3000 x 2250; at p = 500 a side of 5 gives 2.5, hence 2.
    return {vb::CLng((1000 - p) * origine.width() / 1000), vb::CLng((1000 - p) * origine.height() / 1000)};
}

QString TexteReduction(double p) { return NombreGeneral(vb::RoundHalfEven((1000 - p) / 10 * 100) / 100) + " %"; }

QString TextePoids(QSize taille) {
    const int64_t octets = int64_t(taille.width()) * taille.height() * 3;
    // Exactly 1,000,000 bytes still shows in K. Above it, rounding to whole thousands before the
    // second division leaves up to three decimals: 1234 x 1000 pixels give 3.702.
    if (octets > 1'000'000) return NombreGeneral(vb::RoundHalfEven(double(octets) / 1000.0) / 1000.0) + "  Mo";
    return NombreGeneral(vb::RoundHalfEven(double(octets) / 1000.0)) + "  K";
}

QSize TailleCible() {
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o || UnitePage() == Unite::Aucune) return {};
    return mod_Creation::TailleImageConversion(o->Largeur, o->Hauteur);
}

QString TexteFormat() {
    const QString W = NombreGeneral(D::DocLargeur), H = NombreGeneral(D::DocHauteur);
    const QString taille = W + "  X  " + H;
    switch (D::GenrePage) {
    case 0: {
        const QString unite = Choix<3>({"      mm", "      pixel", "      inch"}, D::IndexUnite);
        return unite.isEmpty() ? QString() : Caption(168) + Orientation() + taille + unite;
    }
    case 1: {
        const QString nom = Choix<7>({"A6", "A5", "A4", "A3", "A2", "A1", "A0"}, D::FormatPapier);
        // Unlike the other kinds, an unknown paper index still shows the bare dimensions.
        if (nom.isEmpty()) return taille + "      mm";
        return "Format international :    " + nom + Orientation() + taille + "    mm";
    }
    case 2: {
        const QString t = Choix<5>({" 9X13  ", " 10X15  ", " 13X18  ", " 15X21  ", " 20X30  "}, D::FormatGenre2);
        return t.isEmpty() ? QString() : Caption(169) + " :    " + t + Orientation() + taille + "      mm";
    }
    case 3: {
        const QString t = Choix<5>({" 10X13  ", " 11X15  ", " 13X17  ", " 15X20  ", " 20X27  "}, D::FormatGenre3);
        return t.isEmpty() ? QString() : Caption(170) + " :    " + t + Orientation() + taille + "      mm";
    }
    case 4: {
        const QString t = Choix<8>({"   640 X 480  pixel     ", "   800 X 600  pixel     ", "   1024 X 768  pixel     ",
                                    "   1280 X 960  pixel     ", "   1600 X 1200  pixel     ", "   2048 X 1536  pixel     ",
                                    "   2272 X 1704  pixel     ", "   3072 X 2304  pixel     "},
                                   D::FormatGenre4);
        // The dimensions come from the chosen text here, so DocLargeur and DocHauteur are not
        // shown.
        return t.isEmpty() ? QString() : Caption(171) + " :    " + Orientation() + t;
    }
    case 5:
        if (D::FormatGenre5 < 0 || D::FormatGenre5 > 1) return {};
        return Caption(D::FormatGenre5 == 0 ? 172 : 173) + "  " + Orientation() + taille + "      mm";
    default: return {};
    }
}

QString TexteResolution() {
    // A page measured in pixels shows caption 177 in place of a dpi figure.
    if (UnitePage() == Unite::Pixels) return Caption(165) + QString(8, ' ') + Caption(177);
    return Caption(165) + QString(8, ' ') + QString::number(Resolution()) + " dpi\r\n\r\n" + Caption(773) + "\r\n" +
           Caption(774);
}

QString TexteDimension(QSize cible) {
    const QString debut = Caption(167) + QString(50, ' ');
    const QString w = QString::number(cible.width()), h = QString::number(cible.height());
    switch (UnitePage()) {
    case Unite::Pixels: return debut + w + "  X  " + h + "      pixel";
    case Unite::Pouces: return debut + QString(7, ' ') + w + " X " + h + "  pixel";
    case Unite::Millimetres: return debut + w + " X " + h + "  pixel";
    case Unite::Aucune: return {};
    }
    return {};
}

void ReduireImage() {
    auto& objets = D::Objets;
    if (D::MultiSelection != vb::False) {
        const auto choisi = [](const ObjetDessin& o) { return EstImage(o) && o.Selectionne != vb::False; };
        // Entry 0 is not treated as an object, so the search starts at 1; the size test comes
        // first because begin() + 1 needs a non-empty list.
        if (objets.size() < 2 || std::none_of(objets.begin() + 1, objets.end(), choisi)) {
            vb::MsgBox(Caption(221), vb::vbOKOnly);
            return;
        }
        const size_t borne = objets.size();
        // The bound taken at the start leaves out objects added while the wizard is open, and the
        // live size stops the loop if the list shrinks.
        for (size_t i = 1; i < borne && i < objets.size(); ++i) {
            if (!choisi(objets[i])) continue;
            D::ObjetCourant = int32_t(i);
            frm_Reduire::AfficherModal(main_window::Fenetre());
        }
        return;
    }
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (o && EstImage(*o)) frm_Reduire::AfficherModal(main_window::Fenetre());
    else vb::MsgBox(Caption(D::ObjetCourant == 0 ? 221 : 220), vb::vbOKOnly);
}

} // namespace mod_ReduireImage
