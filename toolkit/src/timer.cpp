// Timers of the window thread, delivered to the application's helper window.
#include <map>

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
  if (it != Timers().end()) it->second->Fire();
}

}  // namespace tk
