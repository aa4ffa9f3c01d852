// What the system drops on the canvas, sent as Qt sends it; and the
// notification pop-up of the main window.
#include "core/commands.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "document/state_editing.h"
#include "io/state_io.h"
#include "ui/state_ribbon.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "platform/gdip_path.h"
#include "vector/shape_file.h"
#include "vector/state_shapes.h"
#include "platform/command_bars.h"
#include "platform/not_built.h"
#include "platform/popup_control.h"
#include "support/picture_fixtures.h"
#include "support/window_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

namespace {

namespace D = mod_Declaration;

// The fixture fills a scratch folder with two pictures and one file of another kind. Tests of
// system drops send real Qt events through Deposer; tests of internal drops set D::FichierCourant
// and call picDraw_DragDrop themselves. Results are read from the shared state in mod_Declaration.
class CanvasDropTest : public StartedWindowTest {
protected:
    QString Fichier(const QString& nom) const { return home.root() + "/" + nom; }
    void SetUp() override {
        StartedWindowTest::SetUp();
        // The folder must exist before the files are written: neither saving a picture nor
        // QFile::open creates a missing folder.
        QDir().mkpath(home.root());
        qbtest::MotifCouleurs(16, 12).save(Fichier("un.png"));
        // The capital ending makes the drop test cover endings written in either case.
        qbtest::MotifCouleurs(8, 8).save(Fichier("deux.PNG"));
        // A real, empty file, so a drop skips it for its ending and not because it is missing.
        QFile inconnu(Fichier("notes.ocx"));
        ASSERT_TRUE(inconnu.open(QIODevice::WriteOnly));
    }
    // A drop of these addresses on the canvas as the system makes it: the
    // drag enters the canvas, then drops.
    void Deposer(const QList<QUrl>& urls) {
        // The events do not take ownership of the data. Both point to this one object, so it is
        // deleted only after the second has been delivered.
        auto* data = new QMimeData;
        data->setUrls(urls);
        QDragEnterEvent entree(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->picDraw, &entree);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns once the canvas has handled the drop, so callers can check the state
        // straight away.
        QCoreApplication::sendEvent(window->picDraw, &event);
        delete data;
    }
    // Goes through the whole array, entry 0 and entries with Utilise at 0 included.
    size_t NombreImages() const {
        return size_t(std::count_if(D::Objets.begin(), D::Objets.end(), [](const ObjetDessin& o) { return o.TypeObjet == 10; }));
    }
};

TEST_F(CanvasDropTest, EveryFileIsHandledInOrderAndTheDropTakesItsSnapshot) {
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    // Starting from the rectangle tool, the check on OutilSelectionSimple below shows that the
    // drop itself changed the tool.
    D::ModeOutil = tool_modes::OutilRectangle;
    const int32_t etatAvant = D::DernierEtat;
    Deposer({QUrl::fromLocalFile(Fichier("un.png")), QUrl::fromLocalFile(Fichier("notes.ocx")),
             QUrl::fromLocalFile(Fichier("deux.PNG"))});
    EXPECT_EQ(NombreImages(), 2u) << "the unknown ending is skipped, the file after it is handled";
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelectionSimple);
    EXPECT_GT(D::DernierEtat, etatAvant);
    EXPECT_FALSE(D::Occupe);

    // The drop takes its own snapshot, even when no file was for it.
    const int32_t etatSeul = D::DernierEtat;
    Deposer({QUrl::fromLocalFile(Fichier("notes.ocx"))});
    // No picture is added here, so the count is exact: from state 5, say, the drop ends at 6.
    EXPECT_EQ(D::DernierEtat, etatSeul + 1);
    EXPECT_EQ(NombreImages(), 2u);
}

