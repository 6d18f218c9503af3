/*
 * Shows one campaign level before the battle: its title, enemies, a sample of its loot and its
 * normal, hard and legend variants, with buttons on to the team editor and the sweep window.
 * OnData resolves the level, its chapter and the variants; OnOpen then wires the clicks and draws
 * the rest through UpdateView. Choosing a tab repoints m_CurLevelInfo, from which enemies, loot
 * and the battle parameters are read, so it has to change before they are redrawn. A frame
 * listener keeps the countdowns current, and OnClose undoes what opening set up.
 */
#include "campaign/ui/level/level_window.h"

#include <cstdlib>

#include "activities/model/power_exemption_model.h"
#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/params.h"
#include "campaign/model/world_map_model.h"
#include "campaign/ui/energy/loot_tickets_window.h"
#include "common/element_badge.h"
#include "common/icon_util.h"
#include "config/game_config.h"
#include "config/global_constants.h"
#include "config/tables/conf_battle_map.h"
#include "config/tables/conf_break_through_task.h"
#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_hero_break_open.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_item_drop.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_monster.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/color.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "items/ui/boost_badge.h"
#include "items/ui/reward_face.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/view_skin.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/time_helper.h"

namespace {

// Guide steps that point at the Next button. OnOpen adds them and OnClose removes them, both from
// this one list.
constexpr std::array kGuideSteps{290002, 330003, 370003, 1051008};
constexpr int kRefreshFrames = 15;
constexpr int kStars = 5;
constexpr int kLegendClosed = 1;
// The position in this array is the tab number: the same index selects the toggle, the button, the
// coin text, the log line and the level variant. The order normal, hard, legend must therefore
// match in all of them.
constexpr std::array kTabPaths{"Rect_Middle/Rect_Menu/Content/Item1",
                               "Rect_Middle/Rect_Menu/Content/Item2",
                               "Rect_Middle/Rect_Menu/Content/Item3"};
constexpr std::array kTabLogs{"#dizi# OnNormalClick", "#dizi# OnHardClick", "#dizi# OnLegendClick"};
// With the tab menu shown, the content sits 122 units further down to leave room for it; without
// the menu it moves up.
constexpr Vec2 kContentWithTabs{0, -288};
constexpr Vec2 kContentAlone{0, -166};
constexpr Vec2 kQuestionTip{208, 250};
// Offsets along the y axis between a tip and what was clicked: a raise is added to the position
// and a drop is taken from it.
constexpr float kBossRaise = 1.2F;
constexpr float kEnemyRaise = 1.3F;
constexpr float kEnemySkillRaise = 1.0F;
constexpr float kTipDrop = 0.8F;
constexpr float kLockTipDrop = 1.0F;
constexpr float kBossHeadScale = 1.1F;
constexpr int kSecondSeason = 2;
constexpr int kThirdSeason = 3;

// Text that does not parse as a colour gives white.
Color Hex(std::string_view text) { return Color::Parse(text).value_or(kWhite); }

// A passed level can be played again, so both states count. A missing level counts as not
// playable, which lets callers pass a variant without testing it first.
bool IsPlayable(const LevelPtr& level) {
  if (!level) return false;
  const LevelState state = level->LevelState();
  return state == LevelState::Unlock || state == LevelState::Pass;
}

void SetShown(const Ref<Node>& node, bool shown) { node->SetActive(shown); }
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  part->GetNode().SetActive(shown);
}

// Maps 3, 4 and 5 have help texts of their own; any other number, such as 1 or 2, gets the general
// one.
std::string Question(int map) {
  switch (map) {
    case 3: return "ui_tips_content_StageDifficulty_003";
    case 4: return "ui_tips_content_StageDifficulty_004";
    case 5: return "ui_tips_content_StageDifficulty_005";
    default: return "ui_tips_content_StageDifficulty";
  }
}

// Gives an empty config list the meaning of a list that starts with zero, so GetSkillTip can treat
// both as "no number".
int FirstOrZero(const std::vector<int>& values) { return values.empty() ? 0 : values.front(); }

}  // namespace

// ---- Enemy cells

void LevelEnemyItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Head", Image_Head);
  fields("Image_Relation", Image_Relation);
  fields("Image_Element", Image_Element);
  fields("GameButton_Bg", GameButton_Bg);
}

void LevelEnemyItemScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void LevelEnemyItemScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

void LevelEnemyItemScript::OnStart() {
  HOTFIX(this);
  // Reads m_Callback at the moment of the click, so a cell that SetData fills again needs no
  // second subscription. Without a callback the click does nothing.
  GameButton_Bg->onEnableClick().Add({this, [this] {
                                        if (m_Callback) m_Callback();
                                      }});
}

// Cells are reused from level to level, so monster, rank and callback are replaced together before
// the redraw. Show comes at the end because ClearEnemyItems has hidden the cell.
void LevelEnemyItemScript::SetData(Ptr<const ConfMonster> confMonster, bool isBoss,
                                   Action callback) {
  HOTFIX(this, confMonster, isBoss, callback);
  m_ConfMonster = confMonster;
  m_IsBoss = isBoss;
  m_Callback = std::move(callback);
  UpdateView();
  Show();
}

// A refused picture leaves the image as it was. UpdateView relies on this: after a refusal the
// image is still empty, and it can try the monster icons instead.
void LevelEnemyItemScript::SetHead(const std::shared_ptr<Sprite>& sprite) {
  HOTFIX(this, sprite);
  // A dictionary's placeholder is no face.
  if (!sprite || sprite->name.ends_with("_common")) return;
  // The cell's frame keeps the head to its size, whatever the picture's.
  Image_Head->SetSprite(sprite);
}

