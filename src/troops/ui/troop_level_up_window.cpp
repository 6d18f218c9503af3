/*
 * Lets the player choose troops to feed to one target, previews the outcome and sends the request.
 * OnData empties the shared selection and builds the list of candidates, and OnOpen lays out the
 * window and fills the grid. A tap on a card leads to setProperty, the centre of the window: it
 * computes preview_ from the selection, then paints prices, level change and bonuses from it.
 * Pressing the button starts sendTroopUpgrade, a chain of questions and price checks that ends in
 * troopUpgrade. The selection and the foreseen gains live in TroopSelection, where the result
 * window reads them afterwards.
 */
#include "troops/ui/troop_level_up_window.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "common/stat_colors.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_up_level.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/model/exchange.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/troops.pb.h"
#include "script/hot_fix.h"
#include "troops/model/troop_bonuses.h"
#include "troops/model/troop_growth.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/ui/troop_buff_rows.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/bars/slider_progress_script.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/num_helper.h"

namespace {

constexpr int kLegendStar = 5;
constexpr int kMostCards = 30;
// The legend layout puts the border between panel and grid 150 units lower than the usual one,
// which makes the panel taller.
constexpr float kLegendTop = -1014;
constexpr float kTop = -864;
constexpr float kLegendRowScale = 0.7F;
constexpr int kFoodResource = 2;
constexpr int kIronResource = 3;
constexpr Color kShort{208 / 255.0F, 112 / 255.0F, 109 / 255.0F};
constexpr Color kPreviewGreen{173 / 255.0F, 1, 49 / 255.0F};
// The nodes of a resource: what is held, in the title bar, and what the picks cost.
struct ResourceNodes {
  // The held and cost nodes are switched on and off as a pair. The amount label and the bar belong
  // to held, and the number belongs to cost.
  const char* held;
  const char* amount;
  const char* bar;
  const char* cost;
  const char* number;
};
constexpr ResourceNodes kFood{
    "Rect_Top/Rect_Tok/HorizontalLayoutGroup/Rect_FoodTok",
    "Rect_Top/Rect_Tok/HorizontalLayoutGroup/Rect_FoodTok/Image_TokFoodBg/Text_TokNum",
    "Rect_Top/Rect_Tok/HorizontalLayoutGroup/Rect_FoodTok/Image_TokFoodBg/Slider_SliderFood",
    "Image_Bgbb/Rect_LevelUp/Rect_Tok/HorizontalLayoutGroup/Rect_FoodTok",
    "Image_Bgbb/Rect_LevelUp/Rect_Tok/HorizontalLayoutGroup/Rect_FoodTok/Text_CostFoodNums"};
constexpr ResourceNodes kIron{
    "Rect_Top/Rect_Tok/HorizontalLayoutGroup/Rect_IronTok",
    "Rect_Top/Rect_Tok/HorizontalLayoutGroup/Rect_IronTok/Image_TokIronBg/Text_TokNum",
    "Rect_Top/Rect_Tok/HorizontalLayoutGroup/Rect_IronTok/Image_TokIronBg/Slider_SliderIron",
    "Image_Bgbb/Rect_LevelUp/Rect_Tok/HorizontalLayoutGroup/Rect_IronTok",
    "Image_Bgbb/Rect_LevelUp/Rect_Tok/HorizontalLayoutGroup/Rect_IronTok/Text_CostIronNums"};
constexpr char kItemCost[] = "Image_Bgbb/Rect_LevelUp/Rect_Tok/HorizontalLayoutGroup/Rect_ItemTok";

// Returns a reference into the shared singleton, so writes made through it are seen by the other
// troop windows.
TroopSelection::LevelUp& Selection() { return TroopSelection::Instance().level_up; }

}  // namespace

