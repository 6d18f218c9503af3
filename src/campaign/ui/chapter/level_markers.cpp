/*
 * Draws one level's marker on the chapter window and answers taps on it. SetData stores the level,
 * its chapter and the window's parameter, then UpdateView redraws every part from them; the parts
 * must run in its order, because later ones override earlier ones. Icons and the boss model are
 * recorded in need_unload_ and unloaded when the marker is destroyed, while the boss's glow is
 * borrowed from a pool and has to be returned. A tap leads to the level window, the outpost's
 * stage, the chapter box or a tip, unless the tutorial claims it first. MainCityPoint, a separate
 * component, draws a road step with the same two dot icons.
 */
#include "campaign/ui/chapter/level_markers.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/items/asset_item_managers.h"
#include "assets/pools/pool_instantiater.h"
#include "battle/raid_params.h"
#include "campaign/model/world_map_model.h"
#include "common/jump_manager.h"
#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_skill.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "core/timer_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "home/model/watchtower_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// Ties a level to the tutorial step that points at its attack button.
struct GuideTarget {
  int level;
  int step;
};
// Window_ChapterInfoScript::OnClose removes these steps by its own list, so a step added here must
// be added there too.
constexpr std::array kGuideTargets{GuideTarget{10101, 180001}, GuideTarget{10102, 230001},
                                   GuideTarget{10103, 290001}, GuideTarget{10104, 330002},
                                   GuideTarget{10105, 370002}, GuideTarget{10203, 1051007}};
// During these steps a tap on the level only moves the tutorial on.
constexpr int kFirstTapStep = 180001;
constexpr int kSecondTapStep = 230001;
constexpr int kFirstMap = static_cast<int>(Season::S1);
// The level that first asks for a summoned army, and the guide that shows how.
constexpr int kArmyLevel = 10203;
constexpr int kArmyGuide = 1051001;
constexpr int kHomeGridWatchtower = 1002;

// All markers that pop in together share one clock.
constexpr int kPopInClock = 7;
constexpr float kPopInSeconds = 0.43F;
// In milliseconds, unlike the durations around it, which are in seconds.
constexpr int kPopInDelayMs = 1000;
constexpr float kPopInScale = 0.97F;
constexpr float kPopInGrowSeconds = 0.1F;
constexpr float kWorkingScale = 1.1F;
constexpr float kBossScale = 0.8F;
constexpr std::string_view kLockedDot = "UI_mission_004";
constexpr std::string_view kOpenDot = "UI_mission_005";
constexpr std::string_view kBossGlow = "UI_effect_missionbackeffect";
// How far above the badge's middle, in world units, the tip of a locked level stands: on the
// badge's rim, so that it is the badge's own.
constexpr float kLockedTipLift = 0.35F;

void Show(const Ref<Node>& node, bool shown) { node->SetActive(shown); }

// What opens a locked level: the first level it waits for that is not won yet, named by its stage,
// or, in another chapter, by that chapter, as the chapter's own lock names it. Empty when there is
// none to name.
std::string LockedReason(const LevelInfo& level) {
  const std::vector<int>& needed = level.ConfLevelInfo->unlock;
  // The order of the unlock list decides which level is named. With {10103, 10104} and 10103
  // already won, the answer names 10104.
  const auto open = std::ranges::find_if_not(needed, LevelInfo::IsPassLevel);
  const LevelPtr before = open == needed.end() ? nullptr : ChapterInfo::GetLevelInfo(*open);
  if (!before) return {};
  if (before->ChapterId == level.ChapterId) {
    return FormatShown(Tr("level_locked_tip"), before->Index());
  }
  const ChapterPtr chapter = WorldMapModel::Instance().GetChapterInfo(before->ChapterId);
  if (!chapter) return {};
  // The chapter's number is enough within the same map; for a chapter of another map the text also
  // gets the map's id.
  if (chapter->MapId == level.MapId) return FormatShown(Tr("chapter_locked_tip"), chapter->Index);
  return FormatShown(Tr("chapter_locked_tip_season"), chapter->Index, chapter->MapId);
}

