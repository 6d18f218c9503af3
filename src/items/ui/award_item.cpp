/*
 * Draws one reward as a cell and fills lists of such cells from drops. The setters for table
 * rewards empty the cell and go through Fill: scale first, then picture, count and stars, then the
 * layout, which reads what the earlier steps left. RewardLook::Of supplies the picture and
 * RewardFace paints it, with _needUnload as the record of what to give back later. AwardItemHelper
 * takes its rewards from a row of the drop table, and AwardItemScript2 is a separate component
 * that toggles an effect.
 */
#include "items/ui/award_item.h"

#include <algorithm>

#include "assets/update/game_resource_id.h"
#include "config/tables/conf_relation.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/model/drop_helper.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"

namespace {

constexpr Vec2 kCellSize{150, 200};
// The count and stars of a small cell shrink less than its picture, to stay readable.
constexpr float kMostEnlargement = 1.45F;
constexpr float kStarSide = 25;
constexpr float kTightStarSpacing = -4;
// Enlarged, the stars still lie within the icon's width, as they do at full size: a row of five
// drawn closer takes no more room than it takes there.
constexpr int kMostStars = 5;
// Comes to 25 + 4 * 4 / 5 = 28.2: five stars of 28.2 with four gaps of -4 take 141 - 16 = 125, the
// same as five of 25 without gaps.
constexpr float kWidestStarSide = kStarSide - (kMostStars - 1) * kTightStarSpacing / kMostStars;

constexpr int kEnlargedLayout = 8;
constexpr float kEnlargedLayoutScale = 1.2F;
constexpr int kSingleDropLayout = 7;
constexpr float kGemScale = 1.2F;
constexpr float kListFontSize = 40;
constexpr int kLongestBlink = 9;

// What a layout does to the stars or to the count. Whatever it leaves empty stays as it is.
struct Change {
  void ApplyTo(Node& node) const {
    HOTFIX(this, node);
    if (shown) node.SetActive(*shown);
    if (y) node.SetPosition({0, *y});
  }

