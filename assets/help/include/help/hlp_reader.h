// A small reader of WinHelp files, as the help engine walks them: the internal files through the
// directory's B+ tree, |SYSTEM, |FONT, every topic of |TOPIC with its text, and the context,
// number, title and keyword maps. It checks what it walks (sizes, links between records, tree
// pages, topic offsets) and throws FormatError at the first fault.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "help/hlp_format.h"

namespace hlp {

struct ReadParagraph {
  std::string text;                 // tabs as '\t', line breaks as '\n'
  std::vector<uint16_t> fonts;      // the fonts it sets, in order
  std::vector<int32_t> jumps;       // the context hashes of its links, in order
  std::vector<std::string> linkTexts;
};

struct ReadTopic {
  std::string title;
  uint32_t offset = 0;              // its topic offset
  uint32_t number = 0;              // its topic number
  std::vector<ReadParagraph> paragraphs;
};

struct ReadFont {
  std::string face;
  uint8_t attributes = 0, halfPoints = 0;
};

struct HelpFileView {
  std::map<std::string, uint32_t> files;      // internal file name -> used size
  std::string title;
  uint32_t contents = kNone;                  // the contents topic's offset
  std::string mainCaption;                    // caption of the window named "main"
  std::vector<ReadFont> fonts;
  std::vector<ReadTopic> topics;
  std::map<int32_t, uint32_t> contexts;       // |CONTEXT: hash -> topic offset
  std::map<uint32_t, uint32_t> numbers;       // |CTXOMAP: context number -> topic offset
  std::map<uint32_t, std::string> titles;     // |TTLBTREE
  std::map<std::string, std::vector<uint32_t>> keywords;  // |KWBTREE and |KWDATA

  // The topic that starts at offset, or nullptr.
  const ReadTopic* TopicAt(uint32_t offset) const;
  // The topic a context number opens, or nullptr.
  const ReadTopic* TopicOfNumber(uint32_t number) const;
  // The topic a context hash names, found by a search down the |CONTEXT tree as the help engine
  // does it (not from the map above), or nullptr.
  const ReadTopic* TopicOfContext(const std::string& name) const;

  std::vector<uint8_t> bytes;                 // the file, kept for the tree searches
  uint32_t contextTree = 0;                   // where |CONTEXT's content starts in bytes
};

HelpFileView ReadHelpFile(std::vector<uint8_t> bytes);

}  // namespace hlp
