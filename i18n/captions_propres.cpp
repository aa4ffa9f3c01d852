/*
 * Gives the text of a numbered message, in the loaded language when it has one and in French
 * otherwise. The numbers are cut into blocks, each with a first and a last number, a list of
 * retained texts that starts empty, and a constant French list. Retenir copies each block's slice
 * out of a loaded caption table; Texte finds the block a number falls in and lets TexteBloc choose
 * between the two lists. Texte can be called before Retenir and then answers in French. A new
 * block needs its two lists, a line in Retenir and a test in Texte.
 */
#include "i18n/captions_propres.h"

namespace captions_propres {

namespace {

// The list is a local static, built at the first call, so it exists even when a text is asked for
// during start-up. It is returned by reference because Retenir overwrites it through RetenirBloc.
// Nothing locks it: Retenir must not run while another thread is in Texte.
std::vector<QString>& Retenus() {
    static std::vector<QString> retenus;
    return retenus;
}

// Every block has its own list, so position 0 is always the block's first message and a block that
// grows does not shift the others.
std::vector<QString>& RetenusCalques() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusRetouche() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusChemins() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusSaisie() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusVolet() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusPeinture() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusRemplissage() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusPetitesFenetres() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusMotif() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusElementsFormes() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusPressePapierTexte() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusCadresTexte() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusCombinaison() {
    static std::vector<QString> retenus;
    return retenus;
}

// Stays empty until Retenir runs, or when the loaded table ends before this block; the
// seam-carving messages are then in French.
std::vector<QString>& RetenusSeamCarving() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusMasque() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusFiltres() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusMotsTexte() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusPointe() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusPassesFiltres() {
    static std::vector<QString> retenus;
    return retenus;
}

// Holds short window labels, not messages; a label left blank in the language file is kept here as
// an empty string and replaced by the French one at reading.
std::vector<QString>& RetenusLTWH() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusJonction() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusEditionMasque() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusFusion() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusBalance() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusModeles() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusPlugIns() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusPinceauSelection() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusPresets() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusFormes() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusPalette() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusImportDocument() {
    static std::vector<QString> retenus;
    return retenus;
}

std::vector<QString>& RetenusOCR() {
    static std::vector<QString> retenus;
    return retenus;
}

// An empty list here is a normal state, not an error: TexteBloc takes any missing position from
// the French list.
std::vector<QString>& RetenusTrace() {
    static std::vector<QString> retenus;
    return retenus;
}

// Keeps the entries premiere..derniere that a caption table holds: a file
// written before the later messages of a block existed ends inside it, and
// keeps its texts for the messages it has.
void RetenirBloc(const std::vector<QString>& captions, int32_t premiere, int32_t derniere,
                 std::vector<QString>& retenus) {
    // The slice is built apart and then replaces the whole list. Loading a second, shorter
    // language file thus falls back to French for what it lacks, not to the texts of the language
    // loaded before.
    std::vector<QString> lus;
    // The caption table is indexed by the message number itself. For a block 10 to 14 and a table
    // of 13 entries, 10, 11 and 12 are kept and the loop stops at 13. A table that ends before the
    // block leaves an empty list.
    for (int32_t n = premiere; n <= derniere && size_t(n) < captions.size(); ++n) lus.push_back(captions[size_t(n)]);
    retenus = std::move(lus);
}

// Chooses the text for one message. In a block that begins at 10 with three retained texts, number
// 11 reads position 1, while number 13 reads position 3, which is past the end, and so takes the
// French text.
QString TexteBloc(int32_t n, int32_t premiere, const std::vector<QString>& retenus,
                  const std::vector<QString>& francais) {
    // A number below the block's first would wrap to a huge position, fail both size tests and
    // give an empty string; Texte does not send one, as it tests the range first.
    const size_t k = size_t(n - premiere);
    // A blank entry counts as missing, so a line left untranslated shows French instead of an
    // empty message.
    if (k < retenus.size() && !retenus[k].isEmpty()) return retenus[k];
    // The last resort is an empty string, for a block whose last number goes beyond its French
    // list.
    return k < francais.size() ? francais[k] : QString();
}

} // namespace

// The position in the list is the message number less Premiere, so entries must not be reordered
// and a new one goes at the end. Neighbouring literals inside one QStringLiteral join into a
// single entry: count entries, not source lines. Entries 1 to 4 start in lower case because they
// read as reasons after the colon of entry 0. The markers %1 and %2 are for the caller to fill;
// Texte returns them as they stand.
const std::vector<QString>& TextesFrancais() {
    // Shown before any language file is loaded (and in the tests); the same
    // texts as the French column of i18n/captions.tsv, which a test checks.
    static const std::vector<QString> textes = {
        QStringLiteral("Le projet n'a pas été enregistré :"),
        QStringLiteral("réglage %1 hors limites (%2)"),
        QStringLiteral("l'image « %1 » de la page %2 ne peut pas être lue"),
        QStringLiteral("la page %1 manque ou est endommagée dans le dossier des pages"),
        QStringLiteral("la page %1 n'a pas pu être écrite dans le dossier des pages"),
        QStringLiteral("Le chemin de ce dossier est trop long pour être enregistré dans les préférences "
                       "(%1 caractères au plus) :"),
        QStringLiteral("Ces images sont introuvables : le projet sera enregistré avec une image vide à leur place. Continuer ?"),
        QStringLiteral("La page %1 est endommagée : elle est affichée vide et son fichier est gardé tel quel."),
        QStringLiteral("Le projet n'a pas été ouvert : la page %1 ne peut pas être écrite dans le dossier des pages."),
        QStringLiteral("Aucune adresse n'est définie pour cette page."),
        QStringLiteral("Les dernières modifications n'ont pas pu être enregistrées pour l'annulation (disque plein ou "
                       "inaccessible). Le document n'est pas touché, mais ces étapes ne pourront pas être annulées."),
        QStringLiteral("Cette étape n'a pas pu être relue (fichier d'annulation absent ou endommagé). Le document reste "
                       "tel qu'il est."),
        QStringLiteral("Pages modifiées : les étapes précédentes ne peuvent plus être annulées."),
        QStringLiteral("Le document n'a pas pu être récupéré : la sauvegarde est absente ou endommagée."),
        QStringLiteral("Les pages n'ont pas pu être modifiées (disque plein ou fichier inaccessible) : elles restent "
                       "telles qu'elles étaient."),
        QStringLiteral("La page %1 n'a pas pu être enregistrée (disque plein ou fichier inaccessible) : elle reste "
                       "affichée."),
        QStringLiteral("Supprimer la page %1 ?"),
        QStringLiteral("Le nom de ce fichier de langue est trop long pour être enregistré (%1 caractères au plus) : "
                       "renommez-le ou choisissez-en un autre."),
        QStringLiteral("Aide de Quillobant"),
        QStringLiteral("Sommaire"),
        QStringLiteral("Aucun état enregistré de la dernière session n'a pu être lu : le document a été reconstitué à "
                       "partir de ses %1 pages, gardées dans le dossier des pages. Les dernières modifications de la "
                       "page affichée peuvent manquer."),
        QStringLiteral("Bordure : afficher ou masquer la bordure des objets sélectionnés"),
        QStringLiteral("Monter"),
        QStringLiteral("Descendre"),
        QStringLiteral("CMJN :"),
    };
    return textes;
}

// In both texts %1 is a limit or a count supplied by the caller, so the wording holds if the
// number of layers or objects allowed changes.
const std::vector<QString>& TextesFrancaisCalques() {
    static const std::vector<QString> textes = {
        QStringLiteral("La page compte déjà %1 calques : supprimez un calque vide avant d'en créer un autre."),
        QStringLiteral("Le projet n'a pas été fusionné : la page compterait plus de %1 objets ou calques. "
                       "Insérez-le comme une nouvelle page."),
    };
    return textes;
}

// Three failure messages and, last, a label for showing the marks; none takes an argument. The
// first and third promise that the former or current picture stays, so they fit only where it was
// left alone.
const std::vector<QString>& TextesFrancaisRetouche() {
    static const std::vector<QString> textes = {
        QStringLiteral("L'image retouchée n'a pas pu être enregistrée (disque plein ou dossier inaccessible) : "
                       "l'objet garde son image précédente."),
        QStringLiteral("Le fichier de cette image ne peut pas être lu : la retouche n'a pas commencé."),
        QStringLiteral("L'image enregistrée est absente, endommagée ou d'une autre taille : l'image courante reste "
                       "affichée."),
        QStringLiteral("Afficher le marquage"),
    };
    return textes;
}

// %1 is the number of points the path already has, not the number that was to be added.
const std::vector<QString>& TextesFrancaisChemins() {
    static const std::vector<QString> textes = {
        QStringLiteral("Ce chemin compte déjà %1 points : aucun point ne peut y être ajouté."),
    };
    return textes;
}

// %1 is the refused character itself, shown between the French quotation marks.
const std::vector<QString>& TextesFrancaisSaisie() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le caractère « %1 » ne peut pas être enregistré dans un texte : il n'a pas été saisi."),
    };
    return textes;
}

