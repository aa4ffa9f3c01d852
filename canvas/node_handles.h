// Node handles of the current path (path editing, path drawing) and the
// construction marker of the point of a path under the pointer.
#ifndef CANVAS_NODE_HANDLES_H
#define CANVAS_NODE_HANDLES_H

namespace node_handles {

// Side of a node handle in document units: 8 / (zoom + 0.5), so that on the
// screen a handle grows from 4 pixels at zoom 0.5 towards 8 at high zoom.
float CoteNoeud(float zoom);

} // namespace node_handles

#endif
