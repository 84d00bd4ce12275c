// The optional system calls: every entry names a call a current system has (a misspelt name would
// leave it empty and send every caller down its older way), and a test can put a table of its own
// in the table's place and the system's back.
#include <gtest/gtest.h>

#include "platform/win32_calls.h"

namespace {

TEST(OptionalCalls, AreFoundOnACurrentSystemAndReplaceableForATest) {
  using platform::win32::Optional;
  const platform::win32::OptionalCalls own = Optional();
  auto found = [](auto entry, const char* name) { EXPECT_NE(entry, nullptr) << name; };
  found(own.GlobalMemoryStatusEx, "GlobalMemoryStatusEx");
  found(own.GetSystemTimes, "GetSystemTimes");
  found(own.K32GetPerformanceInfo, "K32GetPerformanceInfo");
  found(own.GetSystemFileCacheSize, "GetSystemFileCacheSize");
  found(own.GetDiskFreeSpaceExA, "GetDiskFreeSpaceExA");
  // The memory status through the table: this machine's.
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  ASSERT_TRUE(own.GlobalMemoryStatusEx(&status));
  EXPECT_GT(status.ullTotalPhys, 0u);

  {
    platform::win32::ScopedOptionalCalls older{platform::win32::OptionalCalls{}};
    EXPECT_EQ(Optional().GlobalMemoryStatusEx, nullptr);
    EXPECT_EQ(Optional().GetDiskFreeSpaceExA, nullptr);
  }
  EXPECT_EQ(Optional().GlobalMemoryStatusEx, own.GlobalMemoryStatusEx);
  EXPECT_EQ(Optional().GetDiskFreeSpaceExA, own.GetDiskFreeSpaceExA);
}

}  // namespace
