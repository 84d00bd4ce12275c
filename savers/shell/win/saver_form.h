// frmSaver: the full-screen, topmost saver window. The scene's sprites are drawn windowless into
// one back buffer and each frame is shown with one blit, so no child window can send the saver a
// mouse move of its own.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cover_guard.h"
#include "message_hook.h"
#include "saver/logic.h"
#include "saver/scene.h"
#include "sprite_sheet.h"
#include "toolkit/toolkit.h"

namespace saver {

// One image of the scene as placed on the window: its pixel rectangle and what is drawn there (a
// cell of a sheet; a fixed image is drawn to its rectangle's size).
struct PlacedImage {
  RECT rect;
  const SpriteSheet* sheet;
  int cell;
  bool fixed;
};
// The scene's images in drawing order: the fixed images, then the visible sprites in index order
// (places in twips, tx and ty twips per pixel). Drawing, the changed region and the image under
// the pointer all go by this one list.
std::vector<PlacedImage> PlaceImages(const Scene& scene, bool spritesShown, const std::vector<SpriteSheet>& sheets,
                                     const std::vector<SpriteSheet>& statics, int tx, int ty);
// The topmost image at a client pixel, or nullptr.
const PlacedImage* ImageAt(const std::vector<PlacedImage>& images, int px, int py);
// Draws one frame: the window colour, then the images in order.
void ComposeFrame(HDC dc, int w, int h, HBRUSH background, const std::vector<PlacedImage>& images);
// The region the images of two frames cover together.
HRGN ChangedRegion(const std::vector<PlacedImage>& before, const std::vector<PlacedImage>& now);

class frmSaver : public tk::Form, private SaverHost {
 public:
  // sheets: the scene's sheets, loaded by the caller (same order as scene.Sheets()); statics
  // likewise for scene.Statics().
  frmSaver(Scene& scene, uint32_t colour, int tickWrap);
  ~frmSaver() override;

  tk::Timer Timer1{60, true};
  MessageHook WinHook1, WinHook2;
  std::vector<SpriteSheet> sheets;   // pclRedTop and the scene's other sheets
  std::vector<SpriteSheet> statics;  // one-cell sheets of the fixed images (the tree)

  int TickCount = 0;
  bool FirstActivation = true;
  MouseWatch mouse;                  // MouseBaseX, MouseBaseY

  // Ends the program (after RestoreSystem). The program ends the process; tests record it.
  std::function<void()> EndProgram;
  // Its window was taken down from outside (its parent went with it) while only the password may
  // end the saver: the program brings up a new covering window at once (StandIn), also while the
  // prompt or notice is up.
  std::function<void()> TakenDown;
  // Covers the screen in place of a window taken down: shown beneath the prompt or notice that is
  // up, held as that holds the saver's windows, its scene not built until it takes over.
  void StandIn();
  // A window that stood in takes input and builds its scene from here on (before it runs).
  void TakeOver();
  bool Ended() const { return ended_; }
  bool InStep() const { return inStep_; }
  int StepsRun() const { return stepsRun_; }
  int TicksDropped() const { return ticksDropped_; }

  // Events of the shell.
  void FormShow() override;         // from here on the window keeps covering the screen
  void FormDestroy() override;
  void FormActivate() override;
  // The window was shown: when no activation has come by the time the queue gets to this, the
  // scene is built all the same (a desktop without a window manager may never activate it).
  void Shown() { PostUserMessage(kShown); }
  void UserMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void Timer1_Timer();
  // The end request; while one is asking for the password, further ones wait for its answer.
  void RequestExit();
  // The mouse rule for a move at a client pixel, made at madeAt (message time).
  void MouseMoveAt(int px, int py, DWORD madeAt);
  // A request from outside to end the saver (WM_CLOSE, the system command Close, WM_QUIT), and
  // input that counts.
  void InputEnds();
  // Click, double click, mouse down or key down made at madeAt (message time): an end request,
  // unless it belongs to the prompt or notice (MadeWhileAsking).
  void InputAt(DWORD madeAt);
  bool MadeWhileAsking(DWORD madeAt) const;
  bool Asking() const { return asking_; }
  // While it runs, the saver keeps covering the screen (CoverGuard): an outside change is undone
  // at once and ends a saver without protection, as any input does; losing the foreground to
  // another program is input also for a protected saver (the prompt comes).
  bool Guarding() const { return guard_.Active() && !ended_; }
  int Reclaims() const { return guard_.Reclaims(); }
  // The message loop of the running saver, until the program ends. A WM_QUIT for the thread is
  // one more end request: when the prompt does not end the program, the loop goes on.
  void Run();
  void PrepareHooks();               // watched messages of WinHook1 and WinHook2
  void WinHook1_Message(UINT& msg, WPARAM wParam, LPARAM lParam, bool& discard);
  void WinHook2_Message(UINT& msg, WPARAM wParam, LPARAM lParam, bool& discard);

  // Draws the scene into the back buffer and shows it with one blit.
  void Render();
  HDC BackBuffer() const { return back_.dc(); }

  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  // ---- SaverHost ----
  void SetTimer(bool on) override {
    Timer1.SetEnabled(on);
    guard_.SceneTicks(on && !FirstActivation);
  }
  void SetCursorShown(bool shown) override;
  void MakeTopmost() override;
  void EnableInput() override { SetEnabled(true); }
  void ReleaseSystem() override;
  void EndSaver() override;
  int AskPassword() override;
  void ShowPasswordError() override;

  void RunStep();
  void EnsureBuffer();
  void Blit(HDC dc);
  MessageHook keyWatch_, inputWatch_;
  // The click or move last taken off the queue for the window, and when it was made.
  struct Queued {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    DWORD time;
    bool set;
  } queued_{};
  DWORD MadeAt(UINT msg, WPARAM wp, LPARAM lp);  // its time when it is that one, else now
  Scene& scene_;
  uint32_t colour_;
  int tickWrap_;
  ScreenInfo screen_;
  bool ended_ = false, inStep_ = false, asking_ = false, standingIn_ = false;
  bool asked_ = false;
  DWORD askedUntil_ = 0;  // when the last end request was answered (the prompt closed)
  CoverGuard guard_;
  int stepsRun_ = 0, ticksDropped_ = 0;
  tk::MemorySurface back_;
  HBRUSH brush_ = nullptr;
  bool fullFrame_ = true;
  std::vector<PlacedImage> lastImages_;
};

}  // namespace saver
