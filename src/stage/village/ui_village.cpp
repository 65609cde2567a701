/*
 * Runs the strip of tiles: it reads the age table into `_ageList`, fills the list view's cells
 * from it and reacts when a tile comes to rest in the centre. Two positions are tracked. The
 * selected tile is the one last centred, while the current one is the last centred tile that the
 * player has reached, and it decides the saved selection. `_canScroll` is false while the strip
 * moves, and the routines here wait on it or refuse to scroll. The table must be read before the
 * list view is filled or the player's progress is checked.
 */
#include "stage/village/ui_village.h"

#include <algorithm>

#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/age.h"
#include "stage/village/building.h"
#include "table/card_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

const auto kType = ComponentType<UIVillage>("UIVillage")
                       .Handler("ClickLeftArrow", &UIVillage::ClickLeftArrow)
                       .Handler("ClickRightArrow", &UIVillage::ClickRightArrow)
                       .Handler("OpenDailyMission", &UIVillage::OpenDailyMission);

/// The scroll to a newly reached age is slow, to be watched.
constexpr float kNewAgeSpringStrength = 8;

// Changes the record without saving it; the callers save. Level -1 means that no building of the
// new age is open yet, which `CAge::StartBuilding` later changes.
void MoveToNextAge(PlayData& player, bool select) {
  player.SetAge(static_cast<AGE_KIND>(ToInt(player._ageKind) + 1));
  player.SetAgeLevel(-1);
  player.SetAgeLevelAddedPoint(0);
  if (select) player.SetSelectedAge(player._ageKind);
}

/// An age left behind that is on show while the player's own has not begun: what a move to a new age that was cut
/// short leaves. Deals there would count for the best score alone.
bool LooksBackFromANewAge(const PlayData& player) {
  return player._selectedAgeKind < player._ageKind && player._ageLevel < 0;
}

}  // namespace

void UIVillage::OnInit() {
  BindWidgets();
  Node& strip = _scrollPanel->GetNode();
  strip.Get<UIScrollView>()->onDragStarted = [this] { _canScroll = false; };
  auto* centering = strip.Get<UICenterOnChild>();
  centering->onCenter = [this](Node* cell) { OnCenter(cell); };
  centering->onFinished = [this] { _canScroll = true; };
  // The hook sits in the toolkit, not in this object, so it holds a `Ref` and gives no value once
  // the village is gone.
  UIToolkit::Current().springStrength = [village = Ref(this)] {
    return village ? std::optional(village->_strength) : std::nullopt;
  };

  _listView.m_scItemList = &strip;
  _listView.m_pfItem = Child("Object/ScrollView/AgeTile");
  _listView.OnUpdateItem = [this](int index, Node& cell, bool isFirst) { OnUpdateItem(index, cell, isFirst); };
  _listView.OnGetItemCount = [this] { return ageCount; };
}

void UIVillage::BindWidgets() {
  _scrollParent = Child<UIWidget>("Object/ScrollView");
  _scrollPanel = Child<UIPanel>("Object/ScrollView/Scroll View");
  _renderQTarget = Child<UIWidget>("RenderQueue");
  _ageTitle = Child<UILabel>("AgeTitle");
  _missionSubjectLabel = Child<UILabel>("Object/Mission/subject");
  _bgSpr = Child<UISprite>("Object/ScrollView/Sky/Bg");
  _backPropObj = Child("Object/ScrollView/Sky/SpaceProp");
  _cardBoardBackSpr = Child<UISprite>("../CardPanel/Back/Board");
  _startCollider = Child<BoxCollider>("../CenterPanel/StartCheck");
}

void UIVillage::Init(bool checkUpdate) {
  ReadAgeTable();
  // The flag decides whether the selection follows the player's age. A finished age moves on
  // either way.
  CheckUpdateAge(checkUpdate);
  _listView.Init();
  OpenOnSelectedAge();
}

void UIVillage::Reload() {
  ReadAgeTable();
  CheckUpdateAge(true);
  _listView.Refresh();
  OpenOnSelectedAge();
}

