/*
 * Resets the tunable settings to their defaults, then reads the cloud database over them while a
 * watchdog limits the wait. `FirebaseDatabaseInit` comes before `GetGameInfo`, which ends at once
 * when `_isConnected` is not set. Whichever comes first, the reply or the watchdog, sets
 * `_getGameInfo`, and a reply after that is dropped. Mails that arrive with the settings are
 * offered by `CheckMailBox` and entered as taken by `MarkMailTaken`; `_offeredMailId` links the
 * two.
 */
#include "core/config/firebase_database_manager.h"

#include <algorithm>

#include "base/parse.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/game_manager.h"
#include "platform/cloud_database.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace km {
namespace {

constexpr float kWatchdogSeconds = 8;

// Trailing zeros are dropped so that equal versions give equal lists: "1.5.0" and "1.5" both
// become {1, 5}.
std::vector<int> VersionParts(std::string_view version) {
  std::vector<int> parts;
  for (const std::string& part : Split(version, '.')) parts.push_back(ParseInt(part));
  while (!parts.empty() && parts.back() == 0) parts.pop_back();
  return parts;
}

}  // namespace

bool IsNewerVersion(std::string_view candidate, std::string_view current) {
  // Vectors compare number by number, so {1, 5, 10} is above {1, 5, 9}, though as text it would
  // sort below. When one list begins with the whole of the other, the longer is the newer.
  return VersionParts(candidate) > VersionParts(current);
}

int FireBaseDatabaseManager::ToInt(std::string_view text) { return GameManager::CultureNumericInt(text); }
float FireBaseDatabaseManager::ToSingle(std::string_view text) { return GameManager::CultureNumeric(text); }
DateTime FireBaseDatabaseManager::ToDateTime(std::string_view text) {
  return GameManager::CultureNumericDateTime(text);
}

void FireBaseDatabaseManager::TakeLink(std::string& link, const std::string& remote) {
  if (Links::IsHttps(remote)) link = remote;
}

void FireBaseDatabaseManager::SetDefaults() {
  const Settings& settings = Platform::Get().settings;
  // Assigns the settings base alone; the connection flag, the mails and the offer on hand stay. It
  // has to come first, as it would wipe the values set below.
  static_cast<RemoteSettings&>(*this) = {};
  _otherGameUrl = settings.otherGameUrl;
  _marlquayUrl = settings.marlquayImageUrl;
  _ageCountValue = PlayerRecord()._ageCount;
}

void FireBaseDatabaseManager::FirebaseDatabaseInit() {
  SetDefaults();
  Platform::Get().database.SetUrl(Platform::Get().settings.configUrl);
  InitializeFirebase();
}

// Once set, the flag stays set; a later call can still set it if the dependency was not ready
// before.
void FireBaseDatabaseManager::InitializeFirebase() { _isConnected |= GameManager::Instance()->isDependencySuccess; }

void FireBaseDatabaseManager::GetGameInfo() {
  // Must be cleared before the request, or `OnGameInfo` would drop the reply as late.
  _getGameInfo = false;
  if (!_isConnected || !GameManager::Instance()->IsNetworkConnected()) return StopGetGameInfo();

  GameManager::Instance()->OnLoading();
  // A watchdog left from an earlier call would otherwise end this read too soon. The new one
  // starts before the request, so that even an immediate reply finds it to stop.
  _waitLimitTime.Stop();
  _waitLimitTime = StartRoutine(WaitLimitProc());
  Platform::Get().database.GetValue("Config",
                                    Bind([this](const std::optional<DataSnapshot>& config) { OnGameInfo(config); }));
}

Routine FireBaseDatabaseManager::WaitLimitProc() {
  co_await Seconds{kWatchdogSeconds};
  GameManager::Instance()->OffLoading();
  StopGetGameInfo();
}

void FireBaseDatabaseManager::StopGetGameInfo() {
  GameManager::Instance()->_noticeIndex.clear();
  GameManager::Instance()->_isUpdate = false;
  _getGameInfo = true;
}

void FireBaseDatabaseManager::OnGameInfo(const std::optional<DataSnapshot>& config) {
  if (_waitLimitTime) {
    _waitLimitTime.Stop();
    GameManager::Instance()->OffLoading();
  }
  // The watchdog has already ended the read, so the settings no longer change under a game that
  // has gone on with the defaults.
  if (_getGameInfo) return;
  if (!config) return StopGetGameInfo();

  // A failure halfway still counts as the end of the read. Unlike `StopGetGameInfo`, it keeps an
  // update offer that `VersionCheck` has already made.
  try {
    ReadConfig(*config);
  } catch (const std::runtime_error& error) {
    Log::Error("error = {}", error.what());
  }
  _getGameInfo = true;
}

/// Throws at the first value that is missing or malformed; those before it stay.
void FireBaseDatabaseManager::ReadConfig(const DataSnapshot& config) {
  const DataSnapshot segment = config.Child("AOS");
  const auto text = [&](std::string_view key) { return segment.Child(key).Text(); };

  // The version is optional, unlike the values below. It is read first, so a bad value further
  // down doesn't lose the update offer.
  if (segment.Child("NewVersion").Exists()) VersionCheck(text("NewVersion"));
  _marlquayBannerCount = ToInt(text("MarlquayBannerCount"));
  _focusAdmobNewDelayCount = ToSingle(text("FocusAdmobNewDelay"));
  _fullBannerCheckCount = ToInt(text("FullBannerCheckCount"));
  TakeLink(GameManager::Instance()->_marketUrl, text("MarketUrl"));
  _marlquayBanner = ToInt(text("MarlquayBanner"));
  TakeLink(_marlquayUrl, text("MarlquayUrl"));
  _balloonDelayValue = ToSingle(text("BalloonDelay"));
  _balloonWaitSec = ToSingle(text("BalloonWait"));
  _freePointTime = ToInt(text("FreePointTime"));
  _eventStart = ToDateTime(text("EventStart"));
  _eventEnd = ToDateTime(text("EventEnd"));
  _resultGem = ToInt(text("ResultGem"));
  // The mails lie beside the "AOS" node, not in it. They come last, so a bad setting above leaves
  // the mail list as it was.
  if (ParseBool(config.Child("COMMON/MailBoxCheck").Text()))
    _mailBoxes = MailBox::ParseList(config.Child("MailBox").RawJson());
}

void FireBaseDatabaseManager::VersionCheck(std::string_view remoteVersion) {
  if (IsNewerVersion(remoteVersion, GameManager::_gameVersion)) GameManager::Instance()->_isUpdate = true;
}

std::optional<CRecieveItem> FireBaseDatabaseManager::CheckMailBox() {
  if (_offeredMailId) return std::nullopt;
  CRecieveItem tally;
  for (const MailBox& mail : _mailBoxes) {
    if (!mail.IsValidMail()) continue;
    mail.AddTo(tally);
    // Keeps the highest number whatever the list's order: valid mails 4, 7 and 5 give 4, 7 and 7.
    // One number is enough for the record, since `IsValidMail` refuses any mail not above it.
    _offeredMailId = std::max(_offeredMailId.value_or(mail.MailBoxId), mail.MailBoxId);
  }
  return _offeredMailId ? std::optional(tally) : std::nullopt;
}

void FireBaseDatabaseManager::MarkMailTaken() {
  // The exchange withdraws the offer as it reads it, so a second call does nothing and
  // `CheckMailBox` may offer again.
  if (const std::optional<int> id = std::exchange(_offeredMailId, std::nullopt)) PlayerRecord().SetMailBoxId(*id);
}

}  // namespace km