TEST_F(CanvasDropTest, AWebAddressBecomesTextAndLeavesTheClipboardAlone) {
    // A known text goes in first, so passing the address through the clipboard would show as a
    // change.
    QGuiApplication::clipboard()->setText("le texte de l'utilisateur");
    const int32_t etatAvant = D::DernierEtat;
    // The fixture makes no such folder, so this path adds no picture; the single one counted comes
    // from un.png, placed after the address.
    Deposer({QUrl::fromLocalFile(Fichier("dossier http:/un.png")), QUrl("https://exemple.org/page"),
             QUrl::fromLocalFile(Fichier("un.png"))});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "le texte de l'utilisateur");
    EXPECT_EQ(NombreImages(), 1u) << "a path holding http:/ is a file; the files after the address are handled";
    EXPECT_GE(D::DernierEtat, etatAvant + 2) << "the picture's snapshot and the drop's own";
    EXPECT_FALSE(D::Occupe);
    // The address goes into a new text frame of its own.
    const auto adresse = std::find_if(D::Objets.begin(), D::Objets.end(), [](const ObjetDessin& o) {
        // A single run equal to the whole address rules out a frame where it was added to other
        // text.
        return o.Utilise != 0 && o.TypeObjet == 6 && o.Runs.size() == 1 && o.Runs[0].Texte == "https://exemple.org/page";
    });
    EXPECT_NE(adresse, D::Objets.end());
}

TEST_F(CanvasDropTest, ThePopUpIsRebuiltAtEachCall) {
    window->ShowPopUp();
    window->ShowPopUp();
    ASSERT_NE(window->PopupControl, nullptr);
    const qb::PopupControl& popup = *window->PopupControl;
    EXPECT_EQ(popup.size(), QSize(220, 80));
    ASSERT_EQ(popup.Items().size(), 4u) << "two calls leave four items, not eight";
    const qb::PopupItem& fond = *popup.Items()[0];
    // A QRect built from two points includes both corners: 0 to 219 is 220 wide and 0 to 79 is 80
    // high, the full size of the pop-up.
    EXPECT_EQ(fond.Rectangle, QRect(QPoint(0, 0), QPoint(219, 79)));
    EXPECT_EQ(fond.BackColor, QColor(10, 10, 10));
    EXPECT_EQ(fond.BorderColor, QColor(255, 255, 255));
    const qb::PopupItem& panneau = *popup.Items()[1];
    EXPECT_EQ(panneau.BackColor, QColor(70, 70, 70));
    EXPECT_EQ(panneau.BorderColor, QColor(200, 200, 200));
    const qb::PopupItem& message = *popup.Items()[2];
    EXPECT_EQ(message.Id, 401);
    EXPECT_EQ(message.TextColor, QColor(255, 255, 255));
    EXPECT_FALSE(message.Caption.isEmpty());
    EXPECT_EQ(popup.Items()[3]->Id, 0);

    // A click on the border leaves it open; on the message it closes.
    window->PopupControl_ItemClick(*popup.Items()[0]);
    // This also proves the pop-up was open, so the next check can only pass through the click on
    // the message.
    EXPECT_TRUE(popup.isVisible());
    window->PopupControl_ItemClick(*popup.Items()[2]);
    EXPECT_FALSE(popup.isVisible());
}


TEST_F(CanvasDropTest, InternalDropsByMode) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the calls are observed through the not-built journal";
#endif
    std::vector<std::string> journal;
    // The journal is a local vector, so the pointer must be reset before the test returns. Use
    // EXPECT and not ASSERT until then: a failed ASSERT returns at once and would leave the
    // pointer dangling.
    qb::SetNotBuiltJournal(&journal);
    D::FichierCourant = Fichier("photo.jpg");
    // The freehand tool ignores the drop entirely.
    D::ModeOutil = tool_modes::OutilMainLevee;
    window->picDraw_DragDrop("pbxDrop", 5, 5);
    EXPECT_TRUE(journal.empty());

    // A photo dropped on the current shape fills it and names it after the file.
    D::ModeOutil = tool_modes::OutilSelection;
    ObjetDessin forme;
    forme.TypeObjet = 1;
    // Entry 0 is kept and the shape becomes entry 1, because an ObjetCourant of 0 means that no
    // object is current.
    D::Objets.resize(1);
    D::Objets.push_back(forme);
    D::ObjetCourant = 1;
    D::TypePoignee = tool_modes::PoigneeObjet;
    // Cleared before the drop, so what is found afterwards belongs to this drop alone.
    journal.clear();
    window->picDraw_DragDrop("pbxDrop", 5, 5);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "mod_Creation::RemplirObjetImage"), journal.end());
    EXPECT_EQ(D::Objets[1].Nom, "photo.jpg");

    // Dropping the fill colour on empty canvas paints nothing.
    D::GlisserCouleurRemplissage = vb::True;
    journal.clear();
    window->picDraw_DragDrop("pbxDrop", -500, -500);
    qb::SetNotBuiltJournal(nullptr);
    EXPECT_EQ(D::ObjetCourant, 0);
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "AffecterCouleurRemplissage"), journal.end());
    EXPECT_FALSE(D::GlisserCouleurRemplissage);
}

