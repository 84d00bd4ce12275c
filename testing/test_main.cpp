// Main of every test program: message boxes are recorded, never shown, so that no test can hang
// on a modal box; a test that expects a box queues its answer and reads the record.
#include <gtest/gtest.h>

#include "platform/testing.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::test::RecordMessageBoxes(true);
  return RUN_ALL_TESTS();
}