void Window_TroopLevelUpScript::OnInit() {
  HOTFIX(this);
  Bind(scrollViewLoop_TroopLoopList, "scrollViewLoop_TroopLoopList");
  Bind(sliderProgressScript, "Slider_SliderExp");
  Bind(GameButton_LevelUp, "GameButton_LevelUp");
  Bind(Text_TroopLevel, "Text_TroopLevel");
  // The grid calls this back with an index and a node to fill, so the handler has to be in place
  // before initHeroList prepares the grid.
  scrollViewLoop_TroopLoopList->OnUpdateItem =
      Handle<void(int, Ref<Node>)>(&Window_TroopLevelUpScript::UpdateHeroItemInfo);
  OnClick("Rect_Top/gameButton_Close", &Window_TroopLevelUpScript::closeUI);
  OnClick(GameButton_LevelUp, &Window_TroopLevelUpScript::OnClickTroopUpgrade);
  // Grey at the cap, or while no troop is chosen to be fed; a tap says which.
  On(GameButton_LevelUp->onUnEnableClick(), [this] {
    // The cap is tested first: at the cap, choosing a troop would not enable the button, so the
    // tip about choosing would mislead.
    if (maxAddLevel < 1) return TipManager::ShowErrorTip("UI_Window_HeroLevelUp_15");
    if (Selection().ReturnTroopDatas.empty()) TipManager::ShowErrorTip("troop_feed_choose_first");
  });
  OnClick("Rect_Top/Rect_Tok", [this] {
    TipManager::ShowCommonTip(
        Tr("ui_tips_title_Food"),
        Tr("ui_tips_content_Food", NumHelper::ToNumberString(PlayerModel::Instance().Max_Food())),
        Child("Rect_Top/Rect_Tok")->WorldPosition() + Vec2{0.4F, -0.85F}, 0.5F);
  });
  // ShowLevelChange plays this tween when the foreseen gain rises; putting the scale back to 1 at
  // its end keeps the level number from staying enlarged.
  On(Child<UTweenScale>("Text_TroopLevel")->onFinished,
     [this] { Text_TroopLevel->GetNode().SetScale(1); });
}

void Window_TroopLevelUpScript::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
  // Later methods dereference the target and its table row without checking, so a troop lacking
  // either is refused here.
  if (!param.TroopData || !param.TroopData->ConfTroops) {
    throw std::invalid_argument("The level-up window needs a troop that has a table row");
  }
  // Picks from an earlier visit would otherwise be fed to the new target. This also ends the time
  // in which the result window can still add up what was eaten.
  Selection().ReturnTroopDatas.clear();
  Selection().IsMax = false;
  // Forgets the gain foreseen for the previous target, so that the first gain for this one counts
  // as a rise and is animated.
  levelUpNum = 0;
  On(TroopModel::Instance().OnUpdate, &Window_TroopLevelUpScript::refreshUI);
  // Food or iron bought meanwhile shows at once, in the held amounts and the prices' colours.
  Listen(ApplicationCMD::REFRESH_TOKEN,
         [this] { ShowCosts(preview_, static_cast<int>(Selection().ReturnTroopDatas.size())); });
  // Must come before OnOpen, which sizes the grid by the list built here.
  setData();
  // Shown anew for another troop, it draws that one.
  if (IsOpen()) OnOpen();
}

// Gathers the troops that may be fed: those sharing the target's relation, plus trainers of any
// relation. The target itself is left out, as are troops without a table row, which the sort below
// and the relation test would dereference.
void Window_TroopLevelUpScript::setData() {
  HOTFIX(this);
  const TroopData& target = *param.TroopData;
  Selection().IsMax = false;
  troopDatasNoMy.clear();
  for (const TroopPtr& troop : TroopModel::Instance().Troops()) {
    if (troop->ID == target.ID || !troop->ConfTroops) continue;
    if (troop->ConfTroops->relation == target.ConfTroops->relation ||
        IsTrainerTroop(*troop->ConfTroops)) {
      troopDatasNoMy.push_back(troop);
    }
  }
  // The tuple sorts ascending, so negated fields run from high to low: team order first, then
  // higher display, star and level, then lower sn. With equal team order and display, a star 4
  // troop of level 10 (-4, -10) comes before a star 4 of level 3 (-4, -3), and both come before a
  // star 3 of level 20 (-3, -20). Full ties keep the model's order.
  std::ranges::stable_sort(troopDatasNoMy, {}, [](const TroopPtr& troop) {
    return std::tuple(TroopData::TeamSort(*troop), -troop->ConfTroops->display, -troop->Star,
                      -troop->Level, troop->ConfTroops->sn);
  });
}

