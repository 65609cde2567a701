/*
 * Carries each game server call from the moment the game asks until its callback has run. A public
 * method gathers the record to send, often from the player's progress, and Call registers the
 * callback under an action key, shows the loading overlay and queues the command. The reply comes
 * back through a listener that passes the verdict and the record to CallAction. Errors leave
 * through FailAll, which answers the pending callbacks with false and null. The pending map is the
 * state all this shares: a key in it blocks a second call of its kind.
 */
#include "gameserver/kestrelmoor_client.h"

#include <typeinfo>

#include "api/network_manager.h"
#include "base/format.h"
#include "core/data/message_manager.h"
#include "core/game_manager.h"
#include "gameserver/progress_blocks.h"
#include "platform/platform.h"
#include "services/social/facebook_manager.h"

namespace km {
namespace {

// Indexed by the value of LANGUAGE, so the order must follow that enum.
constexpr const char* kLanguageCodes[kLanguageCount] = {"kr", "us", "jp", "es", "de", "fr",
                                                        "pt", "tw", "cn", "ru", "it", "id"};

std::string TimeText(DateTime moment) { return Format("{0:yyyy-MM-dd HH:mm:ss}", moment); }

// Here a time never set, 0 or below, goes as now. GetLocalTimeToString alone would turn 0 into
// this time yesterday, and that is what Missions sends.
std::string TimeOrNow(std::int64_t ticks) {
  return ticks <= 0 ? KestrelmoorClient::GetLocalTimeToString() : KestrelmoorClient::GetLocalTimeToString(ticks);
}

CDailyMissionInfo Missions() {
  return CurrentMissionInfo(KestrelmoorClient::GetLocalTimeToString(PlayerRecord()._dailyMissionTime));
}

/// The social account's id and name are none until the player signs in there.
std::optional<std::string> SocialText(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

/// What a synchronisation and a migration both carry.
template <class Request>
Request WholeProgress() {
  const PlayData& player = PlayerRecord();
  // Both request types must keep these field names, since only the names tie them to this
  // template. What differs between the two, such as the ids and the mission time, is left to the
  // caller.
  Request request;
  request.cExtraInfo = CurrentExtraInfo();
  request.cAgeInfo = CurrentAgeInfo();
  request.cItemInfo = CurrentItemInfo();
  request.cPlayInfo = CurrentPlayInfo();
  request.strDailyRewardTime = TimeOrNow(player._dailyTime);
  request.strFreeCoinTime = TimeOrNow(player._freeCoinDelay);
  request.strShareCoinTime = TimeOrNow(player._shareCoinDelay);
  request.eventStageInfo = player._eventInfo;
  return request;
}

}  // namespace

// Request is deduced from the method pointer, not from the braces at the call site, which is why
// callers can pass a bare initialiser list. An ignored call returns before the overlay is shown,
// and its callback is dropped without being called.
template <class Request, class Notify>
void KestrelmoorClient::Call(const char* key, NetworkDelegate callback, bool (Requests::*send)(const Request&),
                             const Request& request, KestrelmoorServer_NotifyHandler::Event<Notify>& event) {
  if (!SetAction(key, std::move(callback))) return;
  GameManager::Instance()->OnLoading();
  // Set on the first call of a kind and kept for later ones, since it finds the current callback
  // through the key. It holds the key as a pointer, so the key must outlive the client, as the
  // literal constants do.
  if (!event) event = [this, key](const Notify& reply) { CallAction(key, reply.Result, &reply); };
  SetUrl(Platform::Get().settings.gameServer.url);
  if ((_requestHandler.*send)(request)) return;
  // With the queue full no reply will come, so the entry is taken off at once and only this call
  // fails; left pending, it would block its key.
  GameManager::Instance()->OffLoading();
  CallAction(key, false, nullptr);
}

void KestrelmoorClient::RequestPublicInfo(NetworkDelegate callback) {
  Call(PUBLIC_INFO_KEY, std::move(callback), &Requests::PublicInfo, {.eStoreType = GetStoreType()},
       _notifyhandler.OnPublicInfo);
}

void KestrelmoorClient::RequestPublicData(NetworkDelegate callback) {
  Call(PUBLIC_DATA_KEY, std::move(callback), &Requests::PublicData, {.eStoreType = GetStoreType()},
       _notifyhandler.OnPublicData);
}

void KestrelmoorClient::StartGame(NetworkDelegate callback) {
  Call(STARTGAME_KEY, std::move(callback), &Requests::StartGame, {}, _notifyhandler.OnStartGame);
}

void KestrelmoorClient::EndGame(NetworkDelegate callback) {
  const CEndGameRequest request{
      .cPlayInfo = CurrentPlayInfo(), .cAgeInfo = CurrentAgeInfo(), .cDailyMissionInfo = Missions()};
  Call(ENDGAME_KEY, std::move(callback), &Requests::EndGame, request, _notifyhandler.OnEndGame);
}

void KestrelmoorClient::UpdateAge(NetworkDelegate callback) {
  Call(UPDATEAGE_KEY, std::move(callback), &Requests::UpdateAge, {.cAgeInfo = CurrentAgeInfo()},
       _notifyhandler.OnUpdateAge);
}

void KestrelmoorClient::UpdateExtraInfo(NetworkDelegate callback) {
  Call(EXTRAINFO_KEY, std::move(callback), &Requests::UpdateExtra, {.cExtraInfo = CurrentExtraInfo()},
       _notifyhandler.OnUpdateExtra);
}

void KestrelmoorClient::CheckUserType(NetworkDelegate callback, std::string userId) {
  Call(CHECK_LOGIN_KEY, std::move(callback), &Requests::CheckUserType, {.strUID = std::move(userId)},
       _notifyhandler.OnCheckUserType);
}

void KestrelmoorClient::Synchronization(NetworkDelegate callback) {
  auto request = WholeProgress<CSynchronizationRequest>();
  request.i64PID = NetworkManager::Instance()->_userPid;
  // Unlike in Migration, which uses Missions, a mission time of 0 goes as now here, not as
  // yesterday.
  request.cDailyMissionInfo = CurrentMissionInfo(TimeOrNow(PlayerRecord()._dailyMissionTime));
  Call(SYNC_KEY, std::move(callback), &Requests::Synchronization, request, _notifyhandler.OnSynchronization);
}

void KestrelmoorClient::Login(NetworkDelegate callback) {
  const CLoginRequest request{.strUID = SocialText(FacebookManager::Instance()->_userId),
                              .i64PID = NetworkManager::Instance()->_userPid,
                              .eStoreType = GetStoreType(),
                              .strLanguageCode = GetLanguageCode(),
                              .strLocalTime = GetLocalTimeToString()};
  Call(LOGIN_KEY, std::move(callback), &Requests::Login, request, _notifyhandler.OnLogin);
}

void KestrelmoorClient::RecvReward(ERECVEREWARD_TYPE reward, NetworkDelegate callback) {
  Call(RECVREWARD_KEY, std::move(callback), &Requests::RecvReward, {.eRecvRewardType = reward},
       _notifyhandler.OnRecvReward);
}

void KestrelmoorClient::OffsetItem(ItemCounts changes, NetworkDelegate callback) {
  Call(OFFSETITEM_KEY, std::move(callback), &Requests::OffsetItem, {.dicOffsetItem = std::move(changes)},
       _notifyhandler.OnOffsetItem);
}

void KestrelmoorClient::UpdateItem(NetworkDelegate callback) {
  Call(UPDATEITEM_KEY, std::move(callback), &Requests::UpdateItem, {.cItemInfo = CurrentItemInfo()},
       _notifyhandler.OnUpdateItem);
}

void KestrelmoorClient::DailyMission(NetworkDelegate callback) {
  Call(DAILYMISSION_KEY, std::move(callback), &Requests::DailyMission, {.cDailyMissionInfo = Missions()},
       _notifyhandler.OnDailyMission);
}

void KestrelmoorClient::UpdateEvent(NetworkDelegate callback) {
  const CUpdateEventStageRequest request{.cEventStageInfo = PlayerRecord().GetCurrentEventInfo()};
  Call(UPDATEEVENT_KEY, std::move(callback), &Requests::UpdateEventStage, request, _notifyhandler.OnUpdateEventStage);
}

void KestrelmoorClient::Migration(NetworkDelegate callback) {
  auto request = WholeProgress<CMigrationRequest>();
  request.strUID = SocialText(FacebookManager::Instance()->_userId);
  request.strName = SocialText(FacebookManager::Instance()->_userName);
  request.eStoreType = GetStoreType();
  request.strLanguageCode = GetLanguageCode();
  request.cDailyMissionInfo = Missions();
  Call(MIGRATION_KEY, std::move(callback), &Requests::Migration, request, _notifyhandler.OnMigration);
}

// try_emplace leaves a pending callback untouched, so the first caller is still answered when a
// second one is refused.
bool KestrelmoorClient::SetAction(const std::string& key, NetworkDelegate callback) {
  return _delegateDictionary.try_emplace(key, std::move(callback)).second;
}

void KestrelmoorClient::CallAction(const std::string& key, bool result, const WebProtocol::BaseNotify* reply) {
  const auto pending = _delegateDictionary.find(key);
  if (pending == _delegateDictionary.end()) return;
  // The key stays taken while the callback runs, but a callback that throws is not told a second time.
  if (const NetworkDelegate callback = std::exchange(pending->second, nullptr)) callback(result, reply);
  // Erased by key, because a callback that leads to AllActionCall empties the map and would leave
  // the iterator dangling.
  _delegateDictionary.erase(key);
}

void KestrelmoorClient::AllActionCall(bool result) {
  // The map is emptied before any callback runs, so here a Login callback may call Login again,
  // whereas under CallAction that key is still taken. A callback already running has left a null
  // entry, which is skipped.
  for (const auto& [key, callback] : std::exchange(_delegateDictionary, {})) {
    if (callback) callback(result, nullptr);
  }
}

void KestrelmoorClient::OnException(const std::exception& error) {
  Log::Error("OnException == Exception !!! {} : {}", error.what(), TypeName(typeid(error)));
  // Stored before FailAll, so that the callbacks can already read the message.
  _exception = error.what();
  FailAll();
}

void KestrelmoorClient::FailAll() {
  GameManager::Instance()->OffLoading();
  AllActionCall(false);
}

std::string KestrelmoorClient::GetLocalTimeToString() { return TimeText(GameManager::GetLocalTime()); }

std::string KestrelmoorClient::GetLocalTimeToString(std::int64_t ticks) {
  return TimeText(ticks == 0 ? GameManager::GetLocalTime().AddDays(-1) : DateTime(ticks));
}

std::string KestrelmoorClient::GetLanguageCode() {
  const int language = ToInt(MessageManager::Language());
  // A value outside the table, such as -1 or kLanguageCount itself, falls back to the entry for
  // ENG.
  return kLanguageCodes[language >= 0 && language < kLanguageCount ? language : ToInt(LANGUAGE::ENG)];
}

}  // namespace km
