// The saver window in this process: scene building, drawing into the back buffer, the end request
// with the cursor count, and ticks that fall due while a step yields.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "dialogs.h"
#include "fernwood/dino_scene.h"
#include "saver/logic.h"
#include "saver_form.h"
#include "shell.h"
#include "toolkit/testing.h"

using namespace saver;
namespace tt = tk::testing;

namespace {

int CursorCount() {
  int c = ShowCursor(TRUE);
  ShowCursor(FALSE);
  return c - 1;
}
void SetCursorCount(int target) {
  int c = CursorCount();
  while (c < target) c = ShowCursor(TRUE);
  while (c > target) c = ShowCursor(FALSE);
}

std::string Asset(const std::string& name) {
  std::string p = std::string(KV_ASSET_DIR) + "/" + name;
  if (!p.empty() && p[0] == '/') p = "Z:" + p;
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

struct SaverWindow {
  fernwood::DinoScene scene{ClockRandom()};
  frmSaver form{scene, RGB(255, 0, 0), 13};
  int ends = 0;
  SaverWindow() {
    for (const SheetSpec& s : scene.Sheets()) {
      form.sheets.emplace_back();
      EXPECT_TRUE(form.sheets.back().Load(Asset(s.file), s.rows, s.cols)) << s.file;
      form.sheets.back().SetTransparentColor(RGB(255, 0, 0));
    }
    form.statics.emplace_back();
    EXPECT_TRUE(form.statics.back().Load(Asset("tree.bmp"), 1, 1));
    form.EndProgram = [this] { ++ends; };
    SpeedSetting = 1;
    PasswordProtected = false;
    StoredPassword.clear();
  }
  ~SaverWindow() { form.Timer1.SetEnabled(false); }
  void ShowAndBuild() {
    form.SetTopMost(true);  // (as every saver window runs)
    form.Show();
    tt::Pump();
    if (form.FirstActivation) form.FormActivate();  // the test process may not get the activation
    form.Timer1.SetEnabled(false);                  // steps only where a test asks for them
    steps = form.StepsRun();
  }
  int steps = 0;
  COLORREF Pixel(int x, int y) { return GetPixel(form.BackBuffer(), x, y); }
};

}  // namespace

TEST(FernwoodWindow, TheFirstActivationBuildsAndDrawsTheSceneOnce) {
  SaverWindow w;
  w.ShowAndBuild();
  ASSERT_FALSE(w.form.FirstActivation);
  EXPECT_GE(w.steps, 1);
  EXPECT_EQ(w.form.Timer1.Interval(), 20u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.scene.Image(i).visible) << i;
  ASSERT_NE(w.form.BackBuffer(), nullptr);
  // The tree (left 60, top 600 twips, 1575 x 1950) is drawn: its trunk is not the window's red.
  const int tpp = tk::Screen::TwipsPerPixelX();
  int treeX = (60 + 1575 / 2) / tpp, treeBottom = (600 + 1950) / tpp - 4;
  EXPECT_NE(w.Pixel(treeX, treeBottom), RGB(255, 0, 0));
  // The long-neck's image shows somewhere in its cell.
  SpriteImage neck = w.scene.Image(0);
  int nonRed = 0;
  for (int y = 0; y < 101; y += 3)
    for (int x = 0; x < 271; x += 3)
      if (w.Pixel(neck.left / tpp + x, neck.top / tpp + y) != RGB(255, 0, 0)) ++nonRed;
  EXPECT_GT(nonRed, 50);
  // Far from every sprite the window is red.
  EXPECT_EQ(w.Pixel(tk::Screen::WidthPixels() / 2, 5), RGB(255, 0, 0));
  // A later activation does not build the scene again.
  int x0 = w.scene.sprite(0).x;
  w.form.FormActivate();
  EXPECT_EQ(w.scene.sprite(0).x, x0);
  EXPECT_EQ(w.form.StepsRun(), w.steps);
  // Each tick runs one step with the next tick count.
  int tick = w.form.TickCount;
  w.form.Timer1.SetEnabled(true);
  w.form.Timer1.Fire();
  w.form.Timer1.SetEnabled(false);
  EXPECT_EQ(w.form.TickCount, tick % 12 + 1);
  EXPECT_EQ(w.form.StepsRun(), w.steps + 1);
}

TEST(FernwoodWindow, UnprotectedEndRestoresTheCursor) {
  SaverWindow w;
  w.ShowAndBuild();
  SetCursorCount(0);
  NormaliseCursorCount([](bool s) { return ShowCursor(s ? TRUE : FALSE); });
  HideMouseCursorNow();
  ASSERT_LT(CursorCount(), 0);
  SendMessageA(w.form.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(600, 10));
  SendMessageA(w.form.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(602, 12));
  EXPECT_EQ(w.ends, 0);
  SendMessageA(w.form.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(605, 12));
  EXPECT_EQ(w.ends, 1);
  EXPECT_GE(CursorCount(), 0);
  EXPECT_FALSE(w.form.Timer1.Enabled());
}

TEST(FernwoodWindow, ProtectedResumesWithTheCursorHiddenAndEndsOnTheRightPassword) {
  SaverWindow w;
  w.ShowAndBuild();
  PasswordProtected = true;
  StoredPassword = "Dino";  // a plain value: no system crypto needed here
  SetCursorCount(0);
  HideMouseCursorNow();
  const int hidden = CursorCount();

  // Wrong password, then the notice.
  tt::WhileModal([] {
    auto* prompt = dynamic_cast<frmEnterPass*>(tk::Application::ModalForm());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(CursorCount(), 0);  // the cursor shows while asking
    tt::TypeText(prompt->txtPassword, "Dinosaur");
    tt::Click(prompt->cmdOK);
  });
  tt::WhileModal([] {
    auto* notice = dynamic_cast<frmError*>(tk::Application::ModalForm());
    ASSERT_NE(notice, nullptr);
    tt::Click(notice->cmdOK);
  });
  SendMessageA(w.form.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(600, 10));
  EXPECT_EQ(tt::PendingModalActions(), 0);
  EXPECT_EQ(w.ends, 0);
  EXPECT_EQ(PasswordResult, kWrong);
  EXPECT_TRUE(w.form.Timer1.Enabled());
  EXPECT_EQ(CursorCount(), hidden);
  EXPECT_EQ(w.form.mouse.baseX(), 0);  // the next move only takes a base
  int x0 = w.scene.sprite(0).x;

  // Cancel resumes from the current places.
  tt::WhileModal([] {
    auto* prompt = dynamic_cast<frmEnterPass*>(tk::Application::ModalForm());
    ASSERT_NE(prompt, nullptr);
    tt::Click(prompt->cmdCancel);
  });
  SendMessageA(w.form.hwnd(), WM_KEYDOWN, VK_SPACE, 0);
  tt::Pump();  // a key down comes back to the window as a posted message
  EXPECT_EQ(w.ends, 0);
  EXPECT_EQ(PasswordResult, kCancelled);
  EXPECT_EQ(w.scene.sprite(0).x, x0);

  // The idle timer closes the prompt as cancelled, once 30 seconds have gone by without a key: a
  // tick that comes earlier (a timer message made by another program) only sets it for the rest.
  tt::WhileModal([] {
    auto* prompt = dynamic_cast<frmEnterPass*>(tk::Application::ModalForm());
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->Timer1.Enabled());
    EXPECT_EQ(prompt->Timer1.Interval(), 30000u);
    prompt->LastKeyTick = GetTickCount() - 20000;
    tt::FireTimer(prompt->Timer1);
    EXPECT_TRUE(prompt->Visible());
    EXPECT_TRUE(prompt->Timer1.Enabled());
    EXPECT_LE(prompt->Timer1.Interval(), 10000u);
    EXPECT_GT(prompt->Timer1.Interval(), 9000u);
    prompt->LastKeyTick = GetTickCount() - 30000;
    tt::FireTimer(prompt->Timer1);
  });
  SendMessageA(w.form.hwnd(), WM_KEYDOWN, VK_SPACE, 0);
  tt::Pump();  // a key down comes back to the window as a posted message
  EXPECT_EQ(w.ends, 0);
  EXPECT_EQ(PasswordResult, kCancelled);

