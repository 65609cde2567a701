// A purchase from its order to the server's answer, and the resending of those that an earlier run left.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "base/json.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/notices.h"
#include "platform/platform.h"
#include "services/purchase/inapp_manager.h"
#include "services/purchase/inapp_network_manager.h"
#include "services/shop/purchase_prompt.h"
#include "services/social/facebook_manager.h"
#include "services/social/social_manager.h"

namespace km {
namespace {

constexpr int kMaxResends = 3;

void ShowOverlay() { GameManager::Instance()->OnLoading(); }
void HideOverlay() { GameManager::Instance()->OffLoading(); }

/// What cannot be read from the receipt stays empty, for the server to refuse.
ApiPayCompleteRequest CompletionOf(const std::string& orderId, const StorePurchase& purchase) {
  // The receipt is JSON whose "Payload" member is a string holding JSON again, and that inner
  // object has the "json" and "signature" members. Text that does not parse becomes an empty
  // value, so the members read from it come out empty too.
  const Json receipt = TryParseJson(purchase.receipt).value_or(Json());
  const Json payload = TryParseJson(MemberOr<std::string>(receipt, "Payload")).value_or(Json());
  return {.order_id = orderId,
          .receipt = MemberOr<std::string>(payload, "json"),
          .signature = MemberOr<std::string>(payload, "signature")};
}

}  // namespace

void InappManager::InappPurchase(PURCHASE_KIND kind) {
  // ProcessPurchase compares the delivered product with this kind to tell whether the delivery
  // belongs to the order.
  _kind = kind;
  _canNetworkMangerCall = true;
  // The order names the product by its store id, such as "pelhint5", while BuyProductID asks the
  // store by the catalogue id, "consumable_hint5".
  const ApiPayOrderRequest order{
      .user_id = GetUserId(), .store_type = STORE_TYPE::GOOGLE, .product_id = GeProductStoreID(kind)};
  ShowOverlay();
  InappNetworkManager::Instance()->ApiPayOrder(
      order, Bind([this](const ApiResult& result, const auto& notify) { OnApiPayOrder(result, notify); }));
  Log::Info("ApiPayOrder Start!");
}

std::string InappManager::GetUserId() {
  if (FacebookManager::Instance()->_isFacebookLogedIn()) return FacebookManager::Instance()->_userId;
  if (SocialManager::Instance()->IsLogin()) return SocialManager::Instance()->UserID();
  PlayData& record = PlayerRecord();
  // The id is made once and saved at once, so that later orders carry the same one.
  if (record._userId.empty()) {
    record.SetUserId(PlayData::CreateUserID());
    SavePlayerRecord();
  }
  return record._userId;
}

void InappManager::OnApiPayOrder(const ApiResult& result, const std::optional<ApiPayOrderNotify>& notify) {
  // An answer without an order id counts as a failure, because both the completion and the
  // cancellation have to name the order.
  if (!result.success || !notify || notify->order_id.empty()) {
    HideOverlay();
    ShowNotice("purchase_cancel", Bind([this] { _kind = PURCHASE_KIND::NONE; }));
    return;
  }
  _orderId = notify->order_id;
  BuyProductID(GetProductID(_kind));
}

void InappManager::BuyProductID(const std::string& productId) {
  const StoreProduct* product = IsInitialized() ? m_StoreController->FindProduct(productId) : nullptr;
  if (!product || !product->availableToPurchase) return HideOverlay();
  // Set before the store is asked, so that a delivery or a failure arriving during the call
  // already finds it; ProcessPurchase would otherwise take the delivery for one without an order.
  _isAtStore = true;
  m_StoreController->InitiatePurchase(productId);
}

void InappManager::OnPurchaseFailed(PurchaseFailureReason reason) {
  _isAtStore = false;
  if (reason == PurchaseFailureReason::UserCancelled) ShowNotice("purchase_cancel");
  // The cancellation copies _orderId into its request, so the id may be cleared only afterwards.
  CancelOrder(ToString(reason));
  _orderId.clear();
}

void InappManager::ProcessPurchase(const StorePurchase& purchase) {
  const PURCHASE_KIND kind = GeProductKind(purchase.product.definition.id);
  // A restore delivers purchases that were taken before, so the ledger's mark must not stop them.
  // Outside a restore, a transaction already taken is only confirmed again and grants nothing.
  const bool isRepeated = !_isRestore && PurchaseLedger::IsTaken(purchase.transactionId);
  // Any other delivery has no order, so the server could only refuse it.
  const bool isOrdered = !isRepeated && _canNetworkMangerCall && _isAtStore && kind == _kind;

  // A transaction delivered again while it still waits for a flush is listed only once.
  if (std::ranges::find(_unconfirmed, purchase.transactionId) == _unconfirmed.end()) {
    _unconfirmed.push_back(purchase.transactionId);
  }
  // The mark is written together with what it stands for, either the goods or the kept completion,
  // and the store is told only after the write succeeded. Confirming first could lose a paid
  // purchase if the app stopped in between.
  ConfirmDeliveries(SecurePrefs::Transaction([&] {
    if (isRepeated) return;
    PurchaseLedger::MarkTaken(purchase.transactionId, _unconfirmed);
    // A delivery without an order, such as one left from an earlier run, is granted at once and is
    // not sent to the server.
    if (!isOrdered) return GiveEarlierPurchase(kind);
    _isAtStore = false;
    m_Args = purchase;
    _storedRequest = {kind, CompletionOf(_orderId, purchase)};
    PurchaseLedger::Keep(*_storedRequest);
  }));
  // The completion goes out even if the flush failed, since the request is also held in memory.
  if (isOrdered) SendCompletion();
}

/// With a full disk the store goes on holding a delivery for us, until a later flush has stored what it stands for:
/// a flush writes every change made since the last one that succeeded.
void InappManager::ConfirmDeliveries(bool isStored) {
  if (!isStored) return;
  // Everything that waits is confirmed together: if the flush for one delivery fails and that for
  // the next succeeds, both are confirmed here. The exchange empties the list before the store is
  // called.
  for (const std::string& transactionId : std::exchange(_unconfirmed, {})) {
    Platform::Get().store.ConfirmPurchase(transactionId);
  }
}

void InappManager::SendCompletion() {
  // The request stays in place until the server has decided, so a resend carries the same order
  // and receipt.
  if (!_storedRequest) return;
  ShowOverlay();
  InappNetworkManager::Instance()->ApiPayComplete(
      _storedRequest->request, Bind([this](const ApiResult& result, const auto&) { OnPayComplete(result); }));
}

void InappManager::OnPayComplete(const ApiResult& result) {
  HideOverlay();
  // An answer that comes after the completion was settled or left to the next run finds no request
  // and changes nothing.
  if (!_storedRequest) return;
  // Until the server has said yes or no, the same completion may still be accepted.
  const ApiVerdict verdict = result.Verdict();
  if (verdict == ApiVerdict::Unanswered) return OnCompletionUnanswered();

  // A refusal ends the purchase but not the count, which goes on with the next one.
  const bool isAccepted = verdict == ApiVerdict::Accepted;
  if (isAccepted) _failCount = 0;
  const KeptCompletion completion = *std::exchange(_storedRequest, std::nullopt);
  // Dropping the ledger entry and granting the goods share one transaction. If the entry outlived
  // the grant, the next run would send the completion again and could grant twice.
  ConfirmDeliveries(SecurePrefs::Transaction([&] {
    PurchaseLedger::Forget(completion);
    if (isAccepted) GiveItmeToUser(&m_Args.value());
  }));
  // GiveItmeToUser clears this only when it grants, so a refusal and an entitlement owned already
  // are covered here.
  m_Args.reset();
  if (isAccepted) {
    _orderId.clear();
  } else {
    CancelOrder(result.message);
  }
}

void InappManager::OnCompletionUnanswered() {
  // With a limit of 3, the first three unanswered sendings raise the count to 1, 2 and 3, and each
  // leads to another try from its notice. The fourth sets the count back to 0 and leaves the
  // completion in the ledger.
  if (_failCount < kMaxResends) {
    ++_failCount;
    ShowNotice("fail_connect_server", Bind([this] { SendCompletion(); }));
  } else {
    _failCount = 0;
    ShowNotice("fail_purchase_send_email", Bind([this] { SaveFailIabInfo(); }));
  }
}

/// Leaves the live completion to the next run; the ledger has held it since the delivery.
void InappManager::SaveFailIabInfo() {
  _storedRequest.reset();
  m_Args.reset();
}

void InappManager::CancelOrder(std::string_view reason) {
  ShowOverlay();
  InappNetworkManager::Instance()->ApiPayCancel(
      {.order_id = _orderId, .reason = std::string(reason)},
      Bind([this](const ApiResult& result, const auto&) { OnCancelOrder(result); }));
}

void InappManager::OnCancelOrder(const ApiResult& result) {
  HideOverlay();
  // A cancellation that fails shows no notice.
  if (result.success) ShowNotice("purchase_cancel", Bind([this] { _orderId.clear(); }));
}

void InappManager::CheckFailIabInfo() { StartRoutine(FailPurchaseRetryProc(PurchaseLedger::AllKept())); }

// The list is taken by value because the routine goes on over many frames after its caller has
// returned, while Forget removes entries from the ledger.
Routine InappManager::FailPurchaseRetryProc(std::vector<KeptCompletion> kept) {
  for (const KeptCompletion& completion : kept) {
    // Cleared before the request goes out, so an answer that arrives during the call still ends
    // the wait below. The wait keeps the resends to one at a time.
    _failPurchaseComplete = false;
    ShowOverlay();
    InappNetworkManager::Instance()->ApiPayComplete(
        completion.request,
        Bind([this, completion](const ApiResult& result, const auto&) { OnPayCompleteFromFail(completion, result); }));
    while (!_failPurchaseComplete) co_await NextFrame{};
  }
}

void InappManager::OnPayCompleteFromFail(const KeptCompletion& completion, const ApiResult& result) {
  HideOverlay();
  const ApiVerdict verdict = result.Verdict();
  if (verdict == ApiVerdict::Unanswered) {
    // The entry stays in the ledger for the next run, and the routine goes on to the next
    // completion through the notice's callback.
    ShowNotice("fail_purchase_send_email", Bind([this] { _failPurchaseComplete = true; }));
    return;
  }
  const bool isAccepted = verdict == ApiVerdict::Accepted;
  if (isAccepted) _failCount = 0;
  ConfirmDeliveries(SecurePrefs::Transaction([&] {
    PurchaseLedger::Forget(completion);
    // A purchase of this run may be under way while old completions are answered, so its _kind and
    // m_Args must survive the grant.
    if (isAccepted) GiveEarlierPurchase(completion.kind);
  }));
  _failPurchaseComplete = true;
}

void InappManager::RestorePurchases() {
  if (!IsInitialized() || InappNetworkManager::Instance()->apiMessageHandler.StoreType != STORE_TYPE::APPLE) return;
  // With this off, no restored delivery counts as ordered, so each goes through
  // GiveEarlierPurchase without a completion.
  _canNetworkMangerCall = false;
  // While this is set, ProcessPurchase ignores the taken marks and the entitlements thank with
  // their restore texts. It is cleared in the callback, after which taken transactions are stopped
  // again.
  _isRestore = true;
  _existRestoreContent = false;
  m_StoreController->RestorePurchases(Bind([this](bool) {
    _isRestore = false;
    if (!_existRestoreContent) ShowPurchaseInfo("no_item_restore");
  }));
}

}  // namespace km
