// A plain form that stands in for the statistics window until that window is part of the program.
#pragma once

#include "toolkit/toolkit.h"

namespace cw::standin {

class TFStatsStub : public tk::Form {
 public:
  TFStatsStub();
};

}  // namespace cw::standin
