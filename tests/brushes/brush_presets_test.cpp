// Brush presets: the 42-line file, its reader's checks, the top bar's list,
// the naming dialog and the delete.
#include "brushes/brush_libraries.h"
#include "brushes/frm_SaveBrush.h"
#include "brushes/mod_SaveBrush.h"
#include "brushes/state_brushes.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "support/temp_home.h"
#include "ui/frm_Brush.h"
#include "ui/frm_Controles.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

namespace D = mod_Declaration;
namespace S = mod_SaveBrush;

// A key's position is the number of its line, counted from 0, and the tests address lines by it:
// 26 is the texture's name, 30 the motif's, 35 to 40 the matrix. The keys are part of the format,
// so their spelling and order must match what the writer puts out.
const char* const kCles[S::kLignesPreset] = {
    "Rouge", "Vert", "Bleu", "Rouge Fond", "Vert Fond", "Bleu Fond", "intCouleur", "CurSeurSize", "Roundness",
    "CurseurAngle", "NiveauDur", "NiveauOpacite", "NiveauDispersion", "NiveauRotation",
    "IsPinceauRotationAleatoire", "IsPinceauRotationPinceau", "NiveauTaille", "IsPinceauTailleAleatoire",
    "IsPinceauFlipX", "IsPinceauFlipY", "IsPinceauAqua", "NiveauBrosse", "NiveauGrain", "NombreDents",
    "IsGrainTransparent", "IsGrainCouleur", "CurseurChemin", "intPinceau", "intMotif", "intMotifMode", "MotifChemin",
    "IsMotifModeInverser", "IsMotifModeMoins", "IsMotifModeMoinsPlus", "IsMotifModePlus", "MatrixPts(0)",
    "MatrixPts(1)", "MatrixPts(2)", "MatrixPts(3)", "MatrixPts(4)", "MatrixPts(5)", "NiveauAqua"};

// Text that ends in CRLF splits into one piece too many, an empty last one, which is dropped: 42
// lines give 43 pieces and then 42. An empty line elsewhere is kept.
QStringList Lignes(const QByteArray& texte) {
    QStringList l = QString::fromLatin1(texte).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

// Takes what follows the first colon and its blank: in "Rouge: 10" the colon is at 5, so the value
// starts at 7. The value may hold colons itself; a line that does not exist gives an empty text.
QString Valeur(const QByteArray& texte, int ligne) {
    const QString l = Lignes(texte).value(ligne);
    return l.mid(l.indexOf(QLatin1Char(':')) + 2);
}

// The file's text with line i's value replaced.
QByteArray AvecValeur(const QByteArray& texte, int i, const QString& valeur) {
    // i must be a line of the text. The key is written anew from kCles, the value goes in
    // unchecked so that a test can plant a bad one, and the final CRLF that join leaves out is
    // added back.
    QStringList l = Lignes(texte);
    l[i] = QLatin1String(kCles[i]) + QStringLiteral(": ") + valeur;
    return l.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

// Each test starts from one known brush in the globals and a temporary data folder. Three
// callbacks stand in for the main window: two record the preset list and its text, and the third
// reports index_ as the chosen position.
class Presets : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        QDir().mkpath(S::DossierPresets());
        QDir().mkpath(brush_libraries::DossierTextures());
        QDir().mkpath(brush_libraries::DossierMotifs());
        D::ModeOutil = tool_modes::OutilRetouche;
        D::SousModeOutil = tool_modes::RetouchePinceau;
        D::RougeRemplissage = 10;
        D::VertRemplissage = 20;
        D::BleuRemplissage = 30;
        D::RougeFond = 40;
        D::VertFond = 50;
        D::BleuFond = 60;
        D::ModePinceau = 0;
        D::TypePinceau = 0;
        D::VariantePinceau1 = 0;
        D::TaillePinceau = 40;
        D::RapportEllipsePinceau = 100;
        D::AnglePinceau = 0;
        D::DuretePinceau = 50;
        D::OpacitePinceau = 255;
        D::NiveauDispersion = D::NiveauRotation = D::NiveauTaille = 0;
        D::RotationAleatoire = D::RotationPinceau = D::TailleAleatoire = vb::False;
        D::PinceauFlipX = D::PinceauFlipY = D::Option3148 = vb::False;
        D::NiveauBrosse = 255;
        D::Grain = 50;
        D::NiveauPeigne = 60;
        D::Option3612 = D::Option3613 = vb::False;
        D::FichierPinceau.clear();
        D::CheminMotif.clear();
        D::ModeMotif = 0;
        D::MotifInverser = D::MotifMoinsPlus = D::MotifPlus = vb::False;
        // The single motif mode that is on, so turning its line, 32, to Faux leaves a file with
        // none.
        D::MotifMoins = vb::True;
        D::MatricePreset.reset();
        D::PassesAquarelle = 4;
        main_window::Services().RemplirListeCommande = [this](int32_t barre, int32_t id, const QStringList& e, int) {
            // Only the list with this bar and this id is recorded; calls for other controls pass
            // by.
            if (barre == 3 && id == 10200) liste_ = e;
        };
        // Counted from 1, with 0 for no choice, unlike the argument of ChargerPinceauSauve, which
        // counts from 0.
        main_window::Services().ListIndexCommande = [this](int32_t, int32_t) { return index_; };
        main_window::Services().ModifierTexteCommande = [this](int32_t barre, int32_t id, const QString& t) {
            if (barre == 3 && id == 10200) texteListe_ = t;
        };
    }
    void TearDown() override {
        // The callbacks capture this and must not outlive the fixture.
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = tool_modes::OutilSelection;
        D::MatricePreset.reset();
    }
    QString Preset(const QString& nom) const { return S::DossierPresets() + nom + ".txt"; }
    void Ecrire(const QString& nom, const QByteArray& texte) const { ASSERT_TRUE(WriteTestFile(Preset(nom), texte)); }

    TempHome home_;
    QStringList liste_;
    int index_ = 0;
    QString texteListe_;
};

