/*
 * Holds the plain records that the request methods serialize and that replies are read into, one
 * struct for each message. Every record derives from the transport's base request or base reply
 * and lists its fields again in KM_WIRE_ORDER, in the order of declaration, so a new field has to
 * go into both places. The client fills several of them with designated initialisers, which must
 * follow the declared order, so moving a field can stop those calls from compiling. Progress
 * blocks and single texts are optional, and a reader must check them before use.
 */
#pragma once

#include <optional>
#include <vector>

#include "gameserver/progress_records.h"
#include "gameserver/transport/base_records.h"

// The requests to the game server and its replies. A text that is none stays off the wire; an empty one travels.

namespace km {

// Sent by StartGame and DailyMissionLoad, where the command name says all there is to say.
struct NoneRequest : WebProtocol::BaseRequest {
  KM_WIRE_ORDER();
};

struct CPublicInfoRequest : WebProtocol::BaseRequest {
  ESTORE_TYPE eStoreType{};
  KM_WIRE_ORDER(eStoreType);
};

struct CPublicDataRequest : WebProtocol::BaseRequest {
  ESTORE_TYPE eStoreType{};
  KM_WIRE_ORDER(eStoreType);
};

// CheckUserType stores the id as it is given, so an empty one travels; Login first turns an empty
// id into none, which stays off the wire.
struct CCheckUserTypeRequest : WebProtocol::BaseRequest {
  std::optional<std::string> strUID;
  KM_WIRE_ORDER(strUID);
};

struct CLoginRequest : WebProtocol::BaseRequest {
  std::optional<std::string> strUID;
  std::int64_t i64PID = 0;
  ESTORE_TYPE eStoreType{};
  std::optional<std::string> strLanguageCode;
  std::optional<std::string> strLocalTime;
  KM_WIRE_ORDER(strUID, i64PID, eStoreType, strLanguageCode, strLocalTime);
};

struct CRegistrationRequest : WebProtocol::BaseRequest {
  std::optional<std::string> strUID;
  std::optional<std::string> strName;
  ESTORE_TYPE eStoreType{};
  std::optional<std::string> strLanguageCode;
  KM_WIRE_ORDER(strUID, strName, eStoreType, strLanguageCode);
};

// Carries a player's whole progress together with the social id and name, either of which is none
// without a social sign-in. The reply adds only an i64PID to the base record.
struct CMigrationRequest : WebProtocol::BaseRequest {
  std::optional<std::string> strUID;
  std::optional<std::string> strName;
  ESTORE_TYPE eStoreType{};
  std::optional<std::string> strLanguageCode;
  std::optional<CExtraInfo> cExtraInfo;
  std::optional<CAgeInfo> cAgeInfo;
  std::optional<CItemInfo> cItemInfo;
  std::optional<CPlayInfo> cPlayInfo;
  std::optional<std::string> strDailyRewardTime;
  std::optional<std::string> strFreeCoinTime;
  std::optional<std::string> strShareCoinTime;
  std::optional<CDailyMissionInfo> cDailyMissionInfo;
  std::optional<CEventStageInfo> eventStageInfo;
  KM_WIRE_ORDER(strUID, strName, eStoreType, strLanguageCode, cExtraInfo, cAgeInfo, cItemInfo, cPlayInfo,
                strDailyRewardTime, strFreeCoinTime, strShareCoinTime, cDailyMissionInfo, eventStageInfo);
};

// The same progress fields as in CMigrationRequest, filled by the same template in the client, so
// a rename must be made in both. The player is named by i64PID instead of the social id.
struct CSynchronizationRequest : WebProtocol::BaseRequest {
  std::int64_t i64PID = 0;
  std::optional<CExtraInfo> cExtraInfo;
  std::optional<CAgeInfo> cAgeInfo;
  std::optional<CItemInfo> cItemInfo;
  std::optional<CPlayInfo> cPlayInfo;
  std::optional<std::string> strDailyRewardTime;
  std::optional<std::string> strFreeCoinTime;
  std::optional<std::string> strShareCoinTime;
  std::optional<CDailyMissionInfo> cDailyMissionInfo;
  std::optional<CEventStageInfo> eventStageInfo;
  KM_WIRE_ORDER(i64PID, cExtraInfo, cAgeInfo, cItemInfo, cPlayInfo, strDailyRewardTime, strFreeCoinTime,
                strShareCoinTime, cDailyMissionInfo, eventStageInfo);
};

struct CEndGameRequest : WebProtocol::BaseRequest {
  int i32GameToken = 0;
  std::optional<CPlayInfo> cPlayInfo;
  std::optional<CAgeInfo> cAgeInfo;
  std::optional<CDailyMissionInfo> cDailyMissionInfo;
  KM_WIRE_ORDER(i32GameToken, cPlayInfo, cAgeInfo, cDailyMissionInfo);
};

struct CUpdateAgeRequest : WebProtocol::BaseRequest {
  std::optional<CAgeInfo> cAgeInfo;
  KM_WIRE_ORDER(cAgeInfo);
};

struct CUpdateExtraRequest : WebProtocol::BaseRequest {
  std::optional<CExtraInfo> cExtraInfo;
  KM_WIRE_ORDER(cExtraInfo);
};

struct CUpdateItemRequest : WebProtocol::BaseRequest {
  std::optional<CItemInfo> cItemInfo;
  KM_WIRE_ORDER(cItemInfo);
};

// Holds changes to the item counts, where CUpdateItemRequest holds the counts themselves.
struct COffsetItemRequest : WebProtocol::BaseRequest {
  std::optional<ItemCounts> dicOffsetItem;
  KM_WIRE_ORDER(dicOffsetItem);
};

struct CRecvRewardRequest : WebProtocol::BaseRequest {
  ERECVEREWARD_TYPE eRecvRewardType{};
  KM_WIRE_ORDER(eRecvRewardType);
};

struct DailyMissionRequest : WebProtocol::BaseRequest {
  std::optional<CDailyMissionInfo> cDailyMissionInfo;
  KM_WIRE_ORDER(cDailyMissionInfo);
};

// The block is spelt cEventStageInfo here, but eventStageInfo in the records that carry whole
// progress.
struct CUpdateEventStageRequest : WebProtocol::BaseRequest {
  std::optional<CEventStageInfo> cEventStageInfo;
  KM_WIRE_ORDER(cEventStageInfo);
};

// Answers Synchronization and DailyMission, where only the base record's fields, such as Result,
// tell the outcome.
struct NoneNotify : WebProtocol::BaseNotify {
  KM_WIRE_ORDER();
};

struct CPublicInfoNotify : WebProtocol::BaseNotify {
  int i32PublicVersion = 0;
  KM_WIRE_ORDER(i32PublicVersion);
};

// These collections are not optional: nothing to tell shows as empty.
struct CPublicDataNotify : WebProtocol::BaseNotify {
  std::map<std::string, std::string> dicGameConfig;
  std::vector<CPublicNoticeInfo> listPublicNoticeInfo;
  std::vector<CPublicAgeLevelInfo> listPublicAgeLevelInfo;
  KM_WIRE_ORDER(dicGameConfig, listPublicNoticeInfo, listPublicAgeLevelInfo);
};

struct CStartGameNotify : WebProtocol::BaseNotify {
  int i32GameToken = 0;
  KM_WIRE_ORDER(i32GameToken);
};

struct CEndGameNotify : WebProtocol::BaseNotify {
  std::optional<CPlayInfo> cPlayInfo;
  std::optional<CAgeInfo> cAgeInfo;
  KM_WIRE_ORDER(cPlayInfo, cAgeInfo);
};

struct CUpdateAgeNotify : WebProtocol::BaseNotify {
  std::optional<CAgeInfo> cAgeInfo;
  KM_WIRE_ORDER(cAgeInfo);
};

struct CUpdateExtraNotify : WebProtocol::BaseNotify {
  std::optional<CExtraInfo> cExtraInfo;
  KM_WIRE_ORDER(cExtraInfo);
};

// The type starts as Invalid, so a record that was never filled does not pass for a real user
// type.
struct CCheckUserTypeNotify : WebProtocol::BaseNotify {
  std::int64_t i64PID = 0;
  EUSER_TYPE eUserType = EUSER_TYPE::eUserType_Invalid;
  KM_WIRE_ORDER(i64PID, eUserType);
};

// The three times come back under other names than they are sent with: strDailyRewardTime returns
// as strDailyRewardDate, and strFreeCoinTime as strFreeCoinTimeDate.
struct CLoginNotify : WebProtocol::BaseNotify {
  std::int64_t i64PID = 0;
  std::optional<std::string> strNickName;
  std::optional<CExtraInfo> cExtraInfo;
  std::optional<CAgeInfo> cAgeInfo;
  std::optional<CItemInfo> cItemInfo;
  std::optional<CPlayInfo> cPlayInfo;
  std::optional<std::string> strDailyRewardDate;
  std::optional<std::string> strFreeCoinTimeDate;
  std::optional<std::string> strShareCoinTimeDate;
  std::optional<CDailyMissionInfo> cDailyMissionInfo;
  std::optional<CEventStageInfo> eventStageInfo;
  KM_WIRE_ORDER(i64PID, strNickName, cExtraInfo, cAgeInfo, cItemInfo, cPlayInfo, strDailyRewardDate,
                strFreeCoinTimeDate, strShareCoinTimeDate, cDailyMissionInfo, eventStageInfo);
};

struct CRegistrationNotify : WebProtocol::BaseNotify {
  std::int64_t i64PID = 0;
  KM_WIRE_ORDER(i64PID);
};

struct CMigrationNotify : WebProtocol::BaseNotify {
  std::int64_t i64PID = 0;
  KM_WIRE_ORDER(i64PID);
};

// The same three names as in CLoginNotify, so both replies can be read alike; any of them may be
// none.
struct CRecvRewardNotify : WebProtocol::BaseNotify {
  std::optional<std::string> strDailyRewardDate;
  std::optional<std::string> strFreeCoinTimeDate;
  std::optional<std::string> strShareCoinTimeDate;
  KM_WIRE_ORDER(strDailyRewardDate, strFreeCoinTimeDate, strShareCoinTimeDate);
};

struct COffsetItemNotify : WebProtocol::BaseNotify {
  std::optional<ItemCounts> dicOffsetItem;
  KM_WIRE_ORDER(dicOffsetItem);
};

// NetworkManager::UpdateItem also builds one from the local counts, without a reply.
struct CUpdateItemNotify : WebProtocol::BaseNotify {
  std::optional<CItemInfo> cItemInfo;
  KM_WIRE_ORDER(cItemInfo);
};

// Answers DailyMissionLoad; a DailyMission reply is read as NoneNotify and brings no missions
// back.
struct DailyMissionNotify : WebProtocol::BaseNotify {
  std::optional<CDailyMissionInfo> cDailyMissionInfo;
  KM_WIRE_ORDER(cDailyMissionInfo);
};

struct CUpdateEventStageNotify : WebProtocol::BaseNotify {
  std::optional<CEventStageInfo> cEventStageInfo;
  KM_WIRE_ORDER(cEventStageInfo);
};

}  // namespace km
