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
// The four stacking ids run from front to back, 1401 to 1404, so a larger id means a lower final
// place, not a step further up.
inline constexpr int32_t BringForward = 1402;
inline constexpr int32_t SendBackward = 1403;
inline constexpr int32_t SendToBack = 1404;

// Guides and layout grid
inline constexpr int32_t LayoutGrid = 1221; // the layout-grid dialog
// The two guide ids differ in axis: a vertical guide keeps an x in Repere::Position, a horizontal
// one keeps a y.
inline constexpr int32_t AddVerticalGuide = 1224;
inline constexpr int32_t AddHorizontalGuide = 1225;
inline constexpr int32_t RemoveAllGuides = 1226;

// The two check options of the transformation bar: transformations apply to
// the picture / to the outline.
inline constexpr int32_t TransformPicture = 4022;
// The neighbours 4021 and 4024 are already taken by OutlinesOverPicture and TransformText,
// declared in a later group, so a third option cannot simply take the next number.
inline constexpr int32_t TransformOutline = 4023;

// Pop-ups whose title follows the current choice
inline constexpr int32_t FillModeMenu = 3700;
inline constexpr int32_t FillTypeMenu = 3710;
inline constexpr int32_t MaskMenu = 30310; // entry 1 edits or ends editing the mask
// The filter choices lie above this id, from 40003 to 40067, in the ranges declared at the end of
// the list.
inline constexpr int32_t FilterMenu = 40000;
inline constexpr int32_t FilterTitle = 40010; // shows the current filter's name
// Unlike the filter and cut-out menus, this id is above its choices, which run from 41004 to
// 41061; a range test that starts at the menu's id would miss them.
inline constexpr int32_t BrushMenu = 41100;
inline constexpr int32_t CutOutMenu = 42000;

// Opening files and pictures
inline constexpr int32_t OpenPicture = 22000;    // first control of the "Chargement image" bar
inline constexpr int32_t ScanPicture = 22001;    // its second control

// The tab control of the picture ribbon, let through while a filter preview
// freezes the canvas.
inline constexpr int32_t PictureTab = 9604;


// File and project
inline constexpr int32_t NewProject = 1001;
// Two constants with the same value compile without complaint and clash only as cases of one
// switch, so a new id has to be compared with every group here, not just its own.
inline constexpr int32_t OpenProject = 1002;
inline constexpr int32_t SaveProject = 1003;
inline constexpr int32_t SaveProjectAs = 1004;
// Distinct from ScanPicture (22001): a test for one of the two ids does not catch the other.
inline constexpr int32_t Scanner = 1006;
inline constexpr int32_t ImportDocument = 1007;
inline constexpr int32_t OpenFile = 1008;
inline constexpr int32_t InsertProject = 1009;
inline constexpr int32_t ExportImage = 1010;
inline constexpr int32_t PageSetup = 1012;
inline constexpr int32_t BatchProcessing = 1013;
inline constexpr int32_t QRCode = 1014;
// The import ids do not form one run: 1015 to 1018 are consecutive, but ImportDocument is 1007 and
// ImportPostScript is 1901.
inline constexpr int32_t ImportPDF = 1015;
inline constexpr int32_t ImportSVG = 1016;
inline constexpr int32_t ImportPSD = 1017;
inline constexpr int32_t ImportShape = 1018;
inline constexpr int32_t Calendar = 1019;
inline constexpr int32_t Preferences = 1050;
inline constexpr int32_t Quit = 1051;
inline constexpr int32_t ShowTipsAgain = 1053;
inline constexpr int32_t CameraWhiteBalance = 1055;
// With both ends included the range holds seven ids, and id - TextureLimitFirst gives 0 to 6.
inline constexpr int32_t TextureLimitFirst = 1060, TextureLimitLast = 1066;

