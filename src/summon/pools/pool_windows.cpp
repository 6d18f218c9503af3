// The pool windows by kind: their descriptors, and the rules that only some of them have.
#include <algorithm>
#include <charconv>

#include "artifacts/model/artifact_data.h"
#include "artifacts/params.h"
#include "artifacts/ui/artifact_lines.h"
#include "battle/model/battle_utils.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_drop_token_groups.h"
#include "config/tables/conf_drop_troops.h"
#include "config/tables/conf_family.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_summon_groups.h"
#include "config/tables/conf_troops.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "guide/offline/guide_offline_manager.h"
#include "items/model/item_data.h"
#include "items/model/item_model.h"
#include "script/hot_fix.h"
#include "summon/pools/summon_pool_window.h"
#include "summon/ui/feature_cards.h"
#include "summon/ui/summon_preview_cards.h"
#include "troops/ui/troop_bag_card.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/extend_utils.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

using W = WindowType;
using P = SummonPoolWindow;

// Turns a summon count into the token price written on the button: 10 summons read 1,000. It must
// stay equal to the constant of the same name in pool_rules.cpp, which works out how many summons
// a balance covers; otherwise the price shown and the count offered would disagree.
constexpr int kTokensPerSummon = 100;
// The row priority whose gem button carries the extra held/needed token counter, both in the
// windows with a free summon and in the legend troop window.
constexpr int kMonthPriority = 600;
constexpr int kNewTroopsPriority = 210;
constexpr int kFeaturedHeroPriority = 400;
constexpr int kFeatureCards = 4;
constexpr int kLegendKind = 19;
constexpr int kFiveStars = 5;
constexpr int kBuffRow = 100;  // A buff row's key is its group times this, plus the level.
// The guide's first step, the first slot; back from the picker, the second slot; and its last
// step, back again: the summon button, which both choices open.
constexpr int kOptionalGuide = 1200001;
constexpr int kSecondSlotGuideStep = 1200004;
constexpr int kOptionalSummonGuideStep = 1200007;
// How many positions from the middle the pick-your-own window searches for its first chosen hero.
constexpr int kChoiceSpan = 100;
// Used only when the constants table has no row for the number of choices; a row that can't be
// read as a number gives zero instead.
constexpr int kDefaultChoices = 2;
constexpr Vec2 kTokenTipShift{0, -0.4F};
constexpr Vec2 kTokenDescShift{0.2F, 0.8F};
constexpr Vec2 kFamilyTipAt{254, -271};
// Distance from the snap point at which an artifact card's effect has faded out completely.
constexpr float kNearFade = 500;
constexpr float kEffectScale = 1.5F;
const Color kEnough = Color::FromBytes(173, 255, 49);
const Color kShort = Color::FromBytes(238, 187, 187);

// This and the three functions below share one signature, so that a descriptor's boxes_left can
// name the counter that its pool uses.
int Zuvevuv(const msg::DSummonInfo& pool) { return pool.getLeftZuvevuvBoxs(); }
int Dragonia(const msg::DSummonInfo& pool) { return pool.getLeftDragoniaBoxs(); }
int Dream(const msg::DSummonInfo& pool) { return pool.getLeftDreamBoxs(); }
// The newer pool list carries no such count: the box is then never shown as sold out.
int SuperElementBoxes(const msg::DSummonInfo& pool) {
  return pool.leftSuperElementBoxsSpecified() ? pool.getLeftSuperElementBoxs() : -1;
}
int FiveStarTroops(const msg::DSummonInfo& pool) { return pool.getLeftFiveStarTroopBoxs(); }

// True for mutex above 3 at whatever priority, and for mutex 3 only at priority 400. So mutex 3
// with priority 100 is not featured, and neither are mutex 1 and 2.
bool IsFeaturedKind(const ConfSummonGroups& row) {
  return row.mutex > 3 || (row.mutex == 3 && row.priority == kFeaturedHeroPriority);
}

// Number of entries in the pool's preview list. A pool without a list gives 0, which makes
// FindPosition's search range empty so that it returns its start. The lookup uses find, as
// operator[] would add an empty list to the shared model.
int PreviewLength(int pool) {
  const auto& previews = SummonModel::Instance().SummonResultDropTroopDic;
  const auto found = previews.find(pool);
  return found == previews.end() ? 0 : static_cast<int>(found->second.size());
}

// Builds the descriptor for the plain Zuvevuv window; the caller supplies only the window id.
P::Look ZuvevuvLook(int id) {
  return {.id = id, .box_tip = P::BoxTip::kZuvevuv, .boxes_left = Zuvevuv};
}

}  // namespace

// ---- The pattern and its near copies

Window_SummonZuvevuvInfo::Window_SummonZuvevuvInfo()
    : SummonPoolWindow(ZuvevuvLook(W::Window_SummonZuvevuvInfo)) {}

// Hands its parent a complete Look of its own instead of using ZuvevuvLook, so the Zuvevuv box tip
// and box counter don't carry over. A change made in ZuvevuvLook has no effect on this window.
Window_SummonRadodivTowerInfo::Window_SummonRadodivTowerInfo()
    : Window_SummonZuvevuvInfo(Look{.id = W::Window_SummonRadodivTowerInfo,
                                    .box_tip = BoxTip::kEpicChest,
                                    .chest_desc = true,
                                    .group = GroupType::Family}) {}

// Designated initialisers must follow the order in which Look declares its fields, and a field
// left out keeps Look's default. Moving a field in Look therefore means reordering it in each
// descriptor that names it.
Window_SummonS4::Window_SummonS4()
    : SummonPoolWindow({.id = W::Window_SummonS4,
                        .box_tip = BoxTip::kS4,
                        .boxes_left = Dragonia,
                        .details_title = "dragen_details_title_txt",
                        .details_text = "dragen_details_desc_txt"}) {}

Window_SummonS5::Window_SummonS5()
    : SummonPoolWindow({.id = W::Window_SummonS5,
                        .title_outline = "#20153A",
                        .background = Background::kCardBg,
                        .box_tip = BoxTip::kS5,
                        .boxes_left = Dream,
                        .details_title = "Dream_details_title_txt",
                        .details_text = "Dream_details_desc_txt"}) {}

Window_SummonTavernInfo::Window_SummonTavernInfo()
    : SummonPoolWindow({.id = W::Window_SummonTavernInfo,
                        .box_look = BoxLook::kCoolDown,
                        .box_tip = BoxTip::kChest,
                        .chest_desc = true,
                        .details_title = "summon_rank_func_title",
                        .details_text = "summon_rank_func_desc",
                        .secret = Secret::kNotCommon,
                        .badge = Badge::kNone}) {}

