// The memory drawing surface, the scoped selection and the decoding of mouse messages.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/testing.h"

namespace {

TEST(MemorySurface, FillsAndReadsBackInEveryFormat) {
  tk::MemorySurface dib(4, 3, tk::MemorySurface::Format::Dib32);
  ASSERT_FALSE(dib.Empty());
  EXPECT_EQ(dib.Width(), 4);
  EXPECT_EQ(dib.Height(), 3);
  dib.Fill(RGB(10, 20, 30));
  // GDI may hold drawing back in a batch; flushing it makes the fill reach the bits before they
  // are read directly.
  GdiFlush();
  ASSERT_NE(dib.Bits(), nullptr);
  // 10, 20 and 30 are 0x0A, 0x14 and 0x1E, so the pixel reads 0x0A141E with red in the top byte of
  // the three.
  EXPECT_EQ(dib.Bits()[4 * 3 - 1] & 0xFFFFFF, 0x0A141Eu);  // blue in the low byte
  EXPECT_EQ(GetPixel(dib.dc(), 3, 2), RGB(10, 20, 30));

  tk::MemorySurface screen(0, -5);  // sizes below one pixel become one
  EXPECT_EQ(screen.Width(), 1);
  EXPECT_EQ(screen.Height(), 1);
  // The default format, made for the screen, gives no direct pointer to its bits.
  EXPECT_EQ(screen.Bits(), nullptr);
  screen.Fill(RGB(0, 128, 255));
  EXPECT_EQ(GetPixel(screen.dc(), 0, 0), RGB(0, 128, 255));

  tk::MemorySurface mask(2, 2, tk::MemorySurface::Format::Mono);
  mask.Fill(RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(mask.dc(), 1, 1), RGB(255, 255, 255));
}

TEST(MemorySurface, ResizeKeepsTheDCAndWhatWasDrawn) {
  tk::MemorySurface s(2, 2, tk::MemorySurface::Format::Dib32);
  s.Fill(RGB(200, 0, 0));
  HDC dc = s.dc();
  // The old 2 by 2 pixels stay at the top left and the new area is filled with the given blue.
  s.Resize(4, 3, RGB(0, 0, 200));
  EXPECT_EQ(s.dc(), dc);  // canvases that hold the DC go on drawing into the bigger picture
  EXPECT_EQ(s.Width(), 4);
  EXPECT_EQ(s.Height(), 3);
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(dc, 3, 2), RGB(0, 0, 200));
  GdiFlush();
  ASSERT_NE(s.Bits(), nullptr);
  // 200 is 0xC8; the pixel of the added area holds only blue.
  EXPECT_EQ(s.Bits()[4 * 3 - 1] & 0xFFFFFF, 0x0000C8u);  // blue in the low byte
}

TEST(MemorySurface, PutsItsBitmapBackSoThatAnotherSurfaceCanTakeIt) {
  tk::MemorySurface first(2, 2, tk::MemorySurface::Format::Dib32);
  first.Fill(RGB(1, 2, 3));
  tk::MemorySurface moved = std::move(first);
  // Moving leaves the source empty and gives the target the bitmap and DC.
  EXPECT_TRUE(first.Empty());
  ASSERT_FALSE(moved.Empty());
  // A bitmap can be selected into one DC at a time: the second surface only draws when the first
  // has put its DC's own bitmap back.
  HBITMAP bitmap = moved.ReleaseBitmap();
  // ReleaseBitmap empties the surface and hands the bitmap to the caller.
  EXPECT_TRUE(moved.Empty());
  ASSERT_NE(bitmap, nullptr);
  {
    // Borrow draws into the bitmap without owning it, so leaving this block must not delete it.
    tk::MemorySurface borrowed = tk::MemorySurface::Borrow(bitmap);
    EXPECT_EQ(borrowed.Width(), 2);
    EXPECT_EQ(GetPixel(borrowed.dc(), 1, 1), RGB(1, 2, 3));
  }
  BITMAP info{};
  EXPECT_NE(GetObjectA(bitmap, sizeof info, &info), 0) << "a borrowed bitmap stays the caller's";
  // Adopt takes ownership: after Reset the bitmap is deleted and GetObjectA fails on it.
  tk::MemorySurface adopted = tk::MemorySurface::Adopt(bitmap);
  EXPECT_EQ(GetPixel(adopted.dc(), 0, 0), RGB(1, 2, 3));
  adopted.Reset();
  EXPECT_EQ(GetObjectA(bitmap, sizeof info, &info), 0) << "an adopted bitmap goes with the surface";
}

