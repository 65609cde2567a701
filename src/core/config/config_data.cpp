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
  // Everything is read into a copy first, so that a value that is missing or malformed changes nothing at all.
  RemoteSettings read = *this;
  GameManager* game = GameManager::Instance();
  std::string marketUrl = game->_marketUrl;
  const auto text = [&](const char* key) { return data.dicGameConfig.at(key); };
  const auto number = [&](const char* key) { return ToInt(text(key)); };

  read._shareCoinCount = number("ShareCoin");
  read._freePointCountValue = number("FreePoint");
  read._freePointTime = number("FreePointTime");
  TakeAgeRows(data.listPublicAgeLevelInfo, read);

  read._marlquayBannerCount = number("MarlquayBannerCount");
  const bool isNewer = IsNewerVersion(text("Version_AOS"), GameManager::_gameVersion);
  read._focusAdmobNewDelayCount = ToSingle(text("FocusAdmobNewDelay_AOS"));
  read._fullBannerCheckCount = number("FullBannerCount_AOS");
  read._adsOrderIndex = number("AdsOrder_AOS");
  read._fullBannerOrderIndex = number("BannerOrder_AOS");
  TakeLink(marketUrl, text("MarketUrl_AOS"));
  read._otherGameBannerIndex = number("OtherBannerIndex_AOS") != 0 ? 2 : 0;

  read._eventID = number("EventID_AOS");
  read._eventStart = ToDateTime(text("EventStart_AOS"));
  read._eventEnd = ToDateTime(text("EventEnd_AOS"));
  read._marlquayBanner = number("MarlquayBanner_AOS");
  TakeLink(read._marlquayUrl, text("MarlquayUrl_AOS"));
  read._eventEndTimeLong = read._eventEnd.Ticks();

  read._dailyHint1Count = number("DailyHint1");
  read._dailyHint2Count = number("DailyHint2");
  read._dailyUndo1Count = number("DailyUndo1");
  read._dailyUndo2Count = number("DailyUndo2");
  read._dailyShuffleCount = number("DailyShuffle");
  read._hint5Count = number("Hint5");
  read._hint25Count = number("Hint25");
  read._undo5Count = number("Undo5");
  read._undo25Count = number("Undo25");
  read._shuffle5Count = number("Shuffle5");
  read._shuffle25Count = number("Shuffle25");

  read._saveDeckCount = number("SaveDeck");
  read._completeOneCardCount = number("CompleteOneCard");
  read._completeThreeCardCount = number("CompleteThreeCard");
  read._winningBonusCount = number("WinningBonus");
  read._balloonDelayValue = ToSingle(text("BalloonDelay"));
  read._balloonWaitSec = ToSingle(text("BalloonWait"));
  read._ageCountValue = number("AgeCount");

  NoticeCheck();
  static_cast<RemoteSettings&>(*this) = std::move(read);
  game->_marketUrl = std::move(marketUrl);
  if (isNewer) game->_isUpdate = true;
  if (_eventID != 1) RefreshEventProgress();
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
