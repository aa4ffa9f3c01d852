// The automatic correction chooser: the photo's size, the black and white
// points and middle levels, the stretch's clipping, the variants' alpha, the
// paging and comparison, and confirming or cancelling onto the picture file.
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_UndoRedo.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/frm_Chance.h"
#include "filters/mod_Chance.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QTransform>

#include <algorithm>

namespace {

namespace D = mod_Declaration;
namespace C = mod_Chance;

// Takes the automatic correction from its arithmetic up to its dialog. The first tests call the
// sizing, histogram and variant functions on small made-up inputs, with buffers of four bytes for
// each pixel. The Chooser tests then put a photo object on a page and drive the form: it loads the
// object's file, computes the variants, shows one at a time, and on confirmation writes a new
// file, points the object to it and records an undo state. The photo's own file must keep its
// bytes throughout, which its hash proves.
TEST(Chance, ThePhotoIsEnlargedTo400OrReducedToTheScreensSide) {
    struct Cas {
        int32_t w, h, ecran;
        QSize photo;
    };
    // A longer side under 400 is brought to 400, the other one cut to a whole number: 200 × 400 /
    // 300 = 266.67 gives 266. Larger photos go down to 800, or to 600 on a small screen; the last
    // two cases pin that switch between 981 and 980. 640 by 480 lies between the limits and stays.
    const Cas cas[] = {
        {300, 200, 1080, {400, 266}},  {1000, 750, 1080, {800, 600}}, {1000, 750, 768, {600, 450}},
        {640, 480, 1080, {640, 480}},  {200, 300, 1080, {266, 400}},  {750, 1000, 981, {600, 800}},
        {750, 1000, 980, {450, 600}},
    };
    for (const Cas& c : cas) EXPECT_EQ(frm_Chance::TaillePhoto(c.w, c.h, c.ecran), c.photo) << c.w << "x" << c.h;
}

TEST(Chance, TheMiddleLevelOfTheLevelsVariants) {
    struct Cas {
        int32_t noir, blanc, variante, milieu;
    };
    // Above a black point of 0 both variants take the plain middle: (30 + 200) / 2 = 115, and
    // 115.5 for 31 is cut to 115 as well. With black at 0 they part: a white point of 200 gives 69
    // for variant 5 and 41 for variant 6.
    const Cas cas[] = {{0, 255, 5, 126}, {0, 255, 6, 125}, {0, 200, 5, 69}, {0, 200, 6, 41},
                       {30, 200, 5, 115}, {30, 200, 6, 115}, {31, 200, 6, 115}};
    for (const Cas& c : cas)
        EXPECT_EQ(C::Milieu({c.noir, c.blanc}, c.variante), c.milieu) << c.noir << " " << c.blanc << " " << c.variante;
}

TEST(Chance, TheBlackAndWhitePointsOfTheMeanHistogram) {
    // The largest count 1000 makes the threshold 19: a level must hold 20.
    struct Cas {
        std::vector<std::pair<int32_t, int32_t>> niveaux; // level, count
        int32_t noir, blanc;
    };
    const Cas cas[] = {
        {{{200, 19}, {20, 19}}, 0, 255},   // nothing above the threshold
        {{{246, 20}, {200, 500}}, 0, 255}, // level 246 already holds more
        {{{245, 20}}, 0, 245},
        {{{200, 20}, {20, 20}}, 20, 200},
        {{{5, 20}, {20, 500}}, 0, 255},    // level 5 already holds more
        {{{6, 20}}, 6, 255},
        {{{128, 1000}}, 0, 128},           // both scans stop at 128: only the white one takes it
    };
    for (const Cas& c : cas) {
        C::Histogrammes h;
        for (const auto& [niveau, nombre] : c.niveaux) h.moyenne[size_t(niveau)] = nombre;
        // The peak is given by hand and not taken from the levels above, so the threshold is the
        // same even in cases whose counts are far smaller.
        h.pic = 1000;
        const C::Points p = C::AnalyserHistogramme(h);
        EXPECT_EQ(p.noir, c.noir) << c.niveaux.size();
        EXPECT_EQ(p.blanc, c.blanc) << c.niveaux.size();
    }
}

// w x h pixels of grey 128 and alpha 77, with n pixels at 10 and n at 240.
std::vector<uint8_t> Gris(int32_t w, int32_t h, int32_t n) {
    // One byte is added after the last pixel, the layout used for the buffers in these tests.
    std::vector<uint8_t> p(size_t(w) * h * 4 + 1, 128);
    for (size_t i = 3; i < p.size() - 1; i += 4) p[i] = 77;
    for (int32_t k = 0; k < n; ++k) {
        // Three bytes are filled, so the alpha stays at 77. The dark pixels come first and the
        // light ones right after them.
        std::fill_n(p.begin() + 4 * k, 3, uint8_t(10));
        std::fill_n(p.begin() + 4 * (k + n), 3, uint8_t(240));
    }
    return p;
}

TEST(Chance, TheStretchClipsOnePixelPer250000AtEachEnd) {
    struct Cas {
        int32_t w, h, extremes;
        uint8_t milieu; // what the grey 128 becomes
    };
    // 500 × 500 is 250000 pixels, so one is clipped at each end; 819 × 614 is 502866, so two are.
    // With 10 and 240 as ends, the grey becomes (128 - 10) × 255 / 230 = 130.8, cut to 130. In the
    // third case the single extreme pixel at each end is used up and both ends land on 128, so the
    // grey stays.
    const Cas cas[] = {
        {500, 500, 1, 130}, // one clipped: 10 to 240 is stretched
        {819, 614, 2, 130}, // two clipped
        {819, 614, 1, 128}, // two clipped reach the grey at both ends: nothing to stretch
    };
    // This is a global, set here so that no selection limits the variants.
    D::RestreindreSelection = vb::False;
    for (const Cas& c : cas) {
        const std::vector<uint8_t> source = Gris(c.w, c.h, c.extremes);
        std::vector<uint8_t> cible = source;
        C::CalculerVariante(1, cible, source, {}, c.w, c.h, C::Compter(source, c.w, c.h));
        // The extremes lie at the start of the buffer, so the centre is one of the grey pixels.
        const size_t centre = (size_t(c.h / 2) * c.w + c.w / 2) * 4;
        EXPECT_EQ(cible[centre], c.milieu) << c.w << "x" << c.h << " " << c.extremes;
        EXPECT_EQ(cible[centre + 3], 77);
    }
}

TEST(Chance, LevelsVariantsKeepAlphaAndMatchOnceABlackPointIsFound) {
    // 64 × 4 is 256 pixels, so the first channel takes each level from 0 to 255 once; the second
    // runs backwards and the third at half speed.
    const int32_t w = 64, h = 4;
    std::vector<uint8_t> source(size_t(w) * h * 4 + 1, 0);
    for (int32_t i = 0; i < w * h; ++i) {
        const auto v = uint8_t(i % 256);
        source[size_t(i) * 4] = v;
        source[size_t(i) * 4 + 1] = uint8_t(255 - v);
        source[size_t(i) * 4 + 2] = uint8_t(v / 2);
        source[size_t(i) * 4 + 3] = uint8_t(i % 200);
    }
    // Fills the global gamma table before any of the variants below is computed.
    mod_Filtre::CalculerTableGamma();
    auto variante = [&](C::Points p, int32_t k) {
        std::vector<uint8_t> cible = source;
        // The points reach the computation through the level globals that this call sets, since
        // CalculerVariante is not given them. The two calls must stay in this order.
        C::DefinirNiveaux(p, k);
        C::CalculerVariante(k, cible, source, {}, w, h, {});
        return cible;
    };
    for (const C::Points p : {C::Points{0, 200}, C::Points{30, 200}}) {
        const auto cinq = variante(p, 5), six = variante(p, 6);
        // With black at 0 the variants have middles of 69 and 41 and must differ; with black at 30
        // both have 115 and must give the same bytes.
        EXPECT_EQ(cinq == six, p.noir != 0) << p.noir;
        for (const auto* v : {&cinq, &six})
            for (int32_t i = 0; i < w * h; ++i) ASSERT_EQ((*v)[size_t(i) * 4 + 3], source[size_t(i) * 4 + 3]);
    }
    // These are the values of the last pass, points 30 and 200 with variant 6. The common levels
    // hold black, middle, white and the output range, while red keeps its neutral 0, 128, 255.
    EXPECT_EQ(D::NiveauRGB, (std::array<int32_t, 5>{30, 115, 200, 0, 255}));
    EXPECT_EQ(D::NiveauRouge, (std::array<int32_t, 5>{0, 128, 255, 0, 255}));
}

QByteArray Empreinte(const QString& chemin) {
    QFile f(chemin);
    // A file that cannot be opened gives an empty array, which never equals the 32 bytes of a real
    // digest.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A photo object on the page; the look-up tables count as loaded (empty:
// the lightness remixes then show the photo unchanged).
class Chooser : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        D::CheminImageTemp = home_.dataHome() + "/Quillobant/ProjetTemporaire/Temp_";
        D::DossierUndo = home_.dataHome() + "/Quillobant/Undo";
        D::DossierUndoImage = home_.dataHome() + "/Quillobant/UndoRedoI";
        for (const QString& d : {home_.dataHome() + "/Quillobant/Pages", home_.dataHome() + "/Quillobant/ProjetTemporaire",
                                 D::DossierUndo, D::DossierUndoImage})
            QDir().mkpath(d);
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = tool_modes::OutilSelection;
        mod_Fichier::NouveauProjet(false);
        D::TablesFiltreChargees = vb::True;
        // 270 000 pixels: the stretch clips one at each end.
        QImage photo(600, 450, QImage::Format_ARGB32);
        // Red runs from 40 to 159 and green from 60 to 172, which leaves room to stretch. Blue is
        // 90 and alpha 200 everywhere; the confirming test relies on both staying put.
        for (int y = 0; y < 450; ++y)
            for (int x = 0; x < 600; ++x) photo.setPixel(x, y, qRgba(40 + x / 5, 60 + y / 4, 90, 200));
        fichier_ = home_.dataHome() + "/photo.png";
        ASSERT_TRUE(photo.save(fichier_, "PNG"));
        empreinte_ = Empreinte(fichier_);
        ObjetDessin o;
        o.TypeObjet = 10;
        o.Utilise = o.Visible = vb::True;
        // Read before the push, the size is the index the object is about to get.
        o.Rang = int16_t(D::Objets.size());
        o.FichierImage = fichier_;
        o.PointsCadre[0] = {0, 0};
        o.PointsCadre[1] = {600, 450};
        o.Matrice = std::make_shared<QTransform>();
        o.MatriceTexture = std::make_shared<QTransform>();
        D::Objets.push_back(o);
        D::ObjetCourant = int32_t(D::Objets.size()) - 1;
        // Saved once the object is on the page, this is the state that an undo after a
        // confirmation goes back to.
        mod_UndoRedo::SauverEtat(true);
    }
    void TearDown() override {
        // The tables were only declared loaded; the flag is taken back so that no later test
        // believes it.
        D::TablesFiltreChargees = vb::False;
        mod_Fichier::NouveauProjet(false);
        D::DossierDonnees.clear();
        D::CheminImageTemp.clear();
    }
    static const ObjetDessin& Objet() { return D::Objets.back(); }

