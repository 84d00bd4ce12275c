/*
 * Reads profile text into sections of keys, writes it back with CRLF line ends, and finds sections
 * and keys while ignoring letter case. Parse goes line by line, trimming each line. Lines before
 * the first header go to the nameless section 0, and each header starts a new section. FindSection
 * and FindKey return pointers into the vectors, which become invalid once those vectors grow.
 */
#include "ini.h"

#include <cctype>
#include <cstring>

namespace platform::host {

bool IsProfileSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x1a;
}

std::string TrimProfile(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsProfileSpace(s[b])) ++b;
  while (e > b && IsProfileSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

namespace {
bool equalNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

IniFile IniFile::Parse(const std::string& text) {
  IniFile f;
  f.sections.push_back({});
  size_t pos = 0;
  // A UTF-8 byte order mark is skipped.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    // When no "\n" remains, a "\r" ends the line instead, so text with only CR line ends still
    // splits line by line.
    if (nl == std::string::npos) nl = text.find('\r', pos);
    size_t end = nl == std::string::npos ? text.size() : nl + 1;
    std::string line = TrimProfile(text.substr(pos, end - pos));
    pos = end;
    if (line.empty()) continue;
    if (line[0] == '[') {
      // The name ends at the last "]", and anything after it is dropped. A "[" line with no "]"
      // falls through and is read as a key.
      size_t close = line.rfind(']');
      if (close != std::string::npos) {
        // Example: "[x]" has close 2, giving substr(1, 1) = "x".
        f.sections.push_back({TrimProfile(line.substr(1, close - 1)), {}});
        continue;
      }
    }
    IniKey key;
    size_t eq = line.find('=');
    if (eq != std::string::npos) {
      key.name = TrimProfile(line.substr(0, eq));
      key.hasValue = true;
      size_t v = eq + 1;
      while (v < line.size() && IsProfileSpace(line[v])) ++v;
      key.value = line.substr(v);
    } else {
      // A line without "=" becomes a key whose name is the whole trimmed line.
      key.name = line;
    }
    f.sections.back().keys.push_back(std::move(key));
  }
  return f;
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const IniSection& s : sections) {
    // The nameless section is written without a header.
    if (!s.name.empty()) out += "[" + s.name + "]\r\n";
    for (const IniKey& k : s.keys) {
      out += k.name;
      if (k.hasValue) out += "=" + k.value;
      out += "\r\n";
    }
  }
  return out;
}

IniSection* IniFile::FindSection(const std::string& name) {
  std::string want = TrimProfile(name);
  // The first matching section wins, so later duplicates are never found.
  for (IniSection& s : sections)
    if (equalNoCase(s.name, want)) return &s;
  return nullptr;
}

IniKey* IniFile::FindKey(const std::string& section, const std::string& key) {
  IniSection* s = FindSection(section);  // only the first section of that name is searched
  if (!s) return nullptr;
  std::string want = TrimProfile(key);
  for (IniKey& k : s->keys)
    if (equalNoCase(k.name, want)) return &k;
  return nullptr;
}

}  // namespace platform::host