// ---- The file ----

TEST_F(Presets, FileHas42CrLfLinesOfKeyColonSpaceValueInOrder) {
    const QByteArray texte = S::TexteCourant();
    EXPECT_TRUE(texte.endsWith("\r\n"));
    EXPECT_EQ(texte.count("\r\n"), 42);
    // Equal counts of CRLF and LF show that no line ends in a bare LF.
    EXPECT_EQ(texte.count('\n'), 42);
    const QStringList lignes = Lignes(texte);
    ASSERT_EQ(lignes.size(), 42);
    for (int i = 0; i < 42; ++i) EXPECT_TRUE(lignes[i].startsWith(QLatin1String(kCles[i]) + ": ")) << lignes[i].toStdString();
    EXPECT_EQ(lignes[0], "Rouge: 10");
    EXPECT_EQ(lignes[41], "NiveauAqua: 4");
}

TEST_F(Presets, ValuesAreWrittenAsTheirLinesSay) {
    // The angle is stored in thousandths, cut and not rounded: 1.5707964 gives 1570, not 1571.
    D::AnglePinceau = 1.5707964f;
    D::RotationAleatoire = vb::True;
    D::DuretePinceau = -3;
    // The matrix is stored in millionths, one element a line from 35 on: 1 gives 1000000 and 2.5
    // gives 2500000.
    D::MatricePreset = std::make_shared<QTransform>(0, 1, -1, 0, 2.5, 0);
    const QByteArray texte = S::TexteCourant();
    struct Cas {
        int ligne;
        const char* valeur;
    };
    for (const Cas& c : {Cas{9, "1570"}, Cas{10, "-3"}, Cas{14, "Vrai"}, Cas{15, "Faux"}, Cas{26, "NA"}, Cas{30, "NA"},
                         Cas{35, "0"}, Cas{36, "1000000"}, Cas{37, "-1000000"}, Cas{39, "2500000"}})
        EXPECT_EQ(Valeur(texte, c.ligne), QString::fromLatin1(c.valeur)) << c.ligne;
    // Without the matrix its six lines are 0.
    D::MatricePreset.reset();
    for (int i = 35; i <= 40; ++i) EXPECT_EQ(Valeur(S::TexteCourant(), i), "0");
    // The texture tip, and the motif brush, write their bare file names.
    D::TypePinceau = 5;
    D::FichierPinceau = brush_libraries::DossierTextures() + "Bois.png";
    // Mode 1 makes the motif's name count, as type 5 does for the texture's.
    D::ModePinceau = 1;
    D::CheminMotif = brush_libraries::DossierMotifs() + "Fleur.jpg";
    EXPECT_EQ(Valeur(S::TexteCourant(), 26), "Bois.png");
    EXPECT_EQ(Valeur(S::TexteCourant(), 30), "Fleur.jpg");
}

