/*
 * Lets the player pick what an evolution consumes, shows its costs and gains, and sends the
 * request. choice_ holds the picks and decides whether they suffice; the handlers change it and
 * then call RefreshView, which redraws counters and buttons from it. OnData prepares the choice
 * before it builds the hero list, since sorting and card states both ask choice_. While the window
 * is open, hero updates arrive through roster_ and rebuild list and figures. OnEvolutionClick
 * checks the picks, the cost item and the food in that order before anything is sent.
 */
#include "heroes/ui/growth/hero_evolution_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "common/common_util.h"
#include "common/jump_manager.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_item.h"
#include "core/application_cmd.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_growth_requests.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_sort.h"
#include "heroes/ui/growth/growth_colours.h"
#include "heroes/ui/growth/material_list.h"
#include "heroes/ui/hero_item.h"
#include "heroes/ui/hero_sort_buttons.h"
#include "heroes/ui/raids_hero_item.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"

namespace {

using enum EvolutionChoice::ConsumeType;

constexpr int kDustGrid = 1037;
// Withdrawn from GuideFacts when the window closes.
constexpr int kGuideSteps[] = {320003, 320004, 320005, 320006};
constexpr Vec2 kTokenTipOffset{0.4F, -0.8F};
constexpr Vec2 kSoulTipOffset{0, -0.3F};
constexpr float kCentred = 0.5F;
// The two star ranks for which ShowTip quotes the special item's price.
constexpr int kLowerEvolvingStar = 4;
constexpr int kHigherEvolvingStar = 5;

Color Enough(bool enough) { return enough ? kRaisedColour : kShortColour; }

std::string Bonus(int percent) {
  return percent >= 1 ? FormatShown("<color=#45E34E>(+{0})</color>", ShownPercent(percent, 0)) : "";
}

}  // namespace

void Window_HeroEvolutionScript::OnInit() {
  HOTFIX(this);
  Bind(list_, "scrollViewLoop_HeroLoopList");
  // The list calls this with an index and a card to fill; the index can lie past the last hero,
  // which UpdateHeroItemInfo handles by hiding the card.
  list_->OnUpdateItem =
      Handle<void(int, Ref<Node>)>(&Window_HeroEvolutionScript::UpdateHeroItemInfo);
  OnClick("GameButton_Close", &Window_HeroEvolutionScript::closeUI);
  OnClick("GameButton_Tip", &Window_HeroEvolutionScript::ShowTip);
  OnClick("gameButton_Token", &Window_HeroEvolutionScript::OnTokenTipClick);
  OnClick("gameButton_Dust", &Window_HeroEvolutionScript::OnDustTipClick);
  OnClick("gameButton_Soul", &Window_HeroEvolutionScript::OnSoulTipClick);
  OnClick("GameButton_Evolution", &Window_HeroEvolutionScript::OnEvolutionClick);
  OnClick("GameButton_Use", &Window_HeroEvolutionScript::OnUseClick);
  // Grey until the heroes are chosen, or while the spirits are too few; a tap then says so.
  On(Child<GameButton>("GameButton_Evolution")->onUnEnableClick(),
     &Window_HeroEvolutionScript::OnEvolutionClick);
  On(Child<GameButton>("GameButton_Use")->onUnEnableClick(),
     &Window_HeroEvolutionScript::OnUseClick);
  OnClick("GameButton_Revoke", &Window_HeroEvolutionScript::OnRevokeClick);
  OnClick("gameButton_SortSelect", &Window_HeroEvolutionScript::sortList);
  OnClick("gameButton_SortBg", &Window_HeroEvolutionScript::closeSort);
  // The plain and the highlighted form of a sort button are separate nodes, so both get the
  // handler. The type is captured by value, as the loop variable is gone by the time of a tap.
  for (const auto& [type, button] : kHeroSortButtons) {
    OnClick(button, [this, type] { SortBy(type); });
    OnClick(Highlighted(button), [this, type] { SortBy(type); });
  }
}

