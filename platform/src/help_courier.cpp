// The courier's thread: one lane (a queue and the thread that empties it) at a time; a lane whose
// request the viewer holds at the program's end is left to finish alone.
#include "platform/help_courier.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {

bool SameHelpRequest(const HelpRequest& a, const HelpRequest& b) {
  const HelpWinPos &p = a.winPos, &q = b.winPos;
  return a.owner == b.owner && a.file == b.file && a.command == b.command && a.data == b.data &&
         a.keyword == b.keyword && a.hasWinPos == b.hasWinPos &&
         (!a.hasWinPos || (p.structSize == q.structSize && p.x == q.x && p.y == q.y && p.dx == q.dx &&
                           p.dy == q.dy && p.show == q.show && p.member[0] == q.member[0] &&
                           p.member[1] == q.member[1]));
}

struct HelpCourier::Lane {
  std::mutex m;
  std::condition_variable work;  // a request came, or the lane is to end
  std::condition_variable done;  // a request was handed on
  std::deque<HelpRequest> waiting;
  bool busy = false;  // the viewer holds a request of this lane
  HelpRequest held;   // that request
  bool stop = false;
  Deliver deliver;

  bool Idle() const { return waiting.empty() && !busy; }

  static void Run(const std::shared_ptr<Lane>& lane) {
    std::unique_lock<std::mutex> lock(lane->m);
    for (;;) {
      lane->work.wait(lock, [&] { return lane->stop || !lane->waiting.empty(); });
      if (lane->stop) return;
      lane->held = std::move(lane->waiting.front());
      lane->waiting.pop_front();
      lane->busy = true;
      const HelpRequest request = lane->held;
      lock.unlock();
      lane->deliver(request);  // as long as the viewer takes
      lock.lock();
      lane->busy = false;
      lane->done.notify_all();
    }
  }
  // Ends the lane after the request it is handing on, if any; the rest is dropped.
  void End() {
    std::lock_guard<std::mutex> lock(m);
    stop = true;
    waiting.clear();
    work.notify_all();
  }
};

HelpCourier::HelpCourier(Deliver deliver) : deliver_(std::move(deliver)) {}

HelpCourier::~HelpCourier() {
  if (lane_) lane_->End();
}

std::shared_ptr<HelpCourier::Lane> HelpCourier::NewLane() {
  auto lane = std::make_shared<Lane>();
  lane->deliver = deliver_;
  try {
    std::thread(&Lane::Run, lane).detach();  // the thread keeps its lane alive
  } catch (const std::system_error&) {
    return nullptr;
  }
  return lane;
}

bool HelpCourier::Send(const HelpRequest& request) {
  if (!lane_ && !(lane_ = NewLane())) return false;
  std::lock_guard<std::mutex> lock(lane_->m);
  const HelpRequest* last = !lane_->waiting.empty() ? &lane_->waiting.back() : lane_->busy ? &lane_->held : nullptr;
  if (!last || !SameHelpRequest(*last, request)) {
    lane_->waiting.push_back(request);
    lane_->work.notify_one();
  }
  return true;
}

bool HelpCourier::Finish(const std::vector<HelpRequest>& last, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now(), end = start + std::chrono::milliseconds(timeoutMs);
  if (lane_) {
    std::unique_lock<std::mutex> lock(lane_->m);
    lane_->waiting.clear();
    const bool free = lane_->done.wait_until(lock, start + std::chrono::milliseconds(timeoutMs / 2),
                                             [&] { return !lane_->busy; });
    lock.unlock();
    if (!free) {
      lane_->End();  // the viewer holds its request: that lane ends when the viewer lets it go
      lane_.reset();
    }
  }
  if (last.empty()) return true;
  if (!lane_ && !(lane_ = NewLane())) return false;
  std::unique_lock<std::mutex> lock(lane_->m);
  for (const HelpRequest& r : last) lane_->waiting.push_back(r);
  lane_->work.notify_one();
  return lane_->done.wait_until(lock, end, [&] { return lane_->Idle(); });
}

bool HelpCourier::WaitIdle(int timeoutMs) {
  if (!lane_) return true;
  std::unique_lock<std::mutex> lock(lane_->m);
  return lane_->done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return lane_->Idle(); });
}

}  // namespace platform
