// The windows laid out at fixed places show every text of their labels,
// check boxes and buttons, and every item of their list boxes, whole, in
// each shipped language: no text is wider
// than the part of its control inside its window, and none runs under a
// field, slider or box beside it.
#include "brushes/frm_Palette.h"
#include "brushes/frm_Pression.h"
#include "brushes/frm_SaveBrush.h"
#include "document/state_clipboard.h"
#include "filters/frm_Curves.h"
#include "filters/frm_Lab.h"
#include "filters/frm_Niveaux.h"
#include "filters/seamcarving/frm_SeamCarving.h"
#include "i18n/mod_Chargement.h"
#include "i18n/state_captions.h"
#include "io/frm_Reduire.h"
#include "platform/text_fit.h"
#include "support/window_fixture.h"
#include "templates/frm_Modele.h"
#include "templates/frm_QRCode.h"
#include "text/frm_RechercherTexte.h"
#include "text/frm_Spell.h"
#include "ui/frm_About.h"
#include "ui/frm_Accueil.h"
#include "ui/frm_Aide.h"
#include "ui/frm_Alignement.h"
#include "ui/frm_Curseur.h"
#include "ui/frm_LTWH.h"
#include "ui/frm_Profile.h"
#include "ui/frm_Rechercher.h"
#include "ui/frm_Renommer.h"
#include "ui/frm_Repere.h"
#include "ui/frm_Selection2Objet.h"
#include "ui/frm_Tableau.h"
#include "ui/frm_TipMasque.h"
#include "vector/frm_Trace.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

namespace D = mod_Declaration;

// Tells TextesCaches from which edge of a control its text is laid out. A label answers by its own
// alignment flags, so a centred one counts as starting at the left; a button or check box answers
// by its layout direction.
bool AligneADroite(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return (l->alignment() & Qt::AlignRight) != 0;
    return w.layoutDirection() == Qt::RightToLeft;
}

// The overlap check passes over neighbours accepted here. A combo box is not among them although
// Texte can read its items, so one lying over a label's text is reported.
bool EstUnTexte(const QWidget& w) {
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractButton*>(&w);
}

// Gives the text for the failure message; the width compared comes from text_fit::LargeurTexte.
// The last line casts without a check, so a control that is neither a label, a combo box nor a
// button must not get here: if LargeurTexte starts measuring another kind, it needs its own
// branch.
QString Texte(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
    if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        return items.join(" | ");
    }
    return static_cast<const QAbstractButton&>(w).text();
}

// Each control of `fenetre`, shown, whose text is cut or runs under another
// control on its row that shows no text of its own.
QStringList TextesCaches(QWidget& fenetre) {
    fenetre.show();
    // Pending layout and resize events are delivered first, so the geometry read below is the one
    // the window has on screen.
    QCoreApplication::processEvents();
    QStringList caches;
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        const int besoin = text_fit::LargeurTexte(*w);
        // A width of 0 means there is no text to measure. isVisibleTo also rules out a control
        // whose container inside the window is hidden, not just one hidden itself.
        if (besoin == 0 || !w->isVisibleTo(&fenetre)) continue;
        const QString ici = fenetre.objectName() + "." + w->objectName() + " \"" + Texte(*w) + "\"";
        // Only what lies inside its container shows.
        const QRect g = w->geometry() & w->parentWidget()->rect();
        // A label 120 pixels wide placed at 250 in a container 300 wide keeps 50 visible pixels,
        // so a text of 80 is reported as needing 80 and having 50.
        if (besoin > g.width())
            caches << QStringLiteral("%1 needs %2 pixels, has %3").arg(ici).arg(besoin).arg(g.width());
        // QRect::right() is the last pixel inside, hence the + 1. With g from 10 to 109 and a text
        // of 60, right-aligned text starts at 50 and ends at 109.
        const int debut = AligneADroite(*w) ? g.right() + 1 - besoin : g.left();
        const QRect texte(debut, g.top(), besoin, g.height());
        // Siblings share the parent's coordinates, so their rectangles compare directly. One that
        // contains the whole control is taken as a frame around it, not a cover. The test uses the
        // span of the text, not of the control: a slider over the blank end of a wide label is no
        // fault.
        for (QWidget* s : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (s != w && !s->isWindow() && !EstUnTexte(*s) && s->isVisibleTo(&fenetre) &&
                !s->geometry().contains(g) && s->geometry().intersects(texte))
                caches << QStringLiteral("%1 runs under %2")
                              .arg(ici, s->objectName() + " " + s->metaObject()->className());
    }
    // A menu bar draws each item on one line, in the place it measured for it.
    for (QMenuBar* barre : fenetre.findChildren<QMenuBar*>())
        for (QAction* a : barre->actions()) {
            // Works on a copy, leaving the action's own text as it is. The & that marks a shortcut
            // letter takes no width when drawn, so "&Edit" is measured as "Edit".
            const QString texte = QString(a->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('&'));
            if (a->isVisible() && barre->fontMetrics().horizontalAdvance(texte) > barre->actionGeometry(a).width())
                caches << QStringLiteral("%1's menu bar: \"%2\" is cut").arg(fenetre.metaObject()->className(), texte);
        }
    fenetre.hide();
    return caches;
}