void LevelEnemyItemScript::UpdateView() {
  HOTFIX(this);
  // Removes the previous monster's face first. The test for an empty sprite further down would
  // otherwise take the old face for the new one.
  Image_Head->SetSprite(nullptr);
  if (!m_ConfMonster) return;
  const ConfMonster& monster = *m_ConfMonster;
  auto& icons = AssetItemManager_IconObjectDictionary::Instance();
  // A reused boss cell may still carry the larger scale from an earlier fallback.
  Image_Head->GetNode().SetScale(1);
  if (m_IsBoss) {
    // Bosses look for a hero picture first. If the flag is set or the dictionary already has the
    // icon, it is taken at once; otherwise it is requested, and the callback may set it after this
    // method has returned.
    if (GlobalConstants::Instance().HeroIconAddExist ||
        icons.IsSpriteInDictionary(IconType::HeroIcon, monster.icon)) {
      SetHead(icons.GetIconSprite1(IconType::HeroIcon, monster.icon));
    } else {
      icons.GetIconSpriteAsync(
          IconType::HeroIcon, monster.icon,
          {this, [this](const std::shared_ptr<Sprite>& sprite) { SetHead(sprite); }}, &_needUnload);
    }
  }
  // Reached by ordinary monsters and also by a boss whose hero picture is absent or not there yet.
  // The monster icon then fills the cell, scaled by 1.1 for a boss.
  if (!Image_Head->GetSprite()) {
    SetHead(icons.GetIconSprite(IconType::MonsterIcon, monster.icon, &_needUnload));
    if (m_IsBoss) Image_Head->GetNode().SetScale(kBossHeadScale);
  }
  if (const auto relation = ConfRelation::Get(monster.relation)) {
    SetIcon(Image_Relation, IconType::HeroFrame, relation->cardFrameImage, &_needUnload);
    SetElementBadge(Image_Element, relation->sn, relation->cardIElement, &_needUnload);
  }
}

// ---- Loot cells

void Window_LevelInfoScript::LootUIItem::Init(const Ref<Node>& parent,
                                              const Ref<Node>& itemTemplate) {
  // Has to run before FillData: it makes the clone the root in which Child searches, and collects
  // the star images that FillData indexes from 0 to 4.
  HOTFIX(this, parent, itemTemplate);
  Go = itemTemplate->Clone(parent);
  Go->SetScale(1);
  Go->SetActive(true);
  SetRoot(Go);
  Bind(Image_Icon, "Image_Icon");
  Image_Stars.clear();
  for (int i = 1; i <= kStars; ++i) Image_Stars.push_back(Child<Image>(Format("Image_Star{0}", i)));
  // ItemId is read when the click comes, so the tip names the item that FillData sets after this.
  AddMouseClick(Child("GameButton_Bg"),
                {Go, [this] { TipManager::ShowItemTip(nullptr, Go->WorldPosition(), ItemId); }});
}

void Window_LevelInfoScript::LootUIItem::FillData(int itemId) {
  HOTFIX(this, itemId);
  ItemId = itemId;
  const auto item = ConfItem::Get(itemId);
  // An item without a config row hides its whole cell. ItemId is already set by then, so ShownLoot
  // still reports it.
  Go->SetActive(static_cast<bool>(item));
  if (!item) return;
  SetIcon(Image_Icon, IconType::Item, item->icon, &NeedUnload());
  ShowSlot(Child("GameButton_Bg")->Require<Image>(), RewardKind::kItem, itemId, &NeedUnload());
  // Lights the stars from the left: an item with star 3 shows indexes 0, 1 and 2, which are
  // Image_Star1 to Image_Star3.
  for (int i = 0; i < kStars; ++i) Image_Stars[i]->GetNode().SetActive(i < item->star);
}

// Gives back the icons that FillData collected and then removes the clone. Go is null if Init has
// not run.
void Window_LevelInfoScript::LootUIItem::CloseIt() {
  HOTFIX(this);
  NeedUnload().UnloadAll();
  if (Go) Go->Destroy();
}

// ---- The window

Window_LevelInfoScript::Window_LevelInfoScript() = default;
Window_LevelInfoScript::~Window_LevelInfoScript() = default;

void Window_LevelInfoScript::OnInit() {
  HOTFIX(this);
  for (int i = 0; i < 3; ++i) {
    const std::string tab = kTabPaths[i];
    toggles_[i] = Child<Toggle>(tab);
    tab_buttons_[i] = Child<GameButton>(tab + "/Background");
    coin_texts_[i] = Child<Label>(tab + "/Image_Coin/Text_Coin");
    coin_images_[i] = Child<Image>(tab + "/Image_Coin/Icon");
    // The nodes are numbered from 1 while the arrays start at 0, so index 0 belongs to
    // GameButton_HeroBreakTask1.
    const std::string task = Format("Rect_Top/Rect_IconItems/GameButton_HeroBreakTask{0}", i + 1);
    break_buttons_[i] = Child<GameButton>(task);
    mImageHeroBreakTaskList[i] = Child<Image>(task + "/Icon");
  }
  Slider_AddResItem =
      std::make_unique<MainUI_AddResItem>(Child("Rect_Middle/Rect_Content/Rect_AddResItem"));
  // Taken before UpdateView puts in the picture of a battle map, so that OnClose can restore it.
  _bgtemp = Child<Image>("Rect_Top/Image_MapIcon")->GetSprite();
}

