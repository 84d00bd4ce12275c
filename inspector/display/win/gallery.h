// frmGallery: a window that shows what the display classes draw: a clock-style seven-segment
// display, the three alignments, every caption style, and the three-dimensional panels, frame,
// shadow, border and meter. Used by the tests and for screenshots.
#pragma once

#include <memory>
#include <vector>

#include "display/lcd.h"
#include "display/threed.h"
#include "threed_controls.h"
#include "tk_bridge.h"
#include "toolkit/toolkit.h"

namespace insp {

class frmGallery : public tk::Form {
 public:
  frmGallery();
  ~frmGallery() override;

  // Controls, declared before the objects that draw on them.
  tk::PictureBox picClock{*this};
  tk::PictureBox picAlign[3] = {tk::PictureBox{*this}, tk::PictureBox{*this}, tk::PictureBox{*this}};
  tk::Label lblStyle[9] = {tk::Label{*this}, tk::Label{*this}, tk::Label{*this}, tk::Label{*this}, tk::Label{*this},
                           tk::Label{*this}, tk::Label{*this}, tk::Label{*this}, tk::Label{*this}};
  tk::Label lblStatus{*this};
  tk::Label lblMeter{*this};
  SSFrame fraInfo{*this, "Memory Info"};
  SSPanel pnlName{fraInfo, "Free memory", 0};
  SSPanel pnlValue{fraInfo, "", 1};
  tk::Timer Timer1{500, false};

  // Drawing.
  FormSurface surface{*this};
  PictureContainer clockBox{picClock};
  PictureContainer alignBox[3] = {PictureContainer{picAlign[0]}, PictureContainer{picAlign[1]},
                                  PictureContainer{picAlign[2]}};
  clsLCD lcdClock;
  clsLCD lcdAlign[3];
  cls3D Draw3D;

  void FormCreate() override;
  void Timer1Timer();
  void UpdateClock();

 private:
  void DrawDecorations();
};

}  // namespace insp
