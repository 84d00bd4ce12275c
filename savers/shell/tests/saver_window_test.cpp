// The running saver window against requests that come from outside its input: closing it, the
// system commands Close and Minimize, WM_QUIT for its thread, and every change of its place, size,
// z-order or visibility and of the foreground (the table of outside_changes.h), also from another
// thread; and the prompt's answer to an entry longer than its box. Every saver runs on this window.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialogs.h"
#include "outside_changes.h"
#include "saver/logic.h"
#include "saver/password.h"
#include "saver_form.h"
#include "shell.h"
#include "toolkit/testing.h"

using namespace saver;
namespace tt = tk::testing;

namespace {

// A scene with nothing to draw: the shell's behaviour does not depend on it.
class EmptyScene : public Scene {
 public:
  void ResetFlags() override {}
  int InitScene(const ScreenInfo&, int, int) override { return 50; }
  void StepScene(int, const std::function<bool(int)>& afterSprite) override { afterSprite(0); }
  std::vector<SheetSpec> Sheets() const override { return {}; }
  int ImageCount() const override { return 0; }
  SpriteImage Image(int) const override { return {}; }
};

const char* const kPassword = "Dino";

std::string StoredFor(const std::string& pw) {
  std::string s;
  EXPECT_TRUE(password::MakeStored(pw, password::SystemDeriver(), password::SystemRandom(), s,
                                   password::kMinIterations));
  return s;
}

// The saver as it runs, with its password (when protected) hashed, and the key derivations
// of its checks counted.
struct RunningSaver {
  EmptyScene scene;
  frmSaver form{scene, RGB(0, 0, 255), 31};
  int ends = 0, derivations = 0;