void Window_HeroEvolutionScript::OnData() {
  HOTFIX(this);
  // Emptied before the check: if it throws, param.HeroData is null and OnOpen closes the window.
  param = {};
  const Param& given = DataAs<Param>();
  if (!given.HeroData || !given.HeroData->ConfHero) {
    throw std::invalid_argument("The evolution window needs a hero that has a table row");
  }
  param = given;
  // The evolution result window reads this as the hero before the change.
  HeroModel::Instance().m_RemainOldHeroData = param.HeroData;
  choice_.Clear();
  // Must come before setData, whose sorting asks choice_ which heroes fit this target.
  choice_.Reset(param.HeroData);
  setData();
  // Ends a subscription left from an earlier OnData, so that a hero update does not reach
  // refreshUI twice.
  roster_.End();
  HeroModel::Instance().OnUpdate.Add(roster_, [this](const HeroPtr& hero) { refreshUI(hero); });
}

void Window_HeroEvolutionScript::OnOpen() {
  HOTFIX(this);
  if (!param.HeroData) return Close();
  initUI();
  WindowManager::HideWindow(WindowType::WINDOW_HEROLIST);
  // A change in the player's tokens redraws the hero card, the costs and their colours, while the
  // picks in choice_ stay as they are.
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_HeroEvolutionScript::initUI);
}

void Window_HeroEvolutionScript::OnClose() {
  HOTFIX(this);
  // The subscription captures this window, so it ends before the rest is taken down.
  roster_.End();
  choice_.Clear();
  // Puts back the layout for choosing heroes. The Use and Revoke buttons matter most here:
  // setProperty sets the two panels from choice_ but leaves these buttons alone, so a reopened
  // window would still offer Revoke.
  Child("Rect_Soul")->SetActive(false);
  Child("Rect_Main")->SetActive(true);
  Child("GameButton_Use")->SetActive(true);
  Child("GameButton_Revoke")->SetActive(false);
  for (const int step : kGuideSteps) GuideFacts::Instance().Remove(step);
  OnCloseClearRes();
}

void Window_HeroEvolutionScript::closeUI() {
  HOTFIX(this);
  Close();
  // Brings back the hero list that OnOpen hid; the back key takes this route as well.
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, 1);
}

void Window_HeroEvolutionScript::initUI() {
  HOTFIX(this);
  setHeroInfo();
  setProperty();
}

void Window_HeroEvolutionScript::setHeroInfo() {
  HOTFIX(this);
  const Ref<Node> holder = Child("Rect_Hero");
  // initUI runs again on token updates, so the former card goes first or cards would pile up in
  // the holder.
  holder->DestroyChildren();
  const Ref<HeroItem_New> card = HeroItem_New::GetHeroItem(holder);
  card->GetNode().SetActive(true);
  card->IniUI(param.HeroData, {.context = OpenHeroInfoType::FormEvolution});
}

