#include "ui/mod_Format.h"

#include "app/mod_Declaration.h"
#include "platform/vb_numbers.h"
#include "ui/ServicesVue.h"

#include <cmath>

namespace D = mod_Declaration;
using mod_ServicesVue::Appeler;

namespace mod_Format {

void CalculerRectanglePage() {
    if (D::DocLargeur == 0 || D::DocHauteur == 0) {
        D::DocLargeur = 2048;
        D::DocHauteur = 1536;
        D::TypeFormat = 4;
        D::SousTypeFormat = 5;
    }
    D::PageHauteur = int32_t(vb::Int(D::EcranRefHauteur * 0.8));
    D::PageLargeur = vb::FloatToInt32(vb::Int(double(D::DocLargeur) * D::PageHauteur / D::DocHauteur));
    D::PageGauche = vb::IntDiv(D::EcranRefLargeur - D::PageLargeur, 2);
    D::PageHaut = vb::IntDiv(D::EcranRefHauteur - D::PageHauteur, 2) - 10;
}

void ActualiserIndicateurFormat() {
    switch (D::TypeFormat) {
    case 0:
        if (D::IndexUnite == 0 || D::IndexUnite == 2) D::FormatPhysique = vb::True;
        if (D::IndexUnite == 1) D::FormatPhysique = vb::False;
        break;
    case 1: case 2: case 3: case 5: D::FormatPhysique = vb::True; break;
    case 4: D::FormatPhysique = vb::False; break;
    default: break;
    }
}

void ChangerFormatPage() {
    D::ObjetCourantSauve = D::ObjetCourant;
    CalculerRectanglePage();
    if (D::ModeOutil == 18 && D::CalqueTransparent) {
        mod_ServicesVue::Redessiner(true);
        Appeler(mod_ServicesVue::Services().RedessinerImage, "mod_Tracer::RedessinerImage");
    } else {
        mod_ServicesVue::Redessiner(false);
    }
    ActualiserIndicateurFormat();
    Appeler(mod_ServicesVue::Services().SetTitreFeuille, "frm_SVG::SetTitreFeuille");
    if (D::DemarrageTermine) Appeler(mod_ServicesVue::Services().AppliquerFormatPages, "mod_Pages::AppliquerFormatPages");
    D::ObjetCourant = D::ObjetCourantSauve;
}

DispositionClient CalculerDisposition(int L, int T, int R, int B, int W, int H, bool changementBarres) {
    DispositionClient d;
    if (changementBarres) return d;
    d.Appliquer = true;
    if (R < L || B < T) {
        d.CanevasSeul = true; // canvas and print preview to (0, 0), size 0
        return d;
    }
    const QRect client(L, T, R - L, B - T);
    if (D::ReglesVisibles && D::ModeOutil != 19) {
        d.AvecRegles = true;
        d.RulerH = QRect(L + W, T, R - L - W, 20);
        d.RulerV = QRect(L, T + H, 20, B - T - H);
        d.picDraw = QRect(L + W, T + H, R - L - W, B - T - 20);
        d.ProgressBar2 = QRect(L, B - 20, R - L, 20);
    } else {
        d.picDraw = client;
    }
    d.VSPrinter = client;
    d.Conteneurs = client;
    return d;
}

float EchelleCopieAffichage(int32_t largeur, int32_t hauteur) {
    const double diagonale = std::sqrt(double(largeur) * largeur + double(hauteur) * hauteur);
    if (!(diagonale > 0)) return 1;
    const double e = D::DiagonaleAffichage / diagonale * (D::ResolutionAffichage * 0.3 + 0.7);
    return float(e > 1 ? 1 : e);
}

} // namespace mod_Format
