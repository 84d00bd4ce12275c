// The about box and the splash under Wine.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "about_box.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "splash.h"
#include "toolkit/testing.h"

using namespace sysv;
namespace tt = tk::testing;

namespace {
// Each test starts with no recorded message boxes.
struct AboutBoxTest : ::testing::Test {
  void SetUp() override { platform::test::ClearBoxes(); }
  // The version and processor sources are static, so they are reset here or later tests would keep
  // a fake.
  void TearDown() override {
    frmDlgInfo::VersionSource = nullptr;
    frmDlgInfo::CpuSource = nullptr;
  }
  // Makes the about box read the given version record instead of the system's.
  static void Version(unsigned long platformId, unsigned long major, unsigned long minor, unsigned long build) {
    frmDlgInfo::VersionSource = [=](OSVERSIONINFOA& v) {
      // 148 is the size of OSVERSIONINFOA, so the box must fill in the size of the ANSI structure
      // before asking.
      EXPECT_EQ(v.dwOSVersionInfoSize, 148u);
      v.dwPlatformId = platformId;
      v.dwMajorVersion = major;
      v.dwMinorVersion = minor;
      v.dwBuildNumber = build;
      return true;
    };
  }
};
}  // namespace

TEST_F(AboutBoxTest, SystemPanelByVersionRecord) {
  // The platform 1 build shows only its low 16 bits: 0x040003B6 appears as Build 950 (0x03B6).
  struct Case { unsigned long p, major, minor, build; const char* text; } cases[] = {
      {1, 4, 0, 0x040003B6, "Microsoft Windows 95 Version: 4.00 Build 950"},
      {2, 4, 0, 1381, "Microsoft Windows NT Version: 4.00 Build 1381"},
  };
  for (const Case& c : cases) {
    Version(c.p, c.major, c.minor, c.build);
    frmDlgInfo box;
    box.Create();
    EXPECT_EQ(box.SSPanel2[2]->Caption(), c.text);
  }
}

TEST_F(AboutBoxTest, ProcessorPanelsByCodesAndWithoutTheLibrary) {
  // Code 6, 233 MHz and a coprocessor code of -1, shown as "Internal".
  frmDlgInfo::CpuSource = [] { return CpuCodes{true, 6, 233, -1}; };
  {
    frmDlgInfo box;
    box.Create();
    EXPECT_EQ(box.SSPanel2[4]->Caption(), "");  // code 6 is not in the table
    EXPECT_EQ(box.SSPanel2[5]->Caption(), "233 MHz");
    EXPECT_EQ(box.SSPanel2[6]->Caption(), "Internal");
  }
  // A default CpuCodes is not loaded, so all three panels read "unknown".
  frmDlgInfo::CpuSource = [] { return CpuCodes{}; };
  {
    frmDlgInfo box;
    box.Create();
    EXPECT_EQ(box.SSPanel2[4]->Caption(), "unknown");
    EXPECT_EQ(box.SSPanel2[5]->Caption(), "unknown");
    EXPECT_EQ(box.SSPanel2[6]->Caption(), "unknown");
  }
}

// Uses the real library next to the test program, so it checks what the library returns as well as
// how the box shows it.
TEST_F(AboutBoxTest, OurCpu32FromTheProgramFolderGivesAPentiumClassProcessor) {
  CpuCodes c = ReadCpu32();
  ASSERT_TRUE(c.loaded) << "cpu32.dll next to the test program";
  EXPECT_EQ(c.id, 5);
  EXPECT_EQ(c.fpu, -1);
  EXPECT_GT(c.speed, 100);
  frmDlgInfo box;
  box.Create();
  EXPECT_EQ(box.SSPanel2[4]->Caption(), "Pentium\xAE");
  EXPECT_EQ(box.SSPanel2[6]->Caption(), "Internal");
}

