// The text a help file is written from: plain ASCII, one file per help file.
//
//   ; a comment (a line that begins with ';')
//   @title Cardwise Help                      the file's title, before the first topic
//   @topic question_window The Question Window    a topic: its context name, then its title
//   @numbers 16                               context numbers that open it (any number of them)
//                                             (a program's help text takes them from its table
//                                             of topics instead, see ParseTopicNumbers)
//   @keywords question window; hints          its entries in the viewer's index
//
// The lines after a topic's directives are its text. An empty line ends a paragraph; a line
// that begins with "* " begins a bullet item, one with "== " is a heading inside the topic (that
// one line). In the text, **these words** are bold, [the words](context_name) are a link to the
// topic with that context name, and a backslash takes the next character as it is.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "help/hlp_writer.h"

namespace hlp {

// A program's table of help topics (topics/help_topics/<program>.h): its lines
//   inline constexpr int <context name> = <number>;
// in their order; comment lines and lines without "constexpr" are passed over. Throws FormatError
// "<name>:<line>: <what is wrong>" for another line with "constexpr" (it would be a number the
// help file lacks), or a context name or number given twice.
using TopicNumbers = std::vector<std::pair<std::string, uint32_t>>;
TopicNumbers ParseTopicNumbers(const std::string& text, const std::string& name);

// Throws FormatError "<name>:<line>: <what is wrong>". With a table of topics, each topic it
// names opens by its number, a name with no topic is an error, and the text has no @numbers.
Document ParseHelpSource(const std::string& text, const std::string& name);
Document ParseHelpSource(const std::string& text, const std::string& name, const TopicNumbers& numbers);

}  // namespace hlp
