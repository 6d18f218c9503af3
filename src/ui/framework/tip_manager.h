// The small panels that float above the windows: toasts, one-button dialogs, and the tips that
// explain what was tapped. Each kind has one panel, made on first use and then kept.
//
//   TipManager::ShowErrorTip("bag_is_full");
//   TipManager::ShowCommonTip(Tr("food"), Tr("food_desc"), icon_->WorldPosition());
//
// Positions are world positions. Features supply their own panels through tip_panels.h.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "protocol/messages_fwd.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/tips_type.h"

struct HeroData;
struct ItemData;
class TalentTreeLogic;
struct ConfSkill;
struct ConfTalentGrid;

// Where an item tip is shown from.
enum class PageTipType { Common, Inventory, EditTeam };

class TipManager final : public SimpleSingleton<TipManager> {
 public:
  using Text = const std::string&;
  using Ids = const std::vector<int>&;
  using Hero = std::shared_ptr<HeroData>;

  // Leaves the panel's vertical pivot as it was.
  static constexpr float kKeepPivot = 0.5F;

  // --- Slots ---

  // Makes the slot's panel, hidden, unless it exists. A template that fails leaves the slot empty.
  static void addUIElement(int ID, std::string_view pathName, LayerType layerType);
  static const std::map<int, Ref<Node>>& uiMap() { return Instance().panels_; }
  // Empty until the slot is first used.
  static Ref<Node> Panel(int slot);
  static bool IsShown(int slot);
  // The click catcher; empty until a tip first needs it.
  static Ref<Node> TipBack() { return Instance().catcher_; }

  // Where a tip that points at something may lie: the screen, clear of its notch, in canvas units.
  static Rect OnScreenArea();
  // The panel's canvas rectangle at its full size, which a panel that pops in reaches a moment
  // later.
  static Rect FullSizeRect(Node& panel);
  // Moves the panel in by as much as it stands out of that area.
  static void KeepOnScreen(Node& panel);

  // Spares only a dialog that the player may not dismiss.
  static void HideAllTips();
  // A press on the click catcher closes every tip and then goes on to what lies beneath. Until its
  // release has gone there too, the tips it closed are known, so that the button that opened one
  // lets it close rather than opening it again.
  static void HideAllTipsForPress();
  static bool ClosedByThePress(int slot);
  static void EndPress() { Instance().closed_by_press_.clear(); }

  // --- Toasts. Each kind drops one that comes within a second of the last. ---

  static void ShowErrorTip(Text errorID, float tipHeight = 0, bool isKey = true);
  static void HideErrorTip() { Hide(TipsType::ErrorTips); }
  // An `img` of "2" shows the mine war's energy, any other the campaign's.
  static void ShowRevertEnergyTip(Text errorID, Text numtext, Text img, float tipHeight = 0,
                                  bool isKey = true);
  static void HideRevertEnergyTip() { Hide(TipsType::RevertEnergyTips); }
  static void ShowUseItemTip(Text iconName, Text numText, float tipHeight = 0);
  static void HideUseItemTip() { Hide(TipsType::UseItemTips); }

  // --- Dialogs. Texts are keys or ready texts. The button only runs `callBack`, which is what
  // hides the dialog; with `isClose` the player can also dismiss it. ---

  static void Dialog(Text title, Text msg, Text btn, Action callBack, bool isClose);
  static void HideDialog() { Hide(TipsType::Dialog); }
  static void SystemDialog(Text title, Text msg, Text btn, Action callBack, bool isClose);
  static void HideSystemDialog() { Hide(TipsType::SystemDialog); }

  // --- Indicators ---

  static void WifiTips() { Activate(TipsType::WifiTips); }
  static void HideWifiTips() { Hide(TipsType::WifiTips); }
  static void WaitTips() { Activate(TipsType::WaitTips); }
  static void HideWaitTips() { Hide(TipsType::WaitTips); }

  // --- Texts, already localised ---

