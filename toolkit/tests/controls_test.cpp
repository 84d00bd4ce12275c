// Controls driven as a user would, and their behaviour when changed from code.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/platform.h"
#include "platform/testing.h"
#include "toolkit/testing.h"

#include <commctrl.h>

namespace tt = tk::testing;

namespace {

// Fixture for the control tests: every test gets a form already shown at 50,50, 400 by 300, and an
// empty record of message boxes. TearDown pumps the queue so messages the test left behind are
// handled while the form and its controls still exist.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the record of message boxes so a box left by an earlier test cannot be counted here.
    platform::test::ClearBoxes();
    form.SetBounds(50, 50, 400, 300);
    form.Show();
  }
  void TearDown() override { tt::Pump(); }
  tk::Form form;
};

// Setting ItemIndex from code raises OnClick on every call, including a repeat of the same index
// and -1, but never OnChange; -1 also leaves the text empty.
TEST_F(ControlsTest, ComboItemIndexFromCodeFiresOnClickEveryTime) {
  tk::ComboBox cbo(form);
  cbo.SetItems({"Red", "Green", "Blue"});
  std::vector<int> clicks;
  int changes = 0;
  cbo.OnClick = [&] { clicks.push_back(cbo.ItemIndex()); };
  cbo.OnChange = [&] { ++changes; };
  cbo.SetItemIndex(1);
  cbo.SetItemIndex(1);
  cbo.SetItemIndex(-1);
  EXPECT_EQ(clicks, (std::vector<int>{1, 1, -1}));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(cbo.Text(), "");
  // The user's choice raises OnClick and OnChange.
  ASSERT_TRUE(tt::ChooseItem(cbo, "Blue"));
  // Blue is index 2 in the order Red, Green, Blue, and a user's choice raises OnChange once,
  // unlike the three calls from code.
  EXPECT_EQ(clicks.back(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(cbo.Text(), "Blue");
  EXPECT_EQ(cbo.Item(0), "Red");
  EXPECT_EQ(cbo.ItemCount(), 3);
  // An index past the three items throws instead of giving an empty string.
  EXPECT_THROW(cbo.Item(7), std::out_of_range);
}

TEST_F(ControlsTest, EditableComboAndListBox) {
  tk::ComboBox cbo(form, tk::ComboBox::Style::DropDown);
  cbo.SetItems({"Arial", "Courier"});
  // In the DropDown style any text can be set; Tahoma matches no item, so ItemIndex stays -1.
  cbo.SetText("Tahoma");
  EXPECT_EQ(cbo.Text(), "Tahoma");
  EXPECT_EQ(cbo.ItemIndex(), -1);
  cbo.SetMaxLength(5);
  cbo.SetSorted(true);  // re-created: the limit stays
  cbo.SetText("");
  // Each WM_CHAR arrives as one typed key, so the limit of 5 cuts the 7 letters of Verdana to
  // Verda even though the window was re-created after the limit was set.
  for (char c : std::string("Verdana")) SendMessageA(cbo.hwnd(), WM_CHAR, WPARAM(c), 0);  // typed
  EXPECT_EQ(cbo.Text(), "Verda");
  // Changing the style must carry the items over; they are checked in the order they had after
  // sorting.
  cbo.SetStyle(tk::ComboBox::Style::DropDownList);
  EXPECT_EQ(cbo.Items(), (std::vector<std::string>{"Arial", "Courier"}));

  tk::ListBox list(form);
  list.SetItems({"one", "two", "three"});
  int clicks = 0, dbl = 0;
  list.OnClick = [&] { ++clicks; };
  list.OnDblClick = [&] { ++dbl; };
  // A list box differs from a combo box here: ItemIndex from code raises no OnClick, while
  // ChooseItem, acting as the user, raises it once.
  list.SetItemIndex(2);
  EXPECT_EQ(clicks, 0) << "a list box's ItemIndex set from code raises nothing";
  ASSERT_TRUE(tt::ChooseItem(list, 1));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.ItemIndex(), 1);
  // Replacing the text of the chosen item leaves it chosen.
  list.SetItem(1, "TWO");
  EXPECT_EQ(list.Item(1), "TWO");
  EXPECT_EQ(list.ItemIndex(), 1);
  // IndexOf matches whole item text and gives -1 when nothing matches.
  EXPECT_EQ(list.IndexOf("three"), 2);
  EXPECT_EQ(list.IndexOf("four"), -1);
}

TEST_F(ControlsTest, ARecreatedComboKeepsItsScrollBarItemsAndChoice) {
  // The range dialog's category list: more names than the list shows at once, sorted after it
  // was made.
  tk::ComboBox cbo(form);
  cbo.SetBounds(10, 20, 150, 21);
  // Items are added from 12 down to 1 with a leading zero below 10, so sorting them as text gives
  // numeric order: Category 05 before Category 10. Each item's data is 100 plus its number, so
  // after sorting item 0 (Category 01) must carry 101.
  for (int i = 12; i >= 1; --i) {
    cbo.AddItem("Category " + std::string(i < 10 ? "0" : "") + std::to_string(i));
    cbo.SetItemData(cbo.ItemCount() - 1, 100 + i);
  }
  cbo.SetItemIndex(cbo.IndexOf("Category 05"));
  cbo.SetHint("The categories");
  const int order = cbo.TabOrder();
  // Reads the drop-down list's own window through GetComboBoxInfo and tests WS_VSCROLL; twelve
  // items are more than the list shows at once, so a scroll bar is expected before and after each
  // re-creation.
  auto listHasScrollBar = [&] {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(cbo.hwnd(), &info) && (GetWindowLongA(info.hwndList, GWL_STYLE) & WS_VSCROLL) != 0;
  };
  ASSERT_TRUE(listHasScrollBar());
  // Sorting re-creates the combo box; the checks that follow cover what must survive: items in
  // sorted order with their data, the chosen item, bounds, tab order, hint and tab stop.
  cbo.SetSorted(true);
  EXPECT_TRUE(cbo.Sorted());
  EXPECT_TRUE(listHasScrollBar()) << "sorted";
  EXPECT_EQ(cbo.Item(0), "Category 01");
  EXPECT_EQ(cbo.Item(11), "Category 12");
  EXPECT_EQ(cbo.ItemData(0), 101);
  EXPECT_EQ(cbo.Text(), "Category 05") << "the chosen item stays chosen";
  EXPECT_EQ(cbo.Left(), 10);
  EXPECT_EQ(cbo.Width(), 150);
  EXPECT_EQ(cbo.TabOrder(), order);
  EXPECT_EQ(cbo.Hint(), "The categories");
  EXPECT_TRUE(cbo.TabStop());
  // A style change re-creates the window again; the item added next must still land in sorted
  // position at index 0.
  cbo.SetStyle(tk::ComboBox::Style::DropDown);
  EXPECT_TRUE(listHasScrollBar()) << "editable";
  cbo.AddItem("Category 00");
  EXPECT_EQ(cbo.Item(0), "Category 00") << "still sorted";
  // With sorting off, AddItem appends at the end instead of placing the item.
  cbo.SetSorted(false);
  EXPECT_TRUE(listHasScrollBar()) << "unsorted again";
  cbo.AddItem("Another");
  EXPECT_EQ(cbo.Item(cbo.ItemCount() - 1), "Another");
}

TEST_F(ControlsTest, CheckBoxAndRadioGroups) {
  tk::CheckBox chk(form, "Protected");
  int chkClicks = 0;
  chk.OnClick = [&] { ++chkClicks; };
  // A click toggles the unchecked box to checked and raises OnClick once.
  ASSERT_TRUE(tt::Click(chk));
  EXPECT_TRUE(chk.Checked());
  EXPECT_EQ(chkClicks, 1);
  chk.SetChecked(true);  // no change, no event
  EXPECT_EQ(chkClicks, 1);
  // A real change from code raises OnClick for a check box, unlike a list box's ItemIndex.
  chk.SetChecked(false);
  EXPECT_EQ(chkClicks, 2);

  // a and b share the form as container; c and d sit in a group box and so form a separate group.
  tk::RadioButton a(form, "A"), b(form, "B");
  tk::GroupBox other(form, "Other");
  tk::RadioButton c(other, "C"), d(other, "D");
  std::string order;
  a.OnClick = [&] { order += 'a'; };
  b.OnClick = [&] { order += 'b'; };
  // c is checked from code before any click, so the later clicks on a and b show whether checking
  // spreads across containers.
  c.SetChecked(true);
  tt::Click(a);
  EXPECT_TRUE(a.Checked());
  tt::Click(b);
  EXPECT_TRUE(b.Checked());
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(c.Checked()) << "radio buttons in another container form their own group";
  // order ends as "aba": the clicks give a and b, b.SetChecked on a checked button adds nothing,
  // and a.SetChecked from code adds the last a, then unchecks b.
  b.SetChecked(true);  // already checked: nothing
  a.SetChecked(true);
  EXPECT_EQ(order, "aba");
  EXPECT_FALSE(b.Checked());
}

TEST_F(ControlsTest, EditTypingAndProperties) {
  tk::Edit e(form);
  int changes = 0;
  e.OnChange = [&] { ++changes; };
  // OnKeyPress gets the character by reference: setting it to 0 drops the key, any other value is
  // typed instead. Typing "ab!c" thus gives ABC with three changes, since the dropped '!' changes
  // nothing.
  e.OnKeyPress = [](char& k) {
    if (k == '!') k = 0;
    if (k >= 'a' && k <= 'z') k = char(k - 'a' + 'A');
  };
  ASSERT_TRUE(tt::TypeText(e, "ab!c"));
  EXPECT_EQ(e.Text(), "ABC");
  EXPECT_EQ(changes, 3);
  // Start 1 and length 1 select the B of ABC; SetSelText replaces just that span, giving A + xy +
  // C.
  e.SetSelStart(1);
  e.SetSelLength(1);
  EXPECT_EQ(e.SelText(), "B");
  e.SetSelText("xy");
  EXPECT_EQ(e.Text(), "AxyC");

  e.SetText("");
  e.SetMaxLength(4);
  e.OnKeyPress = nullptr;
  // With a limit of 4 only 1234 of 123456 is kept; the two '\b' characters act as backspaces and
  // leave 12.
  tt::TypeText(e, "123456");
  EXPECT_EQ(e.Text(), "1234");
  tt::TypeText(e, "\b\b");
  EXPECT_EQ(e.Text(), "12");

  // A read-only edit ignores typed text but can be made writable again.
  e.SetReadOnly(true);
  tt::TypeText(e, "9");
  EXPECT_EQ(e.Text(), "12");
  e.SetReadOnly(false);

  e.SetPasswordChar('*');
  // The password character is set on the window itself, yet Text still gives the real characters.
  EXPECT_EQ(SendMessageA(e.hwnd(), EM_GETPASSWORDCHAR, 0, 0), '*');
  EXPECT_EQ(e.Text(), "12") << "the text stays readable from code";
}

TEST_F(ControlsTest, MemoLinesAndAlignmentChangeKeepTheText) {
  tk::Edit memo(form, tk::Edit::Options{true, true, false, true, true});
  memo.SetBounds(10, 10, 200, 100);
  memo.SetFont(tk::Font{"Arial", 12, 0, true});
  // Both "\n" and "\r\n" end a line, so Lines gives three entries.
  memo.SetText("one\ntwo\r\nthree");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"one", "two", "three"}));
  // The handle before the alignment change proves the window is replaced; the checks after it
  // cover what must be carried to the new window: lines, bounds, read-only, the font both as a
  // window handle and as properties, and the OnChange binding.
  HWND before = memo.hwnd();
  memo.SetReadOnly(true);
  memo.SetAlignment(tk::Alignment::Center);
  EXPECT_NE(memo.hwnd(), before) << "the alignment needs a new window";
  EXPECT_TRUE(GetWindowLongA(memo.hwnd(), GWL_STYLE) & ES_CENTER);
  EXPECT_EQ(memo.Lines().size(), 3u);
  EXPECT_EQ(memo.Left(), 10);
  EXPECT_EQ(memo.Width(), 200);
  EXPECT_TRUE(memo.ReadOnly());
  EXPECT_TRUE(SendMessageA(memo.hwnd(), WM_GETFONT, 0, 0) != 0);
  EXPECT_EQ(memo.GetFont().name, "Arial");
  EXPECT_TRUE(memo.GetFont().bold);
  int changes = 0;
  memo.OnChange = [&] { ++changes; };
  memo.SetText("x");
  EXPECT_EQ(changes, 1) << "events stay bound after the window is re-created";
}

