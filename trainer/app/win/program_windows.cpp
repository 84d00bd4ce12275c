// Creation of the five long-lived windows after the main window.
#include "program_windows.h"

#include <memory>

#include "editor_form.h"
#include "standin_forms.h"

namespace cw {

tk::Form* FStats = nullptr;

namespace {
std::unique_ptr<tk::Form> g_stats;
}  // namespace

void CreateProgramWindows(CardwiseHost& host) {
  CreateStudyWindows(host);
  if (!g_stats) {
    g_stats = std::make_unique<standin::TFStatsStub>();
    g_stats->Create();
  }
  FStats = g_stats.get();
}

void DestroyProgramWindows() {
  DestroyEditor();
  FStats = nullptr;
  g_stats.reset();
  DestroyStudyWindows();
}

}  // namespace cw
