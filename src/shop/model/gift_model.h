// The limited offers that the server grants the player, each a row of the Sell table, with the
// avatar stalls and the first-purchase gift. An offer that becomes known queues its pop-up.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "protocol/common.pb.h"
#include "protocol/shop.pb.h"
#include "shop/model/gift_type.h"

struct ConfSell;

class GiftModel final : public Singleton<GiftModel> {
 public:
  using Offer = std::optional<msg::DGiftInfo>;
  using Offers = std::vector<msg::DGiftInfo>;

  Offer GetGift(int sn) const;
  // The first of its kind that came.
  Offer GetGift(GiftType type) const;
  Offer GetGiftByTypeValue(int type) const;
  // By priority.
  Offers GetGiftInfoList(int type, std::optional<int> subtype = std::nullopt) const;
  Offers GetGiftInfoList(GiftType type) const;
  // For the two sides of the main screen.
  Offers GetLeftGift() const;
  Offers GetRightGift() const;
  // The sale numbers that the server wants shown, ascending.
  std::vector<int> GetShowGiftList(int type) const;
  std::vector<int> GetShowGiftListBysubtype(int type, std::optional<int> subtype) const;
  // The server's, or else the best that the tables promise, built once.
  std::optional<msg::DDropInfo> GetGiftDrop(int sn) const;

  // Offers that are announced, and when each opens in milliseconds; 0 for any other.
  std::vector<int> GetWillOpenSnList() const;
  int64_t GetWillOpenGiftTime(int sn) const;

  // By location.
  const std::vector<msg::DAvatarGiftInfo>& AvatarGiftInfos() const { return m_AvatarGiftInfos; }
  Ptr<const msg::DAvatarGiftInfo> AvatarGiftInfo1() const;
  Ptr<const msg::DAvatarGiftInfo> AvatarGiftInfo2() const;

  void OnSCGiftInit(const msg::SCGiftInit& init);
  void OnSCGiftUpdate(const msg::SCGiftUpdate& update);
  void OnSCGiftWillOpenInit(const msg::SCGiftWillOpenInit& init);
  void OnSCAvatarGiftUpdate(const msg::SCAvatarGiftUpdate& update);
  void OnSCBuyAvatarGift(const msg::SCBuyAvatarGift& reply) const;
  void OnSCFirstPayGiftUpdate(const msg::SCFirstPayGiftUpdate& update);
  static void OnSCObtainFirstPayGift(const msg::SCObtainFirstPayGift& reply);

  static void ClearData();

  Offers giftDict;  // In the order they came.
  std::vector<int> giftShowList;
  std::map<int, std::vector<int>> giftShowInfosPlusDic;  // By kind; it overrules the flat list.
  bool alreadyFirstPay = false;
  std::vector<int> getRewardList;
  int MainUILeftGiftCount = 0;

 private:
  Offers Where(FunctionRef<bool(const ConfSell&)> matches) const;
  Ptr<const msg::DAvatarGiftInfo> AvatarGift(int (msg::DAvatarGiftInfo::*field)() const,
                                             int value) const;
  void TakeShowLists(const auto& message);

  // None until the first announcement.
  std::optional<std::map<int, int64_t>> willOpenGiftDict;
  // The rewards built from the tables, for offers that carry none.
  mutable std::map<int, msg::DDropInfo> giftDropDict;
  std::vector<msg::DAvatarGiftInfo> m_AvatarGiftInfos;
};