TEST_F(Presets, AFileReadsBackEverySetting) {
    D::AnglePinceau = 1.5707964f;
    D::TaillePinceau = 36;
    D::OpacitePinceau = 120;
    D::NiveauDispersion = 20;
    D::RotationPinceau = D::PinceauFlipY = D::Option3148 = D::Option3613 = vb::True;
    D::Grain = 70;
    D::NiveauPeigne = 12;
    D::PassesAquarelle = 9;
    D::MotifPlus = vb::True;
    D::MotifMoins = vb::False;
    // A quarter turn: its first element is 0 and it is no identity.
    D::MatricePreset = std::make_shared<QTransform>(0, 1, -1, 0, 3, 4);
    ASSERT_TRUE(S::EnregistrerPinceau(Preset("tout")));
    // Moved away from the saved values, so that a setting the reader forgot would show.
    D::TaillePinceau = 80;
    D::OpacitePinceau = 255;
    D::NiveauDispersion = 0;
    D::RotationPinceau = D::PinceauFlipY = D::Option3148 = D::Option3613 = vb::False;
    D::Grain = 1;
    D::NiveauPeigne = 60;
    D::PassesAquarelle = 4;
    D::MatricePreset.reset();
    D::AnglePinceau = 0;
    D::RougeRemplissage = 0;
    qb::DialogScript script;
    ASSERT_TRUE(S::LirePinceau(Preset("tout")));
    EXPECT_TRUE(script.asked().empty());
    // 1570 thousandths come back as 1.57; the digits beyond were lost in the file.
    EXPECT_FLOAT_EQ(D::AnglePinceau, 1.57f);
    EXPECT_EQ(D::TaillePinceau, 36);
    EXPECT_EQ(D::OpacitePinceau, 120);
    EXPECT_EQ(D::NiveauDispersion, 20);
    // This flag has no line of its own in the file; it follows from the level, here 20.
    EXPECT_TRUE(vb::IsTrue(D::DispersionActive));
    EXPECT_TRUE(vb::IsTrue(D::RotationPinceau) && vb::IsTrue(D::PinceauFlipY) && vb::IsTrue(D::Option3148) &&
                vb::IsTrue(D::Option3613));
    EXPECT_FALSE(vb::IsTrue(D::RotationAleatoire));
    EXPECT_EQ(D::Grain, 70);
    EXPECT_EQ(D::NiveauPeigne.load(), 12);
    EXPECT_EQ(D::PassesAquarelle, 9);
    EXPECT_EQ(D::RougeRemplissage, 10);
    // The colour is packed with red in the low byte: blue 30, green 20 and red 10 are 1E, 14 and
    // 0A.
    EXPECT_EQ(D::CouleurRemplissage, 0x1E140Au);
    EXPECT_TRUE(vb::IsTrue(D::MotifPlus));
    EXPECT_FALSE(vb::IsTrue(D::MotifMoins));
    ASSERT_TRUE(D::MatricePreset);
    EXPECT_EQ(*D::MatricePreset, QTransform(0, 1, -1, 0, 3, 4));
}