// Each step needs the one before: the level gives the chapter, the chapter gives the map,
// UpdateData needs level and chapter, and SetMenuState needs the variants. A missing level or
// chapter does not stop it; the map number then falls back to 1, and OnOpen closes the window if
// there is no level.
void Window_LevelInfoScript::OpenData() {
  HOTFIX(this);
  WorldMapModel& model = WorldMapModel::Instance();
  m_CurLevelInfo = model.GetLevelInfo(DataAs<Param>().LevelId);
  m_ChapterInfo = m_CurLevelInfo ? model.GetChapterInfo(m_CurLevelInfo->ChapterId) : nullptr;
  mMapId = m_ChapterInfo ? m_ChapterInfo->MapId : 1;
  SetShown(Child("Rect_Top/Image_PuzzleTipFrame"),
           PowerExemptionModel::Instance().IsPowerExemptionActivity(mMapId));
  UpdateData();
  SetMenuState();
}

// The window may be opened with any of the three variants. The level's index within its chapter
// finds the stage, and the stage names all three ids. The old variants are dropped first, so an
// early return cannot leave those of another stage.
void Window_LevelInfoScript::UpdateData() {
  HOTFIX(this);
  m_NomalLevelInfo = m_HardLevelInfo = m_LegendLevelInfo = nullptr;
  if (!m_CurLevelInfo || !m_ChapterInfo) return;
  const ChapterInfo::StageLevels stage = m_ChapterInfo->GetLavelInfos(m_CurLevelInfo->Index());
  WorldMapModel& model = WorldMapModel::Instance();
  m_NomalLevelInfo = model.GetLevelInfo(stage.nomalLevelId);
  m_HardLevelInfo = model.GetLevelInfo(stage.hardLevelId);
  m_LegendLevelInfo = model.GetLevelInfo(stage.legendLevelId);
}

bool Window_LevelInfoScript::LegendClosed() const {
  HOTFIX_RETURN(this);
  return m_ChapterInfo && m_ChapterInfo->ConfChapterList->legendstageClose == kLegendClosed;
}

// Zero or more means the legend level is still waiting; only a negative result means it has
// opened. With an opening at 1000, the time 940 gives 60, 1000 gives 0 and 1001 gives -1.
int Window_LevelInfoScript::LegendSecondsLeft() const {
  HOTFIX_RETURN(this);
  const std::string& opening =
      m_ChapterInfo ? m_ChapterInfo->ConfChapterList->legendstageOpenTime : "";
  return static_cast<int>(TimeHelper::StringDataTimeToTimestamp(opening) -
                          PlayerInfoModel::Instance().CurrentTimestamp());
}

void Window_LevelInfoScript::SetMenuState() {
  HOTFIX(this);
  // A tab is restored only when all three variants exist. Otherwise the level that was asked for
  // stays current and the round limit is hidden.
  if (!m_NomalLevelInfo || !m_HardLevelInfo || !m_LegendLevelInfo) {
    SetShown(Child("Rect_Middle/Rect_Content/Rect_Enemys/Image_RoundBg"), false);
    return;
  }
  int tab = kNormal;
  // One saved tab serves all levels, so it has to be tested against this one. The saved value is
  // read only if the hard variant is playable; otherwise the normal tab is used.
  if (IsPlayable(m_HardLevelInfo)) tab = Service<Preferences>().GetInt(kMenuStateKey, kNormal);
  // A saved legend tab also needs a chapter, a legend stage that is not closed, an opening time
  // that has passed and a playable level. If one of these fails, the normal tab is chosen, not the
  // hard one.
  if (tab == kLegend && (!m_ChapterInfo || LegendClosed() || LegendSecondsLeft() >= 0 ||
                         !IsPlayable(m_LegendLevelInfo))) {
    tab = kNormal;
  }
  SetMenuState(tab);
}

// Makes one variant current and refreshes what depends on it, apart from enemies and loot. Those
// are drawn by UpdateView on opening and by OnTabClick on a change of tab.
void Window_LevelInfoScript::SetMenuState(int state) {
  HOTFIX(this, state);
  mCurLevelState = state;
  const std::array variants{m_NomalLevelInfo, m_HardLevelInfo, m_LegendLevelInfo};
  if (state >= kNormal && state <= kLegend) {
    for (int i = 0; i < 3; ++i) toggles_[i]->SetOnSilently(i == state);
    if (variants[state]) m_CurLevelInfo = variants[state];
  }
  const int limit = m_CurLevelInfo ? m_CurLevelInfo->ConfLevelInfo->Step_limit : 0;
  const Ref<Node> round = Child("Rect_Middle/Rect_Content/Rect_Enemys/Image_RoundBg");
  // A limit below one means the level has none, so the badge is hidden and its text is left alone.
  SetShown(round, limit >= 1);
  if (limit >= 1) Child<Label>("Text_RoundDesc")->SetText(Tr("battle_round_limit", limit));
  // Comes after mCurLevelState is set, because the tasks are shown on the legend tab only.
  SetHeroBreakThroughTask();
  if (m_CurLevelInfo) SetSkill4EnergyFull(m_CurLevelInfo->ConfLevelInfo->battleSkill4EnergyFull);
  ShowSweep();
}