// Redraws all that depends on the hero's grade and the player's stock, and ends with RefreshView
// for the parts that depend on the picks. A hero with no next row gets its grade and food shown
// and nothing more, since the costs and gains come from that row.
void Window_HeroEvolutionScript::setProperty() {
  HOTFIX(this);
  const HeroData& hero = *param.HeroData;
  const PlayerModel& player = PlayerModel::Instance();
  const int grade = hero.Dhero->getGrade();
  Child<Label>("Text_HeroEvolutionLevel")->SetText(NumHelper::WholeNumber(grade));
  Child<Label>("Text_HeroEvolutionLevelDesc")->SetText(Tr("hero_evolve_panel_desc_001", grade + 1));
  Child<Label>("Text_TokNum")->SetText(player.GetTokText(TokenType::Food));
  const int64_t capacity = player.Max_Food();
  Child<Slider>("Slider_SliderFood")
      ->SetValue(capacity > 0 ? static_cast<float>(player.Food()) / static_cast<float>(capacity)
                              : 1);
  const auto next = hero.ConfHeroEvolveNext;
  if (!next) return;
  const auto current = hero.ConfHeroEvolve;

  Child("Rect_Assistant")->SetActive(next->otherHeroNum > 0);
  for (const auto& [box, mode] :
       {std::pair{"Rect_Main/HeroItem", OpenHeroInfoType::FormEvolution},
        {"Rect_Assistant/HeroItem", OpenHeroInfoType::FormEvolutionAssistant}}) {
    Child(box)->Require<RaidsHeroItemInfoScript>()->IniUI(param.HeroData, mode,
                                                          OpenHeroInfoFrom::Other);
  }
  // The badge is that of the present grade; at grade 0, or without a current row, the next row's
  // image stands in.
  SetIcon(Child<Image>("ImageHeroLevelBg"), IconType::HeroEvolutionIcon,
          (grade > 0 && current ? current : next)->evolveBgImage, &NeedUnload());

  const auto resource = ConfGameResource::Get(next->resourceType);
  // An unknown resource type counts as holding 0, so any cost above 0 is tinted as short.
  const int64_t held = resource ? player.GetTokForString(resource->resType) : 0;
  const Ref<Label> food = Child<Label>("Text_CostNums");
  food->SetText("x" + NumHelper::WholeNumber(next->resourceCost));
  food->SetTint(Enough(held >= next->resourceCost));

  // Kept in a field because OnEvolutionClick compares this number with the cost. A change in the
  // item count therefore takes effect there once setProperty has run again.
  _costDustNum = ItemModel::Instance().GetNumByID(next->costItem);
  if (const auto dust = ConfItem::Get(next->costItem)) {
    for (const char* icon : {"Image_CostDust", "Image_DustNumsIcon"}) {
      SetIcon(Child<Image>(icon), IconType::Item, dust->icon, &NeedUnload());
    }
  }
  const Ref<Label> dust_cost = Child<Label>("Text_CostDustNums");
  dust_cost->SetText("x" + NumHelper::WholeNumber(next->costItemNum));
  dust_cost->SetTint(Enough(_costDustNum >= next->costItemNum));
  Child<Label>("Text_DustNums")->SetText(NumHelper::WholeNumber(_costDustNum));

  // Buffs in the table are totals per grade: 45 in the next row against 30 in the current one is a
  // gain of 15. At grade 0, or without a current row, the next row's full 45 is the gain.
  const auto gain = [&](int(ConfHeroEvolve::* buff)) {
    return grade < 1 || !current ? (*next).*buff : (*next).*buff - (*current).*buff;
  };
  const int buffs[] = {gain(&ConfHeroEvolve::buff1), gain(&ConfHeroEvolve::buff2),
                       gain(&ConfHeroEvolve::buff3), gain(&ConfHeroEvolve::buff4)};
  const HeroStats then = hero.PreviewEvolveProperty(grade + 1);
  const std::tuple<const char*, const char*, int, int, bool> rows[] = {
      {"Text_Attack", "Text_AddAt", hero.Attack, then.attack, grade > 0 || buffs[0] > 0},
      {"Text_Defence", "Text_AddDef", hero.Defence, then.defence, grade > 0 || buffs[1] > 0},
      {"Text_Hp", "Text_AddHp", hero.Hp, then.hp, next->buff3 > 1},
  };
  // buffs and rows share their order, so index 0 is attack in both. The fourth buff has no row
  // here and is shown apart below. A gain under 1 leaves the present value standing, while the
  // tint follows the row's own flag.
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto& [value, bonus, now, raised, green] = rows[i];
    Child<Label>(value)->SetText(NumHelper::WholeNumber(buffs[i] < 1 ? now : raised));
    Child<Label>(value)->SetTint(green ? kRaisedColour : kPlainColour);
    Child<Label>(bonus)->SetText(Bonus(buffs[i]));
  }
  // The panel is taken from choice_, so a redraw caused by a token or hero update keeps the player
  // in the mode they chose.
  Child("Rect_Soul")->SetActive(choice_.UsesSpecialItem());
  Child("Rect_Main")->SetActive(!choice_.UsesSpecialItem());
  Child("SceneObject_MS")->SetActive(buffs[3] >= 1);
  Child<Label>("Text_MS")->SetText(
      buffs[3] >= 1 ? FormatShown("<color=#45E34E>+{0}</color>", ShownPercent(buffs[3], 0)) : "");

  // This is the full stock; the counter in RefreshSpecialItemInfo takes off what the evolution is
  // set to use.
  Child<Label>("Text_SoulNums")
      ->SetText(NumHelper::WholeNumber(ItemModel::Instance().GetNumByID(next->specialItem)));
  if (const auto soul = ConfItem::Get(next->specialItem)) {
    for (const char* icon : {"Image_SoulNumsIcon", "Image_OwnSoulIcon", "Image_OwnCostSoul"}) {
      SetIcon(Child<Image>(icon), IconType::Item, soul->icon, &NeedUnload());
    }
  }
  RefreshView();
}

