// The tip's profile table and coverage mask, and the effects that change the
// tip pixels in place during the build: three grains, the speckle layers, the
// picture tip and the shape clip. Pixels are S x S x 4 bytes (blue, green,
// red, alpha, rows from the top), as the tip picture holds them.
#include "brushes/mod_Curseur.h"

#include "brushes/state_brushes.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>

namespace mod_Curseur {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

constexpr double kPi = 3.14159265;

// The grains and speckles need not repeat from one build to the next.
double Aleatoire() {
    static std::mt19937 generateur{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generateur);
}

size_t Octet(int32_t x, int32_t y, int32_t S) { return (size_t(y) * size_t(S) + size_t(x)) * 4; }

bool DansDisque(int32_t x, int32_t y, int32_t c) { return (x - c) * (x - c) + (y - c) * (y - c) < c * c; }

uint8_t Canal(double v) { return uint8_t(std::clamp(std::floor(v), 0.0, 255.0)); }

// Blends the pixel's colour towards the background colour by the weight w.
void VersLeFond(uint8_t* p, double w) {
    p[0] = Canal(std::min(255.0, std::floor(w * p[0] + (1 - w) * D::BleuFond)));
    p[1] = Canal(std::min(255.0, std::floor(w * p[1] + (1 - w) * D::VertFond)));
    p[2] = Canal(std::min(255.0, std::floor(w * p[2] + (1 - w) * D::RougeFond)));
}

// Visits the tip pixels inside the disc with some alpha (the others lose
// their alpha), thins the alpha out when the grain takes transparency, then
// hands each pixel and its row to the grain.
template <typename Grain>
void ParcourirGrain(std::vector<uint8_t>& pixels, int32_t S, Grain grain) {
    const int32_t c = S / 2;
    if (pixels.size() < size_t(S) * size_t(S) * 4) return;
    for (int32_t y = 0; y < S; ++y) {
        for (int32_t x = 0; x < S; ++x) {
            uint8_t* p = pixels.data() + Octet(x, y, S);
            if (!DansDisque(x, y, c) || p[3] == 0) {
                p[3] = 0;
                continue;
            }
            if (vb::IsTrue(D::Option3612)) {
                const double q = std::floor(Aleatoire() * 100) / 100;
                p[3] = vb::CByteClamped(std::floor(q * p[3]));
            }
            grain(p, y);
        }
    }
}

// A picture over the mask array, painted white, to draw on under M.
QImage ImageMasque(std::vector<uint8_t>& masque, int32_t S) {
    masque.assign(size_t(S) * size_t(S) * 4, 255);
    return QImage(masque.data(), S, S, S * 4, QImage::Format_ARGB32);
}

} // namespace

double ValeurProfil(double y0, double y1, double y2, double t) {
    // Natural spline through three knots 255 apart: the second derivative is
    // 0 at both ends and m at the middle knot.
    const double h = 255.0;
    const double m = 3.0 * (y0 - 2.0 * y1 + y2) / (2.0 * h * h);
    if (t <= h) return m * t * t * t / (6 * h) + y0 * (h - t) / h + (y1 / h - m * h / 6) * t;
    const double u = t - h;
    const double v = h - u;
    return m * v * v * v / (6 * h) + (y1 / h - m * h / 6) * v + y2 * u / h;
}

void CalculerTableProfil(double bord, double centre) {
    std::array<uint8_t, 511> local{};
    for (int t = 0; t <= 510; ++t)
        local[size_t(t)] = uint8_t(vb::CLng(std::clamp(ValeurProfil(bord, centre, bord, t), 0.0, 255.0)));
    for (int t = 0; t < 256; ++t) D::TableProfil[size_t(t)] = local[size_t(255 - t)];
}

void CalculerProfilOpacite() {
    const bool correcteur = D::SousModeOutil == RetouchePinceau && D::ModePinceau == 8;
    const int o = correcteur ? int(D::OpaciteCorrecteur.load()) : int(D::OpacitePinceau);
    CalculerTableProfil(255, 255 - o);
}

void CalculerMasqueCurseur(const std::vector<uint8_t>& pixels, int32_t w, int32_t h) {
    const size_t n = size_t(std::max(0, w)) * size_t(std::max(0, h)) * 4;
    D::MasqueCurseur.assign(n, 0);
    if (pixels.size() < n) return;
    const int32_t m = D::ModePinceau;
    const bool parCouleur = m >= 8 || (m == 1 && D::VariantePinceau1 == 0) ||
                            (m == 2 && (D::VariantePinceau2 == 0 || D::VariantePinceau2 == 1)) ||
                            (m == 4 && D::VariantePinceau4 == 0);
    const auto& table = D::TableProfil;
    for (size_t i = 0; i < n; i += 4) {
        uint8_t* sortie = D::MasqueCurseur.data() + i;
        if (!parCouleur) {
            std::fill(sortie, sortie + 4, table[255 - pixels[i + 3]]);
        } else if (pixels[i + 3] == 0) {
            std::fill(sortie, sortie + 4, uint8_t(255));
        } else {
            for (size_t k = 0; k < 3; ++k) sortie[k] = table[pixels[i + k]];
        }
    }
}

