/*
 * Reads a help file's bytes into a HelpFileView, checking them as it goes and throwing FormatError
 * at the first fault. In is a bounds-checked cursor over one range of the bytes. OpenTree,
 * WalkTree and SearchTree read the B+ trees of the directory, |CONTEXT, |TTLBTREE and |KWBTREE
 * through it. ReadHelpFile finds each internal file through the directory, then reads |SYSTEM,
 * |FONT and |TOPIC in that order, because text records check font numbers against the fonts
 * already read and every later map must point at a topic start.
 */
#include "help/hlp_reader.h"

#include <algorithm>
#include <optional>
#include <set>

namespace hlp {

namespace {

// Bounds-checked little-endian reads over a part of the file.
class In {
 public:
  // Every read calls Need first, so running past size_ throws FormatError prefixed with what_
  // instead of reading beyond the range.
  In(const uint8_t* data, size_t size, std::string what) : data_(data), size_(size), what_(std::move(what)) {}
  [[noreturn]] void Fail(const std::string& why) const { throw FormatError(what_ + ": " + why); }
  // Written as n > size_ - pos_ rather than pos_ + n > size_, so a huge n cannot wrap around; pos_
  // never passes size_.
  void Need(size_t n) const {
    if (n > size_ - pos_) Fail("ends too early");
  }
  uint8_t U8() {
    Need(1);
    return data_[pos_++];
  }
  uint16_t U16() {
    const uint16_t lo = U8();
    return uint16_t(lo | U8() << 8);
  }
  uint32_t U32() {
    const uint32_t lo = U16();
    return lo | uint32_t(U16()) << 16;
  }
  std::string ZString() {
    std::string s;
    for (uint8_t c = U8(); c != 0; c = U8()) s += char(c);
    return s;
  }
  // A field of n bytes holding a NUL-terminated text (or n characters).
  std::string Fixed(size_t n) {
    Need(n);
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s.substr(0, s.find('\0'));
  }
  void Skip(size_t n) {
    Need(n);
    pos_ += n;
  }
  // The low bit of the first byte picks the size. If it is clear, one byte holds the value times
  // two (0x0A reads as 5). If it is set, two bytes are used (0x03 0x01 is 0x0103, which reads as
  // 129).
  uint32_t PackedUShort() {
    Need(1);
    if (data_[pos_] & 1) return U16() >> 1;
    return U8() >> 1;
  }
  // Reads like PackedUShort, less a bias of 0x40 for one byte or 0x4000 for two, so the single
  // byte 0x80 reads as 0.
  int32_t PackedShort() {
    Need(1);
    if (data_[pos_] & 1) return int32_t(U16() >> 1) - 0x4000;
    return int32_t(U8() >> 1) - 0x40;
  }
  int32_t PackedLong() {
    Need(1);
    if (data_[pos_] & 1) return int32_t(U32() >> 1) - 0x40000000;
    return int32_t(U16() >> 1) - 0x4000;
  }
  size_t Pos() const { return pos_; }
  size_t Left() const { return size_ - pos_; }
  const uint8_t* Here() const { return data_ + pos_; }