void Window_LevelInfoScript::OnOpen() {
  HOTFIX(this);
  // The id may have led to no level. UpdateView and several click handlers use m_CurLevelInfo
  // without a test, so the window must close before they are wired or run.
  if (!m_CurLevelInfo) return Close();
  On(RunTimer::Instance().OnUpdate, &Window_LevelInfoScript::OnUpdate);
  OnClick("Rect_Top/GameButton_Close", &Window_LevelInfoScript::HideWindow);
  OnClick("Rect_Top/GameButton_Question", &Window_LevelInfoScript::OnQuestion);
  OnClick("Rect_Top/Rect_IconItems/GameButton_Skill", &Window_LevelInfoScript::OnSkillClick);
  OnClick("Rect_Top/Rect_IconItems/GameButton_Skill4EnergyFull",
          &Window_LevelInfoScript::OnSkill4EnergyFullClick);
  OnClick("Rect_Middle/Rect_Content/Rect_Enemys/Image_RoundBg/GameButton_Question",
          &Window_LevelInfoScript::OnRoundQuestion);
  OnClick("GameButton_Next", &Window_LevelInfoScript::OnNext);
  OnClick("GameButton_Sweep", &Window_LevelInfoScript::OnSweep);
  for (int i = 0; i < 3; ++i) {
    OnClick(break_buttons_[i], [this, i] { OnBreakTaskClick(i); });
    On(tab_buttons_[i]->onEnableClick(), [this, i] { OnTabClick(i); });
  }
  // A disabled tab raises a different event, which explains what is lacking instead of changing
  // the variant. The normal tab has no such handler.
  On(tab_buttons_[kHard]->onUnEnableClick(), &Window_LevelInfoScript::OnHardLocked);
  On(tab_buttons_[kLegend]->onUnEnableClick(), &Window_LevelInfoScript::OnLegendLocked);
  UpdateView();
  for (const int step : kGuideSteps) GuideFacts::Instance().Add(step, Child("GameButton_Next"));
}

// Draws the whole window from m_CurLevelInfo, which OnOpen has checked. The chapter may be
// missing; its coin icons, number and name are then left as they are.
void Window_LevelInfoScript::UpdateView() {
  HOTFIX(this);
  const ConfLevelInfo& level = *m_CurLevelInfo->ConfLevelInfo;
  const ConfChapterList* chapter = m_ChapterInfo ? m_ChapterInfo->ConfChapterList.Get() : nullptr;
  if (chapter) {
    if (const auto coin = ConfItem::Get(chapter->itemCoin)) {
      for (const Ref<Image>& image : coin_images_)
        SetIcon(image, IconType::Item, coin->icon, &need_unload_);
    }
    Child<Label>("Rect_Top/Text_ChapterNum")->SetText(Tr(chapter->chapterNumber));
    Child<Label>("Rect_Top/Text_ChapterName")->SetText(Tr(chapter->chapterName));
  }
  if (const auto field = ConfBattleMap::Get(level.battlefield)) {
    const auto sprite = AssetItemManager_IconObjectDictionary::Instance().GetIconSprite1(
        field->groundMap, field->missionBg);
    // Without the picture the frame keeps what it showed.
    if (sprite) {
      const Ref<Image> picture = Child<Image>("Rect_Top/Image_MapIcon");
      picture->SetSprite(sprite);
      SetShown(picture, true);
    }
  }
  const Ref<Label> episode = Child<Label>("Rect_Top/Text_EpisodeTitle");
  SetShown(episode,
           m_CurLevelInfo->MapId == kSecondSeason || m_CurLevelInfo->MapId == kThirdSeason);
  // This is the outline of the second season; the third replaces it below. On other maps the label
  // is hidden, so its colours do not matter there.
  episode->SetOutlineColor(Hex("#321510FF"));
  if (m_CurLevelInfo->MapId == kSecondSeason) {
    episode->SetGradient(Hex("#FFFF76"), Hex("#CF740A"));
    episode->SetText(Tr("season2_txt"));
  } else if (m_CurLevelInfo->MapId == kThirdSeason) {
    episode->SetGradient(Hex("#009ba1"), Hex("#00ffde"));
    episode->SetText(Tr("season3_txt"));
    episode->SetOutlineColor(Hex("#042f48FF"));
  }
  std::string title = Tr(level.name);
  // The test setting adds the config number to the title, so a level with sn 1203 reads as its
  // name followed by [1203].
  if (GameConfigManager::Instance().TestPattern) title += Format("[{0}]", level.sn);
  Child<Label>("Rect_Top/Rect_Title/Text")->SetText(title);
  SetShown(Child("Rect_Top/Rect_IconItems"), true);
  SetSkill(level.battleSkill);
  SetSkill4EnergyFull(level.battleSkill4EnergyFull);
  SetHeroBreakThroughTask();
  SetLevelState();
  SetEnemyItems();
  SetLoots();
  Slider_AddResItem->InitData(level.isFormal);
  ShowSweep();
}

// Coins are all or nothing: a level worth 3 reads 3/3 once passed and 0/3 before. The text of a
// missing variant is left as it was.
void Window_LevelInfoScript::WriteCoins() {
  HOTFIX(this);
  const std::array variants{m_NomalLevelInfo, m_HardLevelInfo, m_LegendLevelInfo};
  for (int i = 0; i < 3; ++i) {
    if (!variants[i]) continue;
    const int coins = variants[i]->Coin();
    const bool passed = variants[i]->LevelState() == LevelState::Pass;
    coin_texts_[i]->SetText(FormatShown(passed ? "{0}/{0}" : "0/{0}", coins));
  }
}

