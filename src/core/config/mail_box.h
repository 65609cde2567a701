#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace km {

struct CRecieveItem;

enum class MAILBOX_ITEM { UNDO, HINT, SHUFFLE, MAGIC };

/// A gift of boosters that the remote configuration offers for a while.
struct MailBox {
  DateTime DtStart;
  DateTime DtEnd;
  int MailBoxId = 0;                 ///< mails are granted once each, in rising numbers
  std::vector<std::string> UserIds;  ///< "All", or the accounts that it is for
  std::vector<MAILBOX_ITEM> ItemIds;
  std::vector<int> ItemCnt;

  /// Throws FormatError for anything but a JSON array of mails.
  static std::vector<MailBox> ParseList(std::string_view json);

  /// Whether the mail is sound, and this player may take it now.
  bool IsValidMail() const;
  void AddTo(CRecieveItem& tally) const;
};

}  // namespace km