 private:
  const uint8_t* data_;
  size_t size_, pos_ = 0;
  std::string what_;
};

// ---- B+ trees ----------------------------------------------------------------------------------

struct Tree {
  const uint8_t* pages = nullptr;
  std::string name;
  uint16_t pageSize = 0, root = 0, totalPages = 0, levels = 0;
  uint32_t entries = 0;
};

// The header's fields add up to kBtreeHeaderSize (38) bytes, and the pages follow directly. The
// returned Tree points into content, so those bytes must outlive it.
Tree OpenTree(const uint8_t* content, size_t size, const std::string& name) {
  In in(content, size, name);
  Tree t;
  t.name = name;
  if (in.U16() != kBtreeMagic) in.Fail("not a B+ tree");
  in.U16();  // flags
  t.pageSize = in.U16();
  in.Skip(16 + 2 + 2);  // structure, zero, page splits
  t.root = in.U16();
  in.U16();
  t.totalPages = in.U16();
  t.levels = in.U16();
  t.entries = in.U32();
  if (t.pageSize < 16) in.Fail("a page size of " + std::to_string(t.pageSize));
  if (t.levels < 1 || t.root >= t.totalPages) in.Fail("a root page outside the tree");
  if (size_t(t.totalPages) * t.pageSize > in.Left()) in.Fail("pages beyond its end");
  t.pages = in.Here();
  return t;
}

In PageIn(const Tree& t, uint16_t page) {
  if (page >= t.totalPages) throw FormatError(t.name + ": a link to page " + std::to_string(page) + " of " + std::to_string(t.totalPages));
  return In(t.pages + size_t(page) * t.pageSize, t.pageSize, t.name + " page " + std::to_string(page));
}

// Calls entry(In&) for every leaf entry, in order: down the first children from the root to the
// first leaf, then along the leaves. Checks the leaf chain and the number of entries.
template <class Entry>
void WalkTree(const Tree& t, Entry entry) {
  // An index page holds 4 bytes before its first child. Following first children levels - 1 times
  // reaches the leftmost leaf.
  uint16_t page = t.root;
  for (int level = 1; level < t.levels; ++level) {
    In in = PageIn(t, page);
    in.Skip(4);
    page = in.U16();
  }
  uint32_t seen = 0;
  uint16_t previous = 0xFFFF;
  // 0xFFFF ends the leaf chain. Counting visited pages against totalPages stops a chain that loops
  // back on itself.
  for (int visited = 0; page != 0xFFFF; ++visited) {
    if (visited >= t.totalPages) throw FormatError(t.name + ": the leaf pages make a loop");
    In in = PageIn(t, page);
    in.U16();
    const uint16_t count = in.U16();
    // The first leaf must name no previous page (0xFFFF), and each later leaf must name the page
    // walked just before it.
    if (in.U16() != previous) in.Fail("its previous-page link is wrong");
    const uint16_t next = in.U16();
    for (uint16_t i = 0; i < count; ++i) entry(in);
    seen += count;
    previous = page;
    page = next;
  }
  if (seen != t.entries) throw FormatError(t.name + ": " + std::to_string(seen) + " entries, its header says " + std::to_string(t.entries));
}

// The help engine's search: on each index page the last entry whose key is not above the key
// sought names the page below (the page's first child when there is none); on the leaf, the entry
// with that key.
template <class K, class V, class IndexKey, class LeafEntry>
std::optional<V> SearchTree(const Tree& t, const K& key, IndexKey indexKey, LeafEntry leafEntry) {
  // Take an index page with first child 1 and entries (10, 2), (20, 3). Seeking 15 passes 10 and
  // stops at 20, giving page 2. Seeking 5 stops at once and keeps page 1. Seeking 25 ends on page
  // 3. K's operator< sets the order, so int32_t hashes compare as signed numbers.
  uint16_t page = t.root;
  for (int level = 1; level < t.levels; ++level) {
    In in = PageIn(t, page);
    in.U16();
    const uint16_t count = in.U16();
    uint16_t below = in.U16();
    for (uint16_t i = 0; i < count; ++i) {
      const K k = indexKey(in);
      const uint16_t p = in.U16();
      if (key < k) break;
      below = p;
    }
    page = below;
  }
  In in = PageIn(t, page);
  in.U16();
  const uint16_t count = in.U16();
  in.Skip(4);
  for (uint16_t i = 0; i < count; ++i) {
    const std::pair<K, V> e = leafEntry(in);
    if (e.first == key) return e.second;
    // Leaf entries are in ascending order, so meeting a larger key ends the search with nothing
    // found.
    if (key < e.first) break;
  }
  return std::nullopt;
}

// A directory leaf entry is the internal file's NUL-ended name, then the position of its file
// header in the file. Index pages hold only the name, read by StringKey.
std::pair<std::string, uint32_t> DirectoryEntry(In& in) {
  std::string name = in.ZString();
  return {name, in.U32()};
}
std::string StringKey(In& in) { return in.ZString(); }
std::pair<int32_t, uint32_t> ContextEntry(In& in) {
  const int32_t hash = int32_t(in.U32());
  return {hash, in.U32()};
}
int32_t ContextKey(In& in) { return int32_t(in.U32()); }

// ---- |TOPIC --------------------------------------------------------------------------------------

std::vector<uint8_t> Unpack(const uint8_t* p, size_t n, const std::string& what) {
  // Each flag byte governs up to eight items, low bit first: a clear bit copies one literal byte,
  // a set bit a 2-byte back reference. When the input ends, the flag byte's unused bits are
  // ignored.
  std::vector<uint8_t> out;
  size_t i = 0;
  while (i < n) {
    const uint8_t flags = p[i++];
    for (int bit = 0; bit < 8 && i < n; ++bit) {
      if (flags & (1 << bit)) {
        if (i + 2 > n) throw FormatError(what + ": a packed block ends inside a reference");
        const uint16_t code = uint16_t(p[i] | p[i + 1] << 8);
        i += 2;
        // The high 4 bits give the length minus 3 (3 to 18); the low 12 bits give the distance
        // minus 1 (1 to 4096). For example, code 0x1001 after "ab" copies 4 bytes from 2 back,
        // giving "ababab".
        const size_t length = 3 + (code >> 12), back = (code & 0xFFF) + 1u;
        if (back > out.size()) throw FormatError(what + ": a packed block refers before its start");
        // Copies one byte at a time, so a length longer than the distance repeats bytes written by
        // this same copy.
        for (size_t k = 0; k < length; ++k) out.push_back(out[out.size() - back]);
      } else {
        out.push_back(p[i++]);
      }
      if (out.size() > kTopicUnpackedBlock) throw FormatError(what + ": a block unpacks to more than 16 KB");
    }
  }
  return out;
}

struct Block {
  uint32_t lastLink = 0, firstLink = 0, lastHeader = 0;
  std::vector<uint8_t> data;
};

// Each command in format is preceded by the next string of strings: the string is added to the
// paragraph, then the command is applied. A paragraph end moves the paragraph into done; the
// paragraph still open when kCmdEnd follows a command is returned. characters counts string
// characters plus one for each line break, tab and paragraph end.
ReadParagraph Paragraphs(In& format, const std::vector<std::string>& strings, size_t& next, const std::vector<ReadFont>& fonts,
                         uint32_t& characters, std::vector<ReadParagraph>& done) {
  ReadParagraph p;
  bool inLink = false;
  while (true) {
    if (next >= strings.size()) format.Fail("its commands outlast its strings");
    const std::string& s = strings[next++];
    p.text += s;
    characters += uint32_t(s.size());
    if (inLink) p.linkTexts.back() += s;
    const uint8_t cmd = format.U8();
    switch (cmd) {
      case kCmdFont: {
        const uint16_t f = format.U16();
        if (f >= fonts.size()) format.Fail("font " + std::to_string(f) + " of " + std::to_string(fonts.size()));
        p.fonts.push_back(f);
        break;
      }
      case kCmdLineBreak:
        p.text += '\n';
        ++characters;
        break;
      case kCmdTab:
        p.text += '\t';
        ++characters;
        break;
      case kCmdParagraphEnd:
        ++characters;
        done.push_back(p);
        p = ReadParagraph();
        break;
      case kCmdHotspotEnd:
        if (!inLink) format.Fail("the end of a link that did not start");
        inLink = false;
        break;
      // All four of these commands are read as a 4-byte context hash that starts a link; the
      // strings up to the hotspot end form the link's text.
      case 0xE2:
      case kCmdJump:
      case 0xE6:
      case 0xE7:
        if (inLink) format.Fail("a link inside a link");
        p.jumps.push_back(int32_t(format.U32()));
        p.linkTexts.emplace_back();
        inLink = true;
        break;
      default:
        format.Fail("formatting command " + std::to_string(cmd));
    }
    // kCmdEnd is looked for only after a command. A record therefore needs at least one command
    // before it, and a leading kCmdEnd fails as an unknown command.
    if (format.Left() > 0 && *format.Here() == kCmdEnd) {
      format.U8();
      if (inLink) format.Fail("a link without its end");
      return p;
    }
  }
}

void ReadText(In& d1, const std::vector<uint8_t>& d2, const std::vector<ReadFont>& fonts, ReadTopic& topic) {
  // d1 starts with d2's size, the record's character count and 4 skipped bytes, then the paragraph
  // bits that say which fields follow.
  const int32_t size = d1.PackedLong();
  if (size != int32_t(d2.size())) d1.Fail("its text size " + std::to_string(size) + " is not " + std::to_string(d2.size()));
  const uint32_t length = d1.PackedUShort();
  d1.Skip(4);
  const uint16_t bits = d1.U16();
  if (bits & ~(0x0001 | 0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0020 | 0x0040 | 0x0100 | 0x0200 | 0x0400 | 0x0800 | 0x1000))
    d1.Fail("paragraph bits " + std::to_string(bits));
  // The optional fields are read in bit order and only skipped: 0x0001 is a PackedLong, each of
  // 0x0002 to 0x0040 a PackedShort, 0x0100 three bytes, and 0x0200 the tab stops. The allowed bits
  // 0x0400 to 0x1000 add no bytes here.
  if (bits & 0x0001) d1.PackedLong();
  for (uint16_t bit : {0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040})
    if (bits & bit) d1.PackedShort();
  if (bits & 0x0100) {
    d1.U8();
    d1.U16();
  }
  if (bits & 0x0200) {
    const int32_t tabs = d1.PackedShort();
    if (tabs < 0 || tabs > 32) d1.Fail(std::to_string(tabs) + " tab stops");
    // There are up to 32 tab stops, each a PackedUShort followed by a second one when its 0x4000
    // bit is set.
    for (int32_t i = 0; i < tabs; ++i)
      if (d1.PackedUShort() & 0x4000) d1.PackedUShort();
  }
  if (d2.empty() || d2.back() != 0) d1.Fail("its text does not end with a NUL");
  std::vector<std::string> strings;
  std::string s;
  for (uint8_t c : d2) {
    if (c == 0) {
      strings.push_back(s);
      s.clear();
    } else {
      s += char(c);
    }
  }
  size_t next = 0;
  uint32_t characters = 0;
  ReadParagraph rest = Paragraphs(d1, strings, next, fonts, characters, topic.paragraphs);
  if (!rest.text.empty()) topic.paragraphs.push_back(rest);
  // The record passes only if every string of d2, every byte of d1 and the stored character count
  // are all used up exactly.
  if (next != strings.size()) d1.Fail("strings left after its commands");
  if (d1.Left() != 0) d1.Fail("bytes left after its commands");
  if (characters != length) d1.Fail("it counts " + std::to_string(length) + " characters, its text has " + std::to_string(characters));
}

// Works in two passes. First every block's header is read and its data unpacked. Then the records
// are followed from the first one through their next links, across blocks.
void ReadTopics(const uint8_t* content, size_t size, uint16_t flags, HelpFileView& view) {
  // flags comes from |SYSTEM: 4 means packed 4 KB blocks, 8 packed 2 KB blocks, and 0 plain 4 KB
  // blocks.
  const bool packed = flags == 4 || flags == 8;
  const size_t blockSize = flags == 8 ? 2048 : 4096;
  // The TOPICPOS span one block covers: 0x4000 when packed, otherwise the block's bytes after its
  // header (4084 for 4 KB blocks).
  const size_t unpacked = packed ? kTopicUnpackedBlock : blockSize - kTopicBlockHeaderSize;
  std::vector<Block> blocks;
  for (size_t at = 0; at < size; at += blockSize) {
    const std::string what = "|TOPIC block " + std::to_string(blocks.size());
    In in(content + at, std::min(blockSize, size - at), what);
    Block b;
    b.lastLink = in.U32();
    b.firstLink = in.U32();
    b.lastHeader = in.U32();
    if (packed) b.data = Unpack(in.Here(), in.Left(), what);
    else b.data.assign(in.Here(), in.Here() + in.Left());
    blocks.push_back(std::move(b));
  }

  // The first record sits right after the first block's header, at TOPICPOS 12. kNone marks that
  // there is no record, topic header or expected next topic yet.
  uint32_t pos = kTopicBlockHeaderSize, previous = kNone, lastHeader = kNone, expectedNext = kNone;
  std::vector<uint32_t> characters(blocks.size(), 0);
  std::vector<bool> started(blocks.size(), false);
  for (size_t records = 0; pos != kNone; ++records) {
    const std::string what = "|TOPIC record at " + std::to_string(pos);
    if (pos < kTopicBlockHeaderSize) throw FormatError(what + ": before the first block's data");
    // For example, in packed blocks pos 0x4010 gives 0x4010 - 12 = 0x4004, which is block 1 at
    // offset 4.
    const size_t block = (pos - kTopicBlockHeaderSize) / unpacked, offset = (pos - kTopicBlockHeaderSize) % unpacked;
    if (block >= blocks.size()) throw FormatError(what + ": in a block the file does not have");
    // More records than |TOPIC has bytes means the next links loop.
    if (records > size) throw FormatError(what + ": the records make a loop");
    const Block& b = blocks[block];
    // Checked on the first record reached in each block: the block header must name this record as
    // its first, the record before it as the last link, and the last topic header before it.
    if (!started[block]) {
      started[block] = true;
      if (b.firstLink != pos) throw FormatError(what + ": its block names another first record");
      if (b.lastLink != previous) throw FormatError(what + ": its block names another last record before it");
      if (b.lastHeader != lastHeader) throw FormatError(what + ": its block names another last topic before it");
    }
    if (offset > b.data.size()) throw FormatError(what + ": outside its block");
    In link(b.data.data() + offset, b.data.size() - offset, what);
    // The 21-byte record header holds the record's whole size, its text size, the previous and
    // next records, the paragraph data size including the header, and the type.
    const uint32_t blockSizeField = link.U32(), length2 = link.U32(), prev = link.U32(), next = link.U32(),
                   length1 = link.U32();
    const uint8_t type = link.U8();
    if (length1 < kTopicLinkHeaderSize || blockSizeField < length1) link.Fail("wrong record sizes");
    // A text size other than the record size less length1 is refused.
    if (length2 != blockSizeField - length1) link.Fail("packed text (phrases) is not read here");
    if (prev != previous) link.Fail("its link to the record before is wrong");
    link.Need(blockSizeField - kTopicLinkHeaderSize);
    In d1(link.Here(), length1 - kTopicLinkHeaderSize, what);
    const std::vector<uint8_t> d2(link.Here() + (length1 - kTopicLinkHeaderSize), link.Here() + (blockSizeField - kTopicLinkHeaderSize));
    if (type == kRecordTopicHeader) {
      // Each topic header names the position of the next topic header, and the following header
      // must sit there; the last one must name kNone, as checked after the loop.
      if (expectedNext != kNone && expectedNext != pos) link.Fail("the topic before names another next topic");
      ReadTopic t;
      d1.U32();  // the topic's size
      d1.U32();  // browse sequence
      d1.U32();
      t.number = d1.U32();
      d1.U32();  // non-scrolling region
      const uint32_t scroll = d1.U32();
      expectedNext = d1.U32();
      if (t.number != view.topics.size()) link.Fail("topic number " + std::to_string(t.number));
      if (scroll != next) link.Fail("its text does not start after it");
      if (d2.empty() || d2.back() != 0) link.Fail("its title does not end with a NUL");
      t.title = std::string(d2.begin(), std::find(d2.begin(), d2.end(), uint8_t(0)));
      // A topic's offset is its block times 0x8000 plus the characters of that block's text
      // records before it. For example, after 50 characters in block 1 it is 0x8000 + 50 = 32818.
      t.offset = uint32_t(block * kTopicOffsetBlock + characters[block]);
      view.topics.push_back(std::move(t));
      lastHeader = pos;
    } else if (type == kRecordText) {
      if (view.topics.empty()) link.Fail("text before the first topic");
      ReadText(d1, d2, view.fonts, view.topics.back());
      // ReadText has already consumed d1, so its first two fields are read again here to add this
      // record's character count to its block.
      In again(link.Here(), length1 - kTopicLinkHeaderSize, what);
      again.PackedLong();
      characters[block] += again.PackedUShort();
    } else {
      link.Fail("record type " + std::to_string(type));
    }
    previous = pos;
    pos = next;
  }
  if (expectedNext != kNone) throw FormatError("|TOPIC: the last topic names a next topic");
  if (view.topics.empty()) throw FormatError("|TOPIC: no topics");
  for (const ReadTopic& t : view.topics)
    if (t.paragraphs.empty()) throw FormatError("|TOPIC: topic \"" + t.title + "\" has no text");
}

}  // namespace

const ReadTopic* HelpFileView::TopicAt(uint32_t offset) const {
  for (const ReadTopic& t : topics)
    if (t.offset == offset) return &t;
  return nullptr;
}

const ReadTopic* HelpFileView::TopicOfNumber(uint32_t number) const {
  auto it = numbers.find(number);
  return it == numbers.end() ? nullptr : TopicAt(it->second);
}

const ReadTopic* HelpFileView::TopicOfContext(const std::string& name) const {
  // Opens the tree again from the kept bytes, so the search runs on the file itself. files.at
  // throws when the view has no |CONTEXT.
  const Tree t = OpenTree(bytes.data() + contextTree, files.at("|CONTEXT"), "|CONTEXT");
  const std::optional<uint32_t> at = SearchTree<int32_t, uint32_t>(t, ContextHash(name), ContextKey, ContextEntry);
  return at ? TopicAt(*at) : nullptr;
}

HelpFileView ReadHelpFile(std::vector<uint8_t> bytes) {
  HelpFileView view;
  view.bytes = std::move(bytes);
  const std::vector<uint8_t>& b = view.bytes;
  // The 16-byte header holds the magic number, the directory's file header position, the free list
  // and the file size, which must equal the byte count.
  In header(b.data(), b.size(), "the file header");
  if (header.U32() != kFileMagic) header.Fail("not a help file");
  const uint32_t directory = header.U32();
  header.U32();  // free list
  if (header.U32() != b.size()) header.Fail("its size is not the file's size");

  // An internal file's content, behind its file header.
  auto internal = [&](uint32_t at, const std::string& name) {
    In in(b.data(), b.size(), name);
    if (at < kFileHeaderSize || at > b.size()) in.Fail("starts outside the file");
    in.Skip(at);
    const uint32_t reserved = in.U32(), used = in.U32();
    in.U8();
    if (uint64_t(used) + kInternalHeaderSize > reserved || reserved > b.size() - at) in.Fail("its sizes do not fit the file");
    return std::pair<uint32_t, uint32_t>(at + kInternalHeaderSize, used);
  };

  const auto [dirAt, dirSize] = internal(directory, "the directory");
  const Tree dir = OpenTree(b.data() + dirAt, dirSize, "the directory");
  std::map<std::string, std::pair<uint32_t, uint32_t>> files;
  std::string last;
  WalkTree(dir, [&](In& in) {
    const auto [name, at] = DirectoryEntry(in);
    // Names must rise strictly in byte order, so a repeated name also fails.
    if (!files.empty() && !(last < name)) in.Fail("names out of order: \"" + last + "\", \"" + name + "\"");
    last = name;
    files[name] = internal(at, name);
    view.files[name] = files[name].second;
  });
  // The walk only follows the leaves. Searching for each name from the root also checks that the
  // index pages lead to it.
  for (const auto& [name, place] : files)
    if (!SearchTree<std::string, uint32_t>(dir, name, StringKey, DirectoryEntry)) throw FormatError("the directory: a search misses \"" + name + "\"");
  auto content = [&](const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) throw FormatError("no internal file " + name);
    return it->second;
  };

