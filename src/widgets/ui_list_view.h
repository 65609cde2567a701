#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace km {

class UIPanel;
class UIScrollBar;
class UIScrollView;

/// One cell of a list view. Its node is named after the item that it shows.
struct CListViewItem {
  int m_Index = 0;
  Ref<Node> m_GameObject;
};

/// A long row or column of items in a scroll view, shown by just enough cells to cover the view and a margin. A cell
/// that scrolls out on one side moves to the other and is filled again. A "line" is one step along the scroll axis: a
/// column of a horizontal list, a row of a vertical one.
class CUIListView : public Object {
 public:
  /// The scroll view's node; the cells are its children.
  Ref<Node> m_scItemList;
  /// The cell template. Its collider gives the cell size.
  Ref<Node> m_pfItem;
  /// Cells that stand in the scene already, used first.
  std::vector<Ref<Node>> m_goCreatedItem;
  /// Lines beyond those that the view shows.
  int m_AddRowORColumn = 2;
  Vec2 m_ItemPadding{0};
  Ref<UIScrollBar> m_Scrollbar;

  /// Fills a cell. `isFirst` marks the fills of `Reset`, in which heavy work may be put off.
  std::function<void(int index, Node& cell, bool isFirst)> OnUpdateItem;
  std::function<int()> OnGetItemCount;

  /// Builds the cells anew and fills them.
  void Init();
  /// Places and fills all cells from item 0.
  void Reset();
  /// Fills the cells where they are.
  void Refresh();

  /// Brings an item to the middle of the view, then calls `finished`. An index past the items does neither.
  void SetFocusOnCenter(int index, std::function<void()> finished, bool spring);
  /// Puts an item in the middle of the view without motion.
  void SetCenter(int index);
  /// Springs towards an item, no further than the content reaches.
  void SetFocus(int index);

  /// Null when no cell shows that item.
  Node* GetItem(int index) const;
  /// The cells in display order.
  const std::deque<CListViewItem>& GetList() const { return m_listItem; }
  float GetContentsSize() const { return ContentsSize(OnGetItemCount()); }
  float GetContentsSizeMinusOne() const { return ContentsSize(OnGetItemCount() - 1); }
  void UpdateScrollBars();

 private:
  void MeasureCells();
  void Fill(CListViewItem& cell, int index, bool isFirst);
  void Shift(CListViewItem& cell, int direction);
  void OnClipMove();
  bool RecycleForward();
  bool RecycleBackward();

  /// Distances along the list grow with the index: to the right, or downwards.
  Vec2 Forward() const { return m_bHorizontal ? Vec2(1, 0) : Vec2(0, -1); }
  float Along(Vec2 point) const { return glm::dot(point, Forward()); }
  float Step() const { return std::abs(Along(m_TotalItemSize)); }
  int CellsPerLine() const { return m_bHorizontal ? m_rowCount : m_columnCount; }
  int CellCount() const { return m_rowCount * m_columnCount; }
  int LineOf(int index) const { return index / CellsPerLine(); }
  float LineOffset(int index) const { return Step() * static_cast<float>(LineOf(index)); }
  /// What all cells together cover.
  float Extent() const { return LineOffset(CellCount()); }
  float ContentsSize(int itemCount) const;
  float ContentsStart() const;
  float ViewCenter() const;
  float ViewSize() const;
  Vec3 PanelPositionFor(float viewCenter) const;
  void SpringWithinContents(float viewCenter);

  Ref<UIPanel> m_Panel;
  Ref<UIScrollView> m_ScrollView;
  std::deque<CListViewItem> m_listItem;
  /// Cell size plus gap.
  Vec2 m_TotalItemSize{1};
  Vec2 m_InitPosition{0};
  int m_rowCount = 1;
  int m_columnCount = 1;
  bool m_bHorizontal = false;
};

/// Springs a scroll view so that a place in its content meets the view's leading edge.
class CScrollFocus : public Component {
 public:
  Ref<UIScrollView> m_ScrollView;

  void Init();
  /// `position` counts from the start of the content.
  void SetFocus(float position);

  void Load(const Element& element) override;

 private:
  Ref<UIPanel> m_Panel;
  float m_InitBound = 0;
  bool m_bHorizontal = false;
};

}  // namespace km
