// A scratch folder per test with a small deck loaded into a fresh state: pairs with the given
// categories ("" for none), its data file written as the load writes it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "trainer/deck_fixture.h"
#include "deck/deck_files.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace dialogstest {

class DeckFixture : public DeckTest {
 public:
  using DeckTest::lines;  // the CR LF lines of a text

 protected:
  void SetUp() override {
    start_ = platform::CurrentDirectory();
    DeckTest::SetUp();
    cw::Deck().Today = 20261214;
  }
  void TearDown() override {
    platform::ChangeDirectory(start_);  // opening a deck enters its folder, which then stays in use
    DeckTest::TearDown();
  }

  std::string Path(const std::string& name) const { return path(name); }
  std::string Dir() const { return platform::ExtractFileDir(path("DECK.CWS")); }  // the scratch folder
  // Writes and loads DECK.CWS with one pair per category; the load writes its data file.
  void Load(const std::vector<std::string>& categories) {
    std::string text = "[Cardwise]\r\n";
    for (size_t i = 0; i < categories.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      const std::string tag = categories[i].empty() ? "" : "<NAM>" + categories[i] + "%";
      text += "Q" + n + "=" + tag + "Question " + n + "\r\nA" + n + "=Answer " + n + "\r\n";
    }
    ASSERT_TRUE(platform::WriteFileAtomic(Path("DECK.CWS"), text));
    cw::Deck().DeckFileName = Path("DECK.CWS");
    cw::SetCompanionNames();
    cw::Deck().DeckDir = Path("");
    cw::LoadDeck();
    ASSERT_EQ(cw::Deck().LoadStatus, 1);
    platform::test::ClearBoxes();
  }
  std::string DataFile() const {
    std::string s;
    platform::ReadWholeFile(cw::Deck().DataFileName, s);
    return s;
  }
  // The key lines of the data file's settings, key -> value as written.
  std::map<std::string, std::string> Keys() const {
    std::map<std::string, std::string> keys;
    for (const std::string& line : lines(DataFile())) {
      const size_t eq = line.find('=');
      if (eq != std::string::npos && line.compare(0, 3, "Q&A") != 0) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
  }
  // The keys whose written value differs between two readings, or that only one of them has.
  static std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                          const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [key, value] : after) {
      auto it = before.find(key);
      if (it == before.end() || it->second != value) changed.push_back(key);
    }
    for (const auto& [key, value] : before)
      if (!after.count(key)) changed.push_back(key);
    return changed;
  }
  static std::vector<std::string> Titles() { return titles(); }
  static std::vector<std::string> Texts() {
    std::vector<std::string> t;
    for (const auto& b : platform::test::Boxes()) t.push_back(b.text);
    return t;
  }

 private:
  std::string start_;
};

inline std::vector<std::string> Lines(const std::string& text) { return DeckFixture::lines(text); }

}  // namespace dialogstest
