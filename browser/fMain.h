// The photo browser pane. Only what start-up needs so far.
#ifndef BROWSER_FMAIN_H
#define BROWSER_FMAIN_H

#include <QString>

class fMain {
public:
    // The pane's folder history has no entries.
    static bool HistoriqueVide();
    // Opens the folder in the pane's folder tree.
    static void OuvrirDossier(const QString& folder);
    // Reads the pane's folder tree again, so that folders made elsewhere show.
    static void RafraichirFolderView();
    // Inserts a picture file as a new picture object. Not built: does nothing.
    static void InsererDeVignette(const QString& chemin);
    // Inserts the item selected in the visible library or photo pane. Not
    // built: does nothing.
    static void InsererPhoto(bool remplacer);
};

#endif
