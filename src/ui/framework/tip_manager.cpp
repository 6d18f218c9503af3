/*
 * Shows each kind of tip in a panel that is made once for its slot and then reused. The public
 * calls pick a slot and a filling from TipPanels and meet in ShowPivoted, which activates the
 * panel, fills it and, if it points at something, brings up the click catcher and moves the panel
 * onto the screen. Closing goes through Hide, which runs the slot's hook before the panel is
 * deactivated. The panels, the catcher, the tips closed by the present press and the dialog's flag
 * live in the one shared instance.
 */
#include "ui/framework/tip_manager.h"

#include <algorithm>

#include "assets/asset_resource_manager.h"
#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/controls/button.h"
#include "engine/graphics/screen.h"
#include "ui/framework/notch.h"
#include "ui/framework/tip_panels.h"

namespace {

TipPanels& Panels() { return TipPanels::Instance(); }

}  // namespace

// A tip that points at something lies wholly on the screen, clear of its notch: it moves in by as
// much as it stands out and otherwise keeps the place its panel chose.
Rect TipManager::OnScreenArea() {
  const Notch& notch = Service<Notch>();
  // Canvas coordinates have their origin at the centre: a screen of 1080 by 1920 spans -540 to 540
  // and -960 to 960, and a notch of 80 at the top lowers the upper edge to 880.
  Rect area{-ScreenSize() * 0.5F, ScreenSize() * 0.5F};
  if (notch.present) {
    area.min.y += notch.bottom;
    area.max.y -= notch.top;
  }
  return area;
}

Rect TipManager::FullSizeRect(Node& panel) {
  const Vec2 scale = panel.Scale();
  // A panel that is popping in may be measured while still small, so it is set to full scale just
  // for the reading and then gets its present scale back.
  panel.SetScale(1);
  const Rect rect = panel.CanvasRect();
  panel.SetScale(scale);
  return rect;
}

void TipManager::KeepOnScreen(Node& panel) {
  const Ref<Node> parent = panel.Parent();
  if (!parent) return;
  const Vec2 shift = ShiftInto(FullSizeRect(panel), OnScreenArea());
  if (shift == Vec2{}) return;
  // The shift is in canvas units but Position is in the parent's, so it is converted first. Under
  // a parent drawn at twice the size, a shift of 10 moves the panel by 5. It is converted as a
  // vector because it is a distance, not a place.
  panel.SetPosition(panel.Position() + parent->ToCanvas().Inverse().ApplyToVector(shift));
}

// --- Slots ---

void TipManager::addUIElement(int ID, std::string_view pathName, LayerType layerType) {
  if (Panel(ID)) return;
  const Ref<Node> panel = InstantiateUI(pathName, LayerManager::GetLayerContainer(layerType));
  // A failed template is not stored, so the next use of the slot tries again.
  if (!panel) return;
  panel->SetActive(false);
  Instance().panels_[ID] = panel;
}

Ref<Node> TipManager::Panel(int slot) {
  const auto found = uiMap().find(slot);
  return found == uiMap().end() ? nullptr : found->second;
}

bool TipManager::IsShown(int slot) {
  const Ref<Node> panel = Panel(slot);
  return panel && panel->IsActive();
}

// Makes the panel on first use, brings it to the front and shows it, without filling it. The
// indicators call this directly, since they have nothing to fill in.
Ref<Node> TipManager::Activate(int slot) {
  const TipRow& row = TipRow::Of(slot);
  const bool topmost = row.kind == TipRow::kTopmost;
  addUIElement(slot, row.path, topmost ? LayerType::TopLayer : LayerType::TipLayer);
  const Ref<Node> panel = Panel(slot);
  if (!panel) return nullptr;
  // A tap on a tip that points at something closes it and goes no further: it does not reach
  // what the tip covers. A button on the tip still takes its own taps.
  if (row.kind == TipRow::kPointing && !panel->Peek<Button>()) {
    // The panel is kept between showings, so the button found on a later one prevents a second
    // handler. HideAllTips leaves the catcher active, which is why the handler turns it off
    // itself.
    panel->Add<Button>()->on_click.Add(Owner::Forever(), [] {
      HideAllTips();
      if (TipBack()) TipBack()->SetActive(false);
    });
  }
  panel->MoveToFront();
  panel->SetActive(true);
  return panel;
}

Ref<Node> TipManager::Show(int slot, const auto& fill, const auto&... args) {
  return ShowPivoted(slot, kKeepPivot, fill, args...);
}

