// The largest deck the trainer loads: 5000 pairs with lines of 1000 characters and a data file
// with settings and one history line per pair. Shared by the benchmark and the timing program.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "deck/deck_files.h"
#include "deck/markup.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace bench {

inline std::string DeckText(int pairs) {
  std::string deck = "[Cardwise]\r\n";
  deck.reserve(size_t(pairs) * 2010 + 16);
  for (int n = 1; n <= pairs; ++n) {
    std::string q = "Q" + std::to_string(n) + "=<NAM>cat" + std::to_string(n % 7) + "<HC1>a hint%";
    std::string a = "A" + std::to_string(n) + "=<HC1>a comment%";
    while (q.size() < 1000) q += "question^text ";
    while (a.size() < 1000) a += "answer^^text ";
    deck += q.substr(0, 1000) + "\r\n" + a.substr(0, 1000) + "\r\n";
  }
  return deck;
}

inline std::string DataText(int pairs) {
  std::string data =
      "[CARDWISE]\r\nNoPriority=1\r\nHighRange=" + std::to_string(pairs) + "\r\nLastDayUsed=20260314\r\n";
  for (int n = 1; n <= pairs; ++n) data += "Q&A" + std::to_string(n) + "=20260314 3   12 1 2011\r\n";
  return data;
}

// Writes the deck files into folder and names them in the deck state.
inline void Prepare(const std::string& folder, int pairs) {
  platform::MakeDirectory(folder);
  platform::WriteFileAtomic(folder + "\\BIG.CWS", DeckText(pairs));
  platform::WriteFileAtomic(folder + "\\BIG.CWD", DataText(pairs));
  platform::test::RecordMessageBoxes(true);
  cw::State() = cw::TrainerState();
  cw::Deck().Today = 20260315;
  cw::Deck().ProgramIniPath = folder + "\\CARDWISE.INI";
  cw::Deck().DeckFileName = folder + "\\BIG.CWS";
  cw::SetCompanionNames();
}

// One open and close of the deck, as the trainer does it.
inline void LoadAndClose() {
  cw::LoadDeck();
  cw::CloseDeckFiles();
  cw::FreeDeck();
  platform::test::ClearBoxes();
}

inline int ParseAllSides() {
  int ok = 0;
  for (int32_t n = 1; n <= cw::Deck().PairCount; ++n) {
    cw::Deck().CurrentPair = n;
    ok += cw::ParsePairSide("Q", n);
    cw::ExpandCarets(cw::Side().DisplayRecord.Text);
    ok += cw::ParsePairSide("A", n);
    cw::ExpandCarets(cw::Side().DisplayRecord.Text);
  }
  return ok;
}

// Plain file input and output of the same bytes: both files read whole and written once.
inline size_t PlainReadWrite(const std::string& folder) {
  size_t total = 0;
  for (const char* name : {"\\BIG.CWS", "\\BIG.CWD"}) {
    std::string bytes;
    platform::ReadWholeFile(folder + name, bytes);
    std::string copy = folder + name + ".copy";
    std::string hostCopy = copy;
#ifndef _WIN32
    for (char& c : hostCopy) if (c == '\\') c = '/';
#endif
    FILE* f = std::fopen(hostCopy.c_str(), "wb");
    if (f) {
      total += std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
  }
  return total;
}

// The file input and output an open and a close of the deck must do, with nothing else: both files
// read whole, the two backup copies made afresh (the old ones removed first) and the data file
// written back in place.
inline size_t DeckFileWork(const std::string& folder) {
  size_t total = 0;
  std::string data;
  for (const char* name : {"\\BIG.CWS", "\\BIG.CWD"}) {
    std::string bytes;
    platform::ReadWholeFile(folder + name, bytes);
    total += bytes.size();
    const std::string backup = folder + name + ".bak";
    if (platform::FileExists(backup)) platform::RemoveFile(backup);
    platform::CopyFileTo(folder + name, backup, false);
    if (std::string(name) == "\\BIG.CWD") data = std::move(bytes);
  }
  platform::WriteFileAtomic(folder + "\\BIG.CWD", data);
  return total + data.size();
}

}  // namespace bench
