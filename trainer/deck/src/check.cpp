/*
 * Judges the open deck's settings against its pair count and each value's allowed range, showing a
 * message box for each rule that fails. CheckSetUp reads and changes the shared Deck() and
 * Settings() directly: it may lower LastQuestionAsked, re-enable every pair, rewrite LastDayUsed
 * in the data file, and switch folder settings off for the run. Most rules run only while status
 * is still 1, so usually just the first failure is shown. Two range messages, both folder refusals
 * and both history-mode conflicts can still each appear in one call.
 */
#include <cstdint>
#include <string>

#include "deck/profile_io.h"
#include "deck/settings.h"
#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {

namespace {
// A modal box with no owner window, an OK button and an exclamation icon; it does not change
// status, so callers decide separately whether a warning is a failure.
void warn(const char* title, const char* text) {
  platform::MsgBox(nullptr, text, title, platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
}

const char kDataError[] = "Data Error";
const char kOptionsError[] = "Options Data Error";

// A range rule's message: its first line, then the end of the range it judges, its value and
// what it needs.
std::string rangeText(const char* rule, const char* end, int32_t value, const std::string& need) {
  // A fitted builder, so a long rule text or field name is never cut. For example, rule "R", end
  // "LowRange", value 0 and need ": It Must Be 1 Or More." give "R", a blank line, then "LowRange
  // Is 0: It Must Be 1 Or More.".
  TOstring b;
  b.AddPChar(rule);
  b.AddPChar("\r\n\r\n");
  b.AddPChar(end);
  b.AddPChar(" Is ");
  b.AddLongInt(value, 1);
  b.AddPChar(need.c_str());
  return b.Str();
}
const char kNoPictureFolder[] = "The Directory Specified For .BMP Files Does Not Exist.";
const char kNoMediaFolder[] = "The Directory Specified For .AVI,.MID and .WAV Files Does Not Exist.";
}  // namespace

// An empty path is refused without asking the file system. Otherwise the attributes must be valid
// and carry the directory bit, so a plain file of that name does not count as a folder.
bool ExistingFolder(const std::string& path) {
  if (path.empty()) return false;
  uint32_t a = platform::FileAttributes(path);
  return a != platform::ATTR_INVALID && (a & platform::ATTR_DIRECTORY) != 0;
}

uint16_t CheckSetUp(RangeRules range, FolderRules folders, const RangeNames& names,
                    int32_t DeckSettings::**refused) {
  DeckState& d = Deck();
  DeckSettings& settings = Settings();
  uint16_t status = 1;
  // Cleared before the pair-count test, so a caller sees nullptr both when every rule passes and
  // when the deck has no pairs (status 3).
  if (refused) *refused = nullptr;
  if (d.PairCount < 1) return 3;
  // Only the first failing setting is recorded in refused; the mode conflicts pass nullptr because
  // no single field holds the fault.
  auto fail = [&](const char* title, const std::string& text, int32_t DeckSettings::*setting) {
    warn(title, text.c_str());
    status = 0;
    if (refused && !*refused) *refused = setting;
  };

  // Corrected silently, with no message and no effect on status.
  if (settings.LastQuestionAsked > d.PairCount) settings.LastQuestionAsked = d.PairCount;
  if (settings.NumSeconds < 1 || settings.NumSeconds > 60)
    fail(kDataError, "Error In Display Answer After Value - Must Be An Integer Between 1 and 60 - Please Re-enter",
         &DeckSettings::NumSeconds);
  // The range rules judge the numbered range only where it chooses pairs (or when a dialog has just
  // taken one); each message says which value the deck of PairCount pairs needs.
  const bool rangeRules = range == RangeRules::Always || NumberedRangeInUse(settings);
  if (status == 1 && rangeRules && settings.LowRange < 1)
    fail(kDataError, rangeText("Error In Low Range Value - Must Be A Positive Integer - Please Re-enter",
                               names.low, settings.LowRange, ": It Must Be 1 Or More."),
         &DeckSettings::LowRange);
  if (status == 1 && (settings.Frequency < 1 || settings.Frequency > 99))
    fail(kDataError, "Error In Frequency Value - Must Be An Integer Between 1 And 99 - Please Re-enter",
         &DeckSettings::Frequency);
  if (status == 1 && rangeRules) {
    // A deck of one pair has only the range 1 to 1; larger decks need a high above the low end.
    const int32_t n = d.PairCount;
    const int32_t low = settings.LowRange, high = settings.HighRange;
    // For example, with n=10, low=5 and high=5 the range is broken; since low < n, the message
    // asks for a high from 6 to 10. With low=10 and high=10 it instead asks for a low below 10.
    // With n=1, low=1 and high=1 passes.
    bool rangeBroken = n == 1 ? high < low : high <= low;
    if (rangeBroken) {
      TOstring need;
      need.AddPChar(" And ");
      need.AddPChar(names.high);
      need.AddPChar(" Is ");
      need.AddLongInt(high, 1);
      if (n == 1) {
        need.AddPChar(": On A Deck Of 1 Pair Both Must Be 1.");
      } else if (low < n) {
        need.AddPChar(": ");
        need.AddPChar(names.high);
        need.AddPChar(" Must Be From ");
        need.AddLongInt(low + 1, 1);
        need.AddPChar(" To ");
        need.AddLongInt(n, 1);
        need.AddPChar(".");
      } else {
        need.AddPChar(": ");
        need.AddPChar(names.low);
        need.AddPChar(" Must Be Less Than ");
        need.AddLongInt(n, 1);
        need.AddPChar(" (The Number Of Pairs) And Less Than ");
        need.AddPChar(names.high);
        need.AddPChar(".");
      }
      // On a one-pair deck a low other than 1 is the setting to correct; otherwise the high is.
      fail(kDataError, rangeText("Error In Range Value(s) - Low Range Must Be Less Than High Range - Please Re-enter",
                                 names.low, low, need.Str()),
           n == 1 ? (low != 1 ? &DeckSettings::LowRange : &DeckSettings::HighRange)
           : low < n ? &DeckSettings::HighRange
                     : &DeckSettings::LowRange);
    }
    // This test is not skipped after a broken range, so one call can show both range messages. For
    // example, n=3 and high=5 gives "But This Deck Has 3 Pairs: HighRange Must Be 3 Or Less.".
    if (high > n) {
      TOstring need;
      need.AddPChar(", But This Deck Has ");
      need.AddLongInt(n, 1);
      need.AddPChar(n == 1 ? " Pair: " : " Pairs: ");
      need.AddPChar(names.high);
      need.AddPChar(n == 1 ? " Must Be 1." : " Must Be ");
      if (n != 1) {
        need.AddLongInt(n, 1);
        need.AddPChar(" Or Less.");
      }
      fail(kDataError,
           rangeText("Error In High Range Value - High Range Must Be <=  Highest Q/A Pair Number - Please Re-enter",
                     names.high, high, need.Str()),
           &DeckSettings::HighRange);
    }
  }
  if (status == 1) {
    bool enabled = false;
    // Pairs are indexed from 1, and only list states 0 and 1 count as enabled. The size bound
    // stops the loop early on a short ListState.
    for (int32_t n = 1; n <= d.PairCount && size_t(n) < d.ListState.size(); ++n)
      if (d.ListState[size_t(n)] == 0 || d.ListState[size_t(n)] == 1) {
        enabled = true;
        break;
      }
    // The re-enable runs only when ListState covered every pair, so a short ListState never
    // triggers it. It is a warning, not a failure.
    if (!enabled && size_t(d.PairCount) < d.ListState.size()) {
      warn("No Enabled Questions", "There Are Now No Enabled Questions - All Questions Will Be Re-enabled");
      ReEnableDisabledPairs();
    }
  }
  if (status == 1 && (settings.UnFrequency < 1 || settings.UnFrequency > 99))
    fail(kDataError, "Unlearned Frequency Value Must Be An Integer Between 1 And 99 - Please Re-enter",
         &DeckSettings::UnFrequency);
  if (status == 1 && (settings.ShortFrequency < 1 || settings.ShortFrequency > 99))
    fail(kDataError, "Short Term Frequency Value Must Be An Integer Between 1 And 99 - Please Re-enter",
         &DeckSettings::ShortFrequency);
  if (status == 1 && (settings.LongFrequency < 1 || settings.LongFrequency > 99))
    fail(kDataError, "Long Term Frequency Value Must Be An Integer Between 1 And 99 - Please Re-enter",
         &DeckSettings::LongFrequency);
  // Summed in 64 bits so that large stored values cannot overflow. For example, 80 + 10 + 10 = 100
  // passes.
  if (status == 1 && int64_t(settings.UnFrequency) + settings.ShortFrequency + settings.LongFrequency != 100)
    fail(kDataError, "Frequency Values Must Add Up To 100 - Please Re-enter", &DeckSettings::UnFrequency);
  if (status == 1 && (settings.ShortThreshold < 1 || settings.ShortThreshold > 9))
    fail(kDataError,
         "Unlearned To Short Term Promotion Value Must Be An Integer Between 1 And 9 - Please Re-enter",
         &DeckSettings::ShortThreshold);
  if (status == 1 && (settings.LongAnsThreshold < 1 || settings.LongAnsThreshold > 9))
    fail(kDataError,
         "Short Term To Long Term Promotion Value Must Be An Integer Between 1 And 9 - Please Re-enter",
         &DeckSettings::LongAnsThreshold);
  if (status == 1 && (settings.LongDayThreshold < 1 || settings.LongDayThreshold > 9))
    fail(kDataError, "Number Of Days Threshold Value Must Be An Integer Between 1 And 9 - Please Re-enter",
         &DeckSettings::LongDayThreshold);
  if (status == 1) {
    int64_t day = 0;
    // A LastDayUsed that is not a whole number from kFirstDay up to today is replaced by today,
    // written 8 wide. Read-only decks are left alone, and the file is saved only when Set reports
    // a change.
    if (!(WholeNumber(d.LastDayUsedText, day) && day >= kFirstDay && day <= d.Today) && !d.ReadOnlyDeck) {
      TOstring b(9);
      b.AddLongInt(d.Today, 8);
      // Same result as the profile function, written through a temporary file.
      platform::ProfileText data = LoadProfile(d.DataFileName);
      if (data.Set(d.IniSection, "LastDayUsed", b.GetPChar())) SaveProfile(d.DataFileName, data);
    }
  }
  if (status == 1) {
    // A missing start folder is not a failure: the start-folder choice becomes the last-open
    // folder, whatever the folder rules.
    if (settings.UseStartDIR == 1 && !ExistingFolder(settings.StartDIR)) {
      warn(kOptionsError,
           "The Directory Specified For .CWS Files Does Not Exist - The Last Open .CWS Directory Will Be Used.");
      settings.UseStartDIR = 0;
      settings.UseLastOpenDIR = 1;
    }
    const bool noPictures = settings.UseGraphicsDIR == 1 && !ExistingFolder(settings.GraphicsDIR);
    const bool noMedia = settings.UseSoundDIR == 1 && !ExistingFolder(settings.SoundDIR);
    // In Refuse mode both missing folders may be reported, each as its own failure.
    if (folders == FolderRules::Refuse) {
      if (noPictures) fail(kOptionsError, kNoPictureFolder, &DeckSettings::UseGraphicsDIR);
      if (noMedia) fail(kOptionsError, kNoMediaFolder, &DeckSettings::UseSoundDIR);
    } else if (noPictures || noMedia) {
      // A folder that is gone (a renamed folder, a drive not there) stops no deck: the run looks in
      // the deck's own folder, one note names the settings, and the data file keeps them.
      TOstring b;
      if (noPictures) b.AddPChar(kNoPictureFolder);
      if (noPictures && noMedia) b.AddPChar("\r\n");
      if (noMedia) b.AddPChar(kNoMediaFolder);
      b.AddPChar("\r\n\r\nFor Now, These Files Are Looked For In The Folder Of The .CWS File.");
      warn(kOptionsError, b.GetPChar());
      // Only the in-memory setting goes to 0. The Held flag marks it so that the value written
      // back to the data file stays 1.
      if (noPictures) {
        settings.UseGraphicsDIR = 0;
        d.GraphicsDIRHeld = true;
      }
      if (noMedia) {
        settings.UseSoundDIR = 0;
        d.SoundDIRHeld = true;
      }
    }
  }
  if (status == 1) {
    // These two conflicts are judged last, and both messages can appear in one call.
    if (settings.UseHistory == 1 && settings.QOnly == 1)
      fail(kOptionsError, "Question Only Cannot Be Used When In Priority Questions From History Mode.", nullptr);
    if (settings.UseHistory == 1 && settings.AutoPilot == 1)
      fail(kOptionsError, "The AutoPilot Cannot Be Used When In Priority Questions From History Mode.", nullptr);
  }
  return status;
}

}  // namespace cw
