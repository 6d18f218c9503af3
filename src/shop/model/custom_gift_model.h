// Custom packages: store packages whose rewards the player picks, one per slot, from pools that
// grow with the player's progress. The server runs them as activities of stages, one activity of
// each kind; the client only learns of a choice or a purchase from the server's updates.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "protocol/gifts.pb.h"
#include "shop/model/gift_type.h"
#include "shop/model/shop_gems_item.h"

struct ConfCustomPackage;
struct ConfCustomPackageStage;

// One package of an activity, with the player's choice.
class CustomGift {
 public:
  static constexpr int kSlots = 3;

  explicit CustomGift(int sn) { SetValue(sn); }

  void SetValue(int sn);
  void RefreshData();
  // The candidates of a pool that the player's stronghold and campaign have reached.
  static std::vector<Ptr<const ConfCustomPackage>> GetAvailableItemPool(
      const std::vector<int>& pool);

  bool AllFilled() const;
  const std::vector<Ptr<const ConfCustomPackage>>& GetDropList(int index) const;
  std::string Price() const;
  bool CanBuy() const { return LimitBuyCount != 0; }
  // The slots that the player chooses, besides the fixed reward.
  int Slots() const;
  int Choice(int slot) const { return slot >= 0 && slot < kSlots ? sells[slot] : 0; }

  int Sn = 0;
  int LimitBuyCount = 0;
  ShopPackage shopGemsItem;
  int FixedDropId = 0;
  Ptr<const ConfCustomPackageStage> conf;
  msg::DCustomPackageInfo dCustomGift;
  std::array<int, kSlots> sells{};  // The chosen ConfCustomPackage of each slot; 0 for none.
  std::array<std::vector<Ptr<const ConfCustomPackage>>, kSlots> dropLists;
};

using CustomGiftPtr = std::shared_ptr<CustomGift>;

class CustomActivityData {
 public:
  CustomActivityData(int sn, int64_t endTime) : EndTime(endTime), SN(sn) {}

  int64_t RemainTime() const;
  std::string RemainTimeString() const;
  bool IsInTime() const;
  bool IsOpen() const;

  void InitCustomGiftData(const std::vector<msg::DCustomPackageInfo>& infos);
  void UpdateCustomGiftData(const msg::DCustomPackageInfo& giftItem);
  void RefreshGiftConfig();
  // Sends the choice; the saved one comes back in an update.
  void ConfirmDIY(const CustomGift& gift,
                  const std::array<int, CustomGift::kSlots>& posDataCache) const;
  void ClearData();

  int64_t EndTime = 0;  // Server milliseconds.
  int SN = 0;
  std::vector<CustomGiftPtr> Gifts;  // By stage priority.

 private:
  static CustomGiftPtr NewGift(const msg::DCustomPackageInfo& record);
  void Place(CustomGiftPtr gift);
};

class CustomGiftModel final : public Singleton<CustomGiftModel> {
 public:
  std::shared_ptr<CustomActivityData> GetCustomActivityData(GiftType giftType) const;

  void OnSCCustomPackageInit(const msg::SCCustomPackageInit& msg);
  void OnSCCustomPackageUpdate(const msg::SCCustomPackageUpdate& msg);
  static void OnSCChoosePackage(const msg::SCChoosePackage& msg);
  void ClearData();

 private:
  std::map<int, std::shared_ptr<CustomActivityData>> customActivityDataDic;
};