    TempHome home_;
    qb::DialogScript dialogs_;
    QString fichier_;
    QByteArray empreinte_;
};

TEST_F(Chooser, TheBulletsWrapAndTheComparisonSurvivesOnlyTheClicks) {
    frm_Chance form;
    ASSERT_TRUE(form.Form_Load());
    // The photo is 600 by 450, so its diagonal is 750.
    EXPECT_EQ(D::LargeurApercu, 600); // a diagonal within 1024 is previewed at its own size
    EXPECT_EQ(form.Photo[0]->width(), 600);
    form.Form_Activate();
    EXPECT_EQ(form.Choix(), 1);
    // 37 steps back and 39 forward, round the six variants: back from 1 gives 6, forward from 6
    // gives 1.
    form.Form_KeyDown(37);
    EXPECT_EQ(form.Choix(), 6);
    form.Form_KeyDown(39);
    EXPECT_EQ(form.Choix(), 1);
    form.shpChoix15_Click(6);
    form.Suivant();
    EXPECT_EQ(form.Choix(), 1);
    // The form is not shown in this test, so isVisible() would be false for every photo;
    // isVisibleTo() tells what would show inside it.
    for (int32_t i = 1; i <= C::NombreVariantes; ++i) EXPECT_EQ(form.Photo[size_t(i)]->isVisibleTo(&form), i == 1);

    // 38 opens the comparison and 40 closes it. Choosing by bullet or by the arrow button keeps it
    // open, while the keys 39 and 37 close it as they move.
    form.Form_KeyDown(38);
    EXPECT_TRUE(form.ComparaisonVisible());
    form.shpChoix15_Click(4);
    form.FlecheD15->click();
    EXPECT_EQ(form.Choix(), 5);
    EXPECT_TRUE(form.ComparaisonVisible());
    for (const int32_t touche : {39, 37}) {
        form.Form_KeyDown(38);
        form.Form_KeyDown(touche);
        EXPECT_FALSE(form.ComparaisonVisible()) << touche;
    }
    form.cmdComparer_Click();
    EXPECT_TRUE(form.ComparaisonVisible());
    form.Form_KeyDown(40);
    EXPECT_FALSE(form.ComparaisonVisible());
}