  explicit RunningSaver(bool protectedOn) {
    PasswordProtected = protectedOn;
    StoredPassword = protectedOn ? StoredFor(kPassword) : "";
    SpeedSetting = 1;
    password::Deriver system = password::SystemDeriver();
    PasswordDeriver() = [this, system](const std::string& pw, const std::vector<uint8_t>& salt, uint32_t it,
                                       std::vector<uint8_t>& out) {
      ++derivations;
      return system(pw, salt, it, out);
    };
    form.EndProgram = [this] {
      ++ends;
      tk::Application::Terminate();  // ends the loop of Run()
    };
    form.SetTopMost(true);
    form.Show();
    SetForegroundWindow(form.hwnd());
    tt::Pump();
    if (form.FirstActivation) form.FormActivate();
  }
  ~RunningSaver() {
    form.Timer1.SetEnabled(false);
    tk::Application::ResetTerminated();
    PasswordDeriver() = password::SystemDeriver();
    PasswordProtected = false;
    StoredPassword.clear();
  }
  HWND hwnd() const { return form.hwnd(); }
  // Shown, not minimised, over the whole screen, topmost: still running as a saver.
  ::testing::AssertionResult Covering() const { return savertest::Covering(hwnd()); }
};

frmEnterPass* Prompt() { return dynamic_cast<frmEnterPass*>(tk::Application::ModalForm()); }

// An end request from outside, made the way another program or the system makes it.
struct EndRequest {
  const char* what;
  std::function<void(HWND)> make;
};
const EndRequest kEndRequests[] = {
    {"WM_CLOSE posted", [](HWND w) { PostMessageA(w, WM_CLOSE, 0, 0); }},
    {"WM_CLOSE sent", [](HWND w) { SendMessageA(w, WM_CLOSE, 0, 0); }},
    {"SC_CLOSE posted", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"SC_CLOSE sent", [](HWND w) { SendMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

// A request made from another thread.
struct Call {
  void (*make)(HWND);
  HWND window;
};
DWORD WINAPI MakeCall(LPVOID p) {
  auto* call = static_cast<Call*>(p);
  call->make(call->window);
  return 0;
}
// Makes the request from another thread while this one, the saver's, answers its messages.
void FromAnotherThread(void (*make)(HWND), HWND saver) {
  Call call{make, saver};
  HANDLE t = CreateThread(nullptr, 0, &MakeCall, &call, 0, nullptr);
  ASSERT_NE(t, nullptr);
  while (MsgWaitForMultipleObjects(1, &t, FALSE, 10000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) tt::Pump();
  CloseHandle(t);
  tt::Pump();
}

}  // namespace

TEST(SaverWindow, AProtectedSaverAsksOnEveryOutsideCloseAndResumesUnlessTheAnswerIsRight) {
  RunningSaver s(true);
  enum class Answer { Cancel, Wrong, CloseBox };
  for (const EndRequest& request : kEndRequests) {
    for (Answer answer : {Answer::Cancel, Answer::Wrong, Answer::CloseBox}) {
      int prompts = 0, notices = 0;
      tt::WhileModal([&] {
        frmEnterPass* prompt = Prompt();
        ASSERT_NE(prompt, nullptr);
        ++prompts;
        EXPECT_TRUE(prompt->TopMost());
        // More requests while the prompt is up wait for its answer: no second prompt.
        PostMessageA(s.hwnd(), WM_CLOSE, 0, 0);
        PostMessageA(s.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        tt::Pump();
        EXPECT_EQ(tk::Application::ModalDepth(), 1);
        switch (answer) {
          case Answer::Cancel:
            tt::Click(prompt->cmdCancel);
            break;
          case Answer::Wrong:
            tt::TypeText(prompt->txtPassword, "Raptor");
            tt::Click(prompt->cmdOK);
            break;
          case Answer::CloseBox:  // (what a click on it does)
            SendMessageA(prompt->hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        }
      });
      if (answer == Answer::Wrong) {
        tt::WhileModal([&] {
          auto* notice = dynamic_cast<frmError*>(tk::Application::ModalForm());
          ASSERT_NE(notice, nullptr);
          ++notices;
          tt::Click(notice->cmdOK);
        });
      }
      request.make(s.hwnd());
      tt::Pump();
      const std::string what = std::string(request.what) + " answered " + std::to_string(int(answer));
      EXPECT_EQ(tt::PendingModalActions(), 0) << what;
      EXPECT_EQ(prompts, 1) << what;
      EXPECT_EQ(notices, answer == Answer::Wrong ? 1 : 0) << what;
      EXPECT_EQ(s.ends, 0) << what;
      EXPECT_TRUE(s.Covering()) << what;
      EXPECT_TRUE(s.form.Timer1.Enabled()) << what;  // the scene runs on
      EXPECT_FALSE(s.form.Asking()) << what;
    }
  }
  // The right password ends it.
  tt::WhileModal([] {
    ASSERT_NE(Prompt(), nullptr);
    tt::TypeText(Prompt()->txtPassword, "dino");
    tt::Click(Prompt()->cmdOK);
  });
  PostMessageA(s.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
  tt::Pump();
  EXPECT_EQ(s.ends, 1);
}

TEST(SaverWindow, AQuitForTheThreadGoesThroughThePromptLikeAnyEndRequest) {
  RunningSaver s(true);
  const DWORD thread = GetCurrentThreadId();
  int prompts = 0;
  std::vector<std::string> states;
  auto look = [&] {
    ++prompts;
    states.push_back(s.Covering() ? "covering" : "not covering");
  };
  // Cancelled: the saver runs on; a second quit arrives.
  tt::WhileModal([&] {
    ASSERT_NE(Prompt(), nullptr);
    look();
    tt::Click(Prompt()->cmdCancel);
    PostThreadMessageA(thread, WM_QUIT, 0, 0);
  });
  // A quit while the prompt is up closes it as cancelled and asks again.
  tt::WhileModal([&] {
    ASSERT_NE(Prompt(), nullptr);
    look();
    PostThreadMessageA(thread, WM_QUIT, 0, 0);
  });
  // A wrong password, the notice, and one more quit.
  tt::WhileModal([&] {
    ASSERT_NE(Prompt(), nullptr);
    look();
    tt::TypeText(Prompt()->txtPassword, "Raptor");
    tt::Click(Prompt()->cmdOK);
  });
  tt::WhileModal([&] {
    auto* notice = dynamic_cast<frmError*>(tk::Application::ModalForm());
    ASSERT_NE(notice, nullptr);
    tt::Click(notice->cmdOK);
    PostThreadMessageA(thread, WM_QUIT, 0, 0);
  });
  // The right password ends it.
  tt::WhileModal([&] {
    ASSERT_NE(Prompt(), nullptr);
    look();
    tt::TypeText(Prompt()->txtPassword, "DINO");
    tt::Click(Prompt()->cmdOK);
  });
  // Should the loop never end, the watchdog lifts the protection and quits.
  tk::Timer watchdog{30000, true};
  bool bitten = false;
  watchdog.OnTimer = [&] {
    bitten = true;
    PasswordProtected = false;
    PostThreadMessageA(thread, WM_QUIT, 0, 0);
  };
  PostThreadMessageA(thread, WM_QUIT, 0, 0);
  s.form.Run();
  watchdog.SetEnabled(false);
  EXPECT_FALSE(bitten);
  EXPECT_EQ(tt::PendingModalActions(), 0);
  EXPECT_EQ(prompts, 4);
  EXPECT_EQ(states, std::vector<std::string>(4, "covering"));
  EXPECT_EQ(s.ends, 1);
  EXPECT_EQ(PasswordResult, kCorrect);
}

TEST(SaverWindow, AnUnprotectedSaverEndsOnEachOutsideRequest) {
  for (const EndRequest& request : kEndRequests) {
    RunningSaver s(false);
    request.make(s.hwnd());
    tt::Pump();
    EXPECT_EQ(s.ends, 1) << request.what;
  }
  RunningSaver s(false);
  PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 0, 0);
  s.form.Run();
  EXPECT_EQ(s.ends, 1) << "WM_QUIT";
}

TEST(SaverWindow, EveryOutsideChangeIsUndoneAndEndsOnlyAnUnprotectedSaver) {
  using savertest::kOutsideChanges;
  // Protected: each change is undone at once; what takes the activation away (the foreground taken,
  // a hide while it is active) is input and brings the prompt (cancelled here) with the foreground.
  RunningSaver s(true);
  for (bool otherThread : {false, true}) {
    for (const savertest::OutsideChange& c : kOutsideChanges) {
      if ((c.outsideOnly && !otherThread) || c.onPrompt || c.otherProcessOnly) continue;
      const std::string what = std::string(c.what) + (otherThread ? " from another thread" : "");
      int prompts = 0;
      bool foregroundBack = false;
      if (c.asks) {
        tt::WhileModal([&] {
          ASSERT_NE(Prompt(), nullptr) << what;
          ++prompts;
          for (int i = 0; i < 100 && GetForegroundWindow() != Prompt()->hwnd(); ++i) tt::PumpFor(20);
          foregroundBack = GetForegroundWindow() == Prompt()->hwnd();
          tt::Click(Prompt()->cmdCancel);
        });
      }
      if (otherThread) FromAnotherThread(c.make, s.hwnd());
      else c.make(s.hwnd());
      tt::Pump();
      // A reclaim soon after the one before waits its turn.
      for (int i = 0; i < 100 && tt::PendingModalActions() > 0; ++i) tt::PumpFor(20);
      // What Windows never tells the window is seen on the scene's next tick.
      s.form.Timer1.Fire();
      tt::Pump();
      EXPECT_TRUE(s.Covering()) << what << ": " << s.Covering().message();
      savertest::CloseWhatRowsLeftOpen();
      EXPECT_EQ(s.ends, 0) << what;
      EXPECT_EQ(prompts, c.asks ? 1 : 0) << what;
      EXPECT_EQ(foregroundBack, c.asks) << what;
      EXPECT_EQ(tt::PendingModalActions(), 0) << what;
      EXPECT_EQ(tk::Application::ModalDepth(), 0) << what;
      EXPECT_TRUE(s.form.Timer1.Enabled()) << what;
    }
  }
  // Without protection each change ends the saver, as any input does.
  for (bool otherThread : {false, true}) {
    for (const savertest::OutsideChange& c : kOutsideChanges) {
      if ((c.outsideOnly && !otherThread) || c.onPrompt || c.otherProcessOnly) continue;
      const std::string what = std::string(c.what) + (otherThread ? " from another thread" : "");
      RunningSaver u(false);
      if (otherThread) FromAnotherThread(c.make, u.hwnd());
      else c.make(u.hwnd());
      tt::Pump();
      // What Windows never tells the window is seen on the scene's next tick.
      if (u.ends == 0) u.form.Timer1.Fire();
      tt::Pump();
      savertest::CloseWhatRowsLeftOpen();
      EXPECT_EQ(u.ends, 1) << what;
    }
  }
}

TEST(SaverWindow, ItsOwnMovesAndPromptsAreNotOutsideChanges) {
  {
    RunningSaver s(false);
    // Made top-most, shown and brought to the front again, and its scene stepped: no end.
    s.form.SetTopMost(true);
    s.form.Show();
    SetForegroundWindow(s.hwnd());
    s.form.Timer1.Fire();
    tt::Pump();
    EXPECT_EQ(s.ends, 0);
    EXPECT_TRUE(s.Covering());
  }
  // Protected, its own prompt and notice come and go without asking a second time.
  RunningSaver p(true);
  int prompts = 0, notices = 0;
  tt::WhileModal([&] {
    ASSERT_NE(Prompt(), nullptr);
    ++prompts;
    tt::TypeText(Prompt()->txtPassword, "Raptor");
    tt::Click(Prompt()->cmdOK);
  });
  tt::WhileModal([&] {
    ASSERT_NE(dynamic_cast<frmError*>(tk::Application::ModalForm()), nullptr);
    ++notices;
    tt::Click(dynamic_cast<frmError*>(tk::Application::ModalForm())->cmdOK);
  });
  PostMessageA(p.hwnd(), WM_KEYDOWN, VK_SPACE, 0);
  tt::Pump();
  tt::PumpFor(300);
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(tt::PendingModalActions(), 0);
  EXPECT_EQ(p.ends, 0);
  EXPECT_TRUE(p.Covering());
  EXPECT_TRUE(savertest::ForegroundIsWith(p.hwnd()));
}

namespace {
// Another program's window that takes the foreground back each time it loses it, as long as it
// runs: the saver and it fight over the foreground.
struct Fighter {
  HWND window = nullptr;
  volatile LONG stop = 0;
  LONG retakes = 0;
};
LRESULT CALLBACK FighterProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ACTIVATEAPP && !wp) PostMessageA(h, WM_APP, 0, 0);
  if (msg == WM_APP) {
    auto* f = reinterpret_cast<Fighter*>(GetWindowLongPtrA(h, GWLP_USERDATA));
    if (f && !f->stop) {
      InterlockedIncrement(&f->retakes);
      SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      SetForegroundWindow(h);
    }
    return 0;
  }
  return DefWindowProcA(h, msg, wp, lp);
}
DWORD WINAPI RunFighter(LPVOID p) {
  auto* f = static_cast<Fighter*>(p);
  WNDCLASSA wc{};
  wc.lpfnWndProc = &FighterProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "SaverTestFighter";
  RegisterClassA(&wc);
  f->window = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "Fighter", WS_POPUP, 100, 100, 200, 100, nullptr,
                              nullptr, wc.hInstance, nullptr);
  SetWindowLongPtrA(f->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(f));
  ShowWindow(f->window, SW_SHOW);
  SetForegroundWindow(f->window);
  savertest::PumpUntil([f] { return f->stop != 0; }, INFINITE);
  DestroyWindow(f->window);
  return 0;
}
}  // namespace

// Input made while the prompt was up belongs to the prompt, also when the saver window gets it only
// after the prompt closed (a key typed into the saver as the prompt came up waits in the queue):
// it asks no second time. The same input made after the prompt asks again.
TEST(SaverWindow, InputMadeWhileThePromptWasUpAsksNoSecondTime) {
  struct Message {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
  };
  struct Input {
    const char* what;
    std::vector<Message> messages;  // posted to the saver window
  };
  auto at = [](int x, int y) { return static_cast<LPARAM>(MAKELPARAM(x, y)); };
  const Input kInput[] = {
      {"a key", {{WM_KEYDOWN, 'A', 0x001E0001}}},
      {"a system key", {{WM_SYSKEYDOWN, VK_MENU, 0x20380001}}},
      {"a left click", {{WM_LBUTTONDOWN, MK_LBUTTON, at(10, 10)}}},
      {"a right double click", {{WM_RBUTTONDBLCLK, MK_RBUTTON, at(10, 10)}}},
      {"a middle click", {{WM_MBUTTONDOWN, MK_MBUTTON, at(10, 10)}}},
      {"two mouse moves far apart", {{WM_MOUSEMOVE, 0, at(10, 10)}, {WM_MOUSEMOVE, 0, at(400, 300)}}},
  };
  RunningSaver s(true);
  for (const Input& in : kInput) {
    auto post = [&] {
      for (const Message& m : in.messages) PostMessageA(s.hwnd(), m.msg, m.wp, m.lp);
    };
    int prompts = 0;
    bool queued = false;
    // Each prompt is cancelled; while the first is up the input is queued for the saver window,
    // where it waits until the prompt has closed.
    tk::Timer answer{20, true};
    answer.OnTimer = [&] {
      frmEnterPass* prompt = Prompt();
      if (!prompt) return;
      ++prompts;
      if (!queued) {
        post();
        queued = true;
        Sleep(2);  // (made a moment before the answer)
      }
      tt::Click(prompt->cmdCancel);
    };
    s.form.InputEnds();
    EXPECT_EQ(prompts, 1) << in.what;
    tt::PumpFor(150);
    EXPECT_EQ(prompts, 1) << in.what << " made while the prompt was up";
    EXPECT_EQ(s.ends, 0) << in.what;
    // Made now, it is input.
    Sleep(2);
    post();
    tt::PumpFor(150);
    EXPECT_EQ(prompts, 2) << in.what << " made after the prompt";
    answer.SetEnabled(false);
    EXPECT_TRUE(s.Covering()) << in.what;
  }
}

TEST(SaverWindow, AFightOverTheForegroundDoesNotSpinNorStackPrompts) {
  RunningSaver s(true);
  Fighter fighter;
  int prompts = 0, depthSeen = 0, reclaimsWhileAsking = 0;
  tt::WhileModal([&] {
    ++prompts;
    // Two seconds of the fight while the prompt is up.
    const int before = s.form.Reclaims();
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 2000) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      tt::Pump();
      depthSeen = std::max(depthSeen, tk::Application::ModalDepth());
    }
    reclaimsWhileAsking = s.form.Reclaims() - before;
    InterlockedExchange(&fighter.stop, 1);
    tt::Click(Prompt()->cmdCancel);
  });
  HANDLE t = CreateThread(nullptr, 0, &RunFighter, &fighter, 0, nullptr);
  ASSERT_NE(t, nullptr);
  while (MsgWaitForMultipleObjects(1, &t, FALSE, 20000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) tt::Pump();
  CloseHandle(t);
  tt::Pump();
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(depthSeen, 1);  // the one prompt, never a second over it
  // The saver took the foreground back each time, but paced: a handful of times a second.
  EXPECT_GE(reclaimsWhileAsking, 2);
  EXPECT_LE(reclaimsWhileAsking, 12);
  EXPECT_LE(fighter.retakes, reclaimsWhileAsking + 4);
  EXPECT_EQ(s.ends, 0);
  EXPECT_TRUE(s.Covering());
}

TEST(SaverWindow, AnEntryLongerThanTheBoxIsRefusedWithoutHashingAndWiped) {
  RunningSaver s(true);
  struct Case {
    std::string entry;
    int derivations;
  };
  const Case cases[] = {
      {std::string(100000, 'x'), 0},
      {std::string(kPassword) + std::string(99996, ' '), 0},
      {std::string(21, 'd'), 0},
      {std::string(20, 'd'), 1},  // a whole box: checked as usual, once
  };
  for (const Case& c : cases) {
    s.derivations = 0;
    std::string boxAfterCheck = "unread";
    tt::WhileModal([&] {
      frmEnterPass* prompt = Prompt();
      ASSERT_NE(prompt, nullptr);
      // Put into the box past its limit of 20 characters by a way other than typing.
      SendMessageA(prompt->txtPassword.hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.entry.c_str()));
      ASSERT_EQ(prompt->txtPassword.Text().size(), c.entry.size());
      tt::Click(prompt->cmdOK);
      boxAfterCheck = prompt->txtPassword.Text();
    });
    tt::WhileModal([&] {
      auto* notice = dynamic_cast<frmError*>(tk::Application::ModalForm());
      ASSERT_NE(notice, nullptr);
      EXPECT_EQ(notice->Caption(), "Incorrect Password!");
      tt::Click(notice->cmdOK);
    });
    PostMessageA(s.hwnd(), WM_CLOSE, 0, 0);
    tt::Pump();
    EXPECT_EQ(tt::PendingModalActions(), 0) << c.entry.size();
    EXPECT_EQ(PasswordResult, kWrong) << c.entry.size();
    EXPECT_EQ(s.derivations, c.derivations) << c.entry.size();
    EXPECT_EQ(boxAfterCheck, "") << c.entry.size();  // the box is wiped once checked
    EXPECT_EQ(s.ends, 0);
    EXPECT_TRUE(s.Covering());
  }
}

namespace {
// A scene whose one fixed image reaches over the top left corner of the screen.
class CornerScene : public EmptyScene {
 public:
  std::vector<StaticImage> Statics() const override { return {{"tree.bmp", -20, -20, 300, 300}}; }
};
}  // namespace

TEST(SaverWindow, TheImageUnderThePointerIsTheOneDrawnThereAlsoAtANegativePlace) {
  CornerScene scene;
  std::vector<SpriteSheet> sheets, statics(1);
  std::vector<PlacedImage> images = PlaceImages(scene, true, sheets, statics, 15, 15);
  ASSERT_EQ(images.size(), 1u);
  // -20 twips lie in pixel -2 (whole pixels downwards) and 300 twips are 20 pixels: the image is
  // drawn on the columns and rows -2 to 17, and found there and only there.
  const RECT& r = images[0].rect;
  EXPECT_EQ(r.left, -2);
  EXPECT_EQ(r.top, -2);
  EXPECT_EQ(r.right, 18);
  EXPECT_EQ(r.bottom, 18);
  EXPECT_EQ(ImageAt(images, 0, 0), &images[0]);
  EXPECT_EQ(ImageAt(images, 17, 17), &images[0]);
  EXPECT_EQ(ImageAt(images, 18, 5), nullptr);
  EXPECT_EQ(ImageAt(images, 5, 18), nullptr);
}
