/*
 * Lets the user shape a pressure profile by dragging four handles around a strip: two slide along
 * it for the lengths and two move up and down its sides for the levels. The handles send their
 * mouse events through the window's event filter, which leads to the press, move and release
 * methods. A press stores the grab point in the shared mouse state, a move shifts the handle and
 * redraws the profile, and only the release writes the result to the shared settings. Those
 * settings place the handles again when the window is next created.
 */
#include "brushes/frm_Pression.h"

#include "brushes/state_pression.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "i18n/mod_Caption.h"
#include "ui/frm_Vignette.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace D = mod_Declaration;

namespace frm_Pression {

namespace {

// Becomes null by itself when the window is deleted on closing, so the next AfficherEnfant creates
// a fresh one.
QPointer<Fenetre> g_instance;

// Indexes both poignees_ and positions_, which must keep this same order.
enum { LenIn, LenOut, NivIn, NivOut };

constexpr int kCote = 9;                              // a handle's side
constexpr QSize kTailleFenetre(473, 50);
constexpr QRect kBande(8, 0, 457, 49);                // the strip in the window
// The handle is 9 wide, so it ends at 473, the window's right edge.
constexpr int kGaucheNivOut = 464;
constexpr QPoint kPlaceFenetre(34, 104);              // from the main window's top left
const QColor kRepos(0xE0, 0xE0, 0xE0);
const QColor kSurvol(255, 0, 0);

bool Vertical(int indice) { return indice == NivIn || indice == NivOut; }

// Screen twips per pixel (15 at 96 dots per inch).
float TwipsParPixel() { return 15.0f * (D::EchelleEcran > 0 ? D::EchelleEcran : 1.0f); }

// The strip: it shows the last profile drawn.
class Bande : public QWidget {
public:
    Bande(Fenetre& f, QWidget* parent) : QWidget(parent), fenetre_(f) {
        setObjectName(QStringLiteral("picPression"));
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), fenetre_.Profil());
    }

private:
    Fenetre& fenetre_;
};

} // namespace

Fenetre::Fenetre(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frm_Pression"));
    setAttribute(Qt::WA_DeleteOnClose);
    g_instance = this;
    setFixedSize(kTailleFenetre);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(fond);

    picPression = new Bande(*this, this);
    picPression->setGeometry(kBande);
    picPression->installEventFilter(this);
    auto poignee = [this](const char* nom, QWidget* parent) {
        auto* p = new QWidget(parent);
        p->setObjectName(QString::fromLatin1(nom));
        p->resize(kCote, kCote);
        p->setAutoFillBackground(true);
        p->setMouseTracking(true);
        p->installEventFilter(this);
        Colorer(p, false);
        return p;
    };
    picLenIn = poignee("picLenIn", picPression);
    picLenOut = poignee("picLenOut", picPression);
    // The level handles belong to the window and the length handles to the strip. As the strip
    // starts at the window's top, vertical positions mean the same in both.
    picNivIn = poignee("picNivIn", this);
    picNivOut = poignee("picNivOut", this);
    poignees_[LenIn] = picLenIn;
    poignees_[LenOut] = picLenOut;
    poignees_[NivIn] = picNivIn;
    poignees_[NivOut] = picNivOut;
    // Comes last because placing the handles needs poignees_ filled.
    Form_Load();
}

void Fenetre::Form_Load() {
    if (parentWidget()) move(parentWidget()->mapToGlobal(kPlaceFenetre));
    const float largeur = float(picPression->width());
    Placer(LenIn, D::LongueurEntree * largeur);
    // The position is the handle's left edge, so a length of 1 puts it at 457 - 9 = 448, wholly
    // inside the strip.
    Placer(LenOut, D::LongueurSortie * largeur - kCote);
    // The level handles stand where their stored levels put them, so that a
    // release without a move keeps the level the user set.
    const float plage = float(picPression->height() - 8);
    Placer(NivIn, (1.0f - std::clamp(D::NiveauEntree, 0.0f, 1.0f)) * plage);
    Placer(NivOut, (1.0f - std::clamp(D::NiveauSortie, 0.0f, 1.0f)) * plage);
    setWindowTitle(QStringLiteral("  ") + mod_Caption::CaptionOuVide(397));
    DrawPP();
}

// The exact position is kept apart from the widget's, which is rounded to whole pixels. Small
// moves therefore add up instead of being lost.
void Fenetre::Placer(int indice, float a) {
    positions_[indice] = a;
    QWidget* p = poignees_[indice];
    const int entier = int(std::lround(a));
    if (indice == NivIn) p->move(0, entier);
    else if (indice == NivOut) p->move(kGaucheNivOut, entier);
    else p->move(entier, 0);
}

float Fenetre::Position(const QWidget* poignee) const {
    const int i = Indice(poignee);
    return i < 0 ? 0 : positions_[i];
}

int Fenetre::Indice(const QWidget* poignee) const {
    for (int i = 0; i < 4; ++i)
        if (poignees_[i] == poignee) return i;
    return -1;
}