TEST_F(ControlsTest, ScrollBarRangeStepsAndEvents) {
  tk::ScrollBar sb(form);
  // The arguments are position 5 within the range 1 to 10, as the cases below show: the first step
  // down lands on 6, SB_TOP on 1 and SB_BOTTOM on 10.
  sb.SetParams(5, 1, 10);
  sb.SetSmallChange(1);
  sb.SetLargeChange(3);
  std::vector<std::pair<int, int>> scrolls;
  int changes = 0;
  sb.OnScroll = [&](int code, int& pos) { scrolls.push_back({code, pos}); };
  sb.OnChange = [&] { ++changes; };
  struct Case {
    int code, pos, expected;
  };
  // Traced from 5: line down +1 gives 6, page down +3 gives 9, another page down would give 12 and
  // is held at 10, line up gives 9, the thumb takes its given 3, top gives 1, bottom gives 10.
  for (Case c : {Case{SB_LINEDOWN, 0, 6}, Case{SB_PAGEDOWN, 0, 9}, Case{SB_PAGEDOWN, 0, 10}, Case{SB_LINEUP, 0, 9},
                 Case{SB_THUMBPOSITION, 3, 3}, Case{SB_TOP, 0, 1}, Case{SB_BOTTOM, 0, 10}}) {
    ASSERT_TRUE(tt::Scroll(sb, c.code, c.pos));
    EXPECT_EQ(sb.Position(), c.expected) << "code " << c.code;
  }
  // Each of the seven scroll codes raised OnScroll and, as each moved the position, OnChange.
  EXPECT_EQ(scrolls.size(), 7u);
  EXPECT_EQ(changes, 7);
  // Already at 10, a line down stays at 10, and an unchanged position raises no OnChange.
  tt::Scroll(sb, SB_LINEDOWN);  // at the end: no change
  EXPECT_EQ(changes, 7);
  // Positions from code are clamped too: -4 becomes the minimum 1, a change from 10 that raises
  // OnChange; setting 1 again raises nothing.
  sb.SetPosition(-4);
  EXPECT_EQ(sb.Position(), 1);
  EXPECT_EQ(changes, 8);
  sb.SetPosition(1);
  EXPECT_EQ(changes, 8);
  // These parameters put the minimum 5 above the maximum 4 and are refused with invalid_argument.
  EXPECT_THROW(sb.SetParams(0, 5, 4), std::invalid_argument);
}

