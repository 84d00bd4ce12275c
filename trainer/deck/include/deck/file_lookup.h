// Picture and media file lookup before a side's file is shown or played.
#pragma once

#include <string>

namespace cw {

// The pair editor's file fields, read by the editor kinds of ValidateFile.
extern std::string EQAVI, EAAVI, EQBMP, EABMP;

// Kind "MM", "MMEQ", "MMEA", "BMP", "BMPEQ" or "BMPEA": true when the named file is found (as
// written, in the program folder, or in SoundDIR / GraphicsDIR) and has an accepted extension;
// otherwise the matching message box and false.
bool ValidateFile(const std::string& kind);

}  // namespace cw
