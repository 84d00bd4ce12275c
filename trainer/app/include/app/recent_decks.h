// The five most recently used decks, newest first, kept in the program settings file as
// "UsedFilePath1" to "UsedFilePath5".
#pragma once

#include <string>

#include "deck/program_settings.h"

namespace cw {

// Reads the five keys into Program().RecentFiles (a missing key gives an empty place).
void ReadUsedFiles();
// Moves or inserts path at the top of the list (exact comparison) and stores the list.
void AddUsedFile(const std::string& path);
// "&" + (index + 1) + two blanks + path, cut to 256 characters; "" for an empty place.
std::string UsedFileCaption(int index);

}  // namespace cw
