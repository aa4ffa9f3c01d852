// Fixtures of the document tests: an empty one-page document in a temporary
// home, and page files written straight into its page store.
#ifndef TESTS_SUPPORT_DOCUMENT_FIXTURE_H
#define TESTS_SUPPORT_DOCUMENT_FIXTURE_H

#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>

// The folders of a document in a temporary home: the app-data root, the page
// store and the temporary pictures.
inline void PreparerDossiersDocument(const TempHome& home) {
    namespace D = mod_Declaration;
    D::DossierDonnees = home.dataHome();
    D::CheminImageTemp = home.dataHome() + "/Quillobant/ProjetTemporaire/Temp_";
    QDir().mkpath(home.dataHome() + "/Quillobant/Pages");
    QDir().mkpath(home.dataHome() + "/Quillobant/ProjetTemporaire");
}

// A document environment in a temporary home: its folders and an empty
// one-page document.
class DocumentVideTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace D = mod_Declaration;
        PreparerDossiersDocument(home_);
        D::ObjetsToutesPages.clear();
        D::GuidesRegleH.clear();
        D::GuidesRegleV.clear();
        D::ReglagesDocument = {};
        D::ValeursReservees = {};
        D::FichiersRecents = {};
        D::ModeOutil = 0;
        D::PaginationEnEdition = vb::False;
        mod_Fichier::NouveauProjet(false);
        mod_Pages::EnregistrerPage(1, true);
    }
    void TearDown() override {
        namespace D = mod_Declaration;
        mod_Fichier::NouveauProjet(false);
        D::ObjetsToutesPages.clear();
        D::DossierDonnees.clear();
        D::CheminImageTemp.clear();
    }

    // A file of the temporary home, outside the app-data folders.
    QString Chemin(const QString& nom) const { return home_.root() + "/" + nom; }

    TempHome home_;
};

// Writes the page files 1..n, page k holding one shape named "k", and sizes the
// page list to them; the caller loads the page it wants shown.
inline void EcrirePagesNumerotees(int n) {
    namespace D = mod_Declaration;
    for (int k = 1; k <= n; ++k) {
        project_codecs::BlocPage bloc;
        bloc.EtatsCalques = {vb::False, vb::True};
        bloc.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
        ObjetDessin o;
        o.TypeObjet = 1;
        o.Utilise = vb::True;
        o.Calque = 1;
        o.Rang = 1;
        o.Nom = QString::number(k);
        o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
        bloc.Objets = {mod_Pages::EmplacementVide(), o};
        ASSERT_TRUE(mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(k), bloc));
    }
    D::NombrePages = n;
    D::Pages.assign(size_t(n) + 1, EntreePage{});
}

#endif
