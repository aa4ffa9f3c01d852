#include "filters/mod_AccepterAnnulerAffecter.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/MTConnector.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/mod_PreparationFinir.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "filters/filter_frame.h"
#include "filters/frm_Curves.h"
#include "filters/mod_ClairFonce.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "platform/gdip_region.h"
#include "platform/image_io.h"
#include "platform/slider.h"
#include "ui/frm_Controles.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"

#include <QPainter>
#include <QProgressBar>

#include <cmath>

namespace mod_AccepterAnnulerAffecter {

namespace D = mod_Declaration;
using Slider = qb::Slider* frm_Controles::*;

namespace {

// ---------------------------------------------------------------------------
// Accept
// ---------------------------------------------------------------------------

enum class Barre : uint8_t { Aucune, Zero, Cent };

// A final pass: what it disables and shows first, then its routine, directly
// (raison -1) or as a worker job.
struct Acceptation {
    int32_t famille, selecteur;
    void (*routine)();
    int32_t raison;
    Barre barre;
    bool timer;
    std::initializer_list<int32_t> commandes;
    std::initializer_list<Slider> curseurs;
};

void ArmerAnnulation() { filter_frame::DemanderAnnulation(); }

// In CIELAB mode the final curves pass is long: the curve box takes no edit
// until the pass's end gives it back.
void CourbesLab() {
    frm_Curves::ActiverBoite(false);
    frm_Curves::Redessiner();
}

const Acceptation* TrouverAcceptation(int32_t famille, int32_t selecteur) {
    using F = frm_Controles;
    using mod_Filtre::AppliquerBrillanceContraste;
    static const Acceptation table[] = {
        {0, 0, AppliquerBrillanceContraste, -1, Barre::Aucune, false, {}, {}},
        {0, 1, mod_Filtre::AppliquerBalanceCouleurs, 52, Barre::Zero, true, {40000, 3652, 3653, 3654}, {}},
        {0, 2, mod_Filtre::AppliquerEtirement, 70, Barre::Zero, true, {}, {}},
        {0, 4, mod_Filtre::AppliquerSaturation, -1, Barre::Aucune, false, {}, {}},
        {0, 5, mod_Filtre::AppliquerVibrance, 54, Barre::Zero, true, {}, {&F::SliderVibrance}},
        {0, 6, mod_Filtre::AppliquerClairFonce, 50, Barre::Zero, true, {},
         {&F::SliderFonce, &F::SliderClair, &F::SliderMargeClairFonce, &F::SliderVibranceCF,
          &F::SliderPenteClairFonce, &F::SliderDetailCF}},
        {0, 7, mod_Filtre::AppliquerEgaliseur, 60, Barre::Zero, true, {}, {&F::SliderNiveauEqualiser}},
        {0, 10, mod_Filtre::AppliquerDetail, 61, Barre::Zero, true, {}, {&F::SliderDetail}},
        {0, 11, mod_Filtre::AppliquerLentille, 80, Barre::Zero, true, {}, {&F::SliderLentille}},
        {0, 12, frm_Curves::Redessiner, -1, Barre::Aucune, false, {}, {}},
        {0, 13, mod_Filtre::AppliquerNiveaux, -1, Barre::Aucune, false, {}, {}},
        {1, 3, mod_Filtre::AppliquerFlou, 90, Barre::Cent, false, {}, {&F::SliderFlou}},
        {4, -1, mod_Filtre::AppliquerContour, -1, Barre::Aucune, false, {}, {}},
        {5, -1, mod_Filtre::AppliquerSeuil, -1, Barre::Aucune, false, {}, {}},
        {7, 0, ArmerAnnulation, -1, Barre::Aucune, false, {}, {}},
        {7, 1, ArmerAnnulation, -1, Barre::Aucune, false, {}, {}},
        {7, 2, ArmerAnnulation, -1, Barre::Aucune, false, {}, {}},
        {7, 4, mod_Filtre::AppliquerReductionCouleurs, -1, Barre::Aucune, false, {}, {}},
        {7, 6, mod_Filtre::AppliquerNoirBlanc, -1, Barre::Aucune, false, {}, {}},
        {7, 7, mod_Filtre::AppliquerHSB, -1, Barre::Aucune, false, {}, {}},
    };
    // The gamma filter: on L* through the worker with the CIELAB option,
    // else the brightness/contrast routine directly.
    static const Acceptation gammaLab{0, 3, mod_Filtre::AppliquerGammaLab, 55, Barre::Zero, true, {40000}, {}};
    static const Acceptation gammaRVB{0, 3, AppliquerBrillanceContraste, -1, Barre::Aucune, false, {}, {}};
    if (famille == 0 && selecteur == 3) return vb::IsTrue(D::ReglageFiltreSouris) ? &gammaLab : &gammaRVB;
    static const Acceptation courbesLab{0, 12, CourbesLab, -1, Barre::Zero, true, {40000}, {}};
    if (famille == 0 && selecteur == 12 && D::ModeCIELAB && frm_Curves::Instance()) return &courbesLab;
    for (const Acceptation& a : table)
        if (a.famille == famille && a.selecteur == selecteur) return &a;
    return nullptr;
}

int32_t SelecteurCourant() {
    switch (D::FamilleFiltre) {
    case 0: return D::FiltreCourant;
    case 1: return D::FiltreFlou;
    case 6: return D::FiltreMorphologie;
    case 7: return D::FiltreEffet;
    default: return -1;
    }
}

// The CIELAB balance and gamma passes run behind the canvas frozen on the
// preview; their ending shows it again.
bool FigeCanevas(const Acceptation& a) { return a.raison == 52 || a.raison == 55; }

void Preparer(const Acceptation& a) {
    if (FigeCanevas(a)) main_window::FigerCanevas(true);
    frm_Controles* c = frm_Controles::Instance();
    for (Slider s : a.curseurs)
        if (c && c->*s) (c->*s)->setEnabled(false);
    for (int32_t id : a.commandes) main_window::ActiverCommande(id, false);
    if (a.barre != Barre::Aucune)
        if (QProgressBar* barre = main_window::BarreProgression()) {
            barre->setValue(a.barre == Barre::Cent ? 100 : 0);
            barre->show();
        }
    if (a.timer) main_window::ActiverTimerProgression(true);
}

} // namespace

void Accepter() {
    main_window::CacherInfoFiltreMasque();
    const Acceptation* a = TrouverAcceptation(D::FamilleFiltre, SelecteurCourant());
    if (!a) return;
    // A pass still running (a preview on the worker) would share the working
    // picture with the final one: the filter timer runs the final pass once
    // it has ended.
    if (D::ActionEnCours) {
        main_window::DemarrerTimerFiltre();
        return;
    }
    Preparer(*a);
    if (a->raison < 0) {
        a->routine();
        return;
    }
    worker_jobs::RedemarrerTravailleur();
    worker_jobs::Lancer(a->raison);
}

// ---------------------------------------------------------------------------
// Cancel
// ---------------------------------------------------------------------------

namespace {

void Positionner(Slider s, double position) {
    frm_Controles* c = frm_Controles::Instance();
    if (c && c->*s) (c->*s)->SetPosition(position);
}

void CurseursNeutres() {
    using F = frm_Controles;
    const int32_t famille = D::FamilleFiltre;
    if (famille == 0 && D::FiltreCourant == 6) {
        Positionner(&F::SliderClair, 0);
        Positionner(&F::SliderFonce, 0);
        Positionner(&F::SliderMargeClairFonce, 125);
        Positionner(&F::SliderPenteClairFonce, 0);
        Positionner(&F::SliderVibranceCF, 0);
        Positionner(&F::SliderDetailCF, 50);
        D::PositionsMarqueurs[1] = 0.5f;
        D::PositionsMarqueurs[2] = 0.5f;
        D::BorneClairFonceBas = int32_t(std::nearbyint(0.5 * 255));
        D::BorneClairFonceHaut = int32_t(std::nearbyint(0.5 * 255));
        mod_ClairFonce::DessinerBarreClairFonce();
    } else if (famille == 1) {
        Positionner(&F::SliderFlou, 0);
    } else if (famille == 5) {
        Positionner(&F::SliderSeuillage, 0);
    } else if (famille == 7 && D::FiltreEffet == 2) {
        Positionner(&F::SliderEmboss, 0);
    }
}

// A pass still running would write the working picture while it is
// rebuilt: it is asked to stop and waited for.
void ArreterPasse() {
    if (!D::ActionEnCours || D::SansThread) return;
    MTConnector* mtc = worker_jobs::Connecteur();
    if (!mtc) return;
    D::ArretFiltre = 1;
    mtc->EndThread();
    mtc->StartThread();
    D::ArretFiltre = 0;
}

} // namespace

void Annuler() {
    ArreterPasse();
    D::FiltreApplique = vb::False;
    D::ResultatFiltreEnAttente = vb::False;
    D::RetablissementEnCours = vb::True;
    CurseursNeutres();
    mod_PreparationFinir::RemplacerImageCourante(QImage());
    if (!D::curImageRoot.isNull()) mod_PreparationFinir::RemplacerImageCourante(D::curImageRoot.copy());
    else mod_PreparationFinir::CopierImageTravail();
    mod_Tracer::RedessinerImage();
    D::RetablissementEnCours = vb::False;
}

void Affecter() {}

// ---------------------------------------------------------------------------
// The reduced copies of a picture object
// ---------------------------------------------------------------------------

namespace {

// Scale of the reduced copy of a w x h picture, at most 1.
float Echelle(int32_t w, int32_t h) {
    const double diagonale = std::sqrt(double(w) * w + double(h) * h);
    const double e = D::DiagonaleAffichage / diagonale * (0.3 * D::ResolutionAffichage + 0.7);
    return float(std::min(e, 1.0));
}

void TailleReduite(int32_t w, int32_t h) {
    D::EchelleApercu = Echelle(w, h);
    D::LargeurImageComplete = int32_t(std::nearbyint(double(w) * D::EchelleApercu));
    D::HauteurImageComplete = int32_t(std::nearbyint(double(h) * D::EchelleApercu));
}

void CopiesReduites(const QImage& image) {
    D::sImage = QImage(D::LargeurImageComplete, D::HauteurImageComplete, QImage::Format_ARGB32);
    D::sImage.fill(Qt::transparent);
    {
        QPainter p(&D::sImage);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QRect(0, 0, D::LargeurImageComplete, D::HauteurImageComplete), image);
    }
    D::sImageRoot = D::sImage.copy();
}

ObjetDessin* ObjetCourant() { return page_objects::ObjetDeLaPage(D::ObjetCourant); }

} // namespace

