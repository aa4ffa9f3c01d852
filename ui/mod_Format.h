// Page format and client layout: the page rectangle inside the 1920 x 1200
// reference canvas, the physical-unit flag, where the rulers and the canvas
// go in the command bars' client area, and the display copies of pictures.
#ifndef UI_MOD_FORMAT_H
#define UI_MOD_FORMAT_H

#include <QRect>
#include <cstdint>

struct ObjetDessin;

namespace mod_Format {

// The widest page rectangle, in screen pixels.
inline constexpr int32_t LargeurPageMax = 32767;
// The page rectangle from DocLargeur x DocHauteur (2048 x 1536 when either is
// 0 or not a finite number), at most LargeurPageMax pixels wide.
void CalculerRectanglePage();
// Sets FormatPhysique from GenrePage and IndexUnite.
void ActualiserIndicateurFormat();
// frm_SVG.ChangerFormatPage: the rectangle, the redraw, the flag, the title
// and, once started, the page files.
void ChangerFormatPage();

// Where frm_SVG.CommandBars_Resize puts the controls (pixels); Appliquer
// false: nothing moves; CanevasSeul: the canvas and print preview only (empty).
struct DispositionClient {
    bool Appliquer = false;
    bool CanevasSeul = false;
    bool AvecRegles = false;
    QRect RulerH, RulerV, picDraw, VSPrinter, ProgressBar2, Conteneurs;
};
// From the client rectangle (left, top, right, bottom) and the rulers'
// current thickness (width of RulerV, height of RulerH).
DispositionClient CalculerDisposition(int gauche, int haut, int droite, int bas, int largeurRulerV,
                                      int hauteurRulerH, bool changementBarres);

// Scale of a picture's display copy at the current display level, at most 1.
float EchelleCopieAffichage(int32_t largeur, int32_t hauteur);

// One picture object's share of frm_SVG.ModifierAffichage: its frame in the
// picture's own coordinates (ImagePositionX/Y, ImageAffLargeur/Hauteur), the
// display copy sImage/sImageRoot at the current display level when its
// transparency mode needs one, its texture brush, and the texture matrix that
// lays the texture over the frame. Leaves sImage empty; makes the object current.
void PreparerAffichageImage(int32_t index);
// The texture matrix of PreparerAffichageImage for the brush the object holds,
// whatever that brush picture's size: it is stretched over the frame, then
// placed by the object's matrix. The frame globals stay as they are (picture
// editing reads them). Nothing without a brush picture or with a flat frame.
void AjusterMatriceTexture(ObjetDessin& objet);

} // namespace mod_Format

#endif
