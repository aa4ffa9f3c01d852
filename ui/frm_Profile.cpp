/*
 * Edits a curve with the mouse and turns it into the current object's ProfilGradient. The event
 * filter converts pointer positions to box units and calls the mouse handlers, which change
 * Points; drawCubicSpline then redraws the box and, through DrawRGB, rewrites the profile.
 * Dragging an inner point also starts a preview job, which takes its input from a mutex-guarded
 * Apercu and leaves its picture there for the callback. D::ActionEnCours is set while a job runs
 * and holds back a second job, a new press and the final rebuild that Timer1 does after the
 * release.
 */
#include "ui/frm_Profile.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/tool_modes.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/mod_GradientImage.h"
#include "filters/state_filters.h"
#include "i18n/mod_Caption.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Attributs.h"
#include "vector/mod_Texture.h"

#include <QBrush>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>
#include <mutex>
#include <optional>

using mod_Caption::CaptionOuDessin;

namespace {

namespace D = mod_Declaration;

// A QPointer becomes null by itself when the dialog is deleted, so Instance() cannot return a
// dangling pointer.
QPointer<frm_Profile> g_instance;

constexpr int32_t kPointsMax = 32;
constexpr int kCoteBoite = 257; // 3855 twips
// Integer division: 200 / 15 gives 13 pixels.
constexpr int kPas = 200 / 15;  // the slide-in step and the margins (200 twips)

ObjetDessin* Courant() { return page_objects::ObjetDeLaPage(D::ObjetCourant); }

bool ImageOuTexteImage(const ObjetDessin& o) {
    return o.TypeObjet == object_kinds::GenreImage || (o.TypeObjet == object_kinds::GenreTexte && o.TypeRemplissage == 8);
}

// The preview job's input and output: the profile, the pictures and the
// picture's adjustments taken when the job is asked for, the picture it made.
struct Apercu {
    std::mutex verrou;
    std::array<uint8_t, 256> profil{};
    mod_GradientImage::SourceApercu source;
    std::optional<mod_Texture::Matrice5x5> reglages;
    QImage image;
};
// Created on first use and kept until the program ends, so the job's data does not depend on the
// dialog's lifetime.
Apercu& EtatApercu() {
    static Apercu a;
    return a;
}

} // namespace

frm_Profile* frm_Profile::Instance() { return g_instance.data(); }

void frm_Profile::AfficherEnfant(QWidget* owner) {
    frm_Profile* dialogue = Instance();
    // At most one dialog is registered: a second call shows the existing one again, and owner is
    // then ignored.
    if (!dialogue) dialogue = new frm_Profile(owner);
    dialogue->show();
    dialogue->raise();
}

void frm_Profile::Decharger() {
    // The deletion waits for the event loop, but the pointer is cleared at once, so a call to
    // AfficherEnfant in between builds a new dialog.
    if (frm_Profile* dialogue = Instance()) dialogue->deleteLater(), g_instance.clear();
}

frm_Profile::frm_Profile(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frm_Profile"));
    setAttribute(Qt::WA_DeleteOnClose);
    g_instance = this;
    Form_Load();
}

frm_Profile::~frm_Profile() {
    // The worker is ended here, while the overrides it calls through MTConnectorEvents are still
    // those of a complete object.
    Form_Unload();
    // After Decharger a newer dialog may already be registered; the test keeps this destructor
    // from clearing it.
    if (g_instance.data() == this) g_instance.clear();
}

