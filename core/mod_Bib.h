// Web pages of the program: the download pages of the optional libraries
// (clip art, shapes, SVG) and the one helper that opens any web page.
#ifndef CORE_MOD_BIB_H
#define CORE_MOD_BIB_H

#include <QString>

class QWidget;

namespace mod_Bib {

// Opens the address in the user's web browser when it is an http or https
// address with a host; any other address (a file, a script, an empty text,
// another scheme) is refused. False when refused or when no browser took it.
// The owner window is not used on this platform.
bool OuvrirPageWeb(const QString& adresse, QWidget* owner = nullptr);

// Open the download page of each library (its address is a setting of
// mod_Declaration). Whether the page opened is not reported.
void TelechargerBibliotheque();
void TelechargerFormes();
void TelechargerBibliothequeSVG();

} // namespace mod_Bib

#endif
