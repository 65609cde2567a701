// The network manager's side of the game server.

#include "api/network_manager.h"
#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "gameserver/kestrelmoor_client.h"
#include "gameserver/progress_blocks.h"

namespace km {
namespace {

// Makes the record for a call that ended without a usable reply, so that an online caller gets an
// ErrorCode instead of null.
template <class Notify>
Notify Failure() {
  Notify notify;
  notify.ErrorCode = ToInt(WebProtocol::ErrorType::Failed_Server_Exception);
  return notify;
}

}  // namespace

KestrelmoorClient& NetworkManager::Client() {
  if (!_client) _client = std::make_shared<KestrelmoorClient>();
  return *_client;
}

void NetworkManager::Update() {
  if (_client) _client->DispatcherTimer_Tick();
}

void NetworkManager::GetPublicInfo(ServerCallback<CPublicInfoNotify> callback) {
  // Offline counts as success without a record, so callers must expect null here.
  if (!GameManager::Instance()->IsNetworkConnected()) return callback(true, nullptr);
  Client().RequestPublicInfo([callback](bool result, const WebProtocol::BaseNotify* reply) {
    GameManager::Instance()->OffLoading();
    const auto failure = Failure<CPublicInfoNotify>();
    // The cast holds because only OnPublicInfo's listener answers this key with a record.
    callback(result, reply ? static_cast<const CPublicInfoNotify*>(reply) : &failure);
  });
}

void NetworkManager::GetPublicData(ServerCallback<CPublicDataNotify> callback) {
  // Offline this is true at once; online it stays false until a usable reply has come, even one
  // with a false verdict, and the callback has run.
  _getGameInfo = !GameManager::Instance()->IsNetworkConnected();
  if (_getGameInfo) return callback(true, nullptr);
  Client().RequestPublicData([this, callback](bool result, const WebProtocol::BaseNotify* reply) {
    GameManager::Instance()->OffLoading();
    const auto* data = static_cast<const CPublicDataNotify*>(reply);
    try {
      if (data && result) RemoteConfig().SetPublicData(*data);
    } catch (const std::exception& error) {
      Log::Error("The game server's public data cannot be used: {}", error.what());
      // Data that cannot be applied counts as no reply: the caller gets false and the failure
      // record.
      data = nullptr;
    }
    const auto failure = Failure<CPublicDataNotify>();
    callback(data && result, data ? data : &failure);
    if (data) _getGameInfo = true;
  });
}

void NetworkManager::UpdateItem(const ServerCallback<CUpdateItemNotify>& callback) {
  // Answers from the local counts without asking the server; the record lasts only for the
  // callback.
  const CUpdateItemNotify counts{.cItemInfo = CurrentItemInfo()};
  callback(true, &counts);
}

}  // namespace km