void frm_Profile::Form_Load() {
    setWindowTitle(QStringLiteral(" Profil"));
    setStyleSheet(QStringLiteral("frm_Profile { background: rgb(224, 224, 224); }"));
    auto* colonne = new QVBoxLayout(this);
    picCurve = new QWidget(this);
    picCurve->setObjectName(QStringLiteral("picCurve"));
    picCurve->setFixedSize(kCoteBoite, kCoteBoite);
    // Without tracking, moves would arrive only with a button held, and the cursor could not
    // change when it passes over a point.
    picCurve->setMouseTracking(true);
    picCurve->installEventFilter(this);
    colonne->addWidget(picCurve);
    auto* boutons = new QHBoxLayout;
    cmdReset = new QPushButton(CaptionOuDessin(299, "Réinitialiser"), this);
    cmdFermer = new QPushButton(CaptionOuDessin(442, "Fermer"), this);
    boutons->addWidget(cmdReset);
    boutons->addWidget(cmdFermer);
    colonne->addLayout(boutons);
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    // With WA_DeleteOnClose, closing also deletes the dialog, and the destructor ends the worker.
    connect(cmdFermer, &QPushButton::clicked, this, [this] { close(); });
    adjustSize();

    // Lower right of the main window, sliding in from its right edge on a
    // tall screen.
    if (QWidget* fenetre = parentWidget()) {
        const int y = fenetre->height() - height() - kPas;
        const QScreen* ecran = fenetre->screen();
        // At 15 twips a pixel this means a screen more than 640 pixels high; on a lower one the
        // dialog goes straight to its final place.
        const bool haut = ecran && ecran->geometry().height() * 15 > 9600;
        D::GaucheFenetreGlissante = haut ? fenetre->width() : fenetre->width() - width() - kPas;
        move(D::GaucheFenetreGlissante, y);
        if (haut) Timer2.start();
    }
    // Timeouts are delivered by the event loop only, so Timer2 loses no tick by being started
    // before it is connected.
    Timer1.setInterval(1);
    Timer2.setInterval(1);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

    MTC = std::make_unique<MTConnector>(*this);
    if (!D::SansThread) MTC->StartThread();
    Glissement = false;
    PointSelectionne = -1;
    // The dialog opens on the reset curve, not on the object's present profile; the drawing that
    // follows writes that curve into the profile when ObjetValide holds.
    ResetCourbe();
    drawCubicSpline();
}

void frm_Profile::Form_Unload() {
    Courbe = QImage();
    if (MTC) MTC->EndThread();
    MTC.reset();
}

// Guards the drawing and the mouse handlers. It does not look at the tool mode, which
// ApercuPossible checks before the canvas is touched.
bool frm_Profile::ObjetValide() {
    const ObjetDessin* o = Courant();
    return o && o->TypeObjet == object_kinds::GenreImage && o->ModeTransparence != 0;
}

bool frm_Profile::ApercuPossible() {
    const ObjetDessin* o = Courant();
    return D::ModeOutil == tool_modes::OutilTransparence && o && ImageOuTexteImage(*o);
}

void frm_Profile::ResetCourbe() { spline_naturelle::Reinitialiser(Points); }

void frm_Profile::drawCubicSpline() {
    if (!ObjetValide()) return;
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(128, 128, 128));
    for (int v : {0, 64, 128, 192}) {
        p.drawLine(v, 0, v, 255);
        p.drawLine(0, v, 255, v);
    }
    // The helpers below open their own painters, and an image accepts only one active painter at a
    // time. The crosshair goes first so that the points and the curve lie over it.
    p.end();
    if (Glissement) DrawHorizontalVertical(image);
    DrawRGB(image);
    Courbe = image;
    picCurve->update();
}

void frm_Profile::DrawHorizontalVertical(QImage& image) {
    QPainter p(&image);
    p.setPen(QColor(50, 50, 50));
    p.drawLine(QPointF(SourisX, 0), QPointF(SourisX, 255));
    p.drawLine(QPointF(0, SourisY), QPointF(255, SourisY));
}

