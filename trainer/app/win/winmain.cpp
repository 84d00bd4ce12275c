// Entry of cardwise.exe.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  std::vector<std::string> args;
  // Copies the C runtime's parsed command line, program path first, into strings for ProgramBlock.
  for (int i = 0; i < __argc; ++i) args.emplace_back(__argv[i]);
  return cw::ProgramBlock(args);
}
