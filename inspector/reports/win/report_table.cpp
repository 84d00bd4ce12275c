#include "report_table.h"

namespace sysv {

namespace {
// Made at its first use, so that a row added by another file's static is never lost to the order
// in which the files' statics start.
std::vector<ReportRow>& AddedRows() {
  static std::vector<ReportRow> rows;
  return rows;
}
}  // namespace

ReportRow AddReport(ReportRow row) {
  AddedRows().push_back(row);
  return row;
}

const std::vector<ReportRow>& ReportTable() { return AddedRows(); }

}  // namespace sysv