// A shape file dropped on the canvas becomes the shape tool's file: command
// 9904 (the outline's fill rule) reloads that file, not an older one.
TEST_F(CanvasDropTest, ADroppedShapeFileIsTheOneTheShapeToolReloads) {
    auto rectangle = [](float w, float h) {
        const std::array<PointF, 4> c = {{{0, 0}, {w, 0}, {w, h}, {0, h}}};
        std::vector<NoeudChemin> noeuds(4);
        // Each node is a straight side written as a curve, its control points lying on its ends.
        // With 300 by 200, node 1 runs from (300, 0) to (300, 200); the modulo brings node 3 back
        // to the first corner.
        for (size_t i = 0; i < 4; ++i) noeuds[i].Points = {c[i], c[i], c[(i + 1) % 4], c[(i + 1) % 4]};
        noeuds[0].DebutFigure = vb::True;
        return noeuds;
    };
    // The two files differ in size, so the tool's size tells which one was loaded.
    ASSERT_TRUE(shape_file::Ecrire(Fichier("avant.vxs"), {}, rectangle(10, 10), 0, true));
    ASSERT_TRUE(shape_file::Ecrire(Fichier("etoile.vxs"), {}, rectangle(300, 200), 0, true));
    D::ModeOutil = tool_modes::OutilSelection;
    D::FichierFormeCourant = Fichier("avant.vxs");
    D::FichierCourant = Fichier("etoile.vxs");
    window->picDraw_DragDrop("pbxDrop", 5, 5);
    EXPECT_EQ(D::FichierFormeCourant, Fichier("etoile.vxs"));
    EXPECT_EQ(D::TailleFormeOutil, QSizeF(300, 200));
    // Stops the test before an index of 0 or less is used on the next line.
    ASSERT_GT(D::ObjetCourant, 0);
    EXPECT_EQ(D::Objets[size_t(D::ObjetCourant)].Noeuds.size(), 4u);

    qb::CommandBarControl* option = window->CommandBars->FindControl(9904);
    const commands::Gestionnaire* recharger = commands::TrouverCommande(9904);
    ASSERT_NE(option, nullptr);
    ASSERT_NE(recharger, nullptr);
    // Read before the command runs, because the command flips the option: if it was on, the
    // reloaded path must fill as Winding, otherwise as Alternate.
    const bool alterne = vb::IsTrue(D::FormeOutilOption9904);
    // Cut to one node, so the four counted below can only come from a reload.
    D::NoeudsForme.resize(1);
    (*recharger)(*option);
    // Both files hold four nodes, so the node count cannot tell them apart; the path does.
    EXPECT_EQ(D::FichierFormeCourant, Fichier("etoile.vxs"));
    EXPECT_EQ(D::NoeudsForme.size(), 4u) << "read again from the file";
    ASSERT_TRUE(D::CheminFormeOutil);
    EXPECT_EQ(D::CheminFormeOutil->fillMode(), alterne ? qb::FillMode::Winding : qb::FillMode::Alternate);
}

} // namespace
