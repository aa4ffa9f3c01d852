// Replays a small project and a page file with each of their numbers replaced,
// one at a time, by an edge value: every Integer and Long (the counts among
// them) by 0, -1 and its largest value, every Single by those and NaN, +Inf,
// -Inf, 1e30 and 1e-30. Each file must be refused with a message, the
// document unchanged, or open with values the program can draw. The replay
// runs in a child process under an address-space cap, so that a value that
// asks for gigabytes fails the test instead of the machine.
#include "canvas/guides_overlay.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/ReglagesDocument.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "canvas/state_view.h"
#include "i18n/mod_Caption.h"
#include "document/record_codecs.h"
#include "platform/binary_io.h"
#include "platform/dialogs.h"
#include "support/document_fixture.h"
#include "ui/mod_Format.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sys/resource.h>

namespace D = mod_Declaration;
using project_codecs::BlocPage;

namespace {

struct Champ {
    qsizetype position;
    char genre; // 'i' Integer, 'l' Long, 'f' Single
};

// The numbers `lire` reads from the bytes, where they lie.
std::vector<Champ> ChampsLus(const QByteArray& octets, const std::function<bool(const QByteArray&)>& lire) {
    std::vector<qb::FieldRead> trace;
    qb::SetReadTrace(&trace);
    const bool lu = lire(octets);
    qb::SetReadTrace(nullptr);
    EXPECT_TRUE(lu);
    std::vector<Champ> champs;
    for (const qb::FieldRead& f : trace) {
        const qsizetype p = f.address - octets.constData();
        if (p >= 0 && p < octets.size()) champs.push_back({p, f.kind});
    }
    return champs;
}

template <typename T> QByteArray Octets(T v) {
    QByteArray b(sizeof(T), '\0');
    std::memcpy(b.data(), &v, sizeof(T));
    return b;
}

std::vector<QByteArray> Remplacements(char genre) {
    if (genre == 'i') return {Octets<int16_t>(0), Octets<int16_t>(-1), Octets<int16_t>(32767)};
    if (genre == 'l') return {Octets<int32_t>(0), Octets<int32_t>(-1), Octets<int32_t>(2147483647)};
    const float inf = std::numeric_limits<float>::infinity();
    return {Octets<float>(0),    Octets<float>(-1),   Octets<float>(2147483647.0f),
            Octets<float>(std::numeric_limits<float>::quiet_NaN()), Octets<float>(inf), Octets<float>(-inf),
            Octets<float>(1e30f), Octets<float>(1e-30f)};
}

// Every mutation of the bytes, one field and one value at a time.
std::vector<QByteArray> Mutations(const QByteArray& octets, const std::vector<Champ>& champs) {
    std::vector<QByteArray> mutees;
    for (const Champ& c : champs)
        for (const QByteArray& v : Remplacements(c.genre)) {
            QByteArray b = octets;
            b.replace(c.position, v.size(), v);
            if (b != octets) mutees.push_back(std::move(b));
        }
    return mutees;
}

// The address space the child may add to what it holds: a file that makes
// the program ask for more fails the replay.
void PlafonnerMemoire(rlim_t supplement) {
    rlim_t actuel = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char ligne[256];
        while (std::fgets(ligne, sizeof ligne, f))
            if (std::strncmp(ligne, "VmSize:", 7) == 0) actuel = rlim_t(std::strtoull(ligne + 7, nullptr, 10)) * 1024;
        std::fclose(f);
    }
    const rlimit plafond{actuel + supplement, actuel + supplement};
    setrlimit(RLIMIT_AS, &plafond);
}

ObjetDessin Objet(uint8_t genre, int16_t rang) {
    ObjetDessin o = mod_Pages::EmplacementVide();
    o.TypeObjet = genre;
    o.Utilise = o.Visible = vb::True;
    o.Rang = rang;
    o.Calque = 1;
    o.EpaisseurBordure = 2;
    o.ElementsMatrice = o.ElementsMatriceTexture = {1, 0, 0, 1, 0, 0};
    o.Gauche = 10, o.Haut = 20, o.Largeur = 100, o.Hauteur = 50;
    o.PointsCadre[0] = {10, 20};
    o.PointsCadre[1] = {110, 70};
    NoeudChemin n;
    n.Points = {PointF{10, 20}, PointF{40, 20}, PointF{80, 70}, PointF{110, 70}};
    n.DebutFigure = vb::True;
    o.Noeuds = {n};
    return o;
}

