/*
 * Runs the window of one summon pool: a snapping carousel of hero and troop cards, a panel
 * describing the card in the middle, summon buttons paid in gems or tokens, and a bonus box. The
 * pool index arrives in OnData, and OnOpen turns it into serverData (what the server says) and
 * confSummonGroups (the table row), which nearly everything after it dereferences, so those
 * methods need an opening that succeeded. A Look given at construction picks the variant:
 * background, box, badge, tips and way of closing. Buttons send requests through SummonModel or
 * Net, and the outcome returns as ApplicationCMD events that redraw the buttons or the box. Tick
 * runs on late update to restyle cards, advance the carousel and count down the box's cool-down.
 */
#include "summon/pools/summon_pool_window.h"

#include <algorithm>
#include <cmath>

#include "assets/effects/shader_manager.h"
#include "battle/model/battle_utils.h"
#include "common/common_util.h"
#include "common/gem_dialogs.h"
#include "config/config_extend.h"
#include "config/global_constants.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_family.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_realm.h"
#include "config/tables/conf_summon_groups.h"
#include "config/tables/conf_troops.h"
#include "core/application_cmd.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "heroes/model/hero_data.h"
#include "heroes/params.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "platform/analytics/data_collection_manager.h"
#include "script/hot_fix.h"
#include "summon/guide_steps.h"
#include "summon/params.h"
#include "summon/ui/feature_cards.h"
#include "summon/ui/summon_art.h"
#include "summon/ui/summon_preview_cards.h"
#include "troops/model/troop_data.h"
#include "troops/params.h"
#include "troops/ui/troop_bag_card.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/extend_utils.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

using enum SummonTypeEnum;

constexpr int kStars = 5;
constexpr int kLegendTroopKind = 19;
constexpr int kOptionalBackground = 17;
// Turns a number of summons into tokens for the labels and tints: 10 summons read as 1000 tokens.
constexpr int kTokensPerSummon = 100;
constexpr int kMonthPriority = 600;
constexpr int kFeaturedHeroPriority = 400;
constexpr int kCentreOrder = 24;
constexpr int kSideOrder = 23;
// Between the two factors a hero card keeps the canvas order it had, so a card at 0.7 does not
// flip back and forth while it slides.
constexpr float kCentreFactor = 0.9F;
constexpr float kSideFactor = 0.5F;
constexpr float kEffectScale = 1.5F;
// Distances from the snap point at which a troop card's effect has faded out. At a distance of 250
// the near fade gives alpha 0.5 and the far fade 0.75.
constexpr float kNearFade = 500;
constexpr float kFarFade = 1000;
constexpr double kAutoAdvanceSeconds = 5;
constexpr double kTickSeconds = 1;
constexpr int64_t kSecondMs = 1000;
constexpr Vec2 kGemTipShift{-0.4F, -0.7F};
constexpr Vec2 kBoxTipShift{-0.4F, 0.2F};
constexpr Vec2 kDetailsShift{0.8F, -0.2F};
constexpr Vec2 kDropTipShift{1.2F, -0.2F};
constexpr Vec2 kFamilyTipAt{254, -271};
const Color kEnough = Color::FromBytes(173, 255, 49);
const Color kShort = Color::FromBytes(238, 187, 187);

// Covers the two kinds whose carousel draws on the row's troop group, as GetDataByIndex shows.
// Several looks hide the box or the secret rates for them.
bool IsCommonKind(int mutex) { return mutex == 1 || mutex == 2; }

bool Contains(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

// Each value goes through ShownNumberText before it fills the text, and the order of the list is
// the order of the arguments.
std::string TrList(std::string_view key, const std::vector<std::string>& values) {
  std::vector<std::string> shown;
  for (const std::string& value : values) shown.push_back(ShownNumberText(value));
  const std::vector<FormatArg> args(shown.begin(), shown.end());
  return LanguageManager::Instance().GetLanguageText(key, args);
}

// The last entry of titleLv is taken as the top level. The empty test matters because back() on an
// empty vector is undefined.
int TopLevel(const ConfHero& hero) { return hero.titleLv.empty() ? 0 : hero.titleLv.back(); }

// A key without a row gives an empty string, so callers can pass the result straight on without
// testing for null.
std::string ConstantText(std::string_view key) {
  const Ptr<const ConfConstants> row = ConfConstants::Get(key);
  return row ? row->value : std::string();
}

// The player's id is part of the key, so accounts on one device keep separate settings. The
// toggle, its handler and GetTokenSummonCount all use this key and would disagree if one of them
// built its own.
std::string MultiSummonKey() {
  return Format("{0}_{1}", PlayerFacts::Instance().id(), GlobalConstants::SUMMON_TOKEN_TEN);
}

}  // namespace

// ---- Set-up

SummonPoolWindow::SummonPoolWindow(Look look) : look_(std::move(look)) {}
SummonPoolWindow::~SummonPoolWindow() = default;

// Accepts null because the members bound with optional in OnInit may be missing from a layout.
void SummonPoolWindow::Show(const Ref<Node>& node, bool shown) {
  HOTFIX(nullptr, node, shown);
  if (node) node->SetActive(shown);
}