  std::optional<bool> shown;
  std::optional<float> y;
};

struct Layout {
  Change stars;
  Change count;
};

// The layouts of one show type. Every kind other than hero, troop and artifact takes `plain`.
struct LayoutsByKind {
  Layout plain;
  Layout hero;
  Layout troop;
  Layout artifact;
};

constexpr LayoutsByKind ForAll(Layout layout) { return {layout, layout, layout, layout}; }
constexpr LayoutsByKind PlainAndUnits(Layout plain, Layout unit) {
  return {plain, unit, unit, unit};
}

constexpr Change kShown{true};
constexpr Change kHidden{false};
constexpr Change At(float y) { return {.y = y}; }
constexpr Change ShownAt(float y) { return {true, y}; }
constexpr Change HiddenAt(float y) { return {false, y}; }

// clang-format off
constexpr LayoutsByKind kLayouts[] = {
    /* 1 */ {{kHidden}, {kShown, kShown}, {kShown, kHidden}, {kShown, kHidden}},
    /* 2 */ {{At(40), At(10)}, {At(10), HiddenAt(40)}, {At(10), HiddenAt(40)}, {At(10), At(40)}},
    /* 3 */ {{At(200), At(40)}, {At(220), At(10)}, {At(220), At(10)}, {At(210), At(20)}},
    /* 4 */ ForAll({kHidden, kHidden}),
    /* 5 */ PlainAndUnits({}, {At(30), At(-10)}),
    /* 6 */ PlainAndUnits({kHidden}, {kShown, kHidden}),
    /* 7 */ PlainAndUnits({}, {ShownAt(10), ShownAt(40)}),
    /* 8 */ {{At(200), At(0)}, {At(200), At(0)}, {At(200), At(0)}, {ShownAt(200), ShownAt(0)}},
    /* 9 */ ForAll({ShownAt(240), ShownAt(0)}),
    /* 10 */ PlainAndUnits({kHidden, kShown}, {kShown, kShown}),
};
// clang-format on

bool IsGrowthItem(int sn) { return sn >= 4101 && sn <= 4106; }

// A number outside the table gives an empty layout, so the stars and count stay where the template
// or an earlier layout put them. The special cases of layout 10 are tested before the table is
// read: an avatar shows neither stars nor count, and items 4101 to 4106 show both, where the plain
// entry would hide the stars.
Layout LayoutOf(int type, int id, int show_type) {
  if (show_type < 1 || show_type > std::ssize(kLayouts)) return {};
  if (show_type == 10 && type == RewardKind::kAvatar) return {kHidden, kHidden};
  if (show_type == 10 && type == RewardKind::kItem && IsGrowthItem(id)) {
    return {ShownAt(30), ShownAt(58)};
  }
  const LayoutsByKind& layouts = kLayouts[show_type - 1];
  switch (type) {
    case RewardKind::kHero: return layouts.hero;
    case RewardKind::kTroop: return layouts.troop;
    case RewardKind::kArtifact: return layouts.artifact;
    default: return layouts.plain;
  }
}

// A weight of 55 reads 5.5%. The count goes in front only from 2 up.
std::string ProbabilityLine(const std::string& name, int num, int weight) {
  const std::string line =
      FormatShown("{0} : <color=#6ecffe>{1}</color>", name, ShownPercent(weight * 0.1, 1));
  return num > 1 ? FormatShown("{0} x {1}", num, line) : line;
}

// Sorts by kind upwards and within a kind by id downwards: (3, 5), (2, 10), (2, 12) becomes (2,
// 12), (2, 10), (3, 5). SingleDropToSingleItem relies on this when it takes the last entry.
RewardEntries SortedBonuses(const msg::DDropInfo& drop) {
  RewardEntries bonuses = BonusesOf(drop);
  std::ranges::stable_sort(bonuses, [](const RewardEntry& a, const RewardEntry& b) {
    return a.type != b.type ? a.type < b.type : a.id > b.id;
  });
  return bonuses;
}

bool IsOre(const RewardEntry& token) { return token.id == GameResourceID::ORE; }
float ScaleOf(const RewardEntry& token) { return token.id == GameResourceID::GEM ? kGemScale : 1; }

// A count as a cell writes it: a heap of gems says what it holds.
std::string CountOf(int num, bool gem_heap) {
  const std::string count = NumHelper::ToNumberString(num);
  return gem_heap ? Tr("shop_recharge_gems_number_001", count) : "<color=#A1CAEC>x</color>" + count;
}

}  // namespace

void AwardItemScript1::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Item", GameButton_Item);
  fields("Rect_Item", Rect_Item);
  fields("Rect_Content", Rect_Content);
  fields("Rect_Face", Rect_Face);
  face_.Describe(fields);
  fields("Rect_Star", Rect_Star);
  fields("Rect_Stars", Rect_Stars);
  fields("Rect_Num", Rect_Num);
  fields("Text_Num", Text_Num);
}

void AwardItemScript1::OnCreate() {
  HOTFIX(this);
  // A picture that its owner describes is the owner's to explain.
  GameButton_Item->onEnableClick().Add(taps_, [this] {
    if (reward_.type != 0) ShowItemTip();
  });
}

void AwardItemScript1::OnDisable() {
  HOTFIX(this);
  // These two hide and show their cells all the time as they scroll.
  if (WindowManager::IsOpen(WindowType::Window_Shop) ||
      WindowManager::IsOpen(WindowType::Window_BattlePass))
    return;
  _needUnload.UnloadAll();
}

void AwardItemScript1::DestroySelf() {
  HOTFIX(this);
  taps_.End();
  _needUnload.UnloadAll();
}

// Hide switches the node off, and SetItem switches it on again only after it finds a look, which
// is how a reward without a row stays hidden.
void AwardItemScript1::SetItemData(int type, int id, int num, float scale, int showType,
                                   bool isSpecialToken, float fontSize) {
  HOTFIX(this, type, id, num, scale, showType, isSpecialToken, fontSize);
  Hide();
  Fill({type, id, num}, 0, scale, showType, isSpecialToken);
  SetFontSize(fontSize);
}

