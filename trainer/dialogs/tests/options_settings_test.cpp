// The options dialog's work on the settings: the folder rule, the taking over of its entries,
// the refusals that leave everything as it was, and the page it opens on.
#include "dialogs/mode_settings.h"
#include "dialogs/options_settings.h"
#include "dialogs_fixture.h"

namespace {

using namespace cw;
using dialogstest::DeckFixture;

TEST(FolderSetting, EndsWithABackslashWithinTheLimit) {
  const std::string a254(254, 'a'), a255(255, 'a'), a300(300, 'a');
  struct Case { std::string typed, setting; } cases[] = {
      {"C:\\pics", "C:\\pics\\"},
      {"C:\\pics\\", "C:\\pics\\"},
      {"", ""},
      {a254, a254 + "\\"},
      {a255, a254 + "\\"},                     // the backslash is not lost past the limit
      {a254 + "\\", a254 + "\\"},
      {a300, a254 + "\\"},
      {a254 + "\\" + "more", a254 + "\\"},     // cut to 255, which ends with the backslash
  };
  for (const auto& c : cases) {
    const std::string got = FolderSetting(c.typed);
    EXPECT_EQ(got, c.setting) << c.typed.size();
    EXPECT_LE(got.size(), 255u);
  }
}

TEST(OptionsPages, OpensOnTheRememberedPageElseOnTheModes) {
  EXPECT_EQ(OptionsPageToOpen("&View"), 3);
  EXPECT_EQ(OptionsPageToOpen("&Colors &&Fonts"), 0);
  EXPECT_EQ(OptionsPageToOpen("Q&&A Modes"), 2);  // the value at program start matches no page
  EXPECT_EQ(OptionsPageToOpen("View"), 2);
  EXPECT_EQ(OptionsPageToOpen(""), 2);
  const int helps[] = {help_topic::options_colors, help_topic::options_directories, help_topic::options_modes,
                       help_topic::options_view};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(OptionsPages()[size_t(i)].helpContext, helps[i]);
}

TEST(TakeOverOptions, EveryControlReachesItsSetting) {
  DeckSettings s;
  OptionsEntries e = OptionsEntriesFromSettings(s);
  EXPECT_EQ(e.mode, SelectionMode::NoPriority);
  EXPECT_FALSE(e.useStartDir);
  EXPECT_EQ(e.numSeconds, "5");

  e.useStartDir = true;
  e.startDir = "C:\\decks";
  e.useGraphicsDir = true;
  e.graphicsDir = "C:\\pics";
  e.useSoundDir = false;
  e.soundDir = "";
  e.mode = SelectionMode::Range;
  e.backwards = e.useTimer = true;
  e.numSeconds = " 12";
  e.center = e.checkCase = e.qOnly = true;
  e.enableHints = e.enableComments = e.enableTips = false;
  e.autoPilot = true;
  e.autoQTime = "$A";
  e.autoATime = "-3";
  TakeOverOptions(e, s);
  EXPECT_EQ(s.UseStartDIR, 1);
  EXPECT_EQ(s.UseLastOpenDIR, 0);
  EXPECT_EQ(s.StartDIR, "C:\\decks\\");
  EXPECT_EQ(s.UseGraphicsDIR, 1);
  EXPECT_EQ(s.GraphicsDIR, "C:\\pics\\");
  EXPECT_EQ(s.UseSoundDIR, 0);
  EXPECT_EQ(s.SoundDIR, "");
  EXPECT_EQ(s.NoPriority + s.UseList + s.UseRange + s.UseHistory, 1);
  EXPECT_EQ(s.UseRange, 1);
  EXPECT_EQ(s.Backwards, 1);
  EXPECT_EQ(s.UseTimer, 1);
  EXPECT_EQ(s.NumSeconds, 12);
  EXPECT_EQ(s.Center, 1);
  EXPECT_EQ(s.CheckCase, 1);
  EXPECT_EQ(s.QOnly, 1);
  EXPECT_EQ(s.EnableHints, 0);
  EXPECT_EQ(s.EnableComments, 0);
  EXPECT_EQ(s.EnableTips, 0);
  EXPECT_EQ(s.AutoPilot, 1);
  EXPECT_EQ(s.AutoQTime, 10);
  EXPECT_EQ(s.AutoATime, -3);
  // Loaded back, the controls show what was taken over.
  const OptionsEntries back = OptionsEntriesFromSettings(s);
  EXPECT_EQ(back.startDir, "C:\\decks\\");
  EXPECT_EQ(back.mode, SelectionMode::Range);
  EXPECT_EQ(back.autoQTime, "10");

  // No mode selected: the four flags stay as they are.
  e.mode.reset();
  s.UseRange = 0;
  s.UseHistory = 1;
  TakeOverOptions(e, s);
  EXPECT_EQ(s.UseHistory, 1);
  EXPECT_EQ(s.UseRange, 0);
}

// A text that is not a whole number in any of the three number fields takes over nothing at all.
TEST(TakeOverOptions, AConversionErrorTakesOverNothing) {
  for (int field = 0; field < 3; ++field) {
    DeckSettings s;
    const DeckSettings before = s;
    OptionsEntries e = OptionsEntriesFromSettings(s);
    e.useStartDir = true;
    e.mode = SelectionMode::History;
    e.useTimer = e.backwards = e.center = true;
    std::string* numbers[] = {&e.numSeconds, &e.autoQTime, &e.autoATime};
    *numbers[field] = field == 0 ? "" : "5s";
    try {
      TakeOverOptions(e, s);
      ADD_FAILURE() << "field " << field;
    } catch (const NotAWholeNumber& error) {
      EXPECT_EQ(error.text(), *numbers[field]);
    }
    EXPECT_TRUE(s == before) << "field " << field;
  }
}

class AcceptOptionsTest : public DeckFixture {};

// A refused OK leaves every setting as it was before it (Cancel then changes nothing); an accepted
// one keeps what was taken over.
TEST_F(AcceptOptionsTest, RefusedLeavesTheSettingsAcceptedKeepsThem) {
  Load({"", "", "", ""});
  const DeckSettings before = Settings();
  struct Case {
    const char* name;
    std::function<void(OptionsEntries&)> change;
    std::vector<std::string> messages;
  } refused[] = {
      {"display answer after 0", [](OptionsEntries& e) { e.numSeconds = "0"; },
       {"Error In Display Answer After Value - Must Be An Integer Between 1 and 60 - Please Re-enter"}},
      {"history with questions only and auto pilot",
       [](OptionsEntries& e) {
         e.mode = SelectionMode::History;
         e.qOnly = e.autoPilot = true;
       },
       {"Question Only Cannot Be Used When In Priority Questions From History Mode.",
        "The AutoPilot Cannot Be Used When In Priority Questions From History Mode."}},
      {"missing picture folder",
       [](OptionsEntries& e) {
         e.useGraphicsDir = true;
         e.graphicsDir = "Z:\\no\\such\\folder";
       },
       {"The Directory Specified For .BMP Files Does Not Exist."}},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    platform::test::ClearBoxes();
    OptionsEntries e = OptionsEntriesFromSettings(Settings());
    e.backwards = true;  // taken over before the refused value, and put back with it
    c.change(e);
    EXPECT_FALSE(AcceptOptions(e));
    EXPECT_EQ(Texts(), c.messages);
    EXPECT_TRUE(Settings() == before);
  }
  platform::test::ClearBoxes();
  OptionsEntries e = OptionsEntriesFromSettings(Settings());
  e.mode = SelectionMode::History;
  e.numSeconds = "9";
  e.graphicsDir = Dir();
  e.useGraphicsDir = true;
  EXPECT_TRUE(AcceptOptions(e));
  EXPECT_TRUE(platform::test::Boxes().empty());
  EXPECT_EQ(Settings().UseHistory, 1);
  EXPECT_EQ(Settings().NoPriority, 0);
  EXPECT_EQ(Settings().NumSeconds, 9);
  EXPECT_EQ(Settings().GraphicsDIR, Dir() + "\\");
}


// A deck whose own picture folder was gone when it opened runs on its own folder; the dialog shows
// the setting as the deck holds it, refuses it while the folder is missing, and once the user has
// changed it the data file gets what the dialog took over.
TEST_F(AcceptOptionsTest, AFolderThatFellBackIsShownAsTheDeckHoldsIt) {
  Load({"", "", ""});
  Settings().UseGraphicsDIR = 0;
  Settings().GraphicsDIR = "Z:\\no\\such\\folder\\";
  Deck().GraphicsDIRHeld = true;
  OptionsEntries e = OptionsEntriesFromSettings(HeldSettings());
  EXPECT_TRUE(e.useGraphicsDir);
  EXPECT_EQ(e.graphicsDir, "Z:\\no\\such\\folder\\");
  platform::test::ClearBoxes();
  EXPECT_FALSE(AcceptOptions(e));
  EXPECT_EQ(Texts(), std::vector<std::string>{"The Directory Specified For .BMP Files Does Not Exist."});
  EXPECT_TRUE(Deck().GraphicsDIRHeld);
  EXPECT_EQ(Settings().UseGraphicsDIR, 0);
  e.useGraphicsDir = false;
  EXPECT_TRUE(AcceptOptions(e));
  EXPECT_FALSE(Deck().GraphicsDIRHeld);
  EXPECT_EQ(HeldSettings().UseGraphicsDIR, 0);
}

}  // namespace
