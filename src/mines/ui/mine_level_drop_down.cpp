/*
 * Lets the player pick a mine level from a list that unfolds and folds row by row. MineListLvAnim
 * builds a row for each level and moves the rows in a chain of tweens, where each completion
 * changes curPlayItemLv and starts the next step. The isPlaying flag is set while a chain runs,
 * and the level button and the rows ignore clicks until it is cleared. Choosing an open row sets
 * the model's level, requests its mines and then folds the list.
 */
#include "mines/ui/mine_level_drop_down.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "mines/model/mine_battle_model.h"
#include "mines/ui/mine_list_window.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr int kUnfoldAtOnceAfterGuide = 1120001;
constexpr char kViewedImage[] = "Ui_mine_war_frame_027";
constexpr char kOtherImage[] = "Ui_mine_war_frame_001";

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

}  // namespace

// ---- A row

Ref<MineListLvItem> MineListLvItem::GetItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI(kTemplate, parent)->Require<MineListLvItem>();
}

void MineListLvItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("lv_text", lvText);
  fields("GameButton_Lv", GameButton_Lv);
  fields("up", upGo);
}

void MineListLvItem::OnCreate() {
  HOTFIX(this);
  Image_Lv = GameButton_Lv->GetNode().Require<Image>();
  GameButton_Lv->AddListener({this, [this](GameButton&) { OnClickLvItem(); }});
  // A disabled button still reports its clicks here, which lets a locked row tell the player what
  // it needs.
  GameButton_Lv->onUnEnableClick().Add(this, [this] { OnClickUnAbleLvItem(); });
}

void MineListLvItem::Init(int lv, Action fold) {
  HOTFIX(this, lv, fold);
  level = lv;
  hideLevelGroupAction = std::move(fold);
  lvText->SetText(Tr("minewar_mining_area_name", level));
  upGo->SetActive(level == Mines().maxMineLv);
  // Rows go up to maxMineLv, but only those up to activeMineLv can be chosen. With 3 open of 5,
  // rows 4 and 5 are visible and locked.
  GameButton_Lv->SetButtonEnable(level <= Mines().activeMineLv);
}

void MineListLvItem::RefreshItem() {
  HOTFIX(this);
  SetIcon(Image_Lv, IconType::MineBattle, level == Mines().curMineLv ? kViewedImage : kOtherImage,
          &need_unload_);
}

void MineListLvItem::OnClickLvItem() {
  HOTFIX(this);
  if (MineListLvAnim::IsPlaying()) return;
  LogInfo("OnClickLvItem===== {}", level);
  MineBattleModel& mines = Mines();
  // Must be set before the request, which asks for pages of curMineLv; the other way round, the
  // old level would be fetched.
  mines.curMineLv = level;
  mines.RequestMineInfo(mines.mineListCurPage, true, true, false);
  if (hideLevelGroupAction) hideLevelGroupAction();
}

void MineListLvItem::OnClickUnAbleLvItem() {
  HOTFIX(this);
  if (MineListLvAnim::IsPlaying()) return;
  TipManager::ShowErrorTip(Tr("UI_Window_Minewar_msghint_area_lock", GetBuildingLevel(), level), 0,
                           false);
  if (hideLevelGroupAction) hideLevelGroupAction();
}

int MineListLvItem::GetBuildingLevel() const {
  HOTFIX_RETURN(this);
  return Window_MineListScript::GetBuildingLevel(level);
}

// ---- The drop-down

MineListLvAnim::MineListLvAnim(const Ref<Node>& root)
    : GameButton_Level(root->Child<GameButton>("Rect_Sort/GameButton_Lv")),
      levelListGroupGo(root->Child("Rect_Sort/LevelListGroup")),
      levelListLvItemParent(root->Child("Rect_Sort/LevelListGroup/ItemParent")) {}

// The completion callback uses this object, so the running tween is stopped before the object
// goes.
MineListLvAnim::~MineListLvAnim() { currentTweener.Kill(); }

void MineListLvAnim::OnOpen() {
  HOTFIX(this);
  // The window can open many times; without this each opening would add another listener and one
  // click would run OnLevelClick repeatedly.
  GameButton_Level->ClearAllListener();
  GameButton_Level->AddListener({scope_, [this](GameButton&) { OnLevelClick(); }});
  UpdateMineLevelList();
  // Has to be cleared before the OnLevelClick at the end, which does nothing while the flag is
  // set.
  isPlaying = false;
  levelListGroupGo->SetActive(false);
  GameButton_Level->GetNode().SetActive(true);
  // Comes last because unfolding needs the rows built above, and because it hides the button that
  // was just shown.
  if (GuideFacts::Instance().Id() > kUnfoldAtOnceAfterGuide) OnLevelClick();
}

