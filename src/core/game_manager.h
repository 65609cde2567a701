#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "core/game_types.h"
#include "core/record/owed_points.h"
#include "core/record/play_data.h"
#include "core/singleton.h"

namespace km {

struct CLoginNotify;
struct CPlayerData;

enum class DEBUG_COLOR { RED, BLUE, GREEN };

/// The application shell: start-up, scene loading, the input gates, the loading overlay, the live player record, and
/// the small queries that the whole game shares.
class GameManager : public EngineSingleton<GameManager> {
 public:
  static constexpr const char* _gameVersion = "1.5.8";
  /// The preference that holds the player record, and the one that keeps a record which could not be read.
  static constexpr const char* FILENAME = "PLAY_DATA";
  static constexpr const char* kUnreadableRecordKey = "PLAY_DATA_UNREADABLE";
  /// The preference that says how far the player has been told of the live event.
  static constexpr const char* EVENT_KEY = "EVENT_POPUP2018";
  static constexpr int HolidayEventId = UserHolidayEvent::kEdition;

  /// The key of the copies of the player record that leave the device.
  static const std::string& CryptDataKey();

  // Scenes and the application.

  /// Ignored while a load runs. `throughLoadingScene` goes to the scene "loading" and only notes the target.
  void LoadLevel(const std::string& scene, std::function<void()> onLoaded = {}, bool throughLoadingScene = false);
  void OnLoading();
  void OffLoading();
  void SetTimeScale(float scale);
  void GoUpdate();
  void GameQuit();
  void SetMarketUrl(std::string url) { _marketUrl = std::move(url); }
  void SetNoticeView() { _isNoticeShow = true; }

  // Input gates.

  void SetCanClick(bool can) { CAN_CLICK = can; }
  void SetCanScrollDrag(bool can) { CAN_SCROLL_DRAG = can; }
  void SetCanEsc(bool can) { CAN_ESC = can; }
  /// The click gate and the back-key gate together.
  void SetInputGates(bool open) { CAN_CLICK = CAN_ESC = open; }

  // The player record.

  void SavePlayInfo(const std::function<void(bool)>& onSaved = {});
  void LoadPlayInfo();
  /// Replaces the record by a downloaded one; purchases of either side survive.
  void SetServer2Local(const CPlayerData& downloaded);
  /// Takes over what the game server knows of the player.
  void SetServer2Local(const CLoginNotify& login);
  /// Starts the live record over; the missions, the events' timers and the linked account stay.
  void ResetData();
  std::int64_t CalcPriceCoin(std::int64_t price) const { return _playData._coin - price; }

  // Stored settings. The three switches are on until they are set.

  bool isBgm() const;
  bool isEffect() const;
  bool isNotification() const;
  void SetBgm(bool on);
  void SetEffect(bool on);
  void SetNotification(bool on);
  /// Makes numbers follow the interface language.
  void SetCurrentCulture();

  /// Whether an event game was interrupted by a focus loss.
  bool CheckEventRun() const;
  void SaveEventRun();
  void InitEventRun();

  void SetUseItemCount(EITEM_TYPE item);
  /// The counted uses as negative amounts; none when nothing has been counted.
  std::optional<std::map<EITEM_TYPE, int>> GetUseItemDictionary() const;
  void DeleteUseItemInfo();

  // Queries.

  static DateTime GetLocalTime();
  static DateTime GetUtcTime();
  bool IsNetworkConnected() const;
  bool IsEventTime() const;
  /// Past the window, not before it, as a clock set back can be.
  bool HasEventEnded() const;
  bool IsDoublePoint() const;
  bool IsBanner_n_intsertitialOff() const { return _playData._isNoBanner || _playData._isNoBanner_n_interstitial; }
  /// What the free-point button and the daily point card pay in the player's age.
  int GetFreePoint() const;
  float DeviceDiagonalSizeInInches() const;
  bool IsDeviceTablet() const;
  /// Whether the record is linked to an account that is signed in now.
  bool IsDataSyncPlatformUsed() const;
  bool IsOpenGdpr() const;

  // These read the invariant form, and throw FormatError for any other.
  static float CultureNumeric(std::string_view text);
  static int CultureNumericInt(std::string_view text);
  static std::int64_t CultureNumericLong(std::string_view text);
  static double CultureNumericDouble(std::string_view text);
  static DateTime CultureNumericDateTime(std::string_view text);
  static std::string GetDebugMessageWithColor(std::string_view text, DEBUG_COLOR color);

  // The lobby. Each of the first three shows or hides an icon and its countdown.

  void CheckDoublePoint();
  void CheckEventItme();
  void CheckSpringEventTime();
  /// Refreshes the lobby's icons and runs the chain of daily popups.
  void CheckNotice();
  bool IsDailymissionInit() const;
  void AdsPointProcAction(bool);

  // Each of the first three shows the overlay until the game server's public data has arrived.
  bool CheckNetworkProc();
  void CheckNetwork(bool) { CheckNetworkProc(); }
  void CheckNetworkForTitle() { CheckNetworkProc(); }
  void NetworkCheckNo(bool) { GameQuit(); }

  void Awake() override;
  void Start() override;

  PlayData _playData;
  /// Stored with every save of `_playData`.
  OwedPoints _owedPoints;

  bool CAN_CLICK = false;
  bool CAN_SCROLL_DRAG = false;
  bool CAN_ESC = true;
  bool _isLoading = false;    ///< a scene is loading
  bool _isOnLoading = false;  ///< the loading overlay is shown
  bool _isIphoneX = false;    ///< the layout for a notched screen

  bool isDependencyComplete = false;  ///< the cloud services' start-up check has ended
  bool isDependencySuccess = false;
  int _systeAgeCount = 0;  ///< tiles in the village of this release

  std::string _marketUrl;
  bool _isUpdate = false;  ///< the store has a newer version

  bool _canAdmob = true;  ///< a return of the focus may show an interstitial
  std::int64_t _admobDelay = 0;
  std::int64_t _focusAdmobDelay = 0;

  static constexpr int kReviewDue = 3;
  int _reviewCount = 0;             ///< the rating prompt opens at kReviewDue
  int _doublePointCount = 0;        ///< deals since the last offer of double points
  int _openCount = 0;               ///< result screens since launch
  std::string _gemPassPopupString;  ///< the reward for which the gem pass last opened by itself

  std::string _loadingSceneName;
  std::string _userNickName;
  bool _isNoticeShow = false;
  std::vector<std::string> _noticeUrl;
  std::vector<std::string> _noticeLink;
  std::vector<int> _noticeIndex;

 private:
  void CheckDependency();
  Routine LoadLevelProc(std::string scene, std::function<void()> onLoaded);
  Routine BaseInfoProc();
  /// Runs `build` on an emptied record and then saves once, so that no stored record is ever half built.
  void RebuildRecord(const std::function<void()>& build);

  Ref<Node> _loadingPanel;
  bool _canSave = false;
};

}  // namespace km
