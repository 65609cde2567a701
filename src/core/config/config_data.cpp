// The settings as the game server gives them, and their stored snapshot.

#include "core/config/config_data.h"

#include "api/network_manager.h"
#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "core/storage/convert_data.h"
#include "core/storage/secure_prefs.h"
#include "gameserver/message_records.h"

namespace km {
namespace {

void TakeAgeRows(const std::vector<CPublicAgeLevelInfo>& ages, RemoteSettings& settings) {
  settings._buildLevelCountIndex = settings._freePointArryCountValue = static_cast<int>(ages.size());
  settings._buildLevelData.clear();
  settings._freePointArryValue.clear();
  for (int index = 0; const CPublicAgeLevelInfo& age : ages) {
    settings._buildLevelData[index++] = {age.i32Grade1Exp, age.i32Grade2Exp, age.i32Grade3Exp,
                                         age.i32Grade4Exp, age.i32Grade5Exp, age.i32Grade6Exp,
                                         age.i32Grade7Exp, age.i32Grade8Exp, age.i32Grade9Exp};
    settings._freePointArryValue.push_back(age.i32FreePoint);
  }
}

void RefreshEventProgress() {
  PlayerRecord().SetEventList(std::nullopt);
  SavePlayerRecord();
}

}  // namespace

void CConfigData::Init() {
  const RemoteSettings& settings = RemoteConfig();
  static_cast<SnapshotSettings&>(*this) = settings;
  _dataVersion = settings._configDataVersion;
  _focusAdmobDelayCount = settings._focusAdmobDelayCount;
  _ageCountValue = settings._ageCountValue;
  _eventID = settings._eventID;
  _marketUrl = GameManager::Instance()->_marketUrl;
  _noticeUrl.clear();
  _noticeLink.clear();
  _noticeIndex.clear();
  FillEventWindow();
}

void CConfigData::FillEventWindow() {
  if (_eventStart != DateTime()) return;
  _eventStart = DateTime(2017, 12, 21);
  _eventEnd = DateTime(2017, 12, 27, 23, 59, 59);
}

bool FireBaseDatabaseManager::SetConfigVersion(int version) {
  if (_getGameInfo) {
    NetworkManager::Instance()->SetGetGameInfo();
    return false;
  }
  _configDataVersion = version;
  return true;
}

void FireBaseDatabaseManager::NoticeCheck() {
  GameManager* game = GameManager::Instance();
  game->_noticeUrl.clear();
  game->_noticeLink.clear();
  game->_noticeIndex.clear();
}

void FireBaseDatabaseManager::SetPublicData(const CPublicDataNotify& data) {
  const auto text = [&](const char* key) { return data.dicGameConfig.at(key); };
  const auto number = [&](const char* key) { return ToInt(text(key)); };

  NoticeCheck();
  _shareCoinCount = number("ShareCoin");
  _freePointCountValue = number("FreePoint");
  _freePointTime = number("FreePointTime");
  TakeAgeRows(data.listPublicAgeLevelInfo, *this);

  _marlquayBannerCount = number("MarlquayBannerCount");
  VersionCheck(text("Version_AOS"));
  _focusAdmobNewDelayCount = ToSingle(text("FocusAdmobNewDelay_AOS"));
  _fullBannerCheckCount = number("FullBannerCount_AOS");
  _adsOrderIndex = number("AdsOrder_AOS");
  _fullBannerOrderIndex = number("BannerOrder_AOS");
  TakeLink(GameManager::Instance()->_marketUrl, text("MarketUrl_AOS"));
  _otherGameBannerIndex = number("OtherBannerIndex_AOS") != 0 ? 2 : 0;

  _eventID = number("EventID_AOS");
  _eventStart = ToDateTime(text("EventStart_AOS"));
  _eventEnd = ToDateTime(text("EventEnd_AOS"));
  if (_eventID != 1) RefreshEventProgress();
  _marlquayBanner = number("MarlquayBanner_AOS");
  TakeLink(_marlquayUrl, text("MarlquayUrl_AOS"));
  _eventEndTimeLong = _eventEnd.Ticks();

  _dailyHint1Count = number("DailyHint1");
  _dailyHint2Count = number("DailyHint2");
  _dailyUndo1Count = number("DailyUndo1");
  _dailyUndo2Count = number("DailyUndo2");
  _dailyShuffleCount = number("DailyShuffle");
  _hint5Count = number("Hint5");
  _hint25Count = number("Hint25");
  _undo5Count = number("Undo5");
  _undo25Count = number("Undo25");
  _shuffle5Count = number("Shuffle5");
  _shuffle25Count = number("Shuffle25");

  _saveDeckCount = number("SaveDeck");
  _completeOneCardCount = number("CompleteOneCard");
  _completeThreeCardCount = number("CompleteThreeCard");
  _winningBonusCount = number("WinningBonus");
  _balloonDelayValue = ToSingle(text("BalloonDelay"));
  _balloonWaitSec = ToSingle(text("BalloonWait"));
  _ageCountValue = number("AgeCount");
  StoreSnapshot();
}

void FireBaseDatabaseManager::StoreSnapshot() {
  _configData.Init();
  SecurePrefs::SetString(CONFIG_DATA, ConvertData::SaveData(_configData));
}

void FireBaseDatabaseManager::CheckConfigData() {
  if (!SecurePrefs::HasKey(CONFIG_DATA)) {
    StoreSnapshot();
  } else {
    try {
      _configData = ConvertData::LoadData<CConfigData>(SecurePrefs::GetString(CONFIG_DATA));
      _configData.FillEventWindow();
    } catch (const FormatError&) {
      _configData.Init();
    }
  }
  if (PlayerRecord()._eventInfo == CEventStageInfo()) RefreshEventProgress();
}

void FireBaseDatabaseManager::SetStoredConfigData() {
  static_cast<SnapshotSettings&>(*this) = _configData;
  _eventEndTimeLong = _eventEnd.Ticks();

  GameManager* game = GameManager::Instance();
  game->_noticeUrl = _configData._noticeUrl;
  game->_noticeLink = _configData._noticeLink;
  game->_noticeIndex = _configData._noticeIndex;
  game->_marketUrl = _configData._marketUrl;
}

}  // namespace km