  static void ShowCommonTip(Text title, Text info, Vec2 position, float Pivot = kKeepPivot,
                            bool autoAdjust = false);
  static void ShowBigCommonTip(Text title, Text info, Vec2 position);
  static void ShowFamilyTip(Text title, Text info, Vec2 position);
  static void ShowBottomAnchorTip(Text title, Text info, Vec2 position);
  static void ShowAllianceTip(Text title, Text desc, Vec2 position);
  static void ShowSummonTip(Text title, Text info, Text title2, Text info2, Text title3, Text info3,
                            Vec2 position, float Pivot = kKeepPivot);
  static void ShowDropProbabilityTip(Text title, Text info1, Text info2, Vec2 position,
                                     float Pivot = kKeepPivot);

  // --- Items and rewards ---

  static void ShowItemTip(std::shared_ptr<ItemData> itemData, Vec2 position, int itemsn = 0,
                          bool istask = false, PageTipType type = PageTipType::Common);
  static void HideItemTip() { Hide(TipsType::ItemTips); }
  static void HeadItemTips(int sn, Vec2 position, int effectId = 0);
  static void HideHeadItemTips() { Hide(TipsType::HeadItemTips); }
  static void ShowMissionBoxTip(Text title, Vec2 position, Action callBack,
                                float Pivot = kKeepPivot, int diamond = 0);
  static void HideMissonBosTip() { HideWithCatcher(TipsType::MissionBoxTips); }
  static void ShowBTBlessTip(Text title, Vec2 position, float Pivot = kKeepPivot);
  static void HideBTBlessTip() { Hide(TipsType::BlessTips); }

  // --- Skills and talents ---

  static void ShowBigSkillTip(Text skillName, Ids confImpactIDs, int skillLevel, Vec2 position,
                              bool istask = false, Hero heroData = nullptr);
  static void ShowBigSkillTip2(const ConfSkill& confSkill, int skillLevel, Vec2 position,
                               bool istask = false, Hero heroData = nullptr);
  static void ShowSmallSkillTip(Text skillName, Ids confImpactIDs, int skillLevel, Vec2 position,
                                Hero heroData = nullptr);
  static void ShowMonsterBigSkillTip(Text monsterName, Text skillName, Ids confImpactIDs,
                                     int skillLevel, Vec2 position, int monsterAtk);
  static void ShowTalentInfoTip(Vec2 pos, const ConfTalentGrid& confTalentGrid,
                                std::shared_ptr<TalentTreeLogic> talentTreeLogic, bool isActive,
                                bool mutexIsActive, bool preIsActive);
  static void HideTalentInfoTip() { HideWithCatcher(TipsType::TalentInfoTips); }
  static void ShowTalentItemTip(Vec2 pos);
  static void HideTalentItemTip() { HideWithCatcher(TipsType::TalentItemTips); }

  // --- Menus ---

  static void ShowChatTip(Vec2 position, const msg::DPelChatMessageInfo& itemData);
  static void HideChatTip() { HideWithCatcher(TipsType::ChatTips); }
  static void ShowChatSetTip(Vec2 position);
  static void HideChatSetTip() { HideWithCatcher(TipsType::ChatSetTips); }
  static void ShowChatEmoji(Vec2 position);
  static void HideChatEmoji() { HideWithCatcher(TipsType::ChatEmoji); }
  static void ShowAllianceChatSetTip(Vec2 position);
  static void HideAllianceChatSetTip() { Hide(TipsType::AllianceChatSetTips); }
  static void ShowQuestMenuTips(Vec2 position, Action first, Action second, Action third);
  static void HideQuestMenuTips() { Hide(TipsType::QuestMenuTips); }
  static void ShowAllianceWarMenuTips(Vec2 position, Action first, Action second, Action third);
  static void HideAllianceWarTips() { Hide(TipsType::AllianceWarMenuTips); }

 private:
  // Each gives the panel, or nothing when it cannot be made.
  static Ref<Node> Activate(int slot);
  static Ref<Node> Show(int slot, const auto& fill, const auto&... args);
  static Ref<Node> ShowPivoted(int slot, float pivot, const auto& fill, const auto&... args);

  static void Hide(int slot);
  static void HideWithCatcher(int slot);
  static void ShowTipsPostEvent();

  std::map<int, Ref<Node>> panels_;
  Ref<Node> catcher_;
  std::vector<int> closed_by_press_;
  bool dialog_is_dismissible_ = true;
};
