/*
 * Lets the player pick the hero for one slot of the pick-your-own pool. OnData takes the slot and
 * its candidates from the parameter, OnOpen fills the preview card and the list, and each list row
 * reports a tap back to ClickHeroItem. A tap only changes what is held here; SelectConfirm sends
 * the choice to SummonModel, and the window closes when the refresh command arrives. Closing by
 * any of its own routes goes through closeUI, which brings the pool's window back. While open, the
 * window also lends its list and confirm button to the guide.
 */
#include "summon/ui/optional_heros_window.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/icon_util.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_summon_groups.h"
#include "core/application_cmd.h"
#include "core/event_helper.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/params.h"
#include "hotupdate/script.h"
#include "script/hot_fix.h"
#include "summon/ui/feature_cards.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/extend_utils.h"

namespace {

constexpr std::string_view kTipSlot = "Window_SummonOptionalHeros.ShowTip";
// The steps of the choice pool's guide that this window holds, for the first slot and for the
// second: the pick in the list, and its confirmation.
constexpr std::array kPickGuideSteps{1200002, 1200005};
// Each array holds the first slot's step and then the second's, so 1200003 confirms the first pick
// and 1200006 the second.
constexpr std::array kConfirmGuideSteps{1200003, 1200006};

// Completes the guide's step when it is one of those that the player has just done.
void NextIfGuideAt(std::span<const int> steps) {
  // Outside these steps a pick or a confirmation leaves the guide where it is: at step 1200003,
  // tapping another row does not advance it.
  if (std::ranges::count(steps, GuideFacts::Instance().Id()) > 0) GuideFacts::Instance().Next();
}

// The config id of a display hero; -1 for none.
int SnOf(const HeroPtr& hero) { return hero && hero->ConfHero ? hero->ConfHero->sn : -1; }

// An id without a config row, such as the -1 of SnOf, gives an empty name.
std::string NameOf(int sn) {
  const Ptr<const ConfHero> hero = ConfHero::Get(sn);
  return hero ? Tr(hero->name) : std::string();
}

}  // namespace

// ---- A row

void HeroItemOptional::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_HeroInfo", GameButton_HeroInfo);
  fields("GameButton_Question", GameButton_Question);
  fields("Image_AvatarBg", Image_AvatarBg);
  fields("Image_AvatarFrame", Image_AvatarFrame);
  fields("Image_HeroIcon", Image_HeroIcon);
  fields("obj_TouchShow", obj_TouchShow);
  fields("Image_Stars", Image_Stars);
  fields("Text_HeroName", Text_HeroName);
}

void HeroItemOptional::OnCreate() {
  HOTFIX(this);
  GameButton_HeroInfo->onEnableClick().Add(this, &HeroItemOptional::OnClickHero);
  GameButton_Question->onEnableClick().Add(this, &HeroItemOptional::ShowHeroInfo);
}

// A missing entry or one without a hero changes nothing on the row but has_entry_, which makes
// both of its buttons do nothing.
void HeroItemOptional::InitUI(const OptionalHeroData* entry, Click action) {
  HOTFIX(this, entry, action);
  has_entry_ = entry && entry->heroData;
  if (!has_entry_) return;
  // Copied, so that a later tap hands on this row's own entry and does not reach back into the
  // window's list.
  HeroData = *entry;
  ClickAciton = std::move(action);
  IDRemain = SnOf(HeroData.heroData);
  GameButton_HeroInfo->GetNode().SetActive(true);
  GameButton_HeroInfo->SetButtonEnable(true);
  const Ptr<const ConfHero> hero = ConfHero::Get(IDRemain);
  if (!hero) return;
  Text_HeroName->SetText(NameOf(IDRemain));
  if (const Ptr<const ConfRelation> relation = ConfRelation::Get(hero->relation)) {
    ExtendUtils::SetSprite(Image_AvatarFrame, IconType::HeroFrame, relation->cardFrameImage);
    ExtendUtils::SetSprite(Image_AvatarBg, IconType::HeroFrame, relation->avatarBg);
    m_unloadTable.AddUnloadSprite(IconType::HeroFrame);
  }
  IconUtil::SetHeroIcon(Image_HeroIcon, hero->icon);
  m_unloadTable.AddUnloadSprite(IconType::HeroIcon);
  const auto& stars = Image_Stars->Children();
  // The first hero->star children are lit: with five children and 3 stars, indices 0 to 2 are on
  // and the others off. Those others must be switched off too, since a row can be filled again.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) stars.at(i)->SetActive(i < hero->star);
}

