// The holder's two picture pickers of the ribbon: the calligraphy nib (nine
// nibs) and the vector brush's envelope (none and ten thickness profiles).
// Each shows the current choice on a button inside its hosted container; a
// press opens the column of every choice under the ribbon control, as a
// child of the main window, and a click on a picture chooses it. The nib
// pictures are drawn from the nibs' own outlines, the envelope pictures from
// their profiles, so each shows the stroke it makes.
#include "ui/frm_Controles.h"

#include "brushes/calligraphy_nibs.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_transformation.h"
#include "platform/command_bars.h"
#include "platform/docking_panes.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles_holder.h"
#include "ui/frm_SVG.h"
#include "ui/state_ribbon.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/frm_RotatePV.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/mod_PinceauPV_Motif.h"
#include "vector/mod_PinceauPV_SVG.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

namespace D = mod_Declaration;

constexpr int32_t kControlePlume = 6501;
constexpr int32_t kControleEnveloppe = 6503;
constexpr int32_t kPanneauBibliotheque = 6;
constexpr int kNombrePlumes = 9;
constexpr int kNombreEnveloppes = 11;

// The pictures of the two sets: about 123 x 25 pixels, and 98 x 20 for
// the ribbon of 96-dpi screens.
QSize TaillePicto(bool variante15) { return variante15 ? QSize(98, 20) : QSize(123, 25); }

// A horizontal stroke drawn with nib `nib`: the flat nib at 45 degrees is
// a slanted band, the nib across the stroke a band of even width, the
// profiled nibs their width profile.
QPixmap ImagePlume(int nib, QSize taille) {
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double milieu = taille.height() / 2.0, W = taille.height() / 2.0 - 2, x0 = 3, x1 = taille.width() - 3;
    QPainterPath chemin;
    if (nib == 0) {
        chemin.addPolygon(QPolygonF({{x0 + W, milieu - W}, {x1, milieu - W}, {x1 - W, milieu + W}, {x0, milieu + W}}));
    } else if (nib == 1) {
        chemin.addRoundedRect(QRectF(x0, milieu - W / 2, x1 - x0, W), W / 2, W / 2);
    } else {
        const int pas = 48;
        auto h = [&](int i) { return calligraphy_nibs::DemiLargeur(nib, float(W), float(i), float(pas)); };
        QPolygonF bord;
        for (int i = 0; i <= pas; ++i) bord << QPointF(x0 + (x1 - x0) * i / pas, milieu - h(i));
        for (int i = pas; i >= 0; --i) bord << QPointF(x0 + (x1 - x0) * i / pas, milieu + h(i));
        chemin.addPolygon(bord);
    }
    p.fillPath(chemin, Qt::black);
    return image;
}

} // namespace

// The thickness, 0 to 1, of envelope e (1 to 10) at t, 0 to 1 along the
// guide stroke.
double frm_Controles::ProfilEnveloppe(int e, double t) {
    constexpr double pi = 3.14159265358979323846;
    switch (e) {
    case 1: return 1;                                          // even
    case 2: return t;                                          // growing
    case 3: return 1 - t;                                      // tapering
    case 4: return std::sin(pi * t);                           // swelling
    case 5: return 1 - 0.8 * std::sin(pi * t);                 // pinched
    case 6: return std::sqrt(std::max(0.0, std::sin(pi * t))); // round ends
    case 7: return 0.55 + 0.45 * std::cos(4 * pi * t);         // waves
    case 8: return std::abs(std::sin(2 * pi * t));             // two swellings
    case 9: return t < 0.5 ? 2 * t : 1;                        // growing, then even
    case 10: return t < 0.5 ? 1 : 2 * (1 - t);                 // even, then tapering
    default: return 0;
    }
}

namespace {

// Envelope 0 is a plain line (no envelope); the others fill their profile
// on both sides of the stroke.
QPixmap ImageEnveloppe(int e, QSize taille) {
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double milieu = taille.height() / 2.0, W = taille.height() / 2.0 - 2, x0 = 3, x1 = taille.width() - 3;
    if (e == 0) {
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(x0, milieu), QPointF(x1, milieu));
        return image;
    }
    const int pas = 48;
    QPolygonF bord;
    for (int i = 0; i <= pas; ++i)
        bord << QPointF(x0 + (x1 - x0) * i / pas, milieu - W * frm_Controles::ProfilEnveloppe(e, double(i) / pas));
    for (int i = pas; i >= 0; --i)
        bord << QPointF(x0 + (x1 - x0) * i / pas, milieu + W * frm_Controles::ProfilEnveloppe(e, double(i) / pas));
    QPainterPath chemin;
    chemin.addPolygon(bord);
    p.fillPath(chemin, Qt::black);
    return image;
}

