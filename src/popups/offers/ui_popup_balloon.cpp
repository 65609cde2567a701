/*
 * Shows one booster prize and, unless the caller has already granted it, adds it to the record and
 * saves. The village particles stop when it opens and resume on OK, which is also where the back
 * key leads.
 */
#include "popups/offers/ui_popup_balloon.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/record/play_data.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/component_type.h"
#include "services/analytics/attribution_manager.h"
#include "stage/village/ui_village.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupBalloon>("UIPopupBalloon").Handler("OnClickOk", &UIPopupBalloon::OnClickOk);

/// Of shuffles and of magic.
constexpr int kMostOfStrongBoosters = 2;

int Capped(Booster kind, int count) {
  // Shuffle and Magic stop at 2: a count of 5 becomes 2, while 5 of another kind stays 5.
  return kind == Booster::Shuffle || kind == Booster::Magic ? std::min(count, kMostOfStrongBoosters) : count;
}

}  // namespace

void UIPopupBalloon::Grant(Booster kind, int count) { GrantBooster(kind, Capped(kind, count)); }

void UIPopupBalloon::Open(Booster kind, int count, bool isGranted) {
  // Granted as it shows, so that an end before OK loses nothing.
  if (!isGranted) {
    Grant(kind, count);
    SavePlayerRecord();
  }
  UIVillage::Instance()->SwitchParticleEffectAllAge(false);
  PlayEffect(AUDIOCLIP::TREASURE_ITEM_GET);
  _kind = kind;
  // The count is still the uncapped request here, because Grant caps only its own copy; without
  // this the popup could promise more than was given.
  _count = Capped(kind, count);
  SetPopupText(Format("{0} {1}", _count, GameText(TextIdOf(kind))));
  Child<UISprite>("popup/Bg/OneItem/Item")->SetSprite(SpriteOf(kind));
}

void UIPopupBalloon::OnClickOk() {
  UIVillage::Instance()->SwitchParticleEffectAllAge(true);
  OnPopupOk();
  AppsFlyerManager::Instance()->SendEvent(APPSFLYER_EVENT::BALLOON_REWARD);
}

}  // namespace km
