// A help document in memory and the writer that turns it into the bytes of a WinHelp file that
// the system's help engine opens (the format: help/hlp_format.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "help/hlp_format.h"

namespace hlp {

// The three fonts every file carries.
enum Font : uint16_t { kBodyFont = 0, kHeadingFont = 1, kBoldFont = 2 };

// A piece of a paragraph in one font; with a jump it is a link that opens the topic of that
// context name. Text is 8-bit Windows text without control characters.
struct Run {
  std::string text;
  Font font = kBodyFont;
  std::string jump;
};

enum class ParagraphKind { Body, Heading, Subheading, Bullet };

struct Paragraph {
  ParagraphKind kind = ParagraphKind::Body;
  std::vector<Run> runs;
};

struct Topic {
  std::string context;                // its context name (links and the |CONTEXT tree)
  std::string title;                  // shown as the topic's heading and in the title tree
  std::vector<uint32_t> numbers;      // the context numbers that open it
  std::vector<std::string> keywords;  // its entries in the viewer's index
  std::vector<Paragraph> body;        // after the heading
};

struct Document {
  std::string title;                  // the file's title: the help window's caption
  std::vector<Topic> topics;          // the first one is the contents topic
};

// The bytes of the help file. Throws FormatError, naming the fault, for a document that cannot
// be written: no topics, a bad or repeated context name, a repeated context number or keyword,
// a link to a context that no topic has, control characters in a text, a paragraph too long for
// one topic block.
std::vector<uint8_t> WriteHelpFile(const Document& doc);

}  // namespace hlp