// Does more than draw: it samples the spline into the shared D::ValeursCourbe and stores the
// result in the object's profile, so each redraw of the curve also updates the data that the
// preview and the rebuild use.
void frm_Profile::DrawRGB(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int32_t n = Points.Nombre();
    // The control points are numbered from 1, so PointSelectionne = -1 matches none and every
    // circle stays hollow.
    for (int32_t i = 1; i <= n; ++i) {
        p.setPen(Qt::red);
        p.setBrush(i == PointSelectionne ? QBrush(Qt::red) : QBrush());
        p.drawEllipse(QPointF(Points.X[size_t(i)], Points.Y[size_t(i)]), 4, 4);
    }
    spline_naturelle::Echantillonner(Points, D::ValeursCourbe, XMin, XMax);
    p.setPen(Qt::black);
    for (int x = 0; x <= 254; ++x)
        p.drawLine(QPointF(x, D::ValeursCourbe[size_t(x)]), QPointF(x + 1, D::ValeursCourbe[size_t(x + 1)]));
    p.end();
    // The height of the curve above the box's bottom, into the entries the
    // profile has.
    if (ObjetDessin* o = Courant()) {
        // A profile shorter than 256 entries is filled as far as it goes, and an empty one is left
        // alone.
        const size_t fin = std::min<size_t>(o->ProfilGradient.size(), 256);
        // The box's y runs downwards, so the value is inverted: y = 0 gives 255, y = 64 gives 191
        // and y = 255 gives 0. The clamp catches a curve that swings outside the box between its
        // points.
        for (size_t x = 0; x < fin; ++x) o->ProfilGradient[x] = uint8_t(std::clamp(255 - D::ValeursCourbe[x], 0, 255));
    }
}

void frm_Profile::CalculerDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float& distance) {
    // The differences are taken in double, so they cannot overflow int32_t.
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    distance = float(std::sqrt(dx * dx + dy * dy));
}

// Returns the first point, in index order, that is less than 10 units away, or -1. For a point at
// (100, 100), a pointer at (103, 104) is 5 away and hits; one at (106, 108) is exactly 10 away and
// misses.
int32_t frm_Profile::ChercherPointControle(int32_t x, int32_t y) const {
    for (int32_t i = 1; i <= Points.Nombre(); ++i) {
        float d = 0;
        CalculerDistance(x, y, vb::CLng(Points.X[size_t(i)]), vb::CLng(Points.Y[size_t(i)]), d);
        if (d < 10) return i;
    }
    return -1;
}

// Picks the point under the pointer or inserts a new one there, then starts a drag. The press is
// ignored while a preview job is running.
void frm_Profile::picCurve_MouseDown(float x, float y) {
    if (!ObjetValide() || D::ActionEnCours) return;
    PointSelectionne = -1;
    SourisX = x;
    SourisY = y;
    D::RelireImageTravail = vb::True;
    const int32_t k = ChercherPointControle(vb::CLng(x), vb::CLng(y));
    if (k >= 0) {
        PointSelectionne = k;
    } else {
        const int32_t n = Points.Nombre();
        // No point is near, but one may sit straight above or below: with a point at (100, 100), a
        // press at (100, 200) selects it rather than adding a second point at x = 100.
        for (int32_t i = 1; i <= n; ++i) {
            if (Points.X[size_t(i)] != x) continue;
            // Two points never share an x.
            PointSelectionne = i;
            picCurve->setCursor(Qt::SizeAllCursor);
            Glissement = true;
            return;
        }
        // With 32 points already there nothing is added; the selection stays at -1 and the moves
        // that follow change no point.
        if (n < kPointsMax) {
            Points.Redimensionner(n + 1);
            int32_t place = n + 1;
            // Finds the first point to the right of x, keeping X in ascending order. For X = 0,
            // 100, 255 and a press at 50, place is 2. The test i <= n skips the slot just added,
            // which holds no point yet.
            for (int32_t i = 1; i <= n + 1; ++i)
                if (i <= n && Points.X[size_t(i)] > x) {
                    place = i;
                    break;
                }
            // Shifts from the end downwards so that no point is overwritten before it has been
            // copied.
            for (int32_t i = n; i >= place; --i) {
                Points.X[size_t(i + 1)] = Points.X[size_t(i)];
                Points.Y[size_t(i + 1)] = Points.Y[size_t(i)];
            }
            Points.X[size_t(place)] = x;
            Points.Y[size_t(place)] = y;
            drawCubicSpline();
            picCurve->setCursor(Qt::SizeAllCursor);
            PointSelectionne = place;
        }
    }
    if (ApercuPossible()) {
        mod_AccepterAnnulerAffecter::RestaurerImageTravail();
        mod_Tracer::Redessiner(true);
    }
    Glissement = true;
}

