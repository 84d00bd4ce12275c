/*
 * Converts between the deck's stored settings and the options dialog's entries, and picks the page
 * the dialog opens on. OptionsEntriesFromSettings turns the 0/1 flags and numbers into booleans
 * and edit texts. TakeOverOptions writes them back, ending folders with a backslash and leaving at
 * most one mode flag on. AcceptOptions writes the entries into the live settings, runs the set-up
 * check, and puts the earlier settings back unless the check returns 1. OptionsPages holds one
 * static page table, and OptionsPageToOpen returns a position in it.
 */
#include "dialogs/options_settings.h"

#include "deck/trainer_state.h"
#include "dialogs/mode_settings.h"

namespace cw {

namespace {
// Folder texts are cut to this many characters, and that length includes the closing backslash.
constexpr size_t kFolderMax = 255;
uint16_t flag(bool on) { return on ? 1 : 0; }
}  // namespace

OptionsEntries OptionsEntriesFromSettings(const DeckSettings& s) {
  OptionsEntries e;
  e.useStartDir = s.UseStartDIR == 1;
  e.startDir = s.StartDIR;
  e.useGraphicsDir = s.UseGraphicsDIR == 1;
  e.graphicsDir = s.GraphicsDIR;
  e.useSoundDir = s.UseSoundDIR == 1;
  e.soundDir = s.SoundDIR;
  // The first flag that is 1, in this order, picks the mode. If none is 1, e.mode stays unset, and
  // TakeOverOptions then leaves all four flags as they were.
  if (s.NoPriority == 1) e.mode = SelectionMode::NoPriority;
  else if (s.UseList == 1) e.mode = SelectionMode::List;
  else if (s.UseRange == 1) e.mode = SelectionMode::Range;
  else if (s.UseHistory == 1) e.mode = SelectionMode::History;
  e.backwards = s.Backwards == 1;
  e.useTimer = s.UseTimer == 1;
  // Numbers become text for the edits; TakeOverOptions converts them back with WholeNumberIn.
  e.numSeconds = std::to_string(s.NumSeconds);
  e.checkCase = s.CheckCase == 1;
  e.center = s.Center == 1;
  e.qOnly = s.QOnly == 1;
  e.enableHints = s.EnableHints == 1;
  e.enableComments = s.EnableComments == 1;
  e.enableTips = s.EnableTips == 1;
  e.autoPilot = s.AutoPilot == 1;
  e.autoQTime = std::to_string(s.AutoQTime);
  e.autoATime = std::to_string(s.AutoATime);
  return e;
}

std::string FolderSetting(const std::string& typed) {
  std::string folder = typed.substr(0, kFolderMax);
  // Example: "C:\decks" becomes "C:\decks\". A 300-character text without a closing backslash
  // keeps its first 254 characters plus "\", giving 255. An empty text stays empty.
  if (!folder.empty() && folder.back() != '\\') folder = folder.substr(0, kFolderMax - 1) + "\\";
  return folder;
}

void TakeOverOptions(const OptionsEntries& e, DeckSettings& s) {
  // All three numbers are converted before the first field of s is written, so a failed conversion
  // leaves s as it was.
  const int32_t numSeconds = WholeNumberIn(e.numSeconds);
  const int32_t autoQTime = WholeNumberIn(e.autoQTime);
  const int32_t autoATime = WholeNumberIn(e.autoATime);

  // UseLastOpenDIR is always the opposite of UseStartDIR.
  s.UseLastOpenDIR = e.useStartDir ? 0 : 1;
  s.UseStartDIR = e.useStartDir ? 1 : 0;
  s.StartDIR = FolderSetting(e.startDir);
  s.UseGraphicsDIR = e.useGraphicsDir ? 1 : 0;
  s.GraphicsDIR = FolderSetting(e.graphicsDir);
  s.UseSoundDIR = e.useSoundDir ? 1 : 0;
  s.SoundDIR = FolderSetting(e.soundDir);
  // With a mode chosen, exactly one of the four flags becomes 1 and the other three become 0.
  if (e.mode) {
    s.NoPriority = flag(*e.mode == SelectionMode::NoPriority);
    s.UseList = flag(*e.mode == SelectionMode::List);
    s.UseRange = flag(*e.mode == SelectionMode::Range);
    s.UseHistory = flag(*e.mode == SelectionMode::History);
  }
  s.Backwards = flag(e.backwards);
  s.UseTimer = flag(e.useTimer);
  s.NumSeconds = numSeconds;
  s.Center = flag(e.center);
  s.CheckCase = flag(e.checkCase);
  s.QOnly = flag(e.qOnly);
  s.EnableHints = e.enableHints ? 1 : 0;
  s.EnableComments = e.enableComments ? 1 : 0;
  s.EnableTips = e.enableTips ? 1 : 0;
  s.AutoPilot = e.autoPilot ? 1 : 0;
  s.AutoQTime = autoQTime;
  s.AutoATime = autoATime;
}

bool AcceptOptions(const OptionsEntries& entries) {
  // The entries go straight into the live settings; this copy is what undoes them when the check
  // refuses.
  const DeckSettings before = Settings();
  TakeOverOptions(entries, Settings());
  // The folders were typed here: one that does not exist keeps the dialog open.
  if (CheckSetUp(RangeRules::WhereUsed, FolderRules::Refuse) == 1) {
    // The dialog showed the folder settings the deck holds, and they now stand as taken over.
    Deck().GraphicsDIRHeld = Deck().SoundDIRHeld = false;
    return true;
  }
  Settings() = before;
  return false;
}

const std::vector<OptionsPage>& OptionsPages() {
  static const std::vector<OptionsPage> pages = {
      {"&Colors &&Fonts", help_topic::options_colors},
      {"&Directories", help_topic::options_directories},
      {"&Q&&A Modes", help_topic::options_modes},
      {"&View", help_topic::options_view}};
  return pages;
}

int OptionsPageToOpen(const std::string& lastPage) {
  const std::vector<OptionsPage>& pages = OptionsPages();
  for (size_t i = 0; i < pages.size(); ++i)
    if (lastPage == pages[i].caption) return int(i);
  // An empty or unknown caption falls back to this index.
  return 2;  // "&Q&&A Modes"
}

}  // namespace cw