// Call this after any change to choice_: the counters, the special item's figures and the
// Evolution button are not updated by the choice itself.
void Window_HeroEvolutionScript::RefreshView() {
  HOTFIX(this);
  RefreshConsumeInfo();
  RefreshSpecialItemInfo();
  // An empty answer leaves the button in its present state; it is switched when the choice gives a
  // definite yes or no.
  if (const std::optional<bool> ready = choice_.CanEvolve()) {
    Child<GameButton>("GameButton_Evolution")->SetButtonEnable(*ready);
  }
  // The spirit's button and the sort button stand side by side: their captions at one size.
  FitLabelsAlike(*Child("Image_WoodDown"), "Text");
}

void Window_HeroEvolutionScript::RefreshConsumeInfo() {
  HOTFIX(this);
  const auto counter = [&](const char* label, ConsumeType type, int needed) {
    const int count = choice_.Count(type);
    Child<Label>(label)->SetText(FormatShown("({0}/{1})", count, needed));
    // Green needs both the choice's own approval and a full count, so 1 of 2 shows as (1/2) in the
    // short colour.
    Child<Label>(label)->SetTint(Enough(choice_.Has(type) && count >= needed));
  };
  counter("Text_MainCardNum", MAIN_HERO, choice_.MainNeeded());
  counter("Text_AssistantCardNum", ASSISTANT_HERO, choice_.AssistantsNeeded());
  // Sums both kinds: 1 of 2 main cards and 3 of 3 assistants read 4/5.
  Child<Label>("Text_Selected")
      ->SetText(FormatShown("{0}/{1}", choice_.Count(MAIN_HERO) + choice_.Count(ASSISTANT_HERO),
                            choice_.MainNeeded() + choice_.AssistantsNeeded()));
}

void Window_HeroEvolutionScript::RefreshSpecialItemInfo() {
  HOTFIX(this);
  const auto next = choice_.Next();
  if (!next) return;
  int held = ItemModel::Instance().GetNumByID(next->specialItem);
  // Once the item is chosen its price counts as spent. Holding 50 at a price of 30 shows (50/30)
  // before and (20/30) after, and the second is tinted as short although the evolution is covered.
  if (choice_.UsesSpecialItem()) held -= next->specialItemNum;
  const Ref<Label> count = Child<Label>("Text_OwnSoulNums");
  count->SetText(FormatShown("({0}/{1})", held, next->specialItemNum));
  count->SetTint(Enough(held >= next->specialItemNum));
  Child<GameButton>("GameButton_Use")->SetButtonEnable(held >= next->specialItemNum);
  const auto soul = ConfItem::Get(next->specialItem);
  Child<Label>("Text_OwnSoulTitle")->SetText(soul ? Tr(soul->name) : "");
  Child<Label>("Text_OwnSoulDesc")->SetText(Tr("hero_evolve_panel_spirit_desc"));
}

void Window_HeroEvolutionScript::RefreshSelectState(int hero_id, bool state) {
  HOTFIX(this, hero_id, state);
  const auto found = _dicHeroItem.find(hero_id);
  // A card is reused for other heroes as the list scrolls, and the map keeps its old entries.
  // Comparing the card's present ID stops the mark from landing on a different hero.
  if (found != _dicHeroItem.end() && found->second && found->second->ID() == hero_id) {
    found->second->ShowEffect(state);
  }
}

void Window_HeroEvolutionScript::ClickHeroItem(const HeroPtr& hero) {
  HOTFIX(this, hero);
  // The choice reports through the callback which heroes became marked or unmarked, so their cards
  // change without a rebuild of the list.
  choice_.ClickHero(*hero, [this](int id, bool on) { RefreshSelectState(id, on); });
  // If the choice is not on the special item after the tap, the hero panel and the Use button are
  // put back. Otherwise the item's panel stays.
  if (!choice_.UsesSpecialItem()) {
    Child("GameButton_Revoke")->SetActive(false);
    Child("GameButton_Use")->SetActive(true);
    Child("Rect_Soul")->SetActive(false);
    Child("Rect_Main")->SetActive(true);
  }
  RefreshView();
}