Ref<Node> TipManager::ShowPivoted(int slot, float pivot, const auto& fill, const auto&... args) {
  const TipRow& row = TipRow::Of(slot);
  // Checked before Activate, so that a tip without a filling is neither made nor shown blank.
  if (!fill.IsBound()) {
    LogWarning("Tip {} ({}) is not part of this build", slot, row.path);
    return nullptr;
  }
  const Ref<Node> panel = Activate(slot);
  if (!panel) return nullptr;
  // A pivot of 0.5 equals kKeepPivot and changes nothing; another value also centres the pivot
  // horizontally.
  if (pivot != kKeepPivot) panel->SetPivot({0.5F, pivot});
  // First, so that a panel whose filling throws can still be tapped away.
  if (row.kind == TipRow::kPointing) ShowTipsPostEvent();
  // The arguments are passed on by reference and may end with the caller, so a filling that needs
  // a callback or a text later must hold its own copy.
  fill(*panel, args...);
  // Must follow the filling, which can change the panel's size and place.
  if (row.kind == TipRow::kPointing) KeepOnScreen(*panel);
  return panel;
}

void TipManager::ShowTipsPostEvent() {
  Ref<Node>& catcher = Instance().catcher_;
  if (!catcher) {
    catcher =
        InstantiateUI("Tips/TipsPostEvent", LayerManager::GetLayerContainer(LayerType::TipLayer));
  }
  if (!catcher) return;
  catcher->SetActive(true);
  // Behind the other panels of the tip layer, so that a tip gets its own taps and the catcher
  // those that miss.
  catcher->MoveToBack();
}

void TipManager::Hide(int slot) {
  // A slot that is already hidden stops here, so its hook runs once for each showing.
  if (!IsShown(slot)) return;
  const Ref<Node> panel = Panel(slot);
  if (const auto hook = Panels().on_hide.find(slot); hook != Panels().on_hide.end()) {
    // The panel still counts as shown while its hook runs. A hook must not hide its own slot, as
    // that would lead straight back into the hook.
    Guarded("hiding a tip", [&] { hook->second(*panel); });
  }
  panel->SetActive(false);
}

void TipManager::HideWithCatcher(int slot) {
  Hide(slot);
  if (TipBack()) TipBack()->SetActive(false);
}

void TipManager::HideAllTips() {
  // A hook may cause a new panel to be made during this walk: inserting into a std::map leaves its
  // iterators valid.
  for (const auto& [slot, panel] : uiMap()) {
    if (slot != TipsType::Dialog || Instance().dialog_is_dismissible_) Hide(slot);
  }
}

void TipManager::HideAllTipsForPress() {
  std::vector<int>& closed = Instance().closed_by_press_;
  closed.clear();
  // What is open has to be noted before the hiding, which wipes out that knowledge.
  for (const auto& [slot, panel] : uiMap()) {
    if (IsShown(slot)) closed.push_back(slot);
  }
  HideAllTips();
  // Drops what survived. With a common tip and a dialog that may not be dismissed both open, the
  // list first holds two slots and then only the common tip's, so the dialog does not pass for
  // closed.
  std::erase_if(closed, [](int slot) { return IsShown(slot); });
}

bool TipManager::ClosedByThePress(int slot) {
  return std::ranges::count(Instance().closed_by_press_, slot) > 0;
}

// --- Toasts and dialogs ---

void TipManager::ShowErrorTip(Text errorID, float tipHeight, bool isKey) {
  Show(TipsType::ErrorTips, Panels().error, errorID, tipHeight, isKey);
}

void TipManager::ShowRevertEnergyTip(Text errorID, Text numtext, Text img, float tipHeight,
                                     bool isKey) {
  Show(TipsType::RevertEnergyTips, Panels().revert_energy, errorID, numtext, img, tipHeight, isKey);
}

void TipManager::ShowUseItemTip(Text iconName, Text numText, float tipHeight) {
  Show(TipsType::UseItemTips, Panels().use_item, iconName, numText, tipHeight);
}

void TipManager::Dialog(Text title, Text msg, Text btn, Action callBack, bool isClose) {
  // HideAllTips reads this for as long as the dialog is up, so each new dialog sets it afresh
  // rather than inheriting the last one's.
  Instance().dialog_is_dismissible_ = isClose;
  Show(TipsType::Dialog, Panels().dialog, title, msg, btn, callBack, isClose);
}

void TipManager::SystemDialog(Text title, Text msg, Text btn, Action callBack, bool isClose) {
  Show(TipsType::SystemDialog, Panels().system_dialog, title, msg, btn, callBack, isClose);
}

// --- Texts ---

void TipManager::ShowCommonTip(Text title, Text info, Vec2 position, float Pivot, bool autoAdjust) {
  ShowPivoted(TipsType::CommonTips, Pivot, Panels().common, title, info, position, autoAdjust);
}

void TipManager::ShowBigCommonTip(Text title, Text info, Vec2 position) {
  // Uses the slot of ShowItemTip with a different filling, so the two replace each other and
  // HideItemTip closes either.
  Show(TipsType::ItemTips, Panels().item_text, title, info, position);
}

void TipManager::ShowFamilyTip(Text title, Text info, Vec2 position) {
  Show(TipsType::FamilyTips, Panels().item_text, title, info, position);
}

void TipManager::ShowBottomAnchorTip(Text title, Text info, Vec2 position) {
  const Ref<Node> panel =
      Show(TipsType::BottomAnchorTips, Panels().item_text, title, info, position);
  if (!panel) return;
  panel->SetWorldPosition(position);
  // Placing the panel by hand overrides where the filling put it and any correction made in Show,
  // so it has to be fitted to the screen again.
  KeepOnScreen(*panel);
}

