// What follows the village's current age: title, backdrop, board colour and music. And its small switches.

#include "base/format.h"
#include "core/game_manager.h"
#include "core/resources/resource_helper.h"
#include "core/sound/sound_manager.h"
#include "engine/random.h"
#include "stage/effects/ramp.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/age.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

constexpr float kBoardFadeSeconds = 0.2f;
/// A promotion at this place in the strip brings a backdrop of its own.
constexpr int kPromotionBackdropTile = 10;

}  // namespace

// Comparing the selected tile's id with the player's age gives three cases. With the player's age
// at 3, tile 4 is locked and shows no title, tile 2 is finished and shows the full building count,
// and tile 3 shows `_ageLevel + 1`, since the level counts from zero.
void UIVillage::SetAgeTitle(bool withBestScore) {
  const PlayData& player = PlayerRecord();
  IngameUIController& ui = *IngameUIController::Instance();
  const bool isLocked = _selectedId > ToInt(player._ageKind);
  SwitchAgeTitle(!isLocked);
  if (isLocked) return ui.OffAdsPointButton();

  const bool isBehind = _selectedId < ToInt(player._ageKind);
  _ageTitle->SetText(Format("{0} {1} / [CBCACA]{2}[-]", AgeTitle(_selectedId),
                            isBehind ? kBuildingsPerAge : player._ageLevel + 1, kBuildingsPerAge));
  // On the player's own tile the best score is switched on or off outright. On a finished tile it
  // is only ever switched on, and only in the lobby; elsewhere it stays as it was.
  if (!isBehind) {
    ui.SwitchBestScore(withBestScore && IsClearAge(_selectedId));
  } else if (StageManager::Instance()->_gameStatus == GAME_STATUS::LOBBY) {
    ui.SwitchBestScore(true);
  }
}

// Goes by the age saved in the record, not by `_selectedId`, so the record must hold the new age
// before this is called.
void UIVillage::PlayBgm() {
  const AGE_KIND age = PlayerRecord()._selectedAgeKind;
  _bgSpr->SetAtlas(ResourceHelper::GetAgeAtlas(ToInt(age)));
  _bgSpr->SetSprite(Format("{0}_bg", age));
  _backPropObj->SetActive(age == AGE_KIND::SPACE_AGE);

  const TrackRange tracks = TracksOf(age);
  int track = ToInt(_currentBgm);
  // A track that already belongs to the age plays on as the current choice, so a second call for
  // the same age neither draws another nor fades the board again.
  if (!tracks.Contains(track)) {
    // The bound is one past the last track so that this one can be drawn too: tracks 4 to 6 give
    // Range(4, 7).
    track = Random::Range(tracks.first, tracks.last + 1);
    FadeBoardTo(BoardColorOf(age));
  }
  PlayTrack(track);
  CardManager::Instance()->SetFixedCardSpr();
  IngameUIController::Instance()->RefreshFreePointLabel();
}

// Chains itself through the callback. The next track is looked up by the age saved at that moment,
// so a change of age in between carries the chain over to the new range.
void UIVillage::PlayTrack(int track) {
  _currentBgm = static_cast<BGMCLIP>(track);
  SoundManager::Instance()->PlayBGM(_currentBgm, false, *this, [this](bool) {
    PlayTrack(TracksOf(PlayerRecord()._selectedAgeKind).After(ToInt(_currentBgm)));
  });
}

void UIVillage::FadeBoardTo(Color target) {
  // The fade starts from the colour on show, so one that cuts off another goes on from where that
  // stood. At its end the exact target is set.
  const Color from = _cardBoardBackSpr->GetColor();
  _colorChangeProc.Stop();
  _colorChangeProc = StartRoutine(Ramp(
      kBoardFadeSeconds, [=, this](float t) { _cardBoardBackSpr->SetColor(t < 1 ? Lerp(from, target, t) : target); }));
}

// Paints over what `PlayBgm` has set, and lasts until `PlayBgm` next runs.
void UIVillage::ShowPromotionBackdrop(const CAge& tile) {
  if (!tile._isAdsObj || tile._id != kPromotionBackdropTile) return;
  _bgSpr->SetAtlas(ResourceHelper::GetAgeAtlas("Cross"));
  _bgSpr->SetSprite("Cross_bg");
}

void UIVillage::SwitchAgeTitle(bool shown) { _ageTitle->SetActive(shown); }

void UIVillage::BrightenCurrentAge() {
  if (_currentAge) _currentAge->SetBrightColor();
}

void UIVillage::SwitchParticleEffectAllAge(bool on) {
  for (CAge* tile : Tiles()) tile->SwitchParticle(on);
}

void UIVillage::ChangeVillageLanguage() {
  for (CAge* tile : Tiles()) tile->LanguageChangeLabel();
  // The title is stored as finished text, so it has to be built again in the new language.
  SetAgeTitle(true);
}

void UIVillage::SwitchVillageScrollPanel(bool on) { _scrollPanel->SetEnabled(on); }

void UIVillage::RefreshWidget() {
  _scrollParent->ResetAnchors();
  for (CAge* tile : Tiles()) tile->FollowBanner();
}

void UIVillage::SetMissionSubject(std::string_view text) { _missionSubjectLabel->SetText(text); }

void UIVillage::OpenDailyMission() { StageManager::Instance()->ClickFacebook(); }

}  // namespace km