void Window_HeroEvolutionScript::OnUseClick() {
  HOTFIX(this);
  const auto next = choice_.Next();
  if (!next) return;
  // Needed although the button is greyed out when the stock is short, because taps on the grey
  // button lead here too.
  if (ItemModel::Instance().GetNumByID(next->specialItem) < next->specialItemNum) {
    return TipManager::ShowErrorTip("hero_evolve_spirit_short");
  }
  Child("GameButton_Use")->SetActive(false);
  Child("GameButton_Revoke")->SetActive(true);
  Child("Rect_Soul")->SetActive(true);
  Child("Rect_Main")->SetActive(false);
  Child<Label>("Text_SoulConsumeNum")->SetText("x" + NumHelper::WholeNumber(next->specialItemNum));
  // Comes before RefreshView, which reads the new mode to take the price off the shown stock.
  choice_.UseSpecialItem([this](int id, bool on) { RefreshSelectState(id, on); });
  RefreshView();
}

void Window_HeroEvolutionScript::OnRevokeClick() {
  HOTFIX(this);
  Child("GameButton_Revoke")->SetActive(false);
  Child("GameButton_Use")->SetActive(true);
  Child("Rect_Soul")->SetActive(false);
  Child("Rect_Main")->SetActive(true);
  Child<Label>("Text_SoulConsumeNum")->SetText("");
  // The choice must leave the item before RefreshView, or the counter would still have the price
  // taken off.
  choice_.Revoke();
  RefreshView();
}

// Handles a changed hero from the roster, which may be the target, a picked material or neither.
// The target and the picks are corrected first, because setData and setProperty below read both.
void Window_HeroEvolutionScript::refreshUI(const HeroPtr& hero) {
  HOTFIX(this, hero);
  // The update brings a new object for the same ID; window and choice must both move to it, or
  // costs and candidates would follow the former grade.
  if (hero->ID == param.HeroData->ID && hero->ConfHero) {
    param.HeroData = hero;
    choice_.Retarget(hero);
  }
  // A hero locked while picked may no longer be consumed, so it is dropped from the choice and the
  // counters are redrawn.
  if (hero->IsLock && HeroModel::Instance().IsSelectHero(hero->ID)) {
    choice_.Forget(hero->ID);
    RefreshView();
  }
  setData();
  setProperty();
  for (const Ref<Node>& card : list_->Content()->Children()) {
    const Ref<HeroItem_New> item = card->Require<HeroItem_New>();
    // Cards showing this hero are filled again, so that a new lock, level or usability appears on
    // them.
    if (item->ID() == hero->ID) FillCard(*item, hero);
  }
}

void Window_HeroEvolutionScript::ShowTip() {
  HOTFIX(this);
  const ConfHero& row = *param.HeroData->ConfHero;
  const int grade = param.HeroData->Dhero->getGrade() + 1;
  const auto items = [&](int star) {
    // Prices are quoted for the target's relation at the grade it would reach next. A star rank
    // without such a row is quoted as 0.
    const auto evolve = HeroModel::GetHeroEvolveInfo(star, row.relation, grade);
    return evolve ? evolve->specialItemNum : 0;
  };
  const bool chinese = PlayerModel::Instance().LanguageSetting() == "Chinese";
  // The language changes the height alone: y is 446 for Chinese and -50 otherwise.
  TipManager::ShowBigCommonTip(
      "", Tr("hero_evolve_rules_txt", items(kLowerEvolvingStar), items(kHigherEvolvingStar)),
      chinese ? Vec2{-213, 446} : Vec2{-213, -50});
}

void Window_HeroEvolutionScript::OnTokenTipClick() {
  HOTFIX(this);
  const std::string capacity = NumHelper::ToNumberString(PlayerModel::Instance().Max_Food());
  TipManager::ShowCommonTip(Tr("ui_tips_title_Food"), Tr("ui_tips_content_Food", capacity),
                            Child("gameButton_Token")->WorldPosition() + kTokenTipOffset, kCentred);
}

