/*
 * Turns profile text into an ordered list of sections, each an ordered list of keys, and writes it
 * back with CRLF line ends. Parse always puts the nameless section first, so keys above any header
 * have a home. Lookups trim the name, ignore letter case, and stop at the first match, so a
 * repeated section or key name is only ever seen the first time. SetValue appends a missing
 * section or key at the end. ReadValue and ProfileIntFromValue apply the read-side rules for
 * defaults, quotes, the buffer cut and numbers.
 */
#include "ini.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace platform::host {

bool IsProfileSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x1a;
}

// Two indices close in from both ends and one substr is taken; an all-blank string ends with b ==
// e and gives "".
std::string TrimProfile(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsProfileSpace(s[b])) ++b;
  while (e > b && IsProfileSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

namespace {
// Each byte goes through unsigned char so tolower gets a valid argument for bytes above 127;
// folding follows the current C locale.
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
  // With this nameless section in place, sections is never empty, so back() is valid for the first
  // key.
  f.sections.push_back({});
  size_t pos = 0;
  // A UTF-8 byte order mark is skipped.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    // The '\r' fallback applies only when no '\n' is left anywhere in the text; a CR before an LF
    // is removed by TrimProfile. For example, "a=1\r\nb" gives the lines "a=1" and "b".
    if (nl == std::string::npos) nl = text.find('\r', pos);
    size_t end = nl == std::string::npos ? text.size() : nl + 1;
    std::string line = TrimProfile(text.substr(pos, end - pos));
    pos = end;
    if (line.empty()) continue;
    if (line[0] == '[') {
      // rfind takes the last ']', so "[a]b]" names section "a]b" and any text after it is dropped;
      // a '[' line with no ']' falls through and becomes a key.
      size_t close = line.rfind(']');
      if (close != std::string::npos) {
        // A repeated header still adds a new section; lookups will only ever find the first one.
        f.sections.push_back({TrimProfile(line.substr(1, close - 1)), {}});
        continue;
      }
    }
    IniKey key;
    // The first '=' splits, so "a=b=c" gives name "a" and value "b=c"; the value's trailing blanks
    // were already removed with the line.
    size_t eq = line.find('=');
    if (eq != std::string::npos) {
      key.name = TrimProfile(line.substr(0, eq));
      key.hasValue = true;
      size_t v = eq + 1;
      while (v < line.size() && IsProfileSpace(line[v])) ++v;
      key.value = line.substr(v);
    } else {
      // The whole trimmed line becomes the name, so a line such as ";note" is kept and written
      // back unchanged.
      key.name = line;
    }
    f.sections.back().keys.push_back(std::move(key));
  }
  return f;
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const IniSection& s : sections) {
    // The nameless section gets no header line, and neither does a section whose name trimmed to
    // "".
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

// Only spaces are dropped, not tabs, and one character always stays: "   " gives " ", and a null
// def gives "".
std::string ProfileDefault(const char* def) {
  std::string d = def ? def : "";
  size_t e = d.size();
  while (e > 1 && d[e - 1] == ' ') --e;
  return d.substr(0, e);
}

std::string IniFile::ReadValue(const std::string& section, const std::string& key, const char* def,
                               unsigned long size) const {
  // With size 0 there is no room even for the terminator, so nothing is read.
  if (size == 0) return std::string();
  const IniKey* k = FindKey(section, key);
  std::string v = k && k->hasValue ? k->value : ProfileDefault(def);
  // Example: "'abc'" read with size 100 becomes "abc'" here, is cut to 4 characters, and the
  // closing quote is then popped, giving "abc". "''" gives "". "'a" is not quoted.
  bool quoted = v.size() >= 2 && (v[0] == '\'' || v[0] == '"') && v.back() == v[0];
  if (quoted) v = v.substr(1);
  size_t n = v.size() < size - 1 ? v.size() : size - 1;
  std::string out = v.substr(0, n);
  // The closing quote goes only when the whole value fits.
  if (quoted && size >= v.size() && !out.empty()) out.pop_back();
  return out;
}

bool IniFile::SetValue(const std::string& section, const std::string& key, const std::string& value) {
  size_t lead = 0;
  while (lead < value.size() && IsProfileSpace(value[lead])) ++lead;
  std::string v = value.substr(lead);
  IniSection* s = FindSection(section);
  if (!s) {
    sections.push_back({TrimProfile(section), {}});
    s = &sections.back();
  }
  IniKey* k = FindKey(section, key);
  // A key that has no value is still changed even when the text matches, because it gains "=".
  if (k && k->hasValue && k->value == v) return false;
  if (!k) {
    s->keys.push_back({TrimProfile(key), true, ""});
    k = &s->keys.back();
  }
  k->hasValue = true;
  k->value = v;
  return true;
}

// Only an empty value gives def; a value with no digits, such as "abc", gives 0.
unsigned int ProfileIntFromValue(const std::string& value, int def) {
  if (value.empty()) return static_cast<unsigned>(def);
  const char* p = value.c_str();
  while (*p && static_cast<unsigned char>(*p) <= ' ') ++p;
  bool neg = false;
  if (*p == '+' || *p == '-') { neg = *p == '-'; ++p; }
  unsigned base = 10;
  // Examples: "0x1F" gives 31, "0o17" gives 15, "12abc" gives 12, and "0x" with nothing after it
  // gives 0.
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
    // A digit that is valid letter-wise but too big for the base ends the number, so "0b102" gives
    // 2.
    if (d >= base) break;
    // This wraps modulo 2^32 with no clamp.
    v = v * base + d;
  }
  // Negation happens in unsigned arithmetic: "-5" gives 4294967291.
  return neg ? 0u - v : v;
}

}  // namespace platform::host
