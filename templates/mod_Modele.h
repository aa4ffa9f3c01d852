// Templates: saving the open document as a template, the template window and
// the two template commands that only announce they are under construction.
// A template is an ordinary project file of the template folder; opening one
// starts a new composition from it.
#ifndef TEMPLATES_MOD_MODELE_H
#define TEMPLATES_MOD_MODELE_H

#include <QString>
#include <QStringList>

namespace mod_Modele {

// The template folder, ending with '/'.
QString DossierModeles();

// True when a name (already trimmed) may become a template file name: it
// holds no '/', '\', ".." and no control character, so that the file stays
// inside the template folder.
bool NomModeleValide(const QString& nom);

// Asks for a name and writes the document as a template under it (command
// 26000). Cancel stops; an empty name, an unusable one or one already taken
// is asked about; an existing template is never replaced; a failed write is
// reported and leaves no file.
void EnregistrerCommeModele();

// Writes the document as a template at `chemin`: the bytes a project save
// writes, without giving the document that path, its title or a recent-file
// entry; the pictures named in `imagesVides` are written empty, as a project
// save writes them. Refuses a path that exists. Nothing is left at `chemin`
// on failure; `erreur` then says why.
bool EcrireModele(const QString& chemin, QString& erreur, const QStringList& imagesVides = {});

// The message "En construction" (commands 26001 and 26002).
void AfficherEnConstruction();
void TelechargerModeles();

// Leaves the current tool mode and shows the template window frm_Modele as a
// child window of the main window, without waiting (command 26003).
void AfficherModeles();

} // namespace mod_Modele

#endif