// A picker's picture, drawn each time a button paints it rather than kept:
// the forty-four pictures of the two pickers take no memory while their tool's
// controls are hidden, which they are for most of a session.
class ImageDessinee : public QIconEngine {
public:
    using Dessin = QPixmap (*)(int choix, QSize taille);
    ImageDessinee(Dessin dessin, int choix) : dessin_(dessin), choix_(choix) {}

    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State) override {
        const QPixmap image = dessin_(choix_, taille);
        if (mode == QIcon::Normal) return image;
        // The hovered, selected and disabled looks the style gives a picture.
        QStyleOption option;
        option.palette = QApplication::palette();
        const QPixmap vue = QApplication::style()->generatedIconPixmap(mode, image, &option);
        return vue.isNull() ? image : vue;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect.topLeft(), pixmap(rect.size(), mode, state));
    }
    QIconEngine* clone() const override { return new ImageDessinee(*this); }

private:
    Dessin dessin_;
    int choix_;
};

QToolButton* BoutonImage(QWidget* parent, const QString& nom, ImageDessinee::Dessin dessin, int choix,
                         QSize taille) {
    auto* bouton = new QToolButton(parent);
    bouton->setObjectName(nom);
    bouton->setIcon(QIcon(new ImageDessinee(dessin, choix)));
    bouton->setIconSize(taille);
    bouton->setAutoRaise(true);
    return bouton;
}

QFrame* Liste(QWidget* parent, const QString& nom) {
    auto* liste = new QFrame(parent);
    liste->setObjectName(nom);
    liste->setFrameShape(QFrame::StyledPanel);
    liste->setAutoFillBackground(true);
    auto* colonne = new QVBoxLayout(liste);
    colonne->setContentsMargins(2, 2, 2, 2);
    colonne->setSpacing(1);
    liste->hide();
    return liste;
}

void Fermer(QFrame* liste) {
    if (liste) liste->hide();
}

bool BibliothequeActive() {
    const frm_SVG* fenetre = frm_SVG::Instance();
    const qb::DockingPane* pane =
        fenetre && fenetre->DockingPaneManager ? fenetre->DockingPaneManager->FindPane(kPanneauBibliotheque) : nullptr;
    return pane && pane->Selected();
}

} // namespace

void frm_Controles::CreerPlumes() {
    const struct {
        QWidget* frm_Controles::*cnr;
        QToolButton* frm_Controles::*choisie;
        QFrame* frm_Controles::*selection;
        std::array<QToolButton*, 9> frm_Controles::*images;
        bool variante15;
        void (frm_Controles::*clic)(int);
    } variantes[] = {
        {&frm_Controles::cnrCalli, &frm_Controles::imgCalliSelected, &frm_Controles::cnrCalliSelection,
         &frm_Controles::imgCalli, false, &frm_Controles::imgCalli_Click},
        {&frm_Controles::cnrCalli15, &frm_Controles::imgCalliSelected15, &frm_Controles::cnrCalliSelection15,
         &frm_Controles::imgCalli15, true, &frm_Controles::imgCalli15_Click},
    };
    for (const auto& v : variantes) {
        const QString suffixe = v.variante15 ? QStringLiteral("15") : QString();
        const QSize taille = TaillePicto(v.variante15);
        QWidget* cnr = controles_holder::Conteneur(this, ("cnrCalli" + suffixe).toLatin1().constData());
        cnr->installEventFilter(this);
        this->*v.cnr = cnr;
        QToolButton* choisie = BoutonImage(cnr, "imgCalliSelected" + suffixe, ImagePlume, D::ModeCalligraphie, taille);
        cnr->layout()->addWidget(choisie);
        this->*v.choisie = choisie;
        QFrame* selection = Liste(this, "cnrCalliSelection" + suffixe);
        selection->installEventFilter(this);
        this->*v.selection = selection;
        for (int i = 0; i < kNombrePlumes; ++i) {
            QToolButton* image =
                BoutonImage(selection, QStringLiteral("imgCalli%1(%2)").arg(suffixe).arg(i), ImagePlume, i, taille);
            selection->layout()->addWidget(image);
            (this->*v.images)[size_t(i)] = image;
            const auto clic = v.clic;
            connect(image, &QToolButton::clicked, this, [this, clic, i] { (this->*clic)(i); });
        }
        selection->adjustSize();
        connect(choisie, &QToolButton::clicked, this, [this] { imgCalliSelected_Click(); });
    }
    CreerEnveloppes();
}

