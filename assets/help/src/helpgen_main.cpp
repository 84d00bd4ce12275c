// kv_helpgen [--topics TABLE] SOURCE OUTPUT...: writes the help file that the text SOURCE describes
// (help/help_source.h), its topics opened by the numbers of the program's table of topics TABLE
// (topics/help_topics/<program>.h), to each OUTPUT, after reading it back and finding every topic
// by its context name and every context number's topic.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "help/help_source.h"
#include "help/hlp_reader.h"
#include "help/hlp_writer.h"

namespace {

void CheckReadsBack(const hlp::Document& doc, const std::vector<uint8_t>& bytes) {
  const hlp::HelpFileView view = hlp::ReadHelpFile(bytes);
  if (view.topics.size() != doc.topics.size()) throw hlp::FormatError("the file reads back with another number of topics");
  for (const hlp::Topic& t : doc.topics) {
    const hlp::ReadTopic* found = view.TopicOfContext(t.context);
    if (!found || found->title != t.title) throw hlp::FormatError("topic \"" + t.context + "\" is not found by its context name");
    for (uint32_t n : t.numbers)
      if (view.TopicOfNumber(n) != found) throw hlp::FormatError("context number " + std::to_string(n) + " misses its topic");
  }
}

std::string ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw hlp::FormatError(std::string("cannot read ") + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  const bool table = argc > 1 && std::string(argv[1]) == "--topics";
  const int first = table ? 3 : 1;
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: kv_helpgen [--topics TABLE] SOURCE OUTPUT...\n");
    return 2;
  }
  try {
    const std::string text = ReadAll(argv[first]);
    const hlp::Document doc =
        table ? hlp::ParseHelpSource(text, argv[first], hlp::ParseTopicNumbers(ReadAll(argv[2]), argv[2]))
              : hlp::ParseHelpSource(text, argv[first]);
    const std::vector<uint8_t> bytes = hlp::WriteHelpFile(doc);
    CheckReadsBack(doc, bytes);
    for (int i = first + 1; i < argc; ++i) {
      std::ofstream out(argv[i], std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
      if (!out.flush()) throw hlp::FormatError(std::string("cannot write ") + argv[i]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kv_helpgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
