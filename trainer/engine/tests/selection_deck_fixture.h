// A deck in memory for the engine tests: per-pair storage as the loader allocates it, the built-in
// settings, a fixed clock, a recording host whose close-deck command frees the deck and, on
// request, scripted draws.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "engine/random.h"
#include "engine/selection.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "trainer/testing.h"

namespace cw {

class EngineDeck : public testing::Test {
 protected:
  void SetUp() override {
    State() = TrainerState();
    Generator() = RandomState();
    clockMs_ = 10 * 3600000 + 17 * 60000 + 3 * 1000 + 250;  // 10:17:03.250
    ApplyClock();
    closes_ = 0;
    host_.onCloseDeck = [this] {
      ++closes_;
      FreeDeck();
    };
    platform::test::ClearBoxes();
  }
  void TearDown() override {
    platform::test::SetClock(nullptr);
    test::SetDrawSource(nullptr);
    platform::test::ClearBoxes();
    State() = TrainerState();
  }

  // The next pair, chosen as the study windows choose it.
  void SelectNextPair() { cw::SelectNextPair(host_); }

  // A loaded deck of `pairs` pairs, every pair enabled, unlearned and without category.
  void MakeDeck(int32_t pairs, const std::string& fileName = "C:\\DECKS\\SPANISH.CWS") {
    DeckState& d = Deck();
    d.PairCount = pairs;
    d.PairCapacity = pairs + kSpareSlots;
    const size_t slots = static_cast<size_t>(d.PairCapacity);
    d.PairTexts.assign(slots, std::string());
    d.HistoryLines.assign(slots, std::string("Z"));
    d.PairCategory.assign(slots, std::string("0"));
    for (auto* v : d.PerPairNumbers()) v->assign(slots, 0);
    d.DeckFileName = fileName;
    d.SessionActive = 1;
  }

  // One selection mode on (the others off).
  static void Mode(uint16_t& flag) {
    Settings().NoPriority = Settings().UseList = Settings().UseRange = Settings().UseHistory = 0;
    flag = 1;
  }

  // Every following draw comes from `draws` (results of RandomIndex for the bounds listed); a draw
  // beyond the script, or with another bound, fails the test.
  struct ScriptedDraw { int32_t bound, result; };
  void ScriptDraws(std::vector<ScriptedDraw> draws) {
    script_.assign(draws.begin(), draws.end());
    test::SetDrawSource([this](int32_t n) {
      if (script_.empty()) {
        ADD_FAILURE() << "unscripted draw with bound " << n;
        return 0;
      }
      const ScriptedDraw d = script_.front();
      script_.pop_front();
      EXPECT_EQ(n, d.bound) << "draw bound";
      return d.result;
    });
  }
  size_t DrawsLeft() const { return script_.size(); }

  // Moves the fixed clock on by a varying number of milliseconds, as a user's answer would.
  void ClockOn() {
    walk_ = walk_ * 1103515245u + 12345u;
    clockMs_ = (clockMs_ + 700 + static_cast<int>((walk_ >> 8) % 5000)) % 86400000;
    ApplyClock();
  }

  std::vector<int32_t> List(const std::vector<int32_t>& list, int32_t count) const {
    return std::vector<int32_t>(list.begin() + 1, list.begin() + 1 + count);
  }
  static bool IsEnabled(int32_t n) { return Deck().ListState[n] == 0 || Deck().ListState[n] == 1; }

  const std::vector<platform::test::RecordedBox>& Boxes() const { return platform::test::Boxes(); }

  int closes_ = 0;
  test::RecordingHost host_;

 private:
  void ApplyClock() {
    clock_ = platform::SystemTime();
    clock_.year = 2026; clock_.month = 12; clock_.day = 14;
    clock_.hour = clockMs_ / 3600000;
    clock_.minute = clockMs_ / 60000 % 60;
    clock_.second = clockMs_ / 1000 % 60;
    clock_.milliseconds = clockMs_ % 1000;
    platform::test::SetClock(&clock_);
  }
  platform::SystemTime clock_;
  int clockMs_ = 0;
  uint32_t walk_ = 20261214u;
  std::deque<ScriptedDraw> script_;
};

}  // namespace cw
