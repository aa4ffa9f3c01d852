/*
 * Draws and edits the brush tip through any number of editors that share one state. The
 * constructor registers the editor in a list, and the drawing and read-out methods walk that list,
 * so a change made in one editor shows in the others. Pointer handlers alter the shared handles
 * and the mod_Declaration values, then redraw; slider handlers write the diameter or hardness,
 * then copy the position across. The tip bitmap is rebuilt when the pointer or slider is released,
 * not during the drag. A press relies on hover flags set by an earlier move without a button.
 */
#include "ui/frm_Curseur.h"

#include "brushes/mod_Brosse.h"
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "document/mod_Matrice.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <vector>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

constexpr double kPi = 3.14159265;
constexpr int kCoteApercu = 76;
constexpr int kLargeurProfil = 60, kHauteurProfil = 53;
const QColor kJaune(255, 255, 0);
const QColor kFond(128, 128, 128);

// What both editors share: the handles of the preview (stored unturned) and
// of the profile box, their hover and grab flags, the profile levels and the
// last pointer position of a drag.
struct Poignees {
    // Rectangles ignore the tip's angle: the painter turns them when drawing, and VersPoignees
    // turns the pointer back for hit tests.
    std::array<QRectF, 2> apercu;
    std::array<bool, 2> survol{}, prise{};
    std::array<QRectF, 2> profil;
    std::array<bool, 2> survolProfil{}, priseProfil{};
    // Levels are in profile box pixels counted from the top, so the edge starts at the bottom (53)
    // and the centre at the top (0).
    float niveauBord = kHauteurProfil, niveauCentre = 0;
    // 76 * 0.7 is 53.2, rounded to 53. The preview keeps this size whatever the real brush
    // diameter is.
    int32_t diametreApercu = vb::CLng(kCoteApercu * 0.7);
    // Holds the pixels of whichever box was used last; a press in either box sets it again before
    // the drag goes on.
    QPointF derniere;
    bool enfoncee = false;
};
Poignees g;

std::vector<QPointer<frm_Curseur>>& Editeurs() {
    static std::vector<QPointer<frm_Curseur>> editeurs;
    return editeurs;
}

template <typename F>
void PourChaque(F f) {
    // The callback must not create or destroy an editor, because that changes the list during the
    // walk.
    for (const QPointer<frm_Curseur>& e : Editeurs())
        if (e) f(*e);
}

QPointF Centre() { return QPointF(kCoteApercu / 2, kCoteApercu / 2); }

// The pointer in the handles' unturned space.
QTransform VersPoignees() {
    // Uses the angle with the opposite sign to DessinerApercu, so a pointer over a turned handle
    // lands in its stored rectangle.
    QTransform M;
    mod_Matrice::TournerMatricePoint(M, D::AnglePinceau, float(Centre().x()), float(Centre().y()));
    return M;
}

// Centres two 8 pixel squares on the ends of the vertical axis. A diameter of 53 puts their
// centres at y 11.5 and 64.5, around the middle at 38.
void Poignee(double diametre) {
    const QPointF c = Centre();
    g.apercu[0] = QRectF(c.x() - 4, c.y() - diametre / 2 - 4, 8, 8);
    g.apercu[1] = QRectF(c.x() - 4, c.y() + diametre / 2 - 4, 8, 8);
}

QBrush BrossePoignee(bool survolee) { return survolee ? QBrush(QColor(255, 0, 0)) : QBrush(QColor(0, 0, 0, 0x50)); }

// A box that draws a picture and hands its pointer events on.
class Boite : public QWidget {
public:
    Boite(QWidget* parent, QSize taille) : QWidget(parent) {
        setFixedSize(taille);
        // Without tracking, moves would arrive only with a button down, the hover flags would
        // never be set and no handle could be grabbed.
        setMouseTracking(true);
    }
    QImage image;
    std::function<void(QPointF)> appui, relache;
    // The flag tells whether a button is down during the move.
    std::function<void(QPointF, bool)> mouvement;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (appui) appui(e->position());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (mouvement) mouvement(e->position(), e->buttons() != Qt::NoButton);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (relache) relache(e->position());
    }
};

