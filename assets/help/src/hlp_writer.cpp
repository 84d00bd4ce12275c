#include "help/hlp_writer.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace hlp {

namespace {

// Little-endian bytes, with the packed numbers of the topic records.
class Out {
 public:
  void U8(uint32_t v) { bytes_.push_back(uint8_t(v)); }
  void U16(uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(uint32_t v) {
    U16(v);
    U16(v >> 16);
  }
  void Bytes(const std::vector<uint8_t>& v) { bytes_.insert(bytes_.end(), v.begin(), v.end()); }
  void Text(const std::string& s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
  void ZString(const std::string& s) {
    Text(s);
    U8(0);
  }
  // s in a field of n bytes, NUL-filled.
  void Fixed(const std::string& s, size_t n) {
    for (size_t i = 0; i < n; ++i) U8(i < s.size() ? uint8_t(s[i]) : 0);
  }
  // The packed forms: one or two bytes for a short, two or four for a long; the low bit of the
  // first byte tells which.
  void PackedUShort(uint32_t v) {
    if (v < 0x80) U8(v * 2);
    else if (v < 0x8000) U16(v * 2 + 1);
    else throw FormatError("a paragraph holds too many characters");
  }
  void PackedShort(int32_t v) {
    if (v >= -0x40 && v < 0x40) U8(uint32_t(v + 0x40) * 2);
    else if (v >= 0 && v < 0x4000) U16(uint32_t(v + 0x4000) * 2 + 1);
    else throw FormatError("a paragraph measure is out of range");
  }
  void PackedLong(int32_t v) {
    if (v >= 0 && v < 0x4000) U16(uint32_t(v + 0x4000) * 2);
    else if (v >= 0 && v < 0x40000000) U32((uint32_t(v) + 0x40000000u) * 2 + 1);
    else throw FormatError("a record size is out of range");
  }
  size_t Size() const { return bytes_.size(); }
  std::vector<uint8_t>& Data() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void CheckText(const std::string& text, const std::string& where) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) throw FormatError(where + ": a control character in the text");
}

// ---- B+ trees ----------------------------------------------------------------------------------

// One entry: its bytes on a leaf page, and the key an index page holds for it (without the page
// number that follows the key there).
struct TreeEntry {
  std::vector<uint8_t> leaf, key;
};

// A B+ tree of entries given in key order: leaf pages filled in turn, then index levels above
// them until one page, the root, is left.
std::vector<uint8_t> BuildTree(const std::vector<TreeEntry>& entries, uint16_t pageSize, uint16_t flags,
                               const char* structure) {
  struct Page {
    bool leaf = true;
    std::vector<uint8_t> body;
    uint16_t count = 0;
    uint16_t firstChild = 0;
    std::vector<uint8_t> firstKey;
  };
  const size_t leafRoom = pageSize - 8u, indexRoom = pageSize - 6u;
  std::vector<Page> pages(1);
  for (const TreeEntry& e : entries) {
    if (e.leaf.size() > leafRoom || e.key.size() + 2 > indexRoom)
      throw FormatError("an entry does not fit a page of its tree");
    if (pages.back().body.size() + e.leaf.size() > leafRoom) pages.emplace_back();
    Page& p = pages.back();
    if (p.count == 0) p.firstKey = e.key;
    p.body.insert(p.body.end(), e.leaf.begin(), e.leaf.end());
    ++p.count;
  }
  const size_t leaves = pages.size();
  std::vector<size_t> level;
  for (size_t i = 0; i < leaves; ++i) level.push_back(i);
  uint16_t levels = 1;
  while (level.size() > 1) {
    std::vector<size_t> upper;
    for (size_t i = 0; i < level.size();) {
      Page index;
      index.leaf = false;
      index.firstChild = uint16_t(level[i]);
      index.firstKey = pages[level[i]].firstKey;
      for (++i; i < level.size() && index.body.size() + pages[level[i]].firstKey.size() + 2 <= indexRoom; ++i) {
        const std::vector<uint8_t>& key = pages[level[i]].firstKey;
        index.body.insert(index.body.end(), key.begin(), key.end());
        index.body.push_back(uint8_t(level[i]));
        index.body.push_back(uint8_t(level[i] >> 8));
        ++index.count;
      }
      pages.push_back(std::move(index));
      upper.push_back(pages.size() - 1);
    }
    level = std::move(upper);
    ++levels;
  }
  if (pages.size() > 0xFFFF) throw FormatError("a tree has too many pages");

  Out out;
  out.U16(kBtreeMagic);
  out.U16(flags);
  out.U16(pageSize);
  out.Fixed(structure, 16);
  out.U16(0);                       // must be zero
  out.U16(0);                       // page splits
  out.U16(uint32_t(pages.size() - 1));  // the root is the page made last
  out.U16(0xFFFF);
  out.U16(uint32_t(pages.size()));
  out.U16(levels);
  out.U32(uint32_t(entries.size()));
  for (size_t i = 0; i < pages.size(); ++i) {
    const Page& p = pages[i];
    const size_t start = out.Size();
    if (p.leaf) {
      out.U16(uint32_t(leafRoom - p.body.size()));
      out.U16(p.count);
      out.U16(i == 0 ? 0xFFFF : uint32_t(i - 1));
      out.U16(i + 1 < leaves ? uint32_t(i + 1) : 0xFFFF);
    } else {
      out.U16(uint32_t(indexRoom - p.body.size()));
      out.U16(p.count);
      out.U16(p.firstChild);
    }
    out.Bytes(p.body);
    while (out.Size() < start + pageSize) out.U8(0);
  }
  return std::move(out.Data());
}

std::vector<uint8_t> Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
std::vector<uint8_t> ZBytes(const std::string& s) {
  std::vector<uint8_t> v(s.begin(), s.end());
  v.push_back(0);
  return v;
}

// ---- |TOPIC --------------------------------------------------------------------------------------

// The unpacked data of a topic block. The LZ77 packing used here stores every byte as it is (a
// flag byte of zeros before each eight), so that 3630 bytes fill the 4084 bytes after the block
// header exactly; a record never runs over into the next block.
constexpr size_t kBlockData = 3630;
constexpr size_t kLastBlockMinimum = 56;  // a last block of at least 0x44 bytes in all

struct Record {
  uint8_t type = kRecordText;
  std::vector<uint8_t> linkData1, linkData2;
  uint32_t characters = 0;  // the record's length in the text (for topic offsets)
  size_t topic = 0;
  size_t block = 0, offset = 0;
  uint32_t Size() const { return uint32_t(kTopicLinkHeaderSize + linkData1.size() + linkData2.size()); }
  uint32_t Pos() const { return uint32_t(block * kTopicUnpackedBlock + kTopicBlockHeaderSize + offset); }
};

// A paragraph's text record: its paragraph attributes, then strings and formatting commands in
// turn (each string, then the command that follows it), ending with the paragraph's end.
Record TextRecord(const Paragraph& para, const std::map<std::string, int32_t>& hashes, const std::string& where) {
  Out format;
  std::vector<std::string> strings;
  std::string current;
  uint32_t characters = 0;
  Font font = kBodyFont;
  auto endString = [&] {
    characters += uint32_t(current.size());
    strings.push_back(current);
    current.clear();
  };
  auto setFont = [&](Font f) {
    endString();
    format.U8(kCmdFont);
    format.U16(f);
    font = f;
  };
  const Font base = para.kind == ParagraphKind::Heading      ? kHeadingFont
                    : para.kind == ParagraphKind::Subheading ? kBoldFont
                                                             : kBodyFont;
  setFont(base);
  if (para.kind == ParagraphKind::Bullet) {
    current = "\x95";  // the bullet, then a tab to the paragraph's indent
    endString();
    format.U8(kCmdTab);
    ++characters;
  }
  if (para.runs.empty()) throw FormatError(where + ": an empty paragraph");
  for (const Run& run : para.runs) {
    CheckText(run.text, where);
    const Font f = para.kind == ParagraphKind::Body || para.kind == ParagraphKind::Bullet ? run.font : base;
    if (f != font) setFont(f);
    if (run.jump.empty()) {
      current += run.text;
      continue;
    }
    auto target = hashes.find(run.jump);
    if (target == hashes.end()) throw FormatError(where + ": a link to \"" + run.jump + "\", which no topic has");
    if (run.text.empty()) throw FormatError(where + ": a link without text");
    endString();
    format.U8(kCmdJump);
    format.U32(uint32_t(target->second));
    current = run.text;
    endString();
    format.U8(kCmdHotspotEnd);
  }
  endString();
  format.U8(kCmdParagraphEnd);
  ++characters;
  format.U8(kCmdEnd);

  Record r;
  for (const std::string& s : strings) {
    r.linkData2.insert(r.linkData2.end(), s.begin(), s.end());
    r.linkData2.push_back(0);
  }
  Out d1;
  d1.PackedLong(int32_t(r.linkData2.size()));
  d1.PackedUShort(characters);
  d1.U8(0);
  d1.U8(0x80);
  d1.U16(0);
  switch (para.kind) {
    case ParagraphKind::Heading:
      d1.U16(kParaSpaceBelow);
      d1.PackedShort(4);
      break;
    case ParagraphKind::Body:
      d1.U16(kParaSpaceAbove);
      d1.PackedShort(8);
      break;
    case ParagraphKind::Subheading:
      d1.U16(kParaSpaceAbove);
      d1.PackedShort(14);
      break;
    case ParagraphKind::Bullet:
      d1.U16(kParaSpaceAbove | kParaLeftIndent | kParaFirstIndent | kParaTabs);
      d1.PackedShort(4);    // space above
      d1.PackedShort(28);   // left indent
      d1.PackedShort(-14);  // first line: the bullet hangs out to the left
      d1.PackedShort(1);    // one tab stop, at the indent
      d1.PackedUShort(28);
      break;
  }
  d1.Bytes(format.Data());
  r.linkData1 = std::move(d1.Data());
  r.characters = characters;
  return r;
}

struct TopicData {
  std::vector<uint8_t> bytes;
  std::vector<uint32_t> topicOffsets;
};

TopicData BuildTopicFile(const Document& doc, const std::map<std::string, int32_t>& hashes) {
  std::vector<Record> records;
  std::vector<size_t> headers;
  for (size_t t = 0; t < doc.topics.size(); ++t) {
    const Topic& topic = doc.topics[t];
    const std::string where = "topic \"" + topic.context + "\"";
    Record header;
    header.type = kRecordTopicHeader;
    header.linkData1.assign(28, 0);  // filled once the records have their places
    header.linkData2 = ZBytes(topic.title);
    header.topic = t;
    headers.push_back(records.size());
    records.push_back(header);
    Paragraph heading;
    heading.kind = ParagraphKind::Heading;
    heading.runs.push_back({topic.title, kHeadingFont, ""});
    records.push_back(TextRecord(heading, hashes, where));
    records.back().topic = t;
    for (const Paragraph& p : topic.body) {
      records.push_back(TextRecord(p, hashes, where));
      records.back().topic = t;
    }
  }

  // Places: each record in the current block when it fits, else at the start of the next.
  size_t block = 0, used = 0;
  for (Record& r : records) {
    if (r.Size() > kBlockData) throw FormatError("topic \"" + doc.topics[r.topic].context + "\": a paragraph too long");
    if (used + r.Size() > kBlockData) {
      ++block;
      used = 0;
    }
    r.block = block;
    r.offset = used;
    used += r.Size();
  }
  const size_t blocks = block + 1;

  // Topic offsets: a topic starts after the characters of the block's records before it.
  TopicData out;
  std::vector<uint32_t> characters(blocks, 0);
  for (const Record& r : records) {
    if (r.type == kRecordTopicHeader) out.topicOffsets.push_back(uint32_t(r.block * kTopicOffsetBlock + characters[r.block]));
    else characters[r.block] += r.characters;
    if (characters[r.block] >= kTopicOffsetBlock) throw FormatError("a topic block holds too much text");
  }

  for (size_t t = 0; t < headers.size(); ++t) {
    const size_t first = headers[t], end = t + 1 < headers.size() ? headers[t + 1] : records.size();
    uint32_t size = 0;
    for (size_t i = first; i < end; ++i) size += records[i].Size();
    Out h;
    h.U32(size);
    h.U32(kNone);                                 // no browse sequence
    h.U32(kNone);
    h.U32(uint32_t(t));                           // topic number
    h.U32(kNone);                                 // no non-scrolling region
    h.U32(records[first + 1].Pos());              // the scrolling region: the heading on
    h.U32(t + 1 < headers.size() ? records[headers[t + 1]].Pos() : kNone);
    records[first].linkData1 = std::move(h.Data());
  }

  std::vector<std::vector<uint8_t>> data(blocks);
  for (size_t i = 0; i < records.size(); ++i) {
    const Record& r = records[i];
    Out link;
    link.U32(r.Size());
    link.U32(uint32_t(r.linkData2.size()));
    link.U32(i > 0 ? records[i - 1].Pos() : kNone);
    link.U32(i + 1 < records.size() ? records[i + 1].Pos() : kNone);
    link.U32(uint32_t(kTopicLinkHeaderSize + r.linkData1.size()));
    link.U8(r.type);
    link.Bytes(r.linkData1);
    link.Bytes(r.linkData2);
    data[r.block].resize(r.offset);  // records follow each other without gaps
    data[r.block].insert(data[r.block].end(), link.Data().begin(), link.Data().end());
  }

  Out file;
  for (size_t b = 0; b < blocks; ++b) {
    uint32_t lastLink = kNone, firstLink = kNone, lastHeader = kNone;
    for (const Record& r : records) {
      if (r.block < b) {
        lastLink = r.Pos();
        if (r.type == kRecordTopicHeader) lastHeader = r.Pos();
      } else if (r.block == b && firstLink == kNone) {
        firstLink = r.Pos();
      }
    }
    file.U32(lastLink);
    file.U32(firstLink);
    file.U32(lastHeader);
    std::vector<uint8_t>& d = data[b];
    d.resize(b + 1 < blocks ? kBlockData : std::max(d.size(), kLastBlockMinimum), 0);
    for (size_t i = 0; i < d.size(); i += 8) {
      file.U8(0);  // the next eight bytes are stored as they are
      for (size_t k = i; k < i + 8 && k < d.size(); ++k) file.U8(d[k]);
    }
  }
  out.bytes = std::move(file.Data());
  return out;
}

// ---- the other internal files ---------------------------------------------------------------------

std::vector<uint8_t> SystemFile(const Document& doc, uint32_t contents) {
  Out s;
  s.U16(kSystemMagic);
  s.U16(kSystemMinor);
  s.U16(1);                 // major version
  s.U32(0);                 // no date: the same text gives the same file
  s.U16(kSystemFlagsLz77);
  s.U16(kSystemTitle);
  s.U16(uint32_t(doc.title.size() + 1));
  s.ZString(doc.title);
  s.U16(kSystemContents);
  s.U16(4);
  s.U32(contents);
  // The main window, named so that its caption is the file's title.
  s.U16(kSystemWindow);
  s.U16(kWindowRecordSize);
  s.U16(0x0002 | 0x0004);   // name and caption given
  s.Fixed("", 10);          // type
  s.Fixed("main", 9);
  s.Fixed(doc.title, 51);
  for (int i = 0; i < 5; ++i) s.U16(0);  // place, size and state: the viewer's own
  s.U32(0);
  s.U32(0);
  return std::move(s.Data());
}

std::vector<uint8_t> FontFile() {
  struct Face {
    uint8_t attributes, halfPoints;
  };
  const Face fonts[] = {{0, 20}, {kFontBold, 28}, {kFontBold, 20}};  // body, heading, bold
  Out f;
  f.U16(1);            // face names
  f.U16(3);            // descriptors
  f.U16(8);            // face names start
  f.U16(8 + 32);       // descriptors start
  f.Fixed("Arial", 32);
  for (const Face& face : fonts) {
    f.U8(face.attributes);
    f.U8(face.halfPoints);
    f.U8(kFamilySwiss);
    f.U16(0);          // face name 0
    f.U8(0), f.U8(0), f.U8(0);  // black
    f.U8(0), f.U8(0), f.U8(0);
  }
  return std::move(f.Data());
}

void CheckDocument(const Document& doc, std::map<std::string, int32_t>& hashes) {
  if (doc.topics.empty()) throw FormatError("the document has no topics");
  if (doc.title.empty() || doc.title.size() > 50) throw FormatError("the file's title must have 1 to 50 characters");
  CheckText(doc.title, "the file's title");
  std::map<int32_t, std::string> byHash;
  std::set<uint32_t> numbers;
  std::set<std::string> keywords;
  for (const Topic& t : doc.topics) {
    const std::string where = "topic \"" + t.context + "\"";
    if (!ValidContextName(t.context)) throw FormatError(where + ": a context name is letters, digits, '_' and '.'");
    const int32_t hash = ContextHash(t.context);
    auto clash = byHash.emplace(hash, t.context);
    if (!clash.second) throw FormatError(where + ": its context name is taken by \"" + clash.first->second + "\"");
    hashes[t.context] = hash;
    if (t.title.empty()) throw FormatError(where + ": no title");
    CheckText(t.title, where);
    for (uint32_t n : t.numbers)
      if (!numbers.insert(n).second) throw FormatError(where + ": context number " + std::to_string(n) + " is taken");
    for (const std::string& k : t.keywords) {
      CheckText(k, where);
      if (k.empty()) throw FormatError(where + ": an empty keyword");
      if (!keywords.insert(Lower(k)).second) throw FormatError(where + ": keyword \"" + k + "\" is taken");
    }
  }
}

}  // namespace

std::vector<uint8_t> WriteHelpFile(const Document& doc) {
  std::map<std::string, int32_t> hashes;
  CheckDocument(doc, hashes);
  TopicData topic = BuildTopicFile(doc, hashes);
  const std::vector<uint32_t>& offsets = topic.topicOffsets;

  std::vector<TreeEntry> contexts;
  for (size_t t = 0; t < doc.topics.size(); ++t) {
    const int32_t h = hashes[doc.topics[t].context];
    TreeEntry e{Le32(uint32_t(h)), Le32(uint32_t(h))};
    const std::vector<uint8_t> at = Le32(offsets[t]);
    e.leaf.insert(e.leaf.end(), at.begin(), at.end());
    contexts.push_back(e);
  }
  std::sort(contexts.begin(), contexts.end(), [](const TreeEntry& a, const TreeEntry& b) {
    auto value = [](const TreeEntry& e) { return int32_t(e.key[0] | e.key[1] << 8 | e.key[2] << 16 | uint32_t(e.key[3]) << 24); };
    return value(a) < value(b);
  });

  std::map<uint32_t, uint32_t> numbers;
  for (size_t t = 0; t < doc.topics.size(); ++t)
    for (uint32_t n : doc.topics[t].numbers) numbers[n] = offsets[t];
  if (numbers.size() > 0xFFFF) throw FormatError("too many context numbers");
  Out map;
  map.U16(uint32_t(numbers.size()));
  for (const auto& [n, at] : numbers) {
    map.U32(n);
    map.U32(at);
  }

  std::vector<TreeEntry> titles;
  for (size_t t = 0; t < doc.topics.size(); ++t) {
    TreeEntry e{Le32(offsets[t]), Le32(offsets[t])};
    const std::vector<uint8_t> title = ZBytes(doc.topics[t].title);
    e.leaf.insert(e.leaf.end(), title.begin(), title.end());
    titles.push_back(e);
  }

  // The index: keywords in alphabetical order regardless of letter case, one topic each.
  std::vector<std::pair<std::string, size_t>> keys;
  for (size_t t = 0; t < doc.topics.size(); ++t)
    for (const std::string& k : doc.topics[t].keywords) keys.emplace_back(k, t);
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return Lower(a.first) < Lower(b.first); });
  std::vector<TreeEntry> keywordTree;
  Out keywordData;
  for (const auto& [k, t] : keys) {
    TreeEntry e{ZBytes(k), ZBytes(k)};
    e.leaf.push_back(1);  // one topic
    e.leaf.push_back(0);
    const std::vector<uint8_t> at = Le32(uint32_t(keywordData.Size()));
    e.leaf.insert(e.leaf.end(), at.begin(), at.end());
    keywordTree.push_back(e);
    keywordData.U32(offsets[t]);
  }

  std::map<std::string, std::vector<uint8_t>> files;
  files["|SYSTEM"] = SystemFile(doc, offsets[0]);
  files["|TOPIC"] = std::move(topic.bytes);
  files["|FONT"] = FontFile();
  files["|CONTEXT"] = BuildTree(contexts, 2048, 0x0002, "L4");
  files["|CTXOMAP"] = std::move(map.Data());
  files["|TTLBTREE"] = BuildTree(titles, 2048, 0x0002, "Lz");
  files["|KWBTREE"] = BuildTree(keywordTree, 2048, 0x0002, "F24");
  files["|KWDATA"] = std::move(keywordData.Data());

  // The internal files one after the other behind the header, then the directory.
  Out out;
  out.U32(kFileMagic);
  out.U32(0);      // directory start, patched below
  out.U32(kNone);  // no free blocks
  out.U32(0);      // file size, patched below
  std::vector<TreeEntry> directory;  // std::map keeps the names in byte order
  for (const auto& [name, content] : files) {
    TreeEntry e{ZBytes(name), ZBytes(name)};
    const std::vector<uint8_t> at = Le32(uint32_t(out.Size()));
    e.leaf.insert(e.leaf.end(), at.begin(), at.end());
    directory.push_back(e);
    out.U32(uint32_t(content.size() + kInternalHeaderSize));
    out.U32(uint32_t(content.size()));
    out.U8(4);
    out.Bytes(content);
  }
  const std::vector<uint8_t> tree = BuildTree(directory, 1024, 0x0402, "z4");
  const uint32_t directoryStart = uint32_t(out.Size());
  out.U32(uint32_t(tree.size() + kInternalHeaderSize));
  out.U32(uint32_t(tree.size()));
  out.U8(4);
  out.Bytes(tree);
  std::vector<uint8_t>& bytes = out.Data();
  for (int i = 0; i < 4; ++i) {
    bytes[4 + size_t(i)] = uint8_t(directoryStart >> (8 * i));
    bytes[12 + size_t(i)] = uint8_t(bytes.size() >> (8 * i));
  }
  return std::move(bytes);
}

}  // namespace hlp
