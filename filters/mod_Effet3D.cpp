#include "filters/mod_Effet3D.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "filters/filter_frame.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"

#include <QPointF>
#include <QProgressBar>
#include <QTransform>
#include <cmath>
#include <memory>
#include <mutex>
#include <utility>

namespace mod_Effet3D {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

constexpr float kPi = 3.1415927f;
constexpr int32_t kTravailTorsion = 30;

// The torsion job's own copy of the picture and its own result: the job
// reads and writes nothing else, so the working pictures stay the
// user-interface thread's while it runs.
struct TravailTorsion {
    std::vector<uint8_t> source, resultat;
    int32_t largeur = 0, hauteur = 0;
    std::array<QPointF, 4> coins;
    bool fini = false;
};
// Each launch sets up a work of its own, which its job holds while it runs:
// a job launched while an earlier one winds down, or while the earlier one's
// ending still waits on the interface thread, never has its copy freed under
// it. The lock guards the pointer and each work's result.
std::mutex verrouTravail;
std::shared_ptr<TravailTorsion> travail;

std::shared_ptr<TravailTorsion> Publier(std::shared_ptr<TravailTorsion> nouveau) {
    const std::lock_guard lock(verrouTravail);
    return std::exchange(travail, std::move(nouveau));
}

float Normaliser(float a) {
    if (a < 0) a += 2 * kPi;
    return a;
}

// Canvas pixels to frame units (the picture's untransformed space).
QPointF VersCadre(float x, float y) {
    const QPointF p((x - D::DecalageX) / D::Zoom, (y - D::DecalageY) / D::Zoom);
    return D::MatriceInverse ? D::MatriceInverse->map(p) : p;
}

// The torsion corners in the pixels of a w x h copy of the picture; the 2 is
// half the corner handle's square.
std::array<QPointF, 4> CoinsEnPixels(int32_t w, int32_t h) {
    std::array<QPointF, 4> coins;
    for (size_t k = 0; k < coins.size(); ++k)
        coins[k] = QPointF((D::Coins3D[k].x() + 2.0 - D::ImagePositionX) * w / D::ImageAffLargeur,
                           (D::Coins3D[k].y() + 2.0 - D::ImagePositionY) * h / D::ImageAffHauteur);
    return coins;
}

bool CadreValide() { return D::ImageAffLargeur > 0 && D::ImageAffHauteur > 0; }

// The picture's pixels turned by the current values, into a zeroed buffer.
std::vector<uint8_t> Tourner(const QImage& image) {
    const std::vector<uint8_t> source = mod_UndoRedoImage::PixelsImage(image);
    std::vector<uint8_t> resultat(source.size(), 0);
    const auto& a = D::AnglesEffet3D;
    T3D_Trans3D(resultat.data(), source.data(), image.width(), image.height(), DegresEnRadians(a[Lacet]),
                DegresEnRadians(a[Tangage]), DegresEnRadians(a[Roulis]), a[Distance]);
    return resultat;
}

// The result becomes the working picture and is written to a new picture
// file of the object (its old file stays for the undo snapshots that name
// it). When the write fails the old picture and file stay, with one message.
bool InstallerResultat(const QImage& resultat) {
    if (resultat.isNull()) return false;
    QImage precedente = D::curImage;
    mod_PreparationFinir::RemplacerImageCourante(resultat);
    if (!mod_PreparationFinir::EnregistrerImageObjet()) {
        mod_PreparationFinir::RemplacerImageCourante(precedente);
        return false;
    }
    D::curImageRoot = D::curImage.copy();
    mod_PreparationFinir::ReconstruireTexture();
    return true;
}

void Etirer(uint8_t* destination, const uint8_t* source, int32_t w, int32_t h, const std::array<QPointF, 4>& c,
            int32_t* progression) {
    T3D_Torsion(destination, source, w, h, float(c[0].x()), float(c[0].y()), float(c[1].x()), float(c[1].y()),
                float(c[2].x()), float(c[2].y()), float(c[3].x()), float(c[3].y()), progression);
}

// Step of a corner handle of the turning frame: the distance follows the
// corner (towards the centre makes the picture smaller), or with the turn
// handles the picture turns in its plane about the frame's centre.
void DeplacerCoinCadre(float x, float y, float dx, float dy) {
    auto& a = D::AnglesEffet3D;
    const auto& depart = D::AnglesEffet3DDepart;
    if (!vb::IsTrue(D::ModeRotationCadre)) {
        float d = depart[Distance];
        switch (D::PoigneeSurvolee) {
        case 1: d += (dx + dy) / 2; break;
        case 2: d -= (dx - dy) / 2; break;
        case 3: d -= (dx + dy) / 2; break;
        default: d += (dx - dy) / 2; break;
        }
        a[Distance] = std::max(100.0f, d);
        return;
    }
    const auto& r = D::CadreSelection;
    const QPointF c(r.Gauche + r.Largeur / 2 - 0.52f, r.Haut + r.Hauteur / 2 - 0.52f);
    auto angle = [&](float px, float py) {
        const float ux = (px - D::DecalageX) / D::Zoom, uy = (py - D::DecalageY) / D::Zoom;
        return Normaliser(std::atan2(float(uy - c.y()), float(c.x() - ux)));
    };
    const float alpha = angle(x, y), alpha0 = angle(float(D::SourisDepartX), float(D::SourisDepartY));
    const auto tour = int32_t(std::nearbyint(depart[Roulis] + (alpha0 - alpha) * 180 / kPi + 360));
    a[Roulis] = float(((tour % 360) + 360) % 360);
}

// Step of the picture body: one canvas pixel turns by one degree along the
// object's own axes, and the distance follows the larger turn.
void DeplacerCorps(float dx, float dy) {
    auto& a = D::AnglesEffet3D;
    const auto& depart = D::AnglesEffet3DDepart;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float phi = Normaliser(std::atan2(-dy, dx)) - AngleObjet3D();
    a[Lacet] = depart[Lacet] + d * std::cos(phi);
    a[Tangage] = depart[Tangage] + d * std::sin(phi);
    const float lacet = std::fabs(a[Lacet]), tangage = std::fabs(a[Tangage]);
    if (tangage != lacet)
        a[Distance] = std::fabs(80 * std::sin(DegresEnRadians(std::max(lacet, tangage)))) + 100;
}

void MontrerProgression(bool visible) {
    if (QProgressBar* barre = main_window::BarreProgression()) {
        barre->setValue(0);
        barre->setVisible(visible);
    }
    main_window::ActiverTimerProgression(visible);
}

} // namespace

