// libFuzzer target: LoadDeck on any deck text and data file, then every side of every pair, then
// the close. Input: the deck text, a line "\n====\n", then the data file (no separator: no data
// file at all). The first byte chooses a read-only deck when it is '!'; a second byte 'E' stores
// pair 1 as the editor would (unchanged), 'F' stores a changed pair 1 and 'N' adds a pair: the
// close then writes the deck text, which must read back with the pairs as they were in memory and
// keep every byte outside the pairs' lines.
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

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
    const char edit = input.size() > 1 ? input[1] : '\0';
    const bool editing = cw::Deck().LoadStatus == 1 && !readOnly && cw::Deck().DeckCutAtLoad == 0 &&
                         (edit == 'E' || edit == 'F' || (edit == 'N' && cw::Deck().PairCount < cw::kMaxPairs));
    if (editing) {
      cw::CreateEditStore();
      if (edit == 'E') cw::StoreEditedPair(1, cw::PairText(1));
      if (edit == 'F') cw::StoreEditedPair(1, "Q1=<HC1>fuzzed%question$#$!A1=edited answer");
      if (edit == 'N') cw::StoreEditedPair(cw::AddNewPair(), "Q9=added$#$!A9=pair");
    }
    std::vector<std::string> pairs;
    int32_t found = 0;  // pairs whose lines the loader found: they keep their numbers
    for (int32_t n = 1; n <= cw::Deck().PairCount; ++n) {
      pairs.push_back(cw::PairText(n));
      if (size_t(n) <= cw::Deck().LoadedPairLines.size() &&
          cw::Deck().LoadedPairLines[size_t(n) - 1].question != cw::PairLines::npos)
        ++found;
    }
    const bool allFound = found == int32_t(cw::Deck().LoadedPairLines.size());
    const std::string before = cw::Deck().LoadedDeckText;
    cw::CloseDeckFiles();
    if (editing) {
      std::string after;
      platform::ReadWholeFile(cw::Deck().DeckFileName, after);
      if (edit == 'E' && after != before) __builtin_trap();  // an unchanged pair writes nothing
      // A Ctrl+Z and everything after it stay at the end of the file.
      const size_t eof = before.find('\x1a');
      if (eof != std::string::npos &&
          (after.size() < before.size() - eof || after.compare(after.size() - (before.size() - eof), std::string::npos,
                                                               before, eof, std::string::npos) != 0))
        __builtin_trap();
      // Read again, the deck has its pairs as they were in memory (an added pair comes before the
      // pairs that were counted but not found).
      cw::FreeDeck();
      cw::LoadDeck();
      if (cw::Deck().PairCount != int32_t(pairs.size())) __builtin_trap();
      const int32_t compared = edit == 'N' && !allFound ? found : int32_t(pairs.size());
      for (int32_t n = 1; n <= compared; ++n)
        for (bool question : {true, false})
          if (cw::SideText(cw::PairText(n), question, n) != cw::SideText(pairs[size_t(n) - 1], question, n))
            __builtin_trap();
    }
  } catch (const cw::DeckIoError&) {
  }
  platform::test::ClearBoxes();
  cw::State() = cw::TrainerState();
  return 0;
}
