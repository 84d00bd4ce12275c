/*
 * Keeps one INI text in memory, parsed by host::IniFile and held behind a pointer to Impl. Reads
 * and writes act only on that parsed copy, and Serialize turns it back into text. No file is
 * touched except by whoever stores the result. The default constructor parses an empty text, so a
 * new object always has an Impl to use.
 */
#include "platform/profile_text.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "ini.h"
#include "platform/platform.h"

namespace platform {

struct ProfileText::Impl {
  host::IniFile ini;
};

ProfileText::ProfileText() : impl_(new Impl{host::IniFile::Parse("")}) {}
ProfileText::ProfileText(const std::string& text) : impl_(new Impl{host::IniFile::Parse(text)}) {}
ProfileText::~ProfileText() = default;
ProfileText::ProfileText(ProfileText&&) noexcept = default;
ProfileText& ProfileText::operator=(ProfileText&&) noexcept = default;

std::string ProfileText::GetString(const std::string& section, const std::string& key, const char* def,
                                   unsigned long size) const {
  return impl_->ini.ReadValue(section, key, def, size);
}

unsigned int ProfileText::GetInt(const std::string& section, const std::string& key, int def) const {
  // The value is read as text with an empty default and at most 30 characters. ProfileIntFromValue
  // then turns it into a number, or into def when the text gives none.
  return host::ProfileIntFromValue(impl_->ini.ReadValue(section, key, "", 30), def);
}

bool ProfileText::Set(const std::string& section, const std::string& key, const std::string& value) {
  return impl_->ini.SetValue(section, key, value);
}

std::string ProfileText::Serialize() const { return impl_->ini.Serialize(); }

std::string ProfileText::ResolvePath(const std::string& file) {
  // A bare name with no backslash, slash or colon is placed in the Windows directory. When that
  // directory cannot be read, the name is returned unchanged.
  if (file.find_first_of("\\/:") == std::string::npos) {
    std::string dir = WindowsDirectory();
    return dir.empty() ? file : IncludeTrailingBackslash(dir) + file;
  }
  return file;
}

}  // namespace platform