// The box is always shown here, while its counter can be -1 when the server sends none.
// no_month_rates is set to an empty list on purpose, not left to Look's default.
Window_SummonSuperElement::Window_SummonSuperElement()
    : SummonPoolWindow({.id = W::Window_SummonSuperElement,
                        .notch_shift = false,
                        .background = Background::kMainSuperElement,
                        .box_shown = BoxShown::kAlways,
                        .box_tip = BoxTip::kSuperElement,
                        .chest_desc = true,
                        .boxes_left = SuperElementBoxes,
                        .ticks_each_second = false,
                        .details_title = "summon_superElement_function_name_001",
                        .details_text = "summon_superElement_function_desc_001",
                        .no_month_rates = {},
                        .secret = Secret::kAlways,
                        .badge = Badge::kFamilyIcon,
                        .troop_panel = TroopPanel::kBare,
                        .troop_cards = TroopCards::kFar,
                        .hero_info_only = true,
                        .guide_targets = false,
                        .click_report = 80802}) {}

// Names no boxes_left and no details texts, so those stay at Look's defaults.
Window_SummonMystery::Window_SummonMystery()
    : SummonPoolWindow({.id = W::Window_SummonMystery,
                        .notch_shift = false,
                        .background = Background::kMainByCardBg,
                        .box_shown = BoxShown::kAlways,
                        .box_look = BoxLook::kCoolDown,
                        .box_tip = BoxTip::kChestAtlan,
                        .chest_desc = true,
                        .ticks_each_second = false,
                        .no_month_rates = {},
                        .badge = Badge::kFamilyIcon,
                        .troop_panel = TroopPanel::kBare,
                        .troop_cards = TroopCards::kFar,
                        .hero_info_only = true,
                        .closing = Closing::kHubNotHome,
                        .back_to_hub = false,
                        .guide_targets = false,
                        .feature_group = false}) {}

// ---- A free summon in place of the x1 button

FreeSummonPoolWindow::FreeSummonPoolWindow(Look look, std::vector<int> free_priorities,
                                           bool free_kind_artifact)
    : SummonPoolWindow(std::move(look)),
      free_priorities_(std::move(free_priorities)),
      free_kind_artifact_(free_kind_artifact) {}

// The base binds first; this adds the free button's own nodes. The click handler comes last, once
// FreeBtn is bound.
void FreeSummonPoolWindow::OnInit() {
  HOTFIX(this);
  SummonPoolWindow::OnInit();
  Bind(FreeBtn, "Rect_Down/FreeBtn");
  Bind(FreeText, "Rect_Down/FreeBtn/TxtNum");
  Bind(FreeCostDescTxt, "Rect_Down/FreeBtn/Txt");
  Bind(FreeTimeTxt, "Rect_Down/NextFreeTimeObj/FreeTimeTxt");
  Bind(FreeBtnTimeTxt, "Rect_Down/FreeBtnTimeTxt");
  // Not every window with a free summon has this counter. Both fields are set together or not at
  // all, so RefreshBtn tests only TokenImage2_600 before it uses the two of them.
  if (const Ref<Node> badge =
          FindChild("Rect_Down/OneBtn/HaveToken/CostTokenNum2", FindChild("Pool"))) {
    CostTokenNum2_600 = badge->Require<Label>();
    TokenImage2_600 = Child<Image>("Rect_Down/OneBtn/HaveToken/TokenImage2");
  }
  OnClick(FreeBtn, &FreeSummonPoolWindow::OnFreeBtn);
}

void FreeSummonPoolWindow::WriteFreeTime() {
  HOTFIX(this);
  // Milliseconds become whole seconds, with the rest dropped: 59,999 gives 59 and 5,400,000 gives
  // 5,400. The division comes before the cast, so the large millisecond value is not the one
  // narrowed to int.
  const int seconds = static_cast<int>(serverData->getNextFreeSummonTime() / 1000);
  FreeTimeTxt->SetText(Tr("summon_main_panel_desc_003", TimeHelper::ToTimeText4(seconds)));
}

