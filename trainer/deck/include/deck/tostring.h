// TOstring: the trainer's text builder, in two forms.
//   - Bounded (TOstring(capacity)): the capacity is fixed when it is made; whatever would not fit
//     is dropped without notice, and the buffer never moves. For the values of a stored format
//     (a data-file value of its fixed width, a history line).
//   - Fitted (TOstring()): sized for what it holds. It grows with each append and keeps every
//     character, AddString too (the whole string, up to a NUL). Every message, caption and status
//     text is built this way, so that none is ever cut, whatever a path or a pair holds.
#pragma once

#include <cstdint>
#include <string>

namespace cw {

class TOstring {
 public:
  explicit TOstring(uint16_t capacity);
  TOstring();  // fitted
  virtual ~TOstring();
  TOstring(const TOstring&) = delete;
  TOstring& operator=(const TOstring&) = delete;

  // Appends the characters of text that fit (at most Capacity minus the current length; all of
  // them when fitted).
  virtual void AddPChar(const char* text);
  // Appends the first 255 characters of s (the part before a NUL when s holds one); fitted, all
  // of s up to a NUL.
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

  uint16_t Capacity() const { return capacity_; }  // 0 when fitted
  bool Fitted() const { return fitted_; }
  std::string Str() const { return std::string(GetPChar()); }

 private:
  char* buffer_;
  uint16_t capacity_;
  bool fitted_ = false;
  size_t room_ = 0;  // fitted: the characters the buffer holds now
};

}  // namespace cw
