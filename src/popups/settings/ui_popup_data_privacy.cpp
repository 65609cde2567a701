/*
 * Plays a sound when the popup wakes and, on a click, asks the analytics service for the address
 * of the player's privacy page and opens it.
 */
#include "popups/settings/ui_popup_data_privacy.h"

#include "base/log.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/component_type.h"
#include "platform/analytics.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupDataPrivacy>("UIPopupDataPrivacy")
                       .Handler("ClickBramblePolicy", &UIPopupDataPrivacy::ClickBramblePolicy);

}  // namespace

void UIPopupDataPrivacy::OnAwake() { PlayEffect(AUDIOCLIP::POPUP); }

void UIPopupDataPrivacy::ClickBramblePolicy() {
  const auto open = [this](const std::string& url) {
    // The address identifies the player, so the log does not get it.
    Log::Info("Received data privacy URL");
    // The && stops at the first failure, so an address that is not HTTPS never reaches Open, and
    // urlOpened becomes true only if the page did open.
    urlOpened = Links::IsHttps(url) && Platform::Get().links.Open(url);
  };
  Platform::Get().analytics.FetchPrivacyUrl(
      Bind(open), [](const std::string& reason) { Log::Warning("Failed to get data privacy url: {}", reason); });
}

}  // namespace km
