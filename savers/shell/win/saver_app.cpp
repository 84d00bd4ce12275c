// Start-up of a saver: single instance, mode, settings, system lock, and the run.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "dialogs.h"
#include "platform/platform.h"
#include "saver/logic.h"
#include "saver/settings.h"
#include "saver_form.h"
#include "shell.h"

namespace saver {

std::string IniPath;
std::string SaverSection;
bool PasswordProtected = false;
std::string StoredPassword;
int SpeedSetting = 0;
int SpriteCount = 0;
int16_t PasswordResult = kPending;
bool IsWin95 = false;
HWND SavedForeground = nullptr;
const SaverProfile* Profile = nullptr;

password::Deriver& PasswordDeriver() {
  static password::Deriver d = password::SystemDeriver();
  return d;
}

password::RandomSource& PasswordRandom() {
  static password::RandomSource r = password::SystemRandom();
  return r;
}

namespace {
int RealShowCursor(bool show) { return ShowCursor(show ? TRUE : FALSE); }

void AnnounceSaverRunning(bool on) {
  UINT scratch = 0;
  SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, on ? TRUE : FALSE, &scratch, 0);
}

// The system keys are locked for the saver window.
void LockSystemKeys(frmSaver& form) {
  if (IsWin95) {
    AnnounceSaverRunning(true);
    form.WinHook1.SetHookEnabled(false);
    form.WinHook2.SetHookEnabled(false);
  } else {
    form.WinHook1.SetHookEnabled(true);
    RegisterHotKey(form.hwnd(), kHotKeyAltTab, MOD_ALT, VK_TAB);
    RegisterHotKey(form.hwnd(), kHotKeyAltEsc, MOD_ALT, VK_ESCAPE);
  }
}

// PrepareSaver: system test, system-key lock and cursor count. Returns false in the "/A" mode
// after the change-password dialog (the program then ends).
bool PrepareSaver(frmSaver& form, Mode mode) {
  IsWin95 = IsWin95Version(GetVersion());
  LockSystemKeys(form);
  NormaliseCursorCount(&RealShowCursor);
  if (mode == Mode::ChangePassword) {
    RestoreSystem();
    form.Destroy();
    frmPassword dialog;
    dialog.ShowModal();
    return false;
  }
  return true;
}

// The saver window's sheets: bitmap resources named after their files, without the extension.
void LoadArt(frmSaver& form, const SaverProfile& profile, const Scene& scene) {
  auto resourceName = [](std::string file) {
    size_t dot = file.find('.');
    if (dot != std::string::npos) file.resize(dot);
    for (char& c : file) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return file;
  };
  for (const SheetSpec& spec : scene.Sheets()) {
    form.sheets.emplace_back();
    form.sheets.back().LoadResource(resourceName(spec.file), spec.rows, spec.cols);
    form.sheets.back().SetTransparentColor(profile.windowColour);
  }
  for (const StaticImage& img : scene.Statics()) {
    form.statics.emplace_back();
    form.statics.back().LoadResource(resourceName(img.file), 1, 1);
    form.statics.back().SetTransparentColor(profile.windowColour);
  }
}

// Shows the saver window and runs it. True when its window was taken down from outside (its
// parent went with it) while only the password may end it: a new window is to come up.
bool RunWindow(frmSaver& form, const SaverProfile& profile, Scene& scene) {
  form.TakeOver();
  LoadArt(form, profile, scene);
  // Show; the first activation builds the scene and the timer drives it.
  form.Show();
  SetForegroundWindow(form.hwnd());
  form.Shown();
  form.Run();
  return PasswordProtected && !form.Ended() && form.Destroyed();
}

// ---- One saver at a time ----

// Whether a process runs a saver program, and when it started.
bool RunsASaver(DWORD process, SaverRun& run) {
  HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (!p) return false;
  char path[MAX_PATH * 2] = {};
  DWORD size = sizeof path;
  DWORD code = 0;
  FILETIME created{}, exited{}, kernel{}, user{};
  const bool saver = QueryFullProcessImageNameA(p, 0, path, &size) && IsSaverProgram(std::string(path, size)) &&
                     GetExitCodeProcess(p, &code) && code == STILL_ACTIVE &&
                     GetProcessTimes(p, &created, &exited, &kernel, &user);
  CloseHandle(p);
  run.process = process;
  run.started = (uint64_t(created.dwHighDateTime) << 32) | created.dwLowDateTime;
  return saver;
}

// The other savers that run now: a shown, top-most window of the saver shell's form class over the
// whole screen, in a live process of a saver program. (Only the windows of that class are looked
// at: one round trip to the window system finds them.)
std::vector<SaverRun> OtherSaversRunning() {
  const DWORD self = GetCurrentProcessId();
  const int screenW = tk::Screen::WidthPixels(), screenH = tk::Screen::HeightPixels();
  std::vector<DWORD> processes;
  std::vector<HWND> seen;
  for (HWND h = FindWindowExA(nullptr, nullptr, "tkForm", nullptr); h;) {
    HWND next = FindWindowExA(nullptr, h, "tkForm", nullptr);
    // (A window gone meanwhile ends the list where it stood: the list is read again, with the
    // windows seen left out.)
    if (!next && !IsWindow(h) && seen.size() < 256) next = FindWindowExA(nullptr, nullptr, "tkForm", nullptr);
    if (std::find(seen.begin(), seen.end(), h) != seen.end()) {
      h = next;
      continue;
    }
    seen.push_back(h);
    const HWND w = h;
    h = next;
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    if (process == self) continue;
    RECT r{};
    GetWindowRect(w, &r);
    if (CoversScreen(r.left, r.top, r.right, r.bottom, IsWindowVisible(w) != FALSE,
                     (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, screenW, screenH))
      processes.push_back(process);
  }
  std::vector<SaverRun> runs;
  for (DWORD process : processes) {
    SaverRun run;
    if (RunsASaver(process, run)) runs.push_back(run);
  }
  return runs;
}

// Two savers started together: once its window is up, the one that started later gives way.
bool GivesWayToAnotherSaver(const SaverRun& self) {
  for (const SaverRun& other : OtherSaversRunning())
    if (GivesWay(self, other)) return true;
  return false;
}

// A saver window of its own, as the start-up makes it.
void MakeSaverWindow(frmSaver& form, const SaverProfile& profile) {
  form.SetCaption(profile.title);
  form.SetTopMost(true);
  form.SetKeyPreview(true);
}

// The windows that follow one taken down from outside. One taken down while the prompt or notice
// is up has its stand-in at once, which the saver then runs in; stand-ins taken down in turn are
// let go once none of their calls runs.
struct NextWindows {
  const SaverProfile& profile;
  Scene& scene;
  std::unique_ptr<frmSaver> standIn;
  std::vector<std::unique_ptr<frmSaver>> gone;

  std::unique_ptr<frmSaver> Make() {
    auto form = std::make_unique<frmSaver>(scene, profile.windowColour, profile.tickWrap);
    MakeSaverWindow(*form, profile);
    LockSystemKeys(*form);
    form->TakenDown = [this] { CoverAgain(); };
    return form;
  }
  void CoverAgain() {
    if (standIn) gone.push_back(std::move(standIn));
    standIn = Make();
    standIn->StandIn();
  }
  // The window the saver runs in next.
  std::unique_ptr<frmSaver> Next() {
    std::unique_ptr<frmSaver> next = standIn ? std::move(standIn) : Make();
    gone.clear();
    return next;
  }
};
}  // namespace

void RestoreSystem() {
  AnnounceSaverRunning(false);
  ShowMouseCursorNow();
}

void HideMouseCursorNow() { HideMouseCursor(&RealShowCursor); }
void ShowMouseCursorNow() { ShowMouseCursor(&RealShowCursor); }

int RunSaverProgram(const SaverProfile& profile, Scene& scene, const std::string& commandLine) {
  Profile = &profile;
  // A second saver ends at once, a copy of this one or another of the savers: one runs when its
  // window covers the screen (what another program can name or hold decides nothing).
  if (!OtherSaversRunning().empty()) return 0;

  tk::Application::SetTitle(profile.title);
  // The saver window and the scene's start values.
  frmSaver form(scene, profile.windowColour, profile.tickWrap);
  MakeSaverWindow(form, profile);
  form.TickCount = 0;
  form.FirstActivation = true;
  scene.ResetFlags();
  SaverSection = profile.section;
  // The mode.
  Mode mode = ParseMode(commandLine);
  if (mode == Mode::Preview) return 0;
  // Settings.
  IniPath = SettingsPathFor(platform::ProgramDirectory());
  SaverSettings s = ReadProtection(IniPath, SaverSection);
  PasswordProtected = s.passwordProtected;
  StoredPassword = s.storedPassword;
  // The system test, the key lock and the cursor count.
  if (!PrepareSaver(form, mode)) return 0;
  // Settings dialog.
  if (mode == Mode::Configure) {
    RestoreSystem();
    form.Destroy();
    frmSetup setup;
    setup.ShowModal();
    return 0;
  }
  // Run.
  HideMouseCursorNow();
  SceneSettings run = ReadSceneSettings(IniPath, profile);
  SpeedSetting = run.speedSetting;
  SpriteCount = run.spriteCount;
  NextWindows windows{profile, scene, nullptr, {}};
  form.TakenDown = [&windows] { windows.CoverAgain(); };
  // Two savers started at the same moment both passed the look above: for its first seconds, the
  // saver looks again and gives way to one that started before it.
  SaverRun self;
  RunsASaver(GetCurrentProcessId(), self);
  tk::Timer settle{100, true};
  int looks = 0;
  settle.OnTimer = [&] {
    if (++looks >= 20) settle.SetEnabled(false);
    if (!GivesWayToAnotherSaver(self)) return;
    settle.SetEnabled(false);
    RestoreSystem();
    if (form.EndProgram) form.EndProgram();
  };
  bool again = RunWindow(form, profile, scene);
  settle.SetEnabled(false);
  std::unique_ptr<frmSaver> next;
  while (again) {
    // Its window was taken down from outside: the saver covers the screen again in a new one (one
    // stands in already when the prompt was up), and the password stays the only way out.
    next = windows.Next();
    scene.ResetFlags();
    again = RunWindow(*next, profile, scene);
  }
  RestoreSystem();
  return 0;
}

}  // namespace saver
