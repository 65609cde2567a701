// Launching the game, running its frames, and what it leaves outside itself.

#include "harness/game.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"
#include "core/data/message_manager.h"
#include "core/game_manager.h"
#include "core/resources/asset_bundle_manager.h"
#include "core/storage/convert_data.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/ui_popup_base.h"
#include "engine/resources.h"
#include "harness/game_state.h"
#include "platform/device.h"
#include "platform/links.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

/// Has taken today's cards, has three missions running, and knows of this week's gem pass.
CPlayerData ReturningPlayer(DateTime now) {
  CPlayerData record = CPlayerData::Fresh();
  record._userId = "250101090000001";
  record._isScoreMessagePopup = true;
  record._eventInfo = {CEventStageInfo::kCurrentEvent, 0, CEventStageInfo::kMaxHearts};
  // Exactly 24 hours ahead, whereas the mission time below is the next midnight. At 15:00 on 12
  // March these are 15:00 and 00:00 on 13 March.
  record._dailyTime = now.AddDays(1).Ticks();
  record._dailyMissionTime = now.Date().AddDays(1).Ticks();
  record._dailyMissionLevel = 1;
  record._dailyPoint = record._dailyContinueWin = record._dailyWinsInARow = true;

  // Must be a reference, so that the changes land in the record that is returned.
  VipPassData& week = record._userVipPass.GetCurrentWeekendEventData();
  week.StartWeek(now);
  week.SetFirstNotiComplete();
  week.isNormalRewardList[0] = true;
  return record;
}

/// Links to the built bundles in place of downloaded copies.
void FillBundleCache() {
  for (const AssetBundleInfo& bundle : AssetBundleManager::GetAssetBundleInfoList()) {
    const std::filesystem::path cached = Platform::Get().bundles.PathOf(bundle.CachedBundle());
    std::filesystem::create_directories(cached.parent_path());
    // Bundle files have lower-case names. create_symlink throws if the link exists, so this can
    // run only once for a data folder; Prepare is called from the constructor alone.
    std::filesystem::create_symlink(Resources::Folder() / "Bundles" / (ToLower(bundle.Name()) + ".abk"), cached);
  }
}

bool HasStageStarted() {
  const StageManager* stage = StageManager::Existing();
  // The first test guards the rest: before there is a stage, neither its status nor the game
  // manager is touched.
  return stage && stage->_gameStatus != GAME_STATUS::PREPLAY && !GameManager::Instance()->_isLoading;
}

}  // namespace

Engine& Game::State::RunningEngine() const {
  if (!application || application->GetEngine().HasQuit()) throw HarnessError("the game is not running");
  return application->GetEngine();
}

void Game::State::Note(std::string_view line) {
  const std::scoped_lock lock(logMutex);
  log.emplace_back(line);
}

// Turns an asset problem in the log into an exception unless a test has announced it.
void Game::State::CheckLog() {
  const std::scoped_lock lock(logMutex);
  while (checkedLines < log.size()) {
    // The counter moves on before the line is judged, so a line that throws is not reported again
    // by the next frame.
    const std::string& line = log[checkedLines++];
    const auto mentions = [&](std::string_view part) { return line.find(part) != std::string::npos; };
    if (mentions("asset problem") && std::ranges::none_of(expectedProblems, mentions)) throw HarnessError(line);
  }
}

Game::Game(GameOptions gameOptions) : options(std::move(gameOptions)), _state(std::make_unique<State>(options.now)) {
  using enum GameOptions::Start;
  // The launch comes first because Prepare needs the platform, and no Step runs between the two,
  // so the first one already meets the prepared data.
  Launch();
  if (options.start == FirstLaunch) return;
  Prepare();

  if (options.start == Title) {
    WaitForScene("Title");
    Step();
    Tween::KillAll(Find("Emblem"));
  } else {
    // The other kinds of start all reach the stage; only Lobby waits further, until the player
    // could click.
    WaitForStage();
    if (options.start == Lobby) WaitForLobby();
  }
}

// Defined here, where State is a complete type, as the unique_ptr needs in order to delete it.
Game::~Game() = default;

void Game::Prepare() {
  FillBundleCache();
  // A new player has the bundles in the cache but no stored record.
  if (options.start == GameOptions::Start::NewPlayer) return;

  CPlayerData record = ReturningPlayer(Now());
  // The test's changes come before the record is saved, so the game loads them as if it had stored
  // them itself.
  if (options.record) options.record(record);
  SecurePrefs::SetString(GameManager::FILENAME, ConvertData::SaveData(record.ToJson()));
  SecurePrefs::SetInt(GameManager::EVENT_KEY, 1);
}

void Game::Launch() {
  if (_state->application && !HasQuit()) throw HarnessError("the game is running already");
  // An application that has quit still exists. It is destroyed first, because the assignment below
  // would otherwise build the new one while the old one lives.
  Kill();
  WriteFile(Folder() / "backend/config.json", options.config.empty() ? "{}" : options.config);
  _state->application = std::make_unique<Application>(LaunchOptions{.dataFolder = Folder(),
                                                                    .assets = Resources::DefaultFolder(),
                                                                    .window = options.window,
                                                                    .headless = true,
                                                                    .seed = options.seed,
                                                                    .adjustSettings = [this](Settings& settings) {
                                                                      // The default is set before the test's own settings,
                                                                      // which can therefore still replace it.
                                                                      if (settings.account.empty())
                                                                        settings.account = "player";
                                                                      if (options.settings) options.settings(settings);
                                                                    }});

  Platform& platform = Platform::Get();
  platform.device.language = ToSystemLanguage(options.language);
  platform.device.country = "US";
  // Keeps the address in place of opening it and reports success. The list belongs to the state,
  // so it outlasts a relaunch.
  platform.links.launcher = [this](const std::string& url) {
    _state->openedLinks.push_back(url);
    return true;
  };
  // Runs last, so a test can override the language, country and launcher set above.
  if (options.platform) options.platform(platform);
}

