/*
 * Finds the widgets of two panels by their paths and puts each page into its starting state of
 * colours, numbers and visible parts. Static component types tie the names of taps to methods of
 * the ingame UI controller. Awake has to run before the other methods, for they use the references
 * that it fills. Each page then has its own Open method, while the counting, the rows' entrances
 * and the state of the doubling offers are left to the code that uses the public members.
 */
#include "stage/result/result_widgets.h"

#include "engine/motion/animation.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "stage/ingame_ui_controller.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kBackgroundType = ComponentType<ClickResultBG>("ClickResultBG");

// The controller is looked up at the tap and not here, since the types below are built during
// static initialisation, when no controller needs to exist yet.
auto OnController(void (IngameUIController::*click)()) {
  return [click] { std::invoke(click, IngameUIController::Instance()); };
}

const auto kResultType = ComponentType<ResultWidgets>("ResultWidgets")
                             .Handler("ClickResultPointOk", OnController(&IngameUIController::ClickResultPointOk))
                             .Handler("ClickDouble", OnController(&IngameUIController::ClickDouble))
                             .Handler("ClickVideoSkipDouble", OnController(&IngameUIController::ClickVideoSkipDouble))
                             .Handler("ClickDoneResult", OnController(&IngameUIController::ClickDoneResult))
                             .Handler("ClickNewGameResult", OnController(&IngameUIController::ClickNewGameResult));
const auto kEarlyType =
    ComponentType<EarlyWidgets>("EarlyWidgets")
        .Handler("ClickEalryPointOk", OnController(&IngameUIController::ClickEalryPointOk))
        .Handler("ClickEalryAgeCompleteOk", OnController(&IngameUIController::ClickEalryAgeCompleteOk));

/// The board's colour, darkened for the plates and for the rows on them.
constexpr Color kPanelShade{0.7f, 0.7f, 0.7f};
// Applied to the board's colour itself and not on top of the plate's shade: a channel of 0.5 gives
// a plate of 0.35 and a row of 0.3.
constexpr Color kButtonShade{0.6f, 0.6f, 0.6f};

// In an age in progress, and after a finished one.
constexpr Vec3 kResultShareBtnPoses[] = {{0, -154.1f, 0}, {0, -208.3f, 0}};
constexpr Vec3 kResultDoneBtnPoses[] = {{0, -262.5f, 0}, {0, -312.5f, 0}};

}  // namespace

BonusLine::BonusLine(Node& row)
    : animation(row.Get<Animation>()),
      widget(row.Child<UIWidget>("Objs")),
      title(row.Child<UILabel>("Objs/Title")),
      icon(row.Child<UISprite>("Objs/Title/icon")),
      value(row.Child<UILabel>("Objs/Title/icon/Label")) {}

// Zeroes the number and makes the row transparent. Show does not set the alpha, so raising it
// again is up to the animation or the caller.
void BonusLine::Reset() {
  value->SetNumber(0);
  widget->SetAlpha(0);
  animation->Hide();
}

void BonusLine::Show() {
  animation->Show();
  animation->Play();
}

DoublingButton::DoublingButton(Node& button)
    : node(&button), lock(button.Child("Lock")), amount(button.Child<UILabel>("Coin/Label")) {}

// The lock and the collider change together, so that a button that shows its lock takes no tap.
// The collider has to sit on the button's own node.
void DoublingButton::SetLocked(bool locked) {
  lock->SetActive(locked);
  node->Get<BoxCollider>()->SetEnabled(!locked);
}

// The lock node is the only record of the state, so switching it anywhere but in SetLocked would
// make this disagree with the collider. Its own flag is read, so a hidden page above it does not
// change the answer.
bool DoublingButton::IsLocked() const { return lock->IsActiveSelf(); }

void ResultWidgets::Awake() {
  _endObjAni = Child<Animation>("EndObj");
  _resultBottomBg = Child<UISprite>("EndObj/bottomBg");
  // The same node as the sprite above: it carries both the board's picture and the component that
  // catches taps on it.
  _clickResultBg = Child<ClickResultBG>("EndObj/bottomBg");
  _winningStreakAniObj = Child("EndObj/WinningObj/WinningStreak");
  _winningStreakAniLabel = _winningStreakAniObj->Child<UILabel>("Winning");

  _firstBtns = Child("EndObj/FirstBtns");
  _resultDoublePointIcon = _firstBtns->Child("EarnedPoint/DoublePointIcon");
  _clickResultOkBtn = _firstBtns->Child("NewGameBtn");
  // The same node as `_clickResultOkBtn`, taken once to be shown and hidden and once for its
  // collider.
  _endObjNewGameBtn = _firstBtns->Child<BoxCollider>("NewGameBtn");
  _newShareBtn = _firstBtns->Child("ShareBtn");
  _pointBackBg = _firstBtns->Child<UISprite>("PointBack");
  _totalPointIcon = _firstBtns->Child<UISprite>("PointBack/Point");
  _totalPointLabel = _firstBtns->Child<UILabel>("PointBack/PointCount");
  _totalGemLabel = _firstBtns->Child<UILabel>("PointBack/GemCount");
  _timeLine = BonusLine(*_firstBtns->Child("CalcObj/TimeBonus"));
  _threeCardLine = BonusLine(*_firstBtns->Child("CalcObj/3CardBonus"));
  _streakLine = BonusLine(*_firstBtns->Child("CalcObj/WinningStreakBonus"));
  _gemLine = BonusLine(*_firstBtns->Child("CalcObj/Gem"));

  _secondBtns = Child("EndObj/SecontBtns");
  _scoreBackObj = _secondBtns->Child("ScoreBack");
  _resultBestScoreLabel = _secondBtns->Child<UILabel>("ScoreBack/BestScore");
  _doubleCoin = DoublingButton(*_secondBtns->Child("DoubleCoin"));
  _videoSkipDouble = DoublingButton(*_secondBtns->Child("VideoSkipDouble"));
  _videoSkipOwnLabel = _secondBtns->Child<UILabel>("VideoSkipDouble/own");
  _ageCompleteLabel = _secondBtns->Child<UILabel>("AgeCompleteLabel");
  _shareButtonClick = _secondBtns->Child<BoxCollider>("ShareBtn");
  _shareIcon = _secondBtns->Child("ShareBtn/ShareIcon");
  _shareObj = _secondBtns->Child("ShareBtn/Coin");
  _sharePoint = _shareObj->Child<UILabel>("Label");
  _newGameButtonClick = _secondBtns->Child<BoxCollider>("NewGameBtn");
  _doneButtonClick = _secondBtns->Child<BoxCollider>("Done");
}

