/*
 * A panel for jumping to a chosen state by editing the player's record or the running deal. The
 * arrows change only the age and level held in the panel; OnClickOk writes them to the record,
 * saves and loads the stage again, and the score button does the same for the streak and best
 * score. Boosters and the event reset are saved at once without a reload, and clearing the game
 * acts on the running deal and closes the panel.
 */
#include "popups/settings/ui_popup_cheat.h"

#include "base/format.h"
#include "base/parse.h"
#include "core/game_manager.h"
#include "engine/scene/component_type.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"
#include "widgets/ui_input.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupCheat>("UIPopupCheat")
                       .Handler("OnClickAgeLeft", [](UIPopupCheat& panel) { panel.StepAge(-1); })
                       .Handler("OnClickAgeRight", [](UIPopupCheat& panel) { panel.StepAge(1); })
                       .Handler("OnClickLevelLeft", [](UIPopupCheat& panel) { panel.StepLevel(-1); })
                       .Handler("OnClickLevelRight", [](UIPopupCheat& panel) { panel.StepLevel(1); })
                       .Handler("OnClickOk", &UIPopupCheat::OnClickOk)
                       .Handler("OnClickScoreOk", &UIPopupCheat::OnClickScoreOk)
                       .Handler("OnGameClear", &UIPopupCheat::OnGameClear)
                       .Handler("OnClickEventInit", &UIPopupCheat::OnClickEventInit)
                       .Handler("OnClickItemHint", [] { UIPopupCheat::AddItem(Booster::Hint); })
                       .Handler("OnClickItemUndo", [] { UIPopupCheat::AddItem(Booster::Undo); })
                       .Handler("OnClickItemShuffle", [] { UIPopupCheat::AddItem(Booster::Shuffle); })
                       .Handler("OnClickItemMagic", [] { UIPopupCheat::AddItem(Booster::Magic); })
                       .Handler("OnClickClose", &UIPopupCheat::OnClickClose);

// Indexed by the number behind AGE_KIND, so the order must follow that enum. With fewer entries
// than kAgeCount the last pointers would be null.
constexpr const char* kAgeLabels[kAgeCount] = {
    "1 석기시대",       "2 중세시대", "3 산업시대", "4 힐링시대",  "5 할로윈시대", "6 글로벌시대",
    "7 크리스마스시대", "8 우주시대", "9 일본테마", "10 빙하시대", "11 미국",      "12 중국",
    "13 터키",          "14 프랑스",  "15 태국",    "16 스페인",   "17 러시아"};
constexpr int kItemsPerTap = 5;

// Saves first, so that the changes are already stored when the stage is loaded again.
void SaveAndReloadStage() {
  SavePlayerRecord();
  GameManager::Instance()->LoadLevel("Stage");
}

}  // namespace

void UIPopupCheat::Open() {
  CardManager::Instance()->SetNoPause(true);
  UIVillage::Instance()->SwitchParticleEffectAllAge(false);
  _selectedAge = PlayerRecord()._ageKind;
  _level = PlayerRecord()._ageLevel;
  CheckAge();
  CheckAgeLevel();
}

void UIPopupCheat::StepAge(int step) {
  // Clamps and does not wrap: a step left from 0 stays at 0, and a step right from the last age
  // stays there. This also keeps the index into kAgeLabels in range.
  _selectedAge = static_cast<AGE_KIND>(std::clamp(ToInt(_selectedAge) + step, 0, kAgeCount - 1));
  CheckAge();
}

void UIPopupCheat::StepLevel(int step) {
  _level = std::clamp(_level + step, 0, kBuildingsPerAge - 1);
  CheckAgeLevel();
}

void UIPopupCheat::CheckAge() { Child<UILabel>("popup/Back/Age")->SetText(kAgeLabels[ToInt(_selectedAge)]); }

void UIPopupCheat::CheckAgeLevel() {
  // Levels count from 0 but are shown from 1, so 0 reads "Lv.1" and 4 reads "Lv.5". A stored level
  // of -1 would also read "Lv.1".
  Child<UILabel>("popup/Back/Level")->SetText(Format("Lv.{0}", std::max(1, _level + 1)));
}

std::optional<int> UIPopupCheat::NumberIn(std::string_view input) const {
  const std::optional<int> number = TryParseInt(Child<UIInput>(input)->Value());
  // Zero is treated like text that is not a number, so typing 0 leaves the streak or best score
  // unchanged.
  return number == 0 ? std::nullopt : number;
}

void UIPopupCheat::OnClickOk() {
  PlayData& player = PlayerRecord();
  player.SetAge(_selectedAge);
  // The selected age can be lowered here but not raised: with a new age of 3, a selected 5 becomes
  // 3 and a selected 2 stays 2.
  player.SetSelectedAge(std::min(player._selectedAgeKind, _selectedAge));
  player.SetAgeLevel(_level);
  player.SetAgeLevelAddedPoint(1);
  SaveAndReloadStage();
}

// Each field is applied on its own, so one may be left blank; the stage is loaded again even when
// both are.
void UIPopupCheat::OnClickScoreOk() {
  if (const auto streak = NumberIn("popup/Back/WinningStreak")) PlayerRecord().CheatWiiningStreak(*streak);
  if (const auto best = NumberIn("popup/Back/BestScore")) PlayerRecord().SetBestScore(*best);
  SaveAndReloadStage();
}

void UIPopupCheat::OnGameClear() {
  // Outside play nothing happens and the panel stays open.
  if (StageManager::Instance()->_gameStatus != GAME_STATUS::PLAY) return;
  // The score is set before the deal is completed; a blank, unreadable or zero entry gives 0.
  StageManager::Instance()->SetScore(NumberIn("popup/Back/GameClear/Score").value_or(0));
  CardManager::Instance()->CheatComplete();
  OnClickClose();
}

void UIPopupCheat::OnClickEventInit() {
  PlayerRecord().EventInfoInitDebug();
  SavePlayerRecord();
}

void UIPopupCheat::AddItem(Booster booster) {
  GrantBooster(booster, kItemsPerTap);
  SavePlayerRecord();
}

void UIPopupCheat::OnClickClose() {
  UIVillage::Instance()->SwitchParticleEffectAllAge(true);
  OnPopupCancel();
}

}  // namespace km
