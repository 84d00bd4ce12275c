// The help courier against a viewer that keeps requests as long as a test says (as the help
// viewer keeps a request while its own box about a damaged file is open): the asking thread never
// waits, the order holds, and the program's end waits only as long as it may.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/help_courier.h"

namespace {

using platform::HelpRequest;

// A viewer that writes down each request's context number when it is handed on, and keeps the
// requests whose number is held until the test lets them go.
struct FakeViewer {
  std::mutex m;
  std::condition_variable cv;
  std::vector<uintptr_t> held, reached, answered;
  bool answerNothing = false;  // keeps every request until the test lets all go

  bool Handle(const HelpRequest& r) {
    std::unique_lock<std::mutex> lock(m);
    reached.push_back(r.data);
    cv.notify_all();
    cv.wait(lock, [&] {
      return !answerNothing && std::find(held.begin(), held.end(), r.data) == held.end();
    });
    answered.push_back(r.data);
    cv.notify_all();
    return true;
  }
  void Release(uintptr_t number) {
    std::lock_guard<std::mutex> lock(m);
    held.erase(std::remove(held.begin(), held.end(), number), held.end());
    cv.notify_all();
  }
  void ReleaseAll() {
    std::lock_guard<std::mutex> lock(m);
    held.clear();
    answerNothing = false;
    cv.notify_all();
  }
  // Waits (at most ten seconds, a failure then) until the viewer has been handed `number`.
  bool Reached(uintptr_t number) {
    std::unique_lock<std::mutex> lock(m);
    return cv.wait_for(lock, std::chrono::seconds(10),
                       [&] { return std::find(reached.begin(), reached.end(), number) != reached.end(); });
  }
  std::vector<uintptr_t> Answered() {
    std::lock_guard<std::mutex> lock(m);
    return answered;
  }
};

HelpRequest Request(uintptr_t number, unsigned command = platform::HELP_CONTEXT_) {
  HelpRequest r;
  r.owner = reinterpret_cast<void*>(0x10);
  r.file = "C:\\prog\\prog.hlp";
  r.command = command;
  r.data = number;
  return r;
}

class Courier : public testing::Test {
 protected:
  std::shared_ptr<FakeViewer> viewer = std::make_shared<FakeViewer>();
  std::unique_ptr<platform::HelpCourier> courier = std::make_unique<platform::HelpCourier>(
      [v = viewer](const HelpRequest& r) { return v->Handle(r); });
  void TearDown() override {
    viewer->ReleaseAll();  // a thread still in the viewer's hands ends
    courier.reset();
  }
};

TEST_F(Courier, TheAskingThreadGoesOnWhileTheViewerKeepsARequestAndTheOrderHolds) {
  viewer->held = {1};
  // Sent while the viewer keeps the first: each call comes back at once (were it to wait, the
  // test would wait for ever, as a window thread did).
  EXPECT_TRUE(courier->Send(Request(1)));
  ASSERT_TRUE(viewer->Reached(1));
  for (uintptr_t n : {1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 4}) EXPECT_TRUE(courier->Send(Request(n)));
  EXPECT_FALSE(courier->WaitIdle(0));
  EXPECT_TRUE(viewer->Answered().empty());
  viewer->Release(1);
  ASSERT_TRUE(courier->WaitIdle(10000));
  // F1 pressed again and again asks once, also while the viewer holds that very request; the same
  // topic asked again after another is asked again.
  EXPECT_EQ(viewer->Answered(), (std::vector<uintptr_t>{1, 2, 3, 2, 4}));
}

TEST_F(Courier, TheEndQuitsAfterWhatTheViewerHasAndDropsWhatWaits) {
  struct Case {
    const char* name;
    bool viewerHolds;    // the viewer keeps request 1 (its box is open) but answers others
    bool answersNothing; // the viewer answers nothing at all
    bool finished;
    std::vector<uintptr_t> answered;  // by the end of Finish
  } cases[] = {
      {"a viewer that answers", false, false, true, {1, 2, 3, 99}},
      {"the viewer's box open", true, false, true, {99}},
      {"a viewer that answers nothing", false, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    viewer = std::make_shared<FakeViewer>();
    courier = std::make_unique<platform::HelpCourier>([v = viewer](const HelpRequest& r) { return v->Handle(r); });
    if (c.viewerHolds) viewer->held = {1};
    viewer->answerNothing = c.answersNothing;
    courier->Send(Request(1));
    if (c.viewerHolds || c.answersNothing) ASSERT_TRUE(viewer->Reached(1));
    else ASSERT_TRUE(courier->WaitIdle(10000));
    courier->Send(Request(2));  // still waiting at the end when the viewer keeps 1: dropped
    courier->Send(Request(3));
    if (!c.viewerHolds && !c.answersNothing) ASSERT_TRUE(courier->WaitIdle(10000));
    // The bound is short here; whether it was kept is the result (a Finish that waited on the
    // viewer would not come back at all while it answers nothing).
    EXPECT_EQ(courier->Finish({Request(99, platform::HELP_QUIT_)}, 400), c.finished);
    EXPECT_EQ(viewer->Answered(), c.answered);
    viewer->ReleaseAll();
    courier.reset();
  }
}

TEST_F(Courier, AnEndWithNothingToQuitAndACourierNeverUsedWaitForNothing) {
  EXPECT_TRUE(courier->WaitIdle(0));
  EXPECT_TRUE(courier->Finish({}, 0));
  EXPECT_TRUE(viewer->Answered().empty());
}

TEST(HelpRequests, SameRequestComparesWhatTheViewerIsAsked) {
  const HelpRequest a = Request(5);
  HelpRequest b = a;
  EXPECT_TRUE(platform::SameHelpRequest(a, b));
  b.file = "other.hlp";
  EXPECT_FALSE(platform::SameHelpRequest(a, b));
  b = a;
  b.owner = nullptr;
  EXPECT_FALSE(platform::SameHelpRequest(a, b));
  b = a;
  b.command = platform::HELP_QUIT_;
  EXPECT_FALSE(platform::SameHelpRequest(a, b));
  b = a;
  b.hasWinPos = true;
  EXPECT_FALSE(platform::SameHelpRequest(a, b));
  HelpRequest c = b;
  c.winPos.x = 512;
  EXPECT_FALSE(platform::SameHelpRequest(b, c));
  c = b;
  c.keyword = "disk";
  EXPECT_FALSE(platform::SameHelpRequest(b, c));
}

}  // namespace