void Game::Quit() {
  Send({InputEvent::Kind::Quit});
  WaitUntil(
      "the game to quit", [this] { return HasQuit(); }, 1);
  Kill();
}

// Ends the game without a quit event, as a crash would. Folder, clock and log stay, since they
// belong to the state.
void Game::Kill() { _state->application.reset(); }

// Also true when there is no application at all, as after Kill.
bool Game::HasQuit() const { return !_state->application || _state->application->GetEngine().HasQuit(); }

// Starts again on the same folder without calling Prepare, so the game finds what the earlier run
// saved.
void Game::Relaunch() {
  if (!HasQuit()) Quit();
  Launch();
  WaitForStage();
}

void Game::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Fetched anew for each frame, because betweenFrames may have relaunched the game.
    Engine& engine = _state->RunningEngine();
    // Waiting before the frame makes an answer arrive in a fixed frame, however slow the machine
    // is.
    if (!Platform::Get().WaitUntilIdle()) throw HarnessError("a transfer did not end");
    // The clock moves first, so the frame already sees its new time.
    _state->clock.Advance(TimeSpan::FromSeconds(kFrame));
    engine.Step(kFrame);
    _state->CheckLog();
    if (engine.HasQuit()) return;
    if (options.betweenFrames) options.betweenFrames();
    // The hook may have ended the game, and RunningEngine would then throw on the next round.
    if (HasQuit()) return;
  }
}

// Rounds to whole frames, so less than half a frame runs none.
void Game::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

void Game::WaitUntil(std::string_view what, const std::function<bool()>& condition, float limit) {
  // The condition is tested before each frame and once more after the last. With a limit of two
  // frames that makes three tests, and a condition that holds at the start costs no frame.
  for (long frames = std::lround(limit / kFrame); !condition(); --frames) {
    if (frames <= 0) throw HarnessError(fmt::format("waited in vain for {} ({})", what, Situation()));
    Step();
  }
}

std::string Game::Situation() const {
  if (HasQuit()) return "the game has quit";
  // Uses Existing, which may give null, so that describing a failed wait doesn't depend on a stage
  // or game manager being there.
  const StageManager* stage = StageManager::Existing();
  const GameManager* game = GameManager::Existing();
  return fmt::format("scene \"{}\", status {}, top popup \"{}\", CAN_CLICK {}, overlay {}", Scenes::ActiveName(),
                     ToInt(stage ? stage->_gameStatus : GAME_STATUS::NONE), TopPopup(), game && game->CAN_CLICK,
                     game && game->_isOnLoading);
}

void Game::WaitForScene(std::string_view name) {
  WaitUntil(fmt::format("the scene \"{}\"", name), [&] { return Scenes::ActiveName() == name; });
}

void Game::WaitForStage() { WaitUntil("the stage to start", HasStageStarted); }

void Game::WaitForLobby() {
  // The lobby status alone is not enough: a popup, the overlay or a block on clicks would still
  // keep a test from going on.
  WaitUntil("the lobby", [] {
    const GameManager* game = GameManager::Existing();
    return HasStageStarted() && StageManager::Instance()->_gameStatus == GAME_STATUS::LOBBY &&
           UIPopupBase::PopupCount() == 0 && game->CAN_CLICK && !game->_isOnLoading;
  });
}

// Waits until the named popup is on top and takes touches. One that lies under another does not
// count.
UIPopupBase& Game::WaitForPopup(std::string_view name) {
  WaitUntil(fmt::format("the popup \"{}\"", name),
            [&] { return TopPopup() == name && UIPopupBase::CurrentPopup()->IsCanTouch(); });
  return *UIPopupBase::CurrentPopup();
}

void Game::WaitForNoPopup() {
  WaitUntil("all popups to close", [] { return UIPopupBase::PopupCount() == 0; });
}

DateTime Game::Now() const { return Clock::LocalNow(); }
void Game::SetClock(DateTime localNow) { _state->clock.Set(localNow); }
void Game::AdvanceClock(TimeSpan span) { _state->clock.Advance(span); }

void Game::SetOnline(bool online) { Platform::Get().device.reachable = online; }

const std::filesystem::path& Game::Folder() const { return _state->folder.Path(); }

// Reads what was saved, not what the running game holds in memory, by undoing the steps with which
// Prepare stores a record.
CPlayerData Game::StoredRecord() const {
  return CPlayerData::FromJson(ConvertData::LoadData<std::string>(SecurePrefs::GetString(GameManager::FILENAME)));
}

const std::vector<std::string>& Game::OpenedLinks() const { return _state->openedLinks; }

std::vector<std::string> Game::AnalyticsEvents() const {
  std::vector<std::string> names;
  // A missing file gives no events, and the empty piece after the last line break is skipped, as
  // it would not parse.
  for (const std::string& line : Split(ReadFile(Folder() / "analytics.jsonl").value_or(""), '\n')) {
    if (!line.empty()) names.push_back(MemberOr<std::string>(ParseJson(line), "event"));
  }
  return names;
}

// Searches the lines of earlier launches too, since the log is not cleared.
bool Game::Logged(std::string_view part) const {
  const std::scoped_lock lock(_state->logMutex);
  return std::ranges::any_of(_state->log,
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Has to be called before the frame that logs the problem, because CheckLog judges each line once.
// It then holds for the rest of this object's life.
void Game::ExpectAssetProblem(std::string part) { _state->expectedProblems.push_back(std::move(part)); }

}  // namespace km
