#include "api/ui_popup_data_sync.h"
#include "drive/tour.h"
#include "engine/engine.h"
#include "platform/screens.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ui_popup_no_ads.h"
#include "services/social/general_share.h"

namespace km {
namespace {

constexpr float kSettle = 0.5f;

void ShootAndClose(Tour& tour, Game& game, std::string_view name, std::string_view button) {
  game.Wait(kSettle);
  tour.Shoot(game, name);
  game.Tap(button);
  game.Wait(kSettle);
}

void WalkAds(Tour& tour, Game& game) {
  AdsManager::Instance()->ShowFullBanner(false);
  ShootAndClose(tour, game, "ad_interstitial", "AdCard/Close");

  AdsManager::Instance()->ShowAds({});
  game.Wait(2);
  tour.Shoot(game, "ad_rewarded");
  game.Wait(3);
  ShootAndClose(tour, game, "ad_rewarded_watched", "AdCard/Close");

  auto* notice = UIPopupBase::Push<UIPopupNoAds>("ui_popup_noads");
  notice->PopThen();
  game.Wait(kSettle);
  tour.Shoot(game, "no_video");
  game.WaitForNoPopup();
}

void WalkSheets(Tour& tour, Game& game) {
  PlayerRecord().SetBestScore(12'840);
  game.Tap("Ranking");
  ShootAndClose(tour, game, "scores", "ScoresSheet/Close");
  game.Tap("Achievements");
  ShootAndClose(tour, game, "achievements", "AchievementsSheet/Close");

  GeneralShare::Instance()->shareImageWithText("", "Kestrelmoor", Engine::Current().Screenshot());
  ShootAndClose(tour, game, "share_sheet", "ShareSheet/Close");
  Platform::Get().screens.ShowPurchase("Kestrelmoor", "$3.99", {});
  ShootAndClose(tour, game, "store_sheet", "StoreSheet/Cancel");
  Platform::Get().analytics.FetchPrivacyUrl({}, {});
  ShootAndClose(tour, game, "privacy_sheet", "PrivacySheet/Close");
}

void WalkCloudSave(Tour& tour, Game& game) {
  UIPopupBase::Push<UIPopupDataSync>("ui_popup_datasync")->Open();
  ShootAndClose(tour, game, "cloud_save_empty", "ServerSave");
  tour.Shoot(game, "cloud_save_question");
  game.AnswerNotice();
  game.AnswerNotice();
  tour.Shoot(game, "cloud_save");
}

void Walk(Tour& tour) {
  GameOptions options = tour.Options();
  options.settings = [](Settings& settings) { settings.account = "ada"; };
  options.record = [](CPlayerData& record) {
    record._syncPlatform = PLATFORM_KIND::GoogleGames;
    record._syncID = "ada";
    record._ageKind = AGE_KIND::INDUSTRIAL_AGE;
    record._ageLevel = 3;
    record._ageLevelAddedPoint = 2400;
    record._winningStreakPoint = 4;
  };
  Game game(options);
  WalkAds(tour, game);
  WalkSheets(tour, game);
  WalkCloudSave(tour, game);
}

const Tour::Leg kLeg("services", Walk);

}  // namespace
}  // namespace km
