/*
 * Tests cw::ValidateFile, which looks for the picture or multimedia file named by the displayed
 * side or by the editor's fields, and shows a box when the file is missing or of the wrong type.
 * The fixture builds deck, pics and sounds folders, makes deck the current folder, and points the
 * graphics and sound folder settings at the other two, so each case can show which places are
 * searched. TearDown changes back to the starting folder.
 */
#include <string>

#include "deck/file_lookup.h"
#include "deck/trainer_state.h"
#include "trainer/deck_fixture.h"

namespace {

class FileLookup : public DeckTest {
 protected:
  void SetUp() override {
    DeckTest::SetUp();
    // The starting folder is saved before changing into deck so that TearDown can restore it.
    cwd_ = platform::CurrentDirectory();
    ASSERT_TRUE(platform::MakeDirectory(path("deck")));
    ASSERT_TRUE(platform::MakeDirectory(path("pics")));
    ASSERT_TRUE(platform::MakeDirectory(path("sounds")));
    ASSERT_TRUE(platform::ChangeDirectory(path("deck")));
    cw::Settings().GraphicsDIR = path("pics") + "\\";
    cw::Settings().SoundDIR = path("sounds") + "\\";
    // Both Use flags are 0, yet the cases below still expect files in these folders to be found.
    cw::Settings().UseGraphicsDIR = 0;
    cw::Settings().UseSoundDIR = 0;
  }
  void TearDown() override {
    platform::ChangeDirectory(cwd_);
    DeckTest::TearDown();
  }
  std::string cwd_;
};

TEST_F(FileLookup, PlacesTypesAndMessages) {
  write("pics\\only.Bmp", "BM");
  write("pics\\photo.gif", "GIF8");
  write("deck\\here.bmp", "BM");
  write("sounds\\intro", "RIFF");
  write("sounds\\tone.wav", "RIFF");
  write("deck\\clip.AVI", "RIFF");
  // A folder named like a picture must count as missing. The dotted folder holds a file without an
  // extension, which must still count as an incompatible type.
  ASSERT_TRUE(platform::MakeDirectory(path("deck\\folder.bmp")));
  ASSERT_TRUE(platform::MakeDirectory(path("deck\\v1.2")));
  write("deck\\v1.2\\noext", "RIFF");

  // Each row gives the kind, the name put into the record, the expected result and the title of
  // the one box expected, or "" for none.
  struct Case { const char* kind; const char* name; bool ok; const char* box; } cases[] = {
      {"BMP", "only.Bmp", true, ""},                        // found in GraphicsDIR with UseGraphicsDIR 0
      {"BMP", "here.bmp", true, ""},                        // relative to the current (deck) folder
      {"BMP", "h?re.bmp", true, ""},                        // wildcards match
      {"BMP", "photo.gif", false, "Incompatible Graphics File"},
      {"BMP", "folder.bmp", false, "Missing Graphics File"},
      {"BMP", "gone.bmp", false, "Missing Graphics File"},
      {"MM", "tone.wav", true, ""},
      {"MM", "clip.AVI", true, ""},
      {"MM", "intro", false, "Incompatible Multi-Media File"},
      {"MM", "v1.2\\noext", false, "Incompatible Multi-Media File"},
      {"MM", "gone.mid", false, "Missing Multi-Media File"},
      {"MM", "\\\\server\\share\\tone.wav", false, "Missing Multi-Media File"},
  };
  // Boxes and the display record are cleared for every case so that no box or name carries into
  // the next one. The kind chooses whether the name goes into BitmapFile or MediaFile.
  for (const Case& c : cases) {
    platform::test::ClearBoxes();
    cw::Side().DisplayRecord.Clear();
    (std::string(c.kind) == "BMP" ? cw::Side().DisplayRecord.BitmapFile : cw::Side().DisplayRecord.MediaFile) = c.name;
    EXPECT_EQ(cw::ValidateFile(c.kind), c.ok) << c.name;
    if (*c.box) {
      ASSERT_EQ(titles(), std::vector<std::string>{c.box}) << c.name;
      // Every failure box is an OK box with the exclamation icon.
      EXPECT_EQ(platform::test::Boxes()[0].style, unsigned(platform::MB_OK_ | platform::MB_ICONEXCLAMATION_));
    } else {
      EXPECT_TRUE(platform::test::Boxes().empty()) << c.name;
    }
  }

  // The full messages name the file exactly as it is stored in the record.
  platform::test::ClearBoxes();
  cw::Side().DisplayRecord.MediaFile = "gone.mid";
  cw::ValidateFile("MM");
  EXPECT_EQ(platform::test::Boxes()[0].text,
            "Cardwise Cannot Locate The Multi-Media File gone.mid Referenced By The Currently-Displayed Question Or "
            "Answer Please Check Its Path In The Editor's Associated Files Page.");
  platform::test::ClearBoxes();
  cw::Side().DisplayRecord.BitmapFile = "photo.gif";
  cw::ValidateFile("BMP");
  EXPECT_EQ(platform::test::Boxes()[0].text,
            "The Graphics File photo.gif Referenced By The Currently-Displayed Question Or Answer Is Not Of The Type "
            "(.BMP) That Is Compatible With Cardwise.");
}

// Kinds ending in EQ or EA read the editor's question and answer file fields from the deck state,
// not the displayed record. a.mid exists only in the sounds folder.
TEST_F(FileLookup, EditorKindsAndTheProgramFolder) {
  write("sounds\\a.mid", "MThd");
  cw::Deck().EQAVI = "a.mid";
  cw::Deck().EAAVI = "b.mid";
  cw::Deck().EQBMP = "gone.bmp";
  EXPECT_TRUE(cw::ValidateFile("MMEQ"));
  EXPECT_FALSE(cw::ValidateFile("MMEA"));
  EXPECT_FALSE(cw::ValidateFile("BMPEQ"));
  EXPECT_FALSE(cw::ValidateFile("mm"));  // kinds are compared exactly

  // A file beside the program is found by its bare name.
  std::string beside = platform::IncludeTrailingBackslash(platform::ProgramDirectory()) + "kv_lookup_probe.bmp";
  // The probe file is written beside the program and removed once its case has run.
  ASSERT_TRUE(platform::WriteFileAtomic(beside, "BM"));
  cw::Deck().EABMP = "kv_lookup_probe.bmp";
  EXPECT_TRUE(cw::ValidateFile("BMPEA"));
  platform::RemoveFile(beside);
}

}  // namespace
