// libFuzzer target: LoadDeck on any deck text and data file, then every side of every pair, then
// the close. Input: the deck text, a line "\n====\n", then the data file (no separator: no data
// file at all). The first byte chooses a read-only deck when it is '!'.
#include <cstdint>
#include <string>

#include <unistd.h>

#include "deck/deck_files.h"
#include "deck/markup.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {
std::string folder() {
  static std::string dir = [] {
    // Files on a memory file system when there is one: the deck routines sync what they write.
    std::string base = platform::DirectoryExists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string d = base + "/kv-fuzz-load-" + std::to_string(getpid());
    platform::MakeDirectory(d);
    return d;
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::test::RecordMessageBoxes(true);
  std::string input(reinterpret_cast<const char*>(data), size);
  bool readOnly = !input.empty() && input[0] == '!';
  std::string deck = input, cwd;
  size_t sep = input.find("\n====\n");
  bool hasData = sep != std::string::npos;
  if (hasData) {
    deck = input.substr(0, sep);
    cwd = input.substr(sep + 6);
  }
  const std::string dir = folder();
  cw::State() = cw::TrainerState();
  cw::Deck().Today = 20260315;
  cw::Deck().ProgramIniPath = dir + "/CARDWISE.INI";
  cw::Deck().DeckFileName = dir + "/F.CWS";
  cw::SetCompanionNames();
  cw::Deck().ReadOnlyDeck = readOnly ? 1 : 0;
  platform::RemoveFile(cw::Deck().DataFileName);
  platform::WriteFileAtomic(cw::Deck().DeckFileName, deck);
  if (hasData) platform::WriteFileAtomic(cw::Deck().DataFileName, cwd);
  try {
    cw::LoadDeck();
    for (int32_t n = 1; n <= cw::Deck().PairCount + 1; ++n) {
      cw::Deck().CurrentPair = n;
      if (cw::ParsePairSide("Q", n)) cw::ExpandCarets(cw::Side().DisplayRecord.Text);
      if (cw::ParsePairSide("A", n)) cw::ExpandCarets(cw::Side().DisplayRecord.Text);
    }
    if (cw::Deck().LoadStatus == 1 && input.size() > 1 && input[1] == 'E') {
      cw::CreateEditStore();
      cw::StoreEditedPair(1, cw::PairText(1));
    }
    cw::CloseDeckFiles();
  } catch (const cw::DeckIoError&) {
  }
  platform::test::ClearBoxes();
  cw::State() = cw::TrainerState();
  return 0;
}
