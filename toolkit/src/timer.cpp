// Timers of the window thread, delivered to the application's helper window.
#include <windows.h>

#include <algorithm>
#include <map>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/timer.h"

namespace tk {

namespace {
std::map<UINT_PTR, Timer*>& Timers() {
  static std::map<UINT_PTR, Timer*> m;
  return m;
}
UINT_PTR NextTimerId() {
  static UINT_PTR id = 1;
  return id++;
}
}  // namespace

Timer::Timer(unsigned intervalMs, bool enabled) : enabled_(enabled), interval_(intervalMs), id_(NextTimerId()) {
  Application::Initialize();
  Timers()[id_] = this;
  Update();
}

Timer::~Timer() {
  if (running_) KillTimer(Application::HelperWindow(), id_);
  Timers().erase(id_);
}

void Timer::Update() {
  HWND h = Application::HelperWindow();
  if (running_) KillTimer(h, id_);
  running_ = enabled_ && interval_ > 0 && SetTimer(h, id_, interval_, nullptr) != 0;
  Due();
}

void Timer::Due() { due_ = GetTickCount() + interval_; }

// The system keeps its timers on a beat: after a tick that came late the next one comes on the
// beat, however soon after. So the next tick falls due on that beat, the first one after now; a
// tick taken early (another program's, or a system tick a little early) moves the beat on by one
// interval only, so ticks sent at any rate run the timer no more often than its interval.
void Timer::Took(DWORD now) {
  if (interval_ == 0) return;
  const int late = int(now - due_);
  due_ += late < 0 ? interval_ : interval_ * (unsigned(late) / interval_ + 1);
}

void Timer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  Update();
}

void Timer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Update();
}

void Timer::Fire() {
  if (enabled_ && interval_ > 0 && OnTimer) Application::Guard([&] { OnTimer(); });
}

void Timer::Tick(UINT_PTR id) {
  auto it = Timers().find(id);
  if (it == Timers().end()) return;
  Timer* t = it->second;
  // Most of an interval before it falls due: not the system's tick.
  if (int(t->due_ - GetTickCount()) > int(t->interval_ * 3 / 4)) return;
  t->Took(GetTickCount());
  t->Fire();
}

void Timer::FireOverdue() {
  const DWORD now = GetTickCount();
  std::vector<UINT_PTR> late;
  for (auto& [id, t] : Timers())
    if (t->running_ && int(now - t->due_) >= int(std::max(t->interval_, 20u))) late.push_back(id);
  for (UINT_PTR id : late) {
    auto it = Timers().find(id);  // (a timer's handler may end another timer)
    if (it == Timers().end() || !it->second->running_) continue;
    // (The system's tick of the beat that ran here may still wait in the queue: counted from now,
    // it comes most of an interval early and does not run the timer again.)
    it->second->Due();
    it->second->Fire();
  }
}

void Timer::StartAgain() {
  for (auto& [id, t] : Timers()) {
    if (!t->running_) continue;
    t->running_ = false;
    t->Update();
  }
}

}  // namespace tk