void frm_Controles::CreerEnveloppes() {
    const struct {
        QWidget* frm_Controles::*cnr;
        QToolButton* frm_Controles::*choisie;
        QFrame* frm_Controles::*selection;
        std::array<QToolButton*, 11> frm_Controles::*images;
        bool variante15;
        void (frm_Controles::*clic)(int);
    } variantes[] = {
        {&frm_Controles::cnrEnveloppe, &frm_Controles::imgEnveloppeSelected, &frm_Controles::cnrEnveloppeSelection,
         &frm_Controles::imgEnveloppe, false, &frm_Controles::imgEnveloppe_Click},
        {&frm_Controles::cnrEnveloppe15, &frm_Controles::imgEnveloppeSelected15,
         &frm_Controles::cnrEnveloppeSelection15, &frm_Controles::imgEnveloppe15, true,
         &frm_Controles::imgEnveloppe15_Click},
    };
    for (const auto& v : variantes) {
        const QString suffixe = v.variante15 ? QStringLiteral("15") : QString();
        const QSize taille = TaillePicto(v.variante15);
        QWidget* cnr = controles_holder::Conteneur(this, ("cnrEnveloppe" + suffixe).toLatin1().constData());
        cnr->installEventFilter(this);
        this->*v.cnr = cnr;
        QToolButton* choisie =
            BoutonImage(cnr, "imgEnveloppeSelected" + suffixe, ImageEnveloppe, D::GenreEnveloppe, taille);
        cnr->layout()->addWidget(choisie);
        this->*v.choisie = choisie;
        QFrame* selection = Liste(this, "cnrEnveloppeSelection" + suffixe);
        selection->installEventFilter(this);
        this->*v.selection = selection;
        for (int i = 0; i < kNombreEnveloppes; ++i) {
            QToolButton* image = BoutonImage(selection, QStringLiteral("imgEnveloppe%1(%2)").arg(suffixe).arg(i),
                                             ImageEnveloppe, i, taille);
            selection->layout()->addWidget(image);
            (this->*v.images)[size_t(i)] = image;
            const auto clic = v.clic;
            connect(image, &QToolButton::clicked, this, [this, clic, i] { (this->*clic)(i); });
        }
        selection->adjustSize();
        connect(choisie, &QToolButton::clicked, this, [this] { imgEnveloppeSelected_Click(); });
    }
}

QFrame* frm_Controles::ListeCalli() const { return D::VarianteRuban15 ? cnrCalliSelection15 : cnrCalliSelection; }
QFrame* frm_Controles::ListeEnveloppe() const {
    return D::VarianteRuban15 ? cnrEnveloppeSelection15 : cnrEnveloppeSelection;
}

// The list goes right under the ribbon control, in the main window.
void frm_Controles::OuvrirListe(QFrame* liste, int32_t idControle) {
    if (!liste) return;
    frm_SVG* fenetre = frm_SVG::Instance();
    if (fenetre && liste->parentWidget() != fenetre) liste->setParent(fenetre);
    const qb::CommandBarControl* controle =
        fenetre && fenetre->CommandBars ? fenetre->CommandBars->FindControl(idControle) : nullptr;
    const QRect r = controle ? controle->Rect() : QRect();
    if (!r.isEmpty()) liste->move(r.left(), r.bottom() + 1);
    liste->show();
    liste->raise();
}

void frm_Controles::cnrCalli_MouseDown() { OuvrirListe(ListeCalli(), kControlePlume); }
void frm_Controles::cnrEnveloppe_MouseDown() { OuvrirListe(ListeEnveloppe(), kControleEnveloppe); }

void frm_Controles::imgCalliSelected_Click() {
    Fermer(cnrEnveloppeSelection);
    Fermer(cnrEnveloppeSelection15);
    cnrCalli_MouseDown();
}

void frm_Controles::imgEnveloppeSelected_Click() {
    Fermer(cnrCalliSelection);
    Fermer(cnrCalliSelection15);
    cnrEnveloppe_MouseDown();
}

