// The command-state refresh runs for every control the command bars show, on
// every update event: one full pass over a control for each id of the rule
// table (about nine hundred), through the main window's refresh, in the
// drawing mode with a page of objects (argument 0) and in a filter preview of
// picture mode (argument 1). The pass must stay well under a millisecond.
#include "app/bench_app.h"
#include "core/state_resources.h"
#include "document/state_transformation.h"
#include "ui/state_dialogs.h"
#include "platform/command_bars.h"
#include "ui/command_rules.h"
#include "ui/frm_SVG.h"

#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

void BM_RafraichissementCommandes(benchmark::State& state) {
    bench::EnsureGuiApplication();
    frm_SVG window;
    command_rules::Enregistrer();
    qb::CommandBar* group = window.CommandBars->InsertTab(0, 1, "Dessin")->AddGroup("G");
    std::vector<qb::CommandBarControl*> controls;
    for (const auto* famille :
         {&command_rules::LignesDocument(), &command_rules::LignesRetouche(), &command_rules::LignesOptions()})
        for (const command_rules::Ligne& ligne : *famille)
            for (const int32_t id : ligne.ids) controls.push_back(group->Add(qb::ControlType::Button, id, "C"));

    D::Objets.assign(301, ObjetDessin{});
    D::ObjetCourant = 120;
    D::Objets[120].TypeObjet = 1;
    D::Objets[120].TypeRemplissage = 3;
    if (state.range(0) == 1) {
        D::ModeOutil = 18;
        D::SousModeOutil = 3;
        D::FamilleFiltre = 0;
        D::FiltreCourant = 6;
    }
    for (auto _ : state)
        for (qb::CommandBarControl* c : controls) window.CommandBars_Update(*c);
    state.counters["controls"] = double(controls.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(controls.size()));
    D::ModeOutil = D::SousModeOutil = D::FiltreCourant = 0;
    D::ObjetCourant = 0;
    D::Objets.assign(1, ObjetDessin{});
}
BENCHMARK(BM_RafraichissementCommandes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
