// What stands in for the outside services, and the cloud save.

#include "drive/tour.h"
#include "harness/table_player.h"

namespace km {
namespace {

// In seconds. It passes before a picture, so that a sheet is shown at rest, and after a tap, so
// that the next step finds its screen.
constexpr float kSettle = 0.5f;
constexpr std::string_view kFreePoints = "AdsPoint/Sprite";

// `button` does two jobs: being within reach shows that the screen to picture has opened, and the
// tap then leaves that screen.
void ShootAndTap(Tour& tour, Game& game, std::string_view name, std::string_view button) {
  game.WaitUntil(button, [&] { return game.CanTap(button); });
  game.Wait(kSettle);
  tour.Shoot(game, name);
  game.Tap(button);
  game.Wait(kSettle);
}

// Without skip tickets the free points have to come from a video, which both ad walks are about.
GameOptions WithoutTickets(const Tour& tour) {
  GameOptions options = tour.Options();
  options.record = [](CPlayerData& record) { record._rewardVideoSkipCount = 0; };
  return options;
}

void WalkAds(Tour& tour) {
  Game game(WithoutTickets(tour));
  // The full-screen ad comes when the player returns after a long absence, so the clock has to
  // move between the loss of focus and its return.
  game.LoseFocus();
  game.AdvanceClock(TimeSpan::FromHours(1));
  game.GainFocus();
  ShootAndTap(tour, game, "ad_interstitial", "AdCard/Close");

  game.Tap(kFreePoints);
  game.Tap("ui_popup_showads/Ok");
  // Short enough that the ad is still running; the next picture waits until it can be closed.
  game.Wait(2);
  tour.Shoot(game, "ad_rewarded");
  ShootAndTap(tour, game, "ad_rewarded_watched", "AdCard/Close");
}

void WalkNoVideo(Tour& tour) {
  GameOptions options = WithoutTickets(tour);
  // Set through the options, so that loading fails from the launch on and no ad is ready when the
  // points are tapped.
  options.platform = [](Platform& platform) { platform.faults.adLoad = true; };
  Game game(options);
  game.Tap(kFreePoints);
  game.Wait(kSettle);
  tour.Shoot(game, "no_video");
}

// Expects the settings popup to be open, as `WalkAccount` leaves it. Closing the cloud save leads
// back there, which lets the second round begin with the same tap.
void WalkCloudSave(Tour& tour, Game& game) {
  game.Tap("ui_popup_config/Facebook");
  game.Tap("ui_popup_platform/AOS");
  ShootAndTap(tour, game, "cloud_save_empty", "ServerSave");
  tour.Shoot(game, "cloud_save_question");
  // The first answer agrees to the save and the second closes the notice that follows.
  game.AnswerNotice();
  game.AnswerNotice();
  ShootAndTap(tour, game, "cloud_save", "ui_popup_datasync/Close");

  // Refused only from here on, after one save has gone through, so that the same path now ends in
  // the failure notice.
  game.faults().http = [](const HttpRequest&) { return HttpFault::Refuse; };
  game.Tap("ui_popup_config/Facebook");
  ShootAndTap(tour, game, "cloud_save_failed", "ui_popup_common/btn_ok");
}

void WalkAccount(Tour& tour) {
  GameOptions options = tour.Options();
  // With an account set from the start, no sign-in comes between the lobby's buttons and their
  // sheets.
  options.settings = [](Settings& settings) { settings.account = "ada"; };
  options.platform = [](Platform& platform) { platform.device.country = "DE"; };
  options.record = [](CPlayerData& record) {
    record._ageKind = record._selectedAgeKind = AGE_KIND::INDUSTRIAL_AGE;
    record._ageLevel = 3;
    record._ageLevelAddedPoint = 2400;
    record._winningStreakPoint = 4;
  };
  Game game(options);
  game.Tap("Ranking");
  ShootAndTap(tour, game, "scores", "ScoresSheet/Close");
  game.Tap("Achievements");
  ShootAndTap(tour, game, "achievements", "AchievementsSheet/Close");

  game.Tap("Config");
  game.Tap("DataPolicy");
  game.Tap("ui_popup_dataprivacy/Engine");
  ShootAndTap(tour, game, "privacy_sheet", "PrivacySheet/Close");
  game.Tap("ui_popup_dataprivacy/Close");
  WalkCloudSave(tour, game);
}

void WalkShare(Tour& tour) {
  GameOptions options = tour.Options();
  // In a finished age the result offers the share at once; the next one is begun, so that the finished one stays on
  // show.
  options.record = [](CPlayerData& record) {
    record._ageKind = AGE_KIND::MIDDLE_AGE;
    record._ageLevel = 0;
  };
  Game game(options);
  TablePlayer player(game);
  player.StartDeal();
  player.WinQuickly();
  // The new game button tells that the count is over, though it is the share button that gets
  // tapped.
  game.WaitUntil("the count's end", [&] { return game.CanTap("FirstBtns/NewGameBtn"); });
  game.Tap("FirstBtns/ShareBtn");
  ShootAndTap(tour, game, "share_sheet", "ShareSheet/Close");
}

// Entered by their constructors; `Run("services")` walks all four.
const Tour::Leg kAds("services-ads", WalkAds), kNoVideo("services-no-video", WalkNoVideo);
const Tour::Leg kAccount("services-account", WalkAccount), kShare("services-share", WalkShare);

}  // namespace
}  // namespace km