// A plain caption with no argument, kept as a one-entry list so that TexteBloc treats it like the
// other blocks.
const std::vector<QString>& TextesFrancaisVolet() {
    static const std::vector<QString> textes = {
        QStringLiteral("Bibliothèque de formes"),
    };
    return textes;
}

// The second text tells the user what the eraser will now do: it restores the picture from before
// the last stroke, because the original state could not be read.
const std::vector<QString>& TextesFrancaisPeinture() {
    static const std::vector<QString> textes = {
        QStringLiteral("Calque trop grand. Espace mémoire insuffisant."),
        QStringLiteral("L'état d'origine de l'image est illisible : la gomme rétablira l'image telle qu'elle était avant le dernier tracé."),
    };
    return textes;
}

// %1 is the width and %2 the height, in pixels: 30000 and 20000 read as a mask of 30000 × 20000.
// Swapped arguments would still give a plausible message.
const std::vector<QString>& TextesFrancaisRemplissage() {
    static const std::vector<QString> textes = {
        QStringLiteral("Ce masque de %1 × %2 pixels est trop grand pour être tracé : la sélection n'a pas changé."),
    };
    return textes;
}

// Entry 0 is a request for a name and entry 1 a caption; neither takes an argument.
const std::vector<QString>& TextesFrancaisPetitesFenetres() {
    static const std::vector<QString> textes = {
        QStringLiteral("Tapez un nom."),
        QStringLiteral("Correction orthographique"),
    };
    return textes;
}

