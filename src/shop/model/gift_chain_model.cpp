/*
 * Stores the chain steps that the server sends and turns new ones into pop-ups. A full list or an
 * update fills the working list and the index by gift; an update also hands its new offers to the
 * queue. The queue waits two frames, tests whether the screen suits the first waiting step, and
 * opens one reveal window per pass. The rest turns a drop into reward lines and answers whether a
 * screen state lets an offer appear. Those tests share the small helpers at the top, which read
 * the guide, the open screens and the current window.
 */
#include "shop/model/gift_chain_model.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "config/tables/conf_gift_chain_gifts.h"
#include "core/guide_facts.h"
#include "engine/scene/routine.h"
#include "script/hot_fix.h"
#include "shop/model/gift_model.h"
#include "ui/framework/window_manager.h"

namespace {

enum Kind { kToken = 1, kExperience = 101 };
// These go into a line's amountType, while its type stays kToken, so experience is told from gems
// by 101 against 1.
enum Token { kGem = 1, kFood = 2, kIron = 3, kRecruit = 4, kExp = 101 };
constexpr int kPassFrames = 2;

bool IsGuide() { return GuideFacts::Instance().IsGuide(); }
// A negative current window means that none is open.
bool NoWindow() { return WindowManager::CurrentWindow() < 0; }

bool AnyScreen(std::initializer_list<int> screens) {
  return std::ranges::any_of(screens, [](int id) { return ScreenManager::IsOpen(id); });
}

bool OnSeasonMap() {
  return AnyScreen({ScreenType::SELECT_GATE, ScreenType::SELECT_GATE_S2, ScreenType::SELECT_GATE_S3,
                    ScreenType::SELECT_GATE_S4, ScreenType::SELECT_GATE_S5});
}

bool AtHome() { return !IsGuide() && ScreenManager::IsOpen(ScreenType::HOME_SCREEN) && NoWindow(); }

// The pop-ups of offers that present themselves; the others wait for the home screen.
constexpr int kSelfPresented[] = {10,   20,   30,   40,   41,   45,   47,   50,   53,  55,  56,
                                  57,   58,   59,   60,   70,   80,   90,   100,  110, 120, 121,
                                  130,  140,  150,  151,  153,  160,  165,  170,  180, 190, 191,
                                  200,  201,  202,  203,  210,  211,  212,  213,  214, 220, 1010,
                                  1020, 1030, 1040, 1050, 1072, 1073, 1074, 1075, 1076};

}  // namespace

// ---- The steps

void CustomizedGiftPackageModel::SCGiftChain(const msg::SCGiftChain& msg) {
  HOTFIX(this, msg);
  // Set even when the list turns out empty: HasFullList then holds while GiftChainHasData does
  // not.
  received_ = true;
  // Only the list is emptied. The index keeps its records, so a window that holds one from before
  // still sees it brought up to date by Index below.
  infos.clear();
  for (const msg::DGiftChainInfo& record : msg.getInfos()) {
    infos.push_back(std::make_shared<msg::DGiftChainInfo>(record));
    Index(infos.back());
  }
}

// The index keeps the first record of each gift, which windows hold on to, and takes the later
// records' contents into it: a pop-up opened from the index then counts what is bought since.
void CustomizedGiftPackageModel::Index(const GiftChainStep& step) {
  HOTFIX(this, step);
  // try_emplace leaves a record that is already there. If the first came with count 0 and a later
  // one has count 1, the first object stays in the index and now reads 1, while the list holds the
  // later object. The pointer test skips copying a record onto itself.
  const auto [at, added] = dicGiftChain.try_emplace(step->getGiftSn(), step);
  if (!added && at->second != step) *at->second = *step;
}

void CustomizedGiftPackageModel::SCGiftChainUpdate(const msg::SCGiftChainUpdate& msg) {
  HOTFIX(this, msg);
  // An update before the full list starts it.
  received_ = true;
  std::unordered_map<int, size_t> held;  // Where each gift's step is in the list.
  // Should a gift be in the list twice, its first place counts.
  for (size_t i = 0; i < infos.size(); ++i) held.try_emplace(infos[i]->getGiftSn(), i);
  std::vector<std::pair<int, int>> popUps;
  for (const msg::DGiftChainInfo& record : msg.getInfos()) {
    auto step = std::make_shared<msg::DGiftChainInfo>(record);
    // The size is read before the push below, so it is the place the new step will take. A second
    // record of the same gift in this message finds it there and replaces it.
    const auto [at, added] = held.try_emplace(record.getGiftSn(), infos.size());
    // A step the player has just bought, in its pop-up or in the chain's window, comes back with
    // its count raised (or already raised there from the gift's own update): it is no new offer,
    // and popping it up again would only put it under the player's next tap.
    const bool bought = !added && record.getPurchaseCount() > 0 &&
                        record.getPurchaseCount() >= infos[at->second]->getPurchaseCount();
    // The purchase test above must come first, because this overwrites the held record that it
    // compares with. A held count of 1 and a record with 1 or 2 is a purchase; a record with 0 is
    // a new offer. The cast gives both branches the type void.
    added ? infos.push_back(std::move(step)) : static_cast<void>(infos[at->second] = step);
    // The gift's number identifies the message in the queue; the step's own number finds its table
    // row.
    if (!bought) popUps.emplace_back(record.getGiftSn(), record.getSn());
  }
  // One look at the queue shows the first step that may pop up; the reveal window then holds the
  // others back until it closes.
  CustomizedGiftPackageMessageQueue::Instance().AddMessages(popUps);
  // Runs after the list is final, so a gift named twice is indexed with its last record. The
  // lookup cannot fail, as the loop above gave each of these gifts a place. The queue looks two
  // frames later at the earliest, when the index is already current.
  for (const msg::DGiftChainInfo& record : msg.getInfos()) {
    Index(infos[held.at(record.getGiftSn())]);
  }
}