void Window_HeroEvolutionScript::OnDustTipClick() {
  HOTFIX(this);
  if (const auto next = choice_.Next()) {
    TipManager::ShowItemTip(ItemModel::Instance().GetDataByKey(next->costItem),
                            Child("gameButton_Dust")->WorldPosition(), next->costItem);
  }
}

void Window_HeroEvolutionScript::OnSoulTipClick() {
  HOTFIX(this);
  if (const auto next = choice_.Next()) {
    TipManager::ShowItemTip(ItemModel::Instance().GetDataByKey(next->specialItem),
                            Child("gameButton_Soul")->WorldPosition() + kSoulTipOffset,
                            next->specialItem);
  }
}

void Window_HeroEvolutionScript::OnEvolutionClick() {
  HOTFIX(this);
  const auto next = choice_.Next();
  if (!next) return;
  // A definite no stops here with a tip; an empty answer goes on to the cost checks.
  if (const std::optional<bool> ready = choice_.CanEvolve(); ready && !*ready) {
    return TipManager::ShowErrorTip("hero_evolve_choose_first");
  }
  // The cost item is checked ahead of food. Its shortage leads away to another place, whereas
  // missing food can be made up in a dialog that completes the evolution.
  if (_costDustNum < next->costItemNum) return ShowLackOfDust();
  if (PlayerModel::Instance().Food() < next->resourceCost) return ShowLackOfFood();
  SendEvolution();
}

// Expects the checks of OnEvolutionClick to have passed, as it makes none itself. The present hero
// is stored before the request goes out, since the result window compares against it once the
// reply is in.
void Window_HeroEvolutionScript::SendEvolution() {
  HOTFIX(this);
  HeroModel& model = HeroModel::Instance();
  model.m_RemainOldHeroData = param.HeroData;
  const auto main = choice_.MainItems();
  const auto sub = choice_.SubItems();
  model.CSHeroGrowUp(param.HeroData->ID, main, sub);
}

// Offers to make up the missing food and evolve in one step. It uses the next row without a null
// check, so call it only when choice_.Next() has a row, as OnEvolutionClick ensures.
void Window_HeroEvolutionScript::ShowLackOfFood() {
  HOTFIX(this);
  const auto next = choice_.Next();
  HeroModel::Instance().m_RemainOldHeroData = param.HeroData;
  const PlayerModel& player = PlayerModel::Instance();
  // With a cost of 5000 and 3200 in stock, 1800 is the lack, and the gem price is worked out from
  // that.
  const int64_t lack = next->resourceCost - player.Food();
  const auto resource = ConfGameResource::Get(next->resourceType);
  // The parameters are copied when the dialog opens and the callback does not touch this window.
  // It can therefore outlive it, which its unlimited owner allows, and later changes to the picks
  // do not alter what is sent.
  const auto pay = [params = choice_.ExchangeParams()](const ItemUses& items) {
    HomeModel::CSExchangeFunc(HeroExchangeFunc::kEvolve, params, items);
  };
  WindowManager::ShowWindow(
      WindowType::Window_TwiceTokenConfirmForConstrust,
      PayWithItemsParam{.ConfGameResourceSn = resource ? resource->sn : next->resourceType,
                        .NeedGemNum = PlayerModel::GetLackTokForGem(lack, player.TableFood),
                        .NeedTokenNum = static_cast<int>(lack),
                        .LackTokenNum = lack,
                        .Callback = {Owner::Forever(), pay}});
}

void Window_HeroEvolutionScript::ShowLackOfDust() {
  HOTFIX(this);
  // Captures nothing from the window, so the jump still works after this window has closed.
  const auto jump = [] { JumpManager::Instance().Jump(eJumpType::HomeGrid, {kDustGrid, false}); };
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("resource_artifact_not_enough"),
                                               .InfoID = Tr("resource_hero_evolve_not_enough"),
                                               .OK = {Owner::Forever(), jump},
                                               .OKID = "UI_Window_HeroLevelUpResult_04",
                                               .OpenType = OpenTwiceNotarizeType::OneOK});
}

