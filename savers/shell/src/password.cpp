/*
 * Checks and stores the saver password, kept either as plain text or as an iterated salted digest:
 * a mark, then the count, the base64 salt and the base64 digest, with '$' between them. Classify
 * tells the forms apart. Matches and MakeStored upper-case a scratch copy of the entry before
 * deriving, so both forms ignore case, and that copy is wiped when they return. CheckChange gives
 * the order of checks used when the password is changed.
 */
#include "saver/password.h"

#include <cstring>

namespace saver {
namespace password {

const char* const kChangeTitle = "Change Password";

std::string OldWrongText() {
  return std::string("The value for Old Password is not correct.") + "\r\r" +
         "Check your screen saver password, and then try again.";
}

std::string MismatchText() {
  return std::string("The Values for New Password and Retype New") + "\r" + "Password do not match." +
         "\r\r" + "Try again.";
}

namespace {
// Letters a-z and the bytes 0xE0 to 0xFE, except 0xF7, move down by 0x20; every other byte stays
// as it is.
char UpperChar(char ch) {
  unsigned char c = static_cast<unsigned char>(ch);
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char>(c - 0x20);
  return ch;
}
}  // namespace

void UpperCaseInPlace(std::string& s) {
  for (char& ch : s) ch = UpperChar(ch);
}

std::string UpperCase(const std::string& s) {
  std::string r = s;
  UpperCaseInPlace(r);
  return r;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

void Wipe(std::string& text) {
  text.resize(text.capacity());  // within the capacity: the same buffer, now all of it
  SecureWipe(&text[0], text.size());
  text.clear();
}

void Wipe(std::vector<uint8_t>& bytes) {
  bytes.resize(bytes.capacity());
  if (!bytes.empty()) SecureWipe(bytes.data(), bytes.size());
  bytes.clear();
}

namespace {
const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// strchr also finds the terminating zero, so '\0' is excluded separately; a character's index in
// the alphabet is its 6-bit value.
int B64Value(char c) {
  const char* p = std::strchr(kB64, c);
  return (c != '\0' && p) ? static_cast<int>(p - kB64) : -1;
}

// Accepts 1 to 10 digits with no leading zero ("0" itself passes) and at most 4294967295; ten
// digits always fit the 64-bit sum.
bool ParseCount(const std::string& s, uint32_t& out) {
  if (s.empty() || s.size() > 10) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned>(c - '0');
  }
  if (s.size() > 1 && s[0] == '0') return false;
  if (v > 0xFFFFFFFFull) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

// Every byte pair is combined before the verdict, so the time taken does not depend on where the
// first difference lies.
bool ConstantTimeEqual(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a.size() != b.size()) return false;
  uint8_t diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<uint8_t>(a[i] ^ b[i]);
  return diff == 0;
}
}  // namespace

// Three bytes give four characters; a tail of one byte gives two characters and "==", a tail of
// two bytes three characters and "=", so 5 bytes give 8 characters.
std::string Base64Encode(const std::vector<uint8_t>& b) {
  std::string out;
  size_t i = 0;
  for (; i + 2 < b.size(); i += 3) {
    uint32_t v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
    out += kB64[(v >> 18) & 63];
    out += kB64[(v >> 12) & 63];
    out += kB64[(v >> 6) & 63];
    out += kB64[v & 63];
  }
  if (i + 1 == b.size()) {
    uint32_t v = b[i] << 16;
    out += kB64[(v >> 18) & 63];
    out += kB64[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == b.size()) {
    uint32_t v = (b[i] << 16) | (b[i + 1] << 8);
    out += kB64[(v >> 18) & 63];
    out += kB64[(v >> 12) & 63];
    out += kB64[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

bool Base64Decode(const std::string& t, std::vector<uint8_t>& out) {
  out.clear();
  if (t.size() % 4 != 0) return false;
  for (size_t i = 0; i < t.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = t[i + k];
      // '=' is accepted only in the last group and only in its third or fourth place; each one
      // drops a byte from that group's three, so a group ending in "==" gives one byte.
      if (c == '=' && i + 4 == t.size() && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      if (pad) return false;  // data after padding
      v[k] = B64Value(c);
      if (v[k] < 0) return false;
    }
    uint32_t w = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out.push_back(static_cast<uint8_t>(w >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(w >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(w));
  }
  return true;
}

// parsed is written only for the Hashed form. After the mark, the text needs exactly two '$', a
// count within the iteration limits, a salt of at least kSaltBytes and a digest of exactly
// kDigestBytes; any failure gives Malformed.
Form Classify(const std::string& stored, Hashed* parsed) {
  if (stored.empty()) return Form::Empty;
  const size_t markLen = std::strlen(kMark);
  if (stored.compare(0, markLen, kMark) != 0) return Form::Plain;
  // <iterations>$<salt>$<digest>
  std::string rest = stored.substr(markLen);
  size_t d1 = rest.find('$');
  if (d1 == std::string::npos) return Form::Malformed;
  size_t d2 = rest.find('$', d1 + 1);
  if (d2 == std::string::npos || rest.find('$', d2 + 1) != std::string::npos) return Form::Malformed;
  Hashed h;
  if (!ParseCount(rest.substr(0, d1), h.iterations)) return Form::Malformed;
  if (h.iterations < kMinIterations || h.iterations > kMaxIterations) return Form::Malformed;
  if (!Base64Decode(rest.substr(d1 + 1, d2 - d1 - 1), h.salt) || h.salt.size() < kSaltBytes)
    return Form::Malformed;
  if (!Base64Decode(rest.substr(d2 + 1), h.digest) || h.digest.size() != kDigestBytes) return Form::Malformed;
  if (parsed) *parsed = std::move(h);
  return Form::Hashed;
}

std::string Format(const Hashed& h) {
  return std::string(kMark) + std::to_string(h.iterations) + "$" + Base64Encode(h.salt) + "$" +
         Base64Encode(h.digest);
}

// An entry over kMaxLength fails before any work, and a Malformed value or a missing or failing
// deriver never matches.
bool Matches(const std::string& stored, const std::string& entry, const Deriver& derive) {
  if (entry.size() > kMaxLength) return false;
  Hashed h;
  switch (Classify(stored, &h)) {
    case Form::Empty:
      return entry.empty();
    case Form::Plain:
      return EqualIgnoringCase(stored, entry);
    case Form::Malformed:
      return false;
    case Form::Hashed:
      break;
  }
  if (!derive) return false;
  std::string upper = entry;
  WipeOnExit wipeUpper(upper);
  UpperCaseInPlace(upper);
  std::vector<uint8_t> out(h.digest.size());
  const bool match = derive(upper, h.salt, h.iterations, out) && ConstantTimeEqual(out, h.digest);
  Wipe(out);
  return match;
}

bool MakeStored(const std::string& entry, const Deriver& derive, const RandomSource& random, std::string& out,
                uint32_t iterations) {
  // An empty entry stores an empty value, which Classify reads as Empty, so afterwards only an
  // empty entry matches.
  if (entry.empty()) {
    out.clear();
    return true;
  }
  if (entry.size() > kMaxLength || !derive || !random) return false;
  Hashed h;
  h.iterations = iterations;
  h.salt.resize(kSaltBytes);
  // A fresh salt on each call makes two stores of the same entry differ.
  if (!random(h.salt.data(), h.salt.size())) return false;
  h.digest.resize(kDigestBytes);
  std::string upper = entry;
  WipeOnExit wipeUpper(upper);
  UpperCaseInPlace(upper);
  if (!derive(upper, h.salt, h.iterations, h.digest)) return false;
  out = Format(h);
  return true;
}

ChangeCheck CheckChange(const std::string& stored, const std::string& oldEntry, const std::string& newEntry,
                        const std::string& retype, const Deriver& derive) {
  // The old password is checked first, so a mismatch of the new ones is reported only once the old
  // one is right.
  if (!Matches(stored, oldEntry, derive)) return ChangeCheck::OldWrong;
  if (!EqualIgnoringCase(newEntry, retype)) return ChangeCheck::Mismatch;
  return ChangeCheck::Accept;
}

#ifndef _WIN32
// Volatile stores keep the zeroing from being dropped as dead writes. On this build, derivation
// and random bytes always fail, so MakeStored fails for any non-empty entry and a Hashed value
// never matches.
void SecureWipe(void* bytes, size_t count) {
  volatile unsigned char* p = static_cast<volatile unsigned char*>(bytes);
  while (count--) *p++ = 0;
}

Deriver SystemDeriver() {
  return [](const std::string&, const std::vector<uint8_t>&, uint32_t, std::vector<uint8_t>&) { return false; };
}
RandomSource SystemRandom() {
  return [](uint8_t*, size_t) { return false; };
}
#endif

}  // namespace password
}  // namespace saver
