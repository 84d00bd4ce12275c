/*
 * Keeps a profile file's text parsed in memory behind Impl, so that no file is touched by reads
 * and writes until Serialize returns the whole text. GetString falls back to the trimmed default
 * when the key is missing or has no value, and readBack then cuts either one as a buffer of the
 * given size would. GetInt parses what GetString gives, and Set edits only the parsed sections and
 * keys.
 */
#include "platform/profile_text.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/ini.h"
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

namespace {
// A null default reads as empty. Trailing blanks go, but the first character stays, so three
// blanks give one.
std::string stripTrailingBlanks(const char* def) {
  std::string d = def ? def : "";
  size_t e = d.size();
  while (e > 1 && d[e - 1] == ' ') --e;
  return d.substr(0, e);
}

// The value as read back through a buffer of size characters: cut to size - 1, a value in
// matching quotes loses them (the closing quote stays when the buffer cuts the text).
std::string readBack(const std::string& value, unsigned long size) {
  if (size == 0) return std::string();
  std::string v = value;
  // For "abc" with size 256, the leading quote goes here and the closing one is popped below,
  // giving abc. With size 3, only ab is kept and nothing is popped.
  bool quoted = v.size() >= 2 && (v[0] == '\'' || v[0] == '"') && v.back() == v[0];
  if (quoted) v = v.substr(1);
  size_t n = v.size() < size - 1 ? v.size() : size - 1;
  std::string out = v.substr(0, n);
  if (quoted && size >= v.size() && !out.empty()) out.pop_back();
  return out;
}
}  // namespace

std::string ProfileText::GetString(const std::string& section, const std::string& key, const char* def,
                                   unsigned long size) const {
  host::IniKey* k = impl_->ini.FindKey(section, key);
  return readBack(k && k->hasValue ? k->value : stripTrailingBlanks(def), size);
}

unsigned int ProfileText::GetInt(const std::string& section, const std::string& key, int def) const {
  // A missing key or an empty value gives def, while text without digits gives 0.
  std::string s = GetString(section, key, "", 30);
  if (s.empty()) return static_cast<unsigned>(def);
  const char* p = s.c_str();
  while (*p && static_cast<unsigned char>(*p) <= ' ') ++p;
  bool neg = false;
  if (*p == '+' || *p == '-') { neg = *p == '-'; ++p; }
  unsigned base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) { base = 16; p += 2; }
  else if (p[0] == '0' && (p[1] == 'o' || p[1] == 'O')) { base = 8; p += 2; }
  else if (p[0] == '0' && (p[1] == 'b' || p[1] == 'B')) { base = 2; p += 2; }
  uint32_t v = 0;
  for (;; ++p) {
    unsigned d;
    char c = *p;
    if (c >= '0' && c <= '9') d = unsigned(c - '0');
    else if (c >= 'a' && c <= 'f') d = unsigned(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') d = unsigned(c - 'A' + 10);
    else break;
    // A digit outside the base ends the number: 0b102 gives 2 and 12abc gives 12.
    if (d >= base) break;
    v = v * base + d;
  }
  // Overflow wraps in 32 bits, and -0x1F gives 0u - 31, that is 4294967265.
  return neg ? 0u - v : v;
}

bool ProfileText::Set(const std::string& section, const std::string& key, const std::string& value) {
  host::IniFile& ini = impl_->ini;
  size_t lead = 0;
  while (lead < value.size() && host::IsProfileSpace(value[lead])) ++lead;
  std::string v = value.substr(lead);
  host::IniSection* s = ini.FindSection(section);
  if (!s) {
    ini.sections.push_back({host::TrimProfile(section), {}});
    s = &ini.sections.back();
  }
  host::IniKey* k = ini.FindKey(section, key);
  // The comparison comes after leading space is stripped, so rewriting the same value with extra
  // leading blanks reports no change.
  if (k && k->hasValue && k->value == v) return false;
  if (!k) {
    s->keys.push_back({host::TrimProfile(key), true, ""});
    k = &s->keys.back();
  }
  k->hasValue = true;
  k->value = v;
  return true;
}

std::string ProfileText::Serialize() const { return impl_->ini.Serialize(); }

std::string ProfileText::ResolvePath(const std::string& file) {
  // A bare name goes in the Windows folder, or stays as it is when that folder cannot be found.
  if (file.find_first_of("\\/:") == std::string::npos) {
    std::string dir = WindowsDirectory();
    return dir.empty() ? file : IncludeTrailingBackslash(dir) + file;
  }
  return file;
}

}  // namespace platform