ObjetDessin Texte(int16_t rang) {
    ObjetDessin o = Objet(6, rang);
    RunTexte run;
    run.Texte = QStringLiteral("Bonjour");
    run.NomPolice = QStringLiteral("Arial");
    run.Taille = 12;
    run.Longueur = 7;
    o.Runs = {run};
    LigneTexte ligne;
    ligne.Texte = QStringLiteral("Bonjour");
    ligne.Largeur = 55;
    ligne.Hauteur = 14;
    o.Lignes = {ligne};
    return o;
}

ObjetDessin Tableau(int16_t rang) {
    ObjetDessin o = Objet(11, rang);
    o.NbColonnes = o.NbLignes = 1;
    CelluleTableau cellule;
    cellule.Polygone = {PointF{0, 0}, PointF{50, 0}, PointF{50, 20}, PointF{0, 20}};
    o.Cellules = {cellule};
    return o;
}

class RejeuChamps : public DocumentVideTest {
protected:
    void SetUp() override {
        if (D::EcranRefLargeur == 0) D::EcranRefLargeur = 1920, D::EcranRefHauteur = 1200;
        DocumentVideTest::SetUp();
    }

    // Ends the child of a death test, which runs the test again in its own
    // home: _Exit runs no destructor, so the child removes that home itself.
    [[noreturn]] void Sortir(int code) {
        QDir(home_.root()).removeRecursively();
        std::_Exit(code);
    }

