#pragma once

#include <vector>

#include "core/resources/asset_bundle_info.h"
#include "core/singleton.h"

namespace km {

class UILabel;
class UISlider;

/// The title scene: fetches the bundles that are not yet cached, starts the cloud services, offers an update, and
/// leads on to the stage.
class TitleManager : public SingletonBase<TitleManager> {
 public:
  void Awake() override;
  void Start() override;

  /// Starts without the music bundles.
  Routine NoBundleStartProc();
  /// Reads the remote configuration, flushes the client log and goes on to the stage.
  void GetPublicInfo();
  void SinginAfter() { GetPublicInfo(); }

 private:
  Routine BundleProc();
  Routine DownloadProc(std::vector<AssetBundleInfo> missing);
  /// Tries until the bundle has arrived.
  Routine DownloadOneProc(AssetBundleInfo bundle, int number, int count);
  Routine StartServicesProc();
  Routine GoStageProc();

  Ref<Node> _emblem;
  Ref<Node> _title;
  Ref<UILabel> _version;
  Ref<Node> loading_root;
  Ref<UISlider> ui_progress;
  Ref<UILabel> ui_progress_text;
};

}  // namespace km
