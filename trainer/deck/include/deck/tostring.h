// TOstring: the trainer's bounded text builder. Its capacity is fixed when it is made; whatever
// would not fit is dropped without notice, and the buffer never moves.
#pragma once

#include <cstdint>
#include <string>

namespace cw {

class TOstring {
 public:
  explicit TOstring(uint16_t capacity);
  virtual ~TOstring();
  TOstring(const TOstring&) = delete;
  TOstring& operator=(const TOstring&) = delete;

  // Appends the characters of text that fit (at most Capacity minus the current length).
  virtual void AddPChar(const char* text);
  // Appends the first 255 characters of s (the part before a NUL when s holds one).
  virtual void AddString(const std::string& s);
  virtual void AddOString(const TOstring& other);
  // Decimal, right-aligned in width with blanks; never cut to the width.
  virtual void AddInteger(int32_t value, int32_t width);
  virtual void AddLongInt(int32_t value, int32_t width);
  // Fixed point with decimals digits after the point, right-aligned in width.
  virtual void AddReal(double value, int32_t width, int32_t decimals);
  virtual void AddHexByte(uint8_t b);
  virtual void AddHexWord(uint16_t w);
  virtual void Clear();
  virtual uint32_t Len() const;
  virtual void NewLine();
  virtual const char* GetPChar() const;

  uint16_t Capacity() const { return capacity_; }
  std::string Str() const { return std::string(GetPChar()); }

 private:
  char* buffer_;
  uint16_t capacity_;
};

}  // namespace cw