void Window_LevelInfoScript::SetLevelState() {
  HOTFIX(this);
  // The title colour is settled by overriding, and the last match wins: this default, then the
  // colour for a hard or legend variant, then the season of the normal level. The season tests
  // must stay last to have an effect.
  Color title = Hex("#2D90FFFF");
  // The hard variant decides the layout. Without it the tab menu and the help button disappear and
  // the content moves up into their place.
  const bool has_hard = static_cast<bool>(m_HardLevelInfo);
  SetShown(Child("Rect_Top/GameButton_Question"), has_hard);
  SetShown(Child("Rect_Middle/Rect_Menu"), has_hard);
  Child("Rect_Middle/Rect_Content")->SetLocalPosition(has_hard ? kContentWithTabs : kContentAlone);
  if (has_hard) {
    tab_buttons_[kHard]->SetButtonEnable(IsPlayable(m_HardLevelInfo));
    WriteCoins();
    title = Hex("#F751FEFF");
  }
  if (m_LegendLevelInfo) {
    const Ref<Node> time = Child("Rect_Middle/Rect_Menu/Content/Item3/Rect_Time");
    const Ref<Node> unopened = Child("Rect_Middle/Rect_Menu/Content/Item3/Background_UnOpen");
    const Ref<Label> time_text =
        Child<Label>("Rect_Middle/Rect_Menu/Content/Item3/Rect_Time/Image_Bg/Layout_Time/Text");
    // The legend tab has three states: closed by the chapter's config, waiting with a countdown,
    // or open. Only in the last does the player's own progress decide whether the button is
    // enabled.
    if (LegendClosed()) {
      tab_buttons_[kLegend]->SetButtonEnable(false);
      SetShown(time, false);
      SetShown(unopened, true);
    } else {
      SetShown(unopened, false);
      const int seconds = LegendSecondsLeft();
      if (seconds >= 0) {
        SetShown(time, true);
        time_text->SetText(TimeHelper::ToTimeText4(seconds));
        tab_buttons_[kLegend]->SetButtonEnable(false);
      } else {
        SetShown(time, false);
        time_text->SetText("");
        tab_buttons_[kLegend]->SetButtonEnable(IsPlayable(m_LegendLevelInfo));
      }
    }
    WriteCoins();
    title = Hex("#F751FEFF");
  }
  if (m_NomalLevelInfo && m_NomalLevelInfo->MapId == kSecondSeason) title = Hex("#FFA914FF");
  if (m_NomalLevelInfo && m_NomalLevelInfo->MapId == kThirdSeason) title = Hex("#00fcffFF");
  Child<Image>("Rect_Top/Rect_Title/Image")->SetTint(title);
}

// An id below one means the level has no such skill, and the button is hidden. An id without a
// config row still shows the button and its text, but the icon is not changed.
void Window_LevelInfoScript::SetSkill(int skillId) {
  HOTFIX(this, skillId);
  const Ref<Node> button = Child("Rect_Top/Rect_IconItems/GameButton_Skill");
  SetShown(button, skillId >= 1);
  if (skillId < 1) return;
  if (const auto skill = ConfSkill::Get(skillId)) {
    SetIcon(Child<Image>("Rect_Top/Rect_IconItems/GameButton_Skill/Icon"), IconType::Buff,
            skill->icon, &need_unload_);
  }
  Child<Label>("Rect_Top/Rect_IconItems/GameButton_Skill/Text")
      ->SetText(Tr("season2_special_stage_txt"));
}

// Also called on each change of tab, because every variant has a value of its own for this skill.
// An id without a row is logged, and the button stays visible.
void Window_LevelInfoScript::SetSkill4EnergyFull(int skillId) {
  HOTFIX(this, skillId);
  const std::string path = "Rect_Top/Rect_IconItems/GameButton_Skill4EnergyFull";
  SetShown(Child(path), skillId >= 1);
  if (skillId < 1) return;
  if (const auto skill = ConfSkill::Get(skillId)) {
    SetIcon(Child<Image>(path + "/Icon"), IconType::Alliance, skill->icon, &need_unload_);
  } else {
    LogError("技能sn:{0}在技能表中找不到", skillId);
  }
  Child<Label>(path + "/Text")->SetText(Tr("season2_special_stage_txt"));
}

// Writes one line for each impact, those of impactFriend before those of impactEnemy. Impacts
// without a row or a description are skipped, and an unknown skill gives an empty text.
std::string Window_LevelInfoScript::GetSkillTip(int skillId) {
  HOTFIX_RETURN(nullptr, skillId);
  const auto skill = ConfSkill::Get(skillId);
  if (!skill) return "";
  std::string text;
  const auto add = [&](const std::vector<int>& impacts) {
    for (const int id : impacts) {
      const auto impact = ConfImpact::Get(id);
      if (!impact || impact->impactDes.empty()) continue;
      // Shows the first num, or the first rate if num is zero or empty, and drops the sign: a num
      // of 0 with a rate of -15 is shown as 15. If both are zero, the description is translated
      // without a number.
      const int num = FirstOrZero(impact->num);
      const int value = std::abs(num != 0 ? num : FirstOrZero(impact->rate));
      if (!text.empty()) text += "\n";
      text += value != 0 ? Tr(impact->impactDes, value) : Tr(impact->impactDes);
    }
  };
  add(skill->impactFriend);
  add(skill->impactEnemy);
  return text;
}

void Window_LevelInfoScript::SetHeroBreakThroughTask() {
  HOTFIX(this);
  const ConfLevelInfo* legend =
      m_LegendLevelInfo ? m_LegendLevelInfo->ConfLevelInfo.Get() : nullptr;
  // All of this must hold before a task is shown. The equal lengths matter most, because the loop
  // below reads entry i from both lists.
  const bool used = ApplicationModel::Instance().HeroBreakThroughSwitch() &&
                    mCurLevelState == kLegend && legend && !legend->breakTasksn.empty() &&
                    legend->breakTasksn.size() == legend->breakTaskHerosn.size();
  if (!used) {
    for (const Ref<GameButton>& button : break_buttons_) SetShown(button, false);
    // Reached on any tab, so lists of unequal length are logged even while the normal or hard
    // variant is selected.
    if (legend && legend->breakTasksn.size() != legend->breakTaskHerosn.size()) {
      LogError("关卡界面，突破任务Id数组长度与突破英雄Sn数组长度不等!");
    }
    return;
  }
  const int now = PlayerInfoModel::Instance().CurrentTimestamp();
  // Ends with the shorter of the tasks and the buttons, so tasks beyond the third are not shown.
  for (size_t i = 0; i < legend->breakTasksn.size() && i < break_buttons_.size(); ++i) {
    const auto opening = ConfHeroBreakOpen::Get(legend->breakTaskHerosn[i]);
    // Seconds since the opening time of this entry. A missing row gives 0, which fails the test
    // for at least 1 below, so the button stays hidden just as it does before the opening.
    const int64_t since =
        opening ? now - TimeHelper::StringDataTimeToTimestamp(opening->openTime) : 0;
    const auto task = ConfBreakThroughTask::Get(legend->breakTasksn[i]);
    const bool shown = task && since >= 1;
    SetShown(break_buttons_[i], shown);
    if (shown) IconUtil::SetHeroBreakThroughIcon(mImageHeroBreakTaskList[i], task->breakTaskicon);
  }
}