TEST_F(ControlsTest, LabelsPanelsAndClicks) {
  tk::Label lbl(form, "&Name:");
  tk::Panel pnl(form, "Ready");
  int lblClicks = 0, pnlClicks = 0, pnlDbl = 0;
  std::vector<int> downs;
  lbl.OnClick = [&] { ++lblClicks; };
  pnl.OnClick = [&] { ++pnlClicks; };
  pnl.OnDblClick = [&] { ++pnlDbl; };
  // x and y are packed into one number, x * 1000 + y, so one vector keeps both.
  pnl.OnMouseDown = [&](tk::MouseButton, int shift, int x, int y) { downs.push_back(x * 1000 + y); };
  lbl.SetBounds(5, 5, 60, 15);
  pnl.SetBounds(5, 30, 100, 40);
  tt::Click(lbl);
  tt::Click(pnl);
  // pnlClicks ends at 2, so a double click also raises OnClick once besides OnDblClick.
  tt::DblClick(pnl);
  EXPECT_EQ(lblClicks, 1);
  EXPECT_EQ(pnlClicks, 2);
  EXPECT_EQ(pnlDbl, 1);
  ASSERT_FALSE(downs.empty());
  // The first press landed at 50,20, the centre of the 100 by 40 panel.
  EXPECT_EQ(downs[0], 50 * 1000 + 20);
  EXPECT_EQ(pnl.Caption(), "Ready");
  // With AutoSize on, a longer caption must widen the label past the 60 pixels set above.
  lbl.SetAutoSize(true);
  lbl.SetCaption("A much longer caption");
  EXPECT_GT(lbl.Width(), 60);
  lbl.SetHint("The name of this deck.");
  EXPECT_EQ(lbl.Hint(), "The name of this deck.");
}

