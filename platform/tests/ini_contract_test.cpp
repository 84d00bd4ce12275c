// The profile functions: the host backend must answer exactly as the real ones do under Wine.
#include <cstring>
#include <vector>

#include "contract_fixture.h"

using platform::ProfileInt;
using platform::ProfileString;
using platform::WriteProfileValue;

namespace {

// Each line covers one parsing rule: a key before any section, blanks around a key or value,
// quotes, a key repeated in another case, an empty value, a line without '=', number forms, a
// padded section header, and a second section with the first one's name in another case.
const char kSample[] =
    "; a comment line\r\n"
    "top=before any section\r\n"
    "[Main]\r\n"
    "Name=Plain\r\n"
    "  Spaced  =   value with blanks   \r\n"
    "Quoted=\"in quotes\"\r\n"
    "Single='single'\r\n"
    "Half=\"open only\r\n"
    "Twice=first\r\n"
    "twice=second\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "Num= 42\r\n"
    "Neg=-17\r\n"
    "Plus=+8\r\n"
    "Hex=0x1F\r\n"
    "Junk=12abc\r\n"
    "Word=abc\r\n"
    "Big=4294967297\r\n"
    "\r\n"
    "[ Padded ]\r\n"
    "k=padded section\r\n"
    "[main]\r\n"
    "Late=second main section\r\n"
    "[Other]\r\n"
    "x=1\r\n";

// size is the buffer length handed to ProfileString, and expected is both the text read and,
// through strlen, the count it must return.
struct ReadCase {
  const char* name;
  const char* section;
  const char* key;
  const char* def;
  unsigned long size;
  const char* expected;
};

// Worked cut: a size of 4 leaves room for three characters and the NUL, so Name reads "Pla" with a
// count of 3; Quoted loses its quotes first and then reads "in ".
const ReadCase kReads[] = {
    {"plain", "Main", "Name", "d", 64, "Plain"},
    {"section and key ignore case", "MAIN", "nAmE", "d", 64, "Plain"},
    {"blanks around key and value", "Main", "Spaced", "d", 64, "value with blanks"},
    {"blanks around the asked names", " Main ", " Spaced ", "d", 64, "value with blanks"},
    {"double quotes removed", "Main", "Quoted", "d", 64, "in quotes"},
    {"single quotes removed", "Main", "Single", "d", 64, "single"},
    {"unbalanced quote kept", "Main", "Half", "d", 64, "\"open only"},
    {"first of two equal keys wins", "Main", "TWICE", "d", 64, "first"},
    {"empty value is empty, not the default", "Main", "Empty", "d", 64, ""},
    {"line without = reads the default", "Main", "NoEquals", "dflt", 64, "dflt"},
    {"missing key reads the default", "Main", "Nope", "dflt", 64, "dflt"},
    {"default loses trailing blanks", "Main", "Nope", "dflt   ", 64, "dflt"},
    {"default keeps leading blanks", "Main", "Nope", "  dflt", 64, "  dflt"},
    {"default in quotes loses them", "Main", "Nope", "\"q\"", 64, "q"},
    {"missing section reads the default", "Nope", "Name", "dflt", 64, ""
     "dflt"},
    {"blanks inside a section header are trimmed", "Padded", "k", "d", 64, "padded section"},
    {"only the first section of a name is read", "Main", "Late", "d", 64, "d"},
    {"cut to the buffer", "Main", "Name", "d", 4, "Pla"},
    {"quoted value cut keeps no closing quote", "Main", "Quoted", "d", 4, "in "},
    {"keys before any section are not in a section", "", "top", "d", 64, "before any section"},
    {"comment lines are keys without value", "", "; a comment line", "d", 64, "d"},
};

class IniRead : public ContractFolder {};

TEST_F(IniRead, StringsAsTheProfileFunctionsReadThem) {
  write("a.ini", kSample);
  std::string file = path("a.ini");
  for (const ReadCase& c : kReads) {
    // The extra bytes are filled with 'X', so a read that writes no NUL within size shows up as X
    // characters in the compared text.
    std::vector<char> buf(c.size + 8, 'X');
    unsigned long n = ProfileString(c.section, c.key, c.def, buf.data(), c.size, file.c_str());
    EXPECT_STREQ(buf.data(), c.expected) << c.name;
    EXPECT_EQ(n, std::strlen(c.expected)) << c.name;
  }
}

TEST_F(IniRead, MissingFileReadsAsAnEmptyOne) {
  std::string file = path("none.ini");
  char buf[32];
  // A missing file reads like an empty one: the default "\"q\"" loses its quotes and the count is
  // 1, while a null default gives "" and a count of 0.
  EXPECT_EQ(ProfileString("S", "K", "\"q\"", buf, sizeof buf, file.c_str()), 1u);
  EXPECT_STREQ(buf, "q");
  EXPECT_EQ(ProfileString("S", "K", nullptr, buf, sizeof buf, file.c_str()), 0u);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(ProfileInt("S", "K", 30000, file.c_str()), 30000u);
}

TEST_F(IniRead, IntegersWithBlanksSignsAndJunk) {
  write("a.ini", kSample);
  std::string file = path("a.ini");
  // Worked values: " 42" skips the blank; "12abc" stops at the first non-digit, giving 12; "abc"
  // gives 0, not the default; 0x1F gives 31; 4294967297 wraps to 4294967297 - 4294967296 = 1;
  // negative results come back as their unsigned bit pattern.
  struct { const char* key; int def; unsigned expected; } cases[] = {
      {"Num", 0, 42}, {"Neg", 0, unsigned(-17)}, {"Plus", 0, 8}, {"Hex", 0, 31},
      {"Junk", 0, 12}, {"Word", 5, 0}, {"Empty", 7, 7}, {"NoEquals", 9, 9}, {"Missing", -3, unsigned(-3)},
      {"Big", 0, 1},
  };
  for (auto& c : cases) EXPECT_EQ(ProfileInt("Main", c.key, c.def, file.c_str()), c.expected) << c.key;
}

TEST_F(IniRead, ListsOfSectionsAndKeys) {
  write("a.ini", kSample);
  std::string file = path("a.ini");
  char buf[256];
  // A null section lists every section name, each ending in a NUL, and the count leaves out the
  // list's final NUL: Main, Padded, main and Other come to 5+7+5+6 = 23 bytes. The padded header
  // is listed trimmed, both spellings of main appear, and keys before any section add no name.
  unsigned long n = ProfileString(nullptr, nullptr, nullptr, buf, sizeof buf, file.c_str());
  EXPECT_EQ(std::string(buf, n), std::string("Main\0Padded\0main\0Other\0", 23));
  n = ProfileString("Other", nullptr, nullptr, buf, sizeof buf, file.c_str());
  // The final NUL is outside the count of 2 for "x\0", hence n + 1.
  EXPECT_EQ(std::string(buf, n + 1), std::string("x\0\0", 3));
  // A list that does not fit ends in two NULs and reports size - 2.
  char small[8];
  // With 8 bytes the count is 8 - 2 = 6, and the last two bytes are both NUL.
  n = ProfileString(nullptr, nullptr, nullptr, small, sizeof small, file.c_str());
  EXPECT_EQ(n, 6u);
  EXPECT_EQ(small[6], '\0');
  EXPECT_EQ(small[7], '\0');
}

class IniWrite : public ContractFolder {};

// Sections match without regard to case and keep the spelling they were created with; writing "A"
// replaces the existing "a" line in place under the old key name; a new key is added at the end of
// its section; leading blanks of a value are dropped.
TEST_F(IniWrite, CreatesFileAndSectionsInOrder) {
  std::string file = path("w.ini");
  ASSERT_TRUE(WriteProfileValue("First", "a", "1", file.c_str()));
  ASSERT_TRUE(WriteProfileValue("Second", "b", "  padded", file.c_str()));
  ASSERT_TRUE(WriteProfileValue("first", "C", "3", file.c_str()));
  ASSERT_TRUE(WriteProfileValue("FIRST", "A", "one", file.c_str()));
  EXPECT_EQ(read("w.ini"), "[First]\r\na=one\r\nC=3\r\n[Second]\r\nb=padded\r\n");
  EXPECT_EQ(ProfileString("second", "B", "", file, 64), "padded");
}

TEST_F(IniWrite, DeletesKeysAndSectionsAndKeepsOtherLines) {
  write("w.ini", "; note\r\n[S]\r\nk1=1\r\n\r\nk2 = 2\r\nflag\r\n[T]\r\nx=y\r\n");
  std::string file = path("w.ini");
  // A null value deletes only that key's line; the blank line and the blanks around '=' in k2 also
  // go, while the comment and "flag" stay. A null key then removes the whole section with its
  // lines.
  ASSERT_TRUE(WriteProfileValue("S", "k1", nullptr, file.c_str()));
  EXPECT_EQ(read("w.ini"), "; note\r\n[S]\r\nk2=2\r\nflag\r\n[T]\r\nx=y\r\n");
  ASSERT_TRUE(WriteProfileValue("S", nullptr, nullptr, file.c_str()));
  EXPECT_EQ(read("w.ini"), "; note\r\n[T]\r\nx=y\r\n");
  EXPECT_FALSE(WriteProfileValue(nullptr, nullptr, nullptr, file.c_str()));  // a flush says FALSE
}

TEST_F(IniWrite, ReadOnlyFileAndMissingFolderFail) {
  write("ro.ini", "[S]\r\nk=1\r\n");
  // A read-only file refuses the write and keeps its old value; a path inside a folder that does
  // not exist also fails.
  ASSERT_TRUE(platform::SetReadOnly(path("ro.ini"), true));
  EXPECT_FALSE(WriteProfileValue("S", "k", "2", path("ro.ini").c_str()));
  EXPECT_EQ(ProfileString("S", "k", "", path("ro.ini"), 16), "1");
  EXPECT_FALSE(WriteProfileValue("S", "k", "2", path("nofolder\\x.ini").c_str()));
}

}  // namespace
