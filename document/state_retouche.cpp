// Storage of the shared variables of state_retouche.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "document/state_retouche.h"

namespace mod_Declaration {

QBrush MaskTexture;
QTransform MaskMatrix;
QImage FusionImage;
QBrush FusionTexture;
QTransform FusionMatrix;
std::vector<uint8_t> DataBorder;
QImage curImageBlanche, pincImage, dmImage, CalquePinceau, ImageSelection;
std::unique_ptr<QPainter> curImageGraphics, curImageTempGraphics, curImageBlancheGraphics;
std::unique_ptr<QPainter> pincGraphics, dmGraphics;
QBrush AncCurImageTexture, MaskSelection;
std::vector<uint8_t> DataRoot, DataSource, DataMask, DataPinceau, PixelSelected, sPixelSelected;
std::vector<uint8_t> sData, sDataRoot, DataApercu, DataPlus, DataMoins, DataEqua, sDataEqua;
std::vector<uint8_t> Peigne, DataNiveau, TabBrillance, sTabBrillance, TableFiltre, sTableFiltre;
std::vector<uint8_t> tabDone;
std::vector<int32_t> Topo, TopoPeigne, TopoReduc;
std::vector<int32_t> DataHR, DataHG, DataHB, sDataHR, sDataHG, sDataHB;
RegionHandle RegionImage;
QBrush TextureImage;

} // namespace mod_Declaration