void Window_TroopLevelUpScript::OnOpen() {
  HOTFIX(this);
  // While this is set, ShowLevelChange writes the experience text even with no picks and leaves
  // the progress animation alone, as there is no earlier state to animate from.
  isFirstOpen = true;
  const TroopData& target = *param.TroopData;
  const bool is_legend = target.Star > 4;
  // The same value becomes the grid's upper offset and the panel's lower one, so the two are moved
  // together. Changing only one would open a gap or make them overlap.
  const float top = is_legend ? kLegendTop : kTop;
  Node& grid = scrollViewLoop_TroopLoopList->GetNode();
  grid.SetOffsets(grid.OffsetMin(), {grid.OffsetMax().x, top});
  Node& panel = *Child("Image_Bgbb");
  panel.SetOffsets({panel.OffsetMin().x, top}, panel.OffsetMax());
  Child("Rect_SkillInfo")->SetActive(is_legend);
  if (is_legend) setTroopSkill();
  Child<Label>("Text_TroopName")->SetText(Tr(target.ConfTroops->name));

  // The cap has to be known before setProperty runs, because the preview is limited by maxAddLevel
  // and the button depends on it.
  setCanAddLevel();
  initHeroList();
  setTroopInfo();
  // The running animation is stopped before the level, its scale and the bar are set directly, so
  // that the values of a troop shown before do not mix with these.
  sliderProgressScript->StopAnim();
  Text_TroopLevel->GetNode().SetScale(1);
  Text_TroopLevel->SetText(NumHelper::WholeNumber(target.Level));
  const int need = target.ConfTroopsUpLevel ? target.ConfTroopsUpLevel->upgradeExp : 0;
  // With 50 of 200 experience the bar stands at 0.25. A need of 0 means there is no further level
  // to fill, so the bar is shown full and the division is avoided.
  Child<Slider>("Slider_SliderExp/Slider")
      ->SetValueSilently(need > 0 ? static_cast<float>(target.Exp) / need : 1);
  setProperty();
  sliderProgressScript->Init();
  isFirstOpen = false;
}

void Window_TroopLevelUpScript::setCanAddLevel() {
  HOTFIX(this);
  const TroopData& target = *param.TroopData;
  // Without barracks the troop may not pass its present level.
  levelCap = TroopLevelCap(BarracksLevel(), target.Star).value_or(target.Level);
  maxAddLevel = levelCap - target.Level;
  Child<Label>("Text_Info")
      ->SetText(Tr("barracks_level_up_panel_desc_001", levelCap, BarracksLevel()));
}

void Window_TroopLevelUpScript::initHeroList() {
  HOTFIX(this);
  TroopsItem_New::PrepareGrid(*scrollViewLoop_TroopLoopList,
                              static_cast<int>(troopDatasNoMy.size()), kMostCards);
}

void Window_TroopLevelUpScript::UpdateHeroItemInfo(int index, Ref<Node> item) {
  HOTFIX(this, index, item);
  // The grid may ask for more cells than there are candidates; the spare ones are hidden and never
  // index the list. std::ssize keeps the comparison signed.
  item->SetActive(index < std::ssize(troopDatasNoMy));
  if (!item->IsActive()) return;
  item->Require<TroopsItem_New>()->InitUI(
      troopDatasNoMy[index],
      {.type = OpenTroopItemType::FromTroopLevelUp, .isShowTeam = true, .isShowEffect = true},
      {WhileOpen(), [this](const TroopPtr&) { setProperty(); }});
}

void Window_TroopLevelUpScript::setTroopInfo() {
  HOTFIX(this);
  const Ref<Node> holder = Child("Rect_Troop");
  // A card left in the holder from an earlier opening is reused, so that reopening the window does
  // not stack a second one on top.
  const Ref<TroopsItem_New> card = holder->ChildCount() > 0
                                       ? holder->Children().front()->Require<TroopsItem_New>()
                                       : TroopsItem_New::GetTroopsItem(holder);
  card->GetNode().SetActive(true);
  card->InitUI(param.TroopData, {.type = OpenTroopItemType::FromTroopLevelUp});
}