TEST_F(ControlsTest, DisabledOrHiddenControlsCannotBeUsed) {
  tk::Button b(form, "Go");
  int clicks = 0;
  b.OnClick = [&] { ++clicks; };
  b.SetEnabled(false);
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // tt::Click reports a test failure of its own when the button is disabled or hidden; the fake
    // reporter catches those failures so this test can count them instead of failing.
    EXPECT_FALSE(tt::Click(b));
    b.SetEnabled(true);
    b.Hide();
    EXPECT_FALSE(tt::Click(b));
  }
  // One caught failure for each refused click, and neither reached OnClick.
  EXPECT_EQ(failures.size(), 2);
  EXPECT_EQ(clicks, 0);
  b.Show();
  EXPECT_TRUE(tt::Click(b));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AlignedPanelsFollowTheForm) {
  tk::Panel top(form), bottom(form), client(form);
  top.SetHeight(41);
  top.SetAlign(tk::Align::Top);
  bottom.SetHeight(30);
  bottom.SetAlign(tk::Align::Bottom);
  client.SetAlign(tk::Align::Client);
  // With a client area of 300 by 200: top fills 0 to 41, bottom takes 200 - 30 = 170 to 200, and
  // client gets 41 to 170, a height of 129. Hiding bottom gives client the rest, 200 - 41 = 159.
  form.SetClientSize(300, 200);
  EXPECT_EQ(top.Top(), 0);
  EXPECT_EQ(top.Width(), 300);
  EXPECT_EQ(bottom.Top(), 170);
  EXPECT_EQ(client.Top(), 41);
  EXPECT_EQ(client.Height(), 129);
  bottom.Hide();
  EXPECT_EQ(client.Height(), 159);
}

