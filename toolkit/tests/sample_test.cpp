// The toolkit sample's windows, driven as a user would, look right in every state they reach.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "sample_forms.h"
#include "toolkit/testing.h"

namespace tt = tk::testing;

namespace {

TEST(ToolkitSample, MainWindowAndAboutBoxLookRight) {
  platform::test::ClearBoxes();
  sample::SampleForm form(0);
  form.Show();
  tt::Pump();
  EXPECT_TRUE(platform::test::Boxes().empty()) << "the sample picture is next to the program";
  EXPECT_TRUE(tt::LooksRight(form)) << "at start";
  // A greeting, another colour, the timer stopped and the counter reset.
  tt::Click(form.cmdGreet);
  EXPECT_EQ(form.lblGreeting.Caption(), "Hello, World!");
  tt::ChooseItem(form.cboColour, "Sunset");
  tt::Click(form.chkRunning);
  tt::ClickMenu(form.FileReset);
  tt::Pump();
  EXPECT_TRUE(tt::LooksRight(form)) << "after a greeting in another colour";
  tt::WhileModal([] {
    tk::Form* about = tk::Application::ModalForm();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(tt::LooksRight(*about));
    about->Close();
  });
  tt::ClickMenu(form.HelpAbout);
  EXPECT_EQ(tt::PendingModalActions(), 0);
  form.Hide();
}

}  // namespace
