/*
 * Draws one outside disturbance at a time and plays it on the game. Lost focus, clock changes and
 * messages act at once and leave nothing behind here, while failures gather in the fault set and
 * the offline flag until healing resets them. Those two reach the game only when applied. The full
 * disk is put into the preferences file itself and so needs no handing over.
 */
#include "drive/soak/mishaps.h"

#include <fmt/format.h>

#include "base/database.h"
#include "base/files.h"
#include "core/config/firebase_database_manager.h"

namespace km::soak {
namespace {

constexpr int kDaysPerWeek = 7;
// The letters' season lasts 61 days, so within it both its ends count as edges. On 15 January 2020
// its start is 77 days off and is dropped.
const TimeSpan kFarthestEdge = TimeSpan::FromDays(62);

constexpr std::pair<const char*, bool Faults::*> kSwitches[] = {
    {"cloud services", &Faults::dependencyCheck},
    {"configuration", &Faults::databaseRead},
    {"configuration hangs", &Faults::databaseHang},
    {"privacy page", &Faults::privacyPage},
    {"store start", &Faults::storeInitialize},
    {"products", &Faults::storeProductsUnavailable},
    {"receipts", &Faults::storeForgesReceipts},
    {"delivery", &Faults::storeWithholdsDelivery},
    {"ad loading", &Faults::adLoad},
    {"ad showing", &Faults::adShow},
    {"sign-in", &Faults::signIn},
};

}  // namespace

void Mishaps::Strike() {
  _dice.RunOneOf({
      {40, [this] { LookAway(); }},
      {10, [this] { JumpClock(); }},
      {10, [this] { MeetEdgeOfTime(); }},
      {4, [this] { SendPush(); }},
      {20, [this] { BreakService(); }},
      {10, [this] { Heal(); }},
  });
}

void Mishaps::LookAway() {
  _journal.Reach("mishaps", "focus lost");
  _game.LoseFocus();
  _game.Step(_dice.Chance(80) ? _dice.Range(0, 5) : _dice.Range(5, 200));
  if (_dice.Chance(10)) JumpClock();
  _journal.Note("focus regained");
  _game.GainFocus();
}

void Mishaps::JumpClock() {
  const TimeSpan span = _dice.Pick({TimeSpan::FromMinutes(31), TimeSpan::FromMinutes(31), TimeSpan::FromHours(13),
                                    TimeSpan::FromDays(1), TimeSpan::FromDays(7), TimeSpan::FromDays(24)});
  _game.SetClock(_dice.Chance(75) ? _game.Now() + span : _game.Now() - span);
  _journal.Reach("mishaps", "clock jumped");
  _journal.Note("it is " + _game.Now().ToString());
}

/// Where a day, the pass's week or an event's window ends or begins next: midnight, Monday 00:00, the letters' first
/// and last day, and the card event's window.
std::vector<DateTime> Mishaps::EdgesOfTime() const {
  const DateTime now = _game.Now();
  // Sunday is 0 and becomes 6, Monday is 1 and becomes 0. A Wednesday gives 2, so the next Monday
  // is 5 days off; a Monday gives 7 days, never today.
  const int daysSinceMonday = (ToInt(now.DayOfWeek()) + kDaysPerWeek - 1) % kDaysPerWeek;
  std::vector<DateTime> edges = {now.Date().AddDays(1), now.Date().AddDays(kDaysPerWeek - daysSinceMonday),
                                 kLetterSeasonStart, kLetterSeasonEnd};
  if (!_game.HasQuit()) {
    edges.push_back(RemoteConfig()._eventStart);
    // The configured end is still inside the window, so the edge lies one second later.
    edges.push_back(RemoteConfig()._eventEnd.AddSeconds(1));
  }
  // Years away is no edge of today's play.
  std::erase_if(edges, [now](DateTime edge) { return edge - now > kFarthestEdge || now - edge > kFarthestEdge; });
  // Never empty, as the pick needs: the next midnight is at most a day away.
  return edges;
}

/// A few seconds before an edge, or just past it and then back across it by an hour or a day, as a change of time zone
/// does.
void Mishaps::MeetEdgeOfTime() {
  const DateTime edge = _dice.Pick(EdgesOfTime());
  if (_dice.Chance(60)) {
    _game.SetClock(edge.AddSeconds(-_dice.Range(1, 8)));
    _journal.Reach("mishaps", "clock just before an edge");
  } else {
    _game.SetClock(edge.AddSeconds(_dice.Range(1, 120)));
    _journal.Note("it is " + _game.Now().ToString());
    // Frames past the edge let the game act on the new period before the clock goes back. With
    // midnight as the edge: 00:01, then about 23:01 the evening before.
    if (!_game.HasQuit()) _game.Step(_dice.Range(60, 300));
    _game.SetClock(_game.Now() - _dice.Pick({TimeSpan::FromHours(1), TimeSpan::FromDays(1)}));
    _journal.Reach("mishaps", "clock set back across an edge");
  }
  _journal.Note("it is " + _game.Now().ToString());
}

void Mishaps::SendPush() {
  _journal.Reach("mishaps", "push message");
  WriteFile(_game.Folder() / "inbox/gift.json", _dice.Pick({R"({"h": "2", "u": "1"})", R"({"s": "-50"})", "{}", "["}));
}

void Mishaps::BreakService() {
  const auto fails = [this](const char* what) { _journal.Reach("failing", what); };
  // The first entry weighs as much as its table is long, so each switch counts 1, like the
  // payment, out of 21 in all.
  _dice.RunOneOf({
      {static_cast<int>(std::size(kSwitches)),
       [&] {
         const auto [name, isFailing] = _dice.Pick(kSwitches);
         fails(name);
         _faults.*isFailing = true;
       }},
      {1,
       [&] {
         fails("payment");
         _faults.storePurchase =
             static_cast<PurchaseFailureReason>(_dice.Range(0, ToInt(PurchaseFailureReason::Unknown)));
       }},
      {4, [this] { BreakHttp(); }},
      {2,
       [&] {
         fails("network");
         _isOffline = true;
       }},
      {3,
       [&] {
         fails("disk");
         SetDiskFull(true);
       }},
  });
  Apply();
}

void Mishaps::BreakHttp() {
  _journal.Reach("failing", "requests");
  // The percentage is drawn once and stays, but the dice are thrown again for each request. The
  // function holds a pointer to this object, which must outlive its use.
  _faults.http = [this, percent = _dice.Pick({30, 60, 100})](const HttpRequest&) {
    return _dice.Chance(percent) ? _dice.Pick({HttpFault::Refuse, HttpFault::LoseReply}) : HttpFault::None;
  };
}

void Mishaps::Heal() {
  _journal.Note("everything works");
  _faults = {};
  _isOffline = false;
  SetDiskFull(false);
  if (!_game.HasQuit()) Apply();
}

void Mishaps::Apply() const {
  _game.faults() = _faults;
  _game.SetOnline(!_isOffline);
}

void Mishaps::Crash() {
  // The disk is full before the kill, so that saves attempted while the game ends are refused. A
  // disk that was full already stays full afterwards.
  const bool wasFull = _isDiskFull;
  SetDiskFull(true);
  _game.Kill();
  SetDiskFull(wasFull);
}

void Mishaps::SetDiskFull(bool isFull) {
  // SQLite reports an error for creating a trigger that exists or dropping one that does not, so a
  // call that changes nothing stops here.
  if (std::exchange(_isDiskFull, isFull) == isFull) return;
  // The triggers are stored in the database, so they bind the game's own connection too and last
  // across launches until dropped.
  Database prefs(_game.Folder() / "prefs.db");
  for (const char* change : {"INSERT", "DELETE"}) {
    const std::string statement =
        isFull ? fmt::format("CREATE TRIGGER no_{0} BEFORE {0} ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END", change)
               : fmt::format("DROP TRIGGER no_{}", change);
    prefs.Execute(statement.c_str());
  }
}

}  // namespace km::soak