const FunctionOpenTipParam& OutpostTip() {
  // Built on the first call and shared by all markers from then on. Its action therefore belongs
  // to Owner::Forever and captures no marker, which could be destroyed before the button is
  // pressed.
  static const FunctionOpenTipParam tip{
      .TitleID = "outpost_unlock_title_001",
      .InfoID = "outpost_unlock_desc_001",
      .BtnID = "insufficient_gems_panel_btn_001",
      .IconType = IconType::MainUI,
      .Icon = "Ui_main_face_btn_raid",
      .action = {Owner::Forever(), [] {
                   JumpManager::Instance().Jump(eJumpType::HomeGrid, {kHomeGridWatchtower, false});
                 }}};
  return tip;
}

}  // namespace

void ChapterLevelItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Points", Rect_Points);
  fields("Image_Points", Image_Points);
  fields("Rect_State", Rect_State);
  fields("Rect_Level", Rect_Level);
  fields("Text_Level", Text_Level);
  fields("Rect_Coin", Rect_Coin);
  fields("Text_Coin", Text_Coin);
  fields("Rect_Skill", Rect_Skill);
  fields("Image_Skill", Image_Skill);
  fields("Rect_Unlock", Rect_Unlock);
  fields("Rect_Working", Rect_Working);
  fields("Rect_Lock", Rect_Lock);
  fields("Rect_UnlockBoss", Rect_UnlockBoss);
  fields("Rect_WorkingBoss", Rect_WorkingBoss);
  fields("Rect_LockBoss", Rect_LockBoss);
  fields("Rect_UnlockPvp", Rect_UnlockPvp);
  fields("Rect_WorkingPvp", Rect_WorkingPvp);
  fields("Rect_LockPvp", Rect_LockPvp);
  fields("GameButton_Atk", GameButton_Atk);
  fields("GameButton_Locked", GameButton_Locked);
  fields("Rect_Box", Rect_Box);
  fields("Rect_NoneBox", Rect_NoneBox);
  fields("Rect_NoneBoxLock", Rect_NoneBoxLock);
  fields("GameButton_NoneBoxLock", GameButton_NoneBoxLock);
  fields("Rect_NoneBoxUnlock", Rect_NoneBoxUnlock);
  fields("GameButton_NoneBoxUnlock", GameButton_NoneBoxUnlock);
  fields("Rect_BossBox", Rect_BossBox);
  fields("Rect_BossBoxLock", Rect_BossBoxLock);
  fields("GameButton_BossBoxLock", GameButton_BossBoxLock);
  fields("Rect_BossBoxUnlock", Rect_BossBoxUnlock);
  fields("GameButton_BossBoxUnlock", GameButton_BossBoxUnlock);
  fields("Rect_Model", Rect_Model);
  fields("Rect_ModelParent", Rect_ModelParent);
}

void ChapterLevelItemScript::OnStart() {
  HOTFIX(this);
  // The dots lie beneath the badge.
  Rect_Points->SetSiblingIndex(1);
  Rect_State->SetSiblingIndex(2);
  GameButton_Atk->onEnableClick().Add({this, &ChapterLevelItemScript::OnAtkClick});
  GameButton_Locked->onEnableClick().Add({this, &ChapterLevelItemScript::OnLockedClick});
  // The plain and the boss box share their handlers, because both stand for the same chapter box.
  // Only the locked or unlocked look decides what is opened.
  GameButton_NoneBoxLock->onEnableClick().Add({this, &ChapterLevelItemScript::OnBoxLockClick});
  GameButton_BossBoxLock->onEnableClick().Add({this, &ChapterLevelItemScript::OnBoxLockClick});
  GameButton_NoneBoxUnlock->onEnableClick().Add({this, &ChapterLevelItemScript::OnBoxUnlockClick});
  GameButton_BossBoxUnlock->onEnableClick().Add({this, &ChapterLevelItemScript::OnBoxUnlockClick});
}

