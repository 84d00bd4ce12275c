// The running saver window against requests that come from outside its input: closing it, the
// system commands Close and Minimize, WM_QUIT for its thread, hiding and minimising; and the
// prompt's answer to an entry longer than its box. Every saver runs on this window.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs.h"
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
  ::testing::AssertionResult Covering() const {
    RECT r;
    GetWindowRect(hwnd(), &r);
    if (!IsWindowVisible(hwnd())) return ::testing::AssertionFailure() << "hidden";
    if (IsIconic(hwnd())) return ::testing::AssertionFailure() << "minimised";
    if (r.left != 0 || r.top != 0 || r.right != GetSystemMetrics(SM_CXSCREEN) ||
        r.bottom != GetSystemMetrics(SM_CYSCREEN))
      return ::testing::AssertionFailure() << "at " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    if (!(GetWindowLongA(hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST)) return ::testing::AssertionFailure() << "not topmost";
    return ::testing::AssertionSuccess();
  }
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
  const std::function<void(HWND)>* make;
  HWND window;
};
DWORD WINAPI MakeCall(LPVOID p) {
  auto* call = static_cast<Call*>(p);
  (*call->make)(call->window);
  return 0;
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
          case Answer::CloseBox:
            PostMessageA(prompt->hwnd(), WM_CLOSE, 0, 0);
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

TEST(SaverWindow, MinimisingAndHidingAreRefused) {
  struct Case {
    const char* what;
    std::function<void(HWND)> make;
  };
  const Case cases[] = {
      {"SW_MINIMIZE", [](HWND w) { ShowWindow(w, SW_MINIMIZE); }},
      {"SW_SHOWMINIMIZED", [](HWND w) { ShowWindow(w, SW_SHOWMINIMIZED); }},
      {"SW_SHOWMINNOACTIVE", [](HWND w) { ShowWindow(w, SW_SHOWMINNOACTIVE); }},
      {"SW_FORCEMINIMIZE", [](HWND w) { ShowWindow(w, SW_FORCEMINIMIZE); }},
      {"CloseWindow", [](HWND w) { CloseWindow(w); }},
      {"SC_MINIMIZE posted", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
      {"SC_MINIMIZE sent", [](HWND w) { SendMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
      {"SW_HIDE", [](HWND w) { ShowWindow(w, SW_HIDE); }},
      {"SWP_HIDEWINDOW", [](HWND w) {
         SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
       }},
      {"ShowWindowAsync SW_HIDE", [](HWND w) { ShowWindowAsync(w, SW_HIDE); }},
  };
  for (bool protectedOn : {true, false}) {
    RunningSaver s(protectedOn);
    for (const Case& c : cases) {
      c.make(s.hwnd());
      tt::Pump();
      const std::string what = std::string(c.what) + (protectedOn ? " (protected)" : " (unprotected)");
      EXPECT_TRUE(s.Covering()) << what;
      EXPECT_EQ(s.ends, 0) << what;
      EXPECT_EQ(tk::Application::ModalDepth(), 0) << what;
      EXPECT_TRUE(s.form.Timer1.Enabled()) << what;
    }
    // From another thread, as another program's request arrives.
    for (const Case& c : cases) {
      Call call{&c.make, s.hwnd()};
      HANDLE t = CreateThread(nullptr, 0, &MakeCall, &call, 0, nullptr);
      ASSERT_NE(t, nullptr);
      while (MsgWaitForMultipleObjects(1, &t, FALSE, 5000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) tt::Pump();
      CloseHandle(t);
      tt::Pump();
      EXPECT_TRUE(s.Covering()) << c.what << " from another thread";
      EXPECT_EQ(s.ends, 0) << c.what << " from another thread";
    }
  }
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
      // Put into the box from outside, past its limit of 20 characters.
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
