// The three drawing handles every run owns alone (font, string format,
// brush): given up when the run goes, copied into new objects when a run is
// divided, so that no two runs ever hold the same handle.
#ifndef TEXT_RUN_HANDLES_H
#define TEXT_RUN_HANDLES_H

#include "document/ObjetDessin.h"
#include "platform/gdip_string_format.h"

#include <QBrush>
#include <QFont>

#include <memory>

namespace run_handles {

// Gives the handles up, brush first, as the run's deletion does.
inline void Liberer(RunTexte& run) {
    run.Brosse.reset();
    run.Police.reset();
    run.Format.reset();
}

// The run's handles become new objects made from copies of its own.
inline void Cloner(RunTexte& run) {
    if (run.Police) run.Police = std::make_shared<QFont>(*run.Police);
    if (run.Format) run.Format = std::make_shared<qb::GdipStringFormat>(*run.Format);
    if (run.Brosse) run.Brosse = std::make_shared<QBrush>(*run.Brosse);
}

} // namespace run_handles

#endif