// Hides the cells but keeps them in their caches for the next level or tab. Cells that a shorter
// enemy list does not need simply stay hidden.
void Window_LevelInfoScript::ClearEnemyItems() {
  HOTFIX(this);
  m_LevelEnemyItemList.clear();
  for (const Ref<LevelEnemyItemScript>& cell : _cacheEnemyItems) cell->Hide();
  for (const Ref<LevelEnemyItemScript>& cell : _cacheBossEnemyItems) cell->Hide();
}

void Window_LevelInfoScript::SetEnemyItems() {
  HOTFIX(this);
  ClearEnemyItems();
  if (!m_CurLevelInfo) return;
  const Ref<Node> content = Child("Rect_Middle/Rect_Content/Rect_Enemys/Content");
  const auto fill = [&](const std::vector<int>& ids, std::vector<Ref<LevelEnemyItemScript>>& cache,
                        std::string_view model, bool boss) {
    const Ref<Node> item_template =
        Child(Format("Rect_Middle/Rect_Content/Rect_Enemys/{0}", model));
    for (size_t i = 0; i < ids.size(); ++i) {
      // Clones a cell only when the cache is too short: with 3 cells cached and 5 ids, indexes 3
      // and 4 are cloned and the first three are filled again.
      if (i >= cache.size()) {
        const Ref<Node> cell = item_template->Clone(content);
        cell->SetScale(1);
        cache.push_back(cell->Require<LevelEnemyItemScript>());
      }
      const Ref<LevelEnemyItemScript> cell = cache[i];
      const Ptr<const ConfMonster> monster = ConfMonster::Get(ids[i]);
      // Cell, monster and rank are captured by value, because these locals end with each pass of
      // the loop while the click comes later.
      cell->SetData(monster, boss, {WhileOpen(), [this, cell, monster, boss] {
                                      OnEnemyItem(cell, monster, boss);
                                    }});
      m_LevelEnemyItemList.push_back(cell);
    }
  };
  const ConfLevelInfo& level = *m_CurLevelInfo->ConfLevelInfo;
  // The two kinds are cloned from different templates, so each needs a cache of its own.
  fill(level.enemyList, _cacheEnemyItems, "EnemyItem", false);
  fill(level.bossList, _cacheBossEnemyItems, "EnemyBossItem", true);
}

void Window_LevelInfoScript::OnEnemyItem(const Ref<LevelEnemyItemScript>& cell,
                                         Ptr<const ConfMonster> monster, bool isBoss) {
  HOTFIX(this, cell, monster, isBoss);
  if (!monster) return;
  const Vec2 at = cell->GetNode().WorldPosition();
  // Without a special skill the tip holds only the name. It sits 1.3 above an ordinary enemy and
  // 1.2 above a boss.
  if (monster->specialSkill < 1) {
    const float raise = isBoss ? kBossRaise : kEnemyRaise;
    TipManager::ShowCommonTip(Tr(monster->name), "", at + Vec2{0, raise}, 0.5F);
    return;
  }
  const auto skill = ConfSkill::Get(monster->specialSkill);
  if (!skill) return;
  // Works on a copy, since the config row is not to be changed. Enemy impacts come first here, the
  // reverse of GetSkillTip.
  std::vector<int> impacts = skill->impactEnemy;
  impacts.insert(impacts.end(), skill->impactFriend.begin(), skill->impactFriend.end());
  const float raise = isBoss ? kBossRaise : kEnemySkillRaise;
  TipManager::ShowMonsterBigSkillTip(monster->name, skill->name, impacts, monster->skillLv,
                                     at + Vec2{0, raise}, monster->atk);
}

// Every cell is closed before the list lets go of it, since CloseIt is what destroys the clone and
// gives back its icons.
void Window_LevelInfoScript::ClearLoots() {
  HOTFIX(this);
  for (auto it = LootUIItemList.rbegin(); it != LootUIItemList.rend(); ++it) (*it)->CloseIt();
  LootUIItemList.clear();
}

// The selection is random and drawn anew on each call, so changing the tab or opening the window
// again can show other items.
void Window_LevelInfoScript::SetLoots() {
  HOTFIX(this);
  if (!m_CurLevelInfo) return;
  ClearLoots();
  const ConfLevelInfo& level = *m_CurLevelInfo->ConfLevelInfo;
  std::vector<int> candidates;
  if (const auto drops = ConfDrops::Get(level.dropID)) {
    // Puts both drop lists into one pool. A missing row adds nothing, and an item named in both
    // lists is in the pool twice.
    for (const int list : {drops->item1DropID, drops->item2DropID}) {
      if (const auto row = ConfItemDrop::Get(list)) {
        candidates.insert(candidates.end(), row->itemID.begin(), row->itemID.end());
      }
    }
  }
  std::vector<int> chosen;
  // Each pick is taken out of the pool, so one entry is not drawn twice. The loop also ends when
  // the pool is empty: with showNum 4 and 3 candidates, all three are shown in random order. It
  // relies on Range leaving out its upper bound, as pick is used directly as an index.
  while (std::ssize(chosen) < level.showNum && !candidates.empty()) {
    const int pick = Random::Range(0, static_cast<int>(candidates.size()));
    chosen.push_back(candidates[pick]);
    candidates.erase(candidates.begin() + pick);
  }
  const Ref<Node> content = Child("Rect_Middle/Rect_Content/Rect_Loot/Content");
  const Ref<Node> item_template = Child("Rect_Middle/Rect_Content/Rect_Loot/LootItem");
  for (const int item : chosen) {
    auto cell = std::make_unique<LootUIItem>();
    cell->Init(content, item_template);
    cell->FillData(item);
    LootUIItemList.push_back(std::move(cell));
  }
}