// Edit and layers
inline constexpr int32_t Cut = 1103;
// Cut, Copy and Paste (1103 to 1105) fill the gap between Redo (1102) and SelectAll (1106) of the
// first group: the numbers interleave although the declarations are apart.
inline constexpr int32_t Copy = 1104;
inline constexpr int32_t Paste = 1105;
inline constexpr int32_t Delete = 1107;
inline constexpr int32_t RenameLayer = 1110;
inline constexpr int32_t LockLayers = 1111;
inline constexpr int32_t UnlockLayers = 1112;
inline constexpr int32_t ReplaceText = 1113;
// Each paste id is its copy id plus 2: 1121 pairs with 1123 for the colour, 1122 with 1124 for the
// picture.
inline constexpr int32_t CopyColour = 1121;
inline constexpr int32_t CopyPicture = 1122;
inline constexpr int32_t PasteColour = 1123;
inline constexpr int32_t PastePicture = 1124;
inline constexpr int32_t SaveShape = 1125;
inline constexpr int32_t RemoveLineBreaks = 1130;
inline constexpr int32_t SaveTextAs = 1132;

// Pages and view
inline constexpr int32_t AddPage = 1151;
inline constexpr int32_t DuplicatePage = 1152;
inline constexpr int32_t DeletePage = 1153;
inline constexpr int32_t PreviousPage = 1154;
inline constexpr int32_t NextPage = 1155;
inline constexpr int32_t EditNumbering = 1156;
inline constexpr int32_t LoadNumbering = 1157;
inline constexpr int32_t SaveNumbering = 1158;
inline constexpr int32_t DeleteNumbering = 1159;
inline constexpr int32_t ApplyNumbering = 1160;
inline constexpr int32_t NumberingDialog = 1162;
inline constexpr int32_t FacingPages = 1163;
inline constexpr int32_t Rulers = 1204;
inline constexpr int32_t ToolBar = 1205;
inline constexpr int32_t StatusBar = 1206;
// Seven ids, 1211 to 1217; TextSmoothing (1219) lies outside the range and needs its own test.
inline constexpr int32_t DisplayQualityFirst = 1211, DisplayQualityLast = 1217;
inline constexpr int32_t TextSmoothing = 1219;
// This number sits just below AddVerticalGuide (1224), so a range widened downwards from the guide
// commands would take it in.
inline constexpr int32_t GuideTip = 1223;
inline constexpr int32_t ColourProfile = 1250;
inline constexpr int32_t VisualStyleFirst = 1260, VisualStyleLast = 1265;

// Fills, shapes and paths
inline constexpr int32_t AlignmentPanel = 106;
inline constexpr int32_t ShadowFirst = 300, ShadowLast = 302;
// Nine fill ids, 1411 to 1419, then six transparency ids from 1421. 1420 belongs to neither range,
// so the two tests cannot overlap.
inline constexpr int32_t FillKindFirst = 1411, FillKindLast = 1419;
inline constexpr int32_t TransparencyKindFirst = 1421, TransparencyKindLast = 1426;
inline constexpr int32_t PixelBrush = 1430;
inline constexpr int32_t PixelBrushPane = 1431;
inline constexpr int32_t PixelFill = 1432;
inline constexpr int32_t PixelBevel = 1433;
inline constexpr int32_t AttributesPane = 1440;
inline constexpr int32_t CombineUnion = 1501;
inline constexpr int32_t CombineIntersection = 1502;
inline constexpr int32_t CombineExclusion = 1503;
inline constexpr int32_t ExtractCutShape = 1504;
inline constexpr int32_t CombineSelection = 1506;
inline constexpr int32_t SplitPaths = 1507;
inline constexpr int32_t SplitPathsByFigure = 1508;
inline constexpr int32_t JoinPaths = 1509;
inline constexpr int32_t SimplifyPath = 1510;
inline constexpr int32_t FlattenSelection = 1511;
inline constexpr int32_t SimplifyAllPaths = 1512;
inline constexpr int32_t Vectorise = 1515;
inline constexpr int32_t AutoCorrection = 1516;
inline constexpr int32_t OCR = 1517;
// The three modes keep the order of CombineUnion, CombineIntersection and CombineExclusion, each
// 20 higher: 1502 and 1522 both concern intersection, yet they are separate commands.
inline constexpr int32_t UnionMode = 1521;
inline constexpr int32_t IntersectionMode = 1522;
inline constexpr int32_t ExclusionMode = 1523;
// The four kinds end right before BezierOption (1535), so a fifth kind at the next number would
// collide with it.
inline constexpr int32_t BezierKindFirst = 1531, BezierKindLast = 1534;
inline constexpr int32_t BezierOption = 1535;