// A 300-pixel preview is shown 400 wide: the photo and each variant are
// resampled, so the straight edge between two levels gets the levels between
// them where a copy of nearest pixels would keep only the two.
TEST_F(Chooser, TheEnlargedPhotosAreResampledAcrossAnEdge) {
    // Replaces the fixture's photo on disk before the form reads it. The edge at 151 lands at 151
    // × 4 / 3 = 201.33 after enlargement, between two pixel borders.
    QImage photo(300, 200, QImage::Format_ARGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) photo.setPixel(x, y, x < 151 ? qRgb(40, 40, 40) : qRgb(220, 220, 220));
    ASSERT_TRUE(photo.save(fichier_, "PNG"));
    frm_Chance form;
    ASSERT_TRUE(form.Form_Load());
    ASSERT_EQ(D::LargeurApercu, 300);
    ASSERT_EQ(form.Photo[0]->width(), 400);
    // Shown, the variants take the photo's box and every photo is drawn.
    form.resize(1400, 900);
    form.show();
    for (int32_t k = 0; k <= C::NombreVariantes; ++k) {
        const QImage vue = form.Photo[size_t(k)]->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(vue.width(), 400) << k;
        // The edge is vertical, so one row through the middle is enough.
        const int y = vue.height() / 2;
        int bas = 255, haut = 0, entre = 0;
        // A variant may move the levels 40 and 220, so the two ends are measured first; the second
        // loop counts what lies strictly between them.
        for (int x = 0; x < vue.width(); ++x) {
            bas = std::min(bas, qGreen(vue.pixel(x, y)));
            haut = std::max(haut, qGreen(vue.pixel(x, y)));
        }
        for (int x = 0; x < vue.width(); ++x) {
            const int g = qGreen(vue.pixel(x, y));
            if (g > bas && g < haut) ++entre;
        }
        EXPECT_LT(bas, haut) << k;
        EXPECT_GE(entre, 1) << k << ": the edge's levels between the two";
        EXPECT_LE(entre, 4) << k << ": only along the edge";
    }
}

