// Whole-file access to a profile file for the deck routines: one read and one atomic write instead
// of a profile-function call (and a whole-file rewrite) per key.
#pragma once

#include <string>

#include "platform/profile_text.h"

namespace cw {

// Flushes the profile functions' cache of file, then reads it (a missing file reads as empty).
platform::ProfileText LoadProfile(const std::string& file);
// Writes the text of doc to file through a temporary file; false when the write failed (the old
// file is then untouched).
bool SaveProfile(const std::string& file, const platform::ProfileText& doc);
// Writes text to file through a temporary file and tells the profile functions' cache.
bool ReplaceFile(const std::string& file, const std::string& text);

}  // namespace cw
