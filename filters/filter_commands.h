// Commands of the filter preview and effects (accept, cancel, run, channel
// view, filter options, colour-balance presets, bevel) and of the blend
// layer and the mask (blend type and variant, options, blend brush, opening,
// loading, saving and closing masks and blend layers).
#ifndef FILTERS_FILTER_COMMANDS_H
#define FILTERS_FILTER_COMMANDS_H

namespace filter_commands {
void Enregistrer();
}

#endif