TEST_F(AboutBoxTest, UserNameAndCompanyFromTheRegistry) {
  const char* key = "Software\\Orlanth\\Menkara 95 32BIT EDITION\\1.00.0.0";
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr), ERROR_SUCCESS);
  // Its size counts the closing NUL, which the box must drop.
  const char name[] = "Ada Lovelace";  // stored with its closing NUL
  RegSetValueExA(k, "Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(name), sizeof name);
  // 19 bytes: the 18 letters and the closing NUL.
  RegSetValueExA(k, "Company", 0, REG_SZ, reinterpret_cast<const BYTE*>("Analytical Engines"), 19);
  RegCloseKey(k);
  {
    frmDlgInfo box;
    box.Create();
    EXPECT_EQ(box.SSPanel2[0]->Caption(), "Ada Lovelace");
    EXPECT_EQ(box.SSPanel2[1]->Caption(), "Analytical Engines");
  }
  // With the key gone the name panel is empty and no box complains.
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, key);
  frmDlgInfo box;
  box.Create();
  EXPECT_EQ(box.SSPanel2[0]->Caption(), "");
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(AboutBoxTest, ClicksMoveFocusToOkAndOkCloses) {
  frmDlgInfo box;
  // The body runs while the box is modal; clicking the OK button ends ShowModal with mrOk.
  tt::WhileModal([&] {
    tt::Click(*box.Label[2]);
    EXPECT_TRUE(box.ssCommand1.Focused());
    EXPECT_TRUE(platform::test::Boxes().empty());
    // Clicking the picture opens one box with the version text, while the label click above opens
    // none.
    tt::Click(box.Picture1);
    ASSERT_EQ(platform::test::Boxes().size(), 1u);
    EXPECT_EQ(platform::test::Boxes()[0].text, "Sysvane Version: 1.00");
    EXPECT_EQ(platform::test::Boxes()[0].caption, "Sysvane");
    tt::Click(box.ssCommand1);
  });
  EXPECT_EQ(box.ShowModal(), tk::mrOk);
  EXPECT_EQ(box.Caption(), "About this program");
}

TEST_F(AboutBoxTest, LooksRightForEverySystemAndProcessor) {
  struct Case { unsigned long p, major, minor, build; CpuCodes cpu; } cases[] = {
      {1, 4, 0, 0x040003B6, CpuCodes{true, 4, 66, 3}},
      {2, 6, 1, 7601, CpuCodes{true, 5, 3400, -1}},
      {2, 10, 0, 19045, CpuCodes{}},
      {0, 1, 30, 172, CpuCodes{true, 5, 233, 0}},
  };
  for (const Case& c : cases) {
    Version(c.p, c.major, c.minor, c.build);
    // The lambda keeps a reference to the case, which lives until the end of this loop pass, while
    // ShowModal runs below.
    frmDlgInfo::CpuSource = [&] { return c.cpu; };
    frmDlgInfo box;
    tt::WhileModal([&] {
      EXPECT_TRUE(tt::LooksRight(box)) << box.SSPanel2[2]->Caption();
      // Closing ends the modal loop so the next case can start.
      box.Close();
    });
    box.ShowModal();
  }
}

TEST(Splash, LetteringFitsItsLabelsAndTheWindowLooksRight) {
  Welcome splash([] {});
  splash.Create();
  EXPECT_TRUE(tt::LooksRight(splash)) << "before the lettering is drawn";
  // The name and edition lines carry a shadow 3 pixels away, the notices 2 pixels of relief.
  const std::pair<tk::Label*, int> lines[] = {
      {&splash.Label1, 3}, {&splash.Label2, 3}, {&splash.Label3_0, 2}, {&splash.Label3_1, 2}};
  for (const auto& l : lines) {
    // The text's width plus its shadow or relief offset must fit inside the label.
    EXPECT_LE(l.first->TextExtent(l.first->Caption()).cx + l.second, l.first->Width()) << l.first->Caption();
    EXPECT_LE(l.first->Left() + l.first->Width(), splash.ClientWidth());
  }
  EXPECT_GE(splash.Label2.GetFont().size, 30) << "the edition line stays big lettering";
  splash.Start();
  EXPECT_TRUE(tt::LooksRight(splash)) << "drawn";
  // Every line can be read: its lettering has a face of dark pixels on the light window, not only
  // light and grey edges.
  for (tk::Label* l : {&splash.Label1, &splash.Label2, &splash.Label3_0, &splash.Label3_1}) {
    int dark = 0;
    for (int y = l->Top(); y < l->Top() + l->Height(); ++y)
      for (int x = l->Left(); x < l->Left() + l->Width(); ++x) {
        const COLORREF c = GetPixel(splash.DrawDC(), x, y);
        // A pixel is dark when no channel exceeds 0x40; 50 such pixels count as a readable face.
        if (std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) <= 0x40) ++dark;
      }
    EXPECT_GE(dark, 50) << l->Caption();
  }
  // Lets the splash handle its pending messages before the test ends.
  tt::Pump();
}

TEST(Splash, OpensTheMonitorFromTheMessageLoopAndGoes) {
  int opened = 0;
  Welcome splash([&] { ++opened; });
  splash.Start();
  EXPECT_TRUE(splash.Visible());
  // The callback is queued for the message loop, so it has not run when Start returns; one pump
  // runs it once and destroys the splash.
  EXPECT_EQ(opened, 0);  // not from inside its own start
  tt::Pump();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(splash.Destroyed());
}