void TipManager::ShowAllianceTip(Text title, Text desc, Vec2 position) {
  Show(TipsType::AllianceTips, Panels().alliance, title, desc, position);
}

void TipManager::ShowSummonTip(Text title, Text info, Text title2, Text info2, Text title3,
                               Text info3, Vec2 position, float Pivot) {
  ShowPivoted(TipsType::SummonTips, Pivot, Panels().summon, title, info, title2, info2, title3,
              info3, position);
}

void TipManager::ShowDropProbabilityTip(Text title, Text info1, Text info2, Vec2 position,
                                        float Pivot) {
  ShowPivoted(TipsType::DropProbabilityTips, Pivot, Panels().drop_probability, title, info1, info2,
              position);
}

// --- Items and rewards ---

void TipManager::ShowItemTip(std::shared_ptr<ItemData> itemData, Vec2 position, int itemsn,
                             bool istask, PageTipType type) {
  Show(TipsType::ItemTips, Panels().item, itemData, position, itemsn, istask, type);
}

void TipManager::HeadItemTips(int sn, Vec2 position, int effectId) {
  Show(TipsType::HeadItemTips, Panels().head_item, sn, position, effectId);
}

void TipManager::ShowMissionBoxTip(Text title, Vec2 position, Action callBack, float Pivot,
                                   int diamond) {
  ShowPivoted(TipsType::MissionBoxTips, Pivot, Panels().mission_box, title, position, callBack,
              diamond);
}

void TipManager::ShowBTBlessTip(Text title, Vec2 position, float Pivot) {
  ShowPivoted(TipsType::BlessTips, Pivot, Panels().bless, title, position, false);
}

// --- Skills and talents ---

void TipManager::ShowBigSkillTip(Text skillName, Ids confImpactIDs, int skillLevel, Vec2 position,
                                 bool istask, Hero heroData) {
  Show(TipsType::SkillBigTips, Panels().big_skill, skillName, confImpactIDs, skillLevel, position,
       istask, heroData);
}

void TipManager::ShowBigSkillTip2(const ConfSkill& confSkill, int skillLevel, Vec2 position,
                                  bool istask, Hero heroData) {
  // Shares its slot with ShowBigSkillTip, so one replaces the other; only the filling differs,
  // taking a skill's row instead of its name and impact ids.
  Show(TipsType::SkillBigTips, Panels().big_skill_of_row, confSkill, skillLevel, position, istask,
       heroData);
}

void TipManager::ShowSmallSkillTip(Text skillName, Ids confImpactIDs, int skillLevel, Vec2 position,
                                   Hero heroData) {
  Show(TipsType::SkillSmallTips, Panels().small_skill, skillName, confImpactIDs, skillLevel,
       position, heroData);
}

void TipManager::ShowMonsterBigSkillTip(Text monsterName, Text skillName, Ids confImpactIDs,
                                        int skillLevel, Vec2 position, int monsterAtk) {
  Show(TipsType::MonsterSkillBigTips, Panels().monster_skill, monsterName, skillName, confImpactIDs,
       skillLevel, position, monsterAtk);
}

void TipManager::ShowTalentInfoTip(Vec2 pos, const ConfTalentGrid& confTalentGrid,
                                   std::shared_ptr<TalentTreeLogic> talentTreeLogic, bool isActive,
                                   bool mutexIsActive, bool preIsActive) {
  Show(TipsType::TalentInfoTips, Panels().talent_info, pos, confTalentGrid, talentTreeLogic,
       isActive, mutexIsActive, preIsActive);
}

void TipManager::ShowTalentItemTip(Vec2 pos) {
  Show(TipsType::TalentItemTips, Panels().talent_item, pos);
}

// --- Menus ---

void TipManager::ShowChatTip(Vec2 position, const msg::DPelChatMessageInfo& itemData) {
  Show(TipsType::ChatTips, Panels().chat, position, itemData);
}

void TipManager::ShowChatSetTip(Vec2 position) {
  Show(TipsType::ChatSetTips, Panels().chat_set, position);
}

void TipManager::ShowChatEmoji(Vec2 position) {
  Show(TipsType::ChatEmoji, Panels().chat_emoji, position);
}

void TipManager::ShowAllianceChatSetTip(Vec2 position) {
  Show(TipsType::AllianceChatSetTips, Panels().alliance_chat_set, position);
}

void TipManager::ShowQuestMenuTips(Vec2 position, Action first, Action second, Action third) {
  // The three actions are only handed to the filling. Nothing here runs them or closes the menu,
  // which is left to HideQuestMenuTips or a general hiding.
  Show(TipsType::QuestMenuTips, Panels().quest_menu, position, first, second, third);
}

void TipManager::ShowAllianceWarMenuTips(Vec2 position, Action first, Action second, Action third) {
  Show(TipsType::AllianceWarMenuTips, Panels().alliance_war_menu, position, first, second, third);
}
