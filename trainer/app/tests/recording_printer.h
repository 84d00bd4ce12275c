// A printer for the tests: it keeps every page it is given (the card's name, its picture and the
// message boxes shown before it) instead of printing, and can fail at a chosen page.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "card_printer.h"
#include "platform/testing.h"
#include "toolkit/drawing.h"

namespace apptest {

class RecordingPrinter : public cw::CardPrinter {
 public:
  enum class Stage { Begin, Page, End };
  struct Page {
    std::string card;     // "Question 3", "Answer 3"
    int width = 0, height = 0;
    size_t boxesBefore = 0;  // message boxes recorded when the page came
    tk::MemorySurface picture;
  };

  bool available = true;
  // The page (counted from 1 over all documents) whose stage fails; 0: nothing fails.
  int failAtPage = 0;
  Stage failStage = Stage::Page;
  // Runs at each page before it is kept (a test looks at the windows as they are printed).
  std::function<void(const std::string& card)> onPage;

  std::vector<Page> pages;
  // "begin <title>", "page <card>", "end", "abort", in order.
  std::vector<std::string> calls;

  std::vector<std::string> Cards() const {
    std::vector<std::string> cards;
    for (const Page& p : pages) cards.push_back(p.card);
    return cards;
  }

  bool Available() override { return available; }
  bool BeginDocument(const std::string& title) override {
    calls.push_back("begin " + title);
    ++page_;
    return !failing(Stage::Begin);
  }
  bool PrintPage(const tk::MemorySurface& picture, const std::string& card) override {
    calls.push_back("page " + card);
    if (onPage) onPage(card);
    if (failing(Stage::Page)) return false;
    Page p;
    p.card = card;
    p.width = picture.Width();
    p.height = picture.Height();
    p.boxesBefore = platform::test::Boxes().size();
    p.picture = tk::MemorySurface(p.width, p.height, tk::MemorySurface::Format::Dib32);
    BitBlt(p.picture.dc(), 0, 0, p.width, p.height, picture.dc(), 0, 0, SRCCOPY);
    GdiFlush();
    pages.push_back(std::move(p));
    return true;
  }
  bool EndDocument() override {
    calls.push_back("end");
    return !failing(Stage::End);
  }
  void AbortDocument() override { calls.push_back("abort"); }

  // Writes each kept page as a 32-bit bitmap file "<folder>\<n> <card>.bmp".
  void SavePages(const std::string& folder) const {
    for (size_t i = 0; i < pages.size(); ++i) {
      const Page& p = pages[i];
      const BITMAPINFOHEADER info = tk::MemorySurface::Dib32Info(p.width, p.height).bmiHeader;
      const DWORD bytes = DWORD(p.width) * DWORD(p.height) * 4;
      BITMAPFILEHEADER file{};
      file.bfType = 0x4D42;
      file.bfOffBits = sizeof file + sizeof info;
      file.bfSize = file.bfOffBits + bytes;
      const std::string name = folder + "\\" + std::to_string(i + 1) + " " + p.card + ".bmp";
      if (FILE* f = std::fopen(name.c_str(), "wb")) {
        std::fwrite(&file, sizeof file, 1, f);
        std::fwrite(&info, sizeof info, 1, f);
        std::fwrite(p.picture.Bits(), 1, bytes, f);
        std::fclose(f);
      }
    }
  }

 private:
  bool failing(Stage stage) const { return failAtPage == page_ && failStage == stage; }
  int page_ = 0;
};

}  // namespace apptest