// True for heroes worth listing first: they match the target as a same-name or assistant card, and
// are not locked, in a team, in the alliance war defence team or of a row whose exp is 1. Others
// remain in the list, further down.
bool Window_HeroEvolutionScript::IsFirstGroup(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  return !EditTeamNewModel::Instance().IsInAllianceWarDefTeam(hero.ID, true) && !hero.IsLock &&
         hero.ConfHero->exp != 1 && !HeroData::IsInTeam(hero) &&
         (choice_.IsAssistantCard(hero) || choice_.IsSameNameCard(hero));
}

// Collects all heroes but the target and trainer cards, then sorts and shows them. It needs
// param.HeroData and a choice_ already reset to that hero.
void Window_HeroEvolutionScript::setData() {
  HOTFIX(this);
  heroDatasNoMy.clear();
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    if (hero->ID != param.HeroData->ID && !HeroModel::IsTrainerCard(hero)) {
      heroDatasNoMy.push_back(hero);
    }
  }
  Child("Text_Empty")->SetActive(heroDatasNoMy.empty());
  heroListSortType = CommonUtil::GetHeroListSortType();
  // During a guide the list is sorted with the last argument of SortUsableFirst set, and the
  // stored order is used as it is, even Assist.
  if (GuideFacts::Instance().IsGuide()) {
    heroDatasNoMy = SortUsableFirst(
        heroDatasNoMy, [this](const HeroData& hero) { return IsFirstGroup(hero); },
        heroListSortType, true);
    return initHeroList();
  }
  // Assist is replaced by Power here. Since SortBy ends in initHeroList, Power is then also stored
  // as the shared sort type.
  const bool is_offered = heroListSortType != HeroListSortType::Assist;
  SortBy(is_offered ? heroListSortType : HeroListSortType::Power);
}

// Those that would do come first, each part in the chosen order.
void Window_HeroEvolutionScript::SortBy(HeroListSortType type) {
  HOTFIX(this, type);
  heroDatasNoMy = SortUsableFirst(
      heroDatasNoMy, [this](const HeroData& hero) { return IsFirstGroup(hero); }, type, false);
  // Set before initHeroList, which saves this field as the shared sort type and passes it to the
  // sort menu.
  heroListSortType = type;
  initHeroList();
}

// Shows heroDatasNoMy from the top. The list must be sorted by now, because cards take their hero
// by index.
void Window_HeroEvolutionScript::initHeroList() {
  HOTFIX(this);
  CommonUtil::SetHeroListSortType(heroListSortType);
  closeSort();
  const int count = static_cast<int>(heroDatasNoMy.size());
  SetUpMaterialList(*list_, count);
  list_->InitScrollView(0, true, false);
}

void Window_HeroEvolutionScript::UpdateHeroItemInfo(int index, Ref<Node> card) {
  HOTFIX(this, index, card);
  const bool shown = index < std::ssize(heroDatasNoMy);
  card->SetActive(shown);
  const Ref<HeroItem_New> item = card->Require<HeroItem_New>();
  // With 7 heroes, index 7 has none: the card is hidden and emptied, so it no longer carries the
  // hero it showed before.
  if (!shown) return item->IniUI(nullptr, {.context = OpenHeroInfoType::FormEvolution});
  // Recorded so that RefreshSelectState can find the card by hero ID.
  _dicHeroItem[heroDatasNoMy[index]->ID] = item;
  FillCard(*item, heroDatasNoMy[index]);
}

// Used for cards scrolled into view and for a hero that has changed, so both get the same state
// and tap handler. Heroes the choice rejects are marked as unusable but remain tappable.
void Window_HeroEvolutionScript::FillCard(HeroItem_New& card, const HeroPtr& hero) {
  HOTFIX(this, card, hero);
  card.IniUI(hero,
             {.context = OpenHeroInfoType::FormEvolution,
              .show_team = true,
              .use_type = choice_.IsCanUseData(*hero) ? HeroUseType::NONE
                                                      : HeroUseType::HERO_EVOLUTION_UNUSE},
             {this, &Window_HeroEvolutionScript::ClickHeroItem});
}

void Window_HeroEvolutionScript::sortList() {
  HOTFIX(this);
  ShowSortMenu(*this, true, heroListSortType);
}

void Window_HeroEvolutionScript::closeSort() {
  HOTFIX(this);
  ShowSortMenu(*this, false, heroListSortType);
}

void Window_HeroEvolutionScript::OnBack() {
  HOTFIX(this);
  closeUI();
}