void ChapterLevelItemScript::OnDestroy() {
  HOTFIX(this);
  // The boss body goes before the unloading, since it is an instance of an asset that need_unload_
  // holds.
  ClearBoss();
  need_unload_.UnloadAll();
}

// The pointers are moved into the members, so everything below must read the members and not the
// parameters. All of them have to be set before UpdateView, which draws from them alone.
void ChapterLevelItemScript::SetData(int index, ChapterPtr chapterInfo, LevelPtr levelInfo,
                                     bool isLast, ChapterWindowParam data, bool play) {
  HOTFIX(this, index, chapterInfo, levelInfo, isLast, data, play);
  m_ChapterInfo = std::move(chapterInfo);
  m_LevelInfo = std::move(levelInfo);
  m_IsLast = isLast;
  // Kept to be handed on, together with the chapter window's type, when a tap opens the outpost's
  // stage or the chapter box.
  m_Data = std::move(data);
  m_IsEffect = play;
  const ChapterInfo::Coins coins = m_ChapterInfo->GetLevelCoinNum(m_LevelInfo->Index());
  m_CurCoin = coins.curNum;
  m_MaxCoin = coins.maxNum;
  UpdateView();
  // Level 10102, for example, registers its button under step 230001; a level without an entry
  // registers nothing.
  for (const GuideTarget& target : kGuideTargets) {
    if (target.level == m_LevelInfo->Id) {
      GuideFacts::Instance().Add(target.step, GameButton_Atk->GetNode());
    }
  }
}

void ChapterLevelItemScript::UpdateView() {
  HOTFIX(this);
  const LevelInfo& level = *m_LevelInfo;
  const LevelState state = level.LevelState();
  // Only the badge is moved to the level's position. The dots get positions of their own in
  // SetPoints.
  Rect_State->SetPosition(level.Pos());
  Text_Level->SetText(std::to_string(level.Index()));
  Text_Level->GetNode().SetActive(level.LevelType() != LevelType::Pvp);
  Show(Rect_Coin, m_MaxCoin > 0);
  Text_Coin->SetText(FormatShown("{0}/{1}", m_CurCoin, m_MaxCoin));
  Rect_State->SetScale(state == LevelState::Unlock ? kWorkingScale : 1);
  GameButton_Atk->GetNode().SetActive(state != LevelState::Lock);
  // The order matters from here on. SetSkill comes before SetSkill4EnergyFull, which may show the
  // slot again, and SetLevelType comes before SetLevelState, whose last-level part may replace the
  // kind of box.
  SetSkill(level.ConfLevelInfo->battleSkill);
  SetSkill4EnergyFull(level.ConfLevelInfo->battleSkill4EnergyFull);
  SetPoints();
  SetLevelType();
  SetLevelState();
  SetEffect();
}

void ChapterLevelItemScript::SetSkill(int skillId) {
  HOTFIX(this, skillId);
  Show(Rect_Skill, skillId >= 1);
  if (skillId < 1) return;
  if (const auto skill = ConfSkill::Get(skillId)) {
    SetIcon(Image_Skill, IconType::Buff, skill->icon, &need_unload_);
  }
}

void ChapterLevelItemScript::SetSkill4EnergyFull(int skillId) {
  HOTFIX(this, skillId);
  // A battle skill has the place before the one of a full energy bar.
  if (m_LevelInfo->ConfLevelInfo->battleSkill > 0) return;
  // Reached only without a battle skill, when SetSkill has just hidden the slot. With battleSkill
  // 0 and a full-energy skill of 305 the slot is shown again with that skill's icon; with
  // battleSkill 12 the icon set by SetSkill stays.
  Show(Rect_Skill, skillId >= 1);
  if (skillId < 1) return;
  if (const auto skill = ConfSkill::Get(skillId)) {
    SetIcon(Image_Skill, IconType::Alliance, skill->icon, &need_unload_);
  }
}