// No fixture: this form is never shown until near the end.
TEST(AlignedPanels, AreLaidOutWhileTheFormIsHiddenAndWhileTheyAreHidden) {
  tk::Form form;
  tk::Panel top(form), first(form), second(form);
  top.SetHeight(41);
  top.SetAlign(tk::Align::Top);
  for (tk::Panel* p : {&first, &second}) {
    p->SetHeight(70);
    p->SetAlign(tk::Align::Bottom);
  }
  second.Hide();
  // The form has never been shown: its children are laid out all the same.
  form.SetClientSize(600, 350);
  EXPECT_EQ(top.Width(), 600);
  EXPECT_EQ(first.Top(), 280);
  EXPECT_EQ(first.Width(), 600);
  // The hidden panel stands where it would show, without taking room from the others.
  EXPECT_EQ(second.Top(), 280);
  // At 700 by 400 the hidden panel moves to 400 - 70 = 330 and takes the new width.
  EXPECT_EQ(second.Width(), 600);
  form.SetClientSize(700, 400);
  EXPECT_EQ(second.Top(), 330);
  EXPECT_EQ(second.Width(), 700);
  // Swapping the two while the form is still hidden keeps both in place.
  first.Hide();
  // After the swap, both the panel just hidden and the one just shown stay at 330, before and
  // after the form is shown.
  second.Show();
  EXPECT_EQ(second.Top(), 330);
  EXPECT_EQ(first.Top(), 330);
  form.Show();
  EXPECT_EQ(second.Top(), 330);
  // Hidden again so the window is off screen before the objects are destroyed.
  form.Hide();
}

namespace {
// What a window draws of its client area, printed into a memory bitmap: the pixels of r.
std::vector<COLORREF> PrintedPart(HWND h, const RECT& r) {
  // The surface takes the size of the whole client area so any rectangle r inside it can be read;
  // pixels come out row by row, so entry i is at column i % width and row i / width of r.
  RECT client;
  GetClientRect(h, &client);
  tk::MemorySurface print(client.right, client.bottom);
  SendMessageA(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(print.dc()), PRF_CLIENT);
  std::vector<COLORREF> out;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) out.push_back(GetPixel(print.dc(), x, y));
  return out;
}
}  // namespace

TEST_F(ControlsTest, AValueBarsBarLooksAsTheSystemsProgressBarAtEveryPosition) {
  // Each entry gives the system bar's width and height and the range maximum; 90, 17 and 7 try a
  // small bar with few positions.
  struct Size { int width, height, max; } sizes[] = {{332, 23, 100}, {332, 23, 60}, {90, 17, 7}};
  for (const Size& z : sizes) {
    tk::ValueBar vb(form);
    // The value bar is 40 wider than the progress bar: its panel of 33 and its gap of 7 leave a
    // bar of exactly z.width (332 + 40 - 33 - 7 = 332), which the assert checks.
    vb.SetBounds(8, 8, z.width + 40, z.height);
    vb.SetPanelWidth(33);
    vb.SetGap(7);
    vb.SetRange(0, z.max);
    tk::ProgressBar pb(form);
    pb.SetBounds(8, 40, z.width, z.height);
    pb.SetRange(0, z.max);
    const RECT bar = vb.BarRect();
    ASSERT_EQ(bar.right - bar.left, z.width);
    // The system's bar draws its inside; its edge, when it has one, is outside its client area.
    RECT pbWindow, pbClient;
    // same is the value bar's rectangle shrunk by the system bar's edge on each side, so only the
    // inside of both bars is compared.
    GetWindowRect(pb.hwnd(), &pbWindow);
    GetClientRect(pb.hwnd(), &pbClient);
    MapWindowPoints(pb.hwnd(), nullptr, reinterpret_cast<POINT*>(&pbClient), 2);
    RECT same = bar;
    same.left += pbClient.left - pbWindow.left;
    same.top += pbClient.top - pbWindow.top;
    same.right -= pbWindow.right - pbClient.right;
    same.bottom -= pbWindow.bottom - pbClient.bottom;
    // whole is the system bar's client area in its own coordinates, starting at 0,0 and as large
    // as same.
    RECT whole{0, 0, same.right - same.left, same.bottom - same.top};
    // Empty, one step, a third, one below full and full; for a maximum of 7 that is 0, 1, 2, 6 and
    // 7.
    for (int position : {0, 1, z.max / 3, z.max - 1, z.max}) {
      SCOPED_TRACE(std::to_string(z.width) + " pixels, " + std::to_string(position) + " of " + std::to_string(z.max));
      vb.SetPosition(position);
      pb.SetPosition(position);
      const std::vector<COLORREF> ours = PrintedPart(vb.hwnd(), same), systems = PrintedPart(pb.hwnd(), whole);
      ASSERT_EQ(ours.size(), systems.size());
      // w turns the index of the first differing pixel back into x,y for the message.
      const int w = whole.right;
      int differ = 0, first = -1;
      for (size_t i = 0; i < ours.size(); ++i)
        if (ours[i] != systems[i] && differ++ == 0) first = int(i);
      EXPECT_EQ(differ, 0) << "pixels differ, the first at " << first % w << "," << first / w << ": " << std::hex
                           << (first >= 0 ? ours[size_t(first)] : 0) << " for " << (first >= 0 ? systems[size_t(first)] : 0);
    }
  }
}

