// ProfileText must read and write exactly as the profile functions do (under Wine: the real ones).
#include <string>
#include <vector>

#include "contract_fixture.h"
#include "platform/profile_text.h"

using platform::ProfileText;

namespace {

// [Other] holds keys with '&' and values with inner runs of blanks, the second one starting with
// blanks that a read trims.
const char kFile[] =
    "; a comment line\r\n"
    "top=before any section\r\n"
    "[Main]\r\n"
    "Name=Plain\r\n"
    "  Spaced  =   value with blanks   \r\n"
    "Quoted=\"in quotes\"\r\n"
    "Half=\"open only\r\n"
    "Twice=first\r\n"
    "twice=second\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "Num= 42\r\n"
    "Neg=-17\r\n"
    "Hex=0x1F\r\n"
    "Junk=12abc\r\n"
    "\r\n"
    "[main]\r\n"
    "Late=second main section\r\n"
    "[Other]\r\n"
    "Q&A1=19960801 7  123 0 0011\r\n"
    "Q&A2=       0 0    0 0 0000\r\n";

class ProfileTextContract : public ContractFolder {};

TEST_F(ProfileTextContract, ReadsLikeTheProfileFunctions) {
  write("r.ini", kFile);
  std::string file = path("r.ini");
  // The parsed text and r.ini hold the same bytes, so both sides read one content.
  ProfileText doc(kFile);
  const char* keys[] = {"Name", "Spaced", "Quoted", "Half", "TWICE", "Empty", "NoEquals", "Num", "Neg",
                        "Hex", "Junk", "Late", "Missing", "Q&A1", "q&a2", "top"};
  const char* sections[] = {"Main", " main ", "Other", "", "Nope"};
  const char* defaults[] = {"dflt", "dflt   ", "\"q\"", "", "  1"};
  for (const char* s : sections)
    for (const char* k : keys)
      for (const char* d : defaults)
        for (unsigned long size : {1ul, 4ul, 11ul, 257ul}) {
          std::vector<char> buf(size + 4, 'X');
          platform::ProfileString(s, k, d, buf.data(), size, file.c_str());
          EXPECT_EQ(doc.GetString(s, k, d, size), std::string(buf.data()))
              << s << "/" << k << " def '" << d << "' size " << size;
        }
  for (const char* s : sections)
    for (const char* k : keys)
      EXPECT_EQ(doc.GetInt(s, k, -3), platform::ProfileInt(s, k, -3, file.c_str())) << s << "/" << k;
}

TEST_F(ProfileTextContract, WritesLikeTheProfileFunctions) {
  struct Write { const char* section; const char* key; const char* value; };
  const Write writes[] = {
      {"CARDWISE", "DeckName", ""},      {"CARDWISE", "Center", "  0"},   {"cardwise", "NumSeconds", "  5"},
      {"CARDWISE", "QFontStyle", "[fsBold]"}, {"Main", "name", "Changed"}, {"New", "k", "  v"},
      {"CARDWISE", "center", "  1"},     {"CARDWISE", "LastDayUsed", "20260101"},
  };
  // The starts are an empty file, kFile, and a single CARDWISE section. The writes mix the case of
  // sections and keys, use values with leading blanks, an empty value and brackets, and change a
  // key twice.
  for (const char* start : {"", kFile, "[CARDWISE]\r\nQ&A1=       0 0    0 0 0000\r\n"}) {
    write("w.ini", start);
    std::string file = path("w.ini");
    ProfileText doc(start);
    for (const Write& w : writes) {
      ASSERT_TRUE(platform::WriteProfileValue(w.section, w.key, w.value, file.c_str()));
      doc.Set(w.section, w.key, w.value);
    }
    // The all-null call is the flush form; after it the file's bytes must equal what Serialize
    // produces.
    platform::WriteProfileValue(nullptr, nullptr, nullptr, file.c_str());
    EXPECT_EQ(doc.Serialize(), read("w.ini")) << "starting from: " << start;
  }
}

}  // namespace