TEST_F(Presets, ReadingEdgeCases) {
    const QByteArray base = S::TexteCourant();
    // Differs from the 4 passes written in base, so it shows whether a file's value was taken.
    D::PassesAquarelle = 7;
    struct Cas {
        const char* nom;
        int ligne;
        const char* valeur;
    };
    // Each applies; what it shows is checked below by name.
    for (const Cas& c : {Cas{"passes0", 41, "0"}, Cas{"octetHors", 11, "300"}, Cas{"rondeurHors", 8, "500"},
                         Cas{"dentsHors", 23, "0"}, Cas{"ancienVrai", 14, "-1"}, Cas{"aucunMode", 32, "Faux"},
                         Cas{"singuliere", 35, "0"}}) {
        // Each file is base with a single line replaced, so an outcome can be traced to that line.
        Ecrire(c.nom, AvecValeur(base, c.ligne, c.valeur));
    }
    D::OpacitePinceau = 77;
    qb::DialogScript script;
    ASSERT_TRUE(S::LirePinceau(Preset("passes0")));
    // A count of 0 is passed over and the current 7 stays.
    EXPECT_EQ(D::PassesAquarelle, 7);
    // Set again because the file just read brought back base's 255.
    D::OpacitePinceau = 77;
    ASSERT_TRUE(S::LirePinceau(Preset("octetHors")));
    // 300 is out of range, and the current 77 stays rather than base's 255.
    EXPECT_EQ(D::OpacitePinceau, 77);
    ASSERT_TRUE(S::LirePinceau(Preset("rondeurHors")));
    EXPECT_EQ(D::RapportEllipsePinceau, 100);
    ASSERT_TRUE(S::LirePinceau(Preset("dentsHors")));
    // Not passed over like the opacity, but raised to the smallest count, 1.
    EXPECT_EQ(D::NiveauPeigne.load(), 1);
    ASSERT_TRUE(S::LirePinceau(Preset("ancienVrai")));
    // The number -1 is read as true, just as the word Vrai is.
    EXPECT_TRUE(vb::IsTrue(D::RotationAleatoire));
    // No motif mode on: the first one is taken.
    ASSERT_TRUE(S::LirePinceau(Preset("aucunMode")));
    EXPECT_TRUE(vb::IsTrue(D::MotifMoins));
    EXPECT_FALSE(vb::IsTrue(D::MotifMoinsPlus) || vb::IsTrue(D::MotifPlus));
    // An all-zero matrix is singular: the identity.
    ASSERT_TRUE(S::LirePinceau(Preset("singuliere")));
    ASSERT_TRUE(D::MatricePreset);
    EXPECT_TRUE(D::MatricePreset->isIdentity());
    EXPECT_TRUE(script.asked().empty());

    // Fields past the 42 lines are ignored.
    QByteArray long_ = base;
    for (int i = 0; i < 20; ++i) long_ += "Extra: 99\r\n";
    Ecrire("long", long_);
    EXPECT_TRUE(S::LirePinceau(Preset("long")));
    // A comma in a file name is part of the name.
    D::TypePinceau = 5;
    // A real picture is needed, since a texture that is not on disk cancels the load.
    QImage grise(4, 4, QImage::Format_ARGB32);
    grise.fill(Qt::gray);
    ASSERT_TRUE(grise.save(brush_libraries::DossierTextures() + "a,b.png"));
    D::FichierPinceau = brush_libraries::DossierTextures() + "a,b.png";
    // Written before the two settings are cleared, so the name can only come back from the file.
    Ecrire("virgule", S::TexteCourant());
    D::FichierPinceau.clear();
    D::TypePinceau = 0;
    ASSERT_TRUE(S::LirePinceau(Preset("virgule")));
    EXPECT_EQ(D::FichierPinceau, brush_libraries::DossierTextures() + "a,b.png");
    EXPECT_EQ(D::TypePinceau, 5);
    EXPECT_EQ(D::NiveauPeigne.load(), 60);
}