// %1 is the pattern's name. The text announces that the brush goes on painting without a pattern,
// so it is a notice and not a refusal.
const std::vector<QString>& TextesFrancaisMotif() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le motif « %1 » n'a pas pu être lu : le pinceau motif peint sans motif."),
    };
    return textes;
}

// Entry 0 is a caption. In the other two the order matters: %1 is the item or its old name, %2 the
// destination or the new name.
const std::vector<QString>& TextesFrancaisElementsFormes() {
    static const std::vector<QString> textes = {
        QStringLiteral("Insérer"),
        QStringLiteral("« %1 » n'a pas pu être copié dans « %2 » : le fichier est resté à sa place."),
        QStringLiteral("La forme « %1 » n'a pas pu être renommée en « %2 »."),
    };
    return textes;
}

// Tells of a replacement already made: the characters that could not be stored have become
// question marks in the pasted text.
const std::vector<QString>& TextesFrancaisPressePapierTexte() {
    static const std::vector<QString> textes = {
        QStringLiteral("Des caractères collés ne peuvent pas être enregistrés dans un texte : ils ont été remplacés par « ? »."),
    };
    return textes;
}

// Says that the text stays in its frame, so it suits a refusal made before the text is taken out.
const std::vector<QString>& TextesFrancaisCadresTexte() {
    static const std::vector<QString> textes = {
        QStringLiteral("La page ne peut pas recevoir d'autre objet : le texte reste dans son cadre."),
    };
    return textes;
}

// Both endings say that nothing was changed; they are true only if the shapes are still as they
// were when the message is shown.
const std::vector<QString>& TextesFrancaisCombinaison() {
    static const std::vector<QString> textes = {
        QStringLiteral("Les croisements des deux formes n'ont pas pu être appariés : rien n'a été changé."),
        QStringLiteral("Cette combinaison ne laisse aucune forme : rien n'a été changé."),
    };
    return textes;
}

// Entry 0 is for marks that would remove the whole picture, entry 1 for a starting picture that
// was not written. The second is a warning only: Stop and Cancel use the copy in memory, and just
// the compare view goes without. Neither has a marker, so mod_SeamCarving passes them to the
// message box as they come.
const std::vector<QString>& TextesFrancaisSeamCarving() {
    static const std::vector<QString> textes = {
        QStringLiteral("Les marques de suppression couvrent toute la largeur (ou toute la hauteur) de l'image : il n'en resterait rien. Réduisez les marques rouges, puis recommencez."),
        QStringLiteral("L'image de départ n'a pas pu être enregistrée sur le disque : Arrêter et Annuler reprendront la copie gardée en mémoire, mais la comparaison ne pourra pas l'afficher."),
    };
    return textes;
}

