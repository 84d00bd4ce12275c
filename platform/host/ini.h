// Profile files as the Win32 profile functions see them (the behaviour of Wine's implementation,
// which the contract tests hold both backends to).
#pragma once

#include <string>
#include <vector>

namespace platform::host {

struct IniKey {
  std::string name;
  bool hasValue = false;  // a line without "=" is a key without a value
  std::string value;
};
struct IniSection {
  std::string name;  // "" for lines before the first section header
  std::vector<IniKey> keys;
};
struct IniFile {
  std::vector<IniSection> sections;  // sections[0] is always the nameless one
  static IniFile Parse(const std::string& text);
  std::string Serialize() const;
  IniSection* FindSection(const std::string& name);     // name trimmed, letter case ignored
  IniKey* FindKey(const std::string& section, const std::string& key);
};

bool IsProfileSpace(char c);  // white space or Ctrl+Z
std::string TrimProfile(const std::string& s);

}  // namespace platform::host