  // |SYSTEM
  const auto [sysAt, sysSize] = content("|SYSTEM");
  In sys(b.data() + sysAt, sysSize, "|SYSTEM");
  if (sys.U16() != kSystemMagic) sys.Fail("not a system header");
  const uint16_t minor = sys.U16();
  if (sys.U16() != 1) sys.Fail("major version is not 1");
  sys.U32();
  const uint16_t flags = sys.U16();
  if (minor <= 16) sys.Fail("a help file of the oldest kind is not read here");
  if (flags != 0 && flags != 4 && flags != 8) sys.Fail("flags " + std::to_string(flags));
  // Records follow the header: type, size, then size bytes. Each is read through its own In so it
  // cannot run into the next, and other types are skipped.
  while (sys.Left() > 0) {
    const uint16_t type = sys.U16(), size = sys.U16();
    sys.Need(size);
    In rec(sys.Here(), size, "|SYSTEM record " + std::to_string(type));
    if (type == kSystemTitle) view.title = rec.ZString();
    if (type == kSystemContents) view.contents = rec.U32();
    if (type == kSystemWindow) {
      // A window record is exactly 90 bytes: 2 skipped bytes, a 10-byte field, the 9-byte name and
      // the 51-byte caption; the rest is unread.
      if (size != kWindowRecordSize) rec.Fail("a window record of " + std::to_string(size) + " bytes");
      rec.U16();
      rec.Fixed(10);
      const std::string name = rec.Fixed(9), caption = rec.Fixed(51);
      if (name == "main") view.mainCaption = caption;
    }
    sys.Skip(size);
  }

