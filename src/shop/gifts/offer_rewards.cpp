/*
 * Turns a drop message into flat lines of type, id and amount, and draws such lines as award cells
 * in an offer window. Resources and Bonuses each read one part of a drop, Tokens joins them and
 * OfType filters the result; Fill then makes one cell per line through Add. Nothing is remembered
 * between calls: the results live in the returned lists and in the scene nodes handed in.
 */
#include "shop/gifts/offer_rewards.h"

#include <algorithm>
#include <iterator>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/graphics/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "shop/gifts/offer_window.h"
#include "ui/framework/canvas_ui_helper.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace offer_rewards {

namespace {

// kToken is a line's type, the others are ids within that type, so the shared value 1 is no clash:
// {1, 1, 50} is 50 gems.
enum Token { kToken = 1, kGem = 1, kFood = 2, kIron = 3, kRecruit = 4, kOre = 6, kExp = 101 };
constexpr int kItem = 2;

}  // namespace

std::vector<Line> Resources(const msg::DDropInfo& drop, Ore ore) {
  std::vector<Line> lines;
  const auto token = [&](int64_t amount, int id) {
    // An amount of zero or less leaves no line, and one too large for int is held at the limit
    // instead of wrapping round.
    if (amount > 0) lines.push_back({kToken, id, SaturateCast<int>(amount)});
  };
  token(drop.getDiamond(), kGem);
  token(drop.getFood(), kFood);
  token(drop.getIron(), kIron);
  token(drop.getFarmer(), kRecruit);
  token(drop.getExp(), kExp);
  if (ore == Ore::kAfterExperience) token(drop.getMine(), kOre);
  return lines;
}

std::vector<Line> Bonuses(const msg::DDropInfo& drop) {
  std::vector<Line> lines;
  // Amounts are taken as they come, so a bonus of zero keeps its line, unlike a resource.
  for (const msg::DBonus& bonus : drop.getBonus())
    lines.push_back({bonus.getType(), bonus.getAmountType(), bonus.getAmount()});
  return lines;
}

std::vector<Line> Tokens(const msg::DDropInfo& drop, Ore ore) {
  std::vector<Line> lines = Resources(drop, ore);
  std::ranges::copy(Bonuses(drop), std::back_inserter(lines));
  return lines;
}

std::vector<Line> OfType(const std::vector<Line>& lines, int type) {
  std::vector<Line> kept;
  std::ranges::copy_if(lines, std::back_inserter(kept),
                       [type](const Line& line) { return line.type == type; });
  return kept;
}

Ref<AwardItemScript1> Add(const Ref<Node>& parent, const Ref<Node>& cell, const Line& line,
                          float scale, int layout) {
  const Ref<AwardItemScript1> award = CanvasUIHelper::AddChild<AwardItemScript1>(parent, cell);
  award->GetNode().SetActive(true);
  award->SetItemData(line.type, line.amountType, line.amount, scale, layout);
  return award;
}

void Fill(const Ref<Node>& parent, const Ref<Node>& cell, const std::vector<Line>& lines,
          float scale) {
  // Leaves the old cells standing when either node is missing.
  if (!parent || !cell) return;
  parent->DestroyChildren();
  // The pattern cell stays hidden; Add switches on each cell made from it.
  cell->SetActive(false);
  for (const Line& line : lines) Add(parent, cell, line, scale);
}

// A number outside the range hides every group.
void ShowGroup(const OfferView& view, int group) {
  for (int g = 0; g < OfferView::kGroups; ++g) {
    if (view.groups[g]) view.groups[g]->SetActive(g == group);
  }
}

void ShowGemsAndOneCell(const OfferView& view, int group, int64_t gems, std::vector<Line> bonuses,
                        float scale) {
  ShowGroup(view, group);
  view.gem_texts[1]->GetNode().Parent()->SetActive(gems > 0);
  if (gems > 0) view.gem_texts[1]->SetText(Tr("shop_recharge_gems_number_001", gems));
  // The min keeps an empty list empty, where a plain resize to 1 would add a blank line: three
  // bonuses become one, none stays none.
  bonuses.resize(std::min<size_t>(bonuses.size(), 1));
  Fill(view.items[group], view.item[group], bonuses, scale);
}

std::string_view ResourceIcon(int id) {
  switch (id) {
    case kGem: return "icon_resource_gem";
    case kFood: return "icon_resource_food";
    case kIron: return "icon_resource_iron";
    case kRecruit: return "icon_resource_human";
    case kOre: return "icon_resource_ore";
    case kExp: return "icon_resource_exp";
    default: return {};
  }
}

// The first bonus item with an icon wins, then the first resource in the order of Resources, so a
// drop of food and iron shows food. With neither, or no drop, the picture is hidden.
void ShowStandIn(const Ref<Image>& picture, const std::optional<msg::DDropInfo>& drop) {
  if (!picture) return;
  bool shown = false;
  if (drop) {
    for (const Line& line : Bonuses(*drop)) {
      const auto item = line.type == kItem ? ConfItem::Get(line.amountType) : nullptr;
      if (!item || item->icon.empty()) continue;
      SetIcon(picture, IconType::Item, item->icon);
      shown = true;
      break;
    }
    const std::vector<Line> resources = Resources(*drop, Ore::kAfterExperience);
    if (!shown && !resources.empty()) {
      SetIcon(picture, IconType::Token, ResourceIcon(resources.front().amountType));
      shown = true;
    }
  }
  picture->GetNode().SetActive(shown);
}

std::string AmountText(int64_t count) {
  return "<color=#A1CAEC>x</color> " + NumHelper::ToNumberString(count);
}

void TintStock(const OfferView& view, std::string_view colour) {
  if (!view.stock) return;
  // An empty colour falls back to the sell row's; if that is empty too, the present tint stays.
  if (colour.empty() && view.offer.sell) colour = view.offer.sell->stockColor;
  if (!colour.empty()) view.stock->SetTint(TextUtil::GetColorFromHtml(colour));
}

}  // namespace offer_rewards