// A refused file changes nothing and says so once.
TEST_F(Presets, MalformedOrUnsafeFilesAreRefusedWithOneMessage) {
    const QByteArray base = S::TexteCourant();
    struct Cas {
        const char* nom;
        int ligne;
        const char* valeur;
    };
    const Cas cas[] = {
        {"nombre", 7, "4x0"},       {"diametre", 7, "10000000"},     {"remonte", 26, "../../x.png"},
        {"absolu", 30, "/etc/x.png"}, {"booleen", 18, "Peut-etre"}, {"vide", 12, ""},
        {"infini", 36, "inf"},
    };
    for (const Cas& c : cas) {
        QByteArray texte = AvecValeur(base, c.ligne, c.valeur);
        if (QByteArray(c.nom) == "remonte") texte = AvecValeur(texte, 6, "5");
        if (QByteArray(c.nom) == "absolu") texte = AvecValeur(texte, 27, "1");
        Ecrire(c.nom, texte);
    }
    // Cuts the text before its fourth line and ends it with that key, without a colon.
    Ecrire("sansDeuxPoints", base.left(base.indexOf("Rouge Fond")) + "Rouge Fond 40\r\n");
    // Unlike the 40 and 10 in the files, so that a load which applied some lines before it refused
    // would change the text compared below.
    D::TaillePinceau = 64;
    D::RougeRemplissage = 99;
    const QByteArray avant = S::TexteCourant();
    for (const char* nom : {"nombre", "diametre", "remonte", "absolu", "booleen", "vide", "infini", "sansDeuxPoints"}) {
        qb::DialogScript script;
        EXPECT_FALSE(S::LirePinceau(Preset(nom))) << nom;
        EXPECT_EQ(script.asked().size(), 1u) << nom;
        EXPECT_EQ(S::TexteCourant(), avant) << nom;
    }
}

// The names are well formed, but the pictures do not exist. The reader must find that out before
// it applies anything: the size stays at 90 although both files say 40.
TEST_F(Presets, AMissingTextureOrMotifCancelsTheWholeLoad) {
    D::TypePinceau = 5;
    D::FichierPinceau = brush_libraries::DossierTextures() + "Absente.png";
    Ecrire("texture", S::TexteCourant());
    // Back to 0, so that the second file lacks only its motif.
    D::TypePinceau = 0;
    D::ModePinceau = 1;
    D::CheminMotif = brush_libraries::DossierMotifs() + "Absent.png";
    Ecrire("motif", S::TexteCourant());
    D::ModePinceau = 0;
    D::FichierPinceau.clear();
    D::CheminMotif.clear();
    D::TaillePinceau = 90;
    const QByteArray avant = S::TexteCourant();
    for (const char* nom : {"texture", "motif"}) {
        qb::DialogScript script;
        EXPECT_FALSE(S::LirePinceau(Preset(nom)));
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_TRUE(script.asked()[0].text.contains(QString(nom) == "texture" ? "Absente.png" : "Absent.png"));
        EXPECT_EQ(S::TexteCourant(), avant) << nom;
    }
}

// ---- The list, the dialog, the delete ----

TEST_F(Presets, SavingUnderANameWritesItsSanitisedFile) {
    qb::DialogScript script;
    // The slash becomes an underscore, so the file stays in the preset folder, and the list shows
    // the changed name.
    script.answerText(QStringLiteral("a/b"));
    frm_SaveBrush::AfficherModal(nullptr);
    EXPECT_TRUE(QFile::exists(Preset("a_b")));
    EXPECT_EQ(Lignes(ReadTestFile(Preset("a_b"))).size(), 42);
    EXPECT_EQ(liste_, QStringList{"a_b"});
    EXPECT_EQ(texteListe_, "a_b");
    // An empty name asks again; an existing one is replaced only on Yes.
    D::TaillePinceau = 12;
    script.answerText(QStringLiteral("  "));
    script.answerMessage(vb::vbOK);
    // After the message, and again after No, the dialog asks for another name. Cancel then ends
    // the round, and the file must still hold 40.
    script.answerText(QStringLiteral("a_b"));
    script.answerMessage(vb::vbNo);
    script.answerText(std::nullopt);
    frm_SaveBrush::AfficherModal(nullptr);
    EXPECT_EQ(Valeur(ReadTestFile(Preset("a_b")), 7), "40");
    script.answerText(QStringLiteral("a_b"));
    script.answerMessage(vb::vbYes);
    frm_SaveBrush::AfficherModal(nullptr);
    EXPECT_EQ(Valeur(ReadTestFile(Preset("a_b")), 7), "12");
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(script.pendingAnswers(), 0);
}