// Chooses one of four states, in this order: gems only for a pool not listed for free summons,
// then a free summon, then a token summon on the same button, and last gems with the counters. It
// also sets IsCanFreeSummon and CanSummonCount, on which a later press depends, so it has to run
// again whenever the pool, the free times or the token balance change.
void FreeSummonPoolWindow::RefreshBtn() {
  HOTFIX(this);
  const ConfSummonGroups& row = *confSummonGroups;
  // Everything optional is hidden first, and the branches below show only what they need. Without
  // this, parts shown for the previous state would stay on screen.
  Show(NextFreeTimeObj, false);
  Show(FreeBtnTimeTxt, false);
  // Despite its name, this is true only when the button will pay with tokens; a really free summon
  // leaves it false. OnFreeBtn and the token toggle read it.
  IsCanFreeSummon = false;
  if (TokenImage2_600) Show(TokenImage2_600->GetNode().Parent(), false);
  const int held = ItemModel::Instance().GetNumByID(row.tokenSn);
  // Some tokens are held, though perhaps too few for a summon. The balance is shown even then.
  const bool has_entry = held > 0;
  // The token price on the button, icon and number together: hidden for a free summon, shown for a
  // token summon.
  const Ref<Node> block = TokenImage->GetNode().Parent();
  // A pool can qualify by its kind or by its priority. In the artifact window a row of the
  // Artifact kind is listed even when its priority is not among 100, 200, 300 and 400.
  const bool listed =
      (free_kind_artifact_ && row.mutex == static_cast<int>(SummonTypeEnum::Artifact)) ||
      std::ranges::find(free_priorities_, row.priority) != free_priorities_.end();
  // Shared by the two branches that end in a gem summon. FreeBtn and OneBtn replace each other, so
  // one is always hidden as the other is shown.
  const auto gem_button = [&] {
    Show(FreeBtn, false);
    Show(OneBtn, true);
    OneCostTxt->SetText(NumHelper::WholeNumber(row.diamondCost));
  };
  const std::string plain = Tr("summon_main_panel_title_001");
  if (!listed) {
    // The ordinary pools name the plain summon again; the artifact pool keeps its captions.
    if (!free_kind_artifact_) {
      OneCostDescTxt->SetText(plain);
      FreeCostDescTxt->SetText(plain);
    }
    // During the guide the free button shows even with no free times left, which is why the number
    // written below is at least 1. OnFreeBtn repeats this test, so the two must change together.
    gem_button();
  } else if (serverData->getLeftFreeTimes() > 0 || GuideFacts::Instance().IsGuide()) {
    Show(FreeBtn, true);
    Show(OneBtn, false);
    Show(FreeText, true);
    Show(block, false);
    Show(FreeBtnTimeTxt, !GuideFacts::Instance().IsGuide());
    // The count the server gives, so that a VIP's second free summon of the day reads as one.
    FreeText->SetText(FreeSummonsText(std::max(serverData->getLeftFreeTimes(), 1)));
  } else if (has_entry && held >= row.tokenCnt) {
    // The free button also serves for token summons: its free text gives way to the token price.
    Show(FreeBtn, true);
    Show(OneBtn, false);
    Show(FreeText, false);
    Show(block, true);
    ShowTokenIcon(TokenImage);
    // The count must be set before the captions and the price, which are both made from it.
    CanSummonCount = GetTokenSummonCount(held);
    // Both buttons get the same caption though only one is visible, so neither keeps a caption
    // from an earlier state when they swap.
    OneCostDescTxt->SetText(SummonCaption(CanSummonCount));
    FreeCostDescTxt->SetText(SummonCaption(CanSummonCount));
    // A count of 10 is priced at 10 x 100 = 1,000 tokens. The product is taken in 64 bits so that
    // a large count can't overflow int.
    CostTokenNum->SetText("x" + NumHelper::ToTokenSummonNumberString(
                                    int64_t{CanSummonCount} * kTokensPerSummon, 10000));
    IsCanFreeSummon = true;
    ShowTokenIcon(TokenImage2);
    RefreshTokenLabel(held, true);
  } else {
    // The counter is allowed only in windows whose priority list contains 600. Window_SummonInfo
    // has it and Window_SummonArtifactInfo does not, so an artifact row with priority 600 shows no
    // counter.
    const bool month_counter =
        std::ranges::find(free_priorities_, kMonthPriority) != free_priorities_.end();
    if (month_counter && row.priority == kMonthPriority && TokenImage2_600) {
      Show(TokenImage2_600->GetNode().Parent(), true);
      ShowTokenIcon(TokenImage2_600);
      CostTokenNum2_600->SetText(FormatShown("{0}/{1}", held, row.tokenCnt));
      // A positive balance that covers the price was handled above, so the tint here is normally
      // kShort. kEnough comes up only with nothing held and a tokenCnt of zero or less.
      CostTokenNum2_600->SetTint(held < row.tokenCnt ? kShort : kEnough);
    }
    OneCostDescTxt->SetText(plain);
    FreeCostDescTxt->SetText(plain);
    gem_button();
    // Only the Common kind has a countdown to its next free summon, and OnEachSecond ticks under
    // the same condition.
    if (row.mutex == static_cast<int>(SummonTypeEnum::Common)) {
      Show(NextFreeTimeObj, true);
      WriteFreeTime();
    }
    // Tokens are held but don't cover a summon: 30 of 100, for example, still shows 30 as the
    // balance beside the gem price.
    if (has_entry) {
      ShowTokenIcon(TokenImage2);
      RefreshTokenLabel(held, true);
    }
  }
  // Needs both flags. The toggle disappears whenever the button would summon for free or for gems,
  // as its choice of count applies only to tokens.
  Show(Toggle_Token, IsCanFreeSummon && IsShowTokenToggle);
}

// One button with two meanings. The tests run in the same order as in RefreshBtn, so that a press
// does what the button shows: free first, then tokens.
void FreeSummonPoolWindow::OnFreeBtn() {
  HOTFIX(this);
  SummonModel& model = SummonModel::Instance();
  if (serverData->getLeftFreeTimes() > 0 || GuideFacts::Instance().IsGuide()) {
    model.SummonType = SummonPayment::Free;
    // In the offline guide the result comes from local data and goes straight to the model as if
    // it had been received; no request is sent.
    if (GuideOfflineManager::Instance().IsUseLocalData()) {
      return model.InitSCSummonHero(
          GuideOfflineManager::GetSCSummonHero(GuideFacts::Instance().Id()));
    }
    return model.SendSummon(confSummonGroups->sn, SummonWay::kFree, 0);
  }
  // With the flag false nothing happens, so a press that arrives after the state has changed can't
  // spend tokens.
  if (IsCanFreeSummon) TokenSummon();
}

void FreeSummonPoolWindow::OnEachSecond() {
  HOTFIX(this);
  // The other kinds show no countdown, so they have nothing to tick.
  if (confSummonGroups->mutex != static_cast<int>(SummonTypeEnum::Common)) return;
  if (serverData->getNextFreeSummonTime() <= 0 && serverData->getLeftTime() < 1) return;
  serverData->setLeftTime(serverData->getLeftTime() - 1000);
  WriteFreeTime();
}

// ---- The ordinary pools

Window_SummonInfo::Window_SummonInfo()
    : FreeSummonPoolWindow({.id = W::Window_SummonInfo,
                            .seeds_hidden_heroes = false,
                            .box_look = BoxLook::kCoolDown,
                            .box_tip = BoxTip::kChest,
                            .chest_desc = true,
                            .badge = Badge::kFamilyButton,
                            .middle_card = true},
                           {100, 200, 300, 400, 600, 210}, false) {}

// FamilyBtn is taken from the node that holds img_family, so the base must have bound the image
// before this runs.
void Window_SummonInfo::OnInit() {
  HOTFIX(this);
  FreeSummonPoolWindow::OnInit();
  FamilyBtn = img_family->GetNode().Require<GameButton>();
  OnClick(FamilyBtn, &Window_SummonInfo::OnFamilyBtn);
}

// For the new troops pool, opens on the first troop marked as new. The search makes one pass over
// the troop list, beginning where the base would start: with a start of 500 and 40 troops it tries
// 500 to 539. Without a match, or without a troop list, it stays at the base's position.
int Window_SummonInfo::StartPosition() {
  HOTFIX_RETURN(this);
  const int start = SummonPoolWindow::StartPosition();
  const ConfSummonGroups& row = *confSummonGroups;
  if (row.mutex != static_cast<int>(SummonTypeEnum::Soldier) || row.priority != kNewTroopsPriority)
    return start;
  SummonModel& model = SummonModel::Instance();
  const auto troops = model.ResultDropTroopDic.find(row.troopGroupId);
  if (troops == model.ResultDropTroopDic.end()) return start;
  const int n = static_cast<int>(troops->second.size());
  for (int p = start; p < start + n; ++p) {
    const Ptr<const ConfDropTroops> drop =
        model.GetDropTroops(row.sn, model.GetGroupTroopIndex(p, row.troopGroupId));
    // A position with no drop row also ends the search and becomes the start.
    if (!drop || drop->newTroop != 0) return p;
  }
  return start;
}