// Leaves only the first page on, without its OK and share buttons, which the code that runs the
// count has to bring in. The tap flags of `_clickResultBg` are not touched here.
void ResultWidgets::OpenCountingPage(Color board, bool pours) {
  _resultBottomBg->SetColor(board);
  _pointBackBg->SetColor(board * kPanelShade);
  _firstBtns->SetActive(true);
  _secondBtns->SetActive(false);
  _clickResultOkBtn->SetActive(false);
  _newShareBtn->SetActive(false);
  _totalPointLabel->SetNumber(0);
  _totalGemLabel->SetNumber(0);
  _totalPointIcon->SetEnabled(pours);
  for (BonusLine* line : {&_timeLine, &_threeCardLine, &_streakLine}) {
    line->Reset();
    line->icon->SetEnabled(pours);
  }
  // Kept out of the loop because its icon does not depend on `pours`.
  _gemLine.Reset();
  // Comes after the resets, so that the panel does not appear with the numbers of an earlier
  // result.
  Show();
  _endObjAni->Play();
}

// Colours the second page and switches it on. The first page is not hidden here, so that is up to
// the caller.
void ResultWidgets::OpenButtonsPage(Color board) {
  _scoreBackObj->Get<UISprite>()->SetColor(board * kPanelShade);
  for (const char* row : {"TimeBonus", "3CardBonus", "WinningStreakBonus"}) {
    _scoreBackObj->Child<UISprite>(row)->SetColor(board * kButtonShade);
  }
  _secondBtns->SetActive(true);
}

void ResultWidgets::LayOutButtons(bool ageComplete) {
  // The bool serves as the index: false is 0, an age in progress, and true is 1, which moves the
  // share button from -154.1 down to -208.3.
  _shareButtonClick->GetNode().SetLocalPosition(kResultShareBtnPoses[ageComplete]);
  _doneButtonClick->GetNode().SetLocalPosition(kResultDoneBtnPoses[ageComplete]);
  _ageCompleteLabel->SetActive(ageComplete);
  _newGameButtonClick->SetActive(!ageComplete);
  // The doubling buttons are only ever switched off here. For an age in progress they stay as they
  // were, and the caller decides which of them to offer.
  if (!ageComplete) return;
  _doubleCoin.node->SetActive(false);
  _videoSkipDouble.node->SetActive(false);
}

void ResultWidgets::SetDoublingAmount(int points) {
  _doubleCoin.amount->SetNumber(points);
  _videoSkipDouble.amount->SetNumber(points);
}

void EarlyWidgets::Awake() {
  _earlyResultBottomBg = Child<UISprite>("EalryObj/bottomBg");
  _earlyFirstObj = Child("EalryObj/FirstObj");
  _earlyPointBackBg = _earlyFirstObj->Child<UISprite>("PointBack");
  _earlyPointLabel = _earlyFirstObj->Child<UILabel>("PointBack/EarlyPointLabel");
  _earlyDoublePointIcon = _earlyFirstObj->Child("EarnedPoint/DoublePointSpr");
  _earlyOkBtn = _earlyFirstObj->Child<BoxCollider>("NewGameBtn");
  _earlySecondObj = Child("EalryObj/SecondObj");
  _earlyAgeCompleteLabel = _earlySecondObj->Child<UILabel>("AgeCompleteLabel");
}

void EarlyWidgets::OpenPointsPage(Color board, int points, bool doubled) {
  _earlyResultBottomBg->SetColor(board);
  _earlyPointBackBg->SetColor(board * kPanelShade);
  _earlyPointLabel->SetNumber(points);
  _earlyDoublePointIcon->SetActive(doubled);
  _earlyFirstObj->SetActive(true);
  _earlySecondObj->SetActive(false);
  Show();
}

// Changes the page within a panel that is already open: unlike OpenPointsPage it neither calls
// Show nor colours the board.
void EarlyWidgets::OpenAgeCompletePage(std::string_view text) {
  _earlyAgeCompleteLabel->SetText(text);
  _earlyFirstObj->SetActive(false);
  _earlySecondObj->SetActive(true);
}

}  // namespace km