void HeroItemOptional::RefreshTouchShow(int id) {
  HOTFIX(this, id);
  obj_TouchShow->SetActive(id == IDRemain);
}

// Measures the names of all candidates against this row's label and returns one scale for them, so
// that names keep the same size from row to row.
float HeroItemOptional::NameScale(std::span<const OptionalHeroData> heroes) {
  HOTFIX_RETURN(this, heroes);
  std::vector<std::string> names;
  for (const OptionalHeroData& each : heroes) {
    if (each.heroData) names.push_back(NameOf(SnOf(each.heroData)));
  }
  return AlikeScale(*Text_HeroName, names);
}

void HeroItemOptional::FitName(float scale) {
  HOTFIX(this, scale);
  const Ref<Label> name[] = {Text_HeroName};
  FitLabelsAlike(name, scale);
}

void HeroItemOptional::OnClickHero() {
  HOTFIX(this);
  if (!has_entry_) return;
  // Marks itself at once; the window's handler then clears the mark on the other rows.
  obj_TouchShow->SetActive(true);
  EventHelper::Do(ClickAciton, HeroData);
}

void HeroItemOptional::ShowHeroInfo() {
  HOTFIX(this);
  // The question button is dead during a guide, so the info window cannot come up over a step.
  if (GuideFacts::Instance().IsGuide() || !has_entry_) return;
  WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO,
                            HeroInfoParam{.HeroData = HeroData.heroData,
                                          .OpenHeroInfoType = OpenHeroInfoType::FromSummonNormal});
}

// ---- The window

void Window_SummonOptionalHeros::OnInit() {
  HOTFIX(this);
  OnClick("Rect_Top/GameButton_Close", &Window_SummonOptionalHeros::closeUI);
  Bind(GameButton_Tip, "Rect_Top/GameButton_Tip");
  OnClick(GameButton_Tip, &Window_SummonOptionalHeros::ShowTip);
  Bind(GameButton_ConFirm, "Rect_Top/GameButton_Confirm");
  OnClick(GameButton_ConFirm, &Window_SummonOptionalHeros::SelectConfirm);
  // A disabled confirm button still answers a tap, with a hint instead of a request.
  On(GameButton_ConFirm->onUnEnableClick(), &Window_SummonOptionalHeros::SayPickFirst);
  Bind(scrollViewLoop_HeroLoopList, "scrollViewLoop_HeroLoopList");
  Bind(featureCard, "Rect_Top/FeatureHero");
}

// Without a pool the list is empty. A slot that already has a hero can be confirmed unchanged, so
// its type id is looked up here, after the list it is searched in has been filled.
void Window_SummonOptionalHeros::OnData() {
  HOTFIX(this);
  param = DataOrDefault<Param>();
  heroDatasNoMy = param.confSummonGroups ? SummonModel::Instance().GetSelectHeroID(
                                               param.confSummonGroups->groupId, param.pos_Index)
                                         : std::vector<OptionalHeroData>{};
  GameButton_ConFirm->SetButtonEnable(static_cast<bool>(param.heroData));
  typeIDRemain = param.heroData ? GetTypeIdByHeroID() : 0;
}

// Returns the type id of the first candidate with the slot's hero, or 0 when the list does not
// hold that hero.
int Window_SummonOptionalHeros::GetTypeIdByHeroID() const {
  HOTFIX_RETURN(this);
  for (const OptionalHeroData& each : heroDatasNoMy) {
    if (each.heroData && SnOf(each.heroData) == SnOf(param.heroData)) return each.typeID;
  }
  return 0;
}

void Window_SummonOptionalHeros::OnOpen() {
  HOTFIX(this);
  // The tip is the script layer's to give; without it the button would lead nowhere.
  GameButton_Tip->SetActive(HasSlot(kTipSlot));
  initHeroList();
  // SelectConfirm does not close the window itself; it stays open until this command is raised.
  Listen(ApplicationCMD::SUMMON_OPTIONAL_SELECT_HERO_REFRESH, &Window_SummonOptionalHeros::closeUI);
  GuideFacts& guide = GuideFacts::Instance();
  // Both pick steps point at the whole list, not at one row. OnClose removes every step added
  // here.
  for (const int step : kPickGuideSteps) guide.Add(step, scrollViewLoop_HeroLoopList->Content());
  for (const int step : kConfirmGuideSteps)
    guide.Add(step, Ref<Node>(GameButton_ConFirm->GetNode()));
}

