// Recording of the raster brush's strokes while the recorder is on, for the
// replay along a drawn curve: each point of a drag in document units with its
// pen pressure (mod_Declaration::PointsTraits, PressionsTraits), strokes one
// after another after the end of the previous one (FinsTraits.back()).
#ifndef CANVAS_INPUT_STROKE_RECORDING_H
#define CANVAS_INPUT_STROKE_RECORDING_H

namespace stroke_recording {

// Stores the pointer (x, y canvas pixels) as the next point of the stroke
// under way. A stroke keeps at most TailleMaxTrait points: past that the
// brush goes on painting but nothing more is recorded, so that a replay
// never reads points that were not stored. The arrays grow as needed.
void EnregistrerPoint(float x, float y);
// The press of a recorded stroke: its first point after the last stroke, with
// room for the whole stroke. False, and the recorder switched off, once the
// strokes already fill the recording (the press then starts no stroke).
bool DebuterTrait(float x, float y);

} // namespace stroke_recording

#endif