// Draws only the two class icons, which depend on the troop's table row alone. The skill text and
// its colour change with the foreseen level, so ShowLevelChange draws them.
void Window_TroopLevelUpScript::setTroopSkill() {
  HOTFIX(this);
  const ConfTroops& row = *param.TroopData->ConfTroops;
  const auto show_class = [&](const char* name, int hero_class) {
    const auto found = hero_class != 0 ? ConfClass::Get(hero_class) : nullptr;
    const Ref<Image> icon = Child<Image>(name);
    // Reset on each call, so that a class of 0 or without a row hides an icon that an earlier
    // troop had shown.
    icon->GetNode().SetActive(static_cast<bool>(found));
    if (found) SetIcon(icon, IconType::Talent, found->icon, &NeedUnload());
  };
  show_class("Image_Talent1", row.mainHeroClass);
  show_class("Image_Talent2", row.minorHeroClass);
}

// Recomputes the preview from the current picks and redraws what depends on it. It runs on
// opening, when a card reports a tap and when a troop's record changes, and it can be called
// repeatedly, because it starts from the target's real level and not from the previous preview.
void Window_TroopLevelUpScript::setProperty() {
  HOTFIX(this);
  const TroopData& target = *param.TroopData;
  TroopSelection::LevelUp& chosen = Selection();
  const int count = static_cast<int>(chosen.ReturnTroopDatas.size());
  // Stored in a member because the button chain and the resource listener use the same preview
  // later.
  preview_ = PreviewTroopLevelUp(target, chosen.ReturnTroopDatas, maxAddLevel);
  ShowCosts(preview_, count);

  const int need = target.ConfTroopsUpLevel ? target.ConfTroopsUpLevel->upgradeExp : 0;
  // The plain present state of the bar. ShowLevelChange, called below, writes over this text when
  // there are picks or the window is just opening; with the last pick taken back, this is the text
  // that stays.
  Child<Label>("Slider_SliderExp/Text_Slider")
      ->SetText(need == 0 ? Tr("UI_Window_HeroLevelUp_13")
                          : FormatShown("{0}/{1}", target.Exp, need));
  Child<Label>("Text_Selected")
      ->SetText(FormatShown("{0}/{1}", count, TroopSelection::LevelUp::CanEatNums));
  const Ref<Label> added_exp = Child<Label>("Text_AddExp");
  added_exp->SetText(Tr("UI_Window_HeroLevelUp_12", preview_.supply));
  added_exp->GetNode().SetActive(count > 0);

  ShowLevelChange(preview_, count);
  // Has to be stored before setAddObj, which reads it from the selection. It also stays there for
  // the result window, which shows these same gains.
  chosen.addbuff = TroopBuffGains(*target.ConfTroops, target.Level, preview_.change);
  setAddObj();
}

