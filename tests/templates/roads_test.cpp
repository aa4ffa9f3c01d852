// The user's roads in the started window: a QR code inserted from the file
// menu's import pop-up, saved, reopened and undone, and shown by the open
// position panel; a document saved as a template, found in the template
// window and opened as a new composition.
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/mod_Transformation.h"
#include "document/state_editing.h"
#include "document/mod_UndoRedo.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "platform/spin_edit.h"
#include "support/window_fixture.h"
#include "templates/frm_Modele.h"
#include "templates/frm_QRCode.h"
#include "templates/mod_Modele.h"
#include "templates/zbar_reader.h"
#include "ui/frm_LTWH.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

class TemplatesRoadTest : public StartedWindowTest {
protected:
    // Runs a command through its command bar control, as a menu choice would. The assertions leave
    // only this helper, not the calling test, so callers check the result themselves.
    void Commande(int32_t id) {
        qb::CommandBarControl* c = window->CommandBars->FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        // Commands wait for the saving indicator to go.
        ASSERT_TRUE(WaitFor([this] { return window->picSave->isHidden(); }));
        c->Execute();
        QCoreApplication::processEvents();
    }
    // Zero can mean "none" because the search starts at slot 1; with several codes the first slot
    // is returned.
    int IndexQR() const {
        for (size_t i = 1; i < D::Objets.size(); ++i)
            if (D::Objets[i].Utilise && D::Objets[i].Nom == "QR Code") return int(i);
        return 0;
    }
    // Layer lines are passed over, since only an object's own line shows that the layer list was
    // refreshed after the insertion.
    bool Liste(int objet) const {
        for (const LigneCalque& l : D::ListeCalques)
            if (l.Objet == objet && !l.EstCalque) return true;
        return false;
    }
    void CreerQR(const QString& texte) {
        Commande(1014);
        frm_QRCode* f = frm_QRCode::Instance();
        ASSERT_NE(f, nullptr);
        // The dialog's texts come from the shipped language file.
        EXPECT_EQ(f->pbCreer->text(), "Créer");
        EXPECT_EQ(f->optCouleur[0]->text(), "Noir");
        EXPECT_EQ(f->lblClicDroit->text(), "(Clic droit sur la barre de couleurs)");
        f->Text1->setPlainText(texte);
        f->pbCorrectionLevel[2]->click(); // level Q
        f->pbCreer->click();
        // Creating the code sets this flag and the main window's timer clears it after redrawing,
        // so waiting for it makes sure the window has taken in the new object.
        ASSERT_TRUE(WaitFor([] { return D::FermetureQRCode == vb::False; }));
        EXPECT_EQ(frm_QRCode::Instance(), nullptr);
    }
};

TEST_F(TemplatesRoadTest, QRCodeFromTheImportPopUpSavedReopenedAndUndone) {
    // Accents, a long dash, the euro sign and an ampersand must survive both the encoding and the
    // project file.
    const QString texte = QStringLiteral("Très bien, 100 € — Ölfarben & œufs ©");
    CreerQR(texte);
    const int k = IndexQR();
    ASSERT_GT(k, 0);
    EXPECT_EQ(D::ObjetCourant, k);
    EXPECT_TRUE(Liste(k));

    const QString chemin = home.root() + "/qr.qbt";
    D::CheminProjet = chemin;
    ASSERT_TRUE(mod_Fichier::EnregistrerProjet());
    // The page is emptied first, so that a code found after reopening can only have come from the
    // file.
    mod_Fichier::NouveauProjet(false);
    EXPECT_EQ(IndexQR(), 0);
    mod_Fichier::OuvrirProjet(chemin, false);
    const int relu = IndexQR();
    ASSERT_GT(relu, 0);
    // Reading the picture itself shows that the image was saved and restored, and not just the
    // object's record.
    EXPECT_EQ(LireQRCode(QImage(D::Objets[size_t(relu)].FichierImage)), texte.toUtf8());

    mod_Fichier::NouveauProjet(false);
    D::CheminProjet.clear();
    // This records the page without the code, which gives the undo command below a state to return
    // to.
    mod_UndoRedo::SauverEtat(true);
    CreerQR(QStringLiteral("annuler"));
    ASSERT_GT(IndexQR(), 0);
    Commande(1101);
    EXPECT_EQ(IndexQR(), 0);
}

