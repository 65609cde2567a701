#include "drive/soak/mishaps.h"

#include <fmt/format.h>

#include "base/database.h"
#include "base/files.h"

namespace km::soak {
namespace {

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

void Mishaps::SendPush() {
  _journal.Reach("mishaps", "push message");
  WriteFile(_game.Folder() / "inbox/gift.json", _dice.Pick({R"({"h": "2", "u": "1"})", R"({"s": "-50"})", "{}", "["}));
}

void Mishaps::BreakService() {
  const auto fails = [this](const char* what) { _journal.Reach("failing", what); };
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
  const bool wasFull = _isDiskFull;
  SetDiskFull(true);
  _game.Kill();
  SetDiskFull(wasFull);
}

void Mishaps::SetDiskFull(bool isFull) {
  if (std::exchange(_isDiskFull, isFull) == isFull) return;
  Database prefs(_game.Folder() / "prefs.db");
  for (const char* change : {"INSERT", "DELETE"}) {
    const std::string statement =
        isFull ? fmt::format("CREATE TRIGGER no_{0} BEFORE {0} ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END", change)
               : fmt::format("DROP TRIGGER no_{}", change);
    prefs.Execute(statement.c_str());
  }
}

}  // namespace km::soak