void ChapterLevelItemScript::SetPoints() {
  HOTFIX(this);
  const LevelInfo& level = *m_LevelInfo;
  const ConfLevelInfo& row = *level.ConfLevelInfo;
  const std::array positions{level.PointPos1(), level.PointPos2(), level.PointPos3()};
  // A chapter's first stage has no road before it: its row places no dots, and none is drawn.
  const std::array placed{row.p1xy.size() >= 2, row.p2xy.size() >= 2, row.p3xy.size() >= 2};
  const LevelState state = level.LevelState();
  // Bounded by both lists, so a scene with fewer than three dot images is fine and further images
  // are left as they are.
  for (size_t i = 0; i < Image_Points.size() && i < positions.size(); ++i) {
    const Ref<Image>& dot = Image_Points[i];
    dot->GetNode().SetActive(placed[i]);
    dot->GetNode().SetPosition(positions[i]);
    if (state == LevelState::Lock) SetIcon(dot, IconType::WorldMap, kLockedDot, &need_unload_);
    if (state == LevelState::Unlock || state == LevelState::Pass) {
      SetIcon(dot, IconType::WorldMap, kOpenDot, &need_unload_);
    }
  }
}

void ChapterLevelItemScript::SetLevelType() {
  HOTFIX(this);
  // The kind is applied to the unlock, working and lock variants alike, so this method need not
  // know the level's state. An elite level takes the boss look but keeps the plain box.
  const auto kinds = [&](bool boss, bool pvp, bool none_box, bool boss_box) {
    for (const Ref<Node>& node : {Rect_UnlockBoss, Rect_WorkingBoss, Rect_LockBoss})
      Show(node, boss);
    for (const Ref<Node>& node : {Rect_UnlockPvp, Rect_WorkingPvp, Rect_LockPvp}) Show(node, pvp);
    Show(Rect_NoneBox, none_box);
    Show(Rect_BossBox, boss_box);
  };
  switch (m_LevelInfo->LevelType()) {
    case LevelType::Normal: return kinds(false, false, true, false);
    case LevelType::Elite: return kinds(true, false, true, false);
    case LevelType::Boss: return kinds(true, false, false, true);
    case LevelType::Pvp: return kinds(false, true, true, false);
    default: return;
  }
}

void ChapterLevelItemScript::SetLevelState() {
  HOTFIX(this);
  // Mind the names: a level in state Unlock, the one to play, shows Rect_Working, while
  // Rect_Unlock is the look of a level already passed.
  const auto looks = [&](bool unlock, bool working, bool level, bool lock) {
    Show(Rect_Unlock, unlock);
    Show(Rect_Working, working);
    // An outpost has no number, and so no empty plate for one.
    Show(Rect_Level, level && m_LevelInfo->LevelType() != LevelType::Pvp);
    Show(Rect_Lock, lock);
    // The box starts hidden for every level; SetLastLevelState, called below, brings it back where
    // the chapter has one to show.
    Show(Rect_Box, false);
  };
  switch (m_LevelInfo->LevelState()) {
    case LevelState::Pass: looks(true, false, true, false); break;
    case LevelState::Unlock: looks(false, true, true, false); break;
    case LevelState::Lock: looks(false, false, false, true); break;
    default: break;
  }
  SetLastLevelState();
}

void ChapterLevelItemScript::ClearBoss() {
  HOTFIX(this);
  // The glow must leave Rect_ModelParent before the children are destroyed, or the pool's object
  // would be destroyed with them. Exchanging the member for null keeps a second call from
  // returning it twice.
  if (m_BossBodyEffect) {
    PoolInstantiater::UnSpawn(std::exchange(m_BossBodyEffect, nullptr));
  }
  m_BossBodyObj = nullptr;
  if (Rect_ModelParent) Rect_ModelParent->DestroyChildren();
}

