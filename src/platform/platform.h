#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "base/settings.h"
#include "platform/accounts.h"
#include "platform/advertising.h"
#include "platform/analytics.h"
#include "platform/bundle_cache.h"
#include "platform/cloud_database.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/http_client.h"
#include "platform/links.h"
#include "platform/preferences.h"
#include "platform/push_messaging.h"
#include "platform/share_sheet.h"
#include "platform/store.h"

namespace km {

class Screens;

/// Everything outside the game, one facility a member. One exists at a time; it is made before the engine and
/// destroyed after it. All of it belongs to the main thread, and every callback runs inside `Poll`, never inside the
/// call that asked for it. A callback may run after its owner is gone, so bind it to that owner.
class Platform {
  struct Forms;
  std::unique_ptr<Forms> _forms;

 public:
  /// The caller holds the folder's lock (`DataFolder`) and has filled the empty addresses (`Backend::Serve`). Without
  /// `screens` the stand-ins draw themselves over the game.
  Platform(const std::filesystem::path& dataFolder, const Settings& settings);
  Platform(const std::filesystem::path& dataFolder, const Settings& settings, std::unique_ptr<Screens> screens);
  ~Platform();

  static Platform& Get();

  /// Advances transfers and delivers finished outside work. The frame loop calls it first in every frame.
  void Poll();

  /// Asked as the game loses the focus: whether something outside that the game opened takes the screen, a sheet of a
  /// stand-in or a program that a link has just started.
  bool HasLentScreen();

  /// Blocks until no transfer is under way, so that the next `Poll` delivers all of them; false when the limit passes
  /// first. Called before every frame, it makes a run independent of the network's timing.
  bool WaitUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(20));

  const std::filesystem::path& dataFolder;
  const Settings& settings;
  Faults& faults;
  Device& device;
  Screens& screens;
  Preferences& prefs;
  HttpClient& http;
  BundleCache& bundles;
  CloudDatabase& database;
  Links& links;
  Attribution& attribution;
  AppAnalytics& analytics;
  PushMessaging& push;
  Store& store;
  Advertising& ads;
  GameServices& gameServices;
  SocialNetwork& socialNetwork;
  ShareSheet& shareSheet;
};

}  // namespace km
