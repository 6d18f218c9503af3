/*
 * Keeps the gift bags on offer in a map by id, each built from a server record and its config row.
 * The whole list replaces the map, while an update adds, replaces and removes single bags; both
 * then notify the windows. An update also picks the bag to advertise among its additions and sets
 * the red dots. Buying sends a request, and the reply shows either the reward or a notice of
 * refusal.
 */
#include "shop/model/shop_gift_model.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "campaign/reward_box.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_gift_bag.h"
#include "config/tables/conf_gift_drop.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "net/net.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "protocol/shop.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

constexpr int kMostAdvertisedPriority = 2;

// Codes without a text of their own give an empty string, never null, so the caller can test the
// first character.
const char* RefusalKey(int code) {
  switch (code) {
    case 2: return "sell_error_003";
    case 3:
    case 4: return "sell_error_001";
    default: return "";
  }
}

}  // namespace

void DiamondGiftBagInfo::SetDiamondGiftBagInfo(const msg::DShopGiftBag& record) {
  HOTFIX(this, record);
  Id = record.getSn();
  BuyNum = record.getBuyNum();
  // The server sends the time left in milliseconds; it becomes an end time in seconds, so a window
  // can count down without a new message. With the clock at 1000, 90000 ms left gives 1090. The
  // sum is made in 64 bits and saturated, so a very long offer can't wrap round.
  EndTime = SaturateCast<int>(int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} +
                              record.getLeftTime() / 1000);
  // May be null for an id without a row; Priority and BuyMaxNum return 0 then.
  m_ConfGiftBag = ConfGiftBag::Get(Id);
}

int DiamondGiftBagInfo::Priority() const {
  HOTFIX_RETURN(this);
  return m_ConfGiftBag ? m_ConfGiftBag->type : 0;
}

int DiamondGiftBagInfo::BuyMaxNum() const {
  HOTFIX_RETURN(this);
  return m_ConfGiftBag ? m_ConfGiftBag->limitNumber : 0;
}

// Follows two links: the bag's dropId leads to a row of ConfDrops, whose specialDropID leads to
// the table of chances. Null when either number is not positive or a row is missing, in which case
// DropDesc1 is empty.
Ptr<const ConfGiftDrop> DiamondGiftBagInfo::ConfGiftDrop() const {
  HOTFIX_RETURN(this);
  if (!m_ConfGiftBag || m_ConfGiftBag->dropId <= 0) return nullptr;
  const auto drop = ConfDrops::Get(m_ConfGiftBag->dropId);
  if (!drop || drop->specialDropID <= 0) return nullptr;
  // The leading colons are needed: inside this class the plain name means the method, not the
  // table.
  return ::ConfGiftDrop::Get(drop->specialDropID);
}

std::string DiamondGiftBagInfo::DropDesc1() const {
  HOTFIX_RETURN(this);
  const auto drop = ConfGiftDrop();
  if (!drop) return {};
  std::string desc;
  for (std::size_t i = 0; i < drop->weight.size(); ++i) {
    // Skipped places still count in the numbering: weights 50, 0 and 25 give lines numbered 1 and
    // 3.
    if (drop->weight[i] < 1) continue;
    desc += Format(Tr("giftbag_descriptionIn_24"), i + 1,
                   FormatShown("{0:N1}", static_cast<double>(drop->weight[i]))) +
            "\n";
  }
  return desc;
}

IconType DiamondGiftBagInfo::IconSpriteType() const {
  HOTFIX_RETURN(this);
  auto& icons = AssetItemManager_IconObjectDictionary::Instance();
  const std::string& name = m_ConfGiftBag->icon;
  // The first kind that has a sprite of this name wins, so the order matters if a name occurs
  // under more than one.
  for (const IconType kind : {IconType::Token, IconType::TroopsIcon, IconType::HeroTypeIcon}) {
    if (icons.GetIconSprite1(kind, name)) return kind;
  }
  return IconType::Item;
}

std::vector<GiftBag> ShopGiftModel::GetDiamondGiftBagInfos() const {
  HOTFIX_RETURN(this);
  std::vector<GiftBag> bags;
  for (const auto& [id, bag] : m_DiamondGiftBagInfoDict) bags.push_back(bag);
  std::ranges::sort(bags, {}, &DiamondGiftBagInfo::Priority);
  return bags;
}

GiftBag ShopGiftModel::Build(const msg::DShopGiftBag& record) {
  HOTFIX_RETURN(nullptr, record);
  auto bag = std::make_shared<DiamondGiftBagInfo>();
  bag->SetDiamondGiftBagInfo(record);
  return bag;
}

void ShopGiftModel::CSUserShopInfo() { HOTFIX(nullptr); }