TEST_F(Chooser, EscapeLeavesTheFileAndReleasesTheBuffers) {
    {
        // The inner block destroys the form before Decharger runs, so the checks after it look at
        // what remains in the globals alone.
        frm_Chance form;
        ASSERT_TRUE(form.Form_Load());
        form.Form_KeyDown(27);
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    frm_Chance::Decharger();
    EXPECT_EQ(Objet().FichierImage, fichier_);
    EXPECT_EQ(Empreinte(fichier_), empreinte_);
    EXPECT_TRUE(D::curImage.isNull());
    EXPECT_TRUE(D::data.empty());
    EXPECT_FALSE(D::ActionEnCours);
}

TEST_F(Chooser, ConfirmingWritesANewFileThatUndoTakesBack) {
    const int32_t etats = D::DernierEtat;
    // Queued before the modal call, this answer confirms the chooser with variant 1.
    dialogs_.answerText(QStringLiteral("1"));
    frm_Chance::AfficherModal(nullptr);
    // A copy of the name, needed because the undo below changes the record.
    const QString nouveau = Objet().FichierImage;
    ASSERT_NE(nouveau, fichier_);
    EXPECT_EQ(Empreinte(fichier_), empreinte_); // the undo snapshot still names it
    const QImage avant(fichier_), apres(nouveau);
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_NE(apres, avant); // stretched
    EXPECT_EQ(qAlpha(apres.pixel(300, 200)), 200);
    EXPECT_EQ(qBlue(apres.pixel(300, 200)), 90); // one level only: nothing to stretch
    EXPECT_EQ(D::DernierEtat, etats + 1);
    EXPECT_TRUE(D::curImage.isNull());
    EXPECT_FALSE(D::ActionEnCours);
    // Undo puts back the old file name, which works only because the confirmation left that file
    // in place.
    mod_UndoRedo::Annuler();
    EXPECT_EQ(Objet().FichierImage, fichier_);
}

TEST_F(Chooser, AFailedWriteKeepsTheRecordAndSaysSo) {
    // A plain file stands where the path needs a folder, so nothing can be created under it and
    // the write fails.
    const QString bloquant = home_.dataHome() + "/bloquant";
    QFile f(bloquant);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    D::CheminImageTemp = bloquant + "/Temp_";
    const int32_t etats = D::DernierEtat;
    // One stretch variant and one levels variant, so both kinds of result go through the failing
    // write.
    for (const QString& variante : {QStringLiteral("1"), QStringLiteral("5")}) {
        dialogs_.answerText(variante);
        const size_t questions = dialogs_.asked().size();
        frm_Chance::AfficherModal(nullptr);
        EXPECT_EQ(Objet().FichierImage, fichier_) << variante.toStdString();
        EXPECT_EQ(Empreinte(fichier_), empreinte_);
        EXPECT_EQ(dialogs_.asked().size(), questions + 2); // the chooser, then the message
        // A failed write must add no undo state, or an undo would step back over a change that
        // never happened.
        EXPECT_EQ(D::DernierEtat, etats);
    }
    // Cancelled: nothing asked but the chooser.
    dialogs_.answerText(std::nullopt);
    frm_Chance::AfficherModal(nullptr);
    EXPECT_EQ(Objet().FichierImage, fichier_);
}

} // namespace