void Fenetre::DrawPP() {
    // The profile is redrawn whole on each call: one line rises from the left level to the first
    // length handle, the other falls from the second to the right level.
    profil_ = QImage(picPression->size(), QImage::Format_RGB32);
    profil_.fill(palette().color(QPalette::Base));
    QPainter g(&profil_);
    g.setPen(Qt::black);
    g.drawLine(QPointF(0, positions_[NivIn]), QPointF(positions_[LenIn], 0));
    g.drawLine(QPointF(positions_[LenOut] + 7, 0), QPointF(picPression->width(), positions_[NivOut]));
    g.end();
    picPression->update();
}

void Fenetre::Colorer(QWidget* poignee, bool survol) {
    QPalette p = poignee->palette();
    p.setColor(QPalette::Window, survol ? kSurvol : kRepos);
    poignee->setPalette(p);
}

void Fenetre::Poignee_MouseDown(QWidget* poignee, float X, float Y) {
    (void)poignee;
    D::SourisPixelX = int32_t(std::lround(X));
    D::SourisPixelY = int32_t(std::lround(Y));
}

void Fenetre::Poignee_MouseMove(QWidget* poignee, bool bouton, float X, float Y) {
    const int i = Indice(poignee);
    if (i < 0) return;
    Colorer(poignee, true);
    poignee->setCursor(D::CurseurFleche.value_or(QCursor(Qt::ArrowCursor)));
    if (!bouton) return;
    const float a = positions_[i];
    // The coordinates are relative to the handle, which moves along, so this is the distance still
    // separating the pointer from the point first grabbed.
    const float d = Vertical(i) ? Y - float(D::SourisPixelY) : X - float(D::SourisPixelX);
    const float largeur = float(picPression->width()), hauteur = float(picPression->height());
    bool refuse = false;
    switch (i) {
    // Past a limit, only a move going further out is refused, so the handle can always come back.
    // With LenIn at 100, LenOut at 115 may go right but not left, since 100 + 20 is more than 115.
    case LenIn: refuse = (a < 0 && d < 0) || (a > positions_[LenOut] - 10 && d > 0); break;
    case LenOut: refuse = (a > largeur - 10 && d > 0) || (positions_[LenIn] + 20 > a && d < 0); break;
    default: refuse = (a < 0 && d < 0) || (a > hauteur - 10 && d > 0); break;
    }
    if (refuse) return;
    Placer(i, a + d / TwipsParPixel());
    DrawPP();
}

void Fenetre::Poignee_MouseUp(QWidget* poignee) {
    const int i = Indice(poignee);
    if (i < 0) return;
    const float a = positions_[i];
    const float largeur = float(picPression->width());
    const float niveau = std::clamp(1.0f - a / float(picPression->height() - 8), 0.0f, 1.0f);
    switch (i) {
    case LenIn: D::LongueurEntree = std::max(0.0f, a / largeur); break;
    case LenOut: {
        const float l = a / largeur;
        // The handle's width keeps its left edge from reaching the end, so the last stretch counts
        // as the full length: 448 / 457 is about 0.98 and is stored as 1.
        D::LongueurSortie = l > 0.97f ? 1.0f : l;
        break;
    }
    case NivIn: D::NiveauEntree = niveau; break;
    case NivOut: D::NiveauSortie = niveau; break;
    default: break;
    }
    // Comes after the settings are stored, so that the call finds the new values.
    if (D::RejeuTrace != vb::False) frm_Vignette::Courbe2DataMouse();
}

void Fenetre::picPression_MouseMove() {
    // A handle turns red when the pointer moves over it and nothing signals its leaving; the first
    // move over the strip restores them.
    for (QWidget* p : poignees_) Colorer(p, false);
    picPression->setCursor(D::CurseurFleche.value_or(QCursor(Qt::ArrowCursor)));
}

bool Fenetre::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    const bool poignee = Indice(w) >= 0;
    if (poignee || watched == picPression) {
        auto* e = dynamic_cast<QMouseEvent*>(event);
        // Anything but a mouse event, painting included, takes its normal course.
        if (!e) return QWidget::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (poignee) Poignee_MouseDown(w, float(e->position().x()), float(e->position().y()));
            // A press or release on a handle stops here, whereas one on the bare strip goes on to
            // the strip itself.
            return poignee;
        case QEvent::MouseMove:
            if (poignee)
                Poignee_MouseMove(w, e->buttons() != Qt::NoButton, float(e->position().x()),
                                  float(e->position().y()));
            else picPression_MouseMove();
            return true;
        case QEvent::MouseButtonRelease:
            if (poignee) Poignee_MouseUp(w);
            return poignee;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AfficherEnfant(QWidget* owner) {
    if (!g_instance) g_instance = new Fenetre(owner);
    g_instance->show();
    g_instance->raise();
}

// Deleting null does nothing, so this may be called with no window open.
void Decharger() { delete g_instance.data(); }

Fenetre* Instance() { return g_instance.data(); }

} // namespace frm_Pression
