// The text a help file is written from: plain ASCII, one file per help file.
//
//   ; a comment (a line that begins with ';')
//   @title Cardwise Help                      the file's title, before the first topic
//   @topic question_window The Question Window    a topic: its context name, then its title
//   @numbers 16                               context numbers that open it (any number of them)
//   @keywords question window; hints          its entries in the viewer's index
//
// The lines after a topic's directives are its text. An empty line ends a paragraph; a line
// that begins with "* " begins a bullet item, one with "== " is a heading inside the topic (that
// one line). In the text, **these words** are bold, [the words](context_name) are a link to the
// topic with that context name, and a backslash takes the next character as it is.
#pragma once

#include <string>

#include "help/hlp_writer.h"

namespace hlp {

// Throws FormatError "<name>:<line>: <what is wrong>".
Document ParseHelpSource(const std::string& text, const std::string& name);

}  // namespace hlp
