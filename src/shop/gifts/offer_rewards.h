// What the gift offer windows with a reward layout of their own share: the parts of a drop in the
// order that they show them, and reward cells copied from a template.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "protocol/common.pb.h"
#include "shop/model/gift_chain_model.h"

class AwardItemScript1;
class Image;
class Node;
class GameButton;
struct OfferView;

namespace offer_rewards {

using Line = CustomizedGiftPackageDropData;

// Token cells of the reward's resources, gems first, each only when above 0.
enum class Ore { kLeftOut, kAfterExperience };
std::vector<Line> Resources(const msg::DDropInfo& drop, Ore ore = Ore::kLeftOut);
std::vector<Line> Bonuses(const msg::DDropInfo& drop);
// The resources, then the bonuses.
std::vector<Line> Tokens(const msg::DDropInfo& drop, Ore ore = Ore::kLeftOut);
std::vector<Line> OfType(const std::vector<Line>& lines, int type);

// Empties `parent`, and adds a copy of `cell` for each line.
void Fill(const Ref<Node>& parent, const Ref<Node>& cell, const std::vector<Line>& lines,
          float scale);
Ref<AwardItemScript1> Add(const Ref<Node>& parent, const Ref<Node>& cell, const Line& line,
                          float scale, int layout = 1);

// Shows only that reward group of the frame's view, or none for -1.
void ShowGroup(const OfferView& view, int group);
// Shows only that group, with the drop's gems as its line (hidden without gems) and the first of
// `bonuses` as its one cell.
void ShowGemsAndOneCell(const OfferView& view, int group, int64_t gems, std::vector<Line> bonuses,
                        float scale);

// The picture of a resource by its token id; empty for another id.
std::string_view ResourceIcon(int id);
// Where an offer pays no hero, the first thing that its drop pays stands on the hero's stage, as a
// large picture: its first item, or else its first resource. Hidden when it pays neither.
void ShowStandIn(const Ref<Image>& picture, const std::optional<msg::DDropInfo>& drop);

// The count of a single reward: a pale "x", a space and the number.
std::string AmountText(int64_t count);

// The whole stock line in that colour, or in the one that the row gives.
inline constexpr std::string_view kPaleRed = "#EEBBBB";
void TintStock(const OfferView& view, std::string_view colour = {});

}  // namespace offer_rewards