void SummonPoolWindow::OnInit() {
  HOTFIX(this);
  // Looks under the "Pool" child and leaves the member null when the node or its component is
  // absent. Each use of a member bound this way therefore needs a null check or a helper that
  // accepts null.
  const auto optional = [this]<class T>(Ref<T>& member, std::string_view path) {
    const Ref<Node> node = FindChild(path, FindChild("Pool"));
    if constexpr (std::same_as<T, Node>) {
      member = node;
    } else {
      member = node ? node->Get<T>() : nullptr;
    }
  };
  Bind(ScrollView, "ScrollView");
  optional(MonthCardImage, "MonthCardImage");
  optional(Image_Mainbg, "GameButton_BlackBg/Image_Top");
  Bind(Text_GemNum, "Rect_Top/Rect_Gem/Text_GemNum");
  Bind(Rect_Gem, "Rect_Top/Rect_Gem");
  Bind(text_Title, "Rect_Top/text_Title");
  optional(GameButton_Details, "Rect_Top/GameButton_Details");
  optional(SummonDescText, "Rect_Top/Rect_Title/SummonDescText");
  optional(Image_TopLeftTitleBg, "Rect_Top/Image_TopLeftTitleBg");
  Bind(StarList, "Rect_Down/StarObj");
  Bind(ListDescTxt, "Rect_Down/ListDescTxt");
  Bind(AtkTxt, "Rect_Down/Rect_Hero_Att/AtkTxt");
  Bind(DefTxt, "Rect_Down/Rect_Hero_Att/DefTxt");
  Bind(HpTxt, "Rect_Down/Rect_Hero_Att/HpTxt");
  optional(Rect_Hero_Att2, "Rect_Down/Rect_Hero_Att2");
  optional(Rect_TroopProperty, "Rect_Down/Rect_TroopProperty");
  Bind(NameTxt, "Rect_Down/NameTxt");
  Bind(OneBtn, "Rect_Down/OneBtn");
  Bind(OneCostTxt, "Rect_Down/OneBtn/TxtNum");
  Bind(OneCostDescTxt, "Rect_Down/OneBtn/Txt");
  optional(Image_Gem, "Rect_Down/OneBtn/Image_Gem");
  Bind(TenBtn, "Rect_Down/TenBtn");
  Bind(TenCostTxt, "Rect_Down/TenBtn/TxtNum");
  Bind(TenCostDescTxt, "Rect_Down/TenBtn/Txt");
  optional(Ten3Btn, "Rect_Down/Ten3Btn");
  optional(Ten3CostTxt, "Rect_Down/Ten3Btn/TxtNum");
  optional(Ten3CostDescTxt, "Rect_Down/Ten3Btn/Txt");
  Bind(Toggle_Token, "Rect_Down/Spam");
  Bind(HeroRelutionImg, "Rect_Down/HeroRelutionImg");
  // TokenHolder() names the parent of the token nodes, so the four paths below change together
  // when a window keeps them elsewhere.
  const std::string tokens = Format("Rect_Down/{0}/HaveToken/", TokenHolder());
  Bind(CostTokenNum, tokens + "CostTokenNum");
  Bind(TokenImage, tokens + "TokenImage");
  Bind(CostTokenNum2, tokens + "CostTokenNum2");
  Bind(TokenImage2, tokens + "TokenImage2");
  Bind(Slider_Box, "Rect_Down/Rect_Box/Slider_Box");
  Bind(BoxIconImage, "Rect_Down/Rect_Box/BoxIconImage");
  Bind(Text_BoxProgressNums, "Rect_Down/Rect_Box/Text_BoxProgressNums");
  Bind(Text_BoxNum, "Rect_Down/Rect_Box/Text_BoxNum");
  Bind(DropBoxDesc, "Rect_Down/Rect_Box/DropBoxDesc");
  Bind(Rect_BoxBtn, "Rect_Down/Rect_Box");
  Bind(box_effect_reward_light, "Rect_Down/Rect_Box/box_effect_reward_light");
  optional(img_family, "Rect_Down/img_family");
  optional(txt_family, "Rect_Down/img_family/txt_des");
  optional(Family_Rect, "Rect_Down/FamilyRect");
  optional(Image_FamilyIcon, "Rect_Down/FamilyRect/Image_FamilyIcon");
  optional(NextFreeTimeObj, "Rect_Down/NextFreeTimeObj");

  if (look_.notch_shift) {
    if (const Ref<Node> shade = FindChild("shadowImage", FindChild("Pool"))) {
      try {
        // The shift is relative to the present position, so it belongs in set-up: repeated at each
        // opening, it would push the shade further down every time.
        const float inset = CommonUtil::GetSafeAreaValue().y;
        shade->SetPosition(shade->Position() - Vec2{0, inset});
      } catch (const std::invalid_argument& error) {
        LogWarning("the shade stays where it is: {}", error.what());
      }
    }
  }
  // The subscription is made at set-up, not at opening, so Tick can run while the window is hidden
  // or has no pool. That is why it tests both before doing anything.
  RunTimer::Instance().OnLateUpdate.Add(this, &SummonPoolWindow::Tick);
  OnClick("Rect_Top/GameButton_Close", &SummonPoolWindow::OnCloseUI);
  // CanSummonState() is asked at the moment of the click, since OnOpen sets the enabled look of
  // the buttons just once and the state may change while the window is open.
  OnClick(OneBtn, [this] { CanSummonState() ? OnOneBtn() : OnUnEnableClick(); });
  OnClick(TenBtn, [this] { CanSummonState() ? OnTenBtn() : OnUnEnableClick(); });
  if (Ten3Btn) OnClick(Ten3Btn, [this] { CanSummonState() ? OnTen3Btn() : OnUnEnableClick(); });
  for (const Ref<GameButton>& button : {OneBtn, TenBtn, Ten3Btn}) {
    // A disabled button raises this event in place of a normal click, so the player gets the same
    // refusal tip either way.
    if (button) On(button->onUnEnableClick(), &SummonPoolWindow::OnUnEnableClick);
  }
  OnClick("Rect_Down/HeroInfoBtn", &SummonPoolWindow::OnHeroInfoBtn);
  OnClick("Rect_Top/DropTipBtn", &SummonPoolWindow::OnDropTipBtn);
  OnClick(BoxIconImage, &SummonPoolWindow::OnClickBox);
  OnClick(Rect_BoxBtn, &SummonPoolWindow::OnRect_BoxBtn);
  OnClick(Rect_Gem, &SummonPoolWindow::onHandleGemTips);
  OnClick("Rect_Top/Rect_Gem/GemBtn", &SummonPoolWindow::onHandleGemBtn);
  if (GameButton_Details) OnClick(GameButton_Details, &SummonPoolWindow::OnGameButton_Details);
  // The badge is clickable for this look alone, because ShowBadge fills badge_row_, which
  // OnFamilyClick reads, in no other case.
  if (img_family && look_.badge == Badge::kRealmOrFamily) {
    OnClick(img_family, &SummonPoolWindow::OnFamilyClick);
  }
  On(Toggle_Token->on_changed, &SummonPoolWindow::OnTokenToggleValueChanged);
  On(ScrollView->on_drag_begun, [this](const PointerEvent&) { OnDragBegun(); });
  On(ScrollView->on_drag_ended, [this](const PointerEvent&) { OnDragEnded(); });
  On(ScrollView->on_nearest_changed, [this](int) { OnSnapNearestChanged(); });

  // Parsed once at set-up and then used by GetTokenSummonCount at each refresh of the buttons.
  TokenSummonList = pool_rules::ParseTokenCounts(ConstantText("SUMMON_TOKEN_NUMDIV"));
}

void SummonPoolWindow::OnData() {
  HOTFIX(this);
  // Data of another type leaves oldIndex as it was, and OnOpen checks the range before using it.
  if (const int* index = Data().If<int>()) oldIndex = *index;
}

// ---- Opening