void AwardItemScript1::SetData(int type, int id, int num, int weight, float scale, int showType) {
  HOTFIX(this, type, id, num, weight, scale, showType);
  Hide();
  Fill({type, id, num}, weight, scale, showType, false);
}

void AwardItemScript1::SetData1(int type, int id, int num, int weight, float scale, int showType) {
  HOTFIX(this, type, id, num, weight, scale, showType);
  // Hide1 leaves the node's own active state alone, so a cell that was active keeps its place in
  // the row even without a look.
  Hide1();
  Fill({type, id, num}, weight, scale, showType, false);
}

void AwardItemScript1::Fill(const RewardEntry& reward, int weight, float scale, int showType,
                            bool isSpecialToken) {
  HOTFIX(this, reward, weight, scale, showType, isSpecialToken);
  // A layout only says what it changes, and the last reward's may have hidden these.
  Rect_Star->SetActive(true);
  Rect_Num->SetActive(true);
  // The order matters: SetState measures the count's scale, asks whether its label is shown, and
  // reads reward_ and star_, which SetItemScale and SetItem have just set.
  SetItemScale(scale);
  SetItem(reward.type, reward.id, reward.num, weight, isSpecialToken);
  SetState(reward.type, showType);
}

void AwardItemScript1::SetPicture(IconType iconType, std::string_view icon, int star,
                                  const std::string& count, float scale) {
  HOTFIX(this, iconType, icon, star, count, scale);
  Hide();
  // Kind 0 is no RewardKind, and the handler from OnCreate ignores taps while it is set.
  reward_ = {};
  name_.clear();
  m_ProbabilityTip.clear();
  Rect_Star->SetActive(true);
  Rect_Num->SetActive(true);
  SetItemScale(scale);
  face_.Paint(
      {.star = star, .background = SlotOfGrade(star), .icon = {iconType, std::string(icon)}},
      &_needUnload);
  Rect_Face->SetActive(true);
  Text_Num->GetNode().SetActive(!count.empty());
  Text_Num->SetText(count);
  SetItemStars(star);
  // Treated as an item in the default layout, the picture shows its stars only when `star` is
  // above 0.
  SetState(RewardKind::kItem, kDefaultLayout);
  Show();
}

void AwardItemScript1::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
  Hide1();
}

void AwardItemScript1::Hide1() {
  HOTFIX(this);
  Rect_Face->SetActive(false);
  SetItemNum(0, false);
  SetItemStars(0);
}

void AwardItemScript1::SetItem(int type, int id, int num, int weight, bool isSpecialToken) {
  HOTFIX(this, type, id, num, weight, isSpecialToken);
  reward_ = {type, id, num};
  std::optional<RewardLook> look = RewardLook::Of(type, id);
  name_ = look ? look->name : "";
  m_ProbabilityTip = ProbabilityLine(name_, num, weight);
  // By now the reward, name and tip have been replaced, so no old text survives a missing row. The
  // face, count and stars stay as the caller left them.
  if (!look) return;

  const bool is_gem_heap = isSpecialToken && type == RewardKind::kToken;
  if (is_gem_heap) look->icon = {IconType::Shop, "icon_resource_gem_002"};
  if (type == RewardKind::kArtifact && look->element) {
    look->frame = {IconType::HeroFrame, look->element->cardFrameImage};
  }
  face_.Paint(*look, &_needUnload);
  Rect_Face->SetActive(true);
  SetItemNum(type == RewardKind::kAvatar ? 0 : num, is_gem_heap);
  SetItemStars(look->star);
  Show();
}

void AwardItemScript1::SetItemScale(float scale) {
  HOTFIX(this, scale);
  Rect_Item->SetSize(kCellSize * scale);
  Rect_Content->SetScale(scale);
  const float enlargement = 1 / std::clamp(scale, 1 / kMostEnlargement, 1.0F);
  Rect_Num->SetScale(enlargement);
  if (const Ref<Grid> grid = Rect_Star->Get<Grid>()) {
    grid->SetCellSize(Vec2(std::min(kStarSide * enlargement, kWidestStarSide)));
    grid->SetSpacing({enlargement > 1 ? kTightStarSpacing : 0, 0});
  } else {
    Rect_Star->SetScale(enlargement);
  }
}