TEST_F(ControlsTest, AValueBarPaintsOnlyThePartWhoseLookChanged) {
  tk::ValueBar vb(form);
  vb.SetBounds(8, 8, 150, 20);
  vb.SetPanelWidth(30);
  vb.SetGap(4);
  // The position changes the look only when the filled width changes by a whole pixel, so
  // neighbouring positions such as 500 and 501 fill the same width.
  vb.SetRange(0, 1000);  // many positions to a pixel
  vb.SetPosition(500);
  vb.SetCaption("50%");
  // The queue is emptied so the update region is empty before each check.
  tt::Pump();
  RECT waiting;
  // Reads the region waiting to be painted without erasing it.
  auto painted = [&] { return GetUpdateRect(vb.hwnd(), &waiting, FALSE) != 0; };
  auto inside = [](const RECT& part, const RECT& of) {
    return part.left >= of.left && part.top >= of.top && part.right <= of.right && part.bottom <= of.bottom;
  };
  const int end = vb.FilledWidth();
  vb.SetPosition(501);
  vb.SetCaption("50%");
  EXPECT_EQ(vb.FilledWidth(), end);
  EXPECT_FALSE(painted()) << "the same look paints nothing";
  EXPECT_EQ(vb.Position(), 501);
  // From 500 to 700 the filled width changes, and only the bar's rectangle may be marked for
  // painting.
  vb.SetPosition(700);
  ASSERT_TRUE(painted());
  EXPECT_TRUE(inside(waiting, vb.BarRect())) << "the bar alone";
  tt::Pump();
  vb.SetCaption("70%");
  ASSERT_TRUE(painted());
  RECT panel;
  GetClientRect(vb.hwnd(), &panel);
  // The panel is the rightmost 30 pixels of the client area, the width given to SetPanelWidth; a
  // new caption may mark only that part.
  panel.left = panel.right - 30;
  EXPECT_TRUE(inside(waiting, panel)) << "the panel alone";
  EXPECT_EQ(vb.Caption(), "70%");
  tt::Pump();
  // Positions are clamped to the range: -5 becomes 0 with nothing filled, 5000 becomes 1000.
  vb.SetPosition(-5);
  EXPECT_EQ(vb.Position(), 0);
  EXPECT_EQ(vb.FilledWidth(), 0);
  vb.SetPosition(5000);
  EXPECT_EQ(vb.Position(), 1000);
  const int width = vb.BarRect().right - vb.BarRect().left;
  // At the maximum the filled width lies within 4 pixels below the bar's width, never at the full
  // width.
  EXPECT_TRUE(vb.FilledWidth() >= width - 4 && vb.FilledWidth() < width) << "the whole inside of the bar";
  tt::Pump();
  EXPECT_TRUE(tt::LooksRight(form));
}

TEST_F(ControlsTest, AValueBarShowsAfterEachNewValueWhatAWholeNewDrawingGives) {
  tk::ValueBar vb(form);
  vb.SetBounds(8, 8, 240, 23);
  vb.SetPanelWidth(40);
  vb.SetGap(5);
  vb.SetBevelOuter(tk::Panel::Bevel::Lowered);
  vb.SetFont(tk::Font{"Arial", 7});
  tt::Pump();
  // The steps include a new caption at the same position (38%, 38.0), a drop from 100 to 0 and a
  // caption change at 0, so each part can change on its own.
  struct Step { int position; const char* caption; } steps[] = {
      {37, "37%"}, {38, "38%"}, {38, "38.0"}, {100, "100%"}, {0, "0%"}, {0, "--"}, {99, "99%"}, {3, "3%"},
  };
  RECT client;
  GetClientRect(vb.hwnd(), &client);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.caption);
    vb.SetPosition(s.position);
    vb.SetCaption(s.caption);
    tt::Pump();
    const std::vector<COLORREF> whole = PrintedPart(vb.hwnd(), client);
    std::vector<COLORREF> shown;
    // The pixels the control reports through Pixel must equal a whole fresh print of its client
    // area after every step.
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x) shown.push_back(COLORREF(vb.Pixel(x, y)));
    EXPECT_TRUE(shown == whole);
  }
}