void SummonPoolWindow::OnOpen() {
  // The order here matters: the pool is resolved first, then the background and carousel are set,
  // then the box, the buttons and the panel, which read both. Each early return closes the window
  // before any listener of this opening is added.
  HOTFIX(this);
  SummonModel& model = SummonModel::Instance();
  // Without SummonInfo the list is empty, so its size of 0 makes every index fail the range test
  // below and the window closes.
  const auto& summons = model.SummonInfo ? model.SummonInfo->getSummons()
                                         : decltype(model.SummonInfo->getSummons()){};
  if (oldIndex < 0 || oldIndex >= summons.size()) {
    LogWarning("pool window {} opened for pool {} of {}", Id(), oldIndex, summons.size());
    return Close();
  }
  serverData = model.GetSummonInfo(summons.at(oldIndex).getSummonSn());
  confSummonGroups = ConfSummonGroups::Get(serverData->getSummonSn());
  if (!confSummonGroups) {
    LogWarning("pool window {}: no pool {}", Id(), serverData->getSummonSn());
    return Close();
  }
  const ConfSummonGroups& row = *confSummonGroups;
  if (look_.writes_title) text_Title->SetText(Tr(row.name));
  if (!look_.title_outline.empty())
    text_Title->SetOutlineColor(TextUtil::GetColorFromHtml(look_.title_outline));
  // RefreshBtn sets the count only when tokens cover a summon. Without this reset, a window
  // reopened for another pool would carry the last pool's count into the token label.
  CanSummonCount = 0;
  if (look_.seeds_hidden_heroes && model.HideHeroList.empty()) model.HideHeroList = row.hideHeroId;
  ShowBackground();
  BeforeCarousel();

  // The carousel: made once, then moved to its first card at every opening.
  if (!isInit) {
    isInit = true;
    ScrollView->SetSnaps(true);
    VirtualList::Settings settings;
    settings.snap_speed = 99999;
    ScrollView->Init(mPageCount, {this, &SummonPoolWindow::OnGetItemByIndex}, settings);
  } else {
    ScrollView->SetCount(mPageCount, true);
  }
  // The carousel has to be placed before OnSnapNearestChanged runs near the end of this method,
  // since that call reads Nearest() to choose the entry it describes.
  const int start = StartPosition();
  ScrollView->JumpTo(start);
  ScrollView->SnapTo(start);
  ScrollView->FinishSnap();

  InitTokenUI();
  Listen(ApplicationCMD::REFRESH_TOKEN, &SummonPoolWindow::InitTokenUI);
  Listen(ApplicationCMD::REFRESH_SUMMON_BUTTON, &SummonPoolWindow::RefreshBtn);
  // The x1 button pays with tokens whenever the bag holds enough, so it says so as soon as the bag
  // changes: a box's reward arrives while its window still covers this one.
  Listen(ApplicationCMD::SCItemChange, &SummonPoolWindow::RefreshBtn);
  // The list asked for after a summon may come once the window is open again.
  Listen(ApplicationCMD::UPDATE_SUMMON_DATA, &SummonPoolWindow::OnSummonData);
  // Starts the wait for the automatic advance at the opening. With the time of an earlier opening
  // still in place, the carousel could move on at the first tick.
  DragTime = Clock::RealTime();
  if (SummonDescText) SummonDescText->SetText(Tr(row.tip));
  ListDescTxt->SetText(Tr(row.resultLanguage));

  // Every case needs a positive getGiftNum, so kAlways means "whenever the pool has a box". For
  // mutex 2 with a gift at 10, kAlways shows the box while kNotCommon and kLegendOnly hide it.
  bool box_shown = row.getGiftNum > 0;
  switch (look_.box_shown) {
    case BoxShown::kNotCommon: box_shown = box_shown && !IsCommonKind(row.mutex); break;
    case BoxShown::kAlways: break;
    case BoxShown::kNever: box_shown = false; break;
    case BoxShown::kLegendOnly: box_shown = box_shown && row.mutex == kLegendTroopKind; break;
  }
  // The active state of this parent also serves as a flag: OnSummonData reads it to decide whether
  // there is a box to redraw.
  Slider_Box->GetNode().Parent()->SetActive(box_shown);
  if (box_shown) {
    DropBoxDesc->SetText(GetDropBoxDesc());
    // Must come before DrawBox, which takes the light and the box count from boxNum and only the
    // progress from the server's record.
    boxNum = pool_rules::BoxOf(serverData->getSignBoxTimes(), row.getGiftNum).boxes;
    DrawBox(true);
  }

  IsCanFreeSummon = false;
  // Set silently so that restoring the saved choice does not run OnTokenToggleValueChanged, which
  // would write it back and refresh the buttons early.
  Toggle_Token->SetOnSilently(Service<Preferences>().GetInt(MultiSummonKey()) == 1);
  Show(NextFreeTimeObj, false);
  RefreshBtn();
  OneCostTxt->SetText(NumHelper::WholeNumber(row.diamondCost));
  TenCostTxt->SetText(NumHelper::WholeNumber(row.diamond10Cost));
  if (Ten3CostTxt) Ten3CostTxt->SetText(NumHelper::WholeNumber(row.diamond30Cost));
  const std::string title = Tr("summon_main_panel_title_001");
  TenCostDescTxt->SetText(FormatShown("{0} x10", title));
  if (Ten3CostDescTxt) Ten3CostDescTxt->SetText(FormatShown("{0} x30", title));
  if (Image_TopLeftTitleBg) Show(Image_TopLeftTitleBg, row.displayType != 1);
  for (const Ref<GameButton>& button : {OneBtn, TenBtn, Ten3Btn}) {
    if (button) button->SetButtonEnable(CanSummonState());
  }

  // Called directly because the carousel reports changes of the nearest card. A reopened window
  // can settle on the same position for a different pool, and the panel would then keep the old
  // entry.
  OnSnapNearestChanged();
  Listen(ApplicationCMD::CLOSE_SUMMON_CHECK, &SummonPoolWindow::OnCloseShowPanel);
  if (look_.guide_targets) {
    // During a guide a free pool shows its free button in the place of this one.
    const Ref<Node> free = FindChild("Rect_Down/FreeBtn", FindChild("Pool"));
    const Ref<Node> summon = free && free->IsActive() ? free : Ref<Node>(OneBtn->GetNode());
    // All steps point at the one button. OnClose removes the same list of steps, so the two loops
    // have to stay in agreement.
    for (const int step : kSummonGuideSteps) GuideFacts::Instance().Add(step, summon);
  }
  if (look_.feature_group)
    _featureHeroGroup = std::make_unique<SummonFeatureHeroGroup>(ViewRoot(), row);
  Listen<bool>(ApplicationCMD::SUMMON_AUTO_RUN, &SummonPoolWindow::OnAutoRun);
  // Cleared at each opening, so ReportClick sends each kind of click at most once per opening.
  clickHeroInfo = clickDropTip = clickFunctionDescription = false;
  OnOpened();
}

// Starts in the middle of the page range, which leaves cards to scroll to on both sides: 1000
// pages start at 500. Featured pools, meaning mutex above 3, or 3 with priority 400, look from
// there for their first featured hero, over as many positions as the pool's preview list has
// entries. Without a preview list or a featured hero the middle stands.
int SummonPoolWindow::StartPosition() {
  HOTFIX_RETURN(this);
  const int middle = mPageCount / 2;
  const ConfSummonGroups& row = *confSummonGroups;
  const bool featured = row.mutex > 3 || (row.mutex == 3 && row.priority == kFeaturedHeroPriority);
  const auto& previews = SummonModel::Instance().SummonResultDropTroopDic;
  const auto preview = previews.find(row.sn);
  if (!featured || preview == previews.end() || row.featureHeroId.empty()) return middle;
  return pool_rules::FindPosition(middle, static_cast<int>(preview->second.size()),
                                  row.featureHeroId.front(),
                                  [this](int p) { return GetDataByIndex(p); });
}

// Two looks draw on MonthCardImage and the others on Image_Mainbg, either of which a layout may
// lack. A name that holds an event number is loaded from that event's own icon type, and other
// names from the general summon icons.
void SummonPoolWindow::ShowBackground() {
  HOTFIX(this);
  const ConfSummonGroups& row = *confSummonGroups;
  const bool main =
      look_.background != Background::kBgImage && look_.background != Background::kCardBg;
  const Ref<Image> image = main ? Image_Mainbg : MonthCardImage;
  if (!image || look_.background == Background::kNone) return;
  const auto from_dictionary = [&](int n) {
    // The number picks the icon type by name: 3 asks for SummonMonthAddEvent_3.
    const auto type = IconTypeNamed(Format("SummonMonthAddEvent_{0}", n));
    if (!type) return;  // A dictionary that the game does not know loads nothing.
    Show(image, true);
    if (const auto sprite = FindSummonIcon(*type, row.bgImage)) image->SetSprite(sprite);
  };
  const auto plain = [&] {
    Show(image, true);
    if (const auto sprite = FindSummonIcon(IconType::Summon, row.bgImage)) image->SetSprite(sprite);
  };
  switch (look_.background) {
    case Background::kBgImage: {
      if (row.bgImage.empty()) return Show(image, false);
      if (const auto n = EventNumber(row.bgImage, "Ui_summon_bg_event")) {
        // Hidden first, so that an event number without a known icon type leaves no picture from
        // an earlier pool. The helper shows the image again once the type is found.
        Show(image, false);
        return from_dictionary(*n);
      }
      return plain();
    }
    case Background::kCardBg:
    case Background::kMainByCardBg: {
      if (row.cardBg.empty()) return Show(image, false);
      if (const auto n = EventNumber(row.cardBg, "Ui_summon_list_event_bg")) {
        Show(image, false);
        return from_dictionary(*n);
      }
      return plain();
    }
    case Background::kMainSuperElement: {
      // Both names are needed here: cardBg supplies the event number and bgImage the sprite.
      if (row.bgImage.empty() || row.cardBg.empty()) return Show(image, false);
      if (const auto n = EventNumber(row.cardBg, "Ui_summon_list_event_bg_")) from_dictionary(*n);
      return;
    }
    case Background::kMainOptional:
      if (row.bgImage.empty()) return Show(image, false);
      // This look does not read a number from the name but uses one fixed icon type for every
      // pool.
      return from_dictionary(kOptionalBackground);
    case Background::kNone: return;
  }
}