// Text attributes, alignment, text tools, envelope and help
inline constexpr int32_t FontSize = 1611;
inline constexpr int32_t Bold = 1613;
inline constexpr int32_t Italic = 1614;
inline constexpr int32_t Underline = 1615;
// The four alignment ids follow the order of RunTexte::Alignement, so id - AlignLeft equals the
// stored value: 1632 - 1630 = 2, right. The order must stay the same on both sides for that to
// hold.
inline constexpr int32_t AlignLeft = 1630;
inline constexpr int32_t AlignCentre = 1631;
inline constexpr int32_t AlignRight = 1632;
inline constexpr int32_t AlignJustified = 1633;
// Comes straight after AlignJustified; taken as an alignment it would give 4, which
// RunTexte::Alignement does not define.
inline constexpr int32_t Spelling = 1634;
inline constexpr int32_t CellVerticalPlacement = 1640;
inline constexpr int32_t SpecialCharacters = 1650;
inline constexpr int32_t CombineGlyphs = 1651;
inline constexpr int32_t EnvelopeKindFirst = 1660, EnvelopeKindLast = 1662;
inline constexpr int32_t EnvelopeRestart = 1663;
inline constexpr int32_t HelpContents = 1711;
inline constexpr int32_t LanguageWindow = 1712;
inline constexpr int32_t About = 1714;
inline constexpr int32_t KeyboardShortcuts = 1715;
// The demo, news and home ranges hold two ids each and touch without a gap, 1716 to 1721, with
// SocialPage next at 1722; none can grow in place.
inline constexpr int32_t DemoPageFirst = 1716, DemoPageLast = 1717;
inline constexpr int32_t NewsPageFirst = 1718, NewsPageLast = 1719;
inline constexpr int32_t HomePageFirst = 1720, HomePageLast = 1721;
inline constexpr int32_t SocialPage = 1722;
inline constexpr int32_t TutorialFirst = 1731, TutorialLast = 1744;
inline constexpr int32_t EditMenu = 101; // the edit popup

// Objects, paths and imports
inline constexpr int32_t Crop = 1802;
inline constexpr int32_t CutTransparentMargin = 1803;
inline constexpr int32_t InsertFile = 1804;
inline constexpr int32_t ReducePicture = 1808;
inline constexpr int32_t PhotoMetadata = 1809;
inline constexpr int32_t SampleText = 1900;
inline constexpr int32_t ImportPostScript = 1901;
inline constexpr int32_t PathFill = 1911;
inline constexpr int32_t PathUnfill = 1912;
inline constexpr int32_t PathReverse = 1913;
inline constexpr int32_t PathConvert = 1914;
// Same order as ObjetDessin::ModeRemplissage, where 0 is alternate and 1 is winding: 1916 - 1915 =
// 1.
inline constexpr int32_t PathFillAlternate = 1915; // fill mode of overlapping figures: even-odd
inline constexpr int32_t PathFillWinding = 1916;   // non-zero
// The point commands 4003 to 4005 share their number block with the path options 4000 to 4002 and
// 4008 declared further down, so the block as a whole is not one kind of command.
inline constexpr int32_t AddPoint = 4003;
inline constexpr int32_t DeletePoint = 4004;
inline constexpr int32_t SmoothPoints = 4005;
inline constexpr int32_t TransparencyGradient = 4100;
inline constexpr int32_t TransparencyFocus = 4104;
inline constexpr int32_t TransparencyOption = 4105;
inline constexpr int32_t TransparencyProfile = 4110;
inline constexpr int32_t ObjectToPicture = 4130;

