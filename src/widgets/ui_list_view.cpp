/*
 * Shows a list of any length with a fixed set of cells that are moved and refilled as the view
 * scrolls. Init measures the view, gathers the cells and calls Reset, so the item callbacks must
 * be set before it. From then on each change of the panel's clip offset reaches OnClipMove, which
 * recycles whole lines until the cells surround the view again and then updates the scroll bar.
 * The deque stays sorted by item index, which lets the recycling look only at its two ends. The
 * focus methods compute a view centre along the scroll axis and turn it into a movement of the
 * scroll view's node.
 */
#include "widgets/ui_list_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "engine/scene/element.h"
#include "widgets/ui_rect.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_slider.h"

namespace km {
namespace {

const auto kFocusType = ComponentType<CScrollFocus>("CScrollFocus");

/// Used when the toolkit has no hook for the strength.
constexpr float kSpringStrength = 8;
/// With less of the content out of view than this share, the scroll bar rests at its end.
constexpr float kLeastHiddenShare = 0.001f;

// Rounds to the nearest count, but never below one: a view of 500 with steps of 120 gives 4.
int CellsAcross(float view, float step) { return std::max(1, static_cast<int>(std::nearbyint(view / step))); }

}  // namespace

void CUIListView::Init() {
  for (const CListViewItem& cell : m_listItem) {
    // Cells from an earlier Init are destroyed, except those that stand in the scene, which are
    // used again below.
    if (!cell.m_GameObject || std::ranges::count(m_goCreatedItem, cell.m_GameObject.Get(), &Ref<Node>::Get)) continue;
    cell.m_GameObject->SetActive(false);
    cell.m_GameObject->Destroy();
  }
  m_listItem.clear();
  // Leaves the list empty, a state in which Reset, Refresh, the focus methods and OnClipMove
  // return at once.
  if (!m_scItemList || !m_pfItem) return;

  m_ScrollView = m_scItemList->Get<UIScrollView>();
  m_Panel = &m_ScrollView->Panel();
  m_Panel->onClipMove = Bind([this] { OnClipMove(); });
  m_pfItem->SetActive(false);
  MeasureCells();

  for (int i = 0; i < CellCount(); ++i) {
    // An empty entry among the ready cells is filled by a clone.
    const bool isPlaced = i < std::ssize(m_goCreatedItem) && m_goCreatedItem[i];
    m_listItem.push_back({i, isPlaced ? m_goCreatedItem[i].Get() : m_pfItem->Clone(m_scItemList)});
  }
  Reset();
}

void CUIListView::MeasureCells() {
  const Vec2 view(m_Panel->BaseClipRegion().z, m_Panel->BaseClipRegion().w);
  const Vec2 step = glm::max(m_pfItem->Get<BoxCollider>()->size + m_ItemPadding, Vec2(1));
  // At least 1 on each axis, so that the divisions by the step cannot meet zero.
  m_TotalItemSize = step;
  m_columnCount = CellsAcross(view.x, step.x);
  m_rowCount = CellsAcross(view.y, step.y);
  m_bHorizontal = m_ScrollView->movement == UIScrollView::Movement::Horizontal;
  // The extra lines are added after the start position is computed, since centring across the list
  // must count just the visible cells. A horizontal list with a view of 500 by 300 and steps of
  // 100 has 5 columns and 3 rows and starts at (-200, 100); two extra columns then make 21 cells.
  if (m_bHorizontal) {
    m_InitPosition = {(step.x - view.x) / 2, step.y * static_cast<float>(m_rowCount - 1) / 2};
    m_columnCount += m_AddRowORColumn;
  } else {
    m_InitPosition = {-step.x * static_cast<float>(m_columnCount - 1) / 2, (view.y - step.y) / 2};
    m_rowCount += m_AddRowORColumn;
  }
}

void CUIListView::Reset() {
  if (m_listItem.empty()) return;
  int index = 0;
  for (CListViewItem& cell : m_listItem) {
    const int line = index / CellsPerLine();
    const int across = index % CellsPerLine();
    const Vec2 place = m_bHorizontal ? Vec2(line, -across) : Vec2(across, -line);
    cell.m_GameObject->SetLocalPosition(Vec3(m_InitPosition + m_TotalItemSize * place, 0));
    Fill(cell, index++, true);
  }

  const bool scrolls = GetContentsSize() >= ViewSize();
  // Switched on for the reset, and off again below if the content is shorter than the view.
  m_ScrollView->SetEnabled(true);
  m_ScrollView->ResetPosition();
  if (scrolls) return;
  const float gapShare = std::abs(Along(m_ItemPadding)) / ViewSize();
  m_ScrollView->SetDragAmount(m_bHorizontal ? gapShare : 0, m_bHorizontal ? 0 : gapShare);
  m_ScrollView->SetEnabled(false);
}

void CUIListView::Refresh() {
  if (m_listItem.empty()) return;
  for (CListViewItem& cell : m_listItem) Fill(cell, cell.m_Index, false);

  const float contents = GetContentsSize();
  const float view = ViewSize();
  // Content that has become shorter than the view springs back to its start. In a horizontal list
  // with a view of 500 and a gap of 10, the centre sought is -255 + 250 = -5.
  if (view > contents && ViewCenter() + view > contents) {
    SpringPanel::Begin(*m_scItemList, PanelPositionFor(ContentsStart() + view / 2), kSpringStrength);
  }
  m_ScrollView->SetEnabled(contents >= view);
}

// A cell past the last item is hidden but keeps its index, so the indices in the deque stay
// consecutive. The callback runs before the cell is activated.
void CUIListView::Fill(CListViewItem& cell, int index, bool isFirst) {
  cell.m_Index = index;
  cell.m_GameObject->name = std::to_string(index);
  const bool hasItem = index < OnGetItemCount();
  if (hasItem) OnUpdateItem(index, *cell.m_GameObject, isFirst);
  cell.m_GameObject->SetActive(hasItem);
}

void CUIListView::OnClipMove() {
  // Also covers the time during Init when the callback is set but no cells exist.
  if (m_listItem.empty()) return;
  while (RecycleForward() || RecycleBackward()) continue;
  UpdateScrollBars();
}

// Moves the first line behind the last once it lies more than half the extent before the view's
// centre. With 7 lines of 100, a line at -360 goes to 340. One cell speaks for its line, as all
// cells of a line share the same place along the axis.
bool CUIListView::RecycleForward() {
  const CListViewItem& first = m_listItem.front();
  if (Along(first.m_GameObject->LocalPosition()) - ViewCenter() >= -Extent() / 2) return false;
  // The item that the cell would show next must exist.
  if (first.m_Index + CellCount() >= OnGetItemCount()) return false;
  // The reference `first` ends with the first pop, so it must not be read from here on.
  for (int i = 0; i < CellsPerLine(); ++i) {
    m_listItem.push_back(m_listItem.front());
    m_listItem.pop_front();
    Shift(m_listItem.back(), 1);
  }
  return true;
}

bool CUIListView::RecycleBackward() {
  const CListViewItem& last = m_listItem.back();
  // The margin keeps rounding from sending a line that has just moved forward straight back.
  if (Along(last.m_GameObject->LocalPosition()) - ViewCenter() <= Extent() / 2 + 0.01f) return false;
  // Stops at the start of the list, where no earlier line exists.
  if (last.m_Index < CellCount() || last.m_Index - CellCount() >= OnGetItemCount()) return false;
  // Taking cells from the back one by one keeps the order: with 21 cells, items 23, 22 and 21
  // become 2, 1 and 0, and 0 ends up in front.
  for (int i = 0; i < CellsPerLine(); ++i) {
    m_listItem.push_front(m_listItem.back());
    m_listItem.pop_back();
    Shift(m_listItem.front(), -1);
  }
  return true;
}

// Place and index move by the same number of lines, so each cell stays where Reset would put its
// item: of 21 cells in 7 lines, item 1 becomes 22, 7 steps on.
void CUIListView::Shift(CListViewItem& cell, int direction) {
  Node& node = *cell.m_GameObject;
  node.SetLocalPosition(node.LocalPosition() + Vec3(Forward() * Extent() * static_cast<float>(direction), 0));
  Fill(cell, cell.m_Index + direction * CellCount(), false);
}

void CUIListView::SetFocusOnCenter(int index, std::function<void()> finished, bool spring) {
  if (m_listItem.empty() || index >= OnGetItemCount()) return;
  const float half = ViewSize() / 2;
  const float center = std::min(std::max(Along(m_InitPosition) + LineOffset(index), -half), GetContentsSize() - half);
  if (spring) {
    SpringPanel::Begin(*m_scItemList, PanelPositionFor(center), kSpringStrength)->onFinished = std::move(finished);
    return;
  }
  // Ends any motion still under way, which could carry the view off its new place.
  m_ScrollView->StopMoving();
  // The content moves against the view: to bring the centre from 0 to 800, it moves back by 800.
  m_ScrollView->MoveRelative(Forward() * (ViewCenter() - center));
  if (finished) finished();
}

void CUIListView::SetCenter(int index) { SetFocusOnCenter(index, nullptr, false); }

void CUIListView::SetFocus(int index) {
  if (!m_listItem.empty() && index < OnGetItemCount()) SpringWithinContents(ContentsStart() + LineOffset(index));
}

void CUIListView::SpringWithinContents(float viewCenter) {
  // The view centres at both ends of the content. With a view of 500, content of 2000 and no gap
  // they are 0 and 1500.
  const float first = ContentsStart() + ViewSize() / 2;
  const float last = ContentsStart() + GetContentsSize() - ViewSize() / 2;
  // Content shorter than the view keeps to the end of a row and to the top of a column.
  const float center =
      m_bHorizontal ? std::min(std::max(viewCenter, first), last) : std::max(std::min(viewCenter, last), first);
  SpringPanel::Begin(*m_scItemList, PanelPositionFor(center), kSpringStrength);
}

Node* CUIListView::GetItem(int index) const {
  const auto found = std::ranges::find(m_listItem, index, &CListViewItem::m_Index);
  return found == m_listItem.end() ? nullptr : found->m_GameObject.Get();
}

void CUIListView::UpdateScrollBars() {
  const float contents = GetContentsSize();
  // An empty list can have a size of zero or less, by which the shares cannot be divided.
  if (!m_Scrollbar || contents <= 0) return;
  const float half = std::floor(std::nearbyint(ViewSize()) / 2) - std::abs(Along(m_Panel->clipSoftness));
  const bool overflows = contents > 2 * half;
  const auto share = [&](float length) { return Clamp01((overflows ? length : -length) / contents); };
  // The shares of the content hidden on each side. With content of 2000, a view of 500 centred at
  // 500, and neither gap nor softness, they are 0.25 and 0.5, so the bar's value is 1/3 and its
  // size 0.25.
  const float before = share(ViewCenter() - half - ContentsStart());
  const float after = share(ContentsStart() + contents - (ViewCenter() + half));
  const float hidden = before + after;
  m_Scrollbar->SetValue(hidden > kLeastHiddenShare ? before / hidden : m_bHorizontal ? 1 : 0);
  m_Scrollbar->SetBarSize(1 - (overflows ? hidden : hidden / contents));
}

// A part-filled line counts in full, and a vertical list drops the gap after its last row: 10
// items in 3 columns with steps of 110 and a gap of 10 take 4 * 110 - 10 = 430.
float CUIListView::ContentsSize(int itemCount) const {
  const float lines = std::ceil(static_cast<float>(itemCount) / static_cast<float>(CellsPerLine()));
  return Step() * lines - (m_bHorizontal ? 0 : m_ItemPadding.y);
}

// Along makes a vertical gap negative: with a view of 500 and a gap of 10 this is -245 for a
// column and -255 for a row.
float CUIListView::ContentsStart() const { return -(ViewSize() + Along(m_ItemPadding)) / 2; }

float CUIListView::ViewCenter() const { return Along(m_Panel->FinalClipRegion()); }

float CUIListView::ViewSize() const { return m_Panel->FinalClipRegion()[m_bHorizontal ? 2 : 3]; }

// To move the view's centre from 100 to 300, a row's node goes 200 to the left and a column's 200
// up.
Vec3 CUIListView::PanelPositionFor(float viewCenter) const {
  return m_scItemList->LocalPosition() + Vec3(Forward() * (ViewCenter() - viewCenter), 0);
}

void CScrollFocus::Load(const Element& element) { m_ScrollView = Child<UIScrollView>(element.Text("scroll-view")); }

// Must run before SetFocus, which needs the panel and the bound: the left edge of the base view,
// or its top edge.
void CScrollFocus::Init() {
  m_Panel = &m_ScrollView->Panel();
  m_bHorizontal = m_ScrollView->movement == UIScrollView::Movement::Horizontal;
  const Vec4 view = m_Panel->BaseClipRegion();
  m_InitBound = m_bHorizontal ? -view.z / 2 : view.w / 2;
}

void CScrollFocus::SetFocus(float position) {
  const Vec4 view = m_Panel->FinalClipRegion();
  // Positions within the first half view count as the half, so the view does not pass the start.
  // With a view of 500 centred at 0, position 600 gives an offset of 350 and position 100 gives 0.
  const Vec3 offset = m_bHorizontal ? Vec3(m_InitBound + std::max(position, view.z / 2) - view.x, 0, 0)
                                    : Vec3(0, m_InitBound - std::max(position, view.w / 2) - view.y, 0);
  Node& panel = m_Panel->GetNode();
  SpringPanel::Begin(panel, panel.LocalPosition() - offset, kSpringStrength);
}

}  // namespace km
