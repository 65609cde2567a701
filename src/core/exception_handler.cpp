/*
 * Gathers the version, device data and stored record into one text and hands it to the platform as
 * a mailto link.
 */
#include "core/exception_handler.h"

#include <fmt/format.h>

#include "base/settings.h"
#include "base/text.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/scene/component_type.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace km {
namespace {

const auto kType = ComponentType<ExceptionHandler>("ExceptionHandler").Handler("OutputData", [] {
  ExceptionHandler::Instance()->OutputData();
});

}  // namespace

void ExceptionHandler::OutputData() {
  const Platform& platform = Platform::Get();
  // The record comes from the preferences, not from the live `_playData`, so the mail shows it as
  // last stored.
  const std::string body = fmt::format(
      "Version : {}\n\nModel : {}\n\nOS : {}\n\n________\n\nlog : {}\n\ndata : {}", GameManager::_gameVersion,
      platform.device.model, platform.device.operatingSystem, _log, SecurePrefs::GetString(GameManager::FILENAME));
  // Unescaped, a space, a line break or an "&" in the body could break or end the link's fields.
  platform.links.Open(fmt::format("mailto:{}?subject={}&body={}", platform.settings.supportMail,
                                  UrlEscape("Kestrel moor"), UrlEscape(body)));
}

}  // namespace km
