// The file menu's commands: new, open and save of projects, imports, image
// export, page setup, batch processing, preferences, quitting and three
// application settings.
#ifndef DOCUMENT_FILE_COMMANDS_H
#define DOCUMENT_FILE_COMMANDS_H

namespace file_commands {
void Enregistrer();
}

#endif
