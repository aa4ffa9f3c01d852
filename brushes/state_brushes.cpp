// Storage of the shared variables of state_brushes.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "brushes/state_brushes.h"

namespace mod_Declaration {

QBrush TexturePointe;
std::vector<uint8_t> DataWarp;
std::vector<float> DeplacementX, DeplacementY;
std::vector<uint8_t> MasqueWarp;
std::vector<double> ChampWarpX, ChampWarpY, PoidsWarp;
QImage ImagePointe;
QPainterPath CheminCurseur;
std::vector<uint8_t> TamponCurseur;
std::vector<uint8_t> MasqueCurseur;
QImage ImageTachesOmbre, ImageTachesCouleur, ImageContourCurseur;
QString FichierPinceau;
QString CheminMotif;
std::shared_ptr<QTransform> MatricePreset;
std::vector<int32_t> TracePeigne;

} // namespace mod_Declaration