QImage DessinerApercu() {
    QImage image(kCoteApercu, kCoteApercu, QImage::Format_ARGB32);
    image.fill(kJaune);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QTransform M;
    mod_Matrice::TournerMatricePoint(M, -D::AnglePinceau, float(Centre().x()), float(Centre().y()));
    p.setTransform(M);
    const int32_t d = g.diametreApercu;
    // The ratio is a percentage: at 50, 53 * 50 = 2650 and the division by 100 gives a height of
    // 26.
    const int32_t h = vb::IntDiv(vb::CLng(double(d) * D::RapportEllipsePinceau), 100);
    const int32_t a = vb::IntDiv(d, 2);
    const double cx = Centre().x(), cy = Centre().y();
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QRectF(cx - a, cy - vb::IntDiv(h, 2), d, h));
    // The line runs 10 pixels past the ellipse at both ends; the arrowhead on one end makes the
    // angle readable even when the tip is round.
    p.drawLine(QPointF(cx - a - 10, cy), QPointF(cx + a + 10, cy));
    p.drawLine(QPointF(cx + a + 5, cy - 2), QPointF(cx + a + 10, cy));
    p.drawLine(QPointF(cx + a + 5, cy + 2), QPointF(cx + a + 10, cy));
    for (size_t i = 0; i < 2; ++i) p.fillRect(g.apercu[i], BrossePoignee(g.survol[i]));
    return image;
}

// Levels 53 and 0 are passed on as 255 and 0. With ecrireTable false the existing table is only
// drawn, so opening an editor does not alter it.
QImage DessinerProfil(bool ecrireTable) {
    QImage image(kLargeurProfil, kHauteurProfil, QImage::Format_ARGB32);
    image.fill(kJaune);
    QPainter p(&image);
    // The strips are in box pixels and must be painted before the scale below is set.
    for (size_t i = 0; i < 2; ++i) p.fillRect(g.profil[i], BrossePoignee(g.survolProfil[i]));
    // The curve through edge, centre, edge becomes the profile table.
    if (ecrireTable)
        mod_Curseur::CalculerTableProfil(g.niveauBord * 255.0 / kHauteurProfil, g.niveauCentre * 255.0 / kHauteurProfil);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kLargeurProfil / 510.0, kHauteurProfil / 255.0);
    // Width 0 makes a cosmetic pen, which stays one pixel wide under the uneven scale.
    QPen stylo(Qt::black, 0);
    p.setPen(stylo);
    QPolygonF courbe;
    for (int t = 0; t <= 510; ++t) {
        // The table runs from centre (0) to edge (255) and is mirrored: t = 0 reads entry 255, t =
        // 255 entry 0 and t = 510 entry 255 again.
        const int i = t <= 255 ? 255 - t : t - 255;
        courbe << QPointF(t, D::TableProfil[size_t(i)]);
    }
    p.drawPolyline(courbe);
    return image;
}

// Serves changes of diameter or hardness; a release in the preview or the profile box calls
// CreerBitmapCurseur alone.
void Reconstruire() {
    mod_Curseur::CalculerProfilOpacite();
    mod_Curseur::CreerBitmapCurseur();
}

} // namespace