  // |FONT
  const auto [fontAt, fontSize] = content("|FONT");
  In font(b.data() + fontAt, fontSize, "|FONT");
  const uint16_t faces = font.U16(), descriptors = font.U16(), faceStart = font.U16(), descStart = font.U16();
  if (faces == 0 || faceStart < 8 || descStart < faceStart || (descStart - faceStart) % faces != 0) font.Fail("a wrong layout");
  // All face names share one size. For example, 3 faces between offsets 8 and 104 give 32 bytes
  // each.
  const size_t faceSize = (descStart - faceStart) / faces;
  std::vector<std::string> faceNames;
  In facesIn(b.data() + fontAt, fontSize, "|FONT");
  facesIn.Skip(faceStart);
  for (uint16_t i = 0; i < faces; ++i) faceNames.push_back(facesIn.Fixed(faceSize));
  In desc(b.data() + fontAt, fontSize, "|FONT");
  desc.Skip(descStart);
  // Each descriptor is 11 bytes: attributes, size in half points, one skipped byte, the face
  // index, then 6 skipped bytes.
  for (uint16_t i = 0; i < descriptors; ++i) {
    ReadFont f;
    f.attributes = desc.U8();
    f.halfPoints = desc.U8();
    desc.U8();
    const uint16_t face = desc.U16();
    if (face >= faces) desc.Fail("face " + std::to_string(face));
    f.face = faceNames[face];
    desc.Skip(6);
    view.fonts.push_back(f);
  }