void UIVillage::ReadAgeTable() {
  const DataManager& data = *DataManager::Instance();
  const auto& serverPoints = RemoteConfig()._buildLevelData;
  const int released = data.GetSystemDataValue("agecount");
  _ageList.clear();
  // Without a count, the village has every tile that the table describes.
  for (int id = 0; id < released || released < 0; ++id) {
    const std::vector<ExportAgeProperty> rows = data.GetAge(id);
    if (rows.empty()) break;
    const auto points = serverPoints.find(id);
    _ageList.push_back(points == serverPoints.end() ? ReadAgeRows(rows) : ReadAgeRows(rows, points->second));
  }
  ageCount = static_cast<int>(_ageList.size());
}

bool UIVillage::CheckUpdateAge(bool select) {
  PlayData& player = PlayerRecord();
  // The order matters: `IsNextAgeExist` can switch off a button, so it is asked only once the
  // player's age is finished.
  const bool movesOn = IsClearAge(ToInt(player._ageKind)) && IsNextAgeExist();
  if (movesOn) {
    MoveToNextAge(player, select);
  } else if (select && LooksBackFromANewAge(player)) {
    // This branch saves as well but returns false, since the result tells whether the player
    // entered a new age.
    player.SetSelectedAge(player._ageKind);
  } else {
    return false;
  }
  SavePlayerRecord();
  return movesOn;
}

/// A jump, not a scroll: the tiles on the way were left out of the first fill.
void UIVillage::OpenOnSelectedAge() {
  // Jumps first, because `FindTile` can only return a tile whose id has a cell.
  _listView.SetCenter(ToInt(PlayerRecord()._selectedAgeKind));
  SelectSavedAge();
  StartRoutine(StartProc());
}

Routine UIVillage::StartProc() {
  if (_currentAge) _currentAge->MoveCloud();
  PlayBgm();
  SetAgeTitle(true);
  ArrowCheck();
  // The stage goes on to restore a deal or to open a popup.
  co_await NextFrame{};
  if (StageManager::Instance()->_gameStatus == GAME_STATUS::POPUP) SwitchParticleEffectAllAge(false);
  // With a deal in progress, the arrows that `ArrowCheck` may have just shown are hidden again.
  if (!CardManager::Instance()->_isInGame) co_return;
  IngameUIController& ui = *IngameUIController::Instance();
  ui.OffBestScore();
  ui.SwitchLeftArrow(false);
  ui.SwitchRightArrow(false);
}

void UIVillage::OnUpdateItem(int index, Node& cell, bool isFirst) {
  auto* tile = cell.Get<CAge>();
  tile->Init(_ageList[index], index, isFirst);
  // Cells are reused, so the current age can land in a different tile. If age 3 is current and its
  // cell is refilled with age 7, `_currentAge` becomes null until age 3 is filled again.
  if (index == _currentId) {
    _currentAge = tile;
    tile->MoveCloud();
  } else if (_currentAge == tile) {
    _currentAge = nullptr;
  }
}

// Null when the id lies past the last age or has no cell at the moment.
CAge* UIVillage::FindTile(int id) const {
  const Node* cell = id < ageCount ? _listView.GetItem(id) : nullptr;
  return cell ? cell->Get<CAge>() : nullptr;
}

std::vector<CAge*> UIVillage::Tiles() const {
  std::vector<CAge*> tiles;
  for (const CListViewItem& cell : _listView.GetList()) {
    if (cell.m_Index < ageCount) tiles.push_back(cell.m_GameObject->Get<CAge>());
  }
  return tiles;
}

bool UIVillage::IsClearAge(int id) const {
  return id >= 0 && id < ageCount && IsAgeComplete(PlayerRecord(), _ageList[id]);
}

bool UIVillage::IsNextAgeExist() const {
  const int next = ToInt(PlayerRecord()._ageKind) + 1;
  // A promotion or an announced age does not count as next, so progress stops in front of it. The
  // question has a side effect: without a next age the ads button goes off.
  const bool exists = next < ageCount && _ageList[next].front()._comingSoon == AGE_OBJECT_TYPE::AGE;
  if (!exists) IngameUIController::Instance()->OffAdsPointButton();
  return exists;
}

CAge* UIVillage::AgeUnderConstruction() const { return IsClearAge() ? nullptr : _currentAge.Get(); }

CBuilding* UIVillage::CurrentMarker() const { return _currentAge ? _currentAge->_building.Get() : nullptr; }