    // Two pages: a shape, a text and a picture, then a table; guides, a
    // layout grid with a gutter, an A4 page.
    QByteArray Projet() {
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(qRgba(1, 2, 3, 255));
        EXPECT_TRUE(pixel.save(Chemin("pixel.png"), "PNG"));
        ObjetDessin image = Objet(10, 3);
        image.FichierImage = Chemin("pixel.png");
        BlocPage page2;
        page2.EtatsCalques = {vb::False, vb::True};
        page2.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
        page2.Objets = {mod_Pages::EmplacementVide(), Tableau(1)};
        EXPECT_TRUE(mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(2), page2));
        D::Objets = {mod_Pages::EmplacementVide(), Objet(1, 1), Texte(2), image};
        D::EtatsCalques = {vb::False, vb::True};
        D::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
        D::NombrePages = 2;
        D::PageCourante = 1;
        D::Pages.assign(3, EntreePage{});
        D::GuidesRegleH = {Repere{}, Repere{120, 0, nullptr, 0, 0}};
        D::GuidesRegleV = {Repere{}, Repere{33, 0, nullptr, 0, 0}};
        D::DocLargeur = 210;
        D::DocHauteur = 297;
        D::RepereLignesH = 2;
        D::RepereLignesV = 3;
        D::RepereGouttiere = 10;
        D::CheminProjet = Chemin("modele.qbt");
        EXPECT_TRUE(mod_Fichier::EnregistrerProjet());
        return ReadTestFile(Chemin("modele.qbt"));
    }

    // What the drawing code makes of the page settings in force and of the
    // objects, with its sums (under the sanitizers, an overflow ends the child).
    static QString Insense(const std::vector<ObjetDessin>& objets) {
        if (!std::isfinite(D::DocLargeur) || !std::isfinite(D::DocHauteur) || std::fabs(D::DocLargeur) > CotePageMax ||
            std::fabs(D::DocHauteur) > CotePageMax)
            return QStringLiteral("page size %1 x %2").arg(D::DocLargeur).arg(D::DocHauteur);
        mod_Format::CalculerRectanglePage();
        if (std::abs(D::PageLargeur) > mod_Format::LargeurPageMax) return QStringLiteral("page rectangle");
        const guides_overlay::Reperes r = guides_overlay::CalculerReperes(
            QRectF(D::PageGauche, D::PageHaut, D::PageLargeur, D::PageHauteur), D::RepereLignesV, D::RepereLignesH,
            D::RepereGouttiere, D::RepereProportions != 0);
        if (r.verticales.size() > size_t(LignesRepereMax) || r.horizontales.size() > size_t(LignesRepereMax))
            return QStringLiteral("guide lines");
        for (size_t i = 1; i < objets.size(); ++i) {
            const ObjetDessin& o = objets[i];
            for (float v : {o.Gauche, o.Haut, o.Largeur, o.Hauteur, o.EpaisseurBordure, o.ElementsMatrice[0]})
                if (!std::isfinite(v) || std::fabs(v) > record_codecs::MesureMax) return QStringLiteral("object %1").arg(i);
            for (const NoeudChemin& n : o.Noeuds)
                for (const PointF& p : n.Points)
                    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return QStringLiteral("node of object %1").arg(i);
        }
        return {};
    }

    // Reads each file as the open does, and puts what it accepts through
    // the drawing sums: the failures, one line each.
    static QStringList RelireProjets(const std::vector<QByteArray>& fichiers) {
        QStringList echecs;
        for (size_t k = 0; k < fichiers.size(); ++k) {
            project_codecs::ContenuProjet c;
            if (project_codecs::LireProjet(fichiers[k], c) != project_codecs::LectureProjet::Reussie) continue;
            D::DocLargeur = c.Reglages.Largeur;
            D::DocHauteur = c.Reglages.Hauteur;
            D::RepereLignesH = c.Reglages.LignesRepereH;
            D::RepereLignesV = c.Reglages.LignesRepereV;
            D::RepereGouttiere = c.Reglages.GouttiereRepere;
            D::RepereProportions = c.Reglages.ProportionsRepere;
            for (const project_codecs::PageProjet& page : c.PagesProjet)
                if (const QString e = Insense(page.Bloc.Objets); !e.isEmpty())
                    echecs << QStringLiteral("file %1: %2").arg(k).arg(e);
        }
        return echecs;
    }

    // Reads each page file as a page change does, the same way.
    static QStringList RelirePages(const std::vector<QByteArray>& fichiers) {
        QStringList echecs;
        for (size_t k = 0; k < fichiers.size(); ++k) {
            qb::BinaryReader in(fichiers[k]);
            BlocPage bloc;
            if (!project_codecs::ReadBlocPage(in, bloc, project_codecs::OrdreTableCalques::ParCalque)) continue;
            if (const QString e = Insense(bloc.Objets); !e.isEmpty()) echecs << QStringLiteral("page %1: %2").arg(k).arg(e);
        }
        return echecs;
    }

    // Opens each file on an empty document; the failures, one line each.
    QStringList RejouerProjets(const std::vector<QByteArray>& fichiers) {
        QStringList echecs;
        const QString chemin = Chemin("rejoue.qbt");
        const QString endommage = mod_Caption::CaptionOuVide(199);
        mod_Fichier::NouveauProjet(false);
        for (size_t k = 0; k < fichiers.size(); ++k) {
            if (!WriteTestFile(chemin, fichiers[k])) return {QStringLiteral("cannot write")};
            qb::DialogScript script;
            QString c = chemin;
            mod_Fichier::OuvrirProjet(c, false);
            const bool ouvert = D::CheminProjet == chemin;
            if (!ouvert) {
                if (script.asked().empty() || !script.asked()[0].text.startsWith(endommage))
                    echecs << QStringLiteral("file %1: neither opened nor refused with the message").arg(k);
                else if (D::NombrePages != 1 || D::Objets.size() != 1)
                    echecs << QStringLiteral("file %1: refused but the document changed").arg(k);
                continue;
            }
            if (const QString e = Insense(D::Objets); !e.isEmpty()) echecs << QStringLiteral("file %1: %2").arg(k).arg(e);
            if (D::NombrePages >= 2) mod_Pages::ChargerPage(2, false);
            mod_Fichier::NouveauProjet(false);
        }
        return echecs;
    }

    // Loads each page file as page 2 of an open two-page document.
    QStringList RejouerPages(const std::vector<QByteArray>& fichiers) {
        QStringList echecs;
        for (size_t k = 0; k < fichiers.size(); ++k) {
            if (!WriteTestFile(mod_Pages::CheminPage(2), fichiers[k])) return {QStringLiteral("cannot write")};
            qb::DialogScript script;
            mod_Pages::ChargerPage(2, false);
            if (D::Objets.empty()) echecs << QStringLiteral("page %1: no object slot").arg(k);
            if (const QString e = Insense(D::Objets); !e.isEmpty()) echecs << QStringLiteral("page %1: %2").arg(k).arg(e);
        }
        return echecs;
    }
};

