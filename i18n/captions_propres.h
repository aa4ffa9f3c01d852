// Messages of this program's own, beyond the caption numbers the language
// files have always held: numbered from 2051 in i18n/captions.tsv and in the
// language files, kept aside when the language loads (the main window's load
// cuts the caption table after caption 1150).
#ifndef I18N_CAPTIONS_PROPRES_H
#define I18N_CAPTIONS_PROPRES_H

#include <QString>
#include <cstdint>
#include <vector>

namespace captions_propres {

inline constexpr int32_t Premiere = 2051;

inline constexpr int32_t ProjetNonEnregistre = 2051;    // "Le projet n'a pas été enregistré :"
inline constexpr int32_t ReglageHorsLimites = 2052;     // %1 setting, %2 value
inline constexpr int32_t ImageIllisible = 2053;         // %1 picture file, %2 page
inline constexpr int32_t PageManquante = 2054;          // %1 page
inline constexpr int32_t PageNonEcrite = 2055;          // %1 page
inline constexpr int32_t DossierTropLong = 2056;        // %1 characters; the folder follows
inline constexpr int32_t ImagesIntrouvables = 2057;   // the missing pictures follow
inline constexpr int32_t PageEndommagee = 2058;         // %1 page
inline constexpr int32_t DossierPagesInutilisable = 2059; // %1 page
inline constexpr int32_t AdresseAbsente = 2060;   // tooltip of a command whose web address is empty
inline constexpr int32_t UndoNonEnregistre = 2061;      // an undo state could not be written
inline constexpr int32_t UndoIllisible = 2062;          // an undo state could not be read back
inline constexpr int32_t BarrierePages = 2063;          // status text: pages changed, undo restarts
inline constexpr int32_t RecuperationEchouee = 2064;    // the crash snapshot could not be read
inline constexpr int32_t PagesInchangees = 2065;       // a page operation failed, nothing changed
inline constexpr int32_t PageNonQuittee = 2066;        // %1 page: could not be written, stays shown
inline constexpr int32_t SupprimerPageQuestion = 2067; // %1 page
inline constexpr int32_t NomLangueTropLong = 2068;      // %1 characters at most
inline constexpr int32_t TitreAide = 2069;              // title of the help window
inline constexpr int32_t SommaireAide = 2070;           // its button back to the table of contents
inline constexpr int32_t RecuperationDepuisPages = 2071; // %1 pages: no state to recover, rebuilt from the pages
inline constexpr int32_t InfoBulleBordure = 2072;       // tooltip of the main window's border box chkBordure
inline constexpr int32_t MonterPage = 2073;             // page list: the page goes one place up
inline constexpr int32_t DescendrePage = 2074;          // page list: the page goes one place down
inline constexpr int32_t EnteteCMJN = 2075;             // colour pane: the heading of the CMYK values
inline constexpr int32_t Derniere = 2075;

// A second block, from 2100, for the messages on a page's layers and stacking order.
inline constexpr int32_t PremiereCalques = 2100;
inline constexpr int32_t TropDeCalques = 2100;          // %1 the most layers a page holds
inline constexpr int32_t FusionTropGrande = 2101;       // %1 the most objects or layers a page holds
inline constexpr int32_t DerniereCalques = 2101;

// A third block, from 2140, for the messages of picture retouching.
inline constexpr int32_t PremiereRetouche = 2140;
inline constexpr int32_t ImageNonEnregistree = 2140;   // the retouched picture could not be written
inline constexpr int32_t ImageRetoucheIllisible = 2141; // the picture file could not be read on entry
inline constexpr int32_t VueStockeeRefusee = 2142;     // a stored view is unreadable or of another size
inline constexpr int32_t MarquesAffichees = 2143;      // the seam-carving window's toggle of the marks' display
inline constexpr int32_t DerniereRetouche = 2143;

// A block from 2160 for the messages of path editing.
inline constexpr int32_t PremiereChemins = 2160;
inline constexpr int32_t CheminTropDePoints = 2160; // %1 the most points a path holds
inline constexpr int32_t DerniereChemins = 2160;

// A block from 2210 for the messages of typing into a text.
inline constexpr int32_t PremiereSaisie = 2210;
inline constexpr int32_t CaractereHorsPageDeCode = 2210; // %1 the character typed
inline constexpr int32_t DerniereSaisie = 2210;

// A block from 2230 for the layers pane.
inline constexpr int32_t PremiereVolet = 2230;
inline constexpr int32_t BibliothequeFormes = 2230; // layers pane tool bar: the shape library button
inline constexpr int32_t DerniereVolet = 2230;

// A block from 2250 for painting on a picture.
inline constexpr int32_t PremierePeinture = 2250;
inline constexpr int32_t CalqueTropGrand = 2250;   // no graphics could be had on the stroke picture
inline constexpr int32_t RacineGommeCopie = 2251;  // the eraser's base state is unreadable: it restores the backup copy
inline constexpr int32_t DernierePeinture = 2251;

// A block from 2260 for the fill and the pixel selection of picture mode.
inline constexpr int32_t PremiereRemplissage = 2260;
inline constexpr int32_t MasqueTropGrand = 2260; // %1 x %2 the mask's size in pixels
inline constexpr int32_t DerniereRemplissage = 2260;

// A block from 2300 for the clipboard of text.
inline constexpr int32_t PremierePressePapierTexte = 2300;
inline constexpr int32_t CaracteresRemplaces = 2300; // pasted characters a text cannot store became '?'
inline constexpr int32_t DernierePressePapierTexte = 2300;

// A block from 2350 for the filters.
inline constexpr int32_t PremiereFiltres = 2350;
inline constexpr int32_t TablesFiltresNonEnregistrees = 2350; // %1 the data folder
inline constexpr int32_t DerniereFiltres = 2350;

// A block from 2370 for text passed between frames.
inline constexpr int32_t PremiereCadresTexte = 2370;
inline constexpr int32_t PagePleineTexte = 2370; // no room on the page for the frame that would take the text
inline constexpr int32_t DerniereCadresTexte = 2370;

// A block from 2390 for the union, intersection and exclusion of shapes.
inline constexpr int32_t PremiereCombinaison = 2390;
inline constexpr int32_t CroisementsNonApparies = 2390; // the two outlines' crossings do not pair
inline constexpr int32_t CombinaisonSansResultat = 2391; // the operation leaves no shape (shapes apart, or one inside the other)
inline constexpr int32_t DerniereCombinaison = 2391;

// A block from 2400 for seam carving.
inline constexpr int32_t PremiereSeamCarving = 2400;
inline constexpr int32_t SuppressionTropLarge = 2400; // red marks over every column (row) of the carved side
inline constexpr int32_t ImageDepartNonEcrite = 2401; // DataRoot.dat could not be written at the tool's opening
inline constexpr int32_t DerniereSeamCarving = 2401;

// A block from 2420 for the mask of the mask filter.
inline constexpr int32_t PremiereMasque = 2420;
inline constexpr int32_t MasqueIllisible = 2420; // DataMask.dat holds no picture of the size its header gives
inline constexpr int32_t MasqueNonEnregistre = 2421; // the picture could not be written into the mask library (%1 its path)
inline constexpr int32_t DerniereMasque = 2421;
// A block from 2440 for the words of a text: saving it as a file, spelling.
inline constexpr int32_t PremiereMotsTexte = 2440;
inline constexpr int32_t TexteNonEnregistre = 2440; // %1 the file, %2 why
inline constexpr int32_t ExtensionTexteRefusee = 2441; // a name that is neither .txt nor .rtf
inline constexpr int32_t TexteEnUTF8 = 2442; // characters outside Windows-1252: the file is UTF-8
inline constexpr int32_t DictionnaireAbsent = 2443; // %1 the language code whose dictionary cannot be loaded
inline constexpr int32_t DerniereMotsTexte = 2443;
// A block from 2450 for the brush tip.
inline constexpr int32_t PremierePointe = 2450;
inline constexpr int32_t PointeIllisible = 2450; // %1 the picture-tip file that could not be read
inline constexpr int32_t DernierePointe = 2450;
// A block from 2410 for the picture filters' passes.
inline constexpr int32_t PremierePassesFiltres = 2410;
inline constexpr int32_t DetourSansImageDepart = 2410;       // the cut-out found no SAVDAT0.dat of the picture
inline constexpr int32_t ReductionCouleursImpossible = 2411; // the colour reduction yielded no picture
inline constexpr int32_t DernierePassesFiltres = 2411;

// A block from 2510 for the position panel's labels and section headers.
inline constexpr int32_t PremiereLTWH = 2510;
inline constexpr int32_t LTWHPosition = 2510; // header of the position section
inline constexpr int32_t LTWHRotation = 2511; // header of the rotation section
inline constexpr int32_t LTWHLargeur = 2512; // width field label
inline constexpr int32_t LTWHHauteur = 2513; // height field label
inline constexpr int32_t LTWHVerrouiller = 2514; // width and height coupled
inline constexpr int32_t LTWHAngle = 2515; // rotation field label
inline constexpr int32_t LTWHPointFixe = 2516; // header of the fixed-point picker
inline constexpr int32_t LTWHAlignement = 2517; // header that opens the alignment panel
inline constexpr int32_t DerniereLTWH = 2517;
// A block from 2590 for joining two open paths.
inline constexpr int32_t PremiereJonction = 2590;
inline constexpr int32_t JonctionCheminVerrouille = 2590; // one of the two paths to join is locked
inline constexpr int32_t JonctionSansDeuxChemins = 2591;  // the selection holds fewer than two open paths
inline constexpr int32_t DerniereJonction = 2591;

// A block from 2540 for mask edit mode and its tip window.
inline constexpr int32_t PremiereEditionMasque = 2540;
inline constexpr int32_t TitreTipMasque = 2540; // title of the tip shown before the picture is copied as the mask
inline constexpr int32_t TexteTipMasque = 2541; // the tip: the picture becomes the starting mask
inline constexpr int32_t CaseTipMasque = 2542; // check box of the tip
inline constexpr int32_t BoutonTipMasque = 2543; // button that closes the tip
inline constexpr int32_t MasqueEditeAbsent = 2544; // %1 the stored mask file: mask editing did not start
inline constexpr int32_t ImageMiseDeCoteAbsente = 2545; // %1 the put-aside picture file: the picture came back from memory
inline constexpr int32_t DerniereEditionMasque = 2545;

// A block from 2550 for blending a second picture into the photo.
inline constexpr int32_t PremiereFusion = 2550;
inline constexpr int32_t CalqueFusionIllisible = 2550; // the layer cannot be had from DataFusion.dat: no blend
inline constexpr int32_t DerniereFusion = 2550;

// A block from 2570 for the colour-balance presets (%1 the preset's name).
inline constexpr int32_t PremiereBalance = 2570;
inline constexpr int32_t BalanceIllisible = 2570;      // the file holds no three whole numbers
inline constexpr int32_t BalanceBornee = 2571;         // values outside -50..50 were brought within
inline constexpr int32_t BalanceNonEnregistree = 2572; // the preset file could not be written
inline constexpr int32_t NomBalanceInvalide = 2573;    // the name cannot become a file name
inline constexpr int32_t DerniereBalance = 2573;
// Filter plug-ins.
inline constexpr int32_t PremierePlugIns = 2530;
inline constexpr int32_t PlugInsAbsents = 2530; // tooltip of the disabled plug-in command
inline constexpr int32_t DernierePlugIns = 2530;

// A block from 2560 for the brush strokes.
inline constexpr int32_t PremierePinceauSelection = 2560;
inline constexpr int32_t MasqueSelectionImpossible = 2560; // the selection's paint mask could not be allocated
inline constexpr int32_t DernierePinceauSelection = 2560;

// Custom shapes: reading and saving shape files, the inserted shape's name.
inline constexpr int32_t PremiereFormes = 2640;
inline constexpr int32_t FichierFormeRefuse = 2640;    // a shape file is damaged or unreadable (%1 its name)
inline constexpr int32_t NomObjetForme = 2641;         // name of a shape inserted from a file
inline constexpr int32_t NomFormeRefuse = 2642;        // a typed shape name that would leave the folder (%1)
inline constexpr int32_t EnregistrementFormeEchoue = 2643; // a shape file could not be written (%1 path, %2 why)
inline constexpr int32_t DerniereFormes = 2643;

// A block from 2660 for the brush presets and the brush pane's libraries.
inline constexpr int32_t PremierePresets = 2660;
inline constexpr int32_t PresetIllisible = 2660;         // %1 preset: unreadable or damaged, nothing changed
inline constexpr int32_t SupprimerPresetQuestion = 2661; // %1 preset
inline constexpr int32_t PresetNonSupprime = 2662;       // %1 preset
inline constexpr int32_t PresetNonEnregistre = 2663;     // %1 preset
inline constexpr int32_t NomBibliothequeRefuse = 2664;   // %1 the name typed
inline constexpr int32_t SupprimerImageBibliotheque = 2665; // %1 file
inline constexpr int32_t DernierePresets = 2665;

// A block from 2670 for templates and QR codes.
inline constexpr int32_t PremiereModeles = 2670;
inline constexpr int32_t ModeleNonEcrit = 2670;    // %1 the template file, %2 why: nothing was written
inline constexpr int32_t NomModeleInvalide = 2671; // %1 the typed name: it would leave the template folder
inline constexpr int32_t ModeleExisteDeja = 2672;  // a template of that name appeared meanwhile
inline constexpr int32_t FondQRCouleur = 2673;     // the QR dialog's background option: the background colour
inline constexpr int32_t TexteQRTropLong = 2674;   // %1 bytes of the text, %2 the level, %3 the most it holds
inline constexpr int32_t QRCodeNonCree = 2675;     // %1 why: no QR code was inserted
inline constexpr int32_t DerniereModeles = 2675;

// A block from 2700 for the small dialogs (rename, new table, about box).
inline constexpr int32_t PremierePetitesFenetres = 2700;
inline constexpr int32_t NomVide = 2700; // the rename dialog: no name was typed
inline constexpr int32_t TitreOrthographe = 2701; // title of the spelling window
inline constexpr int32_t DernierePetitesFenetres = 2701;

// A block from 2750 for the mixing palette's files.
inline constexpr int32_t PremierePalette = 2750;
inline constexpr int32_t PaletteIlisible = 2750;       // %1 the picture's file name
inline constexpr int32_t PaletteNonEnregistree = 2751; // %1 the file, %2 why
inline constexpr int32_t DernierePalette = 2751;

// A block from 2770 for the motif brush.
inline constexpr int32_t PremiereMotif = 2770;
inline constexpr int32_t MotifIllisible = 2770; // the motif picture file could not be read
inline constexpr int32_t DerniereMotif = 2770;

// A block from 2800 for the shape library pane's item commands.
inline constexpr int32_t PremiereElementsFormes = 2800;
inline constexpr int32_t InsererElementForme = 2800; // the item menu's Insert
inline constexpr int32_t CollageFormeEchoue = 2801;  // a cut shape file could not be pasted (%1 file, %2 folder)
inline constexpr int32_t RenommageFormeEchoue = 2802; // a shape file could not be renamed (%1 old, %2 new name)
inline constexpr int32_t DerniereElementsFormes = 2802;

// A block from 2840 for the import of text documents.
inline constexpr int32_t PremiereImportDocument = 2840;
inline constexpr int32_t DocumentIllisible = 2840; // %1 the document: its kind cannot be read here
inline constexpr int32_t DerniereImportDocument = 2840;

// A block from 2810 for the text recognition.
inline constexpr int32_t PremiereOCR = 2810;
inline constexpr int32_t LanguesOCRAbsentes = 2810; // no installed language data for the recognition
inline constexpr int32_t DerniereOCR = 2810;

// A block from 2820 for the vectorisation of a picture or of the pixel selection.
inline constexpr int32_t PremiereTrace = 2820;
inline constexpr int32_t TropDeContoursTrace = 2820; // the crack table is full
inline constexpr int32_t ImageTraceIllisible = 2821; // the picture object's file
inline constexpr int32_t SelectionSansContour = 2822; // the pixel selection has no outline to make a shape of
inline constexpr int32_t DerniereTrace = 2822;

// Keeps the own messages of a caption table just read from a language file
// (its entries from Premiere on); a message the file lacks or leaves blank
// keeps its French text.
void Retenir(const std::vector<QString>& captions);

// Own message n (of either block) in the interface language; in French while
// no language file holding it has been loaded. Empty for a number that is no
// own message.
QString Texte(int32_t n);

// The French texts, as the table gives them (for the check that both agree):
// of the first block, of the layers block and of the path-editing block.
const std::vector<QString>& TextesFrancais();
const std::vector<QString>& TextesFrancaisCalques();
const std::vector<QString>& TextesFrancaisRetouche();
const std::vector<QString>& TextesFrancaisChemins();
const std::vector<QString>& TextesFrancaisSaisie();
const std::vector<QString>& TextesFrancaisPeinture();
const std::vector<QString>& TextesFrancaisGlyphes();
const std::vector<QString>& TextesFrancaisMotsTexte();

} // namespace captions_propres

#endif