frm_Curseur::frm_Curseur(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_Curseur"));
    Editeurs().push_back(this);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kFond);
    setPalette(palette);
    setFixedSize(240, 180);

    auto etiquette = [this](const char* nom, int y, int caption) {
        auto* l = new QLabel(mod_Caption::CaptionOuVide(caption), this);
        l->setObjectName(QLatin1String(nom));
        l->setGeometry(8, y, 120, 16);
        l->setStyleSheet(QStringLiteral("color: #C0FFC0"));
        return l;
    };
    auto lecture = [this](const char* nom, int y) {
        auto* t = new QLineEdit(QStringLiteral("0"), this);
        t->setObjectName(QLatin1String(nom));
        t->setReadOnly(true);
        t->setFrame(false);
        t->setAlignment(Qt::AlignCenter);
        t->setGeometry(136, y, 40, 19);
        t->setStyleSheet(QStringLiteral("background: #808080; color: #FFFF00"));
        return t;
    };
    auto glissiere = [this](const char* nom, int y, double max) {
        auto* s = new qb::Slider(this);
        s->setObjectName(QLatin1String(nom));
        // The range up to 1000 starts at 1, the one up to 100 at 0.
        s->SetRange(max > 100 ? 1 : 0, max);
        s->setGeometry(8, y, 128, 20);
        return s;
    };
    lblRad = etiquette("lblRad", 8, 382);
    SliderRad = glissiere("SliderRad", 24, 1000);
    txtDiam = lecture("txtDiam", 24);
    lblDur = etiquette("lblDur", 132, 383);
    SliderDur = glissiere("SliderDur", 150, 100);
    txtDur = lecture("txtDur", 150);

    auto* apercu = new Boite(this, QSize(kCoteApercu, kCoteApercu));
    apercu->setObjectName(QStringLiteral("picCurseur"));
    apercu->move(8, 48);
    apercu->appui = [this](QPointF p) { picCurseur_MouseDown(p); };
    apercu->mouvement = [this](QPointF p, bool) { picCurseur_MouseMove(p); };
    apercu->relache = [this](QPointF) { picCurseur_MouseUp(); };
    picCurseur = apercu;

    picCurseurView = new QLabel(this);
    picCurseurView->setObjectName(QStringLiteral("picCurseurView"));
    picCurseurView->setGeometry(88, 48, kCoteApercu, kCoteApercu);
    picCurseurView->setStyleSheet(QStringLiteral("background: white"));

    auto* profil = new Boite(this, QSize(kLargeurProfil, kHauteurProfil));
    profil->setObjectName(QStringLiteral("picProfile"));
    profil->move(172, 48);
    profil->appui = [this](QPointF p) { picProfile_MouseDown(p); };
    profil->mouvement = [this](QPointF p, bool bouton) { picProfile_MouseMove(p, bouton); };
    profil->relache = [this](QPointF) { picProfile_MouseUp(); };
    picProfile = profil;

    SliderRad->PositionChange_ = [this] { SliderRad_OnPositionChange(); };
    SliderRad->MouseUp_ = [this] { SliderRad_OnMouseUp(); };
    SliderDur->PositionChange_ = [this] { SliderDur_OnPositionChange(); };
    SliderDur->MouseUp_ = [this] { SliderDur_OnMouseUp(); };

    // While the flag is set the change handlers return at once, so loading the positions neither
    // rewrites the tip's values nor spends IgnorerChangementPosition.
    synchro_ = true;
    // The slider never starts below diameter 2, while the read-out shows the stored value: a
    // stored 1 reads 1 with the slider placed for 2.
    SliderRad->SetPosition(mod_Curseur::PositionDeDiametre(std::max(2, D::TaillePinceau)));
    SliderDur->SetPosition(D::DuretePinceau);
    synchro_ = false;
    txtDiam->setText(QString::number(D::TaillePinceau));
    txtDur->setText(QString::number(D::DuretePinceau));
    // The handles are shared, so only the first editor creates them; a later one keeps the
    // positions already dragged to.
    if (g.profil[0].isNull()) CreerPoigneesProfil();
    if (g.apercu[0].isNull()) InitialiserPoignees();
    static_cast<Boite*>(picCurseur)->image = DessinerApercu();
    static_cast<Boite*>(picProfile)->image = DessinerProfil(false);
    if (!D::ImagePointe.isNull()) AfficherPointe(D::ImagePointe);
}

frm_Curseur::~frm_Curseur() {
    auto& e = Editeurs();
    // The base class destructor has not run yet, so the guarded pointer in the list still equals
    // this one and can be found.
    e.erase(std::remove(e.begin(), e.end(), QPointer<frm_Curseur>(this)), e.end());
}

frm_Curseur& frm_Curseur::Charger() {
    if (frm_Curseur* e = Instance()) return *e;
    // The constructor registers the new editor, so the next call returns the same one. It has no
    // parent, so Qt will not delete it unless it is given one.
    return *new frm_Curseur;
}

frm_Curseur* frm_Curseur::Instance() {
    for (const QPointer<frm_Curseur>& e : Editeurs())
        if (e) return e.data();
    return nullptr;
}

void frm_Curseur::AfficherPointe(const QImage& image) {
    PourChaque([&](frm_Curseur& e) {
        QPixmap vue(kCoteApercu, kCoteApercu);
        vue.fill(Qt::white);
        QPainter p(&vue);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, kCoteApercu, kCoteApercu), image);
        // Drawing must be finished before the label takes its copy of the pixmap.
        p.end();
        e.picCurseurView->setPixmap(vue);
    });
}

void frm_Curseur::AfficherDiametre(int32_t diametre) {
    PourChaque([&](frm_Curseur& e) { e.txtDiam->setText(QString::number(diametre)); });
}

void frm_Curseur::AfficherDurete(int32_t durete) {
    PourChaque([&](frm_Curseur& e) { e.txtDur->setText(QString::number(durete)); });
}

// The member pointer selects which slider to move. Raising synchro_ in the receiving editor stops
// its change handler from setting the value again and passing it back.
void frm_Curseur::Synchroniser(qb::Slider* frm_Curseur::*slider, double position) {
    PourChaque([&](frm_Curseur& e) {
        if (&e == this) return;
        e.synchro_ = true;
        (e.*slider)->SetPosition(position);
        e.synchro_ = false;
    });
}

