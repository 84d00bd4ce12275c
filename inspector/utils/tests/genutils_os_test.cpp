// GenUtils against the real system under Wine: registry reads and the task bar.
#include <gtest/gtest.h>

#include <windows.h>

#include "utils/genutils.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace insp {
namespace {

// Lives under HKEY_CURRENT_USER and is created in each SetUp and deleted in each TearDown.
const char kKey[] = "Software\\KorvelTest\\GenUtils";

struct Registry : ::testing::Test {
  void SetUp() override {
    platform::test::ClearBoxes();
    HKEY k;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), 0);
    const char name[] = "Ada Example";
    // sizeof name counts the closing NUL, so 12 bytes are stored.
    RegSetValueExA(k, "Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(name), sizeof name);
    DWORD n = 42;
    RegSetValueExA(k, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&n), sizeof n);
    // The empty string is stored as its single NUL byte.
    RegSetValueExA(k, "Empty", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
    RegCloseKey(k);
  }
  // RegDeleteKeyA removes only this leaf key, which never gets subkeys.
  void TearDown() override { RegDeleteKeyA(HKEY_CURRENT_USER, kKey); }
};

TEST_F(Registry, ReadsValuesWithTheirTypeAndLength) {
  long type = 0;
  std::string v = kuvGetRegEntry("HKEY_CURRENT_USER", kKey, "Name", type);
  EXPECT_EQ(type, long(REG_SZ));
  // The size the first query reports includes the NUL, and kuvGetRegEntry keeps every byte it was
  // given.
  EXPECT_EQ(v, std::string("Ada Example", 12));  // the closing NUL is kept
  v = kuvGetRegEntry("HKEY_CURRENT_USER", kKey, "Count", type);
  EXPECT_EQ(type, long(REG_DWORD));
  // A REG_DWORD comes back as its raw little-endian bytes.
  EXPECT_EQ(v, std::string("\x2a\0\0\0", 4));
  v = kuvGetRegEntry("HKEY_CURRENT_USER", kKey, "Empty", type);
  EXPECT_EQ(v, std::string(1, '\0'));
}

TEST_F(Registry, FailuresGiveAnEmptyTextWithoutAMessage) {
  long type = 77;
  EXPECT_EQ(kuvGetRegEntry("HKEY_CURRENT_USER", kKey, "Missing", type), "");
  EXPECT_EQ(kuvGetRegEntry("HKEY_CURRENT_USER", "Software\\KorvelTest\\NoSuchKey", "Name", type), "");
  EXPECT_EQ(kuvGetRegEntry("hkey_current_user", kKey, "Name", type), "");
  // Neither query succeeded, so type was never assigned. Only running out of memory shows a box.
  EXPECT_EQ(type, 77);
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST(TaskBar, RectangleIsConsistentWhenFound) {
  BarRect r;
  if (TaskBarRect(r)) {
    EXPECT_LT(r.left, r.right);
    EXPECT_LT(r.top, r.bottom);
  } else {
    // When no bar is found, TaskBarRect leaves r all zero.
    EXPECT_EQ(r.left + r.top + r.right + r.bottom, 0);
  }
}

// A bar window of no area (a shell may keep one hidden and empty) is no task bar; one with an area
// is found with it.
TEST(TaskBar, AnEmptyBarWindowIsNoBar) {
  // A real bar would be found by FindWindowA first, so the test could not control what is found.
  if (FindWindowA("Shell_TrayWnd", nullptr)) GTEST_SKIP() << "this desktop has a task bar of its own";
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "Shell_TrayWnd";
  ASSERT_TRUE(RegisterClassA(&wc));
  // A zero-sized window of the class TaskBarRect looks for.
  HWND bar = CreateWindowExA(WS_EX_TOOLWINDOW, "Shell_TrayWnd", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             wc.hInstance, nullptr);
  ASSERT_NE(bar, nullptr);
  BarRect r;
  EXPECT_FALSE(TaskBarRect(r));
  EXPECT_EQ(r.left + r.top + r.right + r.bottom, 0);
  // Giving it area makes it a bar: top 740, bottom 740 + 28 = 768.
  SetWindowPos(bar, nullptr, 0, 740, 1024, 28, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(TaskBarRect(r));
  EXPECT_EQ(r.top, 740);
  EXPECT_EQ(r.bottom, 768);
  DestroyWindow(bar);
  UnregisterClassA("Shell_TrayWnd", wc.hInstance);
}

}  // namespace
}  // namespace insp
