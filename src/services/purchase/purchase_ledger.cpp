/*
 * Stores paid purchases and the ids of handled transactions in the secure preferences. The
 * completions of a kind form a run of numbered keys without gaps: reading walks it to the first
 * missing key, Keep appends to it and Forget closes the hole it makes. The taken ids are one text
 * of escaped words, oldest first. Nothing is cached, so each call reads the preferences anew.
 */
#include "services/purchase/purchase_ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/text.h"
#include "core/storage/secure_prefs.h"
#include "services/purchase/catalogue.h"

namespace km {
namespace {

// Positions count from 0 but suffixes from 1, so position 2 of HINT5 gives "HINT5_3".
std::string KeyOf(PURCHASE_KIND kind, size_t position) {
  return position == 0 ? std::string(NameOf(kind)) : fmt::format("{}_{}", NameOf(kind), position + 1);
}

std::string Encode(const ApiPayCompleteRequest& request) {
  return fmt::format("{}|{}|{}", request.order_id, request.receipt, request.signature);
}

/// The receipt is the store's JSON and may itself hold the separator.
std::optional<ApiPayCompleteRequest> Decode(const std::string& value) {
  // Cutting at the first and last separator leaves the others in the receipt: "7|a|b|s" gives
  // order "7", receipt "a|b" and signature "s". The order id and the signature must therefore hold
  // none. With one separator or none both searches agree, and the value counts as unreadable.
  const size_t first = value.find('|'), last = value.rfind('|');
  if (first == last) return std::nullopt;
  return ApiPayCompleteRequest{.order_id = value.substr(0, first),
                               .receipt = value.substr(first + 1, last - first - 1),
                               .signature = value.substr(last + 1)};
}

std::vector<std::string> ValuesOf(PURCHASE_KIND kind) {
  std::vector<std::string> values;
  while (SecurePrefs::HasKey(KeyOf(kind, values.size()))) {
    values.push_back(SecurePrefs::GetString(KeyOf(kind, values.size())));
  }
  return values;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::ranges::find(texts, text) != texts.end();
}

std::vector<std::string> TakenIds() { return SplitWords(SecurePrefs::GetString(PurchaseLedger::kTakenKey)); }

}  // namespace

void PurchaseLedger::Keep(const KeptCompletion& completion) {
  const std::vector<std::string> values = ValuesOf(completion.kind);
  const std::string value = Encode(completion.request);
  // The number of values is also the first free position.
  if (!Contains(values, value)) SecurePrefs::SetString(KeyOf(completion.kind, values.size()), value);
}

void PurchaseLedger::Forget(const KeptCompletion& completion) {
  const std::vector<std::string> values = ValuesOf(completion.kind);
  // The whole encoded text has to match, so the same order with another receipt is not found.
  size_t position = std::ranges::find(values, Encode(completion.request)) - values.begin();
  if (position == values.size()) return;
  // The later ones move up, since reading stops at the first gap.
  for (; position + 1 < values.size(); ++position) {
    SecurePrefs::CopyString(KeyOf(completion.kind, position + 1), KeyOf(completion.kind, position));
  }
  // By now this last value has been copied down, or is itself the one to forget. Forgetting the
  // first of three copies the second and third down one place, then deletes the third key.
  SecurePrefs::DeleteKey(KeyOf(completion.kind, position));
}

std::vector<KeptCompletion> PurchaseLedger::AllKept() {
  std::vector<KeptCompletion> kept;
  for (int number = 0; number < kPurchaseKindCount; ++number) {
    const auto kind = static_cast<PURCHASE_KIND>(number);
    for (const std::string& value : ValuesOf(kind)) {
      if (const auto request = Decode(value)) {
        kept.push_back({kind, *request});
      } else {
        Log::Warning("A kept purchase of {} cannot be read", NameOf(kind));
      }
    }
  }
  return kept;
}

void PurchaseLedger::MarkTaken(const std::string& transactionId, const std::vector<std::string>& unconfirmed) {
  std::vector<std::string> ids = TakenIds();
  // Escaped, so that a space within an id cannot split it when the list is read back.
  ids.push_back(UrlEscape(transactionId));
  const auto isUnconfirmed = [&](const std::string& id) {
    return std::ranges::any_of(unconfirmed, [&](const std::string& other) { return UrlEscape(other) == id; });
  };
  // Unconfirmed ids are stepped over and others erased until the limit holds. The test of the next
  // element spares the id just added, so the list can stay above the limit. With 33 ids and the
  // first unconfirmed, the second goes.
  for (auto oldest = ids.begin(); ids.size() > kTakenLimit && oldest + 1 != ids.end();) {
    oldest = isUnconfirmed(*oldest) ? oldest + 1 : ids.erase(oldest);
  }
  SecurePrefs::SetString(kTakenKey, Join(ids, " "));
}

bool PurchaseLedger::IsTaken(const std::string& transactionId) {
  return Contains(TakenIds(), UrlEscape(transactionId));
}

}  // namespace km
