// A scratch folder per test and a fresh deck state, settings and message-box record. A deriving
// fixture may name its own folder prefix and fixture folder in its constructor.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck/deck_files.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "platform/testing.h"

class DeckTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = platform::FullPath(std::string(scratchPrefix_) + testing::UnitTest::GetInstance()->current_test_info()->name());
    wipe();
    ASSERT_TRUE(platform::MakeDirectory(dir_)) << dir_;
    cw::State() = cw::TrainerState();
    cw::Deck().Today = 20260315;
    cw::Deck().ProgramIniPath = path("CARDWISE.INI");
    platform::test::ClearBoxes();
  }
  void TearDown() override {
    cw::State() = cw::TrainerState();
    wipe();
  }

  std::string path(const std::string& name) const { return dir_ + "\\" + name; }
  void write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileAtomic(path(name), bytes)) << name;
  }
  std::string read(const std::string& name) {
    std::string s;
    EXPECT_TRUE(platform::ReadWholeFile(path(name), s)) << name;
    return s;
  }
  bool exists(const std::string& name) { return platform::FileExists(path(name)); }
  // Copies a fixture of tests/data into the scratch folder.
  void fixture(const std::string& name, const std::string& as = "") {
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(platform::FullPath(std::string(dataFolder_) + "\\" + name), bytes)) << name;
    write(as.empty() ? name : as, bytes);
  }
  // Writes a deck text file and beside it a data file whose range takes in all its pairs, so that
  // a deck of any number of pairs loads with its settings accepted.
  void writeDeck(const std::string& name, const std::string& text) {
    write(name, text);
    cw::LineReader in(text, cw::kLineMax);
    in.SkipByteOrderMark();
    int pairs = 0;
    while (!in.AtEnd()) pairs += cw::ClassifyLine(in.NextView()) == cw::LineKind::Question;
    write(name.substr(0, name.size() - 1) + "D",
          "[CARDWISE]\r\nNoPriority=1\r\nLowRange=1\r\nHighRange=" + std::to_string(pairs < 2 ? 1 : pairs) + "\r\n");
  }
  // Names the deck and its companions the way the opening road does.
  void name(const std::string& deck) {
    cw::Deck().DeckFileName = path(deck);
    cw::SetCompanionNames();
  }
  void load(const std::string& deck) {
    name(deck);
    cw::LoadDeck();
  }
  static std::vector<std::string> titles() {
    std::vector<std::string> t;
    for (const auto& b : platform::test::Boxes()) t.push_back(b.caption);
    return t;
  }
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
      size_t e = text.find("\r\n", pos);
      if (e == std::string::npos) e = text.size();
      out.push_back(text.substr(pos, e - pos));
      pos = e + 2;
    }
    return out;
  }

  const char* scratchPrefix_ = "deck_";  // the scratch folder: the prefix and the test's name
  const char* dataFolder_ = "deckdata";  // where fixture() finds its files

 private:
  void wipe() { wipeFolder(dir_); }
  static void wipeFolder(const std::string& dir) {
    for (const std::string& n : platform::FindFiles(dir + "\\*")) {
      platform::SetReadOnly(dir + "\\" + n, false);
      platform::RemoveFile(dir + "\\" + n);
    }
    for (const std::string& n : platform::FindFiles(dir + "\\*", true)) wipeFolder(dir + "\\" + n);
    platform::RemoveFolder(dir);
  }
  std::string dir_;
};
