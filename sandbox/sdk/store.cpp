// A store that takes no money. It asks the player, tells the sandbox's store service, and gives
// exactly one answer.

#include <algorithm>

#include <fmt/format.h>

#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_recharge_price.h"
#include "core/language_manager.h"
#include "engine/base/numeric.h"
#include "engine/controls/button.h"
#include "engine/engine.h"
#include "engine/http/http_client.h"
#include "engine/system/device.h"
#include "engine/text/label.h"
#include "platform/sdk/json_writer.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/sdk/overlay.h"
#include "sandbox/server/http/store_service.h"

namespace sandbox {
namespace {

enum PayArgument { kUid, kProductId, kGoodsName, kExtra, kAmount, kCallbackUrl, kCurrency };

constexpr double kTimeOut = 10;

// A store writes its prices as the device's language does: "$19.99", and "19,99 $" in German;
// other currencies by their codes, "19.99 EUR" and "19,99 EUR".
std::string PriceText(std::string_view amount, std::string_view currency = "USD") {
  const bool german = Service<Device>().language.starts_with("de");
  std::string local(amount);
  if (german) std::replace(local.begin(), local.end(), '.', ',');
  if (currency != "USD") return fmt::format("{} {}", local, currency);
  return german ? local + " $" : "$" + local;
}

std::string PriceList(const SdkCall&) {
  std::vector<std::string> entries;
  for (const ConfRechargePackage& package : ConfRechargePackage::array()) {
    const auto price = ConfRechargePrice::Get(ParseNumber<int>(package.priceId).value_or(0));
    if (!price) continue;
    entries.push_back(JsonWriter()
                          .Set("mSku", price->googleProductId)
                          .Set("mPriceUI", PriceText(package.showPrice))
                          .Set("mAmout", package.showPrice)
                          .Set("mPriceCurrencyCode", "USD")
                          .Text());
  }
  return fmt::format("[{}]", fmt::join(entries, ","));
}

// A real backend must never be told of a payment that was not made.
bool IsOnThisMachine(std::string_view url) {
  constexpr std::string_view kLoopback = "http://127.0.0.1:";
  if (!url.starts_with(kLoopback)) return false;
  url.remove_prefix(kLoopback.size());
  return ParseNumber<uint16_t>(url.substr(0, url.find('/'))).has_value();
}

void Complete(const SdkCall& call) {
  if (!IsOnThisMachine(call.Text(kCallbackUrl))) return Sdk().Answer("OnPayFailed");
  Service<HttpClient>().Send(
      {.url = call.Text(kCallbackUrl),
       .method = "POST",
       .body = call.Text(kExtra),
       .timeout = kTimeOut},
      {&Sdk(), [call](const HttpResponse& response) {
         if (response.state == HttpState::Finished && response.status == StoreService::kNotSaved) {
           return ShowUnsavedPurchaseSheet(
               call.Text(kGoodsName),
               PriceText(fmt::format("{:.2f}", call.Double(kAmount)), call.Text(kCurrency)));
         }
         Sdk().Answer(response.Ok() ? "OnPaySuccess" : "OnPayFailed");
       }});
}

void Pay(const SdkCall& call) {
  const Ref<Node> sheet = ShowOverlay("StoreSheet");
  if (!sheet) return Sdk().Answer("OnPayFailed");
  sheet->Child<Label>("Text_Goods")->SetText(call.Text(kGoodsName));
  sheet->Child<Label>("Text_Price")
      ->SetText(PriceText(fmt::format("{:.2f}", call.Double(kAmount)), call.Text(kCurrency)));
  const auto choice = [&](std::string_view button, std::function<void()> answer) {
    sheet->Child<Button>(button)->on_click.Add(sheet, [sheet, answer] {
      sheet->Destroy();
      answer();
    });
  };
  choice("Button_StoreBuy", [call] { Complete(call); });
  choice("Button_StoreCancel", [] { Sdk().Answer("OnPayCancel"); });
}

}  // namespace

// As a phone's store tells of a failure before it goes back to the game: what was not bought,
// why, that nothing was charged, and what to do. The game hears of the failure once it is closed.
void ShowUnsavedPurchaseSheet(const std::string& goods, const std::string& price) {
  const Ref<Node> sheet = ShowOverlay("ShareSheet");
  if (!sheet) return Sdk().Answer("OnPayFailed");
  sheet->Child<Label>("Text_Title")->SetText(Tr("sandbox_store_unsaved_title"));
  sheet->Child<Label>("Text_Hint")->SetText(Tr("sandbox_store_unsaved"));
  sheet->Child<Label>("Text_Shared")->SetText(fmt::format("{}\n{}", goods, price));
  sheet->Child("Button_ShareCopy")->SetActive(false);
  sheet->Child<Button>("Button_ShareClose")->on_click.Add(sheet, [sheet] {
    sheet->Destroy();
    Sdk().Answer("OnPayFailed");
  });
}

void AddStore(DesktopSdk& sdk) {
  sdk.On("GetGoodsPriceList", PriceList);
  sdk.On("Pay", Pay);
}

}  // namespace sandbox