// ---- Gems and tokens

void SummonPoolWindow::InitTokenUI() {
  HOTFIX(this);
  Text_GemNum->SetText(NumHelper::WholeNumber(PlayerFacts::Instance().gem()));
}

void SummonPoolWindow::ShowTokenIcon(const Ref<Image>& image) {
  HOTFIX(this, image);
  // A token without an item row leaves the image untouched.
  if (const Ptr<const ConfItem> item = ConfItem::Get(confSummonGroups->tokenSn)) {
    ExtendUtils::SetSprite(image, IconType::Item, item->icon);
    NeedUnload().AddUnloadSprite(IconType::Item);
  }
}

// A single summon gets the bare title, and a count of 10 gets the title followed by "x10".
std::string SummonPoolWindow::SummonCaption(int count) const {
  HOTFIX_RETURN(this, count);
  const std::string title = Tr("summon_main_panel_title_001");
  return count > 1 ? FormatShown("{0} x{1}", title, count) : title;
}

// Reads the saved setting and not the toggle itself, so the setting has to be stored before a
// refresh. It also sets IsShowTokenToggle, which RefreshBtn uses afterwards to show or hide the
// toggle.
int SummonPoolWindow::GetTokenSummonCount(int held) {
  HOTFIX_RETURN(this, held);
  const bool on = Service<Preferences>().GetInt(MultiSummonKey()) == 1;
  const pool_rules::TokenCount result = pool_rules::GetTokenSummonCount(TokenSummonList, held, on);
  IsShowTokenToggle = result.show_toggle;
  return result.count;
}

// With no tokens it shows 0 against the price of one summon. Otherwise it compares the tokens held
// with the cost of CanSummonCount summons, so RefreshBtn must settle that count before calling.
// For a count of 10 the need is 1000, and 1250 held gets the "enough" tint.
void SummonPoolWindow::RefreshTokenLabel(int held, bool has_entry) {
  HOTFIX(this, held, has_entry);
  if (!has_entry) {
    CostTokenNum2->SetText(FormatShown("0/{0}", confSummonGroups->tokenCnt));
    CostTokenNum2->SetTint(kShort);
    return;
  }
  // Widened before the multiplication, since an int product would overflow above about 21 million
  // summons.
  const int64_t needed = int64_t{CanSummonCount} * kTokensPerSummon;
  CostTokenNum2->SetText(
      FormatShown("{0}/{1}", held, NumHelper::ToTokenSummonNumberString(needed, 1000)));
  CostTokenNum2->SetTint(held >= needed ? kEnough : kShort);
}

// Decides how the x1 button pays, and is called again whenever the bag or the toggle changes. With
// tokenCnt at 100, 100 tokens held switch the button to tokens, while 99 leave it on gems. The
// choice is kept in IsCanFreeSummon, where "free" means paid with tokens, and OnOneBtn acts on it.
void SummonPoolWindow::RefreshBtn() {
  HOTFIX(this);
  const ConfSummonGroups& row = *confSummonGroups;
  IsCanFreeSummon = false;
  const int held = ItemModel::Instance().GetNumByID(row.tokenSn);
  const bool has_entry = held > 0;
  // The shared parent of the token icon and number, switched off as a whole when gems pay.
  const Ref<Node> block = TokenImage->GetNode().Parent();
  if (has_entry && held >= row.tokenCnt) {
    Show(Image_Gem, false);
    Show(OneCostTxt, false);
    Show(block, true);
    Show(TokenImage, true);
    Show(CostTokenNum, true);
    ShowTokenIcon(TokenImage);
    // Comes before the caption and the number, which are both built from this count.
    CanSummonCount = GetTokenSummonCount(held);
    OneCostDescTxt->SetText(SummonCaption(CanSummonCount));
    CostTokenNum->SetText("x" + NumHelper::ToTokenSummonNumberString(
                                    int64_t{CanSummonCount} * kTokensPerSummon, 10000));
    IsCanFreeSummon = true;
    Show(NextFreeTimeObj, false);
  } else {
    Show(Image_Gem, true);
    Show(OneCostTxt, true);
    Show(TokenImage, false);
    Show(CostTokenNum, false);
    Show(block, false);
    OneCostDescTxt->SetText(Tr("summon_main_panel_title_001"));
  }
  ShowTokenIcon(TokenImage2);
  RefreshTokenLabel(held, has_entry);
  // IsShowTokenToggle is recomputed only in the token branch above, so the first test keeps a
  // value from an earlier refresh from showing the toggle while gems pay.
  Show(Toggle_Token, IsCanFreeSummon && IsShowTokenToggle);
}

void SummonPoolWindow::OnTokenToggleValueChanged(bool isOn) {
  HOTFIX(this, isOn);
  Preferences& preferences = Service<Preferences>();
  // Stored before RefreshBtn, which reads the choice back from the preferences through
  // GetTokenSummonCount.
  preferences.SetInt(MultiSummonKey(), isOn ? 1 : 0);
  preferences.Save();
  RefreshBtn();
}

// Sends the count that the last RefreshBtn worked out, so the request matches the caption the
// player saw on the button.
void SummonPoolWindow::TokenSummon() {
  HOTFIX(this);
  SummonModel& model = SummonModel::Instance();
  model.SummonType = SummonPayment::Tokens;
  model.SendSummon(confSummonGroups->sn, SummonWay::kTokens, CanSummonCount);
}

// A shortage ends here with the dialog that GemIsEnu opens. Otherwise the payment type is set and
// the player is asked to confirm, and nothing is sent until the confirmation.
void SummonPoolWindow::GemSummon(int cost, int way) {
  HOTFIX(this, cost, way);
  if (!GemIsEnu(cost)) return;
  SummonModel::Instance().SummonType = SummonPayment::Gems;
  const int sn = confSummonGroups->sn;
  // The question names the pool and how many summons the gems buy.
  const int count = way == SummonWay::kGemsThirty ? 30 : way == SummonWay::kGemsTen ? 10 : 1;
  // The confirmation is owned by Owner::Forever and so may run after this window has gone. It
  // captures the pool and the way by value and must not capture this. The last argument of
  // SendSummon is 0 because a gem summon states its size through the way, unlike TokenSummon.
  ConfirmGemCost(
      cost, {Owner::Forever(), [sn, way] { SummonModel::Instance().SendSummon(sn, way, 0); }},
      nullptr, [pool = Tr(confSummonGroups->name), count](int price) {
        return count == 1
                   ? Tr("summon_gem_question_once", pool, NumHelper::WholeNumber(price))
                   : Tr("summon_gem_question_many", pool, count, NumHelper::WholeNumber(price));
      });
}

