/*
 * Holds the table of menu-opened dialogs as one static vector built on first call, and finds a row
 * by name with a linear search that throws when no row matches.
 */
#include "dialog_commands.h"

#include <stdexcept>

#include "options_dialog.h"
#include "stats_form.h"

namespace cw {

const std::vector<DialogCommand>& DialogCommands() {
  // Built once on first call, so the references DialogCommandNamed returns stay valid for the rest
  // of the program.
  static const std::vector<DialogCommand> rows = {
      {"FileStatistics", DialogMenu::File, 4, "&File Statistics", "", DialogEnabling::WithDeck,
       [](CardwiseHost&) {
         TFStats stats;
         stats.ShowModal();
       }},
      {"Options1", DialogMenu::Bar, 2, "&Options", "", DialogEnabling::WithDeck,
       [](CardwiseHost& host) {
         TFOptionsDlg dialog(host);
         dialog.ShowModal();
       }},
  };
  return rows;
}

const DialogCommand& DialogCommandNamed(const std::string& name) {
  for (const DialogCommand& command : DialogCommands())
    if (name == command.name) return command;
  throw std::out_of_range("no dialog command " + name);
}

}  // namespace cw