void frm_Curseur::ReglerRayon(double position) {
    // Only the first editor's change acts (without an editor the value is set
    // as its change would); the flag is spent even when the position does not
    // move, so that it never swallows the user's next move.
    if (frm_Curseur* e = Instance()) {
        e->SliderRad->SetPosition(position);
        // Needed although the change handler also synchronises: when IgnorerChangementPosition is
        // set, that handler returns before it reaches the other editors.
        e->Synchroniser(&frm_Curseur::SliderRad, position);
    } else if (!vb::IsTrue(D::IgnorerChangementPosition)) {
        D::TaillePinceau = mod_Curseur::DiametreDePosition(position);
        mod_Curseur::NormaliserDiametre();
    }
    D::IgnorerChangementPosition = vb::False;
}

void frm_Curseur::ReglerDurete(double position) {
    if (frm_Curseur* e = Instance()) {
        e->SliderDur->SetPosition(position);
        e->Synchroniser(&frm_Curseur::SliderDur, position);
    } else if (!vb::IsTrue(D::IgnorerChangementPosition)) {
        D::DuretePinceau = vb::CLng(position);
    }
    D::IgnorerChangementPosition = vb::False;
}

void frm_Curseur::SliderRad_OnPositionChange() {
    // Tested before the ignore flag, so a copied position does not use up a flag meant for another
    // change.
    if (synchro_) return;
    if (vb::IsTrue(D::IgnorerChangementPosition)) {
        D::IgnorerChangementPosition = vb::False;
        return;
    }
    D::TaillePinceau = mod_Curseur::DiametreDePosition(SliderRad->Position());
    // Runs before the read-out, which therefore shows the normalised diameter; the other sliders
    // receive the position as it was moved.
    mod_Curseur::NormaliserDiametre();
    AfficherDiametre(D::TaillePinceau);
    Synchroniser(&frm_Curseur::SliderRad, SliderRad->Position());
}

void frm_Curseur::SliderRad_OnMouseUp() {
    Reconstruire();
    // The stamp is prepared only after the tip has been rebuilt for the new diameter.
    if (D::SousModeOutil == RetouchePinceau && D::ModePinceau == 6) mod_Brosse::PreparerTampon(true);
    AfficherDiametre(D::TaillePinceau);
}

void frm_Curseur::SliderDur_OnPositionChange() {
    if (synchro_) return;
    if (vb::IsTrue(D::IgnorerChangementPosition)) {
        D::IgnorerChangementPosition = vb::False;
        return;
    }
    D::DuretePinceau = vb::CLng(SliderDur->Position());
    AfficherDurete(D::DuretePinceau);
    Synchroniser(&frm_Curseur::SliderDur, SliderDur->Position());
}

void frm_Curseur::SliderDur_OnMouseUp() {
    // Read again on release, so a change that the ignore flag swallowed still reaches the
    // hardness.
    D::DuretePinceau = vb::CLng(SliderDur->Position());
    AfficherDurete(D::DuretePinceau);
    Reconstruire();
}

void frm_Curseur::picCurseur_MouseDown(QPointF p) {
    g.enfoncee = true;
    // A grab is the hover state at the moment of the press. With no handle under the pointer, the
    // call below turns the tip towards it at once, which needs enfoncee already set.
    g.prise = g.survol;
    if (!g.prise[0] && !g.prise[1]) picCurseur_MouseMove(p);
    g.derniere = p;
}