// The base runs first because centred_ and centred_troop_ are read right after it.
void Window_SummonInfo::OnSnapNearestChanged() {
  HOTFIX(this);
  SummonPoolWindow::OnSnapNearestChanged();
  // The troop flag is tested before the lookup, because a troop can share its key with a hero and
  // would then show that hero's family.
  const Ptr<const ConfHero> hero = centred_troop_ ? nullptr : ConfHero::Get(centred_);
  _confFamily = hero ? ConfFamily::Get(hero->family) : nullptr;
  // The button is hidden for troops and for heroes without a family row. _confFamily is then empty
  // as well, which OnFamilyBtn checks.
  Show(FamilyBtn, static_cast<bool>(_confFamily));
  if (!_confFamily) return;
  ExtendUtils::SetSprite(img_family, IconType::Talent, _confFamily->icon);
  txt_family->SetText(Tr(_confFamily->name));
}

void Window_SummonInfo::OnFamilyBtn() {
  HOTFIX(this);
  if (!_confFamily) return;
  // OnFamilyClick takes no argument; the row for its tip is passed through this field, which has
  // to be set before the call.
  badge_row_ = _confFamily;
  OnFamilyClick();
}

// ---- Artifacts

Window_SummonArtifactInfo::Window_SummonArtifactInfo()
    : FreeSummonPoolWindow({.id = W::Window_SummonArtifactInfo,
                            .seeds_hidden_heroes = false,
                            .box_shown = BoxShown::kNever,
                            .no_month_rates = {1, 2, 6},
                            .badge = Badge::kNone,
                            .troop_cards = TroopCards::kNone,
                            .feature_group = false},
                           {100, 200, 300, 400}, true) {}

void Window_SummonArtifactInfo::OnInit() {
  HOTFIX(this);
  FreeSummonPoolWindow::OnInit();
  Bind(skill_list_, "Rect_Down/Rect_Skills/LoopListView");
  // The list starts without a real count; UpdateSkillData sets it once an artifact is centred.
  // Until then m_SkillIds is empty and OnSkillItemByIndex turns down each index.
  skill_list_->Init(VirtualList::kUnbounded,
                    {this, &Window_SummonArtifactInfo::OnSkillItemByIndex});
  // Node names count from 1 and the vector from 0, so FeatureArtifact1 is FeatrueHeroList.at(0).
  for (int i = 1; i <= kFeatureCards; ++i) {
    FeatrueHeroList.push_back(
        Child<ArtifactFeatureCard>(Format("FeatureHeros/FeatureArtifact{0}", i)));
  }
}

// Builds one skill row from m_SkillIds and m_ConfArtifacts, which OnSnapNearestChanged and
// UpdateSkillData fill. An index outside the list gives null. The row's own number is index + 1,
// so the first skill reads as 1.
Ref<Node> Window_SummonArtifactInfo::OnSkillItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0 || index >= static_cast<int>(m_SkillIds.size())) return nullptr;
  const auto line = skill_list_->NewRow<ArtifactEvolveSkillItem1Script>("Item");
  auto data = std::make_shared<ArtifactData>();
  data->Rank = 4;  // Every skill shows unlocked.
  line->SetData(index + 1, data, m_ConfArtifacts, m_SkillIds.at(index));
  return Ref<Node>(line->GetNode());
}

void Window_SummonArtifactInfo::OnOpened() {
  HOTFIX(this);
  const ConfSummonGroups& row = *confSummonGroups;
  // For mutex 1 and 2 the feature cards are not touched at all, neither filled nor hidden.
  if (row.mutex != 1 && row.mutex != 2) {
    for (int i = 0; i < kFeatureCards; ++i) {
      const Ref<ArtifactFeatureCard>& card = FeatrueHeroList.at(i);
      // A card needs an id in its own place and a pool with at least one featureHeroId. With three
      // ids, cards 1 to 3 are filled and card 4 is hidden; with featureHeroId empty, all four are
      // hidden.
      const bool shown =
          i < static_cast<int>(row.otherFeatureHeroId.size()) && !row.featureHeroId.empty();
      card->GetNode().SetActive(shown);
      if (shown) card->Init(row.otherFeatureHeroId.at(i));
    }
  }
  // The description takes the place of the feature cards, so it shows exactly when featureHeroId
  // is empty. This holds for mutex 1 and 2 too.
  if (SummonDescText) Show(SummonDescText->GetNode().Parent(), row.featureHeroId.empty());
}

// Starts in the middle so that the carousel can be moved both ways. A featured pool moves on from
// there to its first featured artifact: with 1,000 pages and a preview of 30 entries, positions
// 500 to 529 are tried, and 500 is kept if none matches.
int Window_SummonArtifactInfo::StartPosition() {
  HOTFIX_RETURN(this);
  const int middle = mPageCount / 2;
  const ConfSummonGroups& row = *confSummonGroups;
  if (!IsFeaturedKind(row) || row.otherFeatureHeroId.empty()) return middle;
  return pool_rules::FindPosition(middle, PreviewLength(row.sn), row.otherFeatureHeroId.front(),
                                  [this](int p) { return GetDataByIndex(p); });
}

Ref<Node> Window_SummonArtifactInfo::OnGetItemByIndex(int pageIndex) {
  HOTFIX_RETURN(this, pageIndex);
  if (pageIndex < 0 || pageIndex >= mPageCount || !confSummonGroups) return nullptr;
  const int id = GetDataByIndex(pageIndex);
  // The list may hold ids that are not artifacts. Those fall through to the base, which makes the
  // card for them.
  if (ConfArtifacts::Get(id)) {
    const Ref<SummonArtifactItem> card = ScrollView->NewRow<SummonArtifactItem>("Item");
    card->Init(id);
    return Ref<Node>(card->GetNode());
  }
  return SummonPoolWindow::OnGetItemByIndex(pageIndex);
}