TEST_F(ControlsTest, StatusProgressAndTabs) {
  tk::StatusBar sb(form);
  // Three panels are made; only panel 1's text and the count are checked.
  sb.SetPanels({100, 80, -1});
  sb.SetPanelText(1, "12 %");
  EXPECT_EQ(sb.PanelText(1), "12 %");
  EXPECT_EQ(sb.PanelCount(), 3);

  tk::ProgressBar pb(form);
  pb.SetRange(0, 60);
  pb.SetPosition(45);
  EXPECT_EQ(pb.Position(), 45);
  // A position past the maximum 60 is clamped to it.
  pb.SetPosition(99);
  EXPECT_EQ(pb.Position(), 60);

  tk::TabControl tabs(form);
  // AddPage gives back the page's panel; the caption is kept exactly as given, && included.
  tk::Panel& p1 = tabs.AddPage("&Colors && Fonts");
  tk::Panel& p2 = tabs.AddPage("&View");
  tk::CheckBox onPage(p2, "Centre");
  int clicks = 0;
  onPage.OnClick = [&] { ++clicks; };
  // Only the chosen page is visible; SetPageIndex switches which one is shown.
  EXPECT_EQ(tabs.PageIndex(), 0);
  EXPECT_TRUE(p1.Visible());
  EXPECT_FALSE(p2.Visible());
  EXPECT_EQ(tabs.PageCaption(0), "&Colors && Fonts");
  tabs.SetPageIndex(1);
  EXPECT_TRUE(p2.Visible());
  EXPECT_FALSE(p1.Visible());
  // The check box's click reaches its handler though it sits on a page panel inside the tab
  // control.
  tt::Click(onPage);
  EXPECT_EQ(clicks, 1) << "controls on a page deliver their events";
}