class WindowTextsTest : public StartedWindowTest {
protected:
    // The windows, built and loaded as the program opens them.
    QStringList TextesCachesDesFenetres() {
        QStringList caches;
        // A window that did not open adds a line to the list instead of being dereferenced, so the
        // test fails with a message and the other windows are still checked.
        const auto verifier = [&caches](QWidget* f) {
            if (f) caches << TextesCaches(*f);
            else caches << QStringLiteral("a window did not open");
        };
        // The windows reached through Instance() are removed after their check, so that the next
        // language builds them again with its own captions instead of finding the old ones.
        frm_Repere::AfficherEnfant(window);
        verifier(frm_Repere::Instance());
        delete frm_Repere::Instance();
        frm_LTWH::AfficherEnfant(window);
        verifier(frm_LTWH::Instance());
        frm_LTWH::Decharger();
        frm_Alignement::AfficherEnfant(window);
        verifier(frm_Alignement::Instance());
        frm_Alignement::Decharger();
        // The image size is set before the window opens and goes back to 0 once it is unloaded, so
        // the windows built afterwards do not see it.
        D::ImageLargeur = D::ImageHauteur = 40;
        frm_SeamCarving::Afficher();
        verifier(frm_SeamCarving::Instance());
        frm_SeamCarving::Decharger();
        D::ImageLargeur = D::ImageHauteur = 0;
        // Functions rather than ready windows, so that one window at a time exists while the list
        // is checked. The entries that go through Charge also have their Form_Load run before they
        // are measured.
        const std::function<std::unique_ptr<QWidget>()> fenetres[] = {
            [this] { return std::make_unique<frm_Aide>(window); },
            [] { return std::make_unique<frm_Curseur>(); },
            [this] { return std::make_unique<frm_TipMasque>(window); },
            [this] { return std::make_unique<frm_Lab>(window); },
            [this] { return std::make_unique<frm_Pression::Fenetre>(window); },
            [this] { return std::make_unique<frm_Spell>(window); },
            [this] { return std::make_unique<frm_Profile>(window); },
            [this] { return std::make_unique<frm_Curves>(window); },
            [this] { return std::make_unique<frm_Niveaux>(window); },
            [this] { return std::make_unique<frm_Palette>(window); },
            [this] { return std::make_unique<frm_About>(window, 15.0); },
            [this] { return std::make_unique<frm_Renommer>(window); },
            [this] { return std::make_unique<frm_Selection2Objet>(window); },
            [this] { return std::make_unique<frm_Tableau>(window); },
            [this] { return std::make_unique<frm_SaveBrush>(window); },
            [this] { return std::make_unique<frm_Accueil>(window); },
            [this] { return std::make_unique<frm_Reduire>(window); },
            [this] { return Charge<frm_Rechercher>(); },
            [this] { return Charge<frm_RechercherTexte>(); },
            [this] { return Charge<frm_RemplacerTexte>(); },
            [this] { return Charge<frm_Modele>(); },
            [this] { return Charge<frm_QRCode>(); },
        };
        // The temporary unique_ptr lives to the end of the statement: the window outlasts its
        // check and is destroyed before the next is built.
        for (const auto& fenetre : fenetres) verifier(fenetre().get());
        // With no picture chosen the trace window says so as it opens.
        script.answerMessage(vb::vbOK);
        verifier(std::make_unique<frm_Trace>(window).get());
        return caches;
    }
    template <class Fenetre>
    std::unique_ptr<QWidget> Charge() {
        auto f = std::make_unique<Fenetre>(window);
        f->Form_Load();
        return f;
    }
    // Must run before the windows are built. The ASSERT leaves this function but not its caller,
    // which is why the test wraps the call in ASSERT_NO_FATAL_FAILURE.
    static void Charger(const char* langue) {
        D::Captions = mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue(QString::fromUtf8(langue)));
        ASSERT_TRUE(mod_Chargement::RenumberCaptionsAfterLoad()) << langue;
    }
};

TEST_F(WindowTextsTest, EveryTextShowsWholeInEveryLanguage) {
    for (const char* langue : {"Français", "English", "Spanish", "Deutsch"}) {
        ASSERT_NO_FATAL_FAILURE(Charger(langue));
        const QStringList caches = TextesCachesDesFenetres();
        // An expectation, not an assertion, so one failing language does not hide the texts cut in
        // the next.
        EXPECT_TRUE(caches.isEmpty()) << langue << ":\n" << caches.join('\n').toStdString();
    }
    EXPECT_EQ(script.unexpected(), 0);
    // The captions are global and outlive the test, so French is put back for whatever runs later
    // in the same process.
    Charger("Français");
}

} // namespace