// Replaces the base's version without calling it, so everything the panel shows for an artifact
// has to be written here.
void Window_SummonArtifactInfo::OnSnapNearestChanged() {
  HOTFIX(this);
  if (!confSummonGroups) return;
  // A negative nearest index is raised to page 0 before the lookup.
  const int id = GetDataByIndex(std::max(ScrollView->Nearest(), 0));
  centred_ = id;
  const Ptr<const ConfArtifacts> artifact = ConfArtifacts::Get(id);
  // centred_ has already moved on by now, but the panel keeps its last content when the centred
  // entry is not an artifact.
  if (!artifact) return;
  Show(Rect_TroopProperty, false);
  Show(Rect_Hero_Att2, true);
  Show(AtkTxt->GetNode().Parent(), true);
  ShowRelation(artifact->relation);
  ShowStars(artifact->star);
  NameTxt->SetText(Tr(artifact->name));
  // The panel shows the stats at the highest level. Level 1 takes no steps, so a maxLevel of 60
  // passes 59.
  const int steps = artifact->maxLevel - 1;
  AtkTxt->SetText(NumHelper::WholeNumber(BattleUtils::GetArtifactBaseAtk(*artifact, steps)));
  DefTxt->SetText(NumHelper::WholeNumber(BattleUtils::GetArtifactBaseDef(*artifact, steps)));
  HpTxt->SetText(NumHelper::WholeNumber(BattleUtils::GetArtifactBaseHp(*artifact, steps)));
  // Must be set before UpdateSkillData, which reads the skills through it without a null check.
  m_ConfArtifacts = artifact;
  UpdateSkillData();
}

void Window_SummonArtifactInfo::UpdateSkillData() {
  HOTFIX(this);
  m_SkillIds.clear();
  for (const int skill : {m_ConfArtifacts->skill1, m_ConfArtifacts->skill2, m_ConfArtifacts->skill3,
                          m_ConfArtifacts->skill4}) {
    // Empty skill places are dropped and the rest move up: skills 11, 0, 13, 0 become 11 and 13,
    // numbered 1 and 2 in the list.
    if (skill > 0) m_SkillIds.push_back(skill);
  }
  skill_list_->SetCount(static_cast<int>(m_SkillIds.size()), false);
  // The next artifact may have just as many skills with different ids, so setting the count is not
  // enough and the rows are refreshed as well. The jump then brings the first skill back into
  // view.
  skill_list_->Refresh();
  skill_list_->JumpTo(0);
}

void Window_SummonArtifactInfo::OnHeroInfoBtn() {
  HOTFIX(this);
  IsStopAutoRun = true;
  const Ptr<const ConfArtifacts> artifact =
      ConfArtifacts::Get(GetDataByIndex(ScrollView->Nearest()));
  // An entry that is not an artifact gets the base's info window instead.
  if (!artifact) return SummonPoolWindow::OnHeroInfoBtn();
  auto data = std::make_shared<ArtifactData>();
  // The info window opens at the highest level and evolution, in line with the highest-level stats
  // on the panel.
  data->SetArtifactDataBySn(artifact->sn, artifact->maxLevel, artifact->maxEvolve);
  WindowManager::ShowWindow(W::Window_ArtifactInfo,
                            ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_One,
                                              .ArtifactData = std::move(data),
                                              .IsFromSummon = true});
}

void Window_SummonArtifactInfo::StyleCards() {
  HOTFIX(this);
  // Runs over a copy of the rows, so a change to the list's own rows during the loop can't
  // invalidate the iteration.
  for (const VirtualList::Row& row :
       std::vector(ScrollView->Rows().begin(), ScrollView->Rows().end())) {
    const auto card = row.node ? row.node->Get<SummonArtifactItem>() : nullptr;
    // Rows without a node, and rows with the base's cards, carry no SummonArtifactItem and are
    // left as they are.
    if (!card) continue;
    const float d = ScrollView->DistanceToSnap(row);
    // Full size at the snap point, shrinking with distance down to one half: a distance of 300
    // gives 0.7, and 500 or more gives 0.5. The effect is scaled by 1.5 times the same factor, so
    // 1.05 at a distance of 300.
    const float f = pool_rules::CardFactor(d);
    card->ContentRoot()->SetScale(f);
    card->Effect()->SetScale(kEffectScale * f);
    card->UpdateColor(f);
    // The effect fades faster than the card shrinks: at a distance of 250 its alpha is 0.5, and
    // from 500 on it is invisible.
    if (const auto group = card->Effect()->Get<CanvasGroup>())
      group->SetAlpha(std::clamp(1 - std::abs(d) / kNearFade, 0.0F, 1.0F));
  }
}

// ---- Atlan

Window_SummonAtlanInfo::Window_SummonAtlanInfo()
    : SummonPoolWindow({.id = W::Window_SummonAtlanInfo,
                        .notch_shift = false,
                        .seeds_hidden_heroes = false,
                        .writes_title = false,
                        .background = Background::kNone,
                        .box_look = BoxLook::kAtlan,
                        .box_tip = BoxTip::kChestAtlan,
                        .chest_desc = true,
                        .ticks_each_second = false,
                        .details_title = "summon_rurozuvi_name_001",
                        .details_text = "summon_rurozuvi_tips_desc_001",
                        .no_month_rates = {},
                        .badge = Badge::kFamilyIcon,
                        .troop_panel = TroopPanel::kPropertyNoName,
                        .troop_cards = TroopCards::kFar,
                        .closing = Closing::kHubAlwaysHome,
                        .guide_targets = false,
                        .feature_group = false}) {}

void Window_SummonAtlanInfo::OnInit() {
  HOTFIX(this);
  SummonPoolWindow::OnInit();
  Bind(Rect_Token, "Rect_Down/Rect_Token");
  Bind(Image_TokenIcon, "Rect_Down/Rect_Token/Image_TokenIcon");
  Bind(GameButton_TokenTip, "Rect_Down/Rect_Token/GameButton_TokenTip");
  // Builds the four cards that OnOpened fills by position; FeatureHero1 is at index 0.
  for (int i = 1; i <= kFeatureCards; ++i) {
    FeatrueHeroList.push_back(Child<AtlanFeatureCard>(Format("FeatureHeros/FeatureHero{0}", i)));
  }
  OnClick(Rect_Token, &Window_SummonAtlanInfo::OnTokenTipBtn);
  OnClick(GameButton_TokenTip, &Window_SummonAtlanInfo::OnTokenDescBtn);
}

