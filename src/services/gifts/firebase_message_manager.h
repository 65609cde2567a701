#pragma once

#include <optional>
#include <vector>

#include "core/record/recieve_item.h"
#include "core/singleton.h"
#include "platform/push_messaging.h"

namespace km {

/// Collects the gifts of push messages, and runs the last of the lobby's notices: a push gift or else the mailbox's,
/// and then the news of the events and the gem pass.
class FirebaseMessageManager : public EngineSingleton<FirebaseMessageManager> {
 public:
  /// The preference that keeps the gifts of push messages until they are granted.
  static constexpr const char* kKeptGiftKey = "PUSH_GIFT";

  /// Listens for push messages, if the cloud services have started.
  void FirebaseMessageInit();
  /// The names "h", "u" and "s" give hints, undos and shuffles.
  void OnMessageReceived(const PushMessaging::Data& data);

  // The steps of the chain; each goes on to the next when its popup has closed.
  void CheckRecieveItem();
  void CheckMailBox();
  void EventPopupCheck();

 private:
  void OnDestroy() override;
  void SaveRecieveItem();
  void CheckGemPass();
  void OfferGemPassReward();
  /// The gifts received and not yet offered, with those that an earlier run left.
  std::optional<CRecieveItem>& Pending();
  /// Stores the gift on offer and those received after it, so that they outlast the run.
  void KeepGifts() const;

  /// Received and not yet offered.
  std::optional<CRecieveItem> _recieveItem;
  /// Offered and not yet granted.
  std::vector<CRecieveItem> _offered;
  bool _isKeptGiftRead = false;
  /// Checks of the gem pass since launch; the first never opens it.
  int _gemPopupCount = 0;
};

}  // namespace km
