// Bars 5, 6 and 7: the drawing tools at the left edge, the retouch tools at
// the left edge (hidden until the picture-retouching mode shows them), and
// the colour bar at the bottom edge, which shows the main window's colour
// labels and colour strip.
#include "ui/commandbars/mod_Chargement_Barres.h"

#include "app/mod_InitialisationDestruction.h"
#include "core/state_startup.h"
#include "platform/command_bars.h"
#include "ui/commandbars/ConstructionBarres.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace mod_Chargement {

namespace {

using namespace ConstructionBarres;
using Type = qb::ControlType;

constexpr int kGauche = 2;
constexpr int kBas = 1;

// Captions 1640, 1233 and 1522 are shared with other places that name the
// same tools.
constexpr Ligne kOutilsDessin[] = {
    {2000, Type::Button, Suivante()}, {2001, Type::Button, Suivante()}, {2003, Type::Button, Suivante()},
    {2004, Type::Button, Suivante()}, {2005, Type::Button, Suivante()}, {2030, Type::Button, Fixe(1640)},
    {2006, Type::Button, Suivante()}, {2007, Type::Button, Suivante()}, {2013, Type::Button, Suivante()},
    {2008, Type::Button, Suivante()}, {2009, Type::Button, Suivante()}, {2010, Type::Button, Suivante()},
    {2015, Type::Button, Suivante()}, {2018, Type::Button, Suivante()}, {2012, Type::Button, Fixe(1233)},
    {2011, Type::Button, Fixe(1522)}, {2019, Type::Button, Suivante()},
};

constexpr Ligne kOutilsRetouche[] = {
    {3907, Type::Button, Fixe(1437)}, {3901, Type::Button, Suivante()}, {3917, Type::Button, Suivante()},
    {3903, Type::Button, Suivante()}, {3908, Type::Button, Fixe(1617)}, {2016, Type::Button, Suivante()},
    {3904, Type::Button, Suivante()}, {0, Type::Label, Blancs(10)},      {3905, Type::Button, Suivante()},
    {3902, Type::Button, Suivante()}, {0, Type::Label, Blancs(30)},      {3906, Type::Button, Suivante()},
    {3909, Type::Button, Fixe(2041)}, {2017, Type::Button, Suivante()}, {0, Type::Label, Blancs(30)},
};

void Dimensionner(qb::CommandBarControl* control, float hauteur, float largeur = 0) {
    if (!control) return;
    control->SetHeight(hauteur);
    if (largeur > 0) control->SetWidth(largeur);
}

// The colour strip is never wider than the room its bar really leaves it.
// The bar's buttons without a picture are as wide as their text, wider than
// the sizes given them, and a strip at its full width would then push its
// right end (the transparency slider and the border box) past the window's
// edge. Where the buttons fit, the strip keeps the width it was given. The
// main window lays the strip's pieces out from the strip's width.
class AjustementBande : public QObject {
public:
    AjustementBande(QWidget& bande, int largeur) : QObject(&bande), bande_(bande), voulue_(largeur) {
        setObjectName(QLatin1String(kNom));
        bande.installEventFilter(this);
    }
    // A build of the bars again brings its own width.
    static void Remplacer(QWidget& bande, int largeur) {
        delete bande.findChild<QObject*>(QLatin1String(kNom), Qt::FindDirectChildrenOnly);
        new AjustementBande(bande, largeur);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &bande_) {
            if (type == QEvent::ParentChange) Suivre();
            if (type != QEvent::Resize) return false;
            // A width given from elsewhere is the one the strip now wants.
            const int largeur = static_cast<QResizeEvent*>(event)->size().width();
            if (largeur == ajustee_) return false;
            voulue_ = largeur;
        } else if (watched == porteur_ ? type != QEvent::Move : type != QEvent::Resize && type != QEvent::Show) {
            return false;
        }
        Ajuster();
        return false;
    }

private:
    static constexpr const char* kNom = "ajustementBande";
    // The strip's holder moves when the buttons before it change width; the
    // bar is resized with the window and shown by the mode.
    void Suivre() {
        for (QWidget* ancien : {porteur_.data(), static_cast<QWidget*>(barre_.data())})
            if (ancien) ancien->removeEventFilter(this);
        porteur_ = bande_.parentWidget();
        barre_ = nullptr;
        for (QWidget* w = porteur_; w && !barre_; w = w->parentWidget()) barre_ = qobject_cast<QToolBar*>(w);
        if (!barre_) return;
        porteur_->installEventFilter(this);
        barre_->installEventFilter(this);
        Ajuster();
    }
    void Ajuster() {
        // A bar not yet shown has no width of its own: the strip keeps its
        // size until the bar shows.
        if (!barre_ || !barre_->isVisible() || !barre_->layout() || !barre_->isAncestorOf(&bande_)) return;
        const int gauche = bande_.mapTo(barre_.data(), QPoint(0, 0)).x();
        const QRect interieur = barre_->contentsRect().marginsRemoved(barre_->layout()->contentsMargins());
        const int place = interieur.right() + 1 - gauche;
        const int largeur = std::min(voulue_, place);
        if (largeur <= 0 || largeur == bande_.width()) return;
        ajustee_ = largeur;
        bande_.resize(largeur, bande_.height());
    }

