/*
 * Reads mails from JSON, decides whether one is open to this player now, and adds its items to a
 * tally. `AddTo` makes none of the checks of `IsValidMail`, so callers ask that first.
 */
#include "core/config/mail_box.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/record/recieve_item.h"
#include "core/storage/json_helper.h"
#include "services/social/facebook_manager.h"
#include "services/social/social_manager.h"

namespace km {

KM_JSON_RECORD(MailBox) {
  KM_JSON_MEMBER(DtStart);
  KM_JSON_MEMBER(DtEnd);
  KM_JSON_MEMBER(MailBoxId);
  KM_JSON_MEMBER(UserIds);
  KM_JSON_MEMBER(ItemIds);
  KM_JSON_MEMBER(ItemCnt);
}

namespace {

// Items and counts are parallel lists, so they must match in length; two empty lists pass.
bool IsSound(const MailBox& mail) {
  return mail.ItemIds.size() == mail.ItemCnt.size() &&
         std::ranges::all_of(mail.ItemCnt, [](int count) { return count >= 0; });
}

bool IsForPlayer(const std::vector<std::string>& addressees) {
  // "All" counts only as the first entry; further back it is compared like any account id.
  if (!addressees.empty() && addressees.front() == "All") return true;
  return std::ranges::any_of(addressees, [](const std::string& id) {
    // An empty entry must not match an account whose id is empty too.
    return !id.empty() && (id == SocialManager::Instance()->UserID() || id == FacebookManager::Instance()->_userId);
  });
}

}  // namespace

std::vector<MailBox> MailBox::ParseList(std::string_view json) {
  return JsonHelper::DeserializeObject<std::vector<MailBox>>(json);
}

bool MailBox::IsValidMail() const {
  const DateTime now = GameManager::GetLocalTime();
  // Both ends of the window count as inside it, and the clock is local time.
  return IsSound(*this) && MailBoxId > PlayerRecord()._mailBoxId && DtStart <= now && now <= DtEnd &&
         IsForPlayer(UserIds);
}

void MailBox::AddTo(CRecieveItem& tally) const {
  // The shorter list sets the bound, so unequal lists are never read past their end.
  for (size_t i = 0; i < std::min(ItemIds.size(), ItemCnt.size()); ++i) {
    switch (ItemIds[i]) {
      case MAILBOX_ITEM::UNDO:
        tally.SetUndo(ItemCnt[i]);
        break;
      case MAILBOX_ITEM::HINT:
        tally.SetHint(ItemCnt[i]);
        break;
      case MAILBOX_ITEM::SHUFFLE:
        tally.SetShuffle(ItemCnt[i]);
        break;
      case MAILBOX_ITEM::MAGIC:
        tally.SetMagic(ItemCnt[i]);
        break;
    }
  }
}

}  // namespace km