// The child's verdict: 0 when every file passed, else the failures on stderr.
int Verdict(const QStringList& echecs, size_t fichiers) {
    for (const QString& e : echecs.mid(0, 40)) std::fprintf(stderr, "%s\n", qPrintable(e));
    std::fprintf(stderr, "%zu files, %lld failures\n", fichiers, static_cast<long long>(echecs.size()));
    return echecs.isEmpty() ? 0 : 1;
}

// Every mutation is read as the open reads it; those of the numbers before
// the first page block (page list, settings, guides, reserved values) also go
// through the whole open, on an empty document.
TEST_F(RejeuChamps, EveryNumberOfAProjectAtItsEdgeValuesIsRefusedOrDrawable) {
    const QByteArray octets = Projet();
    project_codecs::ContenuProjet contenu;
    const std::vector<Champ> champs = ChampsLus(octets, [&contenu](const QByteArray& b) {
        return project_codecs::LireProjet(b, contenu) == project_codecs::LectureProjet::Reussie;
    });
    ASSERT_GT(champs.size(), 300u);
    qb::BinaryWriter entete;
    project_codecs::WriteEnTeteProjet(entete, contenu.NombrePages, contenu.Pages, contenu.Reglages, contenu.GuidesH,
                                      contenu.GuidesV, contenu.Reserves);
    std::vector<Champ> champsEntete;
    for (const Champ& c : champs)
        if (c.position < entete.size()) champsEntete.push_back(c);
    ASSERT_GT(champsEntete.size(), 30u);
    const std::vector<QByteArray> fichiers = Mutations(octets, champs);
    const std::vector<QByteArray> ouverts = Mutations(octets, champsEntete);
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            PlafonnerMemoire(rlim_t(3) << 30);
            const QStringList echecs = RelireProjets(fichiers) + RejouerProjets(ouverts);
            Sortir(Verdict(echecs, fichiers.size() + ouverts.size()));
        },
        ::testing::ExitedWithCode(0), "");
}

// The same for a page file, read as a page change reads it; the mutations of
// its layer table and counts are loaded as page 2 of an open document.
TEST_F(RejeuChamps, EveryNumberOfAPageFileAtItsEdgeValuesIsRefusedOrDrawable) {
    BlocPage bloc;
    bloc.EtatsCalques = {vb::False, vb::True};
    bloc.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    bloc.Objets = {mod_Pages::EmplacementVide(), Objet(1, 1), Texte(2), Tableau(3)};
    qb::BinaryWriter out;
    project_codecs::WriteBlocPage(out, bloc, project_codecs::OrdreTableCalques::ParCalque);
    const QByteArray page = out.bytes();
    qb::BinaryWriter objets;
    for (const ObjetDessin& o : bloc.Objets) record_codecs::WriteObjetDessin(objets, o);
    const std::vector<Champ> champs = ChampsLus(page, [](const QByteArray& b) {
        qb::BinaryReader in(b);
        BlocPage lu;
        return project_codecs::ReadBlocPage(in, lu, project_codecs::OrdreTableCalques::ParCalque);
    });
    ASSERT_GT(champs.size(), 200u);
    std::vector<Champ> champsTable;
    for (const Champ& c : champs)
        if (c.position < page.size() - objets.size()) champsTable.push_back(c);
    ASSERT_GE(champsTable.size(), 8u);
    const std::vector<QByteArray> fichiers = Mutations(page, champs);
    const std::vector<QByteArray> charges = Mutations(page, champsTable);
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            PlafonnerMemoire(rlim_t(3) << 30);
            QStringList echecs = RelirePages(fichiers);
            if (!WriteTestFile(Chemin("doc.qbt"), Projet())) Sortir(2);
            mod_Fichier::NouveauProjet(false);
            mod_Fichier::OuvrirProjet(Chemin("doc.qbt"), false);
            if (D::NombrePages != 2) Sortir(3);
            echecs += RejouerPages(charges);
            Sortir(Verdict(echecs, fichiers.size() + charges.size()));
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