// Paints the price of the picks beside what the player holds. It takes the preview as given and
// changes no state, so it may run whenever the resources change.
void Window_TroopLevelUpScript::ShowCosts(const TroopLevelUpPreview& preview, int count) {
  HOTFIX(this, preview, count);
  const PlayerModel& player = PlayerModel::Instance();
  const auto show = [&](const ResourceNodes& nodes, bool priced, int64_t cost, int64_t held,
                        int64_t most, const char* token) {
    // A resource that is not priced has both its nodes hidden, and the rest is skipped.
    Child(nodes.held)->SetActive(priced);
    Child(nodes.cost)->SetActive(priced);
    if (!priced) return;
    Child<Label>(nodes.amount)->SetText(player.GetTokText(token));
    // Without a storage limit there is no share to work out, so the bar is shown full.
    Child<Slider>(nodes.bar)->SetValueSilently(most > 0 ? static_cast<float>(held) / most : 1);
    const Ref<Label> number = Child<Label>(nodes.number);
    number->SetText(NumHelper::WholeNumber(cost));
    // Shortage is tested first and beats the other colours. Holding 500 against a cost of 800
    // gives the short colour; holding 800 against 800 is enough and gives green with picks, or
    // white without any.
    number->SetTint(held < cost ? kShort : count > 0 ? kPreviewGreen : kWhite);
  };
  // Resources are read anew each time: the player may have bought some meanwhile.
  const auto& row = param.TroopData->ConfTroopsUpLevel;
  // Whether food or iron appears depends on the target's present level row, not on the computed
  // cost, so the nodes stay visible at a cost of 0 while nothing is picked.
  show(kFood, row && row->cardFood > 0, preview.food, player.Food(), player.Max_Food(), "Food");
  show(kIron, row && row->cardIron > 0, preview.iron, player.Mineral(), player.Max_Mineral(),
       "Mineral");

  // Both a valid item id and a positive count are needed; otherwise the item price is hidden.
  const bool item = preview.item.item > 0 && preview.item.count > 0;
  const Ref<Node> price = Child(kItemCost);
  price->SetActive(item);
  if (!item) return;
  const int have = ItemModel::Instance().GetNumByID(preview.item.item);
  const bool enough = have >= preview.item.count;
  // Only the held number is coloured. Holding 5 of a needed 3 reads 5/3 with a green 5, while
  // holding 2 reads 2/3 with a red 2.
  price->Child<Label>("Text_CostItemNums")
      ->SetText(FormatShown("<color={0}>{1}</color>/{2}", enough ? "#ADFF31" : "#F65356", have,
                            preview.item.count));
  if (const auto row_item = ConfItem::Get(preview.item.item)) {
    SetIcon(price->Child<Image>("Image_CostTokItem"), IconType::Item, row_item->icon,
            &NeedUnload());
  }
}

void Window_TroopLevelUpScript::ShowLevelChange(const TroopLevelUpPreview& preview, int count) {
  HOTFIX(this, preview, count);
  const TroopData& target = *param.TroopData;
  const int change = preview.change;
  const Ref<Label> added = Child<Label>("Text_AddLevel");
  added->GetNode().SetActive(change > 0);
  added->SetText(Tr("UI_Window_HeroLevelUp_12", change));
  Text_TroopLevel->SetTint(kWhite);
  // The level turns green and pulses only when the foreseen gain has risen since the last preview:
  // going from 1 to 2 plays the tween, going back from 2 to 1 does not.
  if (change > 0 && levelUpNum < change) {
    Text_TroopLevel->SetTint(kPreviewGreen);
    Child<UTweenScale>("Text_TroopLevel")->Play(true);
  }
  // Remembered only after the comparison above, which needs the previous value.
  levelUpNum = change;
  // The button needs at least one pick and at least one level of room. When either is lacking,
  // taps go to the handler set in OnInit, which names the reason.
  const bool sendable = count >= 1 && maxAddLevel >= 1;
  GameButton_LevelUp->SetButtonEnable(sendable);
  if (!sendable) Text_TroopLevel->SetTint(kWhite);
  Selection().IsMax = preview.is_max;

  const int next = target.Level + change;
  // The need shown is that of the level reached, not of the present one: a target at level 10 that
  // would gain 2 is measured against the row of level 12. No row for that level gives a need of 0.
  const auto next_row = TroopLevelRow(*target.ConfTroops, next);
  const int next_need = next_row ? next_row->upgradeExp : 0;
  const Ref<Label> exp = Child<Label>("Slider_SliderExp/Text_Slider");
  if (count >= 1 || isFirstOpen) {
    exp->SetText(preview.is_max ? Tr("UI_Window_HeroLevelUp_13")
                                : FormatShown("{0}/{1}", preview.rest, next_need));
  }
  if (!isFirstOpen) {
    const int need = target.ConfTroopsUpLevel ? target.ConfTroopsUpLevel->upgradeExp : 0;
    // The animation gets both ends of the move: the present experience and need, and the remaining
    // experience with the need at the new level, along with the levels passed in between.
    sliderProgressScript->PlayNewAnim(change, target.Exp, need, preview.rest, next_need,
                                      target.Level, preview.passed, preview.is_max);
  }

  const ConfTroops& row = *target.ConfTroops;
  // What follows is for legends only, so anything meant for other troops has to stand above this
  // line.
  if (target.Star < kLegendStar) return;
  // Judged by the foreseen level. With an unlockLevel of 10, a level 8 target that would gain 2
  // already shows its skill as active, and taking back picks turns it locked again.
  const bool locked = next < row.unlockLevel && target.Level < row.unlockLevel;
  ShowTroopSkill(
      *Child("Rect_SkillInfo"), target,
      locked ? Tr("UI_troop_level_skill", row.unlockLevel) : Tr("vip_shop_active_time_txt"),
      locked ? StatColors::kIdle : kPreviewGreen);
}

