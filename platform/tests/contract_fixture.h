// A scratch folder for the contract tests, with full Windows-style paths on both backends.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/testing.h"

class ContractFolder : public testing::Test {
 protected:
  // The folder is named after the running test and made a full path. It is wiped before it is
  // made, so leftovers of an earlier failed run cannot make MakeDirectory fail.
  void SetUp() override {
    dir_ = platform::FullPath(std::string("contract_") +
                              testing::UnitTest::GetInstance()->current_test_info()->name());
    wipe();
    ASSERT_TRUE(platform::MakeDirectory(dir_)) << dir_;
  }
  void TearDown() override { wipe(); }

  // path("") gives the folder with a trailing backslash, which tests use for the folder itself.
  std::string path(const std::string& name) const { return dir_ + "\\" + name; }
  void write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileAtomic(path(name), bytes));
  }
  std::string read(const std::string& name) {
    std::string s;
    EXPECT_TRUE(platform::ReadWholeFile(path(name), s)) << name;
    return s;
  }

 private:
  // Files go first, with read-only cleared so that deletion succeeds. Then each subfolder has its
  // files removed before it is removed, which reaches one level down. The folder itself is removed
  // last, once it is empty.
  void wipe() {
    for (const std::string& n : platform::FindFiles(dir_ + "\\*")) {
      platform::SetReadOnly(dir_ + "\\" + n, false);
      platform::RemoveFile(dir_ + "\\" + n);
    }
    for (const std::string& n : platform::FindFiles(dir_ + "\\*", true)) {
      for (const std::string& m : platform::FindFiles(dir_ + "\\" + n + "\\*")) platform::RemoveFile(dir_ + "\\" + n + "\\" + m);
      removeDir(dir_ + "\\" + n);
    }
    removeDir(dir_);
  }
  static void removeDir(const std::string& d) { platform::RemoveFolder(d); }
  std::string dir_;
};
