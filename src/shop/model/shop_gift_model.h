// The diamond gift bags: gift bags sold for gems, which the server offers for a while each. The
// model keeps the offer, chooses the bag that the gift bag button advertises and buys one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/icons/icon_type.h"
#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

struct ConfGiftBag;
struct ConfGiftDrop;

// One offered bag: the server's record joined with its rows. Never changed once built, so that a
// window may hold one while a newer record replaces it.
struct DiamondGiftBagInfo {
  int Id = 0;
  int BuyNum = 0;
  int EndTime = 0;  // Server seconds.
  Ptr<const ::ConfGiftBag> m_ConfGiftBag;

  void SetDiamondGiftBagInfo(const msg::DShopGiftBag& record);

  Ptr<const ::ConfGiftBag> ConfGiftBag() const { return m_ConfGiftBag; }
  // Bags of 1 and 2 may be advertised; the lists go by this.
  int Priority() const;
  int BuyMaxNum() const;
  bool IsSoldOut() const;
  Ptr<const ::ConfGiftDrop> ConfGiftDrop() const;
  // One line per possible drop with its chance, numbered by its place.
  std::string DropDesc1() const;
  // The kind of icon under which the bag's picture is found: a token, a troop, a hero's kind or,
  // failing those, an item.
  IconType IconSpriteType() const;
};

using GiftBag = std::shared_ptr<const DiamondGiftBagInfo>;

class ShopGiftModel final : public Singleton<ShopGiftModel> {
 public:
  // By priority.
  std::vector<GiftBag> GetDiamondGiftBagInfos() const;
  bool IsOpen() const { return !m_DiamondGiftBagInfoDict.empty(); }

  GiftBag PushDiamondGiftBagInfo;

  // Asks for the whole offer, which arrives as SCUserShopInfo. Its body is the script layer's:
  // without one nothing is asked.
  static void CSUserShopInfo();
  void OnSCUserShopInfo(const msg::SCUserShopInfo& info);
  void OnSCUserShopDiamondGiftbagUpdate(const msg::SCUserShopDiamondGiftbagUpdate& update);
  // The caller has checked the gems.
  static void CSBuyDiamondGiftbag(int giftId);
  static void OnSCBuyDiamondGiftbag(const msg::SCBuyDiamondGiftbag& reply);

 private:
  static GiftBag Build(const msg::DShopGiftBag& record);
  void SetDiamondGiftBagInfo(GiftBag bag);
  void RemoveDiamondGiftBagInfo(int id);

  std::map<int, GiftBag> m_DiamondGiftBagInfoDict;
};
