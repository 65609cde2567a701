#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace km {

class Animation;
class BoxCollider;
class UILabel;
class UISprite;
class UIWidget;

/// Catches the tap on the result's background that skips its counting.
class ClickResultBG : public Component {
 public:
  bool _canBgClick = false;
  /// Stays set until the next result opens.
  bool _isBgClick = false;

  void SetCanBgClick(bool can) { _canBgClick = can; }
  void SetIsBgClick(bool clicked) { _isBgClick = clicked; }
  void OnClick() override { _isBgClick = _isBgClick || _canBgClick; }
};

/// One row of the result's counting page.
struct BonusLine {
  BonusLine() = default;
  explicit BonusLine(Node& row);

  void Reset();
  /// Slides it in.
  void Show();

  Ref<Animation> animation;
  Ref<UIWidget> widget;
  Ref<UILabel> title;
  Ref<UISprite> icon;
  Ref<UILabel> value;
};

/// An offer to pour the result's total once more.
struct DoublingButton {
  DoublingButton() = default;
  explicit DoublingButton(Node& button);

  void SetLocked(bool locked);
  bool IsLocked() const;

  Ref<Node> node;
  Ref<Node> lock;
  Ref<UILabel> amount;
};

/// The widgets of the result panel: a counting page, and a page of buttons for after the transfer.
class ResultWidgets : public Component {
 public:
  /// Shows the counting page, empty. Without `pours` the numbers are a mere score and have no points icon.
  void OpenCountingPage(Color board, bool pours);
  void OpenButtonsPage(Color board);
  /// Arranges the second page for an age in progress, or for a finished one.
  void LayOutButtons(bool ageComplete);
  void SetDoublingAmount(int points);

  void Awake() override;

  Ref<ClickResultBG> _clickResultBg;
  Ref<Animation> _endObjAni;
  Ref<Node> _winningStreakAniObj;
  Ref<UILabel> _winningStreakAniLabel;

  Ref<Node> _firstBtns, _resultDoublePointIcon, _clickResultOkBtn, _newShareBtn;
  Ref<BoxCollider> _endObjNewGameBtn;
  Ref<UILabel> _totalPointLabel, _totalGemLabel;
  BonusLine _timeLine, _threeCardLine, _streakLine, _gemLine;

  Ref<Node> _secondBtns, _scoreBackObj, _shareIcon, _shareObj;
  Ref<BoxCollider> _shareButtonClick, _newGameButtonClick, _doneButtonClick;
  Ref<UILabel> _resultBestScoreLabel, _videoSkipOwnLabel, _ageCompleteLabel, _sharePoint;
  DoublingButton _doubleCoin, _videoSkipDouble;

 private:
  Ref<UISprite> _resultBottomBg, _pointBackBg, _totalPointIcon;
};

/// The widgets of the panel that shows points before they are poured outside a result.
class EarlyWidgets : public Component {
 public:
  void OpenPointsPage(Color board, int points, bool doubled);
  void OpenAgeCompletePage(std::string_view text);

  void Awake() override;

  Ref<BoxCollider> _earlyOkBtn;
  Ref<Node> _earlyDoublePointIcon;

 private:
  Ref<Node> _earlyFirstObj, _earlySecondObj;
  Ref<UISprite> _earlyResultBottomBg, _earlyPointBackBg;
  Ref<UILabel> _earlyPointLabel, _earlyAgeCompleteLabel;
};

}  // namespace km