// A preset's dynamics show in the brush pane's controls (and its comb level
// in the top bar's slider), so that the pane's reset right after finds them
// and puts them back.
TEST_F(Presets, APresetShowsItsDynamicsInThePaneAndTheResetUndoesThem) {
    struct Cas {
        int32_t dispersion, rotation, taille, passes, dents;
        bool aleatoire, pinceau, tailleAleatoire, flipX, flipY, aqua;
    };
    // Each truth value is true in one row and false in the other, so the six boxes are checked in
    // both states.
    const Cas cas[] = {{80, 50, 40, 20, 12, false, true, false, true, false, true},
                       {15, 0, 70, 33, 90, true, false, true, false, true, false}};
    // Declared before its child: controles is destroyed first and leaves its parent, which then
    // has nothing of it left to delete.
    QWidget hote;
    frm_Controles controles(&hote);
    for (const Cas& c : cas) {
        D::NiveauDispersion = c.dispersion;
        D::NiveauRotation = c.rotation;
        D::NiveauTaille = c.taille;
        D::PassesAquarelle = c.passes;
        D::NiveauPeigne = c.dents;
        D::RotationAleatoire = vb::ToBool16(c.aleatoire);
        D::RotationPinceau = vb::ToBool16(c.pinceau);
        D::TailleAleatoire = vb::ToBool16(c.tailleAleatoire);
        D::PinceauFlipX = vb::ToBool16(c.flipX);
        D::PinceauFlipY = vb::ToBool16(c.flipY);
        D::Option3148 = vb::ToBool16(c.aqua);
        ASSERT_TRUE(S::EnregistrerPinceau(Preset("dynamique")));
        // The pane loads with every box the other way and its sliders at their start.
        D::NiveauDispersion = D::NiveauRotation = D::NiveauTaille = 0;
        D::PassesAquarelle = 4;
        D::NiveauPeigne = 60;
        D::RotationAleatoire = vb::ToBool16(!c.aleatoire);
        D::TailleAleatoire = vb::ToBool16(!c.tailleAleatoire);
        D::RotationPinceau = D::PinceauFlipX = D::PinceauFlipY = D::Option3148 = vb::False;
        // Built after the globals are reset and before the file is read, so a right value in it
        // can only come from the load.
        frm_Brush volet;
        controles.SliderPeigne->SetPosition(60);
        ASSERT_TRUE(S::LirePinceau(Preset("dynamique")));
        EXPECT_EQ(volet.SliderDispersion->Position(), c.dispersion);
        EXPECT_EQ(volet.SliderRotation->Position(), c.rotation);
        EXPECT_EQ(volet.SliderTaille->Position(), c.taille);
        EXPECT_EQ(volet.SliderAqua->Position(), c.passes);
        EXPECT_EQ(controles.SliderPeigne->Position(), c.dents);
        EXPECT_EQ(volet.chkRotationAleatoire->isChecked(), c.aleatoire) << c.dispersion;
        EXPECT_EQ(volet.chkRotationPinceau->isChecked(), c.pinceau) << c.dispersion;
        EXPECT_EQ(volet.chkTailleAleatoire->isChecked(), c.tailleAleatoire) << c.dispersion;
        EXPECT_EQ(volet.chkFlipX->isChecked(), c.flipX) << c.dispersion;
        EXPECT_EQ(volet.chkFlipY->isChecked(), c.flipY) << c.dispersion;
        EXPECT_EQ(volet.chkAqua->isChecked(), c.aqua) << c.dispersion;
        EXPECT_EQ(volet.lblDispersion->text(), QString::number(c.dispersion));

        // The reset does not turn everything off: the levels go to 0 and the active flags fall,
        // but the two random options end up on, whatever the preset had.
        volet.cmdReset->click();
        EXPECT_EQ(D::NiveauDispersion, 0);
        EXPECT_EQ(D::NiveauRotation, 0);
        EXPECT_EQ(D::NiveauTaille, 0);
        EXPECT_EQ(Valeur(S::TexteCourant(), 12), "0") << "a preset saved now";
        for (vb::Bool16 v : {D::DispersionActive, D::RotationActive, D::TailleActive, D::RotationPinceau,
                             D::PinceauFlipX, D::PinceauFlipY, D::Option3148})
            EXPECT_FALSE(vb::IsTrue(v)) << c.dispersion;
        EXPECT_TRUE(vb::IsTrue(D::RotationAleatoire) && vb::IsTrue(D::TailleAleatoire)) << c.dispersion;
    }
}