namespace {

// The inverse of the object's matrix and the untransformed picture
// rectangle from its first two frame points.
void PlacerRectangle(const ObjetDessin& objet) {
    bool inversible = false;
    const QTransform inverse = (objet.Matrice ? *objet.Matrice : QTransform()).inverted(&inversible);
    D::MatriceInverse = std::make_shared<QTransform>(inversible ? inverse : QTransform());
    const QPointF p1 = D::MatriceInverse->map(QPointF(objet.PointsCadre[0].X, objet.PointsCadre[0].Y));
    const QPointF p2 = D::MatriceInverse->map(QPointF(objet.PointsCadre[1].X, objet.PointsCadre[1].Y));
    D::ImagePositionX = int32_t(std::nearbyint(p1.x()));
    D::ImagePositionY = int32_t(std::nearbyint(p1.y()));
    D::ImageAffLargeur = int32_t(std::nearbyint(p2.x() - p1.x()));
    D::ImageAffHauteur = int32_t(std::nearbyint(p2.y() - p1.y()));
}

// The reduced copies of the object's picture file; false, with both copies
// let go and the reduced size 0, when the file gives no picture.
bool Reduire(const ObjetDessin& objet) {
    const QImage lue = qb::ReadPicture(objet.FichierImage);
    D::sImage = QImage();
    D::sImageRoot = QImage();
    if (lue.isNull()) {
        D::LargeurImageComplete = D::HauteurImageComplete = 0;
        return false;
    }
    TailleReduite(lue.width(), lue.height());
    CopiesReduites(lue);
    return true;
}

} // namespace

