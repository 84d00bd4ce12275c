// What the options dialog does with the settings, apart from its window: the entries it shows
// when it opens, the taking over of its entries on OK, the folder rule and the page remembered
// between openings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "deck/cardwise_host.h"
#include "deck/settings.h"
#include "help_topics/cardwise.h"

namespace cw {

// The options dialog's controls, as values.
struct OptionsEntries {
  // ".CWS Directory": the fixed folder (RBUseStartDIR) instead of the last deck's (RBUseLastOpenDIR).
  bool useStartDir = false;
  std::string startDir;
  bool useGraphicsDir = false;  // RBUseGraphicsDIR, else RBSameAsCWS
  std::string graphicsDir;
  bool useSoundDir = false;     // RBUseSoundDIR, else RBUseSameAsCWS
  std::string soundDir;
  std::optional<SelectionMode> mode;  // the mode radio selected, if any
  bool backwards = false, useTimer = false;
  std::string numSeconds;
  bool checkCase = false, center = false, qOnly = false;
  bool enableHints = false, enableComments = false, enableTips = false;
  bool autoPilot = false;
  std::string autoQTime, autoATime;
};

// The controls as the dialog loads them when it opens.
OptionsEntries OptionsEntriesFromSettings(const DeckSettings& settings);

// A folder as typed becomes a folder setting: at most 255 characters, ending with a backslash
// unless it is empty (a long folder is cut to 254 characters before the backslash is added).
std::string FolderSetting(const std::string& typed);

// Takes the entries over into the settings in the dialog's order. The three numbers are converted
// first: a text that is not a whole number throws NotAWholeNumber (dialogs/mode_settings.h) and
// nothing is taken over.
void TakeOverOptions(const OptionsEntries& entries, DeckSettings& settings);

// OK of the options dialog: TakeOverOptions on the settings in memory, then the settings check (a
// folder that does not exist is refused here). True when the check passed. Refused: every setting
// is as it was before the call.
bool AcceptOptions(const OptionsEntries& entries);

// The four pages in tab order with their help topics, and the help topic of the notebook.
struct OptionsPage {
  const char* caption;
  int helpContext;
};
const std::vector<OptionsPage>& OptionsPages();
constexpr int kOptionsNotebookHelp = help_topic::options;
// The page to open: the one whose caption equals lastPage exactly, else "&Q&&A Modes".
int OptionsPageToOpen(const std::string& lastPage);

}  // namespace cw