void frm_Profile::picCurve_MouseMove(float x, float y) {
    if (!ObjetValide()) return;
    // Stored before the redraw below, since the crosshair is drawn from these two fields.
    SourisX = x;
    SourisY = y;
    if (!Glissement) {
        const bool surPoint = ChercherPointControle(vb::CLng(x), vb::CLng(y)) >= 0;
        const auto& curseur = surPoint ? D::CurseurDeplacement : D::CurseurFleche;
        if (curseur) picCurve->setCursor(*curseur);
        return;
    }
    const int32_t k = PointSelectionne, n = Points.Nombre();
    if (k < 1 || k > n) return;
    auto& X = Points.X;
    // The end points stay inside the box and each point stays strictly between its neighbours, so
    // the order of X survives any drag. x and y are checked separately: between neighbours at 50
    // and 120, a pointer at (130, 40) leaves X alone but still sets Y to 40.
    if (k == 1) {
        if (x >= 0 && x < X[2]) X[1] = x;
    } else if (k == n) {
        if (X[size_t(n - 1)] < x && x <= 255) X[size_t(n)] = x;
    } else if (X[size_t(k - 1)] < x && x < X[size_t(k + 1)]) {
        X[size_t(k)] = x;
    }
    if (y >= 0 && y <= 255) Points.Y[size_t(k)] = y;
    drawCubicSpline();
    // The ends preview nothing until the release.
    if (k == 1 || k == n || !ApercuPossible()) return;
    LancerApercu();
}

// The job gets its own copy of the profile (the next move rewrites the
// object's table while the job runs) and of what it reads of the pictures.
void frm_Profile::LancerApercu() {
    // A move made during a job starts no other; the curve and the profile have already been
    // updated, and a later move or the release picks them up.
    if (D::ActionEnCours) return;
    const ObjetDessin* o = Courant();
    if (!o) return;
    {
        Apercu& a = EtatApercu();
        // The lock ends with this block. CalculerApercu may run below on this same thread and
        // takes the mutex again, which would deadlock if it were still held.
        std::lock_guard lock(a.verrou);
        // Entries beyond a shorter profile must read 0, not what an earlier job left.
        a.profil.fill(0);
        std::copy_n(o->ProfilGradient.begin(), std::min<size_t>(o->ProfilGradient.size(), 256), a.profil.begin());
        a.source = mod_GradientImage::PreparerApercuGradient(D::ModeTransparence);
        // The texture shows the adjustments over the gradient.
        a.reglages.reset();
        if (vb::IsTrue(o->AjustementsActifs)) a.reglages = mod_Texture::MatriceCouleurs(*o);
    }
    D::ActionEnCours = true;
    // Without a worker, or when it does not take the call, the job and its callback run here in
    // turn, so ActionEnCours is cleared in this case too.
    if (D::SansThread || !MTC || !MTC->CallThread(0, 0)) {
        CalculerApercu();
        MTC_ThreadCallBackUs(0, 0);
    }
}

void frm_Profile::MTC_ThreadCallUs(int32_t, int32_t) {
    CalculerApercu();
    if (MTC) MTC->CallBackThread(0, 0);
}

// Touches no member of the dialog, only the shared Apercu. The lock is held just for the copies in
// and out, so the user-interface thread never waits for the picture to be computed.
void frm_Profile::CalculerApercu() {
    Apercu& a = EtatApercu();
    std::array<uint8_t, 256> profil;
    mod_GradientImage::SourceApercu source;
    std::optional<mod_Texture::Matrice5x5> reglages;
    {
        std::lock_guard lock(a.verrou);
        profil = a.profil;
        // The job's references to the pictures go with it.
        source = std::move(a.source);
        reglages = a.reglages;
    }
    QImage image = mod_GradientImage::ApercuGradient(source, profil);
    if (!image.isNull() && reglages) mod_Texture::AppliquerMatriceCouleurs(image, *reglages);
    {
        std::lock_guard lock(a.verrou);
        // A null result is stored as well, so the callback does not show an earlier preview again.
        a.image = image;
    }
}

