// Holding the program's windows while something modal is open.
#include "toolkit/held_windows.h"

#include <functional>
#include <memory>

#include "platform/platform.h"
#include "toolkit/form.h"

namespace tk {

namespace {
bool TakesKeys(HWND h) { return h && IsWindow(h) && IsWindowVisible(h) && IsWindowEnabled(h); }

// The program's top-level window nearest the top of the screen's stack that takes input.
HWND FrontWindow() {
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT))
    if (GetWindowThreadProcessId(h, nullptr) == GetCurrentThreadId() && TakesKeys(h)) return h;
  return nullptr;
}

Form* FormOf(HWND h) { return h ? dynamic_cast<Form*>(Control::FromHandle(GetAncestor(h, GA_ROOT))) : nullptr; }
}  // namespace

HeldWindows::HeldWindows(Choice choice, HWND keep) : choice_(choice), keep_(keep), active_(GetActiveWindow()) {
  // Disabling a window takes the focus from it: its form notes where the focus was first.
  if (Form* f = FormOf(GetFocus())) f->RememberFocus();
  if (choice_.hold == Hold::KeepOnly) {
    if (keep_) HoldOne(keep_);
    return;
  }
  EnumThreadWindows(GetCurrentThreadId(), HoldProc, reinterpret_cast<LPARAM>(this));
}

BOOL CALLBACK HeldWindows::HoldProc(HWND h, LPARAM self) {
  auto* held = reinterpret_cast<HeldWindows*>(self);
  if (held->choice_.hold == Hold::All || (h != held->keep_ && IsWindowVisible(h))) held->HoldOne(h);
  return TRUE;
}

HeldWindows::~HeldWindows() {
  Release();
  GiveBackKeys();
}

void HeldWindows::HoldOne(HWND h) {
  if (!IsWindowEnabled(h)) return;
  EnableWindow(h, FALSE);
  held_.push_back(h);
}

void HeldWindows::Release() {
  if (released_) return;
  released_ = true;
  for (HWND h : held_)
    if (IsWindow(h)) EnableWindow(h, TRUE);
}

void HeldWindows::GiveBackKeys() {
  HWND to = active_;
  if (!TakesKeys(to)) {
    // Hidden, closed or held meanwhile: a window of the program that has the activation keeps it,
    // else the front window takes it.
    if (active_ && TakesKeys(GetActiveWindow())) return;
    to = active_ ? FrontWindow() : nullptr;
    if (!to) return;
  }
  // Another program (one the program waited for) may have kept the foreground without taking the
  // activation within the program.
  if (choice_.giveBack == GiveBack::Foreground && GetForegroundWindow() != to) SetForegroundWindow(to);
  if (GetActiveWindow() != to) {
    SetActiveWindow(to);
    return;
  }
  const HWND focus = GetFocus();
  if (!focus || (focus != to && !IsChild(to, focus))) SetFocus(to);
}

void HeldWindows::SetTaskModalBoxes(bool on) {
  if (!on) {
    platform::SetModalHold(nullptr);
    return;
  }
  platform::SetModalHold([] {
    auto held = std::make_shared<HeldWindows>(kTaskModal);
    return std::function<void()>([held]() mutable { held.reset(); });
  });
}

}  // namespace tk
