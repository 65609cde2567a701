#pragma once

#include <cstdint>

namespace km {

/// Counts the deals started and won since the first launch, and sends each install milestone once. Part of the player
/// record.
struct AppsFlyerEvent_vostrel {
  bool firstOpen = false;
  bool dataLoadComplete = false;
  bool fisrtPlay = false;
  std::int64_t checkStartTime = 0;  ///< local ticks of the first launch
  int playCount = 0;
  int clearCount = 0;

  // All but AddClearCount save the player record.
  void Init();
  void CompleteDownLoadAssetBundle();
  void AddPlayCount();
  void AddClearCount();

  bool operator==(const AppsFlyerEvent_vostrel&) const = default;
};

}  // namespace km