void ShopGiftModel::OnSCUserShopInfo(const msg::SCUserShopInfo& info) {
  HOTFIX(this, info);
  // Cleared with the map, so that no bag of the old offer stays advertised. A full list doesn't
  // choose a new one; only an update with additions does.
  PushDiamondGiftBagInfo = nullptr;
  m_DiamondGiftBagInfoDict.clear();
  for (const msg::DShopGiftBag& record : info.getDiamondGiftbagList())
    SetDiamondGiftBagInfo(Build(record));
  Notify(ApplicationCMD::SHOP_GIFTBAG_UPDATE, info);
}

void ShopGiftModel::OnSCUserShopDiamondGiftbagUpdate(
    const msg::SCUserShopDiamondGiftbagUpdate& update) {
  HOTFIX(this, update);
  std::vector<GiftBag> added;
  for (const msg::DShopGiftBag& record : update.getAdds()) {
    added.push_back(Build(record));
    SetDiamondGiftBagInfo(added.back());
  }
  // Stable, so among additions of equal priority the one that the server sent first is advertised.
  std::ranges::stable_sort(added, {}, &DiamondGiftBagInfo::Priority);
  if (!added.empty()) {
    // Priorities 1 and 2 qualify. A bag without a config row has 0 and is passed over: of
    // additions with 0, 2 and 3, the one with 2 is taken.
    const auto advertised = std::ranges::find_if(added, [](const GiftBag& bag) {
      return bag->Priority() >= 1 && bag->Priority() <= kMostAdvertisedPriority;
    });
    // Without a qualifying addition the bag advertised before stays, and the notification below
    // carries that one, or null.
    if (advertised != added.end()) PushDiamondGiftBagInfo = *advertised;
    Notify(ApplicationCMD::SHOP_GIFTBAG_SHOW_BUTTON, PushDiamondGiftBagInfo);
  }
  // A changed bag is built anew instead of edited, since a window may still hold the old one.
  for (const msg::DShopGiftBag& record : update.getMods()) SetDiamondGiftBagInfo(Build(record));
  for (const int id : update.getDels()) RemoveDiamondGiftBagInfo(id);
  // The dots count this update's additions, not the bags held, so an update without any passes 0.
  const int adds = update.getAdds().size();
  RedDotManager::Instance().SetPoint(RedDotType::ShopGiftBag, adds);
  RedDotManager::Instance().SetPoint(RedDotType::ShopGiftBagButton, adds);
  Notify(ApplicationCMD::SHOP_GIFTBAG_UPDATE, update);
}

void ShopGiftModel::RemoveDiamondGiftBagInfo(int id) {
  HOTFIX(this, id);
  m_DiamondGiftBagInfoDict.erase(id);
  // The map and the advertised bag are separate owners; without this, a removed bag would still be
  // advertised.
  if (PushDiamondGiftBagInfo && PushDiamondGiftBagInfo->Id == id) PushDiamondGiftBagInfo = nullptr;
}

void ShopGiftModel::CSBuyDiamondGiftbag(int giftId) {
  HOTFIX(nullptr, giftId);
  msg::CSBuyDiamondGiftbag request;
  request.setSn(giftId);
  Net::Send(request, true);
}

void ShopGiftModel::OnSCBuyDiamondGiftbag(const msg::SCBuyDiamondGiftbag& reply) {
  HOTFIX(nullptr, reply);
  if (reply.getRet() != 0) {
    LogError("购买钻石礼包失败：{}", reply.getRet());
    WindowManager::ShowWindow(
        WindowType::Window_TwiceNotarize,
        TwiceNotarizeParam{
            .TitleID = Tr("shop_main_ui_title_001"),
            .InfoID = *RefusalKey(reply.getRet()) ? Tr(RefusalKey(reply.getRet())) : "",
            .OKID = kOkKey,
            .OpenType = OpenTwiceNotarizeType::OneOK});
    return;
  }
  // Without a row there is no title, so no reward box is shown; the purchase is still reported to
  // the analytics below.
  if (const auto row = ConfGiftBag::Get(reply.getSn())) {
    ShowRewardBox({.FromType = FromType::FROM_DIAMOND_GIFT_BAG,
                   .TitleText = Tr(row->name),
                   .DDropInfo = reply.dropinfo()});
  }
  DataCollectionManager::Instance().GiftBagBuyCollection(reply.getSn());
}

bool DiamondGiftBagInfo::IsSoldOut() const {
  HOTFIX_RETURN(this);
  // A limit of 3 with 2 bought leaves 1, so the bag is still on sale. A missing row gives a limit
  // of 0 and counts as sold out.
  return BuyMaxNum() - BuyNum < 1;
}

void ShopGiftModel::SetDiamondGiftBagInfo(GiftBag bag) {
  HOTFIX(this, bag);
  // Adds the bag or replaces the one with its id. std::move is only a cast here: the pointer is
  // moved by the assignment itself, after bag->Id has been read for the key.
  m_DiamondGiftBagInfoDict[bag->Id] = std::move(bag);
}
