// Ids of the ribbon and menu commands that the code names. A context-menu
// entry carries the id of its ribbon control, so one id reaches one handler
// whichever control raised it.
#ifndef DOCUMENT_COMMAND_IDS_H
#define DOCUMENT_COMMAND_IDS_H

#include <cstdint>

namespace command_ids {

// Edit group
inline constexpr int32_t Undo = 1101; // the undo store of the tool mode
inline constexpr int32_t Redo = 1102;
inline constexpr int32_t SelectAll = 1106;
inline constexpr int32_t Search = 1109; // text search while a text is edited, else object search

// Stacking order: to the front, forward, backward, to the back
inline constexpr int32_t BringToFront = 1401;
inline constexpr int32_t BringForward = 1402;
inline constexpr int32_t SendBackward = 1403;
inline constexpr int32_t SendToBack = 1404;

// Guides and layout grid
inline constexpr int32_t LayoutGrid = 1221; // the layout-grid dialog
inline constexpr int32_t AddVerticalGuide = 1224;
inline constexpr int32_t AddHorizontalGuide = 1225;
inline constexpr int32_t RemoveAllGuides = 1226;

// The two check options of the transformation bar: transformations apply to
// the picture / to the outline.
inline constexpr int32_t TransformPicture = 4022;
inline constexpr int32_t TransformOutline = 4023;

// Pop-ups whose title follows the current choice
inline constexpr int32_t FillModeMenu = 3700;
inline constexpr int32_t FillTypeMenu = 3710;
inline constexpr int32_t MaskMenu = 30310; // entry 1 edits or ends editing the mask
inline constexpr int32_t FilterMenu = 40000;
inline constexpr int32_t FilterTitle = 40010; // shows the current filter's name
inline constexpr int32_t BrushMenu = 41100;
inline constexpr int32_t CutOutMenu = 42000;

// The tab control of the picture ribbon, let through while a filter preview
// freezes the canvas.
inline constexpr int32_t PictureTab = 9604;

} // namespace command_ids

#endif