  const auto [topicAt, topicSize] = content("|TOPIC");
  ReadTopics(b.data() + topicAt, topicSize, flags, view);
  // Topic offsets must be unique. topicStart then refuses any map entry that points anywhere else.
  std::set<uint32_t> starts;
  for (const ReadTopic& t : view.topics)
    if (!starts.insert(t.offset).second) throw FormatError("|TOPIC: two topics at offset " + std::to_string(t.offset));
  auto topicStart = [&](uint32_t at, const std::string& what) {
    if (!starts.count(at)) throw FormatError(what + ": offset " + std::to_string(at) + " starts no topic");
  };
  if (view.contents != kNone) topicStart(view.contents, "|SYSTEM contents");

  // |CONTEXT
  const auto [ctxAt, ctxSize] = content("|CONTEXT");
  view.contextTree = ctxAt;
  const Tree ctx = OpenTree(b.data() + ctxAt, ctxSize, "|CONTEXT");
  WalkTree(ctx, [&](In& in) {
    const auto [hash, at] = ContextEntry(in);
    // Hashes must rise strictly as signed numbers, the order in which SearchTree compares them.
    if (!view.contexts.empty() && !(view.contexts.rbegin()->first < hash)) in.Fail("hashes out of order");
    topicStart(at, "|CONTEXT");
    view.contexts[hash] = at;
  });
  // As with the directory, each hash is searched from the root and must find the offset the walk
  // saw.
  for (const auto& [hash, at] : view.contexts) {
    const std::optional<uint32_t> found = SearchTree<int32_t, uint32_t>(ctx, hash, ContextKey, ContextEntry);
    if (!found || *found != at) throw FormatError("|CONTEXT: a search misses hash " + std::to_string(hash));
  }