void MineListLvAnim::OnClose() {
  HOTFIX(this);
  GameButton_Level->ClearAllListener();
  // A host closed in mid-move would leave every drop-down deaf until its next opening.
  currentTweener.Kill();
  isPlaying = false;
}

void MineListLvAnim::UpdateMineLevelList() {
  HOTFIX(this);
  levelListLvItemParent->DestroyChildren();
  // Emptied together with the nodes, so no animation step can pick up a row that was destroyed.
  lvItemDict.clear();
  for (int level = 1; level <= Mines().maxMineLv; ++level) {
    const Ref<MineListLvItem> row = MineListLvItem::GetItem(levelListLvItemParent);
    lvItemDict[level] = row;
    row->Init(level, {scope_, [this] { HideLevelGroup(); }});
    row->GetNode().SetLocalPosition({0, GetItemPosY(level)});
  }
}

void MineListLvAnim::ShowRowsUpTo(int last) {
  HOTFIX(this, last);
  for (const auto& [level, row] : lvItemDict) {
    if (!row) continue;
    // With `last` at 3 of 5 levels, rows 4 and 5 are hidden. Each step also refreshes the images,
    // so a level chosen just before folding is marked at once.
    row->GetNode().SetActive(level <= last);
    row->RefreshItem();
  }
}

void MineListLvAnim::OnLevelClick() {
  HOTFIX(this);
  // Done before the isPlaying check, so the mine's menu closes even when the click is otherwise
  // ignored.
  if (WindowManager::IsOpen(WindowType::Window_MineOperate)) {
    WindowManager::HideWindow(WindowType::Window_MineOperate);
  }
  if (isPlaying) return;
  GameButton_Level->GetNode().SetActive(false);
  levelListGroupGo->SetActive(true);
  isPlaying = true;
  // Row 1 never slides; the movement starts with row 2 coming out of row 1's place.
  curPlayItemLv = 2;
  currentTweener.Kill();
  OpenAnim();
}

void MineListLvAnim::OpenAnim() {
  HOTFIX(this);
  ShowRowsUpTo(curPlayItemLv);
  const auto found = lvItemDict.find(curPlayItemLv);
  // Unfolding ends one past the last row: with maxMineLv 3, rows 2 and 3 slide and the step for 4
  // stops. With a single level it stops at once. The list stays open and the button hidden.
  if (curPlayItemLv > Mines().maxMineLv || found == lvItemDict.end() || !found->second) {
    isPlaying = false;
    return;
  }
  const Ref<Node> row = &found->second->GetNode();
  // The row starts on top of the one before it and slides to its own place, which also undoes the
  // position that folding left it in.
  row->SetLocalPosition({0, GetItemPosY(curPlayItemLv - 1)});
  currentTweener = TweenLocalPosition(row, {0, GetItemPosY(curPlayItemLv)}, animParam.AnimPlayTime)
                       .SetEase(animParam.AnimPlayEase)
                       .EndWith(scope_)
                       .OnComplete({scope_, [this] {
                                      ++curPlayItemLv;
                                      OpenAnim();
                                    }});
}

void MineListLvAnim::HideLevelGroup() {
  HOTFIX(this);
  // At rest after unfolding, curPlayItemLv is one past the last row, for example 4 of 3, so it is
  // set back to 3. During a movement it already names the moving row, and folding goes on from
  // there.
  if (!isPlaying) curPlayItemLv = Mines().maxMineLv;
  isPlaying = true;
  currentTweener.Kill();
  CloseAnim();
}

void MineListLvAnim::CloseAnim() {
  HOTFIX(this);
  ShowRowsUpTo(curPlayItemLv);
  const auto found = lvItemDict.find(curPlayItemLv);
  if (curPlayItemLv <= 2 || found == lvItemDict.end() || !found->second) {
    isPlaying = false;
    // The reverse of OnLevelClick: once folding is over, the button returns and the group
    // disappears.
    GameButton_Level->GetNode().SetActive(true);
    levelListGroupGo->SetActive(false);
    return;
  }
  const Ref<Node> row = &found->second->GetNode();
  currentTweener =
      TweenLocalPosition(row, {0, GetItemPosY(curPlayItemLv - 1)}, animParam.AnimPlayTime)
          .SetEase(animParam.AnimPlayEase)
          .EndWith(scope_)
          .OnComplete({scope_, [this] {
                         // Lowered before the next call, so that call hides the row that has just
                         // slid away and goes on with the one above it.
                         --curPlayItemLv;
                         CloseAnim();
                       }});
}

void MineListLvItem::OnDestroy() {
  HOTFIX(this);
  // RefreshItem passes need_unload_ to SetIcon, so the row's images are given up together with the
  // row.
  need_unload_.UnloadAll();
}