void Window_SummonAtlanInfo::OnOpened() {
  HOTFIX(this);
  const ConfSummonGroups& row = *confSummonGroups;
  if (row.mutex == static_cast<int>(SummonTypeEnum::Atlan_Rurozuvi)) {
    // Takes the first group with the pool's tokenGroupId whose item also exists. A group that
    // matches but has no item row is passed over and the search goes on.
    for (const ConfDropTokenGroups& group : ConfDropTokenGroups::array()) {
      if (group.timeTypeId != row.tokenGroupId) continue;
      if (const Ptr<const ConfItem> item = ConfItem::Get(group.itemID)) {
        confItem = item;
        // The address outlives the loop, so the loop variable must stay a reference; with a copy,
        // this pointer would be left dangling.
        confDropTokenGroups = &group;
        break;
      }
    }
    // Without an item the token row is hidden, and both tip handlers do nothing because they test
    // confItem first.
    Show(Rect_Token, static_cast<bool>(confItem));
    if (confItem) {
      // The pool's own token picture goes before the item's icon. The two come from different
      // sprite types, and the type registered for unloading has to be the one that was loaded.
      if (!row.tokenShow.empty()) {
        ExtendUtils::SetSprite(Image_TokenIcon, IconType::Summon, row.tokenShow);
        NeedUnload().AddUnloadSprite(IconType::Summon);
      } else {
        ExtendUtils::SetSprite(Image_TokenIcon, IconType::Item, confItem->icon);
        NeedUnload().AddUnloadSprite(IconType::Item);
      }
    }
  }
  // Stops at the shorter of the card count and the id list, so neither at() can go out of range.
  // Cards beyond the ids are not touched.
  for (int i = 0; i < std::min<int>(kFeatureCards, static_cast<int>(row.otherFeatureHeroId.size()));
       ++i) {
    FeatrueHeroList.at(i)->Init(row.otherFeatureHeroId.at(i));
  }
}

void Window_SummonAtlanInfo::OnTokenTipBtn() {
  HOTFIX(this);
  if (!confItem) return;
  auto item = std::make_shared<ItemData>();
  // The tip needs an item instance, not a config row, so one with a count of 1 is made just for
  // it.
  item->InitDataBySn(confItem->sn, 1);
  TipManager::ShowItemTip(item, GameButton_TokenTip->GetNode().WorldPosition() + kTokenTipShift);
}

void Window_SummonAtlanInfo::OnTokenDescBtn() {
  HOTFIX(this);
  if (!confItem) return;
  TipManager::ShowCommonTip("", Tr("summon_valhallatoken_name_001"),
                            Rect_Token->GetNode().WorldPosition() + kTokenDescShift, 0.5F, false);
}

// ---- Legend troops

Window_LegendTroopInfo::Window_LegendTroopInfo()
    : SummonPoolWindow({.id = W::Window_LegendTroopInfo,
                        .full_screen = false,
                        .seeds_hidden_heroes = false,
                        .box_shown = BoxShown::kLegendOnly,
                        .box_tip = BoxTip::kLegend,
                        .chest_desc = true,
                        .boxes_left = FiveStarTroops,
                        .details_title = "summon_rank_func_title",
                        .details_text = "summon_newLegends_troop_desc_002",
                        .no_month_rates = {1, 2, 19},
                        .badge = Badge::kLegend,
                        .feature_group = false,
                        .middle_card = true,
                        .click_report = 80801}) {}

void Window_LegendTroopInfo::OnInit() {
  HOTFIX(this);
  SummonPoolWindow::OnInit();
  Bind(TokenBtn, "Rect_Down/TokenBtn");
  Bind(TokenCostDescTxt, "Rect_Down/TokenBtn/Txt");
  Bind(CostTokenNum2_600, "Rect_Down/OneBtn/HaveToken/CostTokenNum2");
  Bind(TokenImage2_600, "Rect_Down/OneBtn/HaveToken/TokenImage2");
  Bind(Rect_LengendTroopProperty3, "Rect_Down/Rect_LengendTroopProperty3");
  const std::string panel = "Rect_Down/Rect_LengendTroopProperty3/Image_Bg/";
  // Slots 1 to 3 show the troop's buffs and slot 4 its talent. OnSnapNearestChanged uses them by
  // position, so the order of these vectors matters.
  for (int i = 1; i <= 4; ++i) {
    const Ref<Node> slot = Child(Format("{0}HorizontalLayoutGroup/Rect_Buff{1}", panel, i));
    buff_slots_.push_back(slot);
    buff_texts_.push_back(slot->Child<Label>("Text"));
  }
  // Only the talent slot changes its icon, and it is the last one pushed by the loop above.
  Image_LengendTrooTalentBuff4Icon = buff_slots_.back()->Child<Image>("Image");
  Bind(Image_LegentTroopClass1, panel + "Image_Talent1");
  Bind(Image_LegentTroopClass2, panel + "Image_Talent2");
  // The button shares img_family's node, so showing or hiding either one affects both.
  FamilyBtn = img_family->GetNode().Require<GameButton>();
  OnClick(TokenBtn, &Window_LegendTroopInfo::OnTokenBtn);
  OnClick(FamilyBtn, &Window_LegendTroopInfo::OnLegendSkill);
}

// Maps a page to a troop through the model's five-star list. The start position, the cards and the
// property panel all go through this method, which keeps them on the same troop for the same page.
int Window_LegendTroopInfo::GetDataByIndex(int pageIndex) {
  HOTFIX_RETURN(this, pageIndex);
  return SummonModel::Instance().GetGroupFiveStarTroopIndex(pageIndex, confSummonGroups->sn);
}

int Window_LegendTroopInfo::StartPosition() {
  HOTFIX_RETURN(this);
  const int middle = mPageCount / 2;
  const ConfSummonGroups& row = *confSummonGroups;
  // Only this kind opens on its first featured entry; the rest stay in the middle, as does a
  // featured id that the search can't find.
  if (row.mutex != kLegendKind || row.otherFeatureHeroId.empty()) return middle;
  return pool_rules::FindPosition(middle, PreviewLength(row.sn), row.otherFeatureHeroId.front(),
                                  [this](int p) { return GetDataByIndex(p); });
}

// This pool has no free summon, so the choice is between TokenBtn for tokens and OneBtn for gems.
// IsCanFreeSummon again means that tokens cover a summon, and OnTokenBtn spends nothing unless it
// is set.
void Window_LegendTroopInfo::RefreshBtn() {
  HOTFIX(this);
  const ConfSummonGroups& row = *confSummonGroups;
  IsCanFreeSummon = false;
  Show(TokenImage2_600->GetNode().Parent(), false);
  const int held = ItemModel::Instance().GetNumByID(row.tokenSn);
  const bool has_entry = held > 0;
  if (has_entry && held >= row.tokenCnt) {
    Show(TokenBtn, true);
    Show(OneBtn, false);
    Show(TokenImage->GetNode().Parent(), true);
    ShowTokenIcon(TokenImage);
    CanSummonCount = GetTokenSummonCount(held);
    TokenCostDescTxt->SetText(SummonCaption(CanSummonCount));
    CostTokenNum->SetText("x" + NumHelper::ToTokenSummonNumberString(
                                    int64_t{CanSummonCount} * kTokensPerSummon, 10000));
    IsCanFreeSummon = true;
  } else {
    // The counter next to the gem price belongs to priority 600 only, and it was hidden at the top
    // for every other state.
    if (row.priority == kMonthPriority) {
      Show(TokenImage2_600->GetNode().Parent(), true);
      ShowTokenIcon(TokenImage2_600);
      CostTokenNum2_600->SetText(FormatShown("{0}/{1}", held, row.tokenCnt));
      CostTokenNum2_600->SetTint(held < row.tokenCnt ? kShort : kEnough);
    }
    Show(TokenBtn, false);
    OneCostDescTxt->SetText(Tr("summon_main_panel_title_001"));
    Show(OneBtn, true);
    OneCostTxt->SetText(NumHelper::WholeNumber(row.diamondCost));
  }
  // Comes after both branches, so a positive balance is shown whether or not it covers a summon.
  if (has_entry) {
    ShowTokenIcon(TokenImage2);
    RefreshTokenLabel(held, true);
  }
  Show(Toggle_Token, IsCanFreeSummon && IsShowTokenToggle);
}