// Only the second entry takes an argument; the first names its file in the text itself, so
// renaming that file means changing the wording and its translations too.
const std::vector<QString>& TextesFrancaisMasque() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le masque enregistré (DataMask.dat) ne peut pas être lu : le masque reste tel qu'il était."),
        QStringLiteral("L'image n'a pas pu être enregistrée dans la bibliothèque des masques (%1) : rien n'a été changé."),
    };
    return textes;
}

// %1 is the place where the tables could not be written. The tables remain usable for the session
// and the cost is a new computation at the next start.
const std::vector<QString>& TextesFrancaisFiltres() {
    static const std::vector<QString> textes = {
        QStringLiteral("Les tables des filtres n'ont pas pu être enregistrées dans %1 : elles sont gardées en mémoire et seront recalculées au prochain lancement."),
    };
    return textes;
}

// Entry 0 takes the destination as %1 and the reason as %2, and says that the former file is
// intact. Entry 2 reports a save that succeeded, but in UTF-8 instead of Windows-1252. Entry 3
// takes the dictionary's name; the middle two take nothing.
const std::vector<QString>& TextesFrancaisMotsTexte() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le texte n'a pas pu être enregistré dans %1 : %2. Le fichier qui s'y trouvait est resté tel quel."),
        QStringLiteral("Un texte s'enregistre en TXT ou en RTF : choisissez l'une de ces deux extensions."),
        QStringLiteral("Des caractères du texte n'existent pas en Windows-1252 : le fichier a été enregistré en UTF-8."),
        QStringLiteral("Le dictionnaire « %1 » n'est pas installé : l'orthographe ne peut pas être vérifiée."),
    };
    return textes;
}

// %1 is the tip file; the message goes with a tip that stays transparent, not with one replaced by
// another.
const std::vector<QString>& TextesFrancaisPointe() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le fichier de pointe « %1 » n'a pas pu être lu : la pointe reste transparente."),
    };
    return textes;
}

// Two different outcomes without arguments: in the first the cut-out was not done at all, in the
// second the picture is kept with all its colours.
const std::vector<QString>& TextesFrancaisPassesFiltres() {
    static const std::vector<QString> textes = {
        QStringLiteral("L'image de départ n'a pas pu être lue sur le disque : le détourage n'a pas été fait."),
        QStringLiteral("Le nombre de couleurs de l'image n'a pas pu être réduit : l'image est gardée telle quelle."),
    };
    return textes;
}

// Eight labels, found purely by position: PremiereLTWH + 2 is the width and PremiereLTWH + 3 the
// height. Swapping two lines would put a wrong label beside a field without any error.
const std::vector<QString>& TextesFrancaisLTWH() {
    static const std::vector<QString> textes = {
        QStringLiteral("Position"),
        QStringLiteral("Rotation"),
        QStringLiteral("Largeur"),
        QStringLiteral("Hauteur"),
        QStringLiteral("Verrouiller"),
        QStringLiteral("Angle"),
        QStringLiteral("Point fixe"),
        QStringLiteral("Alignement"),
    };
    return textes;
}

// Entry 0 refuses a locked path; entry 1 tells the user what to select, namely two open paths.
const std::vector<QString>& TextesFrancaisJonction() {
    static const std::vector<QString> textes = {
        QStringLiteral("Un des deux chemins à joindre est verrouillé : rien n'a été changé."),
        QStringLiteral("Sélectionnez deux chemins ouverts pour les joindre."),
    };
    return textes;
}

// Mixes captions (entries 0, 2 and 3), an explanation (entry 1) and two failures (entries 4 and
// 5). Only the failures have a marker. They differ in effect: with entry 4 editing has not begun,
// with entry 5 the picture was recovered from memory.
const std::vector<QString>& TextesFrancaisEditionMasque() {
    static const std::vector<QString> textes = {
        QStringLiteral("Copier en masque"),
        QStringLiteral("Aucun masque n'existe encore : l'image elle-même est copiée pour servir de masque de départ. Peignez-le avec les outils de retouche, puis fermez l'édition du masque pour retrouver l'image."),
        QStringLiteral("Ne plus afficher cette page"),
        QStringLiteral("Fermer"),
        QStringLiteral("Le masque enregistré est introuvable ou illisible (%1) : l'édition du masque n'a pas commencé et l'image reste telle quelle."),
        QStringLiteral("L'image mise de côté est introuvable ou illisible (%1) : elle a été reprise de la mémoire."),
    };
    return textes;
}