// Shows the bonuses with the gains that setProperty has just put into the selection, in the layout
// that fits the target's star.
void Window_TroopLevelUpScript::setAddObj() {
  HOTFIX(this);
  const TroopData& target = *param.TroopData;
  const bool is_legend = target.Star == kLegendStar;
  Child("Image_Bgbb/Rect_TroopProperty")->SetActive(!is_legend);
  Child("Image_Bgbb/Rect_LegandTroopProperty")->SetActive(is_legend);
  ShowTroopBuffRows({.normal = Child("Image_Bgbb/Rect_TroopProperty"),
                     .legend = Child("Rect_LegandTroopNormalProperty/HorizontalLayoutGroup"),
                     .classes = Child("Image_Bg/HorizontalLayoutGroup")},
                    target, Selection().addbuff, {.legend_scale = kLegendRowScale});
}

// A chosen troop that changed is dropped, since the server would see it anew.
void Window_TroopLevelUpScript::refreshUI(const TroopPtr& data) {
  HOTFIX(this, data);
  // Rebuilds the candidates, since the changed record may sort elsewhere. It also resets IsMax,
  // which setProperty sets again below.
  setData();
  std::erase_if(Selection().ReturnTroopDatas,
                [&](const TroopPtr& troop) { return troop->ID == data->ID; });
  // The target's new record must be in place before setProperty, or the preview would start from
  // its old level and experience. The changed pick is likewise taken out beforehand, so that it no
  // longer counts towards the price.
  if (data->ID == param.TroopData->ID) param.TroopData = data;
  setProperty();
  for (const auto& card :
       scrollViewLoop_TroopLoopList->Content()->GetAllInChildren<TroopsItem_New>()) {
    // Only active cards are refilled; a hidden one may still carry the id of a troop it showed
    // earlier.
    if (card->GetNode().IsActive() && card->TroopID() == data->ID) {
      card->InitUI(
          data,
          {.type = OpenTroopItemType::FromTroopLevelUp, .isShowTeam = true, .isShowEffect = true},
          {WhileOpen(), [this](const TroopPtr&) { setProperty(); }});
    }
  }
}

void Window_TroopLevelUpScript::closeUI() {
  HOTFIX(this);
  Close();
  WindowManager::ShowWindow(
      WindowType::Window_TroopList,
      TroopListParam{TroopListFromType::LevelUp, TroopSelection::Instance().list.IsShowConvert});
}

// Arms the three questions and starts the chain. Arming them here, and not in sendTroopUpgrade,
// lets a yes run the chain again without the same question coming back, while a new press asks
// them afresh.
void Window_TroopLevelUpScript::OnClickTroopUpgrade() {
  HOTFIX(this);
  checkHaveThree = true;
  checkInAllianceWarDefTeam = true;
  checkInMineWarTeam = true;
  sendTroopUpgrade();
}

// Puts a question to the player and returns at once. Nothing is sent while it is open: yes enters
// sendTroopUpgrade from the top, and no leaves the picks as they are.
void Window_TroopLevelUpScript::Ask(const char* key) {
  HOTFIX(this, key);
  WindowManager::ShowWindow(
      WindowType::Window_RedTwiceNotarize,
      RedTwiceNotarizeParam{.TitleID = Tr("barracks_level_up_panel_title_001"),
                            .InfoID = Tr(key),
                            .YesAc = {WhileOpen(), [this] { sendTroopUpgrade(); }},
                            .YesID = Tr("block_player_panel_btn_002"),
                            .NoID = Tr("block_player_panel_btn_001")});
}

