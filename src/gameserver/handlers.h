/*
 * Declares both ends of the game server's protocol: one method for each command that can be sent,
 * and one listener for each reply. The two meet only in the command name, so a new operation needs
 * a request method, an event, and a line in Response under the same name. Until an event is set,
 * Response gives false for its command.
 */
#pragma once

#include <functional>

#include "gameserver/message_records.h"
#include "gameserver/transport/base_web_client.h"

namespace km {

/// Queues one command for each operation. Each gives false when the queue is full.
class KestrelmoorServer_RequestHandler : public WebProtocol::BaseRequestHandler {
 public:
  bool PublicInfo(const CPublicInfoRequest& request);
  bool PublicData(const CPublicDataRequest& request);
  bool StartGame(const NoneRequest& request);
  bool EndGame(const CEndGameRequest& request);
  bool UpdateAge(const CUpdateAgeRequest& request);
  bool UpdateExtra(const CUpdateExtraRequest& request);
  bool CheckUserType(const CCheckUserTypeRequest& request);
  bool Synchronization(const CSynchronizationRequest& request);
  bool Login(const CLoginRequest& request);
  bool RecvReward(const CRecvRewardRequest& request);
  bool OffsetItem(const COffsetItemRequest& request);
  bool UpdateItem(const CUpdateItemRequest& request);
  bool DailyMission(const DailyMissionRequest& request);
  bool UpdateEventStage(const CUpdateEventStageRequest& request);
  bool Migration(const CMigrationRequest& request);
  bool DailyMissionLoad(const NoneRequest& request);

 private:
  // Defined in handlers.cpp, beside the methods that use it, so no other source file can
  // instantiate it.
  template <class Request>
  bool Add(const char* command, const Request& request);
};

/// Reads each reply as the record of its command, and tells that command's listener.
class KestrelmoorServer_NotifyHandler : public WebProtocol::BaseNotifyHandler {
 public:
  template <class Notify>
  using Event = std::function<void(const Notify&)>;

  Event<CPublicInfoNotify> OnPublicInfo;
  Event<CPublicDataNotify> OnPublicData;
  Event<CStartGameNotify> OnStartGame;
  Event<CEndGameNotify> OnEndGame;
  Event<CUpdateAgeNotify> OnUpdateAge;
  Event<CUpdateExtraNotify> OnUpdateExtra;
  Event<CCheckUserTypeNotify> OnCheckUserType;
  // NoneNotify adds no fields to the base record, so this listener learns the verdict but gets no
  // progress data.
  Event<NoneNotify> OnSynchronization;
  Event<CLoginNotify> OnLogin;
  Event<CRecvRewardNotify> OnRecvReward;
  Event<COffsetItemNotify> OnOffsetItem;
  Event<CUpdateItemNotify> OnUpdateItem;
  Event<NoneNotify> OnDailyMission;
  Event<CUpdateEventStageNotify> OnUpdateEventStage;
  Event<CMigrationNotify> OnMigration;
  Event<DailyMissionNotify> OnDailyMissionLoad;

  bool Response(const std::string& command, const Json& reply) override;
};

}  // namespace km
