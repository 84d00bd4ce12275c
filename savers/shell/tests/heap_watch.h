// A look at the memory a test program gives back: while a watch is on, every block returned
// through operator delete is searched for the watched texts just before it is freed. The program
// that links heap_watch.cpp uses its replacement operators new and delete throughout.
#pragma once

#include <initializer_list>

namespace heapwatch {

// Starts a watch for up to four texts of at most 64 characters each.
void Watch(std::initializer_list<const char*> texts);
// Ends the watch; returns how many freed blocks held one of the texts.
int Stop();

}  // namespace heapwatch
