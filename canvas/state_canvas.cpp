// Storage of the shared variables of state_canvas.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "canvas/state_canvas.h"

namespace mod_Declaration {

CanvasGraphics GraphicsCanvas;
QPointer<QWidget> BoiteDessin;
std::shared_ptr<TransformationEcran> TransformationAffichage;
QImage CacheFondEdition;
std::vector<int32_t> NoeudsArcs;
std::vector<float> MesuresArcs;
PathHandle CheminFormePV;
PathHandle CheminApercuPV;
std::vector<ObjetDessin> FormesPinceauSVG;
PathHandle CheminAvantCoupe;
std::array<RegionHandle, 9> RegionsPoignees{};
QImage ImageInstantanee;
PathHandle CheminFormeOutil;
std::vector<PointF> PointsTrait;
std::vector<float> AnglesTrait, LongueursTrait;

} // namespace mod_Declaration
