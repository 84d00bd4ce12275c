// The saver password: the rule that checks an entry against the stored value, and the stored form.
//
// Stored form of a new password (one line, at most 127 characters):
//   $pbkdf2-sha256$<iterations>$<salt, Base64>$<digest, Base64>
// PBKDF2 with HMAC-SHA-256 over the password upper-cased, a random 16-byte salt and a 32-byte
// digest. A value that does not begin with the mark is a password in plain text written by an
// earlier version; an empty value means no password. A value with the mark that does not parse,
// or names an iteration count outside [kMinIterations, kMaxIterations], matches nothing.
//
// An entry is at most kMaxLength characters, as many as a password box takes; a longer one (put
// into a box from outside) never matches and is turned away before any work that grows with its
// length. Every copy of an entry made here is wiped before its memory is given back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace saver {
namespace password {

constexpr const char* kMark = "$pbkdf2-sha256$";
constexpr uint32_t kIterations = 200000;
constexpr uint32_t kMinIterations = 1000;
constexpr uint32_t kMaxIterations = 1000000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kDigestBytes = 32;
constexpr size_t kMaxLength = 20;        // characters a password box takes
constexpr size_t kMaxStoredLength = 127; // the settings reader's limit

// PBKDF2-HMAC-SHA-256(password, salt, iterations) into out (its size is the wanted length).
using Deriver = std::function<bool(const std::string& password, const std::vector<uint8_t>& salt,
                                   uint32_t iterations, std::vector<uint8_t>& out)>;
// Fills the buffer with random bytes from the system.
using RandomSource = std::function<bool(uint8_t* bytes, size_t count)>;

// The system's PBKDF2 and random source (BCrypt on Windows; on other systems they fail).
Deriver SystemDeriver();
RandomSource SystemRandom();

// Upper-casing used for every comparison: ASCII letters and the Latin-1 letters of the ANSI code
// page (0xE0-0xFE but 0xF7).
std::string UpperCase(const std::string& s);
void UpperCaseInPlace(std::string& s);
// Equal after UpperCase, compared in place (no copies of either text).
bool EqualIgnoringCase(const std::string& a, const std::string& b);

// Overwrites count bytes with writes the compiler keeps (SecureZeroMemory on Windows).
void SecureWipe(void* bytes, size_t count);
// Wipes the whole buffer of a text or byte array, also what lies past its current length, and
// leaves it empty.
void Wipe(std::string& text);
void Wipe(std::vector<uint8_t>& bytes);
// Wipes a text when the scope ends, however it ends.
class WipeOnExit {
 public:
  explicit WipeOnExit(std::string& text) : text_(text) {}
  ~WipeOnExit() { Wipe(text_); }
  WipeOnExit(const WipeOnExit&) = delete;
  WipeOnExit& operator=(const WipeOnExit&) = delete;

 private:
  std::string& text_;
};

std::string Base64Encode(const std::vector<uint8_t>& bytes);
bool Base64Decode(const std::string& text, std::vector<uint8_t>& bytes);

enum class Form { Empty, Plain, Hashed, Malformed };
struct Hashed {
  uint32_t iterations = 0;
  std::vector<uint8_t> salt, digest;
};
Form Classify(const std::string& stored, Hashed* parsed = nullptr);
std::string Format(const Hashed& h);

// The one checking rule of the prompt and the change dialog. An entry longer than kMaxLength
// never matches and is never hashed.
bool Matches(const std::string& stored, const std::string& entry, const Deriver& derive);

// The stored form of a new password: "" for an empty one, else a fresh salted hash. Returns false
// (and leaves out untouched) when the system's crypto fails or the entry is longer than
// kMaxLength (it could never be matched).
bool MakeStored(const std::string& entry, const Deriver& derive, const RandomSource& random,
                std::string& out, uint32_t iterations = kIterations);

// The change-password dialog's OK decision.
enum class ChangeCheck { OldWrong, Mismatch, Accept };
ChangeCheck CheckChange(const std::string& stored, const std::string& oldEntry, const std::string& newEntry,
                        const std::string& retype, const Deriver& derive);

// Message texts of the change-password dialog.
extern const char* const kChangeTitle;
std::string OldWrongText();
std::string MismatchText();

}  // namespace password
}  // namespace saver
