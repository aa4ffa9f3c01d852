/*
 * Shows the document's pages as a strip of thumbnails under a bar of page commands, and turns
 * mouse gestures on the strip into moves, page changes and thumbnail updates. mod_Pages does the
 * page work; a finished picture comes in through Presenter, which keeps a copy for the box to
 * paint. Press, move and release reach the pane through its event filter and share their state in
 * mod_Declaration. PageListeOccupee closes the mouse and scroll reactions while a release is being
 * carried out.
 */
#include "ui/frm_PageListe.h"

#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/mod_Pages.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/vb_numbers.h"
#include "ui/cScrollBars.h"
#include "ui/pane_look.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace D = mod_Declaration;

namespace {

QPointer<frm_PageListe> g_instance;

constexpr int kPasDefilement = 10; // pixels per move while dragging past an edge

// Any value other than vb::False counts as true, so flags must not be compared with vb::True.
bool Vrai(vb::Bool16 drapeau) { return drapeau != vb::False; }

// The strip's picture box: it shows the last picture presented.
class BoitePages : public QWidget {
public:
    BoitePages(frm_PageListe& panneau, QWidget* parent) : QWidget(parent), panneau_(panneau) {
        setObjectName(QStringLiteral("picPage"));
        // Tracking delivers moves with no button held, which lets picPage_MouseMove set the cursor
        // on a plain hover.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        // The white fill covers whatever the picture does not reach, and the whole box while no
        // picture has been presented.
        p.fillRect(event->rect(), Qt::white);
        p.drawImage(QPoint(0, 0), panneau_.ImagePresentee());
    }

private:
    frm_PageListe& panneau_;
};

} // namespace

frm_PageListe* frm_PageListe::Instance() { return g_instance.data(); }

frm_PageListe::frm_PageListe(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_PageListe"));
    g_instance = this;
    Form_Load();
}

frm_PageListe::~frm_PageListe() {
    Form_Unload();
}

void frm_PageListe::Form_Load() {
    CommandBars = new QToolBar(QStringLiteral("Standard"), this);
    const std::pair<int32_t, QString> boutons[] = {
        {IdAjouter, mod_Caption::CaptionOuVide(1575)},   {IdDupliquer, mod_Caption::CaptionOuVide(1576)},
        {IdSupprimer, mod_Caption::CaptionOuVide(1577)},
        {IdMonter, captions_propres::Texte(captions_propres::MonterPage)},
        {IdDescendre, captions_propres::Texte(captions_propres::DescendrePage)},
    };
    for (const auto& [id, texte] : boutons) {
        QAction* action = CommandBars->addAction(texte);
        action->setObjectName(QStringLiteral("cmd%1").arg(id));
        action->setData(id);
        // The id is copied into the lambda under its own name because a structured binding cannot
        // be captured directly before C++20.
        QObject::connect(action, &QAction::triggered, this, [this, id = id] { CommandBars_Execute(id); });
    }

    cnrPage = new QWidget(this);
    cnrPage->setObjectName(QStringLiteral("cnrPage"));
    cnrPage->setAutoFillBackground(true);
    QPalette fond = cnrPage->palette();
    fond.setColor(QPalette::Window, QColor(224, 224, 224));
    cnrPage->setPalette(fond);
    picPage = new BoitePages(*this, cnrPage);
    picPage->installEventFilter(this);
    // The container's own bars, so that the wheel over the strip scrolls it.
    barres_ = std::make_unique<cScrollBars>();
    barres_->Create(cnrPage);
    barres_->SetOrientation(1);
    barres_->Change = [this](int) { pScroll_Change(); };
    pScroll = barres_->Barre(cScrollBars::Vertical);
    // The bar starts hidden with an empty range, and Decalage gives 0 until it is shown.
    pScroll->setObjectName(QStringLiteral("pScroll"));
    pScroll->setRange(0, 0);
    pScroll->hide();
    // Two filters feed eventFilter: picPage for the mouse, cnrPage for its changes of size.
    cnrPage->installEventFilter(this);

    pane_look::DisposerVolet(*this, *CommandBars, [this](int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
        CommandBars_ResizeClient(Left, Top, Right, Bottom);
    });
    pane_look::SuivreStyleFenetre(*this);
    CommandBars_Update();
}