void ChapterLevelItemScript::SetLastLevelState() {
  HOTFIX(this);
  // Clearing comes before the check for the last level, so a marker redrawn for another level does
  // not keep the old boss.
  ClearBoss();
  Show(Rect_Model, false);
  if (!m_IsLast) return;
  const ConfChapterList& chapter = *m_ChapterInfo->ConfChapterList;
  const ConfLevelInfo& row = *m_LevelInfo->ConfLevelInfo;
  const ChapterBoxState box = m_ChapterInfo->ChapterBoxState();
  // Once the box has been received it is no longer shown. Before that it appears only if the
  // chapter's chapterBoxUnlock is above zero, and it looks unlocked only when this last level is
  // passed.
  if (box == ChapterBoxState::Receive) {
    Show(Rect_Box, false);
  } else if (box == ChapterBoxState::Lock || box == ChapterBoxState::Unlock) {
    const bool passed = m_LevelInfo->LevelState() == LevelState::Pass;
    Show(Rect_Box, chapter.chapterBoxUnlock > 0);
    Show(Rect_NoneBoxLock, !passed);
    Show(Rect_BossBoxLock, !passed);
    Show(Rect_NoneBoxUnlock, passed);
    Show(Rect_BossBoxUnlock, passed);
  }
  Rect_ModelParent->SetPosition(
      {static_cast<float>(row.bossPosX), static_cast<float>(row.bossPosY)});
  // Without a boss model the plain box is used, even if SetLevelType chose the boss box for this
  // level.
  if (row.bossAnimation.empty()) {
    Show(Rect_NoneBox, true);
    Show(Rect_BossBox, false);
    return;
  }
  Show(Rect_Model, true);
  // bossSize is a percentage: 150 gives 1.5 * 0.8 = 1.2.
  const float scale = static_cast<float>(row.bossSize) / 100 * kBossScale;
  AssetItemManager_Skeleton::Instance().LoadOneAssetItemAsync(
      row.bossAnimation, {this, [this, scale](const LoadAssetItem& loaded) {
                            // The load may finish later, so the parent is checked again before
                            // anything is attached to it.
                            if (!loaded.Obj || !Rect_ModelParent) return;
                            // The reference taken here is matched by the entry in need_unload_,
                            // which OnDestroy unloads.
                            loaded.Item->increaseReferenceCount();
                            need_unload_.AddUnloadAssetItem(loaded.Obj);
                            m_BossBodyObj = Instantiate(loaded.Obj, Rect_ModelParent);
                            m_BossBodyObj->SetLocalPosition({0, 0});
                            m_BossBodyObj->SetScale(scale);
                          }});
  m_BossBodyEffect = PoolInstantiater::GetPoolObject(kBossGlow, {.audoVisible = false});
  if (m_BossBodyEffect) {
    m_BossBodyEffect->SetParent(Rect_ModelParent);
    // Index 0 keeps the glow beneath the boss body, whichever of the two is attached first.
    m_BossBodyEffect->SetSiblingIndex(0);
    m_BossBodyEffect->SetScale(1);
    m_BossBodyEffect->SetLocalPosition({0, 0});
  }
}

void ChapterLevelItemScript::SetEffect() {
  HOTFIX(this);
  if (!m_IsEffect) return GetNode().SetActive(true);
  // The marker stays inactive until the clock completes; OnCompleteTimer is what makes it visible
  // again.
  GetNode().SetActive(false);
  const auto clock = TimerManager::Add(kPopInClock, kPopInSeconds, kPopInSeconds, 1, kPopInDelayMs);
  clock->OnComplete.Add({this, &ChapterLevelItemScript::OnCompleteTimer});
}

void ChapterLevelItemScript::OnCompleteTimer() {
  HOTFIX(this);
  // The smaller scale is set before the node is activated, so the marker is not seen at full size
  // before it grows.
  GetNode().SetScale(kPopInScale);
  TweenScale(GetNode(), 1, kPopInGrowSeconds);
  GetNode().SetActive(true);
}