GiftChainStep CustomizedGiftPackageModel::GetGiftChainInfoByID(int giftSn) const {
  HOTFIX_RETURN(this, giftSn);
  const auto found = dicGiftChain.find(giftSn);
  return found == dicGiftChain.end() ? nullptr : found->second;
}

bool CustomizedGiftPackageModel::ContainCustomizedGiftPackage() const {
  HOTFIX_RETURN(this);
  // Being in the list is not enough: the gift model must still hold the step's gift.
  return received_ && std::ranges::any_of(infos, [](const GiftChainStep& step) {
           return GiftModel::Instance().GetGift(step->getGiftSn()).has_value();
         });
}

// ---- The queue

void CustomizedGiftPackageMessageQueue::AddMessage(int id, int sn, bool isCheck) {
  HOTFIX(this, id, sn, isCheck);
  // A gift that already waits keeps its place and its first row, even if this call names another
  // step. A step without a table row is not queued.
  if (std::ranges::find(messageList, id) == messageList.end()) {
    if (const auto row = ConfGiftChainGifts::Get(sn)) {
      messageList.push_back(id);
      messageDataDict[id] = row;
    }
  }
  if (isCheck) CheckMessageQueue();
}

void CustomizedGiftPackageMessageQueue::AddMessages(std::span<const std::pair<int, int>> steps) {
  HOTFIX(this, steps);
  // A set of the waiting gifts spares a search through the list for each step; adding to it below
  // also drops repeats within the batch.
  std::unordered_set<int> queued(messageList.begin(), messageList.end());
  for (const auto& [id, sn] : steps) {
    if (queued.contains(id)) continue;
    if (const auto row = ConfGiftChainGifts::Get(sn)) {
      messageList.push_back(id);
      messageDataDict[id] = row;
      queued.insert(id);
    }
  }
  // Checks even if nothing was queued, which gives steps that were waiting already another chance.
  // An empty batch does nothing.
  if (!steps.empty()) CheckMessageQueue();
}

void CustomizedGiftPackageMessageQueue::CheckMessageQueue() {
  // During the guide the check is dropped, not postponed: the steps stay queued until some later
  // call checks again.
  if (IsGuide()) return;
  StartRoutine(Owner::Forever(), [this]() -> Routine {
    for (int frame = 0; frame < kPassFrames; ++frame) co_await NextFrame();
    Pass();
  });
}

void CustomizedGiftPackageMessageQueue::Pass() {
  HOTFIX(this);
  // The list may have been emptied during the two frames of waiting.
  if (messageList.empty()) return;
  const int first = messageList.front();
  const auto row = messageDataDict.find(first);
  if (row == messageDataDict.end() || !row->second) return;
  // The step stays at the head when the screen does not suit it, and holds back those behind it
  // until a later check.
  if (!CheckUIShowState(row->second->pushType)) return;
  while (!messageList.empty()) {
    const int id = messageList.front();
    const auto data = messageDataDict.find(id);
    const int group = data != messageDataDict.end() && data->second ? data->second->group : 0;
    // Lives to the end of this turn of the loop, so it is in force while MessageTip opens the
    // window.
    const WindowNavigator::Unasked unasked;
    // Here a window has opened, and the pass ends so that one pass never opens two. Otherwise the
    // step leaves the list and the next is tried.
    if (MessageTip(group, id)) {
      messageDataDict.erase(id);
      std::erase(messageList, id);
      return;
    }
    std::erase(messageList, id);
    delayList.insert(id);
  }
}

// The argument is matched against the queued gift numbers, not against a group or a push type.
void CustomizedGiftPackageMessageQueue::RemoveMessage(int type) {
  HOTFIX(this, type);
  std::erase(messageList, type);
  messageDataDict.erase(type);
}