void SummonPoolWindow::OnOneBtn() {
  HOTFIX(this);
  // Tokens go first whenever they cover a summon, with no gem check and no question.
  if (IsCanFreeSummon) return TokenSummon();
  GemSummon(confSummonGroups->diamondCost, SummonWay::kGemsOnce);
}

void SummonPoolWindow::OnTenBtn() {
  HOTFIX(this);
  GemSummon(confSummonGroups->diamond10Cost, SummonWay::kGemsTen);
}

void SummonPoolWindow::OnTen3Btn() {
  HOTFIX(this);
  GemSummon(confSummonGroups->diamond30Cost, SummonWay::kGemsThirty);
}

// More than a test: a false result has already opened the shortage dialog, so callers just return.
// Holding exactly the price counts as enough.
bool SummonPoolWindow::GemIsEnu(int costGem) {
  HOTFIX_RETURN(this, costGem);
  if (PlayerFacts::Instance().gem() >= costGem) return true;
  ShowNotEnoughGemsWith({this, [this] {
                           // The confirmation window is hidden before the gem shop opens, so it is
                           // not left behind while this window gives way to the shop.
                           WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                           onHandleGemBtn();
                         }});
  return false;
}

void SummonPoolWindow::onHandleGemBtn() {
  HOTFIX(this);
  const int id = Id();
  // The shop is handed the way back to this window's id before the window hides itself.
  OpenGemShop(ReopenWindow(id));
  WindowManager::HideWindow(id);
}

void SummonPoolWindow::onHandleGemTips() {
  HOTFIX(this);
  TipManager::ShowCommonTip(Tr("ui_tips_title_Gems"), Tr("ui_tips_content_Gems"),
                            Rect_Gem->WorldPosition() + kGemTipShift, 0.5F, false);
}

void SummonPoolWindow::OnUnEnableClick() {
  HOTFIX(this);
  TipManager::ShowErrorTip("optional_summon_desc_003", 0, true);
}

// ---- Tips

void SummonPoolWindow::ReportClick(bool& done, std::string_view what, int troop, int hero) {
  // The flag is passed by reference and belongs to one button. The first click sets it and later
  // ones return early until OnOpen clears it. A click_report of 0 turns reports off for the look.
  HOTFIX(this, done, what, troop, hero);
  if (look_.click_report == 0 || done) return;
  done = true;
  DataCollectionManager::Instance().SummonClickDataCollection(
      look_.click_report, confSummonGroups->sn, std::string(what), troop, hero);
}

void SummonPoolWindow::OnGameButton_Details() {
  HOTFIX(this);
  const ConfSummonGroups& row = *confSummonGroups;
  std::string title, text;
  // A look without its own title chooses between two texts by displayType. Of the named titles,
  // just one has a text that takes numbers, so it has its own branch: the gift count of the row
  // and a constant.
  if (look_.details_title.empty()) {
    const bool balance = row.displayType == 1;
    title = Tr(balance ? "balancewar_details_title_txt" : "zuvevuv_details_title_txt");
    text = Tr(balance ? "balancewar_details_desc_txt" : "zuvevuv_details_desc_txt");
  } else if (look_.details_title == "summon_rurozuvi_name_001") {
    title = Tr(look_.details_title);
    text = Tr(look_.details_text, row.getGiftNum, ConstantText("ATLANTIS_CHEST_BOX_NUMBER"));
  } else {
    title = Tr(look_.details_title);
    text = Tr(look_.details_text);
  }
  const Vec2 at = GameButton_Details->GetNode().WorldPosition() + kDetailsShift;
  TipManager::ShowCommonTip(title, text, at, 1, false);
  ReportClick(clickFunctionDescription, "Click FunctionDescription", 0, 0);
}

void SummonPoolWindow::OnDropTipBtn() {
  HOTFIX(this);
  const ConfSummonGroups& row = *confSummonGroups;
  const std::string rate_title = Tr(row.rateTipsTitle);
  const std::string rate = TrList(row.rateTipsDesc, row.rateTipsValue);
  std::string month_title, month, secret_title, secret;
  // Month rates are left out for the kinds the look lists. Their strings stay empty and are still
  // passed, so the tip receives the same arguments in every case.
  if (!Contains(look_.no_month_rates, row.mutex)) {
    month_title = Tr(row.monthRateTitle);
    month = TrList(row.monthRateDesc, row.monthRateValue);
  }
  // Under kNotCommon the secret rates are withheld for mutex 1 and 2, while kAlways gives them for
  // every pool.
  const bool secret_shown = look_.secret == Secret::kAlways ||
                            (look_.secret == Secret::kNotCommon && !IsCommonKind(row.mutex));
  if (secret_shown) {
    secret_title = Tr(row.secretRateTitle);
    secret = TrList(row.secretRateDesc, row.secretRateValue);
  }
  const Vec2 at = Child("Rect_Top/DropTipBtn")->WorldPosition() + kDropTipShift;
  TipManager::ShowSummonTip(rate_title, rate, month_title, month, secret_title, secret, at, 1);
  ReportClick(clickDropTip, "Click DropTip", 0, 0);
}

// ---- The bonus box

std::string SummonPoolWindow::GetDropBoxDesc() const {
  HOTFIX_RETURN(this);
  const int per_box = confSummonGroups->getGiftNum;
  return look_.chest_desc ? Tr("summon_panel_desc_004", per_box)
                          : Tr("bonus_ascension_material_chest_num", per_box);
}

// A look that supplies no boxes_left function never counts as sold out, and the test keeps the
// empty function from being called.
bool SummonPoolWindow::CanShowSoldOut() const {
  HOTFIX_RETURN(this);
  return look_.boxes_left && look_.boxes_left(*serverData) == 0;
}

// Uses two sources on purpose: boxNum for the light and the count, because OnClickBox lowers it
// before the server answers, and the server's record for the progress. at_open tells a full redraw
// from the one after a box was opened, a difference that matters to kAtlan alone.
void SummonPoolWindow::DrawBox(bool at_open) {
  HOTFIX(this, at_open);
  const int per_box = confSummonGroups->getGiftNum;
  const pool_rules::BoxProgress box = pool_rules::BoxOf(serverData->getSignBoxTimes(), per_box);
  box_effect_reward_light->SetActive(boxNum > 0);
  // One waiting box shows just the light, with no number. Three show "x3".
  Text_BoxNum->SetText(boxNum > 1 ? "x" + NumHelper::WholeNumber(boxNum) : std::string());
  const int64_t cool_down = serverData->getEpicBoxCdTime();
  const auto progress = [&] {
    Text_BoxProgressNums->SetText(FormatShown("{0}/{1}", box.into, per_box));
    Slider_Box->SetValueSilently(box.fraction);
  };
  const auto grey = [&] {
    Slider_Box->SetValueSilently(0);
    ShaderManager::SetEffect(Ref<Node>(Slider_Box->GetNode()), ShaderType::ImageGray);
    // The icon keeps its colour while a box is still waiting, since it can be opened even when no
    // more can be earned.
    if (boxNum < 1)
      ShaderManager::SetEffect(Ref<Node>(BoxIconImage->GetNode()), ShaderType::ImageGray);
  };
  const auto sold_out = [&] {
    grey();
    Text_BoxProgressNums->SetText(Tr("hero_summon_sold_out_txt"));
  };
  switch (look_.box_look) {
    case BoxLook::kSoldOut:
      // Sold out is tested before the cool-down, so a pool with no boxes left does not show a
      // waiting time.
      if (CanShowSoldOut()) return sold_out();
      if (cool_down <= 0) {
        Text_BoxProgressNums->SetText(FormatShown("{0}/{1}", box.into, per_box));
      } else if (boxNum < 1) {
        // During a cool-down the progress text is left alone here, because Tick writes the
        // remaining time into it for looks that tick each second.
        ShaderManager::SetEffect(Ref<Node>(BoxIconImage->GetNode()), ShaderType::ImageGray);
      }
      Slider_Box->SetValueSilently(box.fraction);
      return;
    case BoxLook::kCoolDown:
      // The cool-down is held in milliseconds and shown in whole seconds: 90000 becomes 90.
      if (cool_down >= 1) {
        grey();
        Text_BoxProgressNums->SetText(
            TimeHelper::ToTimeText4(static_cast<int>(cool_down / kSecondMs)));
        return;
      }
      return progress();
    case BoxLook::kAtlan:
      if (serverData->getLeftAtlasBoxs() == 0) return sold_out();
      // At opening and on fresh server data the progress is drawn even during a cool-down. After a
      // box was opened, the text on screen is kept and just the bar and the icon are updated.
      if (at_open || cool_down <= 0) return progress();
      if (boxNum < 1)
        ShaderManager::SetEffect(Ref<Node>(BoxIconImage->GetNode()), ShaderType::ImageGray);
      Slider_Box->SetValueSilently(box.fraction);
      return;
  }
}