// Tools and picture sub-modes
inline constexpr int32_t ToolFirst = 2000, ToolLast = 2030;
// Lies inside ToolFirst to ToolLast, so code that treats this tool apart must test it before the
// general range, or the range takes it first.
inline constexpr int32_t ToolPicture = 2014;
inline constexpr int32_t EndPixelEdit = 2050;
inline constexpr int32_t RevertPixelEdit = 2051;
inline constexpr int32_t CommitAndSave = 2052;
inline constexpr int32_t TransparentFill = 2054;
// Compares with the original, whereas CompareParked (2058) concerns the parked picture, next to
// ParkPicture and RestorePicture.
inline constexpr int32_t CompareOriginal = 2055;
inline constexpr int32_t ParkPicture = 2056;
inline constexpr int32_t RestorePicture = 2057;
inline constexpr int32_t CompareParked = 2058;

// Zoom, display and transformations
inline constexpr int32_t ZoomIn = 2100, ZoomOut = 2101, ZoomIn2 = 2102, ZoomOut2 = 2103, ZoomFit = 2104;
inline constexpr int32_t ClosedShapes = 4000;
inline constexpr int32_t LinkedTangents = 4001;
inline constexpr int32_t ShowTangents = 4002;
inline constexpr int32_t PathDetection = 4008;
// Seven consecutive ids, 4010 to 4016; the next number, 4017, is an option and not a
// transformation.
inline constexpr int32_t FlipHorizontal = 4010, FlipVertical = 4011, Rotate90 = 4012, HalfSize = 4013, DoubleSize = 4014,
                         GrowStep = 4015, ShrinkStep = 4016;
inline constexpr int32_t MouseDownOption = 4017;
inline constexpr int32_t PositionPanel = 4018;
inline constexpr int32_t AngleSnapping = 4019;
inline constexpr int32_t OutlinesOverPicture = 4021;
inline constexpr int32_t TransformText = 4024;
inline constexpr int32_t FlowHandles = 4025;
inline constexpr int32_t MarkPathEnds = 4030;
inline constexpr int32_t PropagateNodes = 4031;
inline constexpr int32_t RoundedRectangle = 5200;
// With OutlinesOverPicture (4021) this makes three separate numbers, 3912, 3922 and 4021, which no
// single narrow range covers.
inline constexpr int32_t OutlinesOverPicture2 = 3912, OutlinesOverPicture3 = 3922;

// Filter, brush and cut-out choices; quick access
inline constexpr int32_t FilterFamily0First = 40020, FilterFamily0Last = 40033;
inline constexpr int32_t FilterFamily1First = 40040, FilterFamily1Last = 40043;
// The range names skip families 2 to 5, and this run holds exactly four ids, 40003 to 40006, all
// below FilterTitle (40010).
inline constexpr int32_t FilterSingleFirst = 40003, FilterSingleLast = 40006;
inline constexpr int32_t FilterFamily6First = 40050, FilterFamily6Last = 40055;
inline constexpr int32_t FilterFamily7First = 40060, FilterFamily7Last = 40064;
// These three follow directly on FilterFamily7Last (40064), so a longer family 7 would run into
// them.
inline constexpr int32_t FilterBlackWhite = 40065, FilterHSB = 40066, FilterHighPass = 40067;
inline constexpr int32_t Brush0First = 41020, Brush0Last = 41026;
inline constexpr int32_t Brush1First = 41040, Brush1Last = 41042;
inline constexpr int32_t Brush2First = 41050, Brush2Last = 41053;
// A single id with no First and Last pair; the numbered brush ranges likewise pass from 2 to 4.
inline constexpr int32_t BrushComb = 41004;
inline constexpr int32_t Brush4First = 41060, Brush4Last = 41061;
// Seven ids that end at 41012, before Brush0First (41020): the number order is not the order of
// declaration here.
inline constexpr int32_t BrushSingleFirst = 41006, BrushSingleLast = 41012;
// The mode number is id - CutOutMode0: 42003 - 42001 = 2. Subtracting CutOutMenu (42000) instead
// would be one too high.
inline constexpr int32_t CutOutMode0 = 42001, CutOutMode1 = 42002, CutOutMode2 = 42003;
// Fifteen ids; id - QuickAccessFirst runs from 0 to 14, so 23015 is index 14, not 15.
inline constexpr int32_t QuickAccessFirst = 23001, QuickAccessLast = 23015;

} // namespace command_ids

#endif
