// The recent-decks list and its keys in the program settings file.
#include "app/recent_decks.h"

#include "deck/program_settings.h"
#include "deck/tostring.h"

namespace cw {

namespace {
// Keys are numbered from one, so place 0 is "UsedFilePath1".
std::string keyOf(int place) { return "UsedFilePath" + std::to_string(place + 1); }
}  // namespace

void ReadUsedFiles() {
  for (int i = 0; i < RecentFileSlots; ++i) Program().RecentFiles[size_t(i)] = IniReadStr(keyOf(i));
}

void AddUsedFile(const std::string& path) {
  ProgramState& program = Program();
  // The list is read back first, so the move works on what the settings file holds.
  ReadUsedFiles();
  int found = RecentFileSlots;
  // The last match wins: with a path listed twice, the later copy is the one removed.
  for (int i = 0; i < RecentFileSlots; ++i)
    if (program.RecentFiles[size_t(i)] == path) found = i;
  for (int i = found; i >= 1; --i) program.RecentFiles[size_t(i)] = program.RecentFiles[size_t(i - 1)];
  program.RecentFiles[0] = path;
  // Empty slots are skipped, so their keys keep whatever they held before.
  for (int i = 0; i < RecentFileSlots; ++i)
    if (!program.RecentFiles[size_t(i)].empty()) IniWriteStr(keyOf(i), program.RecentFiles[size_t(i)]);
}

std::string UsedFileCaption(int index) {
  // An index outside the slots, or an empty slot, gives an empty caption.
  if (index < 0 || index >= RecentFileSlots || Program().RecentFiles[size_t(index)].empty()) return "";
  TOstring b;
  b.AddPChar("&");
  // For example, index 0 with path "f" builds "&1  f".
  b.AddInteger(index + 1, 0);
  b.AddPChar("  ");
  b.AddPChar(Program().RecentFiles[size_t(index)].c_str());
  return b.Str();
}

}  // namespace cw