void AwardItemScript1::SetState(int type, int showType) {
  HOTFIX(this, type, showType);
  const Layout layout = LayoutOf(type, reward_.id, showType);
  // The height without the rise is remembered, because the position set below may include it:
  // reading that back on the next call would add the rise again.
  if (!stars_y_) stars_y_ = Rect_Star->Position().y;
  layout.stars.ApplyTo(*Rect_Star);
  layout.count.ApplyTo(*Rect_Num);
  if (layout.stars.y) stars_y_ = *layout.stars.y;
  // A count drawn larger than the shrunk cell grows upwards from its foot: stars just above it
  // rise by as much, to stand as far over it as they do at full size.
  const float count_y = Rect_Num->Position().y;
  const float count_height = Rect_Num->Size().y;
  const float growth = count_height * (Rect_Num->Scale().y - 1);
  // A hidden count needs no room. Otherwise the stars make way when they start less than two
  // unscaled heights above the count's foot: over a count at 10 with a height of 40, stars from 10
  // up to just under 90 move. At an enlargement of 1.25 they rise by 40 * 0.25 = 10.
  const bool count_under_stars = Rect_Num->IsActive() && Text_Num->GetNode().IsActive() &&
                                 count_y <= *stars_y_ && *stars_y_ < count_y + 2 * count_height;
  Rect_Star->SetPosition(
      {Rect_Star->Position().x, *stars_y_ + (count_under_stars ? std::max(growth, 0.0F) : 0)});
  // An item's grade is as much a part of its look as a hero's: in the layout of most windows, a
  // graded item shows its stars beside a hero's, as the reward box and the bag show them.
  if (showType == kDefaultLayout && type == RewardKind::kItem && star_ > 0) {
    Rect_Star->SetActive(true);
  }
  if (showType == kEnlargedLayout) Rect_Item->SetScale(kEnlargedLayoutScale);
}

void AwardItemScript1::SetFontSize(float fontSize) {
  HOTFIX(this, fontSize);
  // A negative size, such as kKeepFontSize, leaves the label's size as it is.
  if (fontSize >= 0) Text_Num->SetFontSize(fontSize);
}

void AwardItemScript1::KeepCountSize() {
  HOTFIX(this);
  const float scale = Rect_Content->Scale().x;
  if (scale <= 1) return;
  Rect_Num->SetScale(1 / scale);
  // The enlarged cell reaches below its neighbours by half of what it gains in height. Its count's
  // middle, measured up from the content's foot, is raised to where a neighbour's lies.
  const float middle = Rect_Num->Position().y + Rect_Num->Size().y * Rect_Num->Pivot().y;
  // Positions inside the content are multiplied by its scale, hence the division. At a scale of
  // 1.2 with the middle at 30, the cell reaches 20 lower, so the middle goes to (20 + 30) / 1.2 =
  // 41.7 and the count rises by 11.7. A second call would start from the raised place and lift it
  // again.
  const float neighbours = (kCellSize.y * (scale - 1) / 2 + middle) / scale;
  Rect_Num->SetPosition({Rect_Num->Position().x, Rect_Num->Position().y + neighbours - middle});
}

void AwardItemScript1::FitCountsAlike(Node& row) {
  HOTFIX(nullptr, row);
  FitLabelsAlike(Counts(row));
}

std::vector<Ref<Label>> AwardItemScript1::Counts(Node& row) {
  HOTFIX_RETURN(nullptr, row);
  std::vector<Ref<Label>> counts;
  for (const Ref<Node>& cell : row.Children()) {
    // Children without the component and cells whose count is switched off are left out, so they
    // have no say in the common size.
    const Ref<AwardItemScript1> award = cell->Get<AwardItemScript1>();
    if (award && award->Text_Num->GetNode().IsActive()) counts.push_back(award->Text_Num);
  }
  return counts;
}