  // The right password in other letter case ends the saver and shows the cursor.
  tt::WhileModal([] {
    auto* prompt = dynamic_cast<frmEnterPass*>(tk::Application::ModalForm());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->txtPassword.MaxLength(), 20);
    tt::TypeText(prompt->txtPassword, "dINO");
    tt::Click(prompt->cmdOK);
  });
  SendMessageA(w.form.hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(w.ends, 1);
  EXPECT_EQ(PasswordResult, kCorrect);
  EXPECT_GE(CursorCount(), 0);
  PasswordProtected = false;
  StoredPassword.clear();
}

namespace {
// A scene whose step receives a timer tick in the middle, as a yield to the message queue can.
class TickInsideStep : public Scene {
 public:
  frmSaver* form = nullptr;
  int depth = 0, maxDepth = 0, steps = 0;
  void ResetFlags() override {}
  int InitScene(const ScreenInfo&, int, int) override { return 20; }
  void StepScene(int, const std::function<bool(int)>& afterSprite) override {
    ++depth;
    ++steps;
    maxDepth = std::max(maxDepth, depth);
    if (form && steps > 1) form->Timer1.Fire();
    afterSprite(0);
    --depth;
  }
  std::vector<SheetSpec> Sheets() const override { return {}; }
  int ImageCount() const override { return 0; }
  SpriteImage Image(int) const override { return {}; }
};
}  // namespace

TEST(FernwoodWindow, ATickDuringAStepDoesNotNestASecondStep) {
  TickInsideStep scene;
  frmSaver form(scene, RGB(255, 0, 0), 13);
  form.EndProgram = [] {};
  scene.form = &form;
  form.FormActivate();
  form.Timer1.Fire();
  form.Timer1.Fire();
  EXPECT_EQ(scene.maxDepth, 1);
  EXPECT_EQ(scene.steps, 3);
  EXPECT_EQ(form.TicksDropped(), 2);
  EXPECT_EQ(form.TickCount, 2);
  form.Timer1.SetEnabled(false);
}
