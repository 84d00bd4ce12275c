// The main window's commands that open dialogs, made from the dialogs' rows: each stands in its
// menu at its place with its caption and shortcut, can be used when its row says, and opens a
// dialog of its own each time. A new row is checked here without a test of its own.
#include "dialog_commands.h"
#include "dialogs_windows.h"

#include <stdexcept>

namespace {

using namespace cw;
using namespace dialogstest;

tk::MenuItem& MenuOf(TFMain& main, DialogMenu menu) {
  switch (menu) {
    case DialogMenu::Bar: return main.MainMenu1;
    case DialogMenu::File: return main.File1;
    case DialogMenu::Edit: return main.Edit1;
    case DialogMenu::Help: return main.Help1;
  }
  return main.MainMenu1;
}

// Opens the command's dialog through its menu item and closes it; true when a dialog came up.
bool OpensADialog(tk::MenuItem& item) {
  bool opened = false;
  tk::testing::WhileModal([&] {
    tk::Form* dialog = tk::Application::ModalForm();
    opened = dialog != nullptr;
    if (dialog) dialog->Close();
  });
  tk::testing::ClickMenu(item);
  return opened;
}

TEST_F(ProgramDialogs, EachDialogsCommandStandsInItsPlaceAndOpensItsDialog) {
  ASSERT_FALSE(DialogCommands().empty());
  for (const DialogCommand& command : DialogCommands()) {
    SCOPED_TRACE(command.name);
    tk::MenuItem* item = main_->DialogItem(command.name);
    ASSERT_NE(item, nullptr);
    const tk::MenuItem& menu = MenuOf(*main_, command.menu);
    ASSERT_LT(command.position, menu.Count());
    EXPECT_EQ(menu.Items()[size_t(command.position)], item);
    EXPECT_EQ(item->Caption(), command.caption);
    EXPECT_EQ(item->ShortCut(), command.shortcut);
    EXPECT_EQ(item->Enabled(), command.enabling == DialogEnabling::Always) << "without a deck";
    if (command.enabling == DialogEnabling::Always) EXPECT_TRUE(OpensADialog(*item));
  }
  OpenDeck();
  for (const DialogCommand& command : DialogCommands()) {
    SCOPED_TRACE(command.name);
    tk::MenuItem& item = *main_->DialogItem(command.name);
    EXPECT_TRUE(item.Enabled()) << "with a deck";
    EXPECT_TRUE(OpensADialog(item));
    EXPECT_TRUE(OpensADialog(item)) << "a second time";
  }
  main_->FileExitQAClick();
  ASSERT_EQ(Deck().SessionActive, 0);
  for (const DialogCommand& command : DialogCommands())
    EXPECT_EQ(main_->DialogItem(command.name)->Enabled(), command.enabling == DialogEnabling::Always)
        << command.name << " after the deck is closed";
  EXPECT_EQ(main_->DialogItem("NoSuchDialog"), nullptr);
  EXPECT_THROW(DialogCommandNamed("NoSuchDialog"), std::out_of_range);
}

}  // namespace
