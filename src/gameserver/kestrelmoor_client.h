#pragma once

#include <map>

#include "gameserver/handlers.h"

namespace km {

/// Gets the server's verdict and the command's reply record, or false and null after a failure. It hides the loading
/// overlay that the call has shown.
using NetworkDelegate = std::function<void(bool result, const WebProtocol::BaseNotify* reply)>;

/// The game's client of its game server, with one call for each command. A call is ignored while one of its kind is
/// pending; any failure fails all pending calls.
class KestrelmoorClient : public WebProtocol::BaseWebClient {
 public:
  // The action keys, under which calls are pending.
  static constexpr const char* PUBLIC_INFO_KEY = "PUBLICINFO";
  static constexpr const char* PUBLIC_DATA_KEY = "PUBLICDATA";
  static constexpr const char* CHECK_LOGIN_KEY = "CHECKLOGIN";
  static constexpr const char* MIGRATION_KEY = "MIGRATION";
  static constexpr const char* LOGIN_KEY = "LOGIN";
  static constexpr const char* RECVREWARD_KEY = "RECVREWARD";
  static constexpr const char* OFFSETITEM_KEY = "OFFSETITEM";
  static constexpr const char* STARTGAME_KEY = "STARTGAME";
  static constexpr const char* ENDGAME_KEY = "ENDGAME";
  static constexpr const char* UPDATEAGE_KEY = "UPDATEAGE";
  static constexpr const char* EXTRAINFO_KEY = "EXTRAINFO";
  static constexpr const char* DAILYMISSION_KEY = "DAILYMISSION";
  static constexpr const char* UPDATEEVENT_KEY = "UPDATEEVENT";
  static constexpr const char* SYNC_KEY = "SYNC";
  static constexpr const char* UPDATEITEM_KEY = "UPDATEITEM";

  KestrelmoorClient() : BaseWebClient(_requestHandler, _notifyhandler) {}

  void RequestPublicInfo(NetworkDelegate callback);
  void RequestPublicData(NetworkDelegate callback);
  void StartGame(NetworkDelegate callback);
  void EndGame(NetworkDelegate callback);
  void UpdateAge(NetworkDelegate callback);
  void UpdateExtraInfo(NetworkDelegate callback);
  void CheckUserType(NetworkDelegate callback, std::string userId);
  void Synchronization(NetworkDelegate callback);
  void Login(NetworkDelegate callback);
  void RecvReward(ERECVEREWARD_TYPE reward, NetworkDelegate callback);
  void OffsetItem(ItemCounts changes, NetworkDelegate callback);
  void UpdateItem(NetworkDelegate callback);
  void DailyMission(NetworkDelegate callback);
  void UpdateEvent(NetworkDelegate callback);
  void Migration(NetworkDelegate callback);

  void DispatcherTimer_Tick() { Update(); }

  // The pending calls, one for each action key.
  /// False when the key is pending already.
  bool SetAction(const std::string& key, NetworkDelegate callback);
  void CallAction(const std::string& key, bool result, const WebProtocol::BaseNotify* reply);
  /// A callback may start a new call, which stays pending.
  void AllActionCall(bool result);

  static ESTORE_TYPE GetStoreType() { return ESTORE_TYPE::eStoreType_Android; }
  static std::string GetLocalTimeToString();
  /// 0, a time that was never set, gives this time yesterday.
  static std::string GetLocalTimeToString(std::int64_t ticks);
  static std::string GetLanguageCode();

  /// The message of the last failure.
  std::string _exception = "exception";

 private:
  using Requests = KestrelmoorServer_RequestHandler;

  template <class Request, class Notify>
  void Call(const char* key, NetworkDelegate callback, bool (Requests::*send)(const Request&), const Request& request,
            KestrelmoorServer_NotifyHandler::Event<Notify>& event);

  void OnException(const std::exception& error) override;
  void OnNotFoundCommand(const std::string&) override { FailAll(); }
  void OnRequestTimeOut(const std::exception&, const WebProtocol::RequestInfo&) override { FailAll(); }
  void FailAll();

  Requests _requestHandler;
  KestrelmoorServer_NotifyHandler _notifyhandler;
  std::map<std::string, NetworkDelegate> _delegateDictionary;
};

}  // namespace km
