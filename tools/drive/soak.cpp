#include "drive/soak.h"

#include <fmt/format.h>

#include <thread>

#include "api/ui_popup_data_sync.h"
#include "base/log.h"
#include "core/game_manager.h"
#include "core/ui/ui_popup_base.h"
#include "drive/soak/account.h"
#include "drive/soak/awkward_ends.h"
#include "drive/soak/inspector.h"
#include "drive/soak/mishaps.h"
#include "drive/soak/paid_goods.h"
#include "drive/soak/random_player.h"
#include "drive/soak/starting_point.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "stage/stage_manager.h"

namespace km {
namespace soak {
namespace {

/// Frames in which wandering must find the way on: ten minutes of play.
constexpr int kPatience = 30'000;

GameOptions WithSeed(GameOptions options, std::uint64_t seed) {
  options.seed = seed;
  return options;
}

/// One player's life: random play and mishaps, and now and then the proof that the game still leads on.
class Life {
 public:
  Life(std::uint64_t seed, Journal& journal)
      : _journal(journal), _dice(seed), _game(WithSeed(RandomStartingPoint(_dice), seed)) {
    _game.options.platform = [this](Platform& platform) {
      platform.device.country = _dice.Pick({"US", "DE"});
      _mishaps.Apply();
      Engine::Current().AddPoller([this] { WatchFrame(); });
    };
  }

  void Live(std::int64_t frames) {
    if (kLetterSeasonStart <= _game.options.now && _game.options.now < kLetterSeasonEnd) {
      _journal.Reach("play", "starts in the letter season");
    }
    _game.Kill();
    while (_journal.frame < frames) {
      Do([this] {
        _dice.RunOneOf({
            {2000, [this] { _ends.During([this] { _player.Act(); }); }},
            {120, [this] { _ends.During([this] { _mishaps.Strike(); }); }},
            {5, [this] { End(); }},
            {3, [this] { ExpectWayOn(); }},
        });
      });
    }
    ExpectWayOn();
    ExpectPurchasesDelivered();
  }

  std::string Situation() const { return _inspector.Situation(); }

  void Picture(const std::filesystem::path& file) {
    if (!file.empty() && !_game.HasQuit()) _game.Screenshot(file);
  }

 private:
  /// Starts the game first if it has ended. The player may quit it in the middle of an action.
  void Do(const std::function<void()>& action) {
    if (_game.HasQuit()) Launch();
    try {
      action();
    } catch (const HarnessError&) {
      if (!_game.HasQuit()) throw;
    }
    if (!_game.HasQuit()) Inspector::Examine();
    // That failure stands for a game that ends at the moment of payment.
    if (_paidGoods.TakeWithheld()) _mishaps.Crash();
  }

  void Launch() {
    _journal.Reach("play", "launches");
    // A load that the last frame made on a full disk was never stored, so a record like the server's copy is an older
    // one that the store's unconfirmed deliveries will add to, not the load.
    if (_mishaps.IsDiskFull()) _cloudRecord.reset();
    ++_game.options.seed;
    _game.Launch();
    Inspector::ExamineStoredDeal();
    _account.Audit();
    _game.Step();
  }

  void WatchFrame() {
    ++_journal.frame;
    _ends.Watch();
    if (Scenes::ActiveName() != "Title" && Scenes::ActiveName() != "Stage") return;
    WatchCloudLoad();
    _paidGoods.Watch();
    _inspector.Watch();
    _account.Watch();
  }

  /// A load gives the record the goods of the server's copy. It may come in the last frame before the game ends, so the
  /// copy is still compared in the first frame of the next launch.
  void WatchCloudLoad() {
    if (_cloudRecord && _paidGoods.AcceptCloudRecord(*_cloudRecord)) {
      _journal.Reach("play", "cloud loads");
      _account.AcceptCloudRecord();
      // Else nobody could tell which of the two records the next launch should find.
      _mishaps.SetDiskFull(false);
      Platform::Get().prefs.Flush();
    }
    const auto* sync = dynamic_cast<const UIPopupDataSync*>(UIPopupBase::GetPopupTagName("ui_popup_datasync"));
    _cloudRecord = sync ? sync->ServerRecord() : std::nullopt;
  }

  void End() {
    // A new launch would hide a dead end.
    if (_dice.Chance(30)) ExpectWayOn();
    if (_dice.Chance(50)) {
      _journal.Reach("mishaps", "closed");
      _game.Quit();
    } else {
      _journal.Reach("mishaps", "killed");
      _mishaps.Crash();
    }
  }

  void WanderUntil(std::string_view what, const std::function<bool()>& isThere, const std::function<void()>& step) {
    for (const std::int64_t limit = _journal.frame + kPatience; _game.HasQuit() || !isThere(); Do(step)) {
      if (_journal.frame > limit) throw HarnessError(fmt::format("no way leads to {}", what));
    }
  }

  void WanderToLobby() {
    WanderUntil(
        "the lobby", [this] { return _inspector.IsLobbyAtRest(); }, [this] { _player.Wander(); });
  }

  /// From wherever the player is, touches and the back key must lead to the lobby, and from there into a deal.
  void ExpectWayOn() {
    _journal.Reach("play", "ways on sought");
    _mishaps.Heal();
    WanderToLobby();
    WanderUntil("a deal", Inspector::IsTableReady, [this] {
      if (_inspector.IsLobbyAtRest()) return _game.Tap("StartCheck");
      _dice.Chance(30) ? _player.Wander() : _game.Wait(0.5f);
    });
  }

  /// The store and the ledger hand over what they still hold at the start of the stage.
  void ExpectPurchasesDelivered() {
    _mishaps.Crash();
    Launch();
    _game.WaitUntil("the stage", StageManager::Existing);
    _game.Wait(5);
    _paidGoods.ExpectAllDelivered();
  }

  void NoteLog(std::string_view line) {
    if (std::this_thread::get_id() != _thread) return;
    if (line == "Upload : True") _journal.Reach("play", "cloud saves");
    _journal.Note(fmt::format("  log: {}", line));
  }

  Journal& _journal;
  Dice _dice;
  Game _game;
  RandomPlayer _player{_game, _dice, _journal};
  Mishaps _mishaps{_game, _dice, _journal};
  AwkwardEnds _ends{_game, _game.options.seed, _journal, _mishaps};
  Inspector _inspector{_game, _journal};
  PaidGoods _paidGoods{_journal};
  Account _account{_game, _journal};
  /// What the cloud save's popup has last shown of the server's record.
  std::optional<CPlayerData> _cloudRecord;
  const std::thread::id _thread = std::this_thread::get_id();
  Log::Subscription _log{[this](LogLevel, std::string_view line) { NoteLog(line); }};
};

}  // namespace
}  // namespace soak

bool Soak(const SoakOptions& options) {
  // Failures are made on purpose here, so their lines go to the journal alone.
  Log::SetConsoleLevel(static_cast<LogLevel>(ToInt(LogLevel::Error) + 1));
  soak::Journal journal(options.trace);
  std::optional<soak::Life> life;
  try {
    life.emplace(options.seed, journal).Live(options.frames);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}{}seed {}, frame {}: {} ({})\n", journal.Reached(), journal.LastLines(), options.seed,
               journal.frame, error.what(), life ? life->Situation() : "before the first frame");
    if (life) life->Picture(options.picture);
    return false;
  }
  fmt::print("{}seed {}: {} frames without a fault\n", journal.Reached(), options.seed, journal.frame);
  return true;
}

}  // namespace km