void SummonPoolWindow::OnSummonData() {
  HOTFIX(this);
  SummonRecord fresh = SummonModel::Instance().GetSummonInfo(confSummonGroups->sn);
  // A failed lookup keeps the old record, so serverData is never replaced by null here.
  if (!fresh) return;
  serverData = std::move(fresh);
  // With the box hidden there is nothing to draw, and getGiftNum may be 0, so BoxOf is not asked.
  if (!Slider_Box->GetNode().Parent()->IsActive()) return;
  // Recounts from the server's record, which replaces the count OnClickBox had lowered on its own.
  boxNum = pool_rules::BoxOf(serverData->getSignBoxTimes(), confSummonGroups->getGiftNum).boxes;
  DrawBox(true);
}

void SummonPoolWindow::OnClickBox() {
  HOTFIX(this);
  // With no box waiting, a tap on the icon explains the box, just as a tap on the area around it
  // does.
  if (boxNum < 1) return OnRect_BoxBtn();
  const ConfSummonGroups& row = *confSummonGroups;
  msg::CSSummonOpenSignBox request;
  request.setSign(row.sign);
  Net::Send(request, true);
  SummonModel::Instance().RefreshSummonBox(row.dropId, row.getGiftNum, row.sign);
  // Lowered at once without waiting for the reply, so the next tap sees the new count. From 3 the
  // label turns to "x2", and from 1 the light goes out. DrawBox has to follow, as it reads this
  // value.
  --boxNum;
  DrawBox(false);
}

void SummonPoolWindow::OnRect_BoxBtn() {
  HOTFIX(this);
  const ConfSummonGroups& row = *confSummonGroups;
  const int per_box = row.getGiftNum;
  const msg::DSummonInfo& pool = *serverData;
  // The Atlan pool has its own text. Its last number is the boxes left according to the server for
  // kChestAtlan, and the boxes waiting to be opened for kChest.
  const auto chest = [&] {
    return row.mutex == static_cast<int>(Atlan_Rurozuvi) && look_.box_tip == BoxTip::kChestAtlan
               ? Tr("summon_item_chest_tips_desc_001", per_box, pool.getLeftAtlasBoxs())
           : row.mutex == static_cast<int>(Atlan_Rurozuvi)
               ? Tr("summon_item_chest_tips_desc_001", per_box, boxNum)
               : Tr("summon_item_chest_tips_desc_002", per_box,
                    ConstantText("EPIC_CHEST_BOX_NUMBER"), boxNum);
  };
  std::string title = Tr("summon_reward_title_001");
  std::string text;
  // Each event look reads its own counter of boxes left from the server's record, so a new look
  // needs both a case here and a matching counter.
  switch (look_.box_tip) {
    case BoxTip::kZuvevuv:
      title = Tr("bonus_ascension_material_chest_txt");
      text = Tr("bonus_ascension_material_chest_desc", per_box, pool.getLeftZuvevuvBoxs());
      break;
    case BoxTip::kEpicChest:
      text = Tr("summon_item_chest_tips_desc_002", per_box, ConstantText("EPIC_CHEST_BOX_NUMBER"),
                boxNum);
      break;
    case BoxTip::kS4:
      title = Tr("bonus_ascension_material_chest_txt");
      text = Tr("bonus_ascension_material_chest_desc", per_box, pool.getLeftDragoniaBoxs());
      break;
    case BoxTip::kS5:
      title = Tr("bonus_ascension_material_chest_txt");
      text = Tr("summon_item_chest_tips_desc_005", per_box, pool.getLeftDreamBoxs());
      break;
    case BoxTip::kChest:
    case BoxTip::kChestAtlan: text = chest(); break;
    case BoxTip::kSuperElement:
      // Of the boxes left it says nothing that the server did not count.
      text = pool.leftSuperElementBoxsSpecified()
                 ? Tr("summon_item_chest_tips_desc_001", per_box, pool.getLeftSuperElementBoxs())
                 : Tr("summon_item_chest_tips_desc_006", per_box);
      break;
    case BoxTip::kLegend:
      // Pools of another kind have no legend box to explain, so no tip opens at all.
      if (row.mutex != kLegendTroopKind) return;
      title = Tr("summon_legend_reward_title_001");
      text = Tr("summon_item_legend_tips_desc_001", per_box, pool.getLeftFiveStarTroopBoxs());
      break;
  }
  TipManager::ShowCommonTip(title, text, Rect_BoxBtn->GetNode().WorldPosition() + kBoxTipShift, 0,
                            false);
}

// ---- Closing

void SummonPoolWindow::OnCloseUI() {
  HOTFIX(this);
  WindowManager::HideWindow(Id());
  SummonHubParam hub{.NoRequest = true};
  switch (look_.closing) {
    case Closing::kHubHome:
      // The hub is told whether it is entered from the home screen, and here the screen now
      // showing decides. The other two cases fix the answer regardless of the screen.
      hub.IsHomeScreenEnter = ScreenManager::CurrentScreen() == ScreenType::HOME_SCREEN;
      break;
    case Closing::kHubAlwaysHome: hub.IsHomeScreenEnter = true; break;
    case Closing::kHubNotHome: break;
  }
  WindowManager::ShowWindow(WindowType::Window_Summon, std::move(hub));
}

void SummonPoolWindow::OnBack() {
  HOTFIX(this);
  if (look_.back_to_hub) OnCloseUI();
}

void SummonPoolWindow::OnClose() {
  HOTFIX(this);
  if (look_.guide_targets) {
    for (const int step : kSummonGuideSteps) GuideFacts::Instance().Remove(step);
  }
  // The group is built from this opening's row, so it is dropped at each close and the next
  // opening makes its own.
  _featureHeroGroup.reset();
  OnCloseClearRes();
}

// ---- The carousel

int SummonPoolWindow::GetDataByIndex(int pageIndex) {
  // Maps a carousel position to a table id through the model. Mutex 1 mixes heroes with troops, 2
  // holds troops, and the rest come from the hero group. Callers treat 0 as "no entry", and the id
  // alone does not say which table it belongs to, so they ask IsTroopAt as well.
  HOTFIX_RETURN(this, pageIndex);
  SummonModel& model = SummonModel::Instance();
  const ConfSummonGroups& row = *confSummonGroups;
  switch (row.mutex) {
    case 1: return model.GetGroupHeroAndTroopIndex(pageIndex, row.sn, row.troopGroupId);
    case 2: return model.GetGroupTroopIndex(pageIndex, row.troopGroupId);
    default: return model.GetGroupHeroIndex(pageIndex, row.sn);
  }
}