void UIVillage::NextAge() {
  // Selected in the same save: an end during the scroll must not bring the player back to the age just finished.
  MoveToNextAge(PlayerRecord(), true);
  SavePlayerRecord();
  NextNewAge();
}

void UIVillage::NextNewAge() {
  if (_currentAge) _currentAge->StopCloud();
  // With no current tile, refills during the scroll cannot pick up the finished age again.
  // `Select` sets both fields on arrival.
  _currentAge = nullptr;
  _currentId = kNoTile;
  _strength = kNewAgeSpringStrength;
  FocusOn(ToInt(PlayerRecord()._ageKind));
  // Restored at once, so the slow strength is in force just during the `FocusOn` call.
  _strength = kSpringStrength;
}

void UIVillage::ScrollBy(int step) {
  const int target = _selectedId + step;
  // Requests are dropped, not queued, while the strip moves. At tile 0 a step of -1 asks for tile
  // -1 and does nothing.
  if (GameManager::Instance()->CAN_SCROLL_DRAG && _canScroll && target >= 0 && target < ageCount) FocusOn(target);
}

void UIVillage::FocusOn(int id) {
  _canScroll = false;
  const auto arrived = [this, id] {
    // Scrolling is released even if the target has no tile, or the strip would stay locked.
    if (CAge* tile = FindTile(id)) Select(*tile);
    _canScroll = true;
  };
  _listView.SetFocusOnCenter(id, arrived, true);
}

void UIVillage::OnCenter(Node* cell) {
  CAge* tile = cell ? cell->Get<CAge>() : nullptr;
  // A short drag that falls back to the same tile must not save the record or restart the
  // selection.
  if (tile && tile->_id != _selectedId) Select(*tile);
}

void UIVillage::Select(CAge& tile) {
  PlayData& player = PlayerRecord();
  _selectedAge = &tile;
  _selectedId = tile._id;
  // A tile ahead of the player is selected without becoming current. If the player is in age 4 and
  // centres tile 6, `_selectedId` is 6 while `_currentId`, the record and the music stay as they
  // were.
  if (tile._ageKind <= player._ageKind) {
    if (_currentAge) _currentAge->StopCloud();
    _currentAge = &tile;
    _currentId = tile._id;
    tile.MoveCloud();
    player.SetSelectedAge(tile._ageKind);
    SavePlayerRecord();
    PlayBgm();
  }
  ShowPromotionBackdrop(tile);
  ArrowCheck();
  SetAgeTitle(true);
}

void UIVillage::SelectSavedAge() {
  _selectedId = _currentId = ToInt(PlayerRecord()._selectedAgeKind);
  _selectedAge = _currentAge = FindTile(_currentId);
}

void UIVillage::ArrowCheck() {
  const GAME_STATUS status = StageManager::Instance()->_gameStatus;
  // Leaves the arrows as they are during a deal and its result.
  if (status == GAME_STATUS::PLAY || status == GAME_STATUS::RESULT || status == GAME_STATUS::END) return;
  IngameUIController::Instance()->SwitchLeftArrow(_selectedId > 0);
  IngameUIController::Instance()->SwitchRightArrow(_selectedId < ageCount - 1);
}

void UIVillage::SetCurrentSelectedAge(std::function<void(bool)> action) {
  // A newer request replaces one still waiting, whose action is then not called.
  _settleProc.Stop();
  _settleProc = StartRoutine(SettleProc(std::move(action)));
}

Routine UIVillage::SettleProc(std::function<void(bool)> action) {
  Routine settle = ReturnToCurrentAge();
  co_await settle;
  if (action) action(true);
  _listView.SetCenter(_currentId);
}

Routine UIVillage::ReturnToCurrentAge() {
  while (!_canScroll) co_await NextFrame{};
  if (_selectedId == _currentId) co_return;
  _canScroll = false;
  _listView.SetFocusOnCenter(
      _currentId, [this] { _canScroll = true; }, true);
  while (!_canScroll) co_await NextFrame{};
  // This scroll's callback merely unlocks the strip, so the selection is brought back here from
  // the record.
  SelectSavedAge();
  PlayBgm();
  SetAgeTitle(true);
  IngameUIController::Instance()->OffBestScore();
}

}  // namespace km
