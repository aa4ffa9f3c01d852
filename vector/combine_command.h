// The union, intersection and exclusion of the two selected shapes: the
// checks, the engine run over both outlines, the result's look and place,
// and the removal of the sources. mod_CombineUnion, mod_CombineIntersection
// and mod_CombineExclusion run it with their operation.
#ifndef VECTOR_COMBINE_COMMAND_H
#define VECTOR_COMBINE_COMMAND_H

#include <cstdint>

struct ObjetDessin;

namespace combine_command {

enum class Operation { Union, Intersection, Exclusion };

// Runs the operation on the selected shapes; false when the page did not
// change (a refusal, crossings that do not pair, no result, or Escape, which
// cancels the whole command). Takes no undo snapshot.
bool Combiner(Operation operation);
// The same for the ribbon and the keys: one undo snapshot after a completed
// combination. (The drawing tools' combine modes get the snapshot of their
// release.)
void CombinerCommande(Operation operation);

// The source whose look the result takes: a text, else a picture, else A.
int32_t SourceAttributs(int32_t a, int32_t b);
// The result's gradient handles on its frame, which ReCalculAllCadres set.
void PoigneesGradient(ObjetDessin& r);

} // namespace combine_command

#endif
