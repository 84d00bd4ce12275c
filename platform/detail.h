// Shared between the backends; not part of the seam.
#pragma once
#include <string>

namespace platform::detail {
int RecordBox(const std::string& text, const std::string& caption, unsigned style);
bool RecordingRuns();
bool RecordingSessionEnds();
bool RecordSessionEnd(bool restart);
void RecordRun(const std::string& app, const std::string& cmd, bool waited);
}  // namespace platform::detail