// The pool gives troops; a troop that shares its key with a hero is still a troop here.
Ref<Node> Window_LegendTroopInfo::OnGetItemByIndex(int pageIndex) {
  HOTFIX_RETURN(this, pageIndex);
  if (pageIndex < 0 || pageIndex >= mPageCount || !confSummonGroups) return nullptr;
  const int id = GetDataByIndex(pageIndex);
  // Only an id unknown to the troop table goes to the base, which keeps a key shared with a hero
  // from producing a hero card.
  if (!ConfTroops::Get(id)) return SummonPoolWindow::OnGetItemByIndex(pageIndex);
  const Ref<SummonTroopItem> card = ScrollView->NewRow<SummonTroopItem>("ItemTroop");
  card->Init(id, confSummonGroups->sn);
  card->GetNode().SetName(Format("ItemTroop_{0}", id));
  return Ref<Node>(card->GetNode());
}

void Window_LegendTroopInfo::OnTokenBtn() {
  HOTFIX(this);
  if (IsCanFreeSummon) TokenSummon();
}

// Fills the whole panel for the centred troop without calling the base. The legend part at the
// bottom applies to five-star troops only; for others the method ends once that part is hidden.
void Window_LegendTroopInfo::OnSnapNearestChanged() {
  HOTFIX(this);
  if (!confSummonGroups) return;
  centred_ = GetDataByIndex(std::max(ScrollView->Nearest(), 0));
  Show(Rect_TroopProperty, true);
  Show(Rect_Hero_Att2, false);
  Show(AtkTxt->GetNode().Parent(), false);
  const Ptr<const ConfTroops> troop = ConfTroops::Get(centred_);
  // Stored before the null check, so an unknown id clears the previous troop instead of leaving it
  // behind.
  _confTroops = troop;
  if (!troop) return;
  ShowRelation(troop->relation);
  ShowStars(troop->star);
  Rect_TroopProperty->Require<TroopPropertyRect>()->Init(*troop);
  NameTxt->SetText(Tr(troop->name));
  Show(FamilyBtn, true);
  if (const Ptr<const ConfSkill> skill = ConfSkill::Get(troop->skillID))
    ExtendUtils::SetSprite(img_family, IconType::Buff, skill->icon);
  const bool legend = troop->star == kFiveStars;
  // Also decides whether FamilyBtn is visible, as both are on one node; it overrides the Show
  // above for troops that don't have five stars.
  Show(img_family, legend);
  Show(Rect_LengendTroopProperty3, legend);
  if (!legend) return;
  // The key joins group and level: buffUpID 12 at maxLevel 30 reads row 1230. This works only
  // while levels stay below 100, as level 100 of group 12 would land on 1300, the start of group
  // 13.
  const Ptr<const ConfBuffUp> buffs = ConfBuffUp::Get(troop->buffUpID * kBuffRow + troop->maxLevel);
  // A missing row counts as three zeros, which hides all three buff slots. The values go to slots
  // 1 to 3 in the order buff8, buff9, buff10.
  const int values[] = {buffs ? buffs->buff8 : 0, buffs ? buffs->buff9 : 0,
                        buffs ? buffs->buff10 : 0};
  for (int i = 0; i < 3; ++i) {
    buff_slots_[i]->SetActive(values[i] != 0);
    if (values[i] != 0) buff_texts_[i]->SetText(Tr("UI_Window_EditTeamScript_16", values[i]));
  }
  bool talent = false;
  // The talent's number is found in steps: the talent skill, then its first friendly impact, then
  // that impact's data1. If a step is missing, the icon is empty or data1 is below 1, the slot
  // stays hidden.
  if (troop->talentSkill != 0) {
    const Ptr<const ConfSkill> skill = ConfSkill::Get(troop->talentSkill);
    const Ptr<const ConfImpact> impact = skill && !skill->impactFriend.empty()
                                             ? ConfImpact::Get(skill->impactFriend.front())
                                             : nullptr;
    talent = impact && !impact->buffIcon.empty() && impact->data1 >= 1;
    if (talent) {
      buff_texts_[3]->SetText(Tr("UI_Window_EditTeamScript_16", impact->data1));
      ExtendUtils::SetSprite(Image_LengendTrooTalentBuff4Icon, IconType::Buff, impact->buffIcon);
    }
  }
  // Set in either case, because the slot may still be showing the talent of the troop centred
  // before.
  buff_slots_[3]->SetActive(talent);
  for (const auto& [image, sn] : {std::pair{Image_LegentTroopClass1, troop->mainHeroClass},
                                  std::pair{Image_LegentTroopClass2, troop->minorHeroClass}}) {
    if (sn == 0) continue;
    if (const Ptr<const ConfClass> row = ConfClass::Get(sn))
      ExtendUtils::SetSprite(image, IconType::Talent, row->icon);
  }
}

void Window_LegendTroopInfo::OnLegendSkill() {
  HOTFIX(this);
  // Looked up again from centred_, so the tip belongs to the troop now in the middle.
  _confTroops = ConfTroops::Get(centred_);
  const Ptr<const ConfTroops>& troop = _confTroops;
  const Ptr<const ConfSkill> skill = troop ? ConfSkill::Get(troop->skillID) : nullptr;
  if (!skill) return;
  const Ptr<const ConfImpact> impact =
      skill->impactEnemy.empty() ? nullptr : ConfImpact::Get(skill->impactEnemy.front());
  // The value in the tip is the last rate of the skill's first enemy impact: rates 10, 20, 30 give
  // 30. Without an impact or rates it is 0. The same value fills both arguments of the
  // description.
  const int v = impact && !impact->rate.empty() ? impact->rate.back() : 0;
  TipManager::ShowFamilyTip(Tr(skill->name), Tr(skill->des, v, v), kFamilyTipAt);
}

// ---- Pick your own