TEST_F(ControlsTest, ATabStripBelowThePagesItChooses) {
  // Tabs without pages of their own, hanging from the strip's top edge.
  tk::TabControl strip(form, true);
  strip.SetBounds(0, 200, 300, 21);
  int changes = 0;
  strip.OnChange = [&] { ++changes; };
  // AddTab adds tabs without pages, so PageCount stays 0 while the tab control itself counts 3.
  for (const char* caption : {"&Question Text", "&Answer Text", "Hints"}) strip.AddTab(caption);
  EXPECT_EQ(strip.PageCount(), 0);
  EXPECT_EQ(SendMessageA(strip.hwnd(), TCM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(strip.PageCaption(2), "Hints");
  EXPECT_NE(GetWindowLongA(strip.hwnd(), GWL_STYLE) & TCS_BOTTOM, 0);
  RECT tab{};
  // The rectangle of tab 1 comes in the strip's client coordinates, so 0 to 21 means inside the
  // strip.
  SendMessageA(strip.hwnd(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
  EXPECT_GE(tab.top, 0);
  EXPECT_LE(tab.bottom, 21) << "the tabs lie inside the strip";
  // Changing the tab from code raises OnChange once.
  strip.SetPageIndex(1);
  EXPECT_EQ(strip.PageIndex(), 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, AGlyphLeftOrRightOfTheCaption) {
  for (bool right : {false, true}) {
    tk::Button b(form, "(Ctrl N)");
    b.SetBounds(10, 10, 129, 30);
    // A solid red square whose lower-left pixel (the transparent colour) is white.
    tk::MemorySurface square(16, 16);
    square.Fill(RGB(255, 0, 0));
    SetPixel(square.dc(), 0, 15, RGB(255, 255, 255));
    tk::Bitmap glyph;
    // ReleaseBitmap takes the bitmap out of the surface so the glyph can own it.
    glyph.Assign(square.ReleaseBitmap());
    b.SetGlyph(std::move(glyph));
    b.SetGlyphRight(right);
    tk::MemorySurface print(b.ClientWidth(), b.ClientHeight());
    SendMessageA(b.hwnd(), WM_PRINT, reinterpret_cast<WPARAM>(print.dc()), PRF_CLIENT | PRF_ERASEBKGND);
    int left = 0, rightSide = 0;
    for (int y = 0; y < b.ClientHeight(); ++y)
      for (int x = 0; x < b.ClientWidth(); ++x)
        if (GetPixel(print.dc(), x, y) == RGB(255, 0, 0)) ++(x < b.ClientWidth() / 2 ? left : rightSide);
    // The square has 256 pixels, 255 of them red once the white corner is left out; more than 200
    // red pixels must fall on the chosen half and none on the other.
    EXPECT_GT(right ? rightSide : left, 200) << (right ? "right" : "left");
    EXPECT_EQ(right ? left : rightSide, 0) << (right ? "right" : "left");
  }
}

TEST_F(ControlsTest, ColorsFontsAndBitmapButtons) {
  tk::Label lbl(form, "x");
  form.SetColor(tk::clNavy);
  // A label without its own colour takes the form's navy; its own yellow then wins.
  EXPECT_EQ(lbl.BackColorRef(), RGB(0, 0, 128)) << "a label takes its container's colour";
  lbl.SetColor(tk::clYellow);
  EXPECT_EQ(lbl.BackColorRef(), RGB(255, 255, 0));
  tk::Edit e(form);
  EXPECT_EQ(e.BackColorRef(), GetSysColor(COLOR_WINDOW));
  form.SetFont(tk::Font{"Arial", 10, 13, true});
  EXPECT_EQ(lbl.GetFont().name, "Arial");
  // The label uses the form's font handle itself, not a copy of the font.
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(lbl.hwnd(), WM_GETFONT, 0, 0)), form.FontHandle());
  lbl.SetFontColor(tk::clWhite);
  EXPECT_EQ(lbl.TextColorRef(), RGB(255, 255, 255));

  tk::Button bb(form, "Correct");
  HDC screen = GetDC(nullptr);
  // A blank 16 by 16 bitmap is enough: giving a button any glyph must make it owner-drawn.
  HBITMAP bmp = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(nullptr, screen);
  tk::Bitmap glyph;
  glyph.Assign(bmp);
  bb.SetGlyph(std::move(glyph));
  EXPECT_EQ(GetWindowLongA(bb.hwnd(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
  int clicks = 0;
  bb.OnClick = [&] { ++clicks; };
  bb.Refresh();
  tt::Click(bb);
  EXPECT_EQ(clicks, 1);
}

// Counts the pixels of each colour a button shows, printed into a bitmap.
std::map<COLORREF, int> PrintedColours(const tk::Control& c) {
  // The surface is first filled with RGB(1, 2, 3), so pixels the window leaves untouched show as
  // that colour in the counts.
  tk::MemorySurface print(c.ClientWidth(), c.ClientHeight());
  print.Fill(RGB(1, 2, 3));
  SendMessageA(c.hwnd(), WM_PRINT, reinterpret_cast<WPARAM>(print.dc()), PRF_CLIENT | PRF_ERASEBKGND | PRF_NONCLIENT);
  std::map<COLORREF, int> seen;
  for (int y = 0; y < c.ClientHeight(); ++y)
    for (int x = 0; x < c.ClientWidth(); ++x) ++seen[GetPixel(print.dc(), x, y)];
  return seen;
}

TEST_F(ControlsTest, MediaGlyphsInTextColourOrEmbossedWhenDisabled) {
  const COLORREF text = GetSysColor(COLOR_BTNTEXT), shadow = GetSysColor(COLOR_BTNSHADOW),
                 light = GetSysColor(COLOR_BTNHIGHLIGHT);
  for (tk::MediaSymbol symbol : {tk::MediaSymbol::Play, tk::MediaSymbol::Pause, tk::MediaSymbol::Stop}) {
    tk::Button b(form);
    b.SetBounds(10, 10, 27, 26);
    // The same symbol and size are made twice, once for the enabled and once for the disabled
    // picture.
    b.SetGlyph(tk::MediaGlyph(symbol, 11, false));
    b.SetDisabledGlyph(tk::MediaGlyph(symbol, 11, true));
    EXPECT_EQ(b.Glyph().Width(), 12);
    std::map<COLORREF, int> on = PrintedColours(b);
    EXPECT_GT(on[text], 20) << "a solid picture in the text colour";
    // The glyph's free colour must be left out, so no magenta pixel may appear.
    EXPECT_EQ(on.count(RGB(255, 0, 255)), 0u) << "the glyph's free colour is not drawn";
    b.SetEnabled(false);
    std::map<COLORREF, int> off = PrintedColours(b);
    // Disabled, the picture is drawn in shadow and highlight colours, with more highlight than the
    // enabled button shows.
    EXPECT_GT(off[shadow], 20);
    EXPECT_GT(off[light], on[light]) << "the highlight of the embossed look";
    // A disabled button's frame may use the text colour; its picture does not.
    EXPECT_LT(off[text], on[text] - 20);
  }
}

}  // namespace
