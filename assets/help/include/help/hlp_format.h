// The fixed numbers of the WinHelp file format that the writer and the reader share.
//
// A help file is a small file system: a 16-byte header, internal files each behind a 9-byte
// file header, and a directory of them kept as a B+ tree. The internal files written here:
//   |SYSTEM    the file's title, the contents topic and the main window's caption
//   |TOPIC     the topics: 4 KB blocks, each a 12-byte block header and LZ77-packed records
//   |FONT      the fonts the text uses
//   |CONTEXT   B+ tree: context name hash -> topic offset (links and context names)
//   |CTXOMAP   context number -> topic offset (what a program passes to the help engine)
//   |TTLBTREE  B+ tree: topic offset -> topic title
//   |KWBTREE   B+ tree: index keyword -> where its topic offsets lie in |KWDATA
//   |KWDATA    the topic offsets of the keywords
// Two kinds of position: a TOPICPOS names a byte of the unpacked |TOPIC data (block number times
// 0x4000, plus 12, plus the offset in the block's unpacked data); a TOPICOFFSET names a place in
// the text (block number times 0x8000, plus the characters of the block's records before it).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace hlp {

constexpr uint32_t kFileMagic = 0x00035F3F;
constexpr uint32_t kFileHeaderSize = 16;        // the help file's own header
constexpr uint32_t kInternalHeaderSize = 9;     // reserved size, used size, flags
constexpr uint16_t kBtreeMagic = 0x293B;
constexpr uint32_t kBtreeHeaderSize = 38;
constexpr uint16_t kSystemMagic = 0x036C;
constexpr uint16_t kSystemMinor = 21;           // context hashes and 4 KB topic blocks
constexpr uint16_t kSystemFlagsLz77 = 4;        // topic blocks packed with LZ77
constexpr uint32_t kTopicBlockSize = 4096;
constexpr uint32_t kTopicBlockHeaderSize = 12;
constexpr uint32_t kTopicUnpackedBlock = 0x4000;  // unpacked data of one block, at most
constexpr uint32_t kTopicOffsetBlock = 0x8000;
constexpr uint32_t kTopicLinkHeaderSize = 21;
constexpr uint32_t kNone = 0xFFFFFFFF;

enum : uint8_t { kRecordTopicHeader = 0x02, kRecordText = 0x20 };

// Records of |SYSTEM.
enum : uint16_t { kSystemTitle = 1, kSystemContents = 3, kSystemWindow = 6 };
constexpr uint16_t kWindowRecordSize = 90;

// Character formatting commands of a text record.
enum : uint8_t {
  kCmdFont = 0x80,        // + font number (2 bytes)
  kCmdLineBreak = 0x81,
  kCmdParagraphEnd = 0x82,
  kCmdTab = 0x83,
  kCmdHotspotEnd = 0x89,
  kCmdJump = 0xE3,        // + context hash (4 bytes): a jump to a topic, drawn as a link
  kCmdEnd = 0xFF,
};

// Paragraph attribute bits of a text record.
enum : uint16_t {
  kParaSpaceAbove = 0x0002,
  kParaSpaceBelow = 0x0004,
  kParaLeftIndent = 0x0010,
  kParaFirstIndent = 0x0040,
  kParaTabs = 0x0200,
};

// Font attribute bits of |FONT.
enum : uint8_t { kFontBold = 0x01, kFontItalic = 0x02 };
constexpr uint8_t kFamilySwiss = 0x03;

// Context names are letters, digits, '_' and '.'; the hash ignores letter case.
bool ValidContextName(const std::string& name);
int32_t ContextHash(const std::string& name);

// A help file's bytes that break the format (the reader) or a document that cannot be written
// (the writer).
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace hlp
