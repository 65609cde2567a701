/*
 * Turns typed requests into named Json commands, and named Json replies back into typed records. A
 * request method gives its command name and record to Add, which serializes the record and hands
 * both to the transport's queue. A reply comes in through Response, which picks the record type
 * and the listener by the command name and leaves the reading to Raise. The names in the two lists
 * must match letter for letter, since nothing else here ties a reply to its request.
 */
#include "gameserver/handlers.h"

#include "gameserver/record_codec.h"

namespace km {
namespace {

using Requests = KestrelmoorServer_RequestHandler;

// The record is local, so a listener gets it by reference for the length of the call and must copy
// what it wants to keep. With no listener the reply is still read, but the result is false, just
// as for an unknown command.
template <class Notify>
bool Raise(const KestrelmoorServer_NotifyHandler::Event<Notify>& event, const Json& reply) {
  Notify notify;
  KestrelmoorCommon::JsonConvert::Deserialize(notify, reply);
  if (event) event(notify);
  return event != nullptr;
}

}  // namespace

template <class Request>
bool Requests::Add(const char* command, const Request& request) {
  // An object from the start, because a request such as NoneRequest has no fields of its own to
  // write.
  Json record = Json::object();
  KestrelmoorCommon::JsonConvert::Serialize(request, record);
  return _AddReqeust(command, record);
}

bool Requests::PublicInfo(const CPublicInfoRequest& request) { return Add("PublicInfo", request); }
bool Requests::PublicData(const CPublicDataRequest& request) { return Add("PublicData", request); }
bool Requests::StartGame(const NoneRequest& request) { return Add("StartGame", request); }
bool Requests::EndGame(const CEndGameRequest& request) { return Add("EndGame", request); }
bool Requests::UpdateAge(const CUpdateAgeRequest& request) { return Add("UpdateAge", request); }
bool Requests::UpdateExtra(const CUpdateExtraRequest& request) { return Add("UpdateExtra", request); }
bool Requests::CheckUserType(const CCheckUserTypeRequest& request) { return Add("CheckUserType", request); }
bool Requests::Synchronization(const CSynchronizationRequest& request) { return Add("Synchronization", request); }
bool Requests::Login(const CLoginRequest& request) { return Add("Login", request); }
bool Requests::RecvReward(const CRecvRewardRequest& request) { return Add("RecvReward", request); }
bool Requests::OffsetItem(const COffsetItemRequest& request) { return Add("OffsetItem", request); }
bool Requests::UpdateItem(const CUpdateItemRequest& request) { return Add("UpdateItem", request); }
bool Requests::DailyMission(const DailyMissionRequest& request) { return Add("DailyMission", request); }
bool Requests::UpdateEventStage(const CUpdateEventStageRequest& request) { return Add("UpdateEventStage", request); }
bool Requests::Migration(const CMigrationRequest& request) { return Add("Migration", request); }
bool Requests::DailyMissionLoad(const NoneRequest& request) { return Add("DailyMissionLoad", request); }

bool KestrelmoorServer_NotifyHandler::Response(const std::string& command, const Json& reply) {
  if (command == "PublicInfo") return Raise(OnPublicInfo, reply);
  if (command == "PublicData") return Raise(OnPublicData, reply);
  if (command == "StartGame") return Raise(OnStartGame, reply);
  if (command == "EndGame") return Raise(OnEndGame, reply);
  if (command == "UpdateAge") return Raise(OnUpdateAge, reply);
  if (command == "UpdateExtra") return Raise(OnUpdateExtra, reply);
  if (command == "CheckUserType") return Raise(OnCheckUserType, reply);
  if (command == "Synchronization") return Raise(OnSynchronization, reply);
  if (command == "Login") return Raise(OnLogin, reply);
  if (command == "RecvReward") return Raise(OnRecvReward, reply);
  if (command == "OffsetItem") return Raise(OnOffsetItem, reply);
  if (command == "UpdateItem") return Raise(OnUpdateItem, reply);
  // Names are compared whole, so DailyMission does not catch a reply to DailyMissionLoad, which
  // has another record type.
  if (command == "DailyMission") return Raise(OnDailyMission, reply);
  if (command == "UpdateEventStage") return Raise(OnUpdateEventStage, reply);
  if (command == "Migration") return Raise(OnMigration, reply);
  if (command == "DailyMissionLoad") return Raise(OnDailyMissionLoad, reply);
  return false;
}

}  // namespace km
