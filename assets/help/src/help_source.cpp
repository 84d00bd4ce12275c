/*
 * Turns help source text into a hlp::Document, and reads a program's table of topic numbers. The
 * Parser takes the text one line at a time. Directives open topics and fill in their numbers and
 * keywords. Text lines gather in a pending paragraph until a blank line, a directive, a new bullet
 * or heading, or the end of the text closes it; each closed paragraph is then split into plain,
 * bold and link runs. Parser errors throw FormatError naming the source and a line. With a table,
 * the table's numbers are attached to the topics after parsing, in place of @numbers.
 */
#include "help/help_source.h"

#include <cstdlib>
#include <sstream>

namespace hlp {

namespace {

class Parser {
 public:
  explicit Parser(const std::string& name) : name_(name) {}

  // line_ is the line being read, except while EndParagraph builds a paragraph's runs; then it is
  // the line that paragraph began on.
  [[noreturn]] void Fail(const std::string& why) const {
    throw FormatError(name_ + ":" + std::to_string(line_) + ": " + why);
  }

  Document Parse(const std::string& text) {
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
      ++line_;
      // Drops the '\r' of a CRLF line end so both line ends parse alike; it must come before the
      // character check, which would refuse it.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      for (unsigned char c : l)
        if (c < 0x20 || c > 0x7E) Fail("only printable ASCII characters are allowed");
      if (!l.empty() && l[0] == ';') continue;
      // A directive closes the pending paragraph first, so text written before an @topic stays in
      // the topic it was written under.
      if (!l.empty() && l[0] == '@') {
        EndParagraph();
        Directive(l);
      } else if (Blank(l)) {
        EndParagraph();
      } else {
        TextLine(l);
      }
    }
    EndParagraph();
    if (doc_.title.empty()) Fail("no @title");
    if (doc_.topics.empty()) Fail("no @topic");
    return doc_;
  }

 private:
  static bool Blank(const std::string& l) { return l.find_first_not_of(' ') == std::string::npos; }

  static std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
  }

  Topic& Current() {
    if (doc_.topics.empty()) Fail("text before the first @topic");
    return doc_.topics.back();
  }

  void Directive(const std::string& l) {
    const size_t space = l.find(' ');
    const std::string word = l.substr(0, space), rest = space == std::string::npos ? "" : Trim(l.substr(space));
    if (word == "@title") {
      if (!doc_.topics.empty()) Fail("@title after the first @topic");
      if (rest.empty()) Fail("@title without a title");
      doc_.title = rest;
    } else if (word == "@topic") {
      // The context name runs to the first space and the title is the rest: "@topic
      // question_window The Question Window" gives "question_window" and "The Question Window".
      // Because rest is trimmed, a found gap always leaves a non-empty title.
      const size_t gap = rest.find(' ');
      if (gap == std::string::npos) Fail("@topic wants a context name and a title");
      Topic t;
      t.context = rest.substr(0, gap);
      t.title = Trim(rest.substr(gap));
      if (!ValidContextName(t.context)) Fail("\"" + t.context + "\" is no context name (letters, digits, '_', '.')");
      doc_.topics.push_back(t);
      bodyStarted_ = false;
    } else if (word == "@numbers") {
      if (bodyStarted_) Fail("@numbers after the topic's text");
      std::istringstream numbers(rest);
      std::string n;
      while (numbers >> n) {
        char* end = nullptr;
        // strtoul alone would stop at the x of "12x" and wrap "-1" to a large value. So end must
        // reach the word's end, a leading '-' is refused, and values above 32 bits are refused
        // where unsigned long is wider.
        const unsigned long v = std::strtoul(n.c_str(), &end, 10);
        if (*end != 0 || n[0] == '-' || v > 0xFFFFFFFFul) Fail("\"" + n + "\" is no context number");
        Current().numbers.push_back(uint32_t(v));
      }
      // This checks the topic's whole list, so it fails only when no @numbers line of this topic
      // has given a number yet.
      if (Current().numbers.empty()) Fail("@numbers without a number");
    } else if (word == "@keywords") {
      if (bodyStarted_) Fail("@keywords after the topic's text");
      std::istringstream words(rest);
      std::string k;
      // Splits on ';' and trims each part. "question window; hints" gives two keywords, "a;;b"
      // fails on the empty middle part, and a trailing ';' adds nothing.
      while (std::getline(words, k, ';')) {
        k = Trim(k);
        if (k.empty()) Fail("an empty keyword");
        Current().keywords.push_back(k);
      }
    } else {
      Fail("unknown directive " + word);
    }
  }

  void TextLine(const std::string& l) {
    Topic& t = Current();
    bodyStarted_ = true;
    if (l.rfind("== ", 0) == 0) {
      EndParagraph();
      Paragraph p;
      p.kind = ParagraphKind::Subheading;
      p.runs = Runs(Trim(l.substr(3)));
      t.body.push_back(p);
      return;
    }
    if (l.rfind("* ", 0) == 0) {
      EndParagraph();
      kind_ = ParagraphKind::Bullet;
      pending_ = Trim(l.substr(2));
      pendingLine_ = line_;
      return;
    }
    // Only a line that starts a paragraph sets its kind and its first line. A continuation line
    // keeps both, which is how a "* " bullet spans several source lines.
    if (pending_.empty()) {
      kind_ = ParagraphKind::Body;
      pendingLine_ = line_;
    }
    pending_ += (pending_.empty() ? "" : " ") + Trim(l);
  }