void frm_Curseur::picCurseur_MouseMove(QPointF pointeur) {
    const QTransform M = VersPoignees();
    // Both points are turned back, so dy measures movement along the flattened axis at any tip
    // angle.
    const QPointF P = M.map(pointeur), Q = M.map(g.derniere);
    const double dy = P.y() - Q.y();
    const double cy = Centre().y();
    auto aplatir = [&](double dy0, double dy1) {
        // The ratio is the pointer's distance from the middle against half the preview diameter:
        // at y 18 the distance is 20, and 20 * 200 / 53 rounds to 75.
        D::RapportEllipsePinceau = vb::CLng(std::abs(P.y() - cy) * 100 * 2 / g.diametreApercu);
        g.apercu[0].translate(0, dy0);
        g.apercu[1].translate(0, dy1);
        // Advances only on an accepted step, so after a refused one the handle waits until the
        // pointer comes back to it.
        g.derniere = pointeur;
    };
    if (g.enfoncee && g.prise[0]) {
        // Stops outward steps at y 10 and inward ones at 36; steps back into the range pass. The
        // other handle mirrors this with 66 and 40, and both move by opposite amounts.
        if (!((P.y() <= 10 && dy <= 0) || (P.y() >= 36 && dy >= 0))) aplatir(dy, -dy);
    } else if (g.enfoncee && g.prise[1]) {
        if (!((P.y() >= 2 * cy - 10 && dy >= 0) || (P.y() <= 40 && dy <= 0))) aplatir(-dy, dy);
    } else if (g.enfoncee) {
        // Uses the raw pointer, because P already contains the current angle. A further half turn
        // is added when the pointer is level with or above the middle.
        double angle = mGDIPlus::CalculerAngle(pointeur.x() - Centre().x(), pointeur.y() - cy) + kPi;
        if (pointeur.y() <= cy) angle += kPi;
        D::AnglePinceau = float(angle);
        g.derniere = pointeur;
    } else {
        // Hover is left alone while a button is down, so a handle stays highlighted throughout its
        // drag.
        for (size_t i = 0; i < 2; ++i) g.survol[i] = g.apercu[i].contains(P);
    }
    TracerPicCurseur();
}

void frm_Curseur::picCurseur_MouseUp() {
    mod_Curseur::CreerBitmapCurseur();
    // The grab flags may stay set, since they count only while enfoncee is true.
    g.enfoncee = false;
}

void frm_Curseur::picProfile_MouseDown(QPointF p) {
    g.priseProfil = g.survolProfil;
    // With no strip grabbed this moves nothing, but it still redraws and so rewrites the profile
    // table from the current levels.
    if (!g.priseProfil[0] && !g.priseProfil[1]) picProfile_MouseMove(p, true);
    g.derniere = p;
}

void frm_Curseur::picProfile_MouseMove(QPointF p, bool bouton) {
    double dy = p.y() - g.derniere.y();
    if (bouton && g.priseProfil[0]) {
        // A step past the bottom is dropped whole, not shortened: from level 50 a step of 5 leaves
        // 50. The centre strip does the same at the top.
        if (g.niveauBord + dy > kHauteurProfil) dy = 0;
        g.profil[0].translate(0, dy);
        g.niveauBord += float(dy);
    } else if (bouton && g.priseProfil[1]) {
        if (g.niveauCentre + dy < 0) dy = 0;
        g.profil[1].translate(0, dy);
        g.niveauCentre += float(dy);
    } else if (!bouton) {
        for (size_t i = 0; i < 2; ++i) g.survolProfil[i] = g.profil[i].contains(p);
    }
    TracerPicProfile();
    // Follows the pointer on each call, even after a dropped step, unlike the preview.
    g.derniere = p;
}

// The table was already rewritten during the moves, so only the bitmap remains to be made.
void frm_Curseur::picProfile_MouseUp() { mod_Curseur::CreerBitmapCurseur(); }

void frm_Curseur::TracerPicCurseur() {
    // Drawn once from the shared state, then handed to the editors.
    const QImage image = DessinerApercu();
    PourChaque([&](frm_Curseur& e) {
        static_cast<Boite*>(e.picCurseur)->image = image;
        e.picCurseur->update();
    });
}

void frm_Curseur::TracerPicProfile() {
    const QImage image = DessinerProfil(true);
    PourChaque([&](frm_Curseur& e) {
        static_cast<Boite*>(e.picProfile)->image = image;
        e.picProfile->update();
    });
}

void frm_Curseur::ResetFormeCurseur() {
    // Angle and ratio are set first, so that InitialiserCurseur starts from a round, unturned tip.
    D::AnglePinceau = 0;
    D::RapportEllipsePinceau = 100;
    mod_Curseur::InitialiserCurseur();
}

void frm_Curseur::InitialiserPoignees() { Poignee(g.diametreApercu); }

void frm_Curseur::CreerPoigneesCurseur() {
    // Same formula as the ellipse height in DessinerApercu, which keeps the handles on its ends:
    // ratio 50 gives 26, with centres at y 25 and 51.
    Poignee(vb::IntDiv(vb::CLng(double(g.diametreApercu) * D::RapportEllipsePinceau), 100));
}

void frm_Curseur::CreerPoigneesProfil() {
    // The strips lie where the starting levels 53 and 0 put them; the levels themselves are not
    // touched here.
    g.profil[0] = QRectF(0, kHauteurProfil - 4, kLargeurProfil, 4);
    g.profil[1] = QRectF(0, 0, kLargeurProfil, 4);
}