float DegresEnRadians(float degres) { return degres * 0.017453292f; }

float AngleObjet3D() {
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    const QTransform m = objet && objet->Matrice ? *objet->Matrice : QTransform();
    const QPointF v = m.map(QPointF(100, 0)) - m.map(QPointF(0, 0));
    return Normaliser(std::atan2(float(-v.y()), float(v.x())));
}

void DeplacerPoignee3D(float x, float y) {
    const float dx = x - float(D::SourisDepartX), dy = y - float(D::SourisDepartY);
    if (std::fabs(dx) < 2 && std::fabs(dy) < 2) return;
    if (!vb::IsTrue(D::Effet3DParAngles)) {
        const QPointF p = VersCadre(x, y);
        D::Coins3D[std::min<size_t>(D::CoinEffet3D, 3)] =
            QPoint(int(std::nearbyint(p.x())), int(std::nearbyint(p.y())));
        return;
    }
    if (D::TypePoignee == PoigneeContour && D::PoigneeSurvolee >= 1 && D::PoigneeSurvolee <= 4)
        DeplacerCoinCadre(x, y, dx, dy);
    else
        DeplacerCorps(dx, dy);
    D::Effet3DApplique = vb::True;
    AfficherEffet3D();
}

void TerminerDeplacement3D() {
    mod_Tracer::DefinirInterpolationCanvas(true);
    busy_cursor::CurseurAttente();
    D::SourisEnfoncee = vb::False;
    AfficherEffet3D();
    busy_cursor::CurseurFleche();
}

void AfficherEffet3D() {
    if (!vb::IsTrue(D::Effet3DParAngles)) {
        AfficherTorsion();
        return;
    }
    if (D::sImageRoot.isNull()) return;
    const int32_t w = D::sImageRoot.width(), h = D::sImageRoot.height();
    D::sImage = mod_UndoRedoImage::ImagePixels(Tourner(D::sImageRoot), w, h);
    mod_Tracer::DessinerCalqueImage();
}

