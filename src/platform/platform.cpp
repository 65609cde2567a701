/*
 * Builds the local implementations of the platform's services, owns them in one Forms object and
 * exposes them as references. The constructor makes Forms first, binds the references into it and
 * then registers the object as the one that Get returns. Poll drives the posted callbacks, the
 * transfers and the inbox, in that order.
 */
#include "platform/platform.h"

#include <cassert>

#include "engine/engine.h"

#include "platform/local/clipboard_share_sheet.h"
#include "platform/local/curl_http_client.h"
#include "platform/local/house_advertising.h"
#include "platform/local/local_accounts.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_store.h"
#include "platform/local/push_inbox.h"
#include "platform/local/rest_cloud_database.h"
#include "platform/local/sqlite_preferences.h"
#include "platform/overlay/overlay_screens.h"

namespace km {
namespace {

Platform* current = nullptr;

}  // namespace

// Members are built from top to bottom and destroyed in reverse, so one that borrows another
// stands below it: the context needs the screens, the bundles and the database need http, and
// analytics needs attribution.
struct Platform::Forms {
  Forms(const std::filesystem::path& dataFolder, const Settings& settings, std::unique_ptr<Screens> ownScreens)
      : screens(std::move(ownScreens)), context{dataFolder, settings, *screens, Device::Detect()} {
    context.device.reachable = !settings.offline;
  }

  std::unique_ptr<Screens> screens;
  LocalContext context;
  SqlitePreferences prefs{context.dataFolder / "prefs.db"};
  CurlHttpClient http{context};
  BundleCache bundles{context.dataFolder / "bundles", http};
  RestCloudDatabase database{context, http};
  Links links;
  LocalAttribution attribution{context};
  LocalAppAnalytics analytics{context, attribution};
  PushInbox push{context.dataFolder};
  LocalStore store{context};
  HouseAdvertising ads{context};
  LocalGameServices gameServices{context};
  LocalSocialNetwork socialNetwork{context};
  ClipboardShareSheet shareSheet{*screens};
};

Platform::Platform(const std::filesystem::path& dataFolder, const Settings& settings)
    : Platform(dataFolder, settings, std::make_unique<OverlayScreens>(settings.notch)) {}

Platform::Platform(const std::filesystem::path& dataFolder, const Settings& settings, std::unique_ptr<Screens> screens)
    : _forms(std::make_unique<Forms>(dataFolder, settings, std::move(screens))),
      dataFolder(_forms->context.dataFolder),
      settings(_forms->context.settings),
      faults(_forms->context.faults),
      device(_forms->context.device),
      screens(*_forms->screens),
      prefs(_forms->prefs),
      http(_forms->http),
      bundles(_forms->bundles),
      database(_forms->database),
      links(_forms->links),
      attribution(_forms->attribution),
      analytics(_forms->analytics),
      push(_forms->push),
      store(_forms->store),
      ads(_forms->ads),
      gameServices(_forms->gameServices),
      socialNetwork(_forms->socialNetwork),
      shareSheet(_forms->shareSheet) {
  assert(!current);
  // Set last, so Get does not work yet in the constructors of the services.
  current = this;
}

// Cleared before _forms is destroyed, so the services' destructors, such as the last flush of the
// preferences, must do without Get.
Platform::~Platform() { current = nullptr; }

Platform& Platform::Get() {
  assert(current);
  return *current;
}

void Platform::Poll() {
  _forms->context.dispatcher.Run();
  _forms->http.Poll();
  _forms->push.Poll();
}

bool Platform::HasLentScreen() {
  // Asked in a statement of its own, so the launch is taken even while a sheet covers the engine.
  const bool hasLaunched = links.TakeLaunch();
  return hasLaunched || Engine::Current().IsCovered();
}

bool Platform::WaitUntilIdle(std::chrono::milliseconds limit) { return _forms->http.WaitUntilIdle(limit); }

}  // namespace km
