// Pictures of windows and pages on the printer: a window's client area drawn into a bitmap as the
// window draws itself, a picture placed on a page at the size it has on screen, and a print job on
// the system's default printer.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/drawing.h"

namespace tk {

class Control;

// The client area of a window with every shown child window over it, each drawn by its own
// painting (WM_PRINT, WM_PRINTCLIENT) in its place, children clipped to their parents, into a
// 32-bit DIB surface of the client size. The window need not be on the screen, nor uncovered.
MemorySurface CaptureClientArea(const Control& window);
MemorySurface CaptureClientArea(HWND window);

// The dots per inch of the screen (LOGPIXELSX, LOGPIXELSY).
SIZE ScreenDpi();

// The size on a page of pageDpi of a picture of width x height screen pixels at the size it has
// on the screen: each side scaled by the page's dots per inch over the screen's, rounded.
SIZE SizeOnPage(int width, int height, SIZE screenDpi, SIZE pageDpi);

// Draws the picture at the top left of page, stretched from screenDpi to pageDpi (SizeOnPage).
// Returns the rectangle it covers, or an empty one when the device refused the picture.
RECT DrawOnPage(HDC page, SIZE pageDpi, const MemorySurface& picture, SIZE screenDpi);

// One document on the system's default printer, each page one picture drawn by DrawOnPage. A job
// that is begun and neither ended nor aborted is aborted when the object goes.
class PrintJob {
 public:
  PrintJob() = default;
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // The name of the default printer; false when the system has none set up.
  static bool DefaultPrinter(std::string* name = nullptr);

  // Opens the default printer and starts a document of that title; false when there is no
  // printer or it refuses the document.
  bool Begin(const std::string& title);
  // One page with the picture at its top left; false when the printer fails the page.
  bool Page(const MemorySurface& picture);
  // Ends the document (the printer then prints it); false when the printer fails it.
  bool End();
  // Throws the document away; nothing of it is printed.
  void Abort();
  bool Started() const { return started_; }

 private:
  void closePrinter();
  HDC dc_ = nullptr;
  bool started_ = false;
};

}  // namespace tk
