// Table commands of the ribbon: columns and rows inserted, deleted, spread
// and resized, cells merged and split, borders, cell colour and
// transparency, and the table groups of the attributes pane.
#ifndef TABLES_TABLE_COMMANDS_H
#define TABLES_TABLE_COMMANDS_H

namespace table_commands {
void Enregistrer();
}

#endif