void frm_PageListe::Form_Unload() {
    // The page store draws into the pane no more; the strip keeps no scroll bar.
    if (g_instance.data() == this) g_instance.clear();
    barres_.reset();
    // The bar was obtained from barres_, so the pointer must not outlive it; the methods that use
    // pScroll test it for null.
    pScroll = nullptr;
}

void frm_PageListe::Form_Resize() {}

void frm_PageListe::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frm_PageListe::CommandBars_ResizeClient(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    pane_look::PlacerConteneur(*cnrPage, Left, Top, Right, Bottom);
}

int frm_PageListe::HauteurConteneur() const { return cnrPage ? cnrPage->height() : 0; }
int frm_PageListe::LargeurImage() const { return picPage ? picPage->width() : 0; }
int frm_PageListe::MaximumDefilement() const { return pScroll ? pScroll->maximum() : 0; }

void frm_PageListe::SetScrollPage(int32_t HauteurTotale) {
    if (Vrai(D::PageListeOccupee) || !pScroll) return;
    // The bar is given the height that does not fit: 900 of pages in a container of 600 passes
    // 300. When RegleDefilement returns false, the offset goes back to 0 so that the strip starts
    // at its top.
    if (!pane_look::RegleDefilement(*pScroll, HauteurTotale - HauteurConteneur())) D::DecalagePages = 0;
    cnrPage_Resize();
}

void frm_PageListe::Presenter(const QImage& surface) {
    // Only the part the box can show is copied.
    const QSize taille = picPage ? picPage->size().boundedTo(surface.size()) : QSize();
    // The copy owns its pixels, so later drawing on the surface does not show until the next call.
    // A box of 200 by 500 and a surface of 180 by 900 give a picture of 180 by 500.
    image_ = taille.isEmpty() ? QImage() : surface.copy(QRect(QPoint(0, 0), taille));
    if (picPage) picPage->update();
    CommandBars_Update();
}

void frm_PageListe::CommandBars_Update() {
    // While page numbering is edited, the page store refuses every page operation.
    for (QAction* action : CommandBars->actions()) {
        const int id = action->data().toInt();
        // The range test relies on the page command ids lying between IdAjouter and IdDescendre; a
        // new command outside that span would stay enabled during numbering.
        if (id >= IdAjouter && id <= IdDescendre) action->setEnabled(!Vrai(D::PaginationEnEdition));
    }
}

// Pages count from 1. The guards keep at least one page and stop a move past either end: with page
// 3 of 5 current, up asks for 3 to 2 and down for 3 to 4, while up on page 1 does nothing.
void frm_PageListe::CommandBars_Execute(int32_t id) {
    switch (id) {
    case IdAjouter: mod_Pages::AjouterPage(); break;
    case IdDupliquer: mod_Pages::DupliquerPage(); break;
    case IdSupprimer:
        if (D::NombrePages > 1) mod_Pages::SupprimerPage();
        break;
    case IdMonter:
        if (D::PageCourante > 1) mod_Pages::DeplacerPageAvant(D::PageCourante, D::PageCourante - 1);
        break;
    case IdDescendre:
        if (D::PageCourante < D::NombrePages) mod_Pages::DeplacerPageApres(D::PageCourante, D::PageCourante + 1);
        break;
    default: break;
    }
}

void frm_PageListe::cnrPage_Resize() {
    if (cnrPage && picPage && pScroll) pane_look::PlacerListe(*cnrPage, *picPage, *pScroll);
}

// Records all that the move and release handlers need. PageListeAppui marks a press begun here,
// and without it both of them ignore the drag; a press with Shift or another button never sets it.
void frm_PageListe::picPage_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) {
    (void)X;
    if (Vrai(D::PageListeOccupee) || Button != Qt::LeftButton) return;
    if (Shift & Qt::ShiftModifier) return;
    D::PageListeAppui = vb::True;
    D::HauteurLignesGlissees = float(mod_Pages::HauteurCase);
    D::LigneCliquee = mod_Pages::TrouverPageSousSouris(Y);
    D::GlissementLignes = vb::True;
    // Keeps where the page was grabbed: a press at 130 with the slot's top at 100 gives 30.
    D::DecalageSourisGlisse = Y - mod_Pages::HautCasePage();
    D::DecalagePages = Decalage();
    D::ContourGlisseVisible = vb::True;
}

