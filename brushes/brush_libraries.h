// What the brush pane's picture libraries (textures, motifs, masks: one
// folder each) do with their items: a texture chosen becomes the tip's
// picture, and a file is renamed within its folder or moved to the trash
// after the program's own question.
#ifndef BRUSHES_BRUSH_LIBRARIES_H
#define BRUSHES_BRUSH_LIBRARIES_H

#include <QString>

#include <optional>

namespace brush_libraries {

// The folders of the three libraries (each ends with "/").
QString DossierTextures();
QString DossierMotifs();
QString DossierMasques();

// The texture item chosen: FichierPinceau names it ("" for a name holding
// "Absent"); in brush painting, unless the texture scan runs, the tip of the
// brush mode takes the texture and the brush title follows. Brush modes other
// than 0, 1, 2 and 4 (the comb among them) keep their tip.
void ChoisirTexture(const QString& fichier, bool scanEnCours);

// The file name the answer gives, the old ending kept ("Chene.jpg" and
// "Chene" both give "Chene.png" for "Bois.png"); none when the answer would
// name a file outside the folder (a separator, "." or "..").
std::optional<QString> NomRenomme(const QString& ancien, const QString& reponse);

// Asks for the new name (an empty answer explains and asks again until No),
// then renames the file within its folder. True when it was renamed.
bool Renommer(const QString& dossier, const QString& fichier);
// After the question, moves the file to the trash. True when it is gone.
bool Supprimer(const QString& dossier, const QString& fichier);

} // namespace brush_libraries

#endif
