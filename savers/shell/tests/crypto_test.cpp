// The system's PBKDF2-HMAC-SHA-256 against published test vectors, and the stored form end to end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "heap_watch.h"
#include "saver/password.h"

using namespace saver::password;

namespace {
// Two lower-case hex digits per byte; the three-byte buffer holds them and the terminator.
std::string Hex(const std::vector<uint8_t>& b) {
  std::string s;
  char buf[3];
  for (uint8_t c : b) {
    std::snprintf(buf, sizeof buf, "%02x", c);
    s += buf;
  }
  return s;
}
// The salt's characters serve as its bytes. A failed derivation fails the test but still returns
// the hex of the zero-filled output.
std::string Derive(const std::string& pw, const std::string& salt, uint32_t it, size_t len) {
  std::vector<uint8_t> out(len);
  EXPECT_TRUE(SystemDeriver()(pw, std::vector<uint8_t>(salt.begin(), salt.end()), it, out));
  return Hex(out);
}
}  // namespace

// The 64-byte outputs span two SHA-256 blocks of the derivation and the 32-byte ones one block, at
// counts from 1 to 80000.
TEST(SaverCrypto, PublishedPbkdf2Sha256Vectors) {
  EXPECT_EQ(Derive("passwd", "salt", 1, 64),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
  EXPECT_EQ(Derive("Password", "NaCl", 80000, 64),
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
  EXPECT_EQ(Derive("password", "salt", 1, 32), "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af");
  EXPECT_EQ(Derive("password", "salt", 4096, 32), "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43");
}

// Fresh salts make two stores of the same entry differ, and both still match other spellings of
// its case.
TEST(SaverCrypto, StoredFormWithTheSystemCrypto) {
  std::string a, b;
  ASSERT_TRUE(MakeStored("Secret", SystemDeriver(), SystemRandom(), a));
  ASSERT_TRUE(MakeStored("Secret", SystemDeriver(), SystemRandom(), b));
  EXPECT_NE(a, b);
  EXPECT_LE(a.size(), kMaxStoredLength);
  EXPECT_TRUE(Matches(a, "secret", SystemDeriver()));
  EXPECT_TRUE(Matches(b, "SECRET", SystemDeriver()));
  EXPECT_FALSE(Matches(a, "Secret1", SystemDeriver()));
}

// The entry checked is the lower-case spelling, so besides the original the watch looks for the
// upper-cased copy Matches makes. Both checks run at the smallest iteration count, and the wrong
// entry differs only in its last character.
TEST(SaverCrypto, NoCopyOfAnEntryIsLeftInFreedMemory) {
  const std::string pw = "Correct horse 123456", pwUpper = UpperCase(pw), pwLower = "correct horse 123456";
  std::string stored;
  ASSERT_TRUE(MakeStored(pw, SystemDeriver(), SystemRandom(), stored, kMinIterations));
  const Deriver derive = SystemDeriver();
  const std::string other = "Correct horse 12345x";
  heapwatch::Watch({pw.c_str(), pwUpper.c_str()});
  const bool right = Matches(stored, pwLower, derive);
  const bool wrong = Matches(stored, other, derive);
  const int leftInFreedMemory = heapwatch::Stop();
  EXPECT_TRUE(right);
  EXPECT_FALSE(wrong);
  EXPECT_EQ(leftInFreedMemory, 0);
}
