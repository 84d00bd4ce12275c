// The cases every saver program passes (saver_program_cases.cpp), run for one program with
//   INSTANTIATE_TEST_SUITE_P(Wingdale, SaverProgramCases, ::testing::Values(kWingdale));
#pragma once

#include "saver_process.h"

namespace savertest {

class SaverProgramCases : public SaverProgramTest, public ::testing::WithParamInterface<Program> {
 protected:
  SaverProgramCases() { program_ = GetParam(); }
};

}  // namespace savertest