void CustomizedGiftPackageMessageQueue::ClearData() {
  HOTFIX(this);
  messageList.clear();
  messageDataDict.clear();
}

bool CustomizedGiftPackageMessageQueue::MessageTip(int type, int id) {
  HOTFIX_RETURN(nullptr, type, id);
  WindowManager::ShowWindow(WindowType::Window_CommonRevealGiftPackage, Payload::List{type, id});
  return true;
}

// Each value from 1 to 3 allows what the one below it allows and more; any above 3 switches to the
// quest screens. The home screen suits all positive values. With the chapter window open over a
// season map, for example, 3 passes through IsDesignateMapView, while 1 fails.
bool CustomizedGiftPackageMessageQueue::CheckUIShowState(int pushType) {
  HOTFIX_RETURN(nullptr, pushType);
  if (pushType <= 0) return false;
  if (pushType == 1) return IsMainCity();
  if (pushType == 2) return IsWorldMap() || IsMainCity();
  if (pushType == 3) return IsDesignateMapView() || IsWorldMap() || IsMainCity();
  return IsDesignateQuestMapView() || IsQuestMap() || IsMainCity();
}

bool CustomizedGiftPackageMessageQueue::IsMainCity() {
  HOTFIX_RETURN(nullptr);
  return AtHome();
}

bool CustomizedGiftPackageMessageQueue::IsWorldMap() {
  HOTFIX_RETURN(nullptr);
  return !IsGuide() && OnSeasonMap() && NoWindow();
}

// Needs both the map and its chapter window, where IsWorldMap needs the map with no window.
bool CustomizedGiftPackageMessageQueue::IsDesignateMapView() {
  HOTFIX_RETURN(nullptr);
  return !IsGuide() && OnSeasonMap() &&
         WindowManager::CurrentWindow() == WindowType::Window_ChapterInfo;
}

bool CustomizedGiftPackageMessageQueue::IsQuestMap() {
  HOTFIX_RETURN(nullptr);
  return !IsGuide() && ScreenManager::IsOpen(ScreenType::SCREEN_QUEST) && NoWindow();
}

// Goes by the current window alone, whatever screen lies beneath it.
bool CustomizedGiftPackageMessageQueue::IsDesignateQuestMapView() {
  HOTFIX_RETURN(nullptr);
  const int current = WindowManager::CurrentWindow();
  return !IsGuide() &&
         (current == WindowType::Window_RadodivTowerInfo ||
          current == WindowType::Window_MonthRaceInfo || current == WindowType::Window_QuestInfo);
}

// ---- Reward lines

std::vector<CustomizedGiftPackageDropData> DropLines(const std::optional<msg::DDropInfo>& drop) {
  // Amounts of zero or less give no token line, but bonuses are copied as they come. A drop of 50
  // gems, no food and 20 experience gives {1, 1, 50} and {1, 101, 20}, then the bonuses.
  std::vector<CustomizedGiftPackageDropData> lines;
  if (!drop) return lines;
  const auto token = [&](int64_t amount, int id) {
    if (amount > 0) lines.push_back({kToken, id, static_cast<int>(amount)});
  };
  token(drop->getDiamond(), kGem);
  token(drop->getFood(), kFood);
  token(drop->getIron(), kIron);
  token(drop->getFarmer(), kRecruit);
  token(drop->getExp(), kExp);
  for (const msg::DBonus& bonus : drop->getBonus())
    lines.push_back({bonus.getType(), bonus.getAmountType(), bonus.getAmount()});
  return lines;
}

// ---- Screen states

bool GiftPackageExhibitCustomized::IsCanExhibit(ExhibitTYpe type) {
  HOTFIX_RETURN(nullptr, type);
  return type == ExhibitTYpe::HOME_SCREEN && AtHome();
}

bool GiftPackageExhibitCustomized::CheckState(int type) {
  HOTFIX_RETURN(nullptr, type);
  // A listed type is refused on every screen, the home screen included: 45 gets false, while 46,
  // which is not listed, depends on AtHome.
  if (std::ranges::find(kSelfPresented, type) != std::end(kSelfPresented)) return false;
  return AtHome();
}

bool GiftPackageExhibitCustomized::CheckStateWindow(int type) {
  HOTFIX_RETURN(nullptr, type);
  if (type == 0) return AtHome();
  if (type == 1) {
    return !IsGuide() &&
           AnyScreen(
               {ScreenType::SELECT_GATE, ScreenType::SELECT_GATE_S2, ScreenType::SELECT_GATE_S3}) &&
           NoWindow();
  }
  return false;
}

void GiftPackageExhibitCustomized::CheckShowMessage() { HOTFIX(nullptr); }

void GiftPackageExhibitCustomized::AddMessage() { HOTFIX(nullptr); }

void GiftPackageExhibitCustomized::Show() { HOTFIX(nullptr); }