  // Stores the pending paragraph in the last topic; a topic exists because TextLine called Current
  // before anything was pending. line_ is swapped so an error in the runs names the paragraph's
  // first line, not the line that closed it.
  void EndParagraph() {
    if (pending_.empty()) return;
    Paragraph p;
    p.kind = kind_;
    const int at = line_;
    line_ = pendingLine_;
    p.runs = Runs(pending_);
    line_ = at;
    doc_.topics.back().body.push_back(p);
    pending_.clear();
  }

  // The runs of a paragraph's text: bold stretches, links, and plain text between them.
  std::vector<Run> Runs(const std::string& s) {
    std::vector<Run> runs;
    Run cur;
    bool bold = false;
    auto flush = [&] {
      if (!cur.text.empty()) runs.push_back(cur);
      cur = Run();
      cur.font = bold ? kBoldFont : kBodyFont;
    };
    for (size_t i = 0; i < s.size(); ++i) {
      const char c = s[i];
      if (c == '\\') {
        if (i + 1 == s.size()) Fail("a backslash at the end of a paragraph");
        cur.text += s[++i];
      } else if (c == '*' && i + 1 < s.size() && s[i + 1] == '*') {
        ++i;
        bold = !bold;
        flush();
      } else if (c == '[') {
        const size_t close = s.find("](", i);
        const size_t end = close == std::string::npos ? close : s.find(')', close);
        if (close == std::string::npos || end == std::string::npos || s.find('[', i + 1) < close) {
          cur.text += c;  // a bracket that begins no link
          continue;
        }
        flush();
        Run link;
        link.text = s.substr(i + 1, close - i - 1);
        link.jump = s.substr(close + 2, end - close - 2);
        // After the flush, cur.font matches the current bold state, so a link written inside ** **
        // is bold.
        link.font = cur.font;
        if (link.text.empty()) Fail("a link without text");
        if (!ValidContextName(link.jump)) Fail("a link to \"" + link.jump + "\", which is no context name");
        runs.push_back(link);
        i = end;
      } else {
        cur.text += c;
      }
    }
    if (bold) Fail("a ** without its closing **");
    flush();
    if (runs.empty()) Fail("an empty paragraph");
    return runs;
  }

  std::string name_;
  int line_ = 0;
  Document doc_;
  bool bodyStarted_ = false;
  ParagraphKind kind_ = ParagraphKind::Body;
  std::string pending_;
  int pendingLine_ = 0;
};

}  // namespace

Document ParseHelpSource(const std::string& text, const std::string& name) { return Parser(name).Parse(text); }

TopicNumbers ParseTopicNumbers(const std::string& text, const std::string& name) {
  static const std::string kLead = "inline constexpr int ";
  TopicNumbers out;
  std::istringstream in(text);
  std::string l;
  for (int line = 1; std::getline(in, l); ++line) {
    const auto fail = [&](const std::string& why) { throw FormatError(name + ":" + std::to_string(line) + ": " + why); };
    const size_t start = l.find_first_not_of(' ');
    // start is used only once "constexpr" has been found, so the line is known to hold a non-space
    // character.
    if (l.find("constexpr") == std::string::npos || l.compare(start, 2, "//") == 0) continue;
    if (l.rfind(kLead, 0) != 0) fail("wants \"" + kLead + "<context name> = <number>;\"");
    std::istringstream entry(l.substr(kLead.size()));
    std::string context, equals, number;
    // Reads three space-separated words: "question_window = 16;" gives the context, "=" and "16;".
    // Both "x=16;" and "x = 16 ;" fail the next check, and anything after the third word is not
    // read.
    entry >> context >> equals >> number;
    if (equals != "=" || number.size() < 2 || number.back() != ';') fail("wants \"" + kLead + "<context name> = <number>;\"");
    number.pop_back();
    char* end = nullptr;
    const unsigned long v = std::strtoul(number.c_str(), &end, 10);
    if (*end != 0 || number[0] == '-' || v > 0xFFFFFFFFul) fail("\"" + number + "\" is no context number");
    for (const auto& [c, n] : out)
      if (c == context || n == v) fail("\"" + context + "\" or " + number + " given twice");
    out.emplace_back(context, uint32_t(v));
  }
  return out;
}

// With a table, numbers come only from the table: any @numbers in the text fails. Each table entry
// must name a topic of the text, which takes the entry's number in table order. Topics the table
// does not name get no numbers.
Document ParseHelpSource(const std::string& text, const std::string& name, const TopicNumbers& numbers) {
  Document doc = Parser(name).Parse(text);
  for (const Topic& t : doc.topics)
    if (!t.numbers.empty()) throw FormatError(name + ": \"" + t.context + "\" takes its numbers from the table of topics, not @numbers");
  for (const auto& [context, number] : numbers) {
    Topic* topic = nullptr;
    for (Topic& t : doc.topics)
      if (t.context == context) topic = &t;
    if (!topic) throw FormatError(name + ": the table of topics names \"" + context + "\", which the text has not");
    topic->numbers.push_back(number);
  }
  return doc;
}

}  // namespace hlp