std::string AwardItemScript1::CountText(int type, int num, bool isSpecialToken) {
  HOTFIX_RETURN(nullptr, type, num, isSpecialToken);
  // Follows the same rules as SetItem and SetItemNum; a change to one needs the same change in the
  // other.
  if (num <= 0 || type == RewardKind::kAvatar) return {};
  return CountOf(num, isSpecialToken && type == RewardKind::kToken);
}

void AwardItemScript1::SetItemNum(int num, bool isSpecialToken) {
  HOTFIX(this, num, isSpecialToken);
  Text_Num->GetNode().SetActive(num > 0);
  Text_Num->SetText(CountOf(num, isSpecialToken));
}

void AwardItemScript1::SetItemStars(int star) {
  HOTFIX(this, star);
  star_ = star;
  ShowStars(Rect_Stars, star);
}

void AwardItemScript1::ShowItemTip() const {
  HOTFIX(this);
  ExplainReward(reward_, GetNode().WorldPosition(), tap_);
}

void AwardItemHelper::UpdateAwardList(int dropId, Ref<Node> parent, Ref<Node> cell, int showType) {
  HOTFIX(nullptr, dropId, parent, cell, showType);
  // The children go before the drop is looked up, so an unknown drop leaves `parent` empty.
  parent->DestroyChildren();
  const std::optional<msg::DDropInfo> drop = DropHelper::GetDropInfo(dropId);
  if (!drop) return;
  const auto add = [&](const RewardEntry& reward, float scale, int layout) {
    cell->Clone(parent)->Require<AwardItemScript1>()->SetItemData(
        reward.type, reward.id, reward.num, scale, layout, false, kListFontSize);
  };
  RewardEntries tokens = TokensOf(*drop);
  // Moves ore behind the other tokens, which keep their order. Ore then stands next to the bonuses
  // and takes `showType` as they do.
  std::ranges::stable_partition(tokens, std::not_fn(IsOre));
  for (const RewardEntry& token : tokens) {
    add(token, ScaleOf(token), IsOre(token) ? showType : AwardItemScript1::kDefaultLayout);
  }
  for (const RewardEntry& bonus : SortedBonuses(*drop)) add(bonus, 1, showType);
}

void AwardItemHelper::SingleDropToSingleItem(int dropId, Ref<AwardItemScript1> awardItem) {
  HOTFIX(nullptr, dropId, awardItem);
  const std::optional<msg::DDropInfo> drop = DropHelper::GetDropInfo(dropId);
  if (!awardItem || !drop) return;
  const RewardEntries tokens = TokensOf(*drop);
  if (const auto token = std::ranges::find_if_not(tokens, IsOre); token != tokens.end()) {
    return awardItem->SetItemData(token->type, token->id, token->num, ScaleOf(*token));
  }
  // Reached when the drop has no token but ore. The last entry has the highest kind and, within
  // it, the lowest id. With no bonuses either, the cell keeps what it showed.
  const RewardEntries bonuses = SortedBonuses(*drop);
  if (bonuses.empty()) return;
  const RewardEntry& last = bonuses.back();
  awardItem->SetItemData(last.type, last.id, last.num, 1, kSingleDropLayout);
}

void AwardItemScript2::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Effect", Rect_Effect);
}

void AwardItemScript2::OnStart() {
  HOTFIX(this);
  // Drawn once, so the lit and the dark phase both last this many seconds: with 4, the effect is
  // on for about 4 seconds and then off for 4.
  m_Random = Random::Range(1, kLongestBlink + 1);
}

void AwardItemScript2::OnUpdate() {
  HOTFIX(this);
  // next_blink_ starts at 0, so the first update already toggles the effect.
  if (Clock::Time() >= next_blink_) ShowEffect();
}

void AwardItemScript2::ShowEffect() {
  HOTFIX(this);
  next_blink_ = Clock::Time() + m_Random;
  Rect_Effect->SetActive(!Rect_Effect->IsActive());
}

void AwardItemScript1::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void AwardItemScript1::OnDestroy() {
  HOTFIX(this);
  DestroySelf();
}
