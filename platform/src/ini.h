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
  const IniKey* FindKey(const std::string& section, const std::string& key) const {
    return const_cast<IniFile*>(this)->FindKey(section, key);
  }
  // A value as read back through a buffer of `size` characters: the default (def, trailing blanks
  // dropped) when the key is missing or has no "=", matching quotes removed, cut to size - 1.
  std::string ReadValue(const std::string& section, const std::string& key, const char* def,
                        unsigned long size) const;
  // Writes a value (leading blanks dropped), adding the section and key at the end when missing.
  // Returns false when the key already held that value.
  bool SetValue(const std::string& section, const std::string& key, const std::string& value);
};

// The integer the profile functions read from a value: leading blanks, an optional sign, then
// decimal (or 0x, 0o, 0b) digits up to the first other character; def when the value is empty.
unsigned int ProfileIntFromValue(const std::string& value, int def);
// The default of a read as the profile functions use it: trailing blanks dropped.
std::string ProfileDefault(const char* def);

bool IsProfileSpace(char c);  // white space or Ctrl+Z
std::string TrimProfile(const std::string& s);

}  // namespace platform::host
