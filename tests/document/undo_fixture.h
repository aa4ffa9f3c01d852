// A one-page document with its undo folders in a temporary home, for the
// tests of the undo stores: every counter at its start value, file
// operations real (tests that make them fail put them back).
#ifndef TESTS_DOCUMENT_UNDO_FIXTURE_H
#define TESTS_DOCUMENT_UNDO_FIXTURE_H

#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_system.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "ui/state_dialogs.h"
#include "document/mod_Creation.h"
#include "document/mod_Pages.h"
#include "document/undo_files.h"
#include "document/state_undo.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"

#include <QDir>
#include <gtest/gtest.h>

// The undo folders in the home and every counter of the ring at its start
// value, on a one-page document; file operations real. For fixtures of other
// features that check the snapshots their operations take.
inline void PreparerAnneauUndo(const TempHome& home) {
    namespace d = mod_Declaration;
    d::DossierDonnees = home.dataHome();
    d::DossierUndo = home.dataHome() + "/Quillobant/UndoRedo/";
    d::DossierUndoImage = home.dataHome() + "/Quillobant/UndoRedoI/";
    QDir().mkpath(d::DossierUndo);
    QDir().mkpath(d::DossierUndoImage);
    d::NombreMaxEtats = 100;
    d::DernierEtat = d::EtatCourant = 0;
    d::AnnulerPossible = d::RetablirPossible = vb::False;
    d::ModeOutil = d::SousModeOutil = 0;
    d::PageModifiee = vb::False;
    d::ConstructionEnCours = vb::False;
    d::NombrePages = d::PageCourante = 1;
    d::Pages.assign(2, EntreePage{});
    d::Objets.assign(1, mod_Pages::EmplacementVide());
    d::EtatsCalques = {vb::False, vb::True};
    d::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    d::ObjetCourant = 0;
    d::Zoom = 1;
    d::DecalageX = d::DecalageY = 0;
    d::Opacite = 255;
    d::AvecBordure = vb::True;
    d::EpaisseurBordure = 1;
    d::RectangleArrondi = vb::False;
    d::ModeUnion = d::ModeIntersection = d::ModeExclusion = vb::False;
    d::Preferences.TipRectangleMasque = vb::True;
    undo_files::DefinirOperations({});
}

inline void LibererAnneauUndo() {
    undo_files::DefinirOperations({});
    mod_Declaration::Objets.clear();
    mod_Declaration::DossierUndo.clear();
    mod_Declaration::DossierUndoImage.clear();
    mod_Declaration::DossierDonnees.clear();
}

class UndoFixture : public testing::Test {
protected:
    void SetUp() override { PreparerAnneauUndo(home); }
    void TearDown() override { LibererAnneauUndo(); }
    static QString Etat(int n) { return undo_files::Chemin(mod_Declaration::DossierUndo, n); }
    // A change of the page: one more rectangle, named by the step.
    static void Changer(int step) {
        mod_Creation::CreerRectangle(10 * step, 10, 40, 30);
        mod_Declaration::Objets.back().Nom = QString::number(step);
    }

    TempHome home;
    qb::DialogScript script;
};

#endif