  // |CTXOMAP
  if (files.count("|CTXOMAP")) {
    const auto [mapAt, mapSize] = content("|CTXOMAP");
    In map(b.data() + mapAt, mapSize, "|CTXOMAP");
    // A count, then that many pairs of context number and topic offset; a number given twice
    // fails.
    const uint16_t count = map.U16();
    for (uint16_t i = 0; i < count; ++i) {
      const uint32_t number = map.U32(), at = map.U32();
      topicStart(at, "|CTXOMAP");
      if (!view.numbers.emplace(number, at).second) map.Fail("context number " + std::to_string(number) + " twice");
    }
  }

  // |TTLBTREE
  if (files.count("|TTLBTREE")) {
    const auto [ttlAt, ttlSize] = content("|TTLBTREE");
    const Tree ttl = OpenTree(b.data() + ttlAt, ttlSize, "|TTLBTREE");
    WalkTree(ttl, [&](In& in) {
      const uint32_t at = in.U32();
      std::string title = in.ZString();
      // Offsets rise strictly. topicStart runs before the title check, so TopicAt always finds a
      // topic there.
      if (!view.titles.empty() && !(view.titles.rbegin()->first < at)) in.Fail("offsets out of order");
      topicStart(at, "|TTLBTREE");
      if (view.TopicAt(at)->title != title) in.Fail("title \"" + title + "\" is not its topic's");
      view.titles[at] = std::move(title);
    });
  }

  // |KWBTREE and |KWDATA
  if (files.count("|KWBTREE")) {
    const std::pair<uint32_t, uint32_t> keywordData = content("|KWDATA");
    const uint32_t kwdAt = keywordData.first, kwdSize = keywordData.second;
    const auto [kwAt, kwSize] = content("|KWBTREE");
    const Tree kw = OpenTree(b.data() + kwAt, kwSize, "|KWBTREE");
    WalkTree(kw, [&](In& in) {
      const std::string word = in.ZString();
      const uint16_t count = in.U16();
      const uint32_t at = in.U32();
      // Computed in 64 bits so a large offset or count cannot wrap around and slip past the check.
      if (uint64_t(at) + 4ull * count > kwdSize) in.Fail("keyword \"" + word + "\" points past |KWDATA");
      In data(b.data() + kwdAt + at, 4u * count, "|KWDATA");
      std::vector<uint32_t>& offsets = view.keywords[word];
      for (uint16_t i = 0; i < count; ++i) {
        offsets.push_back(data.U32());
        topicStart(offsets.back(), "|KWDATA");
      }
    });
  }
  return view;
}

}  // namespace hlp