void Window_TroopLevelUpScript::sendTroopUpgrade() {
  HOTFIX(this);
  const TroopList& chosen = Selection().ReturnTroopDatas;
  // Tested on each run, because refreshUI can drop picks while a question is waiting for its
  // answer.
  if (chosen.empty()) return;
  const EditTeamNewModel& teams = EditTeamNewModel::Instance();
  // std::exchange clears the flag as it reads it, and it stands left of the && so that this
  // happens even when the condition does not hold. With high rarity picks of which one is in a
  // mine war team, the first run asks about rarity, the second passes that and the alliance check
  // and asks about the mine war, and the third reaches the prices.
  if (std::exchange(checkHaveThree, false) && preview_.has_high_rarity) {
    return Ask("level_up_high_rarity_desc_002");
  }
  if (std::exchange(checkInAllianceWarDefTeam, false) &&
      std::ranges::any_of(chosen, [&](const TroopPtr& troop) {
        return teams.IsTroopInAllianceWarDefTeam(troop->ID, false);
      })) {
    return Ask("alliance_war_chosen_war_troop_txt");
  }
  if (std::exchange(checkInMineWarTeam, false) &&
      std::ranges::any_of(
          chosen, [&](const TroopPtr& troop) { return teams.IsTroopInMineWarTeam(troop->ID); })) {
    return Ask("UI_Window_Minewar_troop_in_miner_war");
  }
  // No flag guards this check, so it repeats on each run: a missing item cannot be confirmed away,
  // and the dialog offers nothing but OK.
  if (preview_.item.count > 0 &&
      ItemModel::Instance().GetNumByID(preview_.item.item) < preview_.item.count) {
    WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                              TwiceNotarizeParam{.TitleID = Tr("insufficient_resources_title_001"),
                                                 .InfoID = Tr("insufficient_resources_desc_001"),
                                                 .OKID = "UI_Window_HeroLevelUpResult_04",
                                                 .OpenType = OpenTwiceNotarizeType::OneOK});
    return TipManager::HideTalentInfoTip();
  }
  // Food first: when both are short, only food is offered.
  const std::vector<int64_t> ids = RequestIds();
  if (!CanPayOrOfferExchange({kFoodResource, static_cast<int>(preview_.food)},
                             TroopExchangeFunc::kLevelUp, ids) ||
      !CanPayOrOfferExchange({kIronResource, static_cast<int>(preview_.iron)},
                             TroopExchangeFunc::kLevelUp, ids)) {
    return;
  }
  troopUpgrade();
}

// The target's id comes first and the picks follow in selection order: target 7 with picks 3 and 9
// gives 7, 3, 9.
std::vector<int64_t> Window_TroopLevelUpScript::RequestIds() const {
  HOTFIX_RETURN(this);
  std::vector<int64_t> ids{param.TroopData->ID};
  for (const TroopPtr& troop : Selection().ReturnTroopDatas) ids.push_back(troop->ID);
  return ids;
}

void Window_TroopLevelUpScript::troopUpgrade() {
  HOTFIX(this);
  // Legends can be barred from levelling by a switch; other troops are not affected by it. The
  // test sits in the last step, so the questions and price checks have already run by then.
  if (param.TroopData->Star > 4 && !ApplicationModel::Instance().FiveStarTroopLevelUpSwitch()) {
    return TipManager::ShowErrorTip("battle_revive_tips_desc");
  }
  msg::CSTroopUpgrade request;
  request.setTargetId(param.TroopData->ID);
  // The target travels in its own field and only the picks are listed for use. Neither the
  // selection nor the troops are changed here; new records reach the window through refreshUI.
  for (const TroopPtr& troop : Selection().ReturnTroopDatas) request.addUseIds(troop->ID);
  Net::Send(request, true);
}

void Window_TroopLevelUpScript::OnBack() {
  HOTFIX(this);
  closeUI();
}
