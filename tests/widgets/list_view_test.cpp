/*
 * Drives a CUIListView over a node tree built from markup and checks which items its reused cells
 * show, where they lie and when the view scrolls. Open wires the list to the fixture: it asks for
 * `_count` and reports its fills into `_fills`. Tests then move the list, let frames pass where
 * needed, and read the cells back.
 */
#include "widgets/ui_list_view.h"

#include "widgets/ui_rect.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_slider.h"
#include "widgets/widget_fixture.h"

namespace km {
namespace {

using testing::ElementsAre;

/// A list of cells 100 square.
class ListViewTest : public WidgetTest {
 protected:
  void Open(std::string_view movement, std::string_view clip, int count) {
    _root = Make(fmt::format(R"(<root>
        <panel name="View" clip="{}"><UIScrollView movement="{}"/><CScrollFocus/></panel>
        <widget name="Cell" size="100 100" collider="auto"/>
        <node name="Bar"><UIScrollBar foreground="Handle"/><widget name="Handle" size="100 10"/></node>
      </root>)",
                             clip, movement));
    _count = count;
    _list.m_scItemList = _root->Child("View");
    _list.m_pfItem = _root->Child("Cell");
    // `_count` is read at each call, so a test can change it and call Refresh without wiring the
    // list again.
    _list.OnGetItemCount = [this] { return _count; };
    _list.OnUpdateItem = [this](int index, Node&, bool isFirst) { _fills.emplace_back(index, isFirst); };
    _list.Init();
  }

  /// The names of the shown cells, in display order.
  std::string Shown() const {
    std::string names;
    for (const CListViewItem& cell : _list.GetList()) {
      if (cell.m_GameObject->IsActive()) names += (names.empty() ? "" : " ") + cell.m_GameObject->name;
    }
    return names;
  }
  /// From the middle of the view.
  Vec2 PlaceOf(int index) const { return glm::round(Vec2(_root->WorldToLocal(_list.GetItem(index)->Position()))); }
  bool Scrolls() const { return _root->Child<UIScrollView>("View")->IsEnabled(); }

  Node* _root = nullptr;
  CUIListView _list;
  int _count = 0;
  std::vector<std::pair<int, bool>> _fills;
};

TEST_F(ListViewTest, RefillsOnlyTheCellsThatChangeTheirItem) {
  Open("horizontal", "300 100", 50);
  // Three cells of 100 fill the 300 wide view, and two spare ones make five.
  EXPECT_EQ(Shown(), "0 1 2 3 4");
  EXPECT_THAT(_fills, testing::Each(testing::Pair(testing::_, true)));

  _fills.clear();
  _list.SetCenter(4);
  // Centring item 4 moves the window from 0-4 to 2-6. The cells with 2, 3 and 4 keep them, and the
  // two freed cells take 5 and 6.
  EXPECT_THAT(_fills, ElementsAre(std::pair(5, false), std::pair(6, false)));
  EXPECT_EQ(PlaceOf(4), Vec2(0, 0));

  _list.SetCenter(49);
  EXPECT_EQ(Shown(), "45 46 47 48 49");
  _list.SetCenter(0);
  EXPECT_EQ(Shown(), "0 1 2 3 4");
  EXPECT_EQ(_root->Child("View")->ChildCount(), 5);
}

TEST_F(ListViewTest, MovesWholeRowsOfAGridAndHidesCellsPastTheEnd) {
  Open("vertical", "200 200", 13);
  _list.m_Scrollbar = _root->Child<UIScrollBar>("Bar");
  _list.SetFocus(12);
  Frames(100);
  // Two columns of two visible and two spare rows make eight cells. Thirteen items fill seven
  // rows, so the last four rows start at item 6, and the cell after item 12 is hidden.
  EXPECT_EQ(Shown(), "6 7 8 9 10 11 12");
  EXPECT_EQ(PlaceOf(12), Vec2(-50, -50));
  EXPECT_NEAR(_list.m_Scrollbar->Value(), 1, 0.01);
  EXPECT_NEAR(_list.m_Scrollbar->BarSize(), 2 / 7., 0.01);

  auto* focus = _root->Child<CScrollFocus>("View");
  focus->Init();
  focus->SetFocus(0);
  Frames(100);
  EXPECT_EQ(Shown(), "0 1 2 3 4 5 6 7");
  EXPECT_EQ(PlaceOf(1), Vec2(50, 50));
}

TEST_F(ListViewTest, ReportsArrivalOnlyForItemsThatExist) {
  Open("horizontal", "300 100", 10);
  int arrivals = 0;
  // Item 9 is the last, so the request for 10 must neither count an arrival nor move the list away
  // from 7.
  for (const int index : {7, 10}) {
    _list.SetFocusOnCenter(
        index, [&] { ++arrivals; }, true);
    Frames(100);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(PlaceOf(7), Vec2(0, 0));
  }
}

TEST_F(ListViewTest, ScrollsOnlyWhileItsItemsOverflowTheView) {
  Open("horizontal", "300 100", 0);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Scrolls());
  for (const int count : {9, 2}) {
    _count = count;
    _list.Refresh();
    EXPECT_EQ(Scrolls(), count == 9);
  }
  EXPECT_EQ(Shown(), "0 1");

  _list.Init();
  Frames(1);
  EXPECT_EQ(_root->Child("View")->ChildCount(), 5);
}

TEST_F(ListViewTest, AViewSmallerThanHalfACellHasOneRowAndOneColumn) {
  Open("horizontal", "40 40", 9);
  // One visible cell and two spare ones, although 40 / 100 would round to none.
  EXPECT_EQ(Shown(), "0 1 2");
  EXPECT_EQ(_list.GetContentsSize(), 900);
}

}  // namespace
}  // namespace km