void AppliquerGrainAleatoire(std::vector<uint8_t>& pixels, int32_t S) {
    const int32_t g = D::Grain;
    ParcourirGrain(pixels, S, [g](uint8_t* p, int32_t) {
        if (!vb::IsTrue(D::Option3613)) return;
        VersLeFond(p, std::floor(Aleatoire() * g) / 100 + (100 - g) / 100.0);
    });
}

void AppliquerGrainSinus(std::vector<uint8_t>& pixels, int32_t S, double p, double m) {
    const double f = m > 0 ? p * 0.5 * S / m : 0;
    ParcourirGrain(pixels, S, [S, f](uint8_t* px, int32_t y) {
        VersLeFond(px, (std::sin(2.0 * y * kPi * f / S) + 1) / 2);
    });
}

void AppliquerGrainDegrade(std::vector<uint8_t>& pixels, int32_t S) {
    ParcourirGrain(pixels, S, [S](uint8_t* p, int32_t y) { VersLeFond(p, double(y) / S); });
}

void CreerTaches(int32_t n) {
    n = std::max(0, n);
    D::ImageTachesOmbre = QImage(n, n, QImage::Format_ARGB32);
    D::ImageTachesCouleur = QImage(n, n, QImage::Format_ARGB32);
    D::ImageTachesOmbre.fill(Qt::transparent);
    D::ImageTachesCouleur.fill(Qt::transparent);
    const int32_t g = D::Grain;
    const double L = double(vb::CLng(222.0 * D::RougeRemplissage + 707.0 * D::VertRemplissage +
                                     71.0 * D::BleuRemplissage));
    const double v = std::floor(L / 1500 * (100 - g) / 100);
    const int32_t c = n / 2;
    auto rangee = [&](QImage& calque, double seuil, auto pixel) {
        for (int32_t y = 1; y <= n - 2; ++y) {
            if (Aleatoire() >= seuil) continue;
            auto* ligne = reinterpret_cast<QRgb*>(calque.scanLine(y));
            for (int32_t x = n / 3; x <= (2 * n) / 3 && x < n; ++x)
                if (DansDisque(x, y, c)) ligne[x] = pixel(std::floor(Aleatoire() * 100) / 100);
        }
    };
    rangee(D::ImageTachesOmbre, 0.3, [&](double q) {
        const int gris = vb::CByteClamped(v);
        return qRgba(gris, gris, gris, vb::CByteClamped(q * 100 * (1 - v / 255) * g / 100));
    });
    rangee(D::ImageTachesCouleur, 0.5, [&](double q) {
        return qRgba(D::RougeFond, D::VertFond, D::BleuFond, vb::CByteClamped(q * 255 * g / 100));
    });
}

void AppliquerImagePinceau(std::vector<uint8_t>& pixels, std::vector<uint8_t>& masque, int32_t S,
                           const QTransform& M) {
    static QString fichierSignale;
    QImage surface = ImageMasque(masque, S);
    QImageReader lecteur(D::FichierPinceau);
    const QImage image = lecteur.read();
    if (image.isNull()) {
        // The tip stays transparent; the user is told once which file it is.
        if (!D::FichierPinceau.isEmpty() && fichierSignale != D::FichierPinceau) {
            fichierSignale = D::FichierPinceau;
            vb::MsgBox(captions_propres::Texte(captions_propres::PointeIllisible).arg(D::FichierPinceau),
                       vb::vbExclamation);
        }
    } else {
        QPainter peintre(&surface);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        peintre.setTransform(M);
        peintre.drawImage(QRectF(0, 0, S, S), image);
    }
    const int32_t c = S / 2;
    if (pixels.size() < masque.size()) return;
    for (int32_t y = 0; y < S; ++y)
        for (int32_t x = 0; x < S; ++x) {
            const size_t i = Octet(x, y, S);
            pixels[i + 3] = DansDisque(x, y, c) ? vb::CByteClamped(std::floor(pixels[i + 3] * (255.0 - masque[i]) / 255))
                                                 : uint8_t(0);
        }
}

void CreerMasqueForme(std::vector<uint8_t>& pixels, std::vector<uint8_t>& masque, int32_t S, const QTransform& M) {
    QImage surface = ImageMasque(masque, S);
    {
        QPainter peintre(&surface);
        peintre.setTransform(M);
        peintre.fillPath(D::CheminCurseur, Qt::black);
    }
    if (pixels.size() < masque.size()) return;
    for (size_t i = 0; i < masque.size(); i += 4)
        if (masque[i] == 255) pixels[i + 3] = 0;
}

} // namespace mod_Curseur
