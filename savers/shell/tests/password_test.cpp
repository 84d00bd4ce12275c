/*
 * Tests the password rules: the stored hashed form and its parsing, matching an entry against a
 * stored value, rejecting malformed values, failing derivation or randomness, the change dialog's
 * decision, Base64, the entry length limit and wiping. Derivation and randomness are passed in as
 * functions, so the tests supply cheap deterministic ones that can count their calls. The last
 * test wraps each password operation in a heap watch, so any freed block still holding an entry is
 * counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "heap_watch.h"
#include "saver/password.h"

using namespace saver::password;

namespace {
// A stand-in for PBKDF2 with the same inputs and outputs: deterministic, cheap, and sensitive to
// every input, so the rule can be checked without the system's crypto.
Deriver FakeDeriver(int* calls = nullptr) {
  // Joins the password, the salt bytes and the count with '|' and fills each output byte from a
  // hash of that key plus the byte's index. It counts calls when given a counter and never fails.
  return [calls](const std::string& pw, const std::vector<uint8_t>& salt, uint32_t it, std::vector<uint8_t>& out) {
    if (calls) ++*calls;
    std::string key = pw + "|" + std::string(salt.begin(), salt.end()) + "|" + std::to_string(it);
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = static_cast<uint8_t>(std::hash<std::string>()(key + std::to_string(i)) & 0xFF);
    return true;
  };
}
RandomSource CountingRandom() {
  auto n = std::make_shared<int>(0);
  // The counter is shared by every copy of the function, so each call continues one sequence
  // (counter * 37 + index) and no two calls produce the same salt.
  return [n](uint8_t* b, size_t c) {
    for (size_t i = 0; i < c; ++i) b[i] = static_cast<uint8_t>(++*n * 37 + i);
    return true;
  };
}
std::string HashOf(const std::string& pw, uint32_t it = 1000) {
  // Static, so every HashOf call in the program draws a new salt; the "two hashes differ" check
  // depends on this.
  static RandomSource random = CountingRandom();
  std::string s;
  EXPECT_TRUE(MakeStored(pw, FakeDeriver(), random, s, it));
  return s;
}
}  // namespace

TEST(SaverPassword, StoredFormRoundTripsAndFitsTheReader) {
  std::string s = HashOf("Secret", kIterations);
  // The stored form starts with kMark. Classify splits it into count, salt and digest, and Format
  // rebuilds exactly the same text.
  EXPECT_EQ(s.rfind(kMark, 0), 0u);
  EXPECT_LE(s.size(), kMaxStoredLength);
  Hashed h;
  ASSERT_EQ(Classify(s, &h), Form::Hashed);
  EXPECT_EQ(h.iterations, kIterations);
  EXPECT_EQ(h.salt.size(), kSaltBytes);
  EXPECT_EQ(h.digest.size(), kDigestBytes);
  EXPECT_EQ(Format(h), s);
  // No quotes or outer blanks, which the profile functions would strip.
  EXPECT_EQ(s.find_first_of("\"' ;"), std::string::npos);
  // Two hashes of one password differ by their salt.
  EXPECT_NE(HashOf("Secret"), HashOf("Secret"));
  // An empty new password is stored empty.
  EXPECT_EQ(HashOf(""), "");
}

TEST(SaverPassword, MatchRuleTable) {
  const std::string hashed = HashOf("Secret");
  struct Case { std::string stored, entry; bool match; };
  // A plain stored value is compared without case but without trimming, so a trailing blank fails.
  // An empty stored value matches only an empty entry. A hashed value accepts the entry in any
  // case, so case is evened out before derivation.
  const Case cases[] = {
      {"", "", true},                {"", "a", false},
      {"Secret", "SECRET", true},    {"Secret", "secret", true},  {"secret", "Secret", true},
      {"Secret", "Secre", false},    {"Secret", "Secret ", false}, {"Secret", "", false},
      {hashed, "Secret", true},      {hashed, "sEcReT", true},    {hashed, "SECRET", true},
      {hashed, "Secre", false},      {hashed, "", false},
      // Latin-1 letters compare without case too.
      {"\xE9t\xE9", "\xC9T\xC9", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Matches(c.stored, c.entry, FakeDeriver()), c.match) << c.stored << " / " << c.entry;
}

TEST(SaverPassword, MalformedValuesMatchNothingAndNeverDerive) {
  const std::string good = HashOf("Secret");
  Hashed h;
  ASSERT_EQ(Classify(good, &h), Form::Hashed);
  const std::string salt = Base64Encode(h.salt), digest = Base64Encode(h.digest);
  const std::string m = kMark;
  const std::string cases[] = {
      m,                                                  // mark only
      m + "1000$" + salt,                                 // no digest
      m + "1000$" + salt + "$" + digest + "$x",           // one field too many
      m + "abc$" + salt + "$" + digest,                   // count not a number
      m + "-5$" + salt + "$" + digest,
      m + "$" + salt + "$" + digest,                      // empty count
      m + "999$" + salt + "$" + digest,                   // below the bound
      m + "1000001$" + salt + "$" + digest,               // above the bound
      m + "2147483648$" + salt + "$" + digest,            // huge
      m + "99999999999999999999$" + salt + "$" + digest,  // overflows 32 bits
      m + "01000$" + salt + "$" + digest,                 // leading zero
      m + "1000$" + Base64Encode({1, 2, 3}) + "$" + digest,  // salt too short
      m + "1000$" + salt + "$" + Base64Encode({1, 2, 3}),  // digest of the wrong length
      m + "1000$" + salt + "$" + digest.substr(1),       // broken Base64
      m + "1000$" + salt + "$" + "!" + digest.substr(1),
  };
  // A malformed value matches no entry, not even its own text taken as plain, and the deriver is
  // never called, so calls stays 0 across all three checks. Counts must be plain digits with no
  // leading zero and inside bounds that both 999 and 1000001 miss.
  for (const std::string& s : cases) {
    int calls = 0;
    EXPECT_EQ(Classify(s), Form::Malformed) << s;
    EXPECT_FALSE(Matches(s, "Secret", FakeDeriver(&calls))) << s;
    EXPECT_FALSE(Matches(s, "", FakeDeriver(&calls))) << s;
    EXPECT_FALSE(Matches(s, s, FakeDeriver(&calls))) << s;  // not taken as plain text either
    EXPECT_EQ(calls, 0) << s;
  }
  // Without the mark a value is a legacy plain password, even one that looks like a hash.
  EXPECT_EQ(Classify("pbkdf2-sha256$1000$x$y"), Form::Plain);
  // Only the exact mark makes a value hashed; other spellings are legacy plain text.
  EXPECT_EQ(Classify("$PBKDF2-SHA256$1000$x$y"), Form::Plain);
}

TEST(SaverPassword, FailingCryptoNeverMatchesOrStores) {
  const std::string hashed = HashOf("Secret");
  Deriver failing = [](const std::string&, const std::vector<uint8_t>&, uint32_t, std::vector<uint8_t>&) {
    return false;
  };
  EXPECT_FALSE(Matches(hashed, "Secret", failing));
  // An empty Deriver is treated as a failed derivation.
  EXPECT_FALSE(Matches(hashed, "Secret", Deriver()));
  std::string out = "unchanged";
  EXPECT_FALSE(MakeStored("new", failing, CountingRandom(), out));
  EXPECT_FALSE(MakeStored("new", FakeDeriver(), [](uint8_t*, size_t) { return false; }, out));
  // A failed MakeStored leaves its output untouched.
  EXPECT_EQ(out, "unchanged");
}

TEST(SaverPassword, ChangeDialogDecision) {
  const std::string hashed = HashOf("Secret");
  struct Case { std::string stored, oldE, newE, retype; ChangeCheck check; };
  // The old entry is checked first with the matching rule, and OldWrong wins over any mismatch.
  // The new entry and its retype are then compared without case ("abc" and "ABC" are accepted). An
  // empty new password is accepted and clears the password.
  const Case cases[] = {
      {"", "", "abc", "ABC", ChangeCheck::Accept},       // no password set: old box empty
      {"", "x", "abc", "abc", ChangeCheck::OldWrong},
      {"Legacy", "legacy", "new", "NEW", ChangeCheck::Accept},
      {"Legacy", "wrong", "new", "new", ChangeCheck::OldWrong},
      {hashed, "SECRET", "a", "b", ChangeCheck::Mismatch},
      {hashed, "secret", "", "", ChangeCheck::Accept},   // clears the password
      {hashed, "", "a", "a", ChangeCheck::OldWrong},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckChange(c.stored, c.oldE, c.newE, c.retype, FakeDeriver()), c.check) << c.stored << "/" << c.oldE;
  // The messages use lone carriage returns as line breaks.
  EXPECT_EQ(OldWrongText(),
            "The value for Old Password is not correct.\r\rCheck your screen saver password, and then try again.");
  EXPECT_EQ(MismatchText(), "The Values for New Password and Retype New\rPassword do not match.\r\rTry again.");
}

TEST(SaverPassword, Base64) {
  // Standard alphabet with '=' padding; each row must decode back to its bytes.
  const std::pair<std::vector<uint8_t>, std::string> cases[] = {
      {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"},
      {{'f', 'o', 'o', 'b', 'a', 'r'}, "Zm9vYmFy"}, {{0xFF, 0xEE, 0x00}, "/+4A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.first), c.second);
    std::vector<uint8_t> back;
    EXPECT_TRUE(Base64Decode(c.second, back));
    EXPECT_EQ(back, c.first);
  }
  std::vector<uint8_t> b;
  // Decoding rejects a wrong pad count, all-pad groups, data after padding and characters outside
  // the alphabet.
  EXPECT_FALSE(Base64Decode("Zg=", b));
  EXPECT_FALSE(Base64Decode("Z===", b));
  EXPECT_FALSE(Base64Decode("Zg==Zg==", b));
  EXPECT_FALSE(Base64Decode("Zm9*", b));
}

TEST(SaverPassword, EntriesLongerThanTheBoxNeverMatchAndAreNeverHashed) {
  const std::string twenty = "Abcdefghij0123456789";
  // The length check runs before any derivation: an entry of 21 characters or more fails whatever
  // is stored, and CheckChange reports OldWrong.
  ASSERT_EQ(twenty.size(), kMaxLength);
  const std::string hashed = HashOf(twenty);
  const std::string stored[] = {hashed, twenty, ""};
  const std::string entries[] = {twenty + "x", twenty + std::string(99980, 'x'), std::string(100000, 'a')};
  for (const std::string& s : stored) {
    for (const std::string& e : entries) {
      int calls = 0;
      EXPECT_FALSE(Matches(s, e, FakeDeriver(&calls))) << s << " / " << e.size();
      EXPECT_EQ(CheckChange(s, e, "new", "new", FakeDeriver(&calls)), ChangeCheck::OldWrong) << s;
      EXPECT_EQ(calls, 0) << s << " / " << e.size();
    }
  }
  // Twenty characters are still a whole password.
  int calls = 0;
  // calls was 0 before this line, so exactly one derivation ran.
  EXPECT_TRUE(Matches(hashed, "abcdefghij0123456789", FakeDeriver(&calls)));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Matches(twenty, "ABCDEFGHIJ0123456789", FakeDeriver()));
  // A new password the boxes could never take back is not stored.
  int randoms = 0;
  RandomSource counting = [&randoms](uint8_t*, size_t) { return ++randoms, true; };
  std::string out = "unchanged";
  EXPECT_FALSE(MakeStored(twenty + "x", FakeDeriver(&calls), counting, out));
  EXPECT_EQ(out, "unchanged");
  // calls is still 1 and randoms 0, so the over-long new password was refused before any salt was
  // drawn or any hash computed.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(randoms, 0);
}

TEST(SaverPassword, WipeOverwritesTheWholeBuffer) {
  std::string text(40, 'p');
  // Shrinking keeps the capacity, so the bytes past the new end still hold 'p'.
  text.resize(5);  // the rest of the buffer still holds the longer text
  const char* buffer = text.data();
  const size_t capacity = text.capacity();
  Wipe(text);
  EXPECT_TRUE(text.empty());
  ASSERT_EQ(text.data(), buffer);
  // Every byte up to the capacity must be zero, and the buffer must not have moved; otherwise the
  // check would read memory the string no longer owns.
  EXPECT_EQ(std::string(buffer, capacity), std::string(capacity, '\0'));

  std::string shortText = "pw";  // kept inside the string object
  const char* inner = shortText.data();
  const size_t innerCapacity = shortText.capacity();
  {
    // WipeOnExit wipes when the scope closes, here a string short enough to keep its text inside
    // the object.
    WipeOnExit wipe(shortText);
  }
  EXPECT_TRUE(shortText.empty());
  EXPECT_EQ(std::string(inner, innerCapacity), std::string(innerCapacity, '\0'));

  std::vector<uint8_t> bytes(32, 0xAB);
  bytes.resize(3);
  const uint8_t* data = bytes.data();
  Wipe(bytes);
  EXPECT_TRUE(bytes.empty());
  ASSERT_EQ(bytes.data(), data);
  // The same holds for byte vectors: all 32 bytes of the first allocation are zeroed.
  for (size_t i = 0; i < 32; ++i) EXPECT_EQ(data[i], 0) << i;
}

TEST(SaverPassword, NoCopyOfAnEntryIsLeftInFreedMemory) {
  // Twenty characters: longer than a string keeps inside itself, so every copy lives on the heap.
  const std::string pw = "Correct horse 123456", pwUpper = UpperCase(pw), pwLower = "correct horse 123456";
  const std::string next = "battery staple 98765", nextUpper = UpperCase(next);
  ASSERT_EQ(pw.size(), kMaxLength);
  // Reads the password in place, as the system's PBKDF2 does.
  Deriver inPlace = [](const std::string& p, const std::vector<uint8_t>& salt, uint32_t it, std::vector<uint8_t>& out) {
    uint32_t h = 2166136261u ^ it;
    for (char c : p) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    for (uint8_t c : salt) h = (h ^ c) * 16777619u;
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>((h = h * 16777619u + 1) >> 24);
    return true;
  };
  RandomSource random = CountingRandom();
  std::string hashed, newStored;
  ASSERT_TRUE(MakeStored(pw, inPlace, random, hashed, kMinIterations));

  struct Step { const char* what; std::function<bool()> run; bool expected; };
  // The watched texts include the upper-case forms, so a case-folded copy of the lower-case entry
  // is also caught.
  const Step steps[] = {
      {"hashed, right", [&] { return Matches(hashed, pw, inPlace); }, true},
      {"hashed, other case", [&] { return Matches(hashed, pwLower, inPlace); }, true},
      {"hashed, wrong", [&] { return Matches(hashed, next, inPlace); }, false},
      {"legacy plain", [&] { return Matches(pw, pwLower, inPlace); }, true},
      {"legacy plain, wrong", [&] { return Matches(pw, next, inPlace); }, false},
      {"new password", [&] { return MakeStored(next, inPlace, random, newStored); }, true},
      {"change", [&] { return CheckChange(hashed, pwLower, next, nextUpper, inPlace) == ChangeCheck::Accept; }, true},
  };
  for (const Step& s : steps) {
    // A new watch for each step resets the count, so a leftover copy is charged to the step that
    // freed it.
    heapwatch::Watch({pw.c_str(), pwUpper.c_str(), next.c_str(), nextUpper.c_str()});
    const bool result = s.run();
    const int leftInFreedMemory = heapwatch::Stop();
    EXPECT_EQ(result, s.expected) << s.what;
    EXPECT_EQ(leftInFreedMemory, 0) << s.what;
  }
}
