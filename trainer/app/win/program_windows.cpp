// Creation of the long-lived windows after the main window.
#include "program_windows.h"

namespace cw {

void CreateProgramWindows(CardwiseHost& host) { CreateStudyWindows(host); }

void DestroyProgramWindows() { DestroyStudyWindows(); }

}  // namespace cw