// Returns the random choice now on display, in the order of the cells, so that it can be known
// without drawing again.
std::vector<int> Window_LevelInfoScript::ShownLoot() const {
  HOTFIX_RETURN(this);
  std::vector<int> items;
  for (const auto& cell : LootUIItemList) items.push_back(cell->ItemId);
  return items;
}

void Window_LevelInfoScript::OnUpdate() {
  HOTFIX(this);
  // Called on each update but does its work only on frames whose number divides by 15, such as 30
  // and 45, to spare the lookups and text changes in between.
  if (Clock::Frame() % kRefreshFrames != 0) return;
  PowerExemptionModel& puzzle = PowerExemptionModel::Instance();
  const int seconds = puzzle.EndTime() - PlayerInfoModel::Instance().CurrentTimestamp();
  const Ref<Node> tip = Child("Rect_Top/Image_PuzzleTipFrame");
  const Ref<Label> tip_time = Child<Label>("Rect_Top/Image_PuzzleTipFrame/Text_Time");
  // While the activity runs, only its time is rewritten. After its end the frame is hidden once,
  // and later calls find it inactive and skip this.
  if (seconds >= 0) {
    tip_time->SetText(TimeHelper::ToTimeText4(seconds));
  } else if (tip->IsActive()) {
    SetShown(tip, false);
    tip_time->SetText("");
  }
  // No legend countdown is needed for a closed stage, or after the opening has been handled below.
  if (!m_LegendLevelInfo || !m_ChapterInfo || LegendClosed() || isStopUpdateLegendTime ||
      m_ChapterInfo->ConfChapterList->legendstageOpenTime.empty()) {
    return;
  }
  const int left = LegendSecondsLeft();
  const std::string item3 = "Rect_Middle/Rect_Menu/Content/Item3";
  // The opening time has passed while the window was open. The timer goes away, the level's own
  // state decides whether the tab can be clicked, and the flag keeps this from being repeated.
  if (left < 0) {
    isStopUpdateLegendTime = true;
    SetShown(Child(item3 + "/Rect_Time"), false);
    Child<Label>(item3 + "/Rect_Time/Image_Bg/Layout_Time/Text")->SetText("");
    tab_buttons_[kLegend]->SetButtonEnable(IsPlayable(m_LegendLevelInfo));
  } else {
    if (tab_buttons_[kLegend]->IsButtonEnable) tab_buttons_[kLegend]->SetButtonEnable(false);
    Child<Label>(item3 + "/Rect_Time/Image_Bg/Layout_Time/Text")
        ->SetText(TimeHelper::ToTimeText4(left));
  }
}

// ---- Clicks

void Window_LevelInfoScript::OnTabClick(int tab) {
  HOTFIX(this, tab);
  // A click on the selected tab must change nothing; otherwise it would draw a new random set of
  // loot.
  if (toggles_[tab]->IsOn()) return;
  LogInfo("{}", kTabLogs[tab]);
  // Read again by SetMenuState when a window opens, so the next level starts on the same tab if it
  // allows it.
  Service<Preferences>().SetInt(kMenuStateKey, tab);
  // Has to come before the two calls below, because both read m_CurLevelInfo and this is what
  // points it at the chosen variant.
  SetMenuState(tab);
  SetEnemyItems();
  SetLoots();
}

void Window_LevelInfoScript::OnHardLocked() {
  HOTFIX(this);
  // Maps 1 and 2 share one explanation, and maps from 3 on have the other.
  const char* text =
      mMapId > 2 ? "hard_difficulty_unlock_desc_002" : "hard_difficulty_unlock_desc_001";
  TipManager::ShowCommonTip(Tr("hard_difficulty_unlock_title_001"), Tr(text),
                            tab_buttons_[kHard]->GetNode().WorldPosition() - Vec2{0, kLockTipDrop},
                            0.5F);
}

void Window_LevelInfoScript::OnLegendLocked() {
  HOTFIX(this);
  std::string title;
  // The text for a stage still waiting for its opening time is the default. A closed stage
  // replaces it, and so does one whose time has come but which is not playable yet; only that last
  // case has a title.
  std::string text = "mission_preview_choose_003_tips2";
  if (LegendClosed()) {
    text = "mission_preview_choose_003_tips1";
  } else if (LegendSecondsLeft() < 0) {
    title = Tr("mission_preview_choose_003_tips3");
    text = "mission_preview_choose_003_tips4";
  }
  TipManager::ShowCommonTip(
      title, Tr(text), tab_buttons_[kLegend]->GetNode().WorldPosition() - Vec2{0, kLockTipDrop},
      0.5F);
}

void Window_LevelInfoScript::OnSkillClick() {
  HOTFIX(this);
  const Ref<Node> button = Child("Rect_Top/Rect_IconItems/GameButton_Skill");
  TipManager::ShowCommonTip(Tr("season2_special_stage_txt") + "\n",
                            GetSkillTip(m_CurLevelInfo->ConfLevelInfo->battleSkill),
                            button->WorldPosition() - Vec2{0, kTipDrop}, 0.5F);
}