void PreparerImageObjet() {
    ObjetDessin* objet = ObjetCourant();
    if (!objet || objet->TypeObjet < object_kinds::GenreImage) return;
    PlacerRectangle(*objet);
    Reduire(*objet);
}

// The picture is read into a picture of its own: the mode list is filled
// during a pixel edit too, whose working picture and size must stay.
void PreparerApercuObjet() {
    ObjetDessin* objet = ObjetCourant();
    if (!objet) return;
    if (!(objet->TypeObjet == object_kinds::GenreImage ||
          (objet->TypeObjet == object_kinds::GenreTexte && objet->TypeRemplissage == 8))) return;
    PlacerRectangle(*objet);
    if (objet->Region) {
        D::RegionImage = std::make_shared<qb::GdipRegion>(*objet->Region);
        D::RegionImage->Transform(*D::MatriceInverse);
    } else {
        D::RegionImage.reset();
    }
    Reduire(*objet);
}

void LibererImagesTravail() {
    D::sImage = QImage();
    D::sImageRoot = QImage();
    std::vector<uint8_t>().swap(D::TravailFlou);
}

void RestaurerImageTravail() { D::sImage = D::sImageRoot.isNull() ? QImage() : D::sImageRoot.copy(); }

void ReinitialiserCoins3D() {
    // The reduced copies rebuilt, the corners on the picture rectangle, the
    // angles at 0 and the depth at 100.
    mod_PreparationFinir::PreparerCoins3D();
    mod_Tracer::DessinerCalqueImage();
    D::Effet3DApplique = vb::False;
}

} // namespace mod_AccepterAnnulerAffecter