// Back on the user-interface thread: the preview becomes the picture's
// brush, the canvas follows and the next move may start a job.
void frm_Profile::MTC_ThreadCallBackUs(int32_t, int32_t) {
    QImage image;
    {
        Apercu& a = EtatApercu();
        std::lock_guard lock(a.verrou);
        image = a.image;
    }
    ObjetDessin* o = Courant();
    if (o && !image.isNull()) {
        o->Brosse = std::make_shared<QBrush>(image);
        // The new brush starts without a transform, so the object's texture matrix has to be set
        // again.
        if (o->MatriceTexture) o->Brosse->setTransform(*o->MatriceTexture);
        mod_Tracer::Redessiner(false);
    }
    // Cleared even when there was no object or picture; otherwise previews, presses and Timer1
    // would stay blocked.
    D::ActionEnCours = false;
}

void frm_Profile::picCurve_MouseUp() {
    if (!ObjetValide()) return;
    Glissement = false;
    if (D::CurseurAttente) picCurve->setCursor(*D::CurseurAttente);
    // The rebuild is left to the timer, so control returns to the event loop with the wait cursor
    // already set.
    Timer1.start();
}

void frm_Profile::Timer1_Timer() {
    // Returns without stopping the timer, so the next tick tries again until the running job has
    // finished.
    if (D::ActionEnCours) return;
    if (ApercuPossible()) {
        // The gradient is rebuilt before the state is saved, so the undo step follows the finished
        // change.
        mod_Attributs::CreerGradientObjet();
        mod_UndoRedo::SauverEtat(true);
    }
    if (D::CurseurFleche) picCurve->setCursor(*D::CurseurFleche);
    Timer1.stop();
}

void frm_Profile::Timer2_Timer() {
    QWidget* fenetre = parentWidget();
    if (!fenetre) {
        Timer2.stop();
        return;
    }
    D::GaucheFenetreGlissante -= kPas;
    move(D::GaucheFenetreGlissante, fenetre->height() - height() - kPas);
    // Stops at the first position at or past the target. In a window 1000 wide with a dialog 280
    // wide the target is 707: the steps run 1000, 987 and so on to 714, then 701, where it stops.
    if (x() <= fenetre->width() - width() - kPas) Timer2.stop();
}

void frm_Profile::cmdReset_Click() {
    ResetCourbe();
    drawCubicSpline();
    // A reset is committed the same way as a released drag, through Timer1.
    Timer1.start();
}

bool frm_Profile::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picCurve) return QWidget::eventFilter(watched, event);
    const auto boite = [this](const QPointF& p) {
        // Maps the widget's pixels to 0 to 255: in a box 257 wide, pixel 256 gives 255 and pixel
        // 128 gives 127.5.
        return QPointF(p.x() * 255.0 / (picCurve->width() - 1), p.y() * 255.0 / (picCurve->height() - 1));
    };
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter p(picCurve);
        p.fillRect(picCurve->rect(), Qt::white);
        // Before a first valid drawing Courbe is null and the box stays white.
        if (!Courbe.isNull()) p.drawImage(picCurve->rect(), Courbe);
        return true;
    }
    case QEvent::MouseButtonPress: {
        const QPointF b = boite(static_cast<QMouseEvent*>(event)->position());
        picCurve_MouseDown(float(b.x()), float(b.y()));
        return true;
    }
    case QEvent::MouseMove: {
        const QPointF b = boite(static_cast<QMouseEvent*>(event)->position());
        picCurve_MouseMove(float(b.x()), float(b.y()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        picCurve_MouseUp();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