// Releasing Enter (either key) in the name box saves as OK does.
TEST_F(Presets, EnterInTheNameBoxSavesAndClosesTheDialog) {
    struct Cas {
        Qt::Key touche;
        const char* nom;
    };
    for (const Cas& c : {Cas{Qt::Key_Return, "retour"}, Cas{Qt::Key_Enter, "entree"}}) {
        frm_SaveBrush dialogue;
        // show() does not block, unlike a modal run, so the keys can be sent from here.
        dialogue.show();
        QTest::keyClicks(dialogue.txtNom, QLatin1String(c.nom));
        QTest::keyClick(dialogue.txtNom, c.touche);
        EXPECT_TRUE(QFile::exists(Preset(c.nom))) << c.nom;
        EXPECT_EQ(texteListe_, QLatin1String(c.nom));
        EXPECT_EQ(dialogue.result(), QDialog::Accepted) << c.nom;
        EXPECT_FALSE(dialogue.isVisible()) << c.nom;
    }
}

TEST_F(Presets, ListLoadAndDeleteFindThePresetByItsListedName) {
    D::TaillePinceau = 20;
    // The sizes 20 and 30 later tell which preset was loaded. Each save also refreshes the list.
    ASSERT_TRUE(S::EnregistrerPinceau(Preset("b")));
    D::TaillePinceau = 30;
    ASSERT_TRUE(S::EnregistrerPinceau(Preset("c")));
    ASSERT_TRUE(WriteTestFile(S::DossierPresets() + "notes.md", "x"));
    EXPECT_EQ(liste_, (QStringList{"b", "c"}));
    // A preset added behind the list's back does not shift the positions.
    D::TaillePinceau = 50;
    // Written without EnregistrerPinceau, so the list still shows b and c. Position 1 must give c
    // with its 30; a fresh reading of the folder would put b there, with 20.
    Ecrire("a", S::TexteCourant());
    S::ChargerPinceauSauve(1);
    EXPECT_EQ(D::TaillePinceau, 30);
    // Positions run from 0 to 1 here; one beyond leaves the brush as it is.
    S::ChargerPinceauSauve(2); // no such position
    EXPECT_EQ(D::TaillePinceau, 30);

    qb::DialogScript script;
    index_ = 1; // "b"
    script.answerMessage(vb::vbNo);
    S::SupprimerPinceauSauve();
    EXPECT_TRUE(QFile::exists(Preset("b")));
    script.answerMessage(vb::vbYes);
    S::SupprimerPinceauSauve();
    EXPECT_FALSE(QFile::exists(Preset("b")));
    // The delete rebuilds the list from the folder, so the preset a now appears.
    EXPECT_EQ(liste_, (QStringList{"a", "c"}));
    EXPECT_EQ(texteListe_, QStringLiteral("Modèles"));
    // Nothing chosen: nothing asked.
    index_ = 0;
    S::SupprimerPinceauSauve();
    EXPECT_EQ(script.asked().size(), 2u);
}

} // namespace