TEST(ScopedSelect, PutsThePreviousObjectBack) {
  tk::MemorySurface s(8, 8);
  HGDIOBJ before = GetCurrentObject(s.dc(), OBJ_BRUSH);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  {
    // The brush stays selected only for this block; the destructor selects the earlier brush back.
    tk::ScopedSelect select(s.dc(), red);
    EXPECT_EQ(GetCurrentObject(s.dc(), OBJ_BRUSH), red);
    PatBlt(s.dc(), 0, 0, 8, 8, PATCOPY);
  }
  EXPECT_EQ(GetCurrentObject(s.dc(), OBJ_BRUSH), before);
  EXPECT_NE(DeleteObject(red), 0);  // no longer selected anywhere
  EXPECT_EQ(GetPixel(s.dc(), 4, 4), RGB(255, 0, 0));
  // FillSolid covers columns 0 to 3, so column 3 turns blue while column 4 keeps the red painted
  // before.
  tk::FillSolid(s.dc(), RECT{0, 0, 4, 8}, RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(s.dc(), 3, 4), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(s.dc(), 4, 4), RGB(255, 0, 0));
}

// A form and a control on it decode one mouse message to the same shift state.
struct MouseForm : tk::Form {
  // The panel covers 0,0 to 50,50 of the form; form handlers and panel handlers write to separate
  // lists so a test can compare them.
  tk::Panel panel{*this};
  std::vector<int> formShifts, panelShifts;
  MouseForm() {
    panel.SetBounds(0, 0, 50, 50);
    panel.OnMouseDown = [this](tk::MouseButton, int shift, int, int) { panelShifts.push_back(shift); };
    panel.OnMouseUp = [this](tk::MouseButton, int shift, int, int) { panelShifts.push_back(shift); };
    panel.OnMouseMove = [this](int shift, int, int) { panelShifts.push_back(shift); };
  }
  void FormMouseDown(tk::MouseButton, int shift, int, int) override { formShifts.push_back(shift); }
  void FormMouseUp(tk::MouseButton, int shift, int, int) override { formShifts.push_back(shift); }
  void FormMouseMove(int shift, int, int) override { formShifts.push_back(shift); }
};

TEST(MouseShiftState, FormsAndControlsAgreeOnAltAndTheButtons) {
  struct Case { const char* what; UINT msg; WPARAM keys; int keyboard; int expected; };
  // Alt never comes from the message's key flags, only from the keyboard, which each case sets
  // with ScopedShift; buttons and Shift and Ctrl come from the flags.
  const Case cases[] = {
      {"Alt comes from the keyboard", WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, tk::ssAlt,
       tk::ssAlt | tk::ssShift | tk::ssLeft},
      {"a move with the middle button", WM_MOUSEMOVE, MK_MBUTTON | MK_CONTROL, 0, tk::ssCtrl | tk::ssMiddle},
      {"a release while the right button is held", WM_LBUTTONUP, MK_RBUTTON, 0, tk::ssRight},
      {"a right press with Alt", WM_RBUTTONDOWN, MK_RBUTTON | MK_LBUTTON, tk::ssAlt,
       tk::ssAlt | tk::ssLeft | tk::ssRight},
  };
  MouseForm f;
  f.Create();
  for (const Case& c : cases) {
    tk::testing::ScopedShift keyboard(c.keyboard);
    f.formShifts.clear();
    f.panelShifts.clear();
    // 60,60 lies outside the panel, so the form's own handlers get it; 5,5 goes to the panel. Each
    // list must then hold exactly the one expected state.
    SendMessageA(f.hwnd(), c.msg, c.keys, MAKELPARAM(60, 60));
    SendMessageA(f.panel.hwnd(), c.msg, c.keys, MAKELPARAM(5, 5));
    EXPECT_EQ(tk::MouseShiftState(c.keys), c.expected) << c.what;
    EXPECT_EQ(f.formShifts, std::vector<int>{c.expected}) << c.what;
    EXPECT_EQ(f.panelShifts, std::vector<int>{c.expected}) << c.what;
  }
}

}  // namespace