// Shows the skill's own description, whereas OnSkillClick puts its text together from the impacts.
// An id without a row is logged and opens no tip.
void Window_LevelInfoScript::OnSkill4EnergyFullClick() {
  HOTFIX(this);
  const int id = m_CurLevelInfo->ConfLevelInfo->battleSkill4EnergyFull;
  const auto skill = ConfSkill::Get(id);
  if (!skill) return LogError("技能sn:{0}找不到", id);
  const Ref<Node> button = Child("Rect_Top/Rect_IconItems/GameButton_Skill4EnergyFull");
  TipManager::ShowCommonTip(Tr("season2_special_stage_txt") + "\n", Tr(skill->des),
                            button->WorldPosition() - Vec2{0, kTipDrop}, 0.5F);
}

void Window_LevelInfoScript::OnBreakTaskClick(int index) {
  HOTFIX(this, index);
  if (!m_LegendLevelInfo) return;
  const std::vector<int>& tasks = m_LegendLevelInfo->ConfLevelInfo->breakTasksn;
  // The index is the place of the button, from 0 to 2, and the level may have fewer tasks than
  // that.
  if (index >= std::ssize(tasks)) return;
  const auto task = ConfBreakThroughTask::Get(tasks[index]);
  if (!task) return;
  std::string text = Tr(task->explain);
  if (!task->countDisplay.empty()) {
    // Fills the placeholders with one zero for each entry of countDisplay, so two entries give a
    // text with two zeros and no progress is claimed.
    const std::vector<FormatArg> zeros(task->countDisplay.size(), FormatArg(0));
    text = FormatList(Tr(task->explain), zeros);
  }
  TipManager::ShowSummonTip(
      Tr("hero_break_task_title"), text, "", "", "", "",
      mImageHeroBreakTaskList[index]->GetNode().WorldPosition() - Vec2{0, kTipDrop}, 0.5F);
}

void Window_LevelInfoScript::OnRoundQuestion() {
  HOTFIX(this);
  const Ref<Node> button =
      Child("Rect_Middle/Rect_Content/Rect_Enemys/Image_RoundBg/GameButton_Question");
  TipManager::ShowCommonTip(
      "", Tr("battle_round_limit_tips", m_CurLevelInfo->ConfLevelInfo->Step_limit),
      button->WorldPosition() - Vec2{0, kLockTipDrop}, 0.5F);
}

void Window_LevelInfoScript::OnQuestion() {
  HOTFIX(this);
  TipManager::ShowBigCommonTip(Tr("ui_tips_title_StageDifficulty"), Tr(Question(mMapId)),
                               kQuestionTip);
}

// Used for both the battle and the sweep, so the team editor gets the same setup from either. The
// level is the variant now selected, and the team is the one last used for an attack.
EditTeamParamMain Window_LevelInfoScript::TeamForBattle() const {
  HOTFIX_RETURN(this);
  return {.OpenEditTeamType = 0,
          .CombatLevelsID = m_CurLevelInfo->Id,
          .teamId = EditTeamNewModel::Instance().LastPveAttackTeamId(),
          .isFillItem = true};
}

void Window_LevelInfoScript::OnNext() {
  HOTFIX(this);
  GuideFacts::Instance().NextIfGuide();
  // Hands over the parameter this window was opened with, not the tab now selected; a clicked tab
  // is kept in the preferences.
  WindowMemoryManager::ShowWindow(WindowType::Window_LevelInfo, DataAs<Param>(),
                                  WindowType::Window_EditTeam, TeamForBattle());
  Close();
}

void Window_LevelInfoScript::OnSweep() {
  HOTFIX(this);
  // This window stays open. The team parameter goes along because the sweep window passes it on
  // when energy runs out.
  WindowManager::ShowWindow(
      WindowType::Window_UseLootTickets,
      UseLootTicketsParam{.MissonID = m_CurLevelInfo->Id, .Obj = TeamForBattle()});
}

// Depends on the selected variant, so it is called again on each change of tab: with normal passed
// and hard not, the button shows on the normal tab and is hidden on the hard one.
void Window_LevelInfoScript::ShowSweep() {
  HOTFIX(this);
  SetShown(Child("GameButton_Sweep"),
           m_CurLevelInfo && m_CurLevelInfo->LevelState() == LevelState::Pass);
}

void Window_LevelInfoScript::HideWindow() {
  HOTFIX(this);
  WindowMemoryManager::HideWindow(WindowType::Window_LevelInfo);
}

void Window_LevelInfoScript::OnClose() {
  HOTFIX(this);
  // Drops only the list of cells in use; the cells themselves remain in the two caches.
  m_LevelEnemyItemList.clear();
  for (const int step : kGuideSteps) GuideFacts::Instance().Remove(step);
  // UpdateView keeps the present picture when a battle map has none, so without this the next
  // opening could show the map of another level.
  Child<Image>("Rect_Top/Image_MapIcon")->SetSprite(_bgtemp);
  ClearLoots();
  // Gives back the coin and skill icons that were recorded here. Loot and enemy cells keep records
  // of their own.
  need_unload_.UnloadAll();
}

// Gives back the icons that UpdateView recorded for this cell; SetData loads them again when the
// cell is next used.
void LevelEnemyItemScript::OnDisable() {
  HOTFIX(this);
  _needUnload.UnloadAll();
}

void LevelEnemyItemScript::OnDestroy() {
  HOTFIX(this);
  _needUnload.UnloadAll();
}

void Window_LevelInfoScript::OnData() {
  HOTFIX(this);
  OpenData();
}
