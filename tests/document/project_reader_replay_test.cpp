// Replays the committed corpus of mutated project files (tests/data/
// project_corpus, made by scripts/make-project-corpus.py) through the project
// reader and the whole open, plus a fixed set of further mutations of each
// made here. Every file must be refused with a message or opened into a
// document that saves again: no crash, hang or sanitizer report.
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/document_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <random>

namespace D = mod_Declaration;

namespace {

QStringList Corpus() {
    const QDir dossier(QStringLiteral(QB_TEST_DATA_DIR "/project_corpus"));
    QStringList fichiers;
    for (const QString& nom : dossier.entryList({QStringLiteral("*.qbt")}, QDir::Files, QDir::Name))
        fichiers << dossier.filePath(nom);
    return fichiers;
}

// A few more mutations of a file, the same at every run.
std::vector<QByteArray> Derives(const QByteArray& octets, uint32_t graine) {
    std::mt19937 hasard(graine);
    std::vector<QByteArray> derives;
    if (octets.size() < 8) return derives;
    const int32_t bords[] = {0, -1, 1, 0x7FFFFFFF, int32_t(0x80000000), 0x40000002};
    for (int k = 0; k < 6; ++k) {
        QByteArray b = octets;
        const auto at = qsizetype(hasard() % uint32_t(b.size() - 4));
        if (k % 3 == 0) {
            const int32_t v = bords[hasard() % 6];
            for (int i = 0; i < 4; ++i) b[at + i] = char(uint8_t(uint32_t(v) >> (8 * i)));
        } else if (k % 3 == 1) {
            b[at] = char(b[at] ^ char(1 << (hasard() % 8)));
        } else {
            b.truncate(at);
        }
        derives.push_back(b);
    }
    return derives;
}

class RelectureProjets : public ::testing::Test {
protected:
    void SetUp() override {
        PreparerDossiersDocument(home_);
        D::ObjetsToutesPages.clear();
        D::ModeOutil = 0;
        D::PaginationEnEdition = vb::False;
        mod_Fichier::NouveauProjet(false);
    }
    void TearDown() override {
        mod_Fichier::NouveauProjet(false);
        D::DossierDonnees.clear();
        D::CheminImageTemp.clear();
    }

    // Opens the bytes as a project on an empty document, then saves it.
    void Rejouer(const QByteArray& octets) {
        project_codecs::ContenuProjet contenu;
        const bool lisible = project_codecs::LireProjet(octets, contenu) == project_codecs::LectureProjet::Reussie;
        const QString chemin = home_.root() + "/rejoue.qbt";
        ASSERT_TRUE(WriteTestFile(chemin, octets));
        mod_Fichier::NouveauProjet(false);
        mod_Pages::EnregistrerPage(1, true);
        {
            qb::DialogScript script;
            QString c = chemin;
            mod_Fichier::OuvrirProjet(c, false);
            if (!lisible) {
                EXPECT_EQ(script.asked().size(), 1u);
                EXPECT_TRUE(D::CheminProjet.isEmpty());
            }
            EXPECT_FALSE(D::Occupe);
        }
        if (!lisible || D::CheminProjet != chemin) return;
        // What opened saves again, or says why it cannot.
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        QString erreur;
        const bool ecrit = mod_Fichier::EcrireProjet(home_.root() + "/resauve.qbt", erreur);
        EXPECT_TRUE(ecrit || !erreur.isEmpty());
    }

    TempHome home_;
};

} // namespace

// The seeds must be files the reader takes whole: otherwise every mutant is
// refused before its mutation is reached and the replay only tries refusals.
// A change of the format calls for the seeds to be saved again.
TEST(CorpusProjets, TheSeedsAreReadWhole) {
    int graines = 0;
    for (const QString& fichier : Corpus()) {
        if (!QFileInfo(fichier).fileName().startsWith(QStringLiteral("seed-"))) continue;
        ++graines;
        project_codecs::ContenuProjet contenu;
        EXPECT_EQ(project_codecs::LireProjet(ReadTestFile(fichier), contenu), project_codecs::LectureProjet::Reussie)
            << fichier.toStdString();
    }
    EXPECT_EQ(graines, 3);
}

TEST_F(RelectureProjets, EveryFileOfTheCorpusIsRefusedOrOpensAndSaves) {
    const QStringList fichiers = Corpus();
    ASSERT_GE(fichiers.size(), 40);
    uint32_t graine = 1;
    for (const QString& fichier : fichiers) {
        SCOPED_TRACE(fichier.toStdString());
        const QByteArray octets = ReadTestFile(fichier);
        Rejouer(octets);
        for (const QByteArray& derive : Derives(octets, graine++)) {
            SCOPED_TRACE(graine);
            Rejouer(derive);
        }
    }
}