// A press on a hosted container opens its list; a click on a list's
// background (outside its pictures) closes it.
bool frm_Controles::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == cnrCalli || watched == cnrCalli15) cnrCalli_MouseDown();
        else if (watched == cnrEnveloppe || watched == cnrEnveloppe15) cnrEnveloppe_MouseDown();
        else if (auto* liste = qobject_cast<QFrame*>(watched);
                 liste && (liste == cnrCalliSelection || liste == cnrCalliSelection15 ||
                           liste == cnrEnveloppeSelection || liste == cnrEnveloppeSelection15))
            liste->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void frm_Controles::ChoisirPlume(int index, QToolButton* choisie, QFrame* selection,
                                 const std::array<QToolButton*, 9>& images) {
    if (index < 0 || index >= kNombrePlumes) return;
    D::ModeCalligraphie = index;
    if (choisie && images[size_t(index)]) choisie->setIcon(images[size_t(index)]->icon());
    if (selection) selection->hide();
    D::PlumeSuitTrait = vb::ToBool16(index == 1);
    main_window::Redessiner(true);
}

void frm_Controles::imgCalli_Click(int index) { ChoisirPlume(index, imgCalliSelected, cnrCalliSelection, imgCalli); }

void frm_Controles::imgCalli15_Click(int index) {
    ChoisirPlume(index, imgCalliSelected15, cnrCalliSelection15, imgCalli15);
}

// Envelope 0 switches the vector brush off: its pending result is dropped
// while the brush is active, kept otherwise. Another envelope shows the
// shape library and applies the brush along the current object, taken as
// the guide when the brush had no envelope yet.
void frm_Controles::ChoisirEnveloppe(int index, QToolButton* choisie, QFrame* selection,
                                     const std::array<QToolButton*, 11>& images) {
    if (index < 0 || index >= kNombreEnveloppes) return;
    const int32_t precedente = D::GenreEnveloppe;
    D::GenreEnveloppe = index;
    D::TraitPVNouveau = D::TraitPVProlonge = vb::False;
    const int32_t mode = D::Choix5220;
    const bool actif = vb::IsTrue(D::Choix6303);
    const bool formes = D::FormesPinceauSVG.size() > 1;
    const bool apercu = D::CheminApercuPV != nullptr;
    if (index == 0) {
        frm_RotatePV::Decharger();
        if (actif) {
            if (mode == 1 && formes) mod_PinceauPV_SVG::AnnulerPinceauSVG();
            else if (mode == 0 && apercu) mod_PinceauPV_Forme::AnnulerPV();
        } else {
            if (mode == 1 && formes) mod_PinceauPV_SVG::InsererFormesPinceau();
            else if (mode == 2 && formes) mod_PinceauPV_Motif::InsererMotifs();
            else if (mode == 0 && apercu) mod_PinceauPV_Forme::TerminerPV();
        }
    } else {
        if (!BibliothequeActive()) {
            main_window::SelectPane(kPanneauBibliotheque);
            frm_Shape::SelectionnerDossier(1);
        }
        if (mode == 1 || mode == 2) {
            if (precedente == 0) {
                mod_PinceauPV_Forme::PlacerObjetAuPremierPlan();
                mod_PinceauPV_Forme::LirePointsGuide();
                if (actif) mod_PinceauPV_SVG::ChargerPinceauSVG();
            }
            mod_PinceauPV_SVG::RecalculerPinceauSVG();
            frm_RotatePV::Decharger();
        } else {
            if (precedente == 0 && D::ObjetCourant > 0) {
                mod_PinceauPV_Forme::PlacerObjetAuPremierPlan();
                mod_PinceauPV_Forme::LirePointsGuide();
                if (actif) mod_PinceauPV_Forme::ChargerFormePV();
            }
            mod_PinceauPV_Forme::RedessinerPVEnCours();
        }
        frm_Shape::ModifierPanel();
    }
    frm_Shape::ModifierAffichage();
    if (choisie && images[size_t(index)]) choisie->setIcon(images[size_t(index)]->icon());
    if (selection) selection->hide();
    main_window::FocusCanevas();
}

void frm_Controles::imgEnveloppe_Click(int index) {
    ChoisirEnveloppe(index, imgEnveloppeSelected, cnrEnveloppeSelection, imgEnveloppe);
}

void frm_Controles::imgEnveloppe15_Click(int index) {
    ChoisirEnveloppe(index, imgEnveloppeSelected15, cnrEnveloppeSelection15, imgEnveloppe15);
}