// States that the blend was not applied and that the picture is unchanged, so it belongs to a path
// that gives up before touching the pixels.
const std::vector<QString>& TextesFrancaisFusion() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le calque de fusion ne peut pas être relu : la fusion n'est pas appliquée et l'image reste telle quelle."),
    };
    return textes;
}

// Entry 4 takes three arguments in this order: the size in bytes once encoded, the level, and the
// most that level holds. The size is not a character count, as one character may take several
// bytes. Entries 0 and 5 end with a reason given by the caller. The doubled backslash in entry 1
// is an escape and shows as one.
const std::vector<QString>& TextesFrancaisModeles() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le modèle « %1 » n'a pas été enregistré : %2"),
        QStringLiteral("« %1 » ne peut pas servir de nom de modèle : les caractères / et \\, les suites « .. » et les caractères de commande sont refusés."),
        QStringLiteral("Un modèle de ce nom existe déjà : il n'a pas été remplacé."),
        QStringLiteral("Couleur d'arrière plan"),
        QStringLiteral("Le texte fait %1 octets une fois codé ; au niveau %2, un QR code en contient au plus %3. Raccourcissez le texte ou choisissez un niveau plus bas."),
        QStringLiteral("Le QR code n'a pas été créé : %1"),
    };
    return textes;
}

// Entry 0 is a refusal and entry 1 a correction: a preset without three whole numbers is not
// applied, while one beyond the limits is brought back into them, 70 becoming 50. The limits -50
// and 50 are written in the text, so it must follow if they change.
const std::vector<QString>& TextesFrancaisBalance() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le préréglage « %1 » ne contient pas trois nombres entiers : il n'a pas été appliqué."),
        QStringLiteral("Des valeurs du préréglage « %1 » sortaient de -50 à 50 : elles ont été ramenées dans ces limites."),
        QStringLiteral("Le préréglage « %1 » n'a pas pu être enregistré."),
        QStringLiteral("« %1 » ne peut pas servir de nom de fichier : le préréglage n'a pas été enregistré."),
    };
    return textes;
}

// Speaks of the platform as a whole and not of one filter, hence no argument.
const std::vector<QString>& TextesFrancaisPlugIns() {
    static const std::vector<QString> textes = {
        QStringLiteral("Aucun filtre externe n'est disponible sur cette plate-forme."),
    };
    return textes;
}

// Announces a refusal: without the selection's mask, painting could not be kept inside the
// selection.
const std::vector<QString>& TextesFrancaisPinceauSelection() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le masque de la sélection n'a pas pu être préparé : la peinture limitée à la sélection est refusée."),
    };
    return textes;
}

// All six take the name as %1. Entries 1 and 5 are questions and need an answer from the user; the
// others only inform. They also differ in what they announce: entry 1 asks about deleting, entry 5
// about moving to the recycle bin.
const std::vector<QString>& TextesFrancaisPresets() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le modèle de pinceau « %1 » est illisible ou endommagé : rien n'a été changé."),
        QStringLiteral("Supprimer le modèle de pinceau « %1 » ?"),
        QStringLiteral("Le modèle de pinceau « %1 » n'a pas pu être supprimé."),
        QStringLiteral("Le modèle de pinceau « %1 » n'a pas pu être enregistré."),
        QStringLiteral("« %1 » ne peut pas servir de nom : le nouveau nom doit rester dans le dossier de la bibliothèque."),
        QStringLiteral("Mettre « %1 » à la corbeille ?"),
    };
    return textes;
}

// Entry 1 is a single word without a marker. Entry 2 spells out the rule for names, so a change of
// that rule must be made here as well; its doubled backslash shows as one. Entry 3 takes the
// destination, then the reason.
const std::vector<QString>& TextesFrancaisFormes() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le fichier de forme « %1 » est endommagé ou illisible : il n'a pas été lu."),
        QStringLiteral("Forme"),
        QStringLiteral("« %1 » ne peut pas servir de nom de forme : un nom ne contient ni « / » ni « \\ » et n'est ni « . » ni « .. »."),
        QStringLiteral("La forme n'a pas pu être enregistrée dans « %1 » : %2"),
    };
    return textes;
}

