#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "stage/village/age_table.h"
#include "widgets/ui_list_view.h"

namespace km {

class BoxCollider;
class CAge;
class CBuilding;
class UILabel;
class UISprite;
class UIWidget;

/// The strip of age tiles above the table. The tile that rests in the middle is the selected one; when it is unlocked
/// it is also the current one, which deals are played in and which the music, the backdrop and the board follow.
class UIVillage : public SingletonBase<UIVillage> {
 public:
  static constexpr float kSpringStrength = 35;

  /// Of every spring of the toolkit.
  float _strength = kSpringStrength;
  int ageCount = 0;
  /// Null while the village moves to a new age, and while the current tile is scrolled far out of view.
  Ref<CAge> _currentAge;
  /// May be locked.
  Ref<CAge> _selectedAge;
  int _selectedId = 0;
  BGMCLIP _currentBgm = BGMCLIP::NONE;
  Ref<UIPanel> _scrollPanel;
  /// The table's tap-to-play area.
  Ref<BoxCollider> _startCollider;
  /// Building effects are drawn just behind this.
  Ref<UIWidget> _renderQTarget;

  /// Reads the age table and builds the strip. A finished age is left for the next; `checkUpdate` also selects that.
  void Init(bool checkUpdate);
  /// Reads the table again into the existing tiles.
  void Reload();

  // Progress.
  bool IsClearAge(int id) const;
  /// Of the current tile; false when there is none.
  bool IsClearAge() const { return IsClearAge(_currentId); }
  /// Switches the lobby's free points off when there is none.
  bool IsNextAgeExist() const;
  /// The current tile when it is the player's unfinished age, which is where points go; else null.
  CAge* AgeUnderConstruction() const;
  /// The current tile is on show, and no scroll leads away from it.
  bool RestsOnCurrentAge() const { return _canScroll && _selectedId == _currentId; }
  /// The current tile's building marker, or null.
  CBuilding* CurrentMarker() const;
  /// Moves the player on to the next age, and scrolls there.
  void NextAge();
  /// Scrolls to the player's age.
  void NextNewAge();

  // Scrolling.
  void ClickLeftArrow() { ScrollBy(-1); }
  void ClickRightArrow() { ScrollBy(1); }
  void ArrowCheck();
  /// Brings the current tile to rest in the middle, for a deal; then calls `action` with true.
  void SetCurrentSelectedAge(std::function<void(bool)> action);
  /// Waits for a scroll to settle, and scrolls back to the current tile when another is on show.
  Routine ReturnToCurrentAge();

  // Look and sound.
  /// Music, backdrop, board colour and slot marks of the selected age.
  void PlayBgm();
  /// `withBestScore` lets the best score show on the player's own tile once that is complete.
  void SetAgeTitle(bool withBestScore);
  void SwitchAgeTitle(bool shown);
  /// Lifts the shade that a transfer has left on the current tile.
  void BrightenCurrentAge();
  void SwitchParticleEffectAllAge(bool on);
  void ChangeVillageLanguage();
  void SwitchVillageScrollPanel(bool on);
  /// After a change of the screen's layout.
  void RefreshWidget();

  void SetMissionSubject(std::string_view text);
  void OpenDailyMission();

 private:
  static constexpr int kNoTile = -1;

  void OnInit() override;
  void BindWidgets();
  void ReadAgeTable();
  bool CheckUpdateAge(bool select);
  void OpenOnSelectedAge();
  Routine StartProc();
  void OnUpdateItem(int index, Node& cell, bool isFirst);
  /// Null when no cell shows that tile.
  CAge* FindTile(int id) const;
  std::vector<CAge*> Tiles() const;

  void ScrollBy(int step);
  void FocusOn(int id);
  void OnCenter(Node* cell);
  void Select(CAge& tile);
  void SelectSavedAge();
  Routine SettleProc(std::function<void(bool)> action);

  void ShowPromotionBackdrop(const CAge& tile);
  void PlayTrack(int track);
  void FadeBoardTo(Color target);

  CUIListView _listView;
  std::vector<AgeRows> _ageList;
  int _currentId = kNoTile;
  /// False from the start of a drag or scroll until it settles.
  bool _canScroll = true;
  RoutineHandle _settleProc;
  RoutineHandle _colorChangeProc;

  Ref<UIWidget> _scrollParent;
  Ref<UILabel> _ageTitle;
  Ref<UILabel> _missionSubjectLabel;
  Ref<UISprite> _bgSpr;
  Ref<UISprite> _cardBoardBackSpr;
  Ref<Node> _backPropObj;
};

}  // namespace km