void Window_SummonOptionalHeros::OnClose() {
  HOTFIX(this);
  GuideFacts& guide = GuideFacts::Instance();
  for (const int step : kPickGuideSteps) guide.Remove(step);
  for (const int step : kConfirmGuideSteps) guide.Remove(step);
  // A pick that was not confirmed must not survive into the next opening, where SelectConfirm
  // would prefer it to that slot's own hero.
  optionalHeroRemain.reset();
  OnCloseClearRes();
}

void Window_SummonOptionalHeros::initHeroList() {
  HOTFIX(this);
  dicHeroInfo.clear();
  heroDataRemain = param.heroData;
  // The card serves as a preview: without a pool its own tap opens nothing.
  featureCard->Init(heroDataRemain ? SnOf(heroDataRemain) : -1, -1, -1, nullptr);
  // A negative scale means not measured yet. It is reset before SetItems, whose rows read it as
  // they are filled.
  name_scale_ = -1;
  scrollViewLoop_HeroLoopList->SetItems<HeroItemOptional>(
      static_cast<int>(heroDatasNoMy.size()),
      {this, &Window_SummonOptionalHeros::UpdateHeroItemInfo});
}

void Window_SummonOptionalHeros::UpdateHeroItemInfo(int index, HeroItemOptional& row) {
  HOTFIX(this, index, row);
  row.InitUI(&heroDatasNoMy.at(index), {this, &Window_SummonOptionalHeros::ClickHeroItem});
  // The first row filled measures the scale for the whole list, and later rows reuse it.
  if (name_scale_ < 0) name_scale_ = row.NameScale(heroDatasNoMy);
  row.FitName(name_scale_);
  const int chosen = heroDataRemain ? SnOf(heroDataRemain) : -1;
  row.RefreshTouchShow(chosen);
  dicHeroInfo.try_emplace(row.HeroId(), Ref<HeroItemOptional>(row));
}

void Window_SummonOptionalHeros::ClickHeroItem(const OptionalHeroData& entry) {
  HOTFIX(this, entry);
  const int sn = SnOf(entry.heroData);
  if (!heroDataRemain || SnOf(heroDataRemain) != sn) featureCard->Init(sn, -1, -1, nullptr);
  optionalHeroRemain = entry;
  // A row compares the hero it shows now, not the key it is stored under, so one that has since
  // been given another hero is still marked correctly.
  for (const auto& [id, row] : dicHeroInfo) {
    if (row) row->RefreshTouchShow(sn);
  }
  // Rows filled after this tap, such as those scrolled into view, take their mark from here.
  heroDataRemain = entry.heroData;
  GameButton_ConFirm->SetButtonEnable(true);
  NextIfGuideAt(kPickGuideSteps);
}

// A pick made in this opening comes first. Without one, the hero that the slot came with is sent
// again with the type id found in OnData; with neither, nothing is sent.
void Window_SummonOptionalHeros::SelectConfirm() {
  HOTFIX(this);
  if (!param.confSummonGroups) return;
  SummonModel& model = SummonModel::Instance();
  const int pool = param.confSummonGroups->sn;
  NextIfGuideAt(kConfirmGuideSteps);
  if (optionalHeroRemain) {
    return model.CSSummonOptionalHero(pool, param.pos_Index, optionalHeroRemain->typeID,
                                      SnOf(optionalHeroRemain->heroData));
  }
  if (param.heroData)
    model.CSSummonOptionalHero(pool, param.pos_Index, typeIDRemain, SnOf(param.heroData));
}

// The grey confirm button waits for a hero to be picked, and says so.
void Window_SummonOptionalHeros::SayPickFirst() {
  HOTFIX(this);
  TipManager::ShowErrorTip("summon_optional_pick_first");
}

// param is read after the window is hidden, so OnClose must leave it in place; its summonIndex
// returns the player to the pool they came from.
void Window_SummonOptionalHeros::closeUI() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_SummonOptionalHeros);
  WindowManager::ShowWindow(WindowType::Window_SummonOptional, param.summonIndex);
}

// The tip has no body of its own: the script layer says what the heroes of choice are.
void Window_SummonOptionalHeros::ShowTip() { HOTFIX(this); }

// Releases the frame and icon sprites that InitUI recorded for this row.
void HeroItemOptional::OnDisable() {
  HOTFIX(this);
  m_unloadTable.UnloadAll();
}

// The back key takes the same way as the close button, so the player lands in the pool's window
// again.
void Window_SummonOptionalHeros::OnBack() {
  HOTFIX(this);
  closeUI();
}