// The mixed pool asks the model about the position, not the id. The troop kinds answer at once,
// and any other pool counts an entry as a troop when its id has no hero row.
bool SummonPoolWindow::IsTroopAt(int pageIndex) {
  HOTFIX_RETURN(this, pageIndex);
  const ConfSummonGroups& row = *confSummonGroups;
  switch (row.mutex) {
    case static_cast<int>(SummonTypeEnum::Common):
      return SummonModel::Instance().IsTroopInHeroAndTroop(pageIndex, row.sn, row.troopGroupId);
    case static_cast<int>(SummonTypeEnum::Soldier):
    case static_cast<int>(SummonTypeEnum::LegendTroop):
    case kLegendTroopKind: return true;
    default: return !ConfHero::Get(GetDataByIndex(pageIndex));
  }
}

// Builds the card for a position when the list asks for it. It returns null for a position out of
// range, for id 0 and for an id without a table row, so no empty card is made.
Ref<Node> SummonPoolWindow::OnGetItemByIndex(int pageIndex) {
  HOTFIX_RETURN(this, pageIndex);
  if (pageIndex < 0 || pageIndex >= mPageCount || !confSummonGroups) return nullptr;
  const int id = GetDataByIndex(pageIndex);
  if (id == 0) return nullptr;
  if (!IsTroopAt(pageIndex) && ConfHero::Get(id)) {
    const Ref<SummonCardItem> card = ScrollView->NewRow<SummonCardItem>("ItemHero");
    // The middle flag compares with the nearest position at the time the card is made.
    card->Init(id, confSummonGroups->sn, look_.middle_card && pageIndex == ScrollView->Nearest());
    if (look_.middle_card) card->GetNode().SetName(Format("ItemHero_{0}", id));
    return Ref<Node>(card->GetNode());
  }
  if (!ConfTroops::Get(id)) return nullptr;
  const Ref<SummonTroopItem> card = ScrollView->NewRow<SummonTroopItem>("ItemTroop");
  card->Init(id, confSummonGroups->sn);
  if (look_.middle_card) card->GetNode().SetName(Format("ItemTroop_{0}", id));
  return Ref<Node>(card->GetNode());
}

// Turns each card's distance from the snap point into its scale, colour and canvas order. Tick
// calls it on every update, so the cards follow a drag or a snap without animations of their own.
void SummonPoolWindow::StyleCards() {
  HOTFIX(this);
  // Works on a copy of the rows, so the loop does not depend on the list staying unchanged while
  // the cards are restyled.
  for (const VirtualList::Row& row :
       std::vector(ScrollView->Rows().begin(), ScrollView->Rows().end())) {
    if (!row.node) continue;
    const float d = ScrollView->DistanceToSnap(row);
    const float f = pool_rules::CardFactor(d);
    if (const auto hero = row.node->Get<SummonCardItem>()) {
      hero->ContentRoot()->SetScale(f);
      hero->Effect()->SetScale(kEffectScale * f);
      hero->UpdateColor(f);
      if (f > kCentreFactor) hero->UpdateCanvas(kCentreOrder);
      if (f <= kSideFactor) hero->UpdateCanvas(kSideOrder);
      continue;
    }
    const auto troop = row.node->Get<SummonTroopItem>();
    if (!troop || look_.troop_cards == TroopCards::kNone) continue;
    troop->ContentRoot()->SetScale(f);
    const auto group = troop->Effect()->Get<CanvasGroup>();
    if (look_.troop_cards == TroopCards::kNear) {
      troop->Effect()->SetScale(kEffectScale * f);
      troop->UpdateColor(f);
      // Full alpha at the snap point, 0.5 at a distance of 250 to either side, and 0 from 500 on.
      // The clamp keeps farther cards from going negative.
      if (group) group->SetAlpha(std::clamp(1 - std::abs(d) / kNearFade, 0.0F, 1.0F));
    } else {
      // One value drives both alpha and size here: at a distance of 250 it is 0.75, so the effect
      // is drawn at 1.125 of its size.
      const float a = std::clamp(1 - std::abs(d) / kFarFade, 0.0F, 1.0F);
      if (group) group->SetAlpha(a);
      troop->Effect()->SetScale(kEffectScale * a);
    }
  }
}

void SummonPoolWindow::Tick() {
  HOTFIX(this);
  if (!IsActive() || !confSummonGroups) return;
  StyleCards();
  const double now = Clock::RealTime();
  // DragTime holds the last opening, drag start or automatic step, so any of these restarts the
  // five seconds. It does not move while the advance is stopped, so after a longer stop the
  // carousel moves on at the next tick.
  if (now - DragTime > kAutoAdvanceSeconds && !IsStopAutoRun && canAutoRun) {
    DragTime = now;
    ScrollView->SnapTo(ScrollView->Nearest() + 1);
  }
  // Everything below runs about once a second and only for looks that ask for it. The styling
  // above has to stay in front of this return.
  if (!look_.ticks_each_second || now - oldTime < kTickSeconds) return;
  oldTime = now;
  if (serverData && serverData->getEpicBoxCdTime() > 0) {
    // The countdown is written into serverData itself, so a later DrawBox sees the time that is
    // left now. From 5000 one step leaves 4000, shown as 4 seconds.
    serverData->setEpicBoxCdTime(serverData->getEpicBoxCdTime() - kSecondMs);
    const int64_t left = serverData->getEpicBoxCdTime();
    Slider_Box->SetValueSilently(0);
    Text_BoxProgressNums->SetText(TimeHelper::ToTimeText4(static_cast<int>(left / kSecondMs)));
    // Tests for zero or less because the last step can overshoot: 400 left becomes -600. The empty
    // progress then replaces the time written just above.
    if (left <= 0)
      Text_BoxProgressNums->SetText(FormatShown("0/{0}", confSummonGroups->getGiftNum));
  }
  OnEachSecond();
}

void SummonPoolWindow::OnDragBegun() {
  HOTFIX(this);
  DragTime = Clock::RealTime();
}

void SummonPoolWindow::OnDragEnded() {
  HOTFIX(this);
  const int nearest = ScrollView->Nearest();
  const auto& rows = ScrollView->Rows();
  // The snap target depends on where the nearest card lies in the view, so that card must be among
  // the rows now built. If it is not, the snap is cancelled instead of worked out from a missing
  // row.
  const auto found = std::ranges::find(rows, nearest, &VirtualList::Row::index);
  if (found == rows.end()) return ScrollView->CancelSnap();
  const float velocity = ScrollView->Velocity().x;
  ScrollView->SnapTo(
      pool_rules::SnapTargetAfterDrag(velocity, nearest, ScrollView->OffsetInView(*found)));
}

// ---- The entry in the middle

void SummonPoolWindow::ShowStars(int star) {
  HOTFIX(this, star);
  // For a star of 3 the first three nodes light up and the rest go dark. Going through the whole
  // list also clears stars left from the previous card, and values above 5 light no more than
  // five.
  for (int i = 0; i < static_cast<int>(StarList.size()); ++i)
    StarList[i]->SetActive(i < star && i < kStars);
}

void SummonPoolWindow::ShowRelation(int relation) {
  HOTFIX(this, relation);
  // The sprite name is the relation with "_1" added, so relation 3 loads "3_1".
  ExtendUtils::SetSprite(HeroRelutionImg, IconType::BattleUIMatch, Format("{0}_1", relation));
  NeedUnload().AddUnloadSprite(IconType::BattleUIMatch);
}

