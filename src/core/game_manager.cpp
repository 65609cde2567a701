/*
 * Starts the application, changes scenes and switches the lobby's event displays. Awake prepares
 * the engine and the hooks in the scene "Init"; Start then sets the language, loads the record,
 * begins the cloud check and goes on to "Title". Scene loads and the wait for the game server's
 * data run as routines that look again each frame.
 */
#include "core/game_manager.h"

#include "api/network_manager.h"
#include "base/settings.h"
#include "core/data/data_manager.h"
#include "core/data/message_manager.h"
#include "core/pool/object_pool.h"
#include "core/ui/ui_popup_base.h"
#include "engine/engine.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "platform/cloud_database.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "platform/screens.h"
#include "services/analytics/attribution_manager.h"
#include "stage/effects/touch_feedback.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

const auto kType = ComponentType<GameManager>("GameManager");

constexpr int kFramesPerSecond = 50;

/// Tells the layers below, which know nothing of the game, what they need of it.
void InstallHooks() {
  Platform::Get().screens.text = GameText;
  UIToolkit& toolkit = UIToolkit::Current();
  // The gate guards the village; a popup's own list always scrolls.
  toolkit.canScroll = [](const Node& view) {
    // The gate is read at each call, so a later SetCanScrollDrag takes effect without installing
    // the hook anew.
    return GameManager::Instance()->CAN_SCROLL_DRAG || view.GetInParents<UIPopupBase>();
  };
  toolkit.onPress = [](Vec2 position, Camera* camera) { FeedBackUI::Instance()->SetFeedBackUI(position, camera); };
}

}  // namespace

void GameManager::Awake() {
  // Started in another scene, this object returns before EngineSingleton::Awake and does none of
  // the set-up below. Start tests the scene name too.
  if (Scenes::ActiveName() != "Init") {
    Scenes::Load("Init");
    return;
  }
  EngineSingleton::Awake();
  Engine::Current().SetTargetFrameRate(kFramesPerSecond);
  Engine::Current().SetNeverSleep(true);

  _loadingPanel = Child("SystemUIRoot/LoadingPanel");
  _loadingPanel->SetActive(false);

  InstallHooks();

  const Platform& platform = Platform::Get();
  _marketUrl = platform.settings.marketUrl;
  _isIphoneX = platform.settings.notch;
  Log::Info("{} = {}", GetDebugMessageWithColor("deviceName", DEBUG_COLOR::GREEN), platform.device.name);
  Log::Info("{} = {}", GetDebugMessageWithColor("deviceModel", DEBUG_COLOR::GREEN), platform.device.model);
  Log::Info("{} = {}", GetDebugMessageWithColor("deviceType", DEBUG_COLOR::GREEN), platform.device.type);
}

void GameManager::Start() {
  if (Scenes::ActiveName() != "Init") return;
  AppsFlyerManager::Instance()->AppFlyerInit();
  // Must come before SetCurrentCulture, which makes numbers follow the language chosen here.
  MessageManager::Instance()->SetLanguage();
  SetCurrentCulture();
  _systeAgeCount = DataManager::Instance()->GetSystemDataValue("agecount");
  LoadPlayInfo();
  CheckDependency();
  LoadLevel("Title");
}

void GameManager::CheckDependency() {
  // The result arrives through a callback. Until isDependencyComplete is set, a false
  // isDependencySuccess can mean that the check has not ended; hence the result is written first
  // and the completion last.
  Platform::Get().database.CheckDependencies(Bind([this](DependencyStatus status) {
    isDependencySuccess = status == DependencyStatus::Available;
    if (!isDependencySuccess) Log::Error("The cloud services are not available: {}", ToString(status));
    isDependencyComplete = true;
  }));
}

void GameManager::LoadLevel(const std::string& scene, std::function<void()> onLoaded, bool throughLoadingScene) {
  // A request during a load is dropped together with its `onLoaded`, not queued.
  if (_isLoading) return;
  ObjectPool::Instance()->PoolInit();
  // Only the name of the target is kept. This load opens "loading", and `onLoaded` runs when that
  // scene is there, not the target.
  if (throughLoadingScene) _loadingSceneName = scene;
  StartRoutine(LoadLevelProc(throughLoadingScene ? "loading" : scene, std::move(onLoaded)));
}

// Takes its parameters by value because the routine goes on after LoadLevel has returned, when the
// caller's strings may be gone.
Routine GameManager::LoadLevelProc(std::string scene, std::function<void()> onLoaded) {
  _isLoading = true;
  Scenes::Load(scene);
  while (Scenes::IsLoading()) co_await NextFrame{};
  // Runs while `_isLoading` is still true, so a LoadLevel called directly from `onLoaded` is
  // ignored.
  if (onLoaded) onLoaded();
  _isLoading = false;
}

// A flag, not a count: one OffLoading hides the overlay, however often it was asked for.
void GameManager::OnLoading() {
  _isOnLoading = true;
  _loadingPanel->SetActive(true);
}

void GameManager::OffLoading() {
  _isOnLoading = false;
  _loadingPanel->SetActive(false);
}

void GameManager::SetTimeScale(float scale) { Time::SetScale(scale); }

void GameManager::GoUpdate() { Platform::Get().links.Open(_marketUrl); }

void GameManager::GameQuit() { Engine::Current().Quit(); }

// One query feeds both calls, so the icon and the time check agree even if the period ends in
// between.
void GameManager::CheckDoublePoint() {
  const bool isRunning = IsDoublePoint();
  IngameUIController::Instance()->SwitchDoublePoint(isRunning);
  StageManager::Instance()->SetDoublePointTimeCheck(isRunning);
}

void GameManager::CheckEventItme() {
  const bool isRunning = IsEventTime();
  IngameUIController::Instance()->SwitchEventIcon(isRunning);
  if (isRunning) {
    StageManager::Instance()->StartEventTime();
  } else {
    StageManager::Instance()->SetEventTimeCheck(false);
  }
}

void GameManager::CheckSpringEventTime() {
  if (_playData._userHolidayEvent.IsValidHolidayEvent()) {
    StageManager::Instance()->StartSpringEventTime();
  } else {
    IngameUIController::Instance()->SwitchSpringEventIcon(false);
  }
}

// The result does not tell whether the data has arrived; it is returned without waiting for the
// routine to end.
bool GameManager::CheckNetworkProc() {
  StartRoutine(BaseInfoProc());
  return true;
}

Routine GameManager::BaseInfoProc() {
  OnLoading();
  while (!NetworkManager::Instance()->_getGameInfo) co_await NextFrame{};
  OffLoading();
}

}  // namespace km
