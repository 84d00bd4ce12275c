#include <cstdint>

#include "deck/deck_state.h"
#include "deck/profile_io.h"
#include "deck/settings.h"
#include "deck/tostring.h"
#include "platform/platform.h"

namespace cw {

namespace {
void warn(const char* title, const char* text) {
  platform::MsgBox(nullptr, text, title, platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
}

bool existingFolder(const std::string& path) {
  if (path.empty()) return false;
  uint32_t a = platform::FileAttributes(path);
  return a != platform::ATTR_INVALID && (a & platform::ATTR_DIRECTORY) != 0;
}

const char kDataError[] = "Data Error";
const char kOptionsError[] = "Options Data Error";
}  // namespace

uint16_t CheckSetUp() {
  uint16_t status = 1;
  if (PairCount < 1) return 3;
  auto fail = [&](const char* title, const char* text) {
    warn(title, text);
    status = 0;
  };

  if (LastQuestionAsked > PairCount) LastQuestionAsked = PairCount;
  if (NumSeconds < 1 || NumSeconds > 60)
    fail(kDataError, "Error In Display Answer After Value - Must Be An Integer Between 1 and 60 - Please Re-enter");
  if (status == 1 && LowRange < 1)
    fail(kDataError, "Error In Low Range Value - Must Be A Positive Integer - Please Re-enter");
  if (status == 1 && (Frequency < 1 || Frequency > 99))
    fail(kDataError, "Error In Frequency Value - Must Be An Integer Between 1 And 99 - Please Re-enter");
  if (status == 1) {
    // A deck of one pair has only the range 1 to 1; larger decks need a high above the low end.
    bool rangeBroken = PairCount == 1 ? HighRange < LowRange : HighRange <= LowRange;
    if (rangeBroken)
      fail(kDataError, "Error In Range Value(s) - Low Range Must Be Less Than High Range - Please Re-enter");
    if (HighRange > PairCount)
      fail(kDataError,
           "Error In High Range Value - High Range Must Be <=  Highest Q/A Pair Number - Please Re-enter");
  }
  if (status == 1) {
    bool enabled = false;
    for (int32_t n = 1; n <= PairCount && size_t(n) < ListState.size(); ++n)
      if (ListState[size_t(n)] == 0 || ListState[size_t(n)] == 1) {
        enabled = true;
        break;
      }
    if (!enabled && size_t(PairCount) < ListState.size()) {
      warn("No Enabled Questions", "There Are Now No Enabled Questions - All Questions Will Be Re-enabled");
      ReEnableDisabledPairs();
    }
  }
  if (status == 1 && (UnFrequency < 1 || UnFrequency > 99))
    fail(kDataError, "Unlearned Frequency Value Must Be An Integer Between 1 And 99 - Please Re-enter");
  if (status == 1 && (ShortFrequency < 1 || ShortFrequency > 99))
    fail(kDataError, "Short Term Frequency Value Must Be An Integer Between 1 And 99 - Please Re-enter");
  if (status == 1 && (LongFrequency < 1 || LongFrequency > 99))
    fail(kDataError, "Long Term Frequency Value Must Be An Integer Between 1 And 99 - Please Re-enter");
  if (status == 1 && int64_t(UnFrequency) + ShortFrequency + LongFrequency != 100)
    fail(kDataError, "Frequency Values Must Add Up To 100 - Please Re-enter");
  if (status == 1 && (ShortThreshold < 1 || ShortThreshold > 9))
    fail(kDataError,
         "Unlearned To Short Term Promotion Value Must Be An Integer Between 1 And 9 - Please Re-enter");
  if (status == 1 && (LongAnsThreshold < 1 || LongAnsThreshold > 9))
    fail(kDataError,
         "Short Term To Long Term Promotion Value Must Be An Integer Between 1 And 9 - Please Re-enter");
  if (status == 1 && (LongDayThreshold < 1 || LongDayThreshold > 9))
    fail(kDataError, "Number Of Days Threshold Value Must Be An Integer Between 1 And 9 - Please Re-enter");
  if (status == 1) {
    int64_t day = 0;
    if (!(WholeNumber(LastDayUsedText, day) && day >= kFirstDay && day <= Today) && !ReadOnlyDeck) {
      TOstring b(9);
      b.AddLongInt(Today, 8);
      // Same result as the profile function, written through a temporary file.
      platform::ProfileText data = LoadProfile(DataFileName);
      if (data.Set(IniSection, "LastDayUsed", b.GetPChar())) SaveProfile(DataFileName, data);
    }
  }
  if (status == 1) {
    if (UseStartDIR == 1 && !existingFolder(StartDIR)) {
      warn(kOptionsError,
           "The Directory Specified For .CWS Files Does Not Exist - The Last Open .CWS Directory Will Be Used.");
      UseStartDIR = 0;
      UseLastOpenDIR = 1;
    }
    if (UseGraphicsDIR == 1 && !existingFolder(GraphicsDIR))
      fail(kOptionsError, "The Directory Specified For .BMP Files Does Not Exist.");
    if (UseSoundDIR == 1 && !existingFolder(SoundDIR))
      fail(kOptionsError, "The Directory Specified For .AVI,.MID and .WAV Files Does Not Exist.");
  }
  if (status == 1) {
    if (UseHistory == 1 && QOnly == 1)
      fail(kOptionsError, "Question Only Cannot Be Used When In Priority Questions From History Mode.");
    if (UseHistory == 1 && AutoPilot == 1)
      fail(kOptionsError, "The AutoPilot Cannot Be Used When In Priority Questions From History Mode.");
  }
  return status;
}

}  // namespace cw
