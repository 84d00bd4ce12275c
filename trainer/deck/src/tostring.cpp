/*
 * Builds a NUL-terminated C string by appending text, numbers and hex digits. With fitted_ clear,
 * appends stop once the string holds capacity_ characters; the default constructor sets fitted_
 * and starts a 64-byte buffer that grows on demand. Every Add method ends in AddPChar, which
 * appends at the current strlen, so no length is stored.
 */
#include "deck/tostring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace cw {

TOstring::TOstring(uint16_t capacity) : buffer_(new char[size_t(capacity) + 1]), capacity_(capacity) {
  buffer_[0] = '\0';
}

// capacity_ stays 0 because the fitted path measures against room_, the usable characters, one
// fewer than the allocation.
TOstring::TOstring() : buffer_(new char[64]), capacity_(0), fitted_(true), room_(63) { buffer_[0] = '\0'; }

TOstring::~TOstring() { delete[] buffer_; }

void TOstring::AddPChar(const char* text) {
  if (!text) return;
  size_t len = std::strlen(buffer_);
  if (fitted_) {
    const size_t add = std::strlen(text);
    if (len + add > room_) {
      // Grows to what it holds (at least doubling, so that a long series of appends stays cheap).
      const size_t room = std::max(len + add, room_ * 2);
      char* grown = new char[room + 1];
      std::memcpy(grown, buffer_, len + 1);
      delete[] buffer_;
      buffer_ = grown;
      room_ = room;
    }
    std::memcpy(buffer_ + len, text, add + 1);
    return;
  }
  // Copies at most capacity_ - len characters, so the extra byte always holds the NUL; e.g.
  // capacity 5 holding "abc" plus "defg" keeps "abcde".
  size_t room = capacity_ - len;
  size_t n = 0;
  while (n < room && text[n] != '\0') ++n;
  std::memcpy(buffer_ + len, text, n);
  buffer_[len + n] = '\0';
}

void TOstring::AddString(const std::string& s) {
  size_t n = 0;
  while (n < s.size() && (fitted_ || n < 255) && s[n] != '\0') ++n;
  std::string cut = s.substr(0, n);
  AddPChar(cut.c_str());
}

void TOstring::AddOString(const TOstring& other) { AddPChar(other.GetPChar()); }

void TOstring::AddInteger(int32_t value, int32_t width) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
  std::string s = digits;
  if (width > 0 && s.size() < size_t(width)) s.insert(0, size_t(width) - s.size(), ' ');
  AddString(s);
}

void TOstring::AddLongInt(int32_t value, int32_t width) { AddInteger(value, width); }

// Decimals are clamped to 0..18. When the scaled value fits, digits come from integer rounding:
// 0.05 with 2 decimals scales to 5, pads to "005" and becomes "0.05", while -0.004 rounds to 0
// units and prints "0.00" with no sign.
void TOstring::AddReal(double value, int32_t width, int32_t decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 18) decimals = 18;
  std::string s;
  double scale = std::pow(10.0, decimals);
  double scaled = value * scale;
  if (std::isfinite(scaled) && std::fabs(scaled) < 9e18) {
    // To the nearest last digit, halves away from zero, the same on every C library.
    long long units = std::llround(scaled);
    // Unsigned arithmetic, so negating the units cannot overflow.
    unsigned long long mag = units < 0 ? 0ull - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    std::string digits = std::to_string(mag);
    if (decimals > 0) {
      if (digits.size() <= size_t(decimals)) digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
      digits.insert(digits.size() - size_t(decimals), ".");
    }
    s = (units < 0 ? "-" : "") + digits;
  } else {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(decimals), value);
    s = buf;
  }
  if (width > 0 && s.size() < size_t(width) && width < 1000) s.insert(0, size_t(width) - s.size(), ' ');
  AddString(s);
}

void TOstring::AddHexByte(uint8_t b) {
  static const char kDigits[] = "0123456789ABCDEF";
  char s[3] = {kDigits[b >> 4], kDigits[b & 15], '\0'};
  AddPChar(s);
}

void TOstring::AddHexWord(uint16_t w) {
  AddHexByte(uint8_t(w >> 8));
  AddHexByte(uint8_t(w & 0xFF));
}

void TOstring::Clear() { buffer_[0] = '\0'; }

uint32_t TOstring::Len() const { return uint32_t(std::strlen(buffer_)); }

void TOstring::NewLine() { AddString("\r\n"); }

const char* TOstring::GetPChar() const { return buffer_; }

}  // namespace cw
