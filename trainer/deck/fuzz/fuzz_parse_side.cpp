// libFuzzer target: ParsePairSide and ExpandCarets on any stored pair text. The first byte picks
// the pair's position (1..256) and the order of the sides; the rest is the pair text.
#include <cstdint>
#include <string>

#include "deck/deck_state.h"
#include "deck/markup.h"
#include "platform/platform.h"
#include "platform/testing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::test::RecordMessageBoxes(true);
  if (size < 1) return 0;
  int32_t n = int32_t(data[0] & 0x7F) * 40 + 1;
  bool answerFirst = data[0] & 0x80;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  cw::PairCount = n;
  cw::PairCapacity = n + cw::kSpareSlots;
  cw::PairTexts.assign(size_t(cw::PairCapacity), std::string());
  cw::PairTexts[size_t(n) - 1] = text;
  cw::CurrentPair = n;
  for (const char* side : answerFirst ? std::initializer_list<const char*>{"A", "Q", "A"}
                                      : std::initializer_list<const char*>{"Q", "A"}) {
    cw::ParsePairSide(side, n);
    cw::ExpandCarets(cw::DisplayRecord.Text);
    if (cw::DisplayRecord.Text.size() > cw::kTextFieldMax || cw::DisplayRecord.Category.size() > cw::kCategoryFieldMax ||
        cw::DisplayRecord.BitmapFile.size() > cw::kPathFieldMax || cw::DisplayRecord.AnswerKey.size() > cw::kTagFieldMax)
      __builtin_trap();
  }
  platform::test::ClearBoxes();
  return 0;
}
