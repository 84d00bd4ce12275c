// The dialogs the main window's menus open, one row each: where the command stands, its caption
// and shortcut, when it can be used and how it opens its dialog. The main window makes its menu
// commands from these rows, so a new dialog is a row here and the main window stays as it is.
#pragma once

#include <string>
#include <vector>

#include "deck/cardwise_host.h"

namespace cw {

// The menu a command stands in: the menu bar itself or one of the main window's menus.
enum class DialogMenu { Bar, File, Edit, Help };
// When the command can be used: always, or while a deck is open (as Save As).
enum class DialogEnabling { Always, WithDeck };

struct DialogCommand {
  const char* name;         // the menu item's name (FileStatistics)
  DialogMenu menu;
  int position;             // its place in that menu from 0, counting separators and hidden items
  const char* caption;
  const char* shortcut;     // "" for none
  DialogEnabling enabling;
  void (*open)(CardwiseHost& host);  // makes the dialog, shows it modally and frees it
};

// Every command, by menu and by place within it.
const std::vector<DialogCommand>& DialogCommands();
// The command of that name; throws std::out_of_range for a name without a row.
const DialogCommand& DialogCommandNamed(const std::string& name);

}  // namespace cw
