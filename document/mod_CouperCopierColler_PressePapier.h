// The clipboards: copy, cut and paste of whole objects through the internal
// object clipboard (mod_Declaration::ObjetsCopies), the paste of what other
// programs put on the system clipboard (files, pictures, text), and the copy
// of one object's fill colour or picture onto others. Part of the cut, copy
// and paste module (mod_CouperCopierColler); kept in its own files.
//
// The system clipboard is the user's: the program never empties it. It
// remembers instead what the clipboard held when the user last copied objects
// or pasted from it, and treats that content as already used.
#ifndef DOCUMENT_MOD_COUPERCOPIERCOLLER_PRESSEPAPIER_H
#define DOCUMENT_MOD_COUPERCOPIERCOLLER_PRESSEPAPIER_H

#include "io/file_formats.h"

#include <QString>
#include <vector>

namespace mod_CouperCopierColler {

// Copies the current object and the selected unlocked objects into the
// object clipboard, bottom of the stack first. With dupliquerHandles the
// copies get graphics objects of their own; without sansIndicateur the
// canvas shows the copy's brief animation.
void Copier(bool dupliquerHandles, bool sansIndicateur);
// Copies, then takes the copied objects off the page; their graphics
// objects move to the clipboard. Does not redraw.
void Couper(bool sansIndicateur);
// Pastes the system clipboard when it holds something new, else the object
// clipboard's objects on top of the current layer, moved to the last click.
void Coller();
// Moves the current and selected unlocked objects so that the copied
// selection's top-left lands on the last click.
void DeplacerObjetsColles();
// Takes the current object out and puts it back on top of the current
// layer, keeping its graphics objects (the vector brush uses it).
void ReinsererObjetCourant();
// Select all: every visible object (the last one current), leaving a drawing
// tool for the selection mode. Does nothing while pixels are painted.
void SelectionnerTout();
// Shows the search window over the main window without waiting: the text
// search while a text is edited, else the object search.
void AfficherRechercher();

// True when the system clipboard holds nothing the program pastes, or only
// what it held at the user's last object copy or clipboard paste.
bool PressePapierVide();
// The paths of the file list on the system clipboard, from index 1 (element
// 0 unused); empty when it holds no file list.
std::vector<QString> LireFichiersPressePapier();
// Pastes the system clipboard by type: files by extension, else a picture,
// else formatted or plain text as a new text frame. The clipboard keeps its
// content, which counts as used afterwards.
void CollerPressePapier();

// What a file pasted from the system clipboard is handed to, by extension.
using ImportFichier = file_formats::Format;
ImportFichier ImportPourExtension(const QString& extension);

// Remembers the current object's first fill colour (as RGB) / picture file.
void CopierCouleur();
void CopierImage();
// Applies the remembered colour to the selection / fills the current object
// with the remembered picture (forgotten when its file is gone).
void CollerCouleur();
void CollerImage();

} // namespace mod_CouperCopierColler

#endif