void SummonPoolWindow::ShowHeroStats(const ConfHero& hero) {
  HOTFIX(this, hero);
  // The stats describe the hero at its highest title and last title level, so the panel shows the
  // hero grown and not as it is first received.
  const int level = TopLevel(hero);
  AtkTxt->SetText(
      NumHelper::WholeNumber(BattleUtils::getBaseAtk(hero, hero.maxTitle, level, 0, 0)));
  DefTxt->SetText(
      NumHelper::WholeNumber(BattleUtils::getBaseDef(hero, hero.maxTitle, level, 0, 0)));
  HpTxt->SetText(NumHelper::WholeNumber(BattleUtils::getBaseHp(hero, hero.maxTitle, level, 0, 0)));
}

void SummonPoolWindow::ShowBadge(const ConfHero& hero) {
  HOTFIX(this, hero);
  switch (look_.badge) {
    case Badge::kRealmOrFamily: {
      if (!img_family) return;
      std::string name, icon;
      // Cleared before the lookup, so a hero without a family or realm does not leave the previous
      // hero's row for OnFamilyClick to open.
      badge_row_ = std::monostate{};
      if (look_.group == GroupType::Family) {
        if (const auto family = ConfFamily::Get(hero.family)) {
          name = family->name;
          icon = family->icon;
          badge_row_ = family;
        }
      } else if (const auto realm = ConfRealm::Get(hero.realm)) {
        name = realm->name;
        icon = realm->icon;
        badge_row_ = realm;
      }
      // The variant holds a row exactly when the lookup above succeeded, so it also decides
      // whether the badge is visible.
      const bool shown = !std::holds_alternative<std::monostate>(badge_row_);
      Show(img_family, shown);
      Show(txt_family, shown);
      if (!shown) return;
      txt_family->SetText(Tr(name));
      ExtendUtils::SetSprite(img_family, IconType::Talent, icon);
      return;
    }
    case Badge::kFamilyIcon:
      if (!Family_Rect) return;
      // A family below 1 means none, and the whole block is hidden so that the previous card's
      // icon does not stay.
      if (hero.family < 1) return Family_Rect->SetActive(false);
      Family_Rect->SetActive(true);
      if (const auto family = ConfFamily::Get(hero.family)) {
        ExtendUtils::SetSprite(Image_FamilyIcon, IconType::Talent, family->icon);
        NeedUnload().AddUnloadSprite(IconType::Talent);
      }
      return;
    default: return;
  }
}

void SummonPoolWindow::OnFamilyClick() {
  HOTFIX(this);
  // ShowBadge stores a row only after a successful lookup, so the pointer can be dereferenced.
  // When neither alternative is held, the click does nothing.
  if (const auto* family = std::get_if<Ptr<const ConfFamily>>(&badge_row_)) {
    const ConfFamily& row = **family;
    std::string text = Tr("family_tip_description") + "\r\n\n" + Tr(row.bonusDes2) + "\r\n";
    // Empty bonuses are skipped, so the tip has one bullet for each bonus that exists.
    for (const TableText* bonus : {&row.bonus1, &row.bonus2}) {
      if (!bonus->empty()) text += "\r\n\u00b7 " + Tr(*bonus);
    }
    TipManager::ShowFamilyTip(Tr(row.name), text, kFamilyTipAt);
  } else if (const auto* realm = std::get_if<Ptr<const ConfRealm>>(&badge_row_)) {
    const ConfRealm& row = **realm;
    std::string text = Tr("realm_tip_description") + "\r\n";
    if (!row.bonus.empty()) text += "\r\n\u00b7 " + Tr(row.bonus);
    TipManager::ShowFamilyTip(Tr(row.name), text, kFamilyTipAt);
  }
}

void SummonPoolWindow::OnSnapNearestChanged() {
  HOTFIX(this);
  if (!confSummonGroups) return;
  // Before the carousel has settled, the nearest index can be negative. The middle page then
  // stands in, which is also the default start.
  const int nearest = ScrollView->Nearest() < 0 ? mPageCount / 2 : ScrollView->Nearest();
  const int id = GetDataByIndex(nearest);
  if (id == 0) return;
  // Recorded after the test for 0, so a position without an entry keeps the last one, both here
  // and on the panel.
  centred_ = id;
  centred_troop_ = IsTroopAt(nearest);
  const Ref<Node> stats = AtkTxt->GetNode().Parent();
  // The hero table is not consulted for a troop position, so an id found in both tables is still
  // shown as the troop.
  if (const Ptr<const ConfHero> hero = centred_troop_ ? nullptr : ConfHero::Get(id)) {
    Show(Rect_TroopProperty, false);
    Show(Rect_Hero_Att2, true);
    Show(stats, true);
    ShowRelation(hero->relation);
    ShowStars(hero->star);
    NameTxt->SetText(Tr(hero->name));
    ShowHeroStats(*hero);
    ShowBadge(*hero);
    return;
  }
  const Ptr<const ConfTroops> troop = ConfTroops::Get(id);
  if (!troop) return;
  Show(Rect_Hero_Att2, false);
  Show(stats, false);
  ShowRelation(troop->relation);
  ShowStars(troop->star);
  // The bare panel stops after relation and stars. The remaining looks fill the property block,
  // and kProperty alone also writes the troop's name.
  if (look_.troop_panel == TroopPanel::kBare) return;
  Show(Rect_TroopProperty, true);
  if (Rect_TroopProperty) Rect_TroopProperty->Require<TroopPropertyRect>()->Init(*troop);
  if (look_.troop_panel == TroopPanel::kProperty) NameTxt->SetText(Tr(troop->name));
}

void SummonPoolWindow::OnHeroInfoBtn() {
  HOTFIX(this);
  // Holds the carousel still while the details are open, so the player comes back to the same
  // card. CLOSE_SUMMON_CHECK releases it through OnCloseShowPanel.
  IsStopAutoRun = true;
  const int id = GetDataByIndex(ScrollView->Nearest());
  const bool troop_entry = IsTroopAt(ScrollView->Nearest());
  if (const Ptr<const ConfHero> hero = troop_entry ? nullptr : ConfHero::Get(id)) {
    // Priority 600 marks a month pool, which the hero window is told about through the type.
    const auto type = confSummonGroups->priority == kMonthPriority
                          ? OpenHeroInfoType::FromSummonMonth
                          : OpenHeroInfoType::FromSummonNormal;
    ShowSummonHeroInfo(id, type);
    if (look_.hero_info_only) ReportClick(clickHeroInfo, "Click HeroInfo", 0, id);
    return;
  }
  // Looks limited to hero info ignore a tap on a troop. They are also the ones that report hero
  // clicks, while troop clicks are reported for the others.
  if (look_.hero_info_only) return;
  const Ptr<const ConfTroops> troop = ConfTroops::Get(id);
  if (!troop) return;
  // The player may not own this troop, so its data is built from the table id at the highest
  // level.
  auto data = std::make_shared<TroopData>();
  data->InitDataByListID(id, troop->maxLevel);
  WindowManager::ShowWindow(WindowType::Window_TroopInfo,
                            TroopInfoParam{.TroopData = std::move(data),
                                           .OpenTroopInfoType = OpenTroopInfoType::FromSummon});
  ReportClick(clickHeroInfo, "Click TroopInfo", id, 0);
}

void SummonPoolWindow::OnCloseShowPanel() {
  HOTFIX(this);
  IsStopAutoRun = false;
}
