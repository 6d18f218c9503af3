// Gift chains: series of gift offers that the server moves on step by step. The model holds the
// step on offer in each chain, and the queue pops each newly pushed step up on a screen that its
// chain allows.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "protocol/gifts.pb.h"

struct ConfGiftChainGifts;

// Windows bring a step up to date from the gift offers, so the list, the index and the windows
// share each record.
using GiftChainStep = std::shared_ptr<msg::DGiftChainInfo>;

class CustomizedGiftPackageModel final : public Singleton<CustomizedGiftPackageModel> {
 public:
  void SCGiftChain(const msg::SCGiftChain& msg);
  void SCGiftChainUpdate(const msg::SCGiftChainUpdate& msg);

  // The first record object that ever came for the gift, with the contents of the latest.
  GiftChainStep GetGiftChainInfoByID(int giftSn) const;
  // A step whose gift is on offer.
  bool ContainCustomizedGiftPackage() const;
  bool GiftChainHasData() const { return received_ && !infos.empty(); }
  bool HasFullList() const { return received_; }

  // The working list, in the server's order.
  std::vector<GiftChainStep> infos;

 private:
  void Index(const GiftChainStep& step);

  bool received_ = false;
  std::map<int, GiftChainStep> dicGiftChain;
};

class CustomizedGiftPackageMessageQueue final
    : public Singleton<CustomizedGiftPackageMessageQueue> {
 public:
  void AddMessage(int id, int sn, bool isCheck);
  // As AddMessage for each (gift, step) pair, with one check at the end.
  void AddMessages(std::span<const std::pair<int, int>> steps);
  // Looks, two frames from now, whether the first waiting step may pop up.
  void CheckMessageQueue();
  void RemoveMessage(int type);
  void ClearData();
  // Opens the reveal window of the step.
  static bool MessageTip(int type, int id);
  static bool CheckUIShowState(int pushType);

  static bool IsMainCity();
  static bool IsWorldMap();
  static bool IsDesignateMapView();
  static bool IsQuestMap();
  static bool IsDesignateQuestMapView();

  const std::vector<int>& Waiting() const { return messageList; }

 private:
  void Pass();

  std::vector<int> messageList;
  std::map<int, Ptr<const ConfGiftChainGifts>> messageDataDict;
  std::set<int> delayList;
};

// One reward line of a gift chain step.
struct CustomizedGiftPackageDropData {
  int type = 0;
  int amountType = 0;
  int amount = 0;
  float scale = 0.9F;
};

// The lines of a drop: gems, food, iron, recruits and experience, then the bonus list.
std::vector<CustomizedGiftPackageDropData> DropLines(const std::optional<msg::DDropInfo>& drop);

// Whether a screen state allows an offer to be presented.
class GiftPackageExhibitCustomized final : public Singleton<GiftPackageExhibitCustomized> {
 public:
  enum class ExhibitTYpe { NONE, HOME_SCREEN, CustomizedGiftPackage };

  static bool IsCanExhibit(ExhibitTYpe type);
  static bool CheckState(int type);
  static bool CheckStateWindow(int type);

  // Bodies, if any, are the script layer's; the client calls none of them.
  static void CheckShowMessage();
  static void AddMessage();
  static void Show();
};