// In entry 1, %1 is the target file and %2 the reason in brackets; the old file must still be
// there for the text to be true.
const std::vector<QString>& TextesFrancaisPalette() {
    static const std::vector<QString> textes = {
        QStringLiteral("L'image « %1 » ne peut pas être lue : la palette n'a pas changé."),
        QStringLiteral("La palette n'a pas été enregistrée dans « %1 » (%2) : l'ancien fichier est conservé."),
    };
    return textes;
}

// %1 is the document's name; the text offers a way round, saving as RTF or plain text and
// importing that.
const std::vector<QString>& TextesFrancaisImportDocument() {
    static const std::vector<QString> textes = {
        QStringLiteral("Le document « %1 » ne peut pas être lu ici : enregistrez-le en RTF ou en texte, puis importez ce fichier."),
    };
    return textes;
}

// %1 names the language whose data are missing, the one thing the user needs in order to install
// them.
const std::vector<QString>& TextesFrancaisOCR() {
    static const std::vector<QString> textes = {
        QStringLiteral("Les données de langue « %1 » de la reconnaissance de texte ne sont pas installées : aucun texte n'a été lu."),
    };
    return textes;
}

// Entry 0 is a warning and tracing goes on with part of the contours; entries 1 and 2 say that
// nothing is created.
const std::vector<QString>& TextesFrancaisTrace() {
    static const std::vector<QString> textes = {
        QStringLiteral("L'image marquée a trop de contours : seule une partie sera tracée."),
        QStringLiteral("Le fichier de l'image ne peut pas être lu : rien n'est vectorisé."),
        QStringLiteral("La sélection de pixels est vide : aucune forme n'est créée."),
    };
    return textes;
}

void Retenir(const std::vector<QString>& captions) {
    // A file made before these messages existed keeps the French texts for
    // the messages it lacks or leaves blank.
    RetenirBloc(captions, Premiere, Derniere, Retenus());
    // Each call fills one list and depends on no other, so their order is free. The range and the
    // list must belong to the same block: a mismatch would show another block's texts. A block
    // left out here would stay French in every language.
    RetenirBloc(captions, PremiereCalques, DerniereCalques, RetenusCalques());
    RetenirBloc(captions, PremiereRetouche, DerniereRetouche, RetenusRetouche());
    RetenirBloc(captions, PremiereChemins, DerniereChemins, RetenusChemins());
    RetenirBloc(captions, PremiereSaisie, DerniereSaisie, RetenusSaisie());
    RetenirBloc(captions, PremiereVolet, DerniereVolet, RetenusVolet());
    RetenirBloc(captions, PremierePeinture, DernierePeinture, RetenusPeinture());
    RetenirBloc(captions, PremiereRemplissage, DerniereRemplissage, RetenusRemplissage());
    RetenirBloc(captions, PremierePressePapierTexte, DernierePressePapierTexte, RetenusPressePapierTexte());
    RetenirBloc(captions, PremiereCadresTexte, DerniereCadresTexte, RetenusCadresTexte());
    RetenirBloc(captions, PremiereCombinaison, DerniereCombinaison, RetenusCombinaison());
    RetenirBloc(captions, PremiereSeamCarving, DerniereSeamCarving, RetenusSeamCarving());
    RetenirBloc(captions, PremiereMasque, DerniereMasque, RetenusMasque());
    RetenirBloc(captions, PremiereFiltres, DerniereFiltres, RetenusFiltres());
    RetenirBloc(captions, PremiereMotsTexte, DerniereMotsTexte, RetenusMotsTexte());
    RetenirBloc(captions, PremierePointe, DernierePointe, RetenusPointe());
    RetenirBloc(captions, PremierePassesFiltres, DernierePassesFiltres, RetenusPassesFiltres());
    RetenirBloc(captions, PremiereLTWH, DerniereLTWH, RetenusLTWH());
    RetenirBloc(captions, PremiereJonction, DerniereJonction, RetenusJonction());
    RetenirBloc(captions, PremiereEditionMasque, DerniereEditionMasque, RetenusEditionMasque());
    RetenirBloc(captions, PremiereFusion, DerniereFusion, RetenusFusion());
    RetenirBloc(captions, PremiereBalance, DerniereBalance, RetenusBalance());
    RetenirBloc(captions, PremiereModeles, DerniereModeles, RetenusModeles());
    RetenirBloc(captions, PremierePlugIns, DernierePlugIns, RetenusPlugIns());
    RetenirBloc(captions, PremierePinceauSelection, DernierePinceauSelection, RetenusPinceauSelection());
    // The sequence of these calls does not follow that of the lists above; when adding a block,
    // check that it has its call instead of relying on the position.
    RetenirBloc(captions, PremierePetitesFenetres, DernierePetitesFenetres, RetenusPetitesFenetres());
    RetenirBloc(captions, PremiereMotif, DerniereMotif, RetenusMotif());
    RetenirBloc(captions, PremiereElementsFormes, DerniereElementsFormes, RetenusElementsFormes());
    RetenirBloc(captions, PremierePresets, DernierePresets, RetenusPresets());
    RetenirBloc(captions, PremiereFormes, DerniereFormes, RetenusFormes());
    RetenirBloc(captions, PremierePalette, DernierePalette, RetenusPalette());
    RetenirBloc(captions, PremiereImportDocument, DerniereImportDocument, RetenusImportDocument());
    RetenirBloc(captions, PremiereOCR, DerniereOCR, RetenusOCR());
    RetenirBloc(captions, PremiereTrace, DerniereTrace, RetenusTrace());
}

