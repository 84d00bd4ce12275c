// Picture and media file lookup before a side's file is shown or played.
#pragma once

#include <string>

namespace cw {

// Kind "MM", "MMEQ", "MMEA", "BMP", "BMPEQ" or "BMPEA": true when the named file is found (as
// written, in the program folder, or in SoundDIR / GraphicsDIR) and has an accepted extension;
// otherwise the matching message box and false. "MM" and "BMP" name the files of the parsed side,
// the other kinds the pair editor's file fields (Deck().EQAVI, EAAVI, EQBMP, EABMP).
bool ValidateFile(const std::string& kind);

}  // namespace cw
