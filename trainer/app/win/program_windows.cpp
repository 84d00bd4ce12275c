// Creation of the long-lived windows after the main window.
#include "program_windows.h"

#include "editor_form.h"

namespace cw {

void CreateProgramWindows(CardwiseHost& host) { CreateStudyWindows(host); }

void DestroyProgramWindows() {
  DestroyEditor();
  DestroyStudyWindows();
}

}  // namespace cw
