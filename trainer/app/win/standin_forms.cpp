// Stand-in statistics window.
#include "standin_forms.h"

namespace cw::standin {

TFStatsStub::TFStatsStub() {
  SetCaption("File Statistics");
  SetBounds(120, 120, 320, 240);
}

}  // namespace cw::standin
