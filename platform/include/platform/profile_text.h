// A profile (INI) file edited in memory with the rules of the profile functions: reading a value
// gives what ProfileString/ProfileInt would give for the same file, and a series of writes gives
// the text that the same series of WriteProfileValue calls would leave in the file. Lets a program
// read or change many keys of a large file with one read and one write.
#pragma once

#include <memory>
#include <string>

namespace platform {

class ProfileText {
 public:
  ProfileText();                              // an empty (or missing) file
  explicit ProfileText(const std::string& text);
  ~ProfileText();
  ProfileText(ProfileText&&) noexcept;
  ProfileText& operator=(ProfileText&&) noexcept;

  // As ProfileString with a buffer of size characters (value cut to size - 1).
  std::string GetString(const std::string& section, const std::string& key, const char* def,
                        unsigned long size) const;
  // As ProfileInt.
  unsigned int GetInt(const std::string& section, const std::string& key, int def) const;
  // As WriteProfileValue(section, key, value); returns true when the text changed.
  bool Set(const std::string& section, const std::string& key, const std::string& value);
  // The file's text after the writes.
  std::string Serialize() const;

  // The file that the profile functions use for a file name (a bare name lives in the Windows
  // folder).
  static std::string ResolvePath(const std::string& file);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