// The tests run from top to bottom and the first range that holds n wins, so the blocks' ranges
// must not overlap. Each test includes both ends. The text comes back by value with its markers
// unfilled, and later calls of Retenir do not change a string already returned.
QString Texte(int32_t n) {
    if (n >= Premiere && n <= Derniere) return TexteBloc(n, Premiere, Retenus(), TextesFrancais());
    // The numbers between two blocks belong to neither, so each block is tested on its own two
    // limits instead of on the start of the next.
    if (n >= PremiereCalques && n <= DerniereCalques)
        return TexteBloc(n, PremiereCalques, RetenusCalques(), TextesFrancaisCalques());
    if (n >= PremiereRetouche && n <= DerniereRetouche)
        return TexteBloc(n, PremiereRetouche, RetenusRetouche(), TextesFrancaisRetouche());
    if (n >= PremiereChemins && n <= DerniereChemins)
        return TexteBloc(n, PremiereChemins, RetenusChemins(), TextesFrancaisChemins());
    if (n >= PremiereSaisie && n <= DerniereSaisie)
        return TexteBloc(n, PremiereSaisie, RetenusSaisie(), TextesFrancaisSaisie());
    if (n >= PremiereVolet && n <= DerniereVolet)
        return TexteBloc(n, PremiereVolet, RetenusVolet(), TextesFrancaisVolet());
    if (n >= PremierePeinture && n <= DernierePeinture)
        return TexteBloc(n, PremierePeinture, RetenusPeinture(), TextesFrancaisPeinture());
    if (n >= PremiereRemplissage && n <= DerniereRemplissage)
        return TexteBloc(n, PremiereRemplissage, RetenusRemplissage(), TextesFrancaisRemplissage());
    if (n >= PremierePressePapierTexte && n <= DernierePressePapierTexte)
        return TexteBloc(n, PremierePressePapierTexte, RetenusPressePapierTexte(), TextesFrancaisPressePapierTexte());
    if (n >= PremiereCadresTexte && n <= DerniereCadresTexte)
        return TexteBloc(n, PremiereCadresTexte, RetenusCadresTexte(), TextesFrancaisCadresTexte());
    if (n >= PremiereCombinaison && n <= DerniereCombinaison)
        return TexteBloc(n, PremiereCombinaison, RetenusCombinaison(), TextesFrancaisCombinaison());
    // The refusal in TerminerRedimension and the warning in OuvrirRedimension ask for their texts
    // through Texte; with no language loaded they get the French ones.
    if (n >= PremiereSeamCarving && n <= DerniereSeamCarving)
        return TexteBloc(n, PremiereSeamCarving, RetenusSeamCarving(), TextesFrancaisSeamCarving());
    if (n >= PremiereMasque && n <= DerniereMasque)
        return TexteBloc(n, PremiereMasque, RetenusMasque(), TextesFrancaisMasque());
    if (n >= PremiereFiltres && n <= DerniereFiltres)
        return TexteBloc(n, PremiereFiltres, RetenusFiltres(), TextesFrancaisFiltres());
    if (n >= PremiereMotsTexte && n <= DerniereMotsTexte)
        return TexteBloc(n, PremiereMotsTexte, RetenusMotsTexte(), TextesFrancaisMotsTexte());
    if (n >= PremierePointe && n <= DernierePointe)
        return TexteBloc(n, PremierePointe, RetenusPointe(), TextesFrancaisPointe());
    if (n >= PremierePassesFiltres && n <= DernierePassesFiltres)
        return TexteBloc(n, PremierePassesFiltres, RetenusPassesFiltres(), TextesFrancaisPassesFiltres());
    // With nothing retained, PremiereLTWH + 5 gives position 5, « Angle ». With a table that stops
    // after the block's first three labels, positions 0 to 2 are translated and « Angle » still
    // comes from the French list.
    if (n >= PremiereLTWH && n <= DerniereLTWH)
        return TexteBloc(n, PremiereLTWH, RetenusLTWH(), TextesFrancaisLTWH());
    if (n >= PremiereJonction && n <= DerniereJonction)
        return TexteBloc(n, PremiereJonction, RetenusJonction(), TextesFrancaisJonction());
    if (n >= PremiereEditionMasque && n <= DerniereEditionMasque)
        return TexteBloc(n, PremiereEditionMasque, RetenusEditionMasque(), TextesFrancaisEditionMasque());
    if (n >= PremiereFusion && n <= DerniereFusion)
        return TexteBloc(n, PremiereFusion, RetenusFusion(), TextesFrancaisFusion());
    if (n >= PremiereBalance && n <= DerniereBalance)
        return TexteBloc(n, PremiereBalance, RetenusBalance(), TextesFrancaisBalance());
    if (n >= PremiereModeles && n <= DerniereModeles)
        return TexteBloc(n, PremiereModeles, RetenusModeles(), TextesFrancaisModeles());
    if (n >= PremierePlugIns && n <= DernierePlugIns)
        return TexteBloc(n, PremierePlugIns, RetenusPlugIns(), TextesFrancaisPlugIns());
    if (n >= PremierePinceauSelection && n <= DernierePinceauSelection)
        return TexteBloc(n, PremierePinceauSelection, RetenusPinceauSelection(), TextesFrancaisPinceauSelection());
    if (n >= PremierePetitesFenetres && n <= DernierePetitesFenetres)
        return TexteBloc(n, PremierePetitesFenetres, RetenusPetitesFenetres(), TextesFrancaisPetitesFenetres());
    if (n >= PremiereMotif && n <= DerniereMotif)
        return TexteBloc(n, PremiereMotif, RetenusMotif(), TextesFrancaisMotif());
    if (n >= PremiereElementsFormes && n <= DerniereElementsFormes)
        return TexteBloc(n, PremiereElementsFormes, RetenusElementsFormes(), TextesFrancaisElementsFormes());
    if (n >= PremierePresets && n <= DernierePresets)
        return TexteBloc(n, PremierePresets, RetenusPresets(), TextesFrancaisPresets());
    if (n >= PremiereFormes && n <= DerniereFormes)
        return TexteBloc(n, PremiereFormes, RetenusFormes(), TextesFrancaisFormes());
    if (n >= PremierePalette && n <= DernierePalette)
        return TexteBloc(n, PremierePalette, RetenusPalette(), TextesFrancaisPalette());
    if (n >= PremiereImportDocument && n <= DerniereImportDocument)
        return TexteBloc(n, PremiereImportDocument, RetenusImportDocument(), TextesFrancaisImportDocument());
    if (n >= PremiereOCR && n <= DerniereOCR)
        return TexteBloc(n, PremiereOCR, RetenusOCR(), TextesFrancaisOCR());
    // The last block tested; a new one can be added after it or anywhere before, provided its
    // range is its own.
    if (n >= PremiereTrace && n <= DerniereTrace)
        return TexteBloc(n, PremiereTrace, RetenusTrace(), TextesFrancaisTrace());
    // A number outside every block gives a null QString, not an error, so a wrong constant shows
    // up as an empty message or label.
    return QString();
}

} // namespace captions_propres