Window_SummonOptional::Window_SummonOptional()
    : SummonPoolWindow({.id = W::Window_SummonOptional,
                        .notch_shift = false,
                        .seeds_hidden_heroes = false,
                        .writes_title = false,
                        .background = Background::kMainOptional,
                        .box_shown = BoxShown::kAlways,
                        .box_look = BoxLook::kCoolDown,
                        .box_tip = BoxTip::kChestAtlan,
                        .chest_desc = true,
                        .ticks_each_second = false,
                        .details_title = "summon_optional_func_desc",
                        .details_text = "summon_optional_func_desc_content",
                        .no_month_rates = {},
                        .badge = Badge::kFamilyIcon,
                        .troop_panel = TroopPanel::kBare,
                        .troop_cards = TroopCards::kFar,
                        .hero_info_only = true,
                        .closing = Closing::kHubAlwaysHome,
                        .back_to_hub = false,
                        .guide_targets = false,
                        .feature_group = false}) {}

// Tells whether enough heroes are picked to allow a summon. It needs only the pool's data and no
// open window, which is why the hot-fix call gets nullptr in place of an object.
bool Window_SummonOptional::IsGateOpen(const msg::DSummonInfo& pool) {
  HOTFIX_RETURN(nullptr, pool);
  const SummonModel& model = SummonModel::Instance();
  // Counts only the choices that the model accepts for this pool, type, index and hero, so an
  // entry with a hero the pool doesn't hold is not counted.
  const auto valid =
      std::ranges::count_if(pool.getOptionInfoList(), [&](const msg::DSummonOptionalInfo& choice) {
        return model.GetContaintHeroID(pool.getSummonSn(), choice.getTypeId(), choice.getIndex(),
                                       choice.getHeroId());
      });
  int required = kDefaultChoices;
  if (const Ptr<const ConfConstants> row = ConfConstants::Get("OPTIONAL_SUMMON_HERO_NUM")) {
    // A value that is not a whole number asks for none.
    std::string_view text = Trim(row->value);
    // from_chars does not accept a leading plus sign, so it is taken off first and "+2" reads as
    // 2.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), required);
    // A failed parse leaves the default of 2 in place, and "2a" parses as 2 with text left over.
    // Both cases are therefore set to 0 by hand, after which the gate is open with no choices at
    // all.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) required = 0;
  }
  return valid >= required;
}

// Without server data the answer is no.
bool Window_SummonOptional::CanSummonState() const {
  HOTFIX_RETURN(this);
  return serverData && IsGateOpen(*serverData);
}

void Window_SummonOptional::OnInit() {
  HOTFIX(this);
  SummonPoolWindow::OnInit();
  // The keys are slot numbers from 1, the same numbers that BeforeCarousel looks for in each
  // choice's index.
  for (const int slot : {1, 2}) {
    FeatrueHeroDic[slot] = Child<OptionalFeatureCard>(Format("FeatureHeros/FeatureHero{0}", slot));
  }
}

// Prepares the pool's preview list, which the carousel's length and positions depend on, so it has
// to run before those are worked out. It then fills the two slot cards from the same choices.
void Window_SummonOptional::BeforeCarousel() {
  HOTFIX(this);
  SummonModel& model = SummonModel::Instance();
  model.CurSummonIndex = oldIndex;
  const ConfSummonGroups& row = *confSummonGroups;
  auto& choices = serverData->mutableOptionInfoList();
  // Sorts the server's own list in place by slot, so that StartPosition can take entry 0 as the
  // first slot's choice. Entries with equal slots keep their order.
  std::ranges::stable_sort(choices, {}, &msg::DSummonOptionalInfo::getIndex);
  // Starts from a fresh copy each time and adds the valid picks to it. Picks from an earlier
  // opening therefore don't pile up, and the model's base list stays unchanged: 8 base heroes with
  // 2 valid picks give 10.
  listHero = model.OptionalHeroInfo;
  const auto valid = [&](const msg::DSummonOptionalInfo& choice) {
    return model.GetContaintHeroID(row.sn, choice.getTypeId(), choice.getIndex(),
                                   choice.getHeroId());
  };
  for (const msg::DSummonOptionalInfo& choice : choices) {
    if (valid(choice)) listHero.push_back(choice.getHeroId());
  }
  model.SummonResultDropTroopDic[row.sn] = listHero;
  for (const auto& [slot, card] : FeatrueHeroDic) {
    const auto found = std::ranges::find(choices, slot, &msg::DSummonOptionalInfo::getIndex);
    // An empty slot and a slot whose hero the pool no longer accepts both pass -1 to the card.
    const int hero = found != choices.end() && valid(*found) ? found->getHeroId() : -1;
    card->Init(hero, slot, oldIndex, confSummonGroups);
  }
}

int Window_SummonOptional::StartPosition() {
  HOTFIX_RETURN(this);
  const int middle = mPageCount / 2;
  const auto& choices = serverData->getOptionInfoList();
  // With no choices there is nothing to look for, and at(0) below would throw.
  if (choices.empty()) return middle;
  const int sn = confSummonGroups->sn;
  // The search goes from the middle over 100 positions for the first slot's hero. That choice is
  // not checked for validity here; if its hero isn't in the preview list, the search finds nothing
  // and the middle is used.
  return pool_rules::FindPosition(middle, kChoiceSpan, choices.at(0).getHeroId(), [sn](int p) {
    return SummonModel::Instance().GetGroupHeroIndex(p, sn);
  });
}

void Window_SummonOptional::OnOpened() {
  HOTFIX(this);
  // Registers the slot cards as the nodes that two guide steps point to; a slot without a card is
  // skipped.
  for (const auto& [slot, step] : {std::pair{1, kOptionalGuide}, {2, kSecondSlotGuideStep}}) {
    if (const auto card = FeatrueHeroDic.find(slot); card != FeatrueHeroDic.end())
      GuideFacts::Instance().Add(step, Ref<Node>(card->second->GetNode()));
  }
  GuideFacts::Instance().Add(kOptionalSummonGuideStep, Ref<Node>(OneBtn->GetNode()));
  // Comes last, when the nodes for all three steps are registered.
  GuideFacts::Instance().SetAccwiz(kOptionalGuide);
}

// Takes back the three registrations made in OnOpened before the base closes the window, so the
// guide keeps no nodes of a closed window. A step added there needs its removal here.
void Window_SummonOptional::OnClose() {
  HOTFIX(this);
  GuideFacts::Instance().Remove(kOptionalGuide);
  GuideFacts::Instance().Remove(kSecondSlotGuideStep);
  GuideFacts::Instance().Remove(kOptionalSummonGuideStep);
  SummonPoolWindow::OnClose();
}
