// Shows the question window and the answer window of Cardwise on a sample pair, side by side on
// the screen, for screenshots: study_gallery.exe [/quit-after MS] [/show viewer | /show fullscreen]
// With /show viewer the picture viewer shows the pair's picture as well; with /show fullscreen
// the question window's picture is clicked, which opens the full-screen view.
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "answer.h"
#include "deck/deck_files.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "engine/selection.h"
#include "platform/platform.h"
#include "question.h"
#include "study_windows.h"
#include "viewers.h"
#include "toolkit/application.h"
#include "toolkit/timer.h"
#include "trainer/testing.h"

namespace {

// A small landscape: sky, sun, hills and a lake, as a 24-bit bitmap file.
bool WriteScene(const std::string& path, int w, int h) {
  return cw::test::WriteBitmapFile(path, w, h, [w, h](int x, int top) {
    int r = 120 + top * 100 / h, g = 170 + top * 60 / h, bl = 240;
    const double dx = x - w * 0.75, dy = top - h * 0.22;
    if (dx * dx + dy * dy < (h * 0.1) * (h * 0.1)) r = 255, g = 215, bl = 70;
    const double hill = h * 0.55 + std::sin(x * 6.28 / w) * h * 0.08;
    if (top > hill) r = 60, g = 140 - (top - int(hill)) / 3, bl = 70;
    if (top > h * 0.8) r = 40, g = 90, bl = 160 + (x % 17 == 0 ? 40 : 0);
    return uint32_t(r & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(bl & 255);
  });
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR cmdLine, int) {
  unsigned quitAfter = 0;
  const std::string args = cmdLine ? cmdLine : "";
  const size_t q = args.find("/quit-after");
  if (q != std::string::npos) quitAfter = unsigned(std::strtoul(args.c_str() + q + 11, nullptr, 10));

  char tmp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, tmp);
  const std::string dir = platform::IncludeTrailingBackslash(tmp) + "cwgallery";
  platform::MakeDirectory(dir);
  WriteScene(dir + "\\lake.bmp", 320, 240);
  platform::WriteFileAtomic(dir + "\\GALLERY.CWS",
                            "[Cardwise]\r\n"
                            "Q1=<NAM>Nature<MC1>A river<MC2>A lake<MC3>A glacier<MC4>An ocean"
                            "<HC1>It is surrounded by land<BMP>lake.bmp%What kind of water lies below the hills?\r\n"
                            "A1=<FIB>2<HC1>Lakes hold fresh water<BMP>lake.bmp%A lake: standing water inland.\r\n"
                            "Q2=What falls from clouds?\r\nA2=Rain\r\nQ3=What is frozen water called?\r\nA3=Ice\r\n");

  cw::Deck().ProgramIniPath = dir + "\\CARDWISE.INI";
  cw::Deck().DeckFileName = dir + "\\GALLERY.CWS";
  cw::SetCompanionNames();
  cw::Deck().DeckDir = dir + "\\";
  platform::ChangeDirectory(dir);
  cw::LoadDeck();
  if (cw::Deck().LoadStatus != 1) return 1;
  cw::Settings().DeckName = "Nature";
  cw::Settings().QLeft = 10, cw::Settings().QTop = 10;
  cw::Settings().ALeft = 10, cw::Settings().ATop = 400;
  cw::Deck().SessionCorrect = 5, cw::Deck().SessionIncorrect = 2;

  // The windows' host: closing a study window ends the gallery.
  cw::test::RecordingHost host;
  host.onCloseDeck = [] { tk::Application::Terminate(); };
  cw::CreateStudyWindows(host);
  cw::Deck().ShuffleInit = 1;
  cw::Deck().SessionActive = 1;
  cw::Deck().RunStarting = 1;
  cw::SelectNextPair(host);
  cw::Deck().RunStarting = 0;
  cw::FQuestion->Show();
  // The answer window as it looks after choice 2.
  cw::Step().UserAnswer = "2";
  cw::FAnswer->Show();

  const std::string show = args.find("/show viewer") != std::string::npos       ? "viewer"
                           : args.find("/show fullscreen") != std::string::npos ? "fullscreen"
                                                                                : "";
  if (show == "viewer") {
    cw::FBmpview->ShowBitmapFile(dir + "\\lake.bmp");
    cw::FBmpview->Show();
  }
  // The click comes from the message loop, once the question window is up.
  tk::Timer click(300, show == "fullscreen");
  click.OnTimer = [&click] {
    click.SetEnabled(false);
    cw::FQuestion->ImageClick();
  };

  tk::Timer quit(quitAfter ? quitAfter : 1000, quitAfter != 0);
  quit.OnTimer = [] { tk::Application::Terminate(); };
  tk::Application::Run();
  cw::Deck().SessionActive = 0;
  cw::DestroyStudyWindows();
  return 0;
}
