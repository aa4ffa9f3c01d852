// Web pages of the program: the download pages of the optional libraries
// (clip art, shapes, SVG), the tutorials, and the one helper that opens any
// web page. The addresses are settings with no default (there is no site):
// a packager sets them in <program folder>/addresses.ini.
#ifndef CORE_MOD_BIB_H
#define CORE_MOD_BIB_H

#include <QString>

class QWidget;

namespace mod_Bib {

// An http or https address with a host: the only kind the program opens.
bool EstAdresseWeb(const QString& adresse);

// Opens the address in the user's web browser when it is an http or https
// address with a host; any other address (a file, a script, an empty text,
// another scheme) is refused. False when refused or when no browser took it.
// The owner window is not used on this platform.
bool OuvrirPageWeb(const QString& adresse, QWidget* owner = nullptr);

// Open the download page of each library (its address is a setting of
// mod_Declaration). Whether the page opened is not reported. The commands
// that call them are disabled while their address is empty.
void TelechargerBibliotheque();
void TelechargerFormes();
void TelechargerBibliothequeSVG();

// Reads the addresses from an INI file, section [addresses]:
//   tutorials=  clipart=  shapes=  svg=   web pages (http or https with a host;
//   photos= (the photo search's root)      any other value leaves the page unset)
//   clipartsearch= (the clip-art search's root)
//   support=                               the support contact shown in the
//                                          start-up messages (one line of text)
// A missing file or key leaves the address empty.
void ChargerAdresses(const QString& fichier);
// The file ChargerAdresses reads at start-up: <program folder>/addresses.ini.
QString FichierAdresses();

} // namespace mod_Bib

#endif
