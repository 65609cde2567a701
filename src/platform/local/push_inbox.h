#pragma once

#include <dirent.h>

#include <filesystem>
#include <memory>

#include "platform/push_messaging.h"

namespace km {

/// Delivers the files of the inbox folder as push messages. One that holds no JSON object is renamed "*.rejected".
class PushInbox final : public PushMessaging {
 public:
  explicit PushInbox(const std::filesystem::path& dataFolder);

  void Subscribe(std::function<void(const Data&)> onMessage) override;
  void Poll();

 private:
  void Deliver(const std::filesystem::path& file);

  const std::filesystem::path _folder;
  /// Kept open, so that looking into an empty folder allocates nothing.
  std::unique_ptr<DIR, int (*)(DIR*)> _listing{nullptr, closedir};
  std::function<void(const Data&)> _onMessage;
  int _pollsUntilScan = 0;
};

}  // namespace km
