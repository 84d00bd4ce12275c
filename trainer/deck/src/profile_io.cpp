/*
 * Reads a profile file whole into platform::ProfileText and writes one back atomically, calling
 * WriteProfileValue with only the file name before reading and around each write.
 */
#include "deck/profile_io.h"

#include "platform/platform.h"

namespace cw {

platform::ProfileText LoadProfile(const std::string& file) {
  platform::WriteProfileValue(nullptr, nullptr, nullptr, file.c_str());
  std::string text;
  // A file that cannot be read yields an empty document rather than a failure.
  if (!platform::ReadWholeFile(platform::ProfileText::ResolvePath(file), text)) text.clear();
  return platform::ProfileText(text);
}

bool ReplaceFile(const std::string& file, const std::string& text) {
  platform::WriteProfileValue(nullptr, nullptr, nullptr, file.c_str());
  bool ok = platform::WriteFileAtomic(platform::ProfileText::ResolvePath(file), text);
  platform::WriteProfileValue(nullptr, nullptr, nullptr, file.c_str());
  return ok;
}

bool SaveProfile(const std::string& file, const platform::ProfileText& doc) {
  return ReplaceFile(file, doc.Serialize());
}

}  // namespace cw