void AfficherTorsion() {
    if (D::sImageRoot.isNull() || !CadreValide()) return;
    const int32_t w = D::sImageRoot.width(), h = D::sImageRoot.height();
    const std::vector<uint8_t> source = mod_UndoRedoImage::PixelsImage(D::sImageRoot);
    std::vector<uint8_t> destination(source.size(), 0);
    D::Effet3DEnCours = vb::True;
    AppliquerTorsion(source, destination, w, h, CoinsEnPixels(w, h));
    D::sImage = mod_UndoRedoImage::ImagePixels(destination, w, h);
    mod_Tracer::DessinerCalqueImage();
}

void AppliquerTorsion(const std::vector<uint8_t>& source, std::vector<uint8_t>& destination, int32_t w, int32_t h,
                      const std::array<QPointF, 4>& coins) {
    const size_t taille = size_t(w) * size_t(h) * 4;
    if (w <= 0 || h <= 0 || source.size() < taille || destination.size() < taille) return;
    int32_t progression = 0;
    Etirer(destination.data(), source.data(), w, h, coins, &progression);
    D::Effet3DApplique = vb::True;
}

bool AppliquerEffet3D() {
    if (!vb::IsTrue(D::Effet3DParAngles)) return LancerTorsion3D();
    if (vb::IsTrue(D::Effet3DApplique) && !D::curImageRoot.isNull()) {
        const busy_cursor::CurseurAttenteTemporaire attente;
        const int32_t w = D::curImageRoot.width(), h = D::curImageRoot.height();
        InstallerResultat(mod_UndoRedoImage::ImagePixels(Tourner(D::curImageRoot), w, h));
    }
    std::vector<int32_t>().swap(D::Topo);
    return false;
}

bool LancerTorsion3D() {
    std::vector<int32_t>().swap(D::Topo);
    const bool aFaire = vb::IsTrue(D::Effet3DApplique) && !vb::IsTrue(D::NouveauProjetEnCours) &&
                        !D::curImageRoot.isNull() && CadreValide();
    if (!aFaire || vb::IsTrue(D::Effet3DEnCours)) return false;
    // The worker first: with the busy flag down, a torsion launched before
    // may still run and read the work this set-up replaces; the restart ends
    // that job and waits for it.
    worker_jobs::RedemarrerTravailleur();
    auto nouveau = std::make_shared<TravailTorsion>();
    nouveau->largeur = D::curImageRoot.width();
    nouveau->hauteur = D::curImageRoot.height();
    nouveau->source = mod_UndoRedoImage::PixelsImage(D::curImageRoot);
    nouveau->coins = CoinsEnPixels(nouveau->largeur, nouveau->hauteur);
    D::ValeurProgression = 0;
    D::Effet3DEnCours = vb::True;
    MontrerProgression(true);
    std::shared_ptr<TravailTorsion> precedent = Publier(std::move(nouveau));
    if (worker_jobs::Lancer(kTravailTorsion)) return true;
    // Another job holds the worker: the edit ends without the torsion, and
    // an earlier torsion's ending still finds its own result.
    Publier(std::move(precedent));
    D::Effet3DEnCours = vb::False;
    MontrerProgression(false);
    return false;
}

void CalculerTorsion3D() {
    std::shared_ptr<TravailTorsion> t;
    {
        const std::lock_guard lock(verrouTravail);
        t = travail;
    }
    if (!t) return;
    std::vector<uint8_t> resultat(t->source.size(), 0);
    if (!resultat.empty())
        Etirer(resultat.data(), t->source.data(), t->largeur, t->hauteur, t->coins, filter_frame::Progression());
    const std::lock_guard lock(verrouTravail);
    t->resultat = std::move(resultat);
    t->fini = true;
}

void TerminerTorsion3D() {
    std::shared_ptr<TravailTorsion> fait;
    {
        const std::lock_guard lock(verrouTravail);
        // The work of a later launch, its job still on its way: that job's
        // own ending installs its result and finishes the edit.
        if (travail && !travail->fini) return;
        fait = std::exchange(travail, nullptr);
    }
    MontrerProgression(false);
    busy_cursor::CurseurFleche();
    D::ActionEnCours = false;
    if (fait && !fait->resultat.empty())
        InstallerResultat(mod_UndoRedoImage::ImagePixels(fait->resultat, fait->largeur, fait->hauteur));
    mod_PreparationFinir::CreerImagesReduites();
    D::Effet3DEnCours = vb::False;
    if (D::ModeOutil == OutilRetouche)
        mod_PreparationFinir::Finir(true);
    else
        mod_PreparationFinir::FinirEffet(true, false);
}

} // namespace mod_Effet3D