void frm_PageListe::picPage_MouseMove(Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, float X, float Y) {
    (void)Shift;
    (void)X;
    picPage->setCursor(D::CurseurFleche.value_or(QCursor(Qt::ArrowCursor)));
    if (D::ModeOutil == tool_modes::OutilGlyphe || Vrai(D::PageListeOccupee)) return;
    if (!(Button & Qt::LeftButton) || !Vrai(D::PageListeAppui)) return;
    if (Y < 0 || Y > float(picPage->height())) {
        if (!pScroll) return;
        // Past an edge the strip scrolls towards the pointer, and the grab
        // offset follows the scroll so that the outline stays under the pointer.
        D::ContourGlisseVisible = vb::False;
        // Offsets are negative scroll values. Going from 40 to 50 turns a grab offset of 30 into
        // 70, then into 20 once pScroll_Change has stored -50 during setValue. At the end of the
        // range the value stays put and the two lines cancel out.
        D::DecalageSourisGlisse -= float(D::DecalagePages);
        pScroll->setValue(pScroll->value() + (Y < 0 ? -kPasDefilement : kPasDefilement));
        D::DecalageSourisGlisse += float(D::DecalagePages);
        return;
    }
    if (Vrai(D::GlissementLignes)) {
        D::ContourGlisseVisible = vb::True;
        D::LigneCible = mod_Pages::TrouverPageSousSouris(Y);
        mod_Pages::TracerListePages(D::LigneCible, Y, false);
    }
}

void frm_PageListe::picPage_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) {
    (void)Shift;
    (void)X;
    if (!Vrai(D::PageListeAppui) || Vrai(D::PageListeOccupee)) return;
    // From here to the end of the method, the mouse handlers, SetScrollPage and pScroll_Change
    // return early, so a page operation that sets off events cannot start a second one.
    D::PageListeOccupee = vb::True;
    busy_cursor::CurseurAttente();
    // The drag ends with the press, whichever button is released: a drag
    // left under way would keep its feedback in the strip.
    D::GlissementLignes = vb::False;
    if (Button != Qt::LeftButton) {
        mod_Pages::TracerListePages(0, 0, false);
    } else {
        const int32_t t = mod_Pages::TrouverPageSousSouris(Y);
        const int32_t pressee = D::LigneCliquee;
        // The slot under the release decides: pressed on 5 and released on 2 moves page 5 before
        // 2; pressed on 2 and released on 5 moves it after 5. The same slot for both is a plain
        // click.
        if (t < pressee) {
            mod_Pages::DeplacerPageAvant(pressee, t);
        } else if (t > pressee) {
            mod_Pages::DeplacerPageApres(pressee, t);
        } else if (t == D::PageCourante) {
            // A click on the current page brings its thumbnail up to date.
            D::PageModifiee = vb::False;
            mod_Pages::CreerVignettePage(D::PageCourante);
            mod_Pages::TracerListePages(0, 0, false);
        } else {
            mod_Pages::AllerPage(t, true, false);
        }
    }
    busy_cursor::CurseurFleche();
    D::PageListeOccupee = vb::False;
    // Clearing the press last makes a release without a new press do nothing.
    D::PageListeAppui = vb::False;
}

// A scroll value of 120 gives -120. isHidden looks at the bar's own state, whereas isVisible would
// also be false whenever the whole pane is hidden and would lose the offset.
int32_t frm_PageListe::Decalage() const { return pScroll && !pScroll->isHidden() ? -pScroll->value() : 0; }

void frm_PageListe::pScroll_Change() {
    if (!Vrai(D::PageListeOccupee)) pScroll_Scroll();
}

void frm_PageListe::pScroll_Scroll() {
    // The offset is stored before the redraw so that the strip is traced at its new position.
    D::DecalagePages = Decalage();
    mod_Pages::TracerListePages(0, 0, false);
}

// Mouse events handled here are consumed, while a resize still goes on to the container. The
// second press of a double-click arrives as another event type and is not handled, so its release
// finds no press recorded and is ignored.
bool frm_PageListe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cnrPage && event->type() == QEvent::Resize) {
        cnrPage_Resize();
        mod_Pages::TracerListePages(0, 0, false);
    } else if (watched == picPage) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            picPage_MouseDown(e->button(), e->modifiers(), float(e->position().x()), float(e->position().y()));
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            picPage_MouseMove(e->buttons(), e->modifiers(), float(e->position().x()), float(e->position().y()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            picPage_MouseUp(e->button(), e->modifiers(), float(e->position().x()), float(e->position().y()));
            return true;
        }
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