// The position panel, open with nothing selected, follows the inserted code:
// its fields show the new frame, so a typed X leaves the code's Y alone.
TEST_F(TemplatesRoadTest, PositionPanelShowsTheInsertedCode) {
    D::ObjetCourant = 0;
    Commande(4018);
    frm_LTWH* panneau = frm_LTWH::Instance();
    ASSERT_NE(panneau, nullptr);
    EXPECT_EQ(panneau->SpinW->Value(), 0);
    CreerQR(QStringLiteral("abc"));
    ASSERT_EQ(D::ObjetCourant, IndexQR());
    // The expected frame is calculated from the object in the last slot, independently of what the
    // panel displays.
    const mod_Transformation::RectF c = mod_Transformation::CalculerCadreSelection(int32_t(D::Objets.size()) - 1);
    ASSERT_GT(c.Width, 0);
    // These are screen units per document unit. If 200 document units were drawn 800 wide, kx
    // would be 4, and a frame 100 to the right of the page's edge would read 25.
    const double kx = double(D::PageLargeur) / D::DocLargeur, ky = double(D::PageHauteur) / D::DocHauteur;
    // The tolerance is just over half a hundredth, enough for a field rounded to two decimals.
    EXPECT_NEAR(panneau->SpinX->Value(), (c.X - D::PageGauche) / kx, 0.006);
    EXPECT_NEAR(panneau->SpinY->Value(), (c.Y - D::PageHaut) / ky, 0.006);
    EXPECT_NEAR(panneau->SpinW->Value(), c.Width / kx, 0.006);
    EXPECT_NEAR(panneau->SpinH->Value(), c.Height / ky, 0.006);
    frm_LTWH::Decharger();
}

TEST_F(TemplatesRoadTest, SaveAsTemplateThenStartFromIt) {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Utilise = vb::True;
    o.Calque = 1;
    o.Rang = 1;
    o.Nom = QStringLiteral("bandeau");
    // The identity matrix leaves the object without scaling, rotation or offset.
    o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
    D::Objets.push_back(o);
    // The name is queued before the command that asks for it; the .qbt ending checked below is
    // added by the program.
    script.answerText(QStringLiteral("Flyer"));
    Commande(26000);
    ASSERT_TRUE(QFile::exists(mod_Modele::DossierModeles() + "Flyer.qbt"));

    // A new project removes the banner, so finding it later proves that it came from the template.
    mod_Fichier::NouveauProjet(false);
    Commande(26003);
    frm_Modele* f = frm_Modele::Instance();
    ASSERT_NE(f, nullptr);
    // The list may fill after the window appears, so the test waits for the first entry before
    // counting.
    ASSERT_TRUE(WaitFor([f] { return f->ucModeleView->count() > 0; }));
    ASSERT_EQ(f->ucModeleView->count(), 1);
    EXPECT_EQ(f->ucModeleView->item(0)->text(), "Flyer.qbt");
    f->ucModeleView_ItemDblClick();
    EXPECT_EQ(frm_Modele::Instance(), nullptr);
    bool trouve = false;
    for (const ObjetDessin& objet : D::Objets) trouve |= objet.Utilise && objet.Nom == "bandeau";
    EXPECT_TRUE(trouve);
    // A composition started from a template has no path of its own, so that saving cannot
    // overwrite the template.
    EXPECT_TRUE(D::CheminProjet.isEmpty());

    // The script already holds the question about the template's name, so only a growing count
    // shows that Save asked something new.
    const int avant = int(script.asked().size());
    script.answerFile(QString());
    Commande(1003); // Save
    ASSERT_GT(int(script.asked().size()), avant);
    EXPECT_EQ(script.asked().back().kind, qb::ScriptedDialog::Kind::SaveFile);
}

} // namespace