    QWidget& bande_;
    int voulue_;
    int ajustee_ = -1;
    QPointer<QWidget> porteur_;
    QPointer<QToolBar> barre_;
};

} // namespace

Ecran EcranCourant() {
    Ecran ecran;
    ecran.facteur = mod_Declaration::FacteurAffichage;
    ecran.variante15 = mod_Declaration::VarianteRuban15;
    if (const QScreen* primaire = QGuiApplication::primaryScreen()) {
        ecran.largeurPixels = primaire->geometry().width();
        ecran.twipsParPixelX = mod_InitialisationDestruction::TwipsParPixel(primaire->logicalDotsPerInchX());
        ecran.twipsParPixelY = mod_InitialisationDestruction::TwipsParPixel(primaire->logicalDotsPerInchY());
    }
    return ecran;
}

TaillesBarreCouleurs CalculerTaillesBarreCouleurs(const Ecran& ecran) {
    const float f = ecran.facteur;
    TaillesBarreCouleurs t;
    t.hauteurEtiquettes = ecran.twipsParPixelY > 0 ? 240.0f / ecran.twipsParPixelY : 0;
    t.largeurEtiquettes = 82 * f;
    t.largeurBande = float(ecran.largeurPixels) - (ecran.variante15 ? 180 * f : 172 * f);
    t.hauteurBande = 16 * f;
    t.cote = 16 * f;
    t.ecart = 14 * f;
    return t;
}

void ConstruireBarreDessin(qb::CommandBars& barres, int32_t& compteur) {
    Constructeur b(barres, compteur);
    qb::CommandBar* barre = b.AjouterBarre(b.Suivante(), kGauche);
    b.AjouterLignes(barre, kOutilsDessin);
    barres.SetOption(11, 0);
    if (barre) barre->SetIconSize(24, 24);
}

void ConstruireBarreRetouche(qb::CommandBars& barres, int32_t& compteur) {
    Constructeur b(barres, compteur);
    qb::CommandBar* barre = b.AjouterBarre(b.Suivante(), kGauche);
    if (barre) barre->SetVisible(false);
    b.AjouterLignes(barre, kOutilsRetouche);
    barres.SetOption(11, 0);
    if (barre) barre->SetIconSize(24, 24);
}

void ConstruireBarreCouleurs(qb::CommandBars& barres, int32_t& compteur, const FenetresHebergees& fenetres,
                             const Ecran& ecran) {
    Constructeur b(barres, compteur);
    const TaillesBarreCouleurs t = CalculerTaillesBarreCouleurs(ecran);
    qb::CommandBar* barre = b.AjouterBarre(b.Suivante(), kBas);

    // The boxes are sized even when their control is missing: the window
    // lays them out from these sizes.
    qb::CommandBarControl* etiquettes = b.Ajouter(barre, Type::HostedWindow, 20000, b.Suivante());
    if (fenetres.cnrLabelColor) fenetres.cnrLabelColor->resize(qRound(t.largeurEtiquettes), qRound(t.hauteurEtiquettes));
    if (etiquettes) {
        etiquettes->SetHostedWindow(fenetres.cnrLabelColor);
        etiquettes->SetVisible(true);
    }
    Dimensionner(b.Ajouter(barre, Type::Label, 0, QString()), t.cote, t.ecart);
    Dimensionner(b.Ajouter(barre, Type::Button, 20004, b.Fixe(1055)), t.cote);
    Dimensionner(b.Ajouter(barre, Type::Button, 20003, b.Fixe(1597)), t.cote, t.cote);
    Dimensionner(b.Ajouter(barre, Type::Label, 0, QString()), t.cote, t.ecart);

    qb::CommandBarControl* bande = b.Ajouter(barre, Type::HostedWindow, 20001, QString());
    if (fenetres.cnrColor) {
        fenetres.cnrColor->setGeometry(0, 0, qRound(t.largeurBande), qRound(t.hauteurBande));
        AjustementBande::Remplacer(*fenetres.cnrColor, qRound(t.largeurBande));
    }
    if (bande) {
        bande->SetHostedWindow(fenetres.cnrColor);
        bande->SetVisible(true);
    }
    barres.SetOption(11, 0);
    if (barre) barre->SetIconSize(32, 16);
}

} // namespace mod_Chargement
