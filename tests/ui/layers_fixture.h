// A page of objects in layers for the layers panel's tests, and the rows of
// the panel written as a short text ("L2 o3 L1 o2 o1": layer rows and object
// rows from the top).
#ifndef TESTS_UI_LAYERS_FIXTURE_H
#define TESTS_UI_LAYERS_FIXTURE_H

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Vignette.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layers_test {

namespace d = mod_Declaration;

// One object: its layer, and its stacking number (0: its index).
struct Place {
    int calque;
    int rang = 0;
};

inline void Page(const std::vector<Place>& objets, int calques) {
    d::Objets.assign(1, ObjetDessin{});
    for (size_t i = 0; i < objets.size(); ++i) {
        ObjetDessin o;
        o.Utilise = vb::True;
        o.Visible = vb::True;
        o.Nom = QStringLiteral("objet %1").arg(i + 1);
        o.Calque = int16_t(objets[i].calque);
        o.Rang = int16_t(objets[i].rang != 0 ? objets[i].rang : int(i) + 1);
        o.Gauche = 10;
        o.Haut = 10;
        o.Largeur = 100;
        o.Hauteur = 60;
        d::Objets.push_back(o);
    }
    d::EtatsCalques.assign(size_t(calques) + 1, vb::True);
    d::EtatsCalques[0] = vb::False;
    d::TableCalques = {std::vector<int32_t>(size_t(calques) + 1, 0), std::vector<int32_t>(size_t(calques) + 1, 0)};
    d::CalqueCourant = 1;
    d::ObjetCourant = 0;
    d::MultiSelection = vb::False;
    d::ModeOutil = 0;
    d::DecalageCalques = 0;
    mod_Vignette::ActualiserListeCalques();
}

inline std::string Lignes() {
    QStringList parts;
    for (size_t i = 1; i < d::ListeCalques.size(); ++i) {
        const LigneCalque& l = d::ListeCalques[i];
        if (l.EstCalque != 0) parts << QStringLiteral("L%1").arg(l.Calque);
        else if (l.Calque == 0 && l.Objet == 0) parts << QStringLiteral("-");
        else if (l.Calque == 0) parts << QStringLiteral("s%1").arg(l.Objet);
        else parts << QStringLiteral("o%1").arg(l.Objet);
    }
    return parts.join(' ').toStdString();
}

// The objects' indices from the bottom of the stack to the top.
inline std::vector<int> Pile() {
    std::vector<int> pile(d::Objets.size() - 1, 0);
    for (size_t i = 1; i < d::Objets.size(); ++i) {
        const int r = d::Objets[i].Rang;
        if (r >= 1 && size_t(r) <= pile.size()) pile[size_t(r) - 1] = int(i);
    }
    return pile;
}

inline void Selectionner(const std::vector<int>& objets) {
    for (int i : objets) d::Objets[size_t(i)].Selectionne = vb::True;
    d::MultiSelection = vb::ToBool16(objets.size() > 1);
}

class LayersTest : public testing::Test {
protected:
    qb::DialogScript script;
    void TearDown() override {
        d::Objets.assign(1, ObjetDessin{});
        d::ListeCalques.clear();
        d::EtatsCalques = {vb::False, vb::True};
        d::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
        d::CalqueCourant = 1;
        d::ObjetCourant = 0;
        d::MultiSelection = vb::False;
        d::ModeOutil = 0;
        d::SelectionsMatricielles.clear();
        d::DecalageCalques = 0;
    }
};

} // namespace layers_test

#endif
