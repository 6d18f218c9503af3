/*
 * Paints the parts that hero cards have in common, from the frame and level to the ranks, talents
 * and evolution frame. PaintFace decides whether there is a hero to draw and returns its element
 * row, or null when only the placeholder is shown. The other painters read HeroData unchecked, so
 * they may run only after it has returned a row. Icons are recorded in one unload table, which is
 * emptied when the card is disabled.
 */
#include "heroes/ui/hero_card.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/element_badge.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_relation.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/model/hero_card_rules.h"
#include "heroes/model/talent_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

constexpr float kRankStep = 15;
constexpr float kRankPadding = 10;

bool IsBalanceTeam(int team_id) { return team_id == 1201 || team_id == 1301; }

// Gives the last one shown.
Ref<Node> ShowFirst(const std::vector<Ref<Node>>& marks, int count) {
  // The count drops by one with each mark, so a count of 3 lights the first three and hides the
  // rest. A count of 0 or less hides them all and gives an empty reference.
  Ref<Node> last;
  for (const Ref<Node>& mark : marks) {
    mark->SetActive(count-- > 0);
    if (mark->IsActive()) last = mark;
  }
  return last;
}

}  // namespace

void HeroCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_HeroInfo", GameButton_HeroInfo);
  fields.Optional("GameButton_Question", GameButton_Question);
  fields("Image_NoData", Image_NoData);
  fields("Image_Bg", Image_Bg);
  fields("Image_AvatarBg", Image_AvatarBg);
  fields("Image_HeroIcon", Image_HeroIcon);
  fields.Optional("Image_BalanceIcon", Image_BalanceIcon);
  fields("Text_HeroLevel", Text_HeroLevel);
  fields("Image_Stars", Image_Stars);
  fields("blackRankTf", blackRankTf);
  fields("Image_BlackStar", Image_BlackStar);
  fields("Image_YellowStar", Image_YellowStar);
  fields("Image_BreakBgStar", Image_BreakBgStar);
  fields("Image_BreakStar", Image_BreakStar);
  fields("Image_TalentLevel", Image_TalentLevel);
  fields("Text_TalentLevel", Text_TalentLevel);
  fields.Optional("Image_ColorBlindness", Image_ColorBlindness);
}

Ptr<const ConfRelation> HeroCard::PaintFace(float talent_lift) {
  HOTFIX_RETURN(this, talent_lift);
  Ptr<const ConfRelation> element;
  if (HeroData && HeroData->ConfHero) element = ConfRelation::Get(HeroData->ConfHero->relation);
  // The placeholder and the hero button exclude each other, and a hero whose element has no row
  // counts as no data.
  Show(Image_NoData, !element);
  Show(GameButton_HeroInfo, static_cast<bool>(element));
  if (!element) return nullptr;

  GameButton_HeroInfo->SetButtonEnable(true);
  ShowIcon(Image_Bg, IconType::HeroFrame, element->cardFrameImage);
  ShowIcon(Image_AvatarBg, IconType::HeroFrame, element->avatarBg);
  Show(Image_BalanceIcon, IsBalanceTeam(CurteamID));
  const msg::DHero& record = *HeroData->Dhero;
  // The level shown includes the break levels, so level 60 with 5 of them reads 65. The sum is
  // made in 64 bits.
  Text_HeroLevel->SetText(
      NumHelper::WholeNumber(int64_t{record.getLevel()} + record.getBreakHeroLevel()));
  ShowFirst(Image_Stars, HeroData->ConfHero->star);
  PaintRanks(talent_lift);
  PaintSign();
  return element;
}

void HeroCard::PaintSign() {
  HOTFIX(this);
  if (!Image_ColorBlindness) return;
  const bool shown = ShowsElementSigns();
  Show(Image_ColorBlindness, shown);
  // The icon is set only when it will be seen, so a hidden sign loads nothing.
  if (shown) {
    SetIcon(Image_ColorBlindness, IconType::BattleUIMatch,
            ElementSignName(HeroData->ConfHero->relation), &m_unloadTable);
  }
}

void HeroCard::PaintRanks(float talent_lift) {
  HOTFIX(this, talent_lift);
  const int ranks = HeroData->ConfHero->maxTitle;
  const int breaks = HeroData->Dhero->getBreakCount();
  const float ranks_height = static_cast<float>(ranks) * kRankStep;
  Show(blackRankTf, !isExpCard(*HeroData));
  // Each rank and each break-through takes 15, with 10 of padding: 4 ranks and 2 break-throughs
  // give 60 + 30 + 10 = 100.
  blackRankTf->SetHeight(ranks_height + static_cast<float>(breaks) * kRankStep + kRankPadding);

  // Follows the highest mark shown, which is where the talent badge goes. It starts at the last
  // possible rank, reached or not.
  Ref<Node> top = ShowFirst(Image_BlackStar, ranks);
  ShowFirst(Image_YellowStar, HeroData->Dhero->getRank());
  // The break-throughs carry on where the ranks end.
  for (const Marks* marks : {&Image_BreakStar, &Image_BreakBgStar}) {
    // The marks of a group share a parent, so moving that parent lifts them all above the ranks,
    // to 60 for 4 ranks.
    marks->at(0)->Parent()->SetPosition({0, ranks_height});
    // Replaces the top only if a break mark is lit. The backgrounds come second, so the last of
    // them wins over the star.
    if (const Ref<Node> last = ShowFirst(*marks, breaks)) top = last;
  }

  const size_t talents = HeroData->Talents().size();
  Show(Image_TalentLevel, talents > 0 && TalentModel::Instance().TalentSwitch());
  Text_TalentLevel->SetText(NumHelper::WholeNumber(talents));
  // With no mark lit there is nothing to align with, and the badge keeps its place.
  if (!top) return;
  // Placed in canvas coordinates, because the badge and the mark need not share a parent. The lift
  // is added afterwards to the badge's local position, and in the opposite order it would be
  // overwritten.
  Image_TalentLevel->SetCanvasPosition(top->CanvasRect().Center());
  Image_TalentLevel->SetPosition(Image_TalentLevel->Position() + Vec2{0, talent_lift});
}

void HeroCard::PaintEvolution(bool shown) {
  HOTFIX(this, shown);
  const Ptr<const ConfHeroEvolve> row = HeroData->ConfHeroEvolve;
  Show(evolution_frame_, shown && row);
  if (shown && row) SetIcon(evolution_frame_, IconType::HeroEvolutionIcon, row->frameImage);
}

void HeroCard::ShowIcon(const Ref<Image>& image, IconType type, std::string_view name) {
  HOTFIX(this, image, type, name);
  SetIcon(image, type, name, &m_unloadTable);
  Show(image, true);
}

void HeroCard::OpenInfo(OpenHeroInfoType type, int team_id) const {
  HOTFIX(this, type, team_id);
  if (!HeroData) return;
  WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO, HeroInfoParam{HeroData, type, team_id});
}

void HeroCard::Show(const Ref<Node>& part, bool shown) {
  HOTFIX(nullptr, part, shown);
  // Parts that Describe binds as optional may be empty, so callers can pass them without a check.
  if (part) part->SetActive(shown);
}

void HeroCard::OnDisable() {
  HOTFIX(this);
  m_unloadTable.UnloadAll();
}