void ChapterLevelItemScript::OnAtkClick() {
  HOTFIX(this);
  GuideFacts& guide = GuideFacts::Instance();
  const LevelInfo& level = *m_LevelInfo;
  if (level.LevelType() != LevelType::Pvp) {
    // At these two steps the tap advances the tutorial and opens no window. At any other step the
    // level window opens first and the tutorial moves on after it.
    if (guide.Id() == kFirstTapStep || guide.Id() == kSecondTapStep) return guide.Next();
    if (CheckArmySummonAccwiz(level.Id)) return;
    WindowManager::ShowWindow(WindowType::Window_LevelInfo, LevelInfoParam{.LevelId = level.Id});
    if (guide.IsGuide()) guide.Next();
    return;
  }
  // An outpost needs a valid watchtower. Without one the tap explains the feature and offers a
  // jump to the watchtower instead of opening the stage.
  if (WatchtowerModel::Instance().WatchtowerValid()) {
    return WindowMemoryManager::ShowWindow(
        WindowType::Window_ChapterInfo, m_Data, WindowType::WINDOW_STAGEPVP,
        StagePvpParam{.levelInfo = level.ConfLevelInfo,
                      .isComplete = level.LevelState() == LevelState::Pass});
  }
  WindowManager::ShowWindow(WindowType::Window_FunctionOpenTip, OutpostTip());
}

void ChapterLevelItemScript::OnLockedClick() {
  HOTFIX(this);
  const std::string reason = LockedReason(*m_LevelInfo);
  // With nothing to name, the tap shows no tip at all.
  if (reason.empty()) return;
  TipManager::ShowCommonTip(Tr(m_LevelInfo->ConfLevelInfo->name), reason,
                            Rect_State->WorldPosition() + Vec2{0, kLockedTipLift}, 0);
}

bool ChapterLevelItemScript::CheckArmySummonAccwiz(int levelId) {
  HOTFIX_RETURN(nullptr, levelId);
  if (levelId != kArmyLevel) return false;
  GuideFacts& guide = GuideFacts::Instance();
  // The model's current chapter is the one of the login, kept while further chapters are won; a
  // player who won his way here in this sitting has the stage to play in the chapter that is
  // current now.
  const ChapterPtr chapter = WorldMapModel::Instance().GetCurChapterInfo(kFirstMap);
  const LevelPtr current = chapter ? chapter->CurLevelInfo() : nullptr;
  // True means that the army guide has taken the tap and the level window must stay closed.
  // SetAccwiz stands last because it acts: it is reached only when no tutorial is running and
  // level 10203 is the current stage.
  return !guide.IsGuide() && current && current->Id == kArmyLevel && guide.SetAccwiz(kArmyGuide);
}

void ChapterLevelItemScript::OpenBox(bool canGet) {
  HOTFIX(this, canGet);
  WindowMemoryManager::ShowWindow(WindowType::Window_ChapterInfo, m_Data,
                                  WindowType::Window_ChapterBox,
                                  ChapterBoxParam{.chapterInfo = m_ChapterInfo, .canGet = canGet});
}

// ---- A step of a road

void MainCityPoint::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("miniPoint", miniPoint);
  fields("closeBtn", closeBtn);
  fields("openBtn", openBtn);
}

void MainCityPoint::OnCreate() {
  HOTFIX(this);
  // Only children that carry an image count as dots; the list is cleared first so that none is
  // entered twice.
  miniPointList.clear();
  for (const Ref<Node>& child : miniPoint->Children()) {
    if (const Ref<Image> dot = child->Get<Image>()) miniPointList.push_back(dot);
  }
}

void MainCityPoint::onUpdate(int index, int curLevel, int maxLevel) {
  HOTFIX(this, index, curLevel, maxLevel);
  // With curLevel 3, step 2 is open with open dots, step 3 is open, enlarged to 1.25 and still has
  // locked dots, and step 4 is closed.
  openBtn->SetActive(index <= curLevel);
  closeBtn->SetActive(index > curLevel);
  openBtn->SetScale(index == curLevel ? 1.25F : 1);
  const std::string_view dot = index < curLevel ? kOpenDot : kLockedDot;
  for (const Ref<Image>& image : miniPointList) SetIcon(image, IconType::WorldMap, dot);
}

void ChapterLevelItemScript::OnBoxLockClick() {
  HOTFIX(this);
  OpenBox(false);
}

void ChapterLevelItemScript::OnBoxUnlockClick() {
  HOTFIX(this);
  // SetLastLevelState shows the unlocked look only after the last level is passed, so canGet
  // follows from which button could be tapped.
  OpenBox(true);
}
