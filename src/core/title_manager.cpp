/*
 * Takes the title scene from its emblem animation to the stage through a chain of routines. The
 * end of the emblem's tween starts the bundle check, which downloads what is not cached, loads the
 * whole list and then starts the services. Once the game information has been requested, a last
 * routine waits for it and either enters the stage or asks about an update. The steps hand over by
 * awaiting one another or by polling flags once a frame.
 */
#include "core/title_manager.h"

#include <fmt/format.h>

#include "api/network_manager.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/resources/asset_bundle_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/notices.h"
#include "core/ui/ui_popup_base.h"
#include "engine/engine.h"
#include "engine/motion/tween.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "platform/platform.h"
#include "services/analytics/analytics_manager.h"
#include "services/gifts/firebase_message_manager.h"
#include "services/purchase/inapp_network_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_slider.h"

namespace km {
namespace {

const auto kType = ComponentType<TitleManager>("TitleManager");

constexpr float kEmblemScale = 1.1f;
constexpr float kEmblemSeconds = 3;
constexpr std::array kStageAtlases{"Atlas/UI", "Atlas/Cards"};
constexpr float kPreloadPause = 1;
constexpr float kBarFillSeconds = 0.12f;
constexpr int kDownloadTextCount = 5;

// Reads the address from the bundle at the time of the call, so a retry after AddUrlIndexCount
// goes to another server.
Routine LoadBundle(const AssetBundleInfo& bundle, OnFinishDownload finish = {}, OnDownloadProgress progress = {}) {
  return AssetBundleManager::Instance()->DownloadAssetBundle(bundle.Name(), bundle.Url(), bundle.CachedBundle().hash,
                                                             std::move(finish), std::move(progress));
}

// Waits until no popup at all is open, not just the one the caller has shown; with none open it
// ends at once.
Routine WaitForPopupsProc() {
  while (UIPopupBase::PopupCount() > 0) co_await NextFrame{};
}

/// While the emblem all but stands still, a long frame is not noticed.
Routine PreloadAtlasesProc() {
  for (const char* path : kStageAtlases) {
    // The pause comes before each load, so the two atlases start after about 1 and 2 seconds,
    // within the 3 seconds of the emblem's tween.
    co_await Seconds{kPreloadPause};
    if (const Picture* atlas = Resources::LoadPicture(path)) Engine::Current().Preload(*atlas);
  }
}

void GoStage() {
  GameManager* game = GameManager::Instance();
  SoundManager::Instance()->SwitchBgm(game->isBgm());
  SoundManager::Instance()->SwitchEffect(game->isEffect());
  game->LoadLevel("Stage");
}

}  // namespace

void TitleManager::Awake() {
  // Without a game manager the scene gives way to "Init". The return comes before the node
  // lookups, so the members that Start uses stay unset; that is why the component is disabled
  // first.
  if (!GameManager::Existing()) {
    SetEnabled(false);
    Scenes::Load("Init");
    return;
  }
  SingletonBase::Awake();
  const Node* panel = Scenes::Find("UI Root")->Child("Panel");
  _emblem = panel->Child("Emblem");
  _title = panel->Child("Title");
  _version = panel->Child<UILabel>("Version");
  loading_root = panel->Child("ui_loading");
  ui_progress = loading_root->Child<UISlider>("progress_bar");
  ui_progress_text = loading_root->Child<UILabel>("progress_bar/progress_text");
  loading_root->SetActive(false);
}

void TitleManager::Start() {
  SoundManager::Instance()->SoundInit();
  _version->SetText(fmt::format("V{}", GameManager::_gameVersion));
  StartRoutine(PreloadAtlasesProc());
  Tween::Scale(*_emblem, Vec3(kEmblemScale), kEmblemSeconds).OnComplete(Bind([this] { StartRoutine(BundleProc()); }));
}

Routine TitleManager::BundleProc() {
  _title->SetActive(true);

  const std::vector<AssetBundleInfo> bundles = AssetBundleManager::GetAssetBundleInfoList();
  // A copy is filtered, because the full list is still needed below: cached bundles skip the
  // download but must be loaded as well.
  std::vector<AssetBundleInfo> missing = bundles;
  std::erase_if(missing,
                [](const auto& bundle) { return Platform::Get().bundles.IsVersionCached(bundle.CachedBundle()); });
  if (!missing.empty()) {
    Routine download = DownloadProc(missing);
    co_await download;
  }

  for (const AssetBundleInfo& bundle : bundles) {
    Routine load = LoadBundle(bundle);
    co_await load;
  }
  co_await NextFrame{};
  PlayerRecord()._userAppsFlyerEnvet.CompleteDownLoadAssetBundle();

  Routine services = StartServicesProc();
  co_await services;
}

// The list is taken by value so that the coroutine's frame owns it across the awaits.
Routine TitleManager::DownloadProc(std::vector<AssetBundleInfo> missing) {
  ui_progress_text->Hide();
  ui_progress->SetValue(0);
  loading_root->SetActive(true);
  ShowNotice("download_alert");
  // The first download waits until the player has closed the notice.
  Routine alert = WaitForPopupsProc();
  co_await alert;

  ui_progress_text->Show();
  const int count = static_cast<int>(missing.size());
  for (int index = 0; index < count; ++index) {
    Routine download = DownloadOneProc(missing[index], index + 1, count);
    co_await download;
  }
}

// Works on its own copy of the bundle, so moving to another address here does not change the
// caller's lists. With two addresses, a failure at index 0 leads straight to index 1; a failure
// there wraps round to 0, which shows the message, waits for it to be closed and starts over.
Routine TitleManager::DownloadOneProc(AssetBundleInfo bundle, int number, int count) {
  for (;;) {
    const std::string& caption = GameText(fmt::format("contentsdownload{}", Random::Range(1, kDownloadTextCount + 1)));
    ui_progress->SetValue(0);
    ui_progress_text->SetText(fmt::format("{}  ({}/{})", caption, number, count));

    // The probe is worth its time only when there is another address to turn to. A dead first
    // server is then skipped without a failed download.
    if (bundle.UrlIndex() == 0 && bundle.UrlCount() > 1) {
      Routine probe = AssetBundleManager::WebResponseCheck(bundle.Url(), [&](bool isAlive) {
        if (!isAlive) bundle.AddUrlIndexCount();
      });
      co_await probe;
    }

    // Filled by the finish callback only on failure, so being empty after the await means success.
    // The callbacks refer to locals of this routine, which stay alive while it awaits the load.
    std::optional<int> failure;
    Routine load = LoadBundle(
        bundle,
        [&](bool success, int code, const std::string&) {
          if (!success) failure = code;
        },
        [this](float progress) {
          // A request also reports 1 when it has failed.
          if (progress < 1) ui_progress->SetValue(progress);
        });
    co_await load;
    if (!failure) break;

    bundle.AddUrlIndexCount();
    // Any index but 0 is an address not yet tried in this round, so the next attempt follows
    // without troubling the player.
    if (bundle.UrlIndex() != 0) continue;
    ShowMessage(GameText("notice"),
                fmt::format("{} ({})\n\n{}", GameText("download_fail"), *failure, GameText("checknetworkconnect")));
    Routine notice = WaitForPopupsProc();
    co_await notice;
  }

  // A near server answers within a frame, and the bar would only flicker.
  while (ui_progress->Value() < 1) {
    // The callback never sets 1, so the last stretch is filled here. From 0, a frame of 1/60
    // second adds about 0.14 and the bar is full after 8 frames; the clamp makes it reach exactly
    // 1, which ends the loop.
    ui_progress->SetValue(Clamp01(ui_progress->Value() + Time::UnscaledDelta() / kBarFillSeconds));
    co_await NextFrame{};
  }
}

// Joins the same path as BundleProc at the services, leaving out the check, the download and the
// load.
Routine TitleManager::NoBundleStartProc() {
  _title->SetActive(true);
  Routine services = StartServicesProc();
  co_await services;
}

Routine TitleManager::StartServicesProc() {
  GameManager::Instance()->SetCanClick(true);
  NetworkManager::Instance()->NetworkInit();
  while (!GameManager::Instance()->isDependencyComplete) co_await NextFrame{};

  // Messaging, analytics and the database are started only after the dependency flag is set; the
  // wait above has no time limit.
  FirebaseMessageManager::Instance()->FirebaseMessageInit();
  FireBaseAnalyticsManager::Instance()->AnalyticsInit();
  RemoteConfig().FirebaseDatabaseInit();
  GetPublicInfo();
}

void TitleManager::GetPublicInfo() {
  RemoteConfig().GetGameInfo();
  InappNetworkManager::Instance()->LogMessageFlush();
  // The routine is started after GetGameInfo because it polls the flag that tells of that
  // request's result.
  StartRoutine(GoStageProc());
}

Routine TitleManager::GoStageProc() {
  while (!RemoteConfig()._getGameInfo || GameManager::Instance()->_isLoading) co_await NextFrame{};
  if (!GameManager::Instance()->_isUpdate) {
    GoStage();
    co_return;
  }
  // Both answers lead on: Yes goes to the update, and No enters the stage with the present
  // version.
  AskQuestion("new_update_exist", [](bool update) { update ? GameManager::Instance()->GoUpdate() : GoStage(); });
}

}  // namespace km
