/*
 * Builds the gallery form and fills it with samples of each display class. The constructor lays
 * out every control and sets the style labels' text and font; FormCreate then binds the
 * seven-segment displays to their picture boxes, paints the decorations onto the form surface and
 * starts Timer1. Each tick of Timer1 redraws the clock through UpdateClock. The destructor stops
 * the timer before any member is destroyed.
 */
#include "gallery.h"

#include <cstdio>

#include "platform/platform.h"

namespace insp {

namespace {
const char* const kStyleNames[9] = {"Plain",  "Raised",   "Lowered",  "Hollow", "Hollow sunk",
                                    "Shadow", "Outlined", "Outlined", "Offset"};
}

frmGallery::frmGallery() {
  SetCaption("Sysvane display gallery");
  SetBorderStyle(tk::BorderStyle::Single);
  SetColor(tk::clBtnFace);
  SetClientSize(600, 420);

  picClock.SetBounds(24, 24, 170, 29);
  for (int i = 0; i < 3; ++i) picAlign[i].SetBounds(24, 84 + 40 * i, 170, 27);
  for (int i = 0; i < 9; ++i) {
    // Five labels per column, column i / 5 and row i % 5: for example, i = 7 gives x 240 + 180 =
    // 420 and y 24 + 2 * 44 = 112.
    lblStyle[i].SetBounds(240 + 180 * (i / 5), 24 + 44 * (i % 5), 170, 30);
    char text[32];
    // The text is the index and the style name, such as "5 Shadow", well within the 32-byte
    // buffer.
    std::snprintf(text, sizeof text, "%d %s", i, kStyleNames[i]);
    lblStyle[i].SetCaption(text);
    tk::Font f;
    f.name = "Arial";
    f.size = 14;
    f.bold = true;
    f.color = tk::clNavy;
    lblStyle[i].SetFont(f);
  }
  lblMeter.SetBounds(24, 224, 170, 18);
  lblStatus.SetBounds(12, 392, 576, 18);
  fraInfo.SetBounds(24, 270, 250, 100);
  pnlName.SetBounds(12, 24, 110, 26);
  pnlValue.SetBounds(128, 24, 110, 26);
  pnlValue.SetCaption(long(16384));
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

// lcdClock is declared after Timer1, so it is destroyed first; disabling the timer here keeps a
// tick from reaching UpdateClock once members start to go.
frmGallery::~frmGallery() { Timer1.SetEnabled(false); }

void frmGallery::FormCreate() {
  // The clock: green digits with their unlit segments, a blinking colon, centred.
  lcdClock.Container(&clockBox);
  lcdClock.Alignment(2);
  lcdClock.ShowUnlitSegments(true);
  lcdClock.ForeColor(0x00FF00);
  lcdClock.BlinkColon(true);
  // Sets the time at once instead of waiting for the first 500 ms tick.
  UpdateClock();
  // The three alignments of one caption.
  const Color fore[3] = {0x0000FF, 0x00C0FF, 0xFFFF00};
  for (int i = 0; i < 3; ++i) {
    lcdAlign[i].Container(&alignBox[i]);
    // Box 0 gets alignment 0, box 1 gets 2 and box 2 gets 1; the tests expect left, centred and
    // right in that order, which matches the clock's 2 for centred.
    lcdAlign[i].Alignment(i == 0 ? 0 : i == 1 ? 2 : 1);
    lcdAlign[i].ForeColor(fore[i]);
    lcdAlign[i].Caption("-1,234.5");
  }
  DrawDecorations();
  Timer1.SetEnabled(true);
}

void frmGallery::DrawDecorations() {
  Draw3D.FormBorder(surface);
  Draw3D.Shadow(true);
  ControlPart clock(picClock, surface);
  Draw3D.DropShadow(clock);
  // Shadow is on only for the drop shadow; the meter and status bar below use the same Draw3D with
  // it off.
  Draw3D.Shadow(false);
  for (int i = 0; i < 9; ++i) {
    // A separate cls3D for each label, so its style and shadow settings never carry over into
    // Draw3D.
    cls3D style;
    style.Style(i);
    style.Shadow(true);
    ControlPart label(lblStyle[i], surface);
    style.Caption(label, 1);
  }
  ControlPart meter(lblMeter, surface);
  Draw3D.FillColor(0x800000);
  Draw3D.PercentMeter(meter, 62);
  ControlPart status(lblStatus, surface);
  Draw3D.StatusBar(status, "Ready");
}

void frmGallery::UpdateClock() {
  const platform::SystemTime t = platform::LocalTime();
  char text[16];
  // Zero-padded hours and minutes: 9:05 shows as "09:05".
  std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
  lcdClock.Caption(text);
}

void frmGallery::Timer1Timer() { UpdateClock(); }

}  // namespace insp
