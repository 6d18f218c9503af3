/*
 * Paints one hero card for a team view and decides what a tap on it does. IniUI stores the hero,
 * the type, the origin and the callbacks first, because the painting helpers and the tap handlers
 * read them from the members. It then paints a full card, an empty slot or a bare evolution
 * material, leaving early for the last two. A tap later goes through showHeroInfo, which either
 * runs a stored callback or opens the hero's info, while the help button opens the info directly.
 */
#include "heroes/ui/raids_hero_item.h"

#include "assets/asset_resource_manager.h"
#include "common/common_util.h"
#include "config/tables/conf_family.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_evolve.h"
#include "core/application_model.h"
#include "core/event_helper.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/rendering/ui_color.h"

namespace {

using enum OpenHeroInfoType;
using From = OpenHeroInfoFrom;

constexpr float kTalentLift = 9;
constexpr int kFirstAttackTeam = 1101;
constexpr int kLastAttackTeam = 1103;
constexpr float kSignX = 12;
constexpr float kSignY = -12;
constexpr float kSignBelowHelpY = -70;

// The origin is tested before the type, so for Other and MineTeamInfo the switch is not reached.
// For example, FormHeroInheritance gives 0.85 from Own but 0.93 from Other.
float FrameEffectScale(From from, OpenHeroInfoType type) {
  if (from == From::Other) return type == FromAllianceWarEnemySmall ? 0.8F : 0.93F;
  if (from == From::MineTeamInfo) return type == FromMineTeamInfoSmall ? 0.9F : 0.85F;
  switch (type) {
    case FromRaidsReadyToBattle:
    case FormTournamentUnEditor:
    case FormTournamentEditor:
    case FormBalanceUnEditor:
    case FormBalanceEditor: return 0.93F;
    case FormHeroInheritance: return 0.85F;
    default: return 1;
  }
}

}  // namespace

Ref<RaidsHeroItemInfoScript> RaidsHeroItemInfoScript::GetHeroItem(const Ref<Node>& parent,
                                                                  std::string_view name,
                                                                  float scale) {
  HOTFIX_RETURN(nullptr, parent, name, scale);
  const Ref<Node> card = InstantiateUI(name, parent);
  card->SetScale(scale);
  return card->Require<RaidsHeroItemInfoScript>();
}

void RaidsHeroItemInfoScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  // The base class binds its own parts first. The optional parts may be absent from a template,
  // which is why StripToMaterial tests Rect_Common before it relies on it.
  HeroCard::Describe(fields);
  fields("Image_HeroFrame", evolution_frame_);
  fields("Image_FamilyIcon", family_icon_);
  fields("GameButton_NoData", GameButton_NoData);
  fields("Rect_LevelBg", Rect_LevelBg);
  fields("Rect_LevelTitle", Rect_LevelTitle);
  fields.Optional("Image_Select", Image_Select);
  fields.Optional("Rect_Common", Rect_Common);
  fields.Optional("blackRankTf1", blackRankTf1);
}

void RaidsHeroItemInfoScript::OnCreate() {
  HOTFIX(this);
  GameButton_HeroInfo->on_click.Add(this, &RaidsHeroItemInfoScript::showHeroInfo);
  // The button of the empty slot shares the handler of the hero button, so showHeroInfo has to
  // cope with a card that has no hero.
  GameButton_NoData->on_click.Add(this, &RaidsHeroItemInfoScript::showHeroInfo);
  if (GameButton_Question) {
    GameButton_Question->on_click.Add(this, &RaidsHeroItemInfoScript::OnHeroInfo);
  }
}

void RaidsHeroItemInfoScript::IniUI(HeroPtr heroData, OpenHeroInfoType type, From from,
                                    Action action, Callback<void(int)> actionargs,
                                    int tournamentTeam, int team_id) {
  HOTFIX(this, heroData, type, from, action, actionargs, tournamentTeam, team_id);
  HeroData = std::move(heroData);
  openHeroInfoType = type;
  curFromType = from;
  onClickHero = std::move(action);
  onClickTournamentHero = std::move(actionargs);
  clickTeam = tournamentTeam;
  CurteamID = team_id;

  // The effect of an earlier hero is cleared before the early returns below, since an empty slot
  // or a material gets no new one and would keep the old.
  CommonUtil::ClearHeroItemEffect(evolution_frame_);
  // A false result ends the painting here, before the lines below read HeroData.
  if (!PaintFace(kTalentLift)) return PaintEmptySlot();
  ShowIcon(Image_HeroIcon, IconType::HeroIcon, HeroData->ConfHero->icon);
  PaintQuestion();
  PaintFamily();
  SetSelected(false);
  // Materials leave before the evolution is painted, so StripToMaterial can hide the frame without
  // anything showing it again.
  if (type == FormEvolution || type == FormEvolutionAssistant) return StripToMaterial();
  PaintEvolution(ApplicationModel::Instance().HeroEvolutionSwitch());
  // The test comes after PaintEvolution, so that the effect goes on a frame that is still active
  // once the evolution has been painted.
  if (evolution_frame_->GetNode().IsActive()) loadEffectEvolution();
}

void RaidsHeroItemInfoScript::SetHeroDataHp(HeroPtr heroData, int curHp, OpenHeroInfoType type,
                                            From from, Action action) {
  HOTFIX(this, heroData, curHp, type, from, action);
  // The card is painted in full first, because IniUI sets the hero's icon and would otherwise
  // cover the fallen look. No tournament callback or team is passed, so both team numbers fall
  // back to 0 and a tap that runs a callback uses `action`.
  IniUI(std::move(heroData), type, from, std::move(action));
  if (curHp > 0) return;
  ShowIcon(Image_AvatarBg, IconType::Alliance, "Ui_alliance_war_frame_002");
  ShowIcon(Image_HeroIcon, IconType::Alliance, "Ui_alliance_war_frame_001");
}

void RaidsHeroItemInfoScript::SetSelected(bool value) {
  HOTFIX(this, value);
  selected = value;
  Show(Image_Select, value);
}

void RaidsHeroItemInfoScript::PaintEmptySlot() {
  HOTFIX(this);
  Show(GameButton_Question, false);
  // A mine card keeps the empty look of its own template. Other cards get a blue label when the
  // slot is the player's own, and a red one when it is not.
  if (curFromType == From::MineTeamInfo) return;
  const bool own = curFromType == From::Own;
  ShowIcon(Image_NoData->Require<Image>(), IconType::Raids,
           own ? "Ui_raids_frame_029" : "Ui_raids_frame_030");
  Image_NoData->Child<Label>("empty")->SetTint(own ? UIColor::blue1 : UIColor::red1);
}

void RaidsHeroItemInfoScript::PaintQuestion() {
  HOTFIX(this);
  // Not each template has the help button, so its presence is part of the condition. With help
  // shown the sign sits at y -70, otherwise at -12.
  const bool helps = GameButton_Question && openHeroInfoType == FromRaidsReadyToBattle;
  // The help button takes the corner; the element's sign then stands under it.
  if (Image_ColorBlindness) {
    Image_ColorBlindness->GetNode().SetPosition({kSignX, helps ? kSignBelowHelpY : kSignY});
  }
  if (!helps) return;
  Node& button = GameButton_Question->GetNode();
  button.SetActive(true);
  // Both ends of the range count: team 1103 gets the moved and enlarged button, while 1104, or the
  // default 0, leaves its place and size alone.
  if (clickTeam < kFirstAttackTeam || clickTeam > kLastAttackTeam) return;
  button.SetPosition({-14, -21});
  button.SetScale(1.2F);
}

void RaidsHeroItemInfoScript::PaintFamily() {
  HOTFIX(this);
  // Both the hero's own flag and the global switch must be on for the icon to appear.
  const bool shown = HeroData->IsHaveFamily && ApplicationModel::Instance().FamilySwitch();
  Show(family_icon_, shown);
  const auto family = ConfFamily::Get(HeroData->ConfHero->family);
  if (shown && family) ShowIcon(family_icon_, IconType::Talent, family->icon);
}

// An evolution asks for a kind of hero, or for any of an element and grade, not for one in person.
void RaidsHeroItemInfoScript::StripToMaterial() {
  HOTFIX(this);
  // Without Rect_Common an assistant card falls back to the portrait, so the card does not end up
  // with neither picture.
  const bool any_hero = Rect_Common && openHeroInfoType == FormEvolutionAssistant;
  Show(Rect_Common, any_hero);
  Show(Image_HeroIcon, !any_hero);
  for (const Ref<Node>& part :
       {Rect_LevelBg, Rect_LevelTitle, blackRankTf, blackRankTf1, Image_TalentLevel}) {
    Show(part, false);
  }
  Show(Text_HeroLevel, false);
  Show(family_icon_, false);
  Show(evolution_frame_, false);
}

void RaidsHeroItemInfoScript::loadEffectEvolution() {
  HOTFIX(this);
  const std::string& effect = HeroData->ConfHeroEvolve->raidHeadIconEffect;
  // A hero of grade 0 has no frame effect even when its evolution entry names one, and an empty
  // name means that the entry has none.
  if (HeroData->Dhero->getGrade() <= 0 || effect.empty()) return;
  if (!ApplicationModel::Instance().HeroFrameEffectSwitch()) return;
  CommonUtil::SetHeroFrameEffect(evolution_frame_, effect, 1,
                                 FrameEffectScale(curFromType, openHeroInfoType),
                                 CommonUtil::defaultScale);
}

void RaidsHeroItemInfoScript::showHeroInfo() {
  HOTFIX(this);
  // The player's own heroes count as view-only just in the two UnEditor types. FormBalanceEditor
  // with Own, for example, runs a callback, while FormBalanceUnEditor with Own opens the info.
  const bool only_looks = curFromType != From::Own || openHeroInfoType == FormBalanceUnEditor ||
                          openHeroInfoType == FormTournamentUnEditor;
  // An empty slot runs the callback whatever its origin, which also keeps the switch below from
  // opening info without a hero.
  if (!HeroData || !only_looks) {
    // A team below 1 means that no tournament team was given. Copies of the callbacks are handed
    // over, so the members remain for the next tap.
    if (clickTeam < 1) return EventHelper::Do(Action(onClickHero));
    return EventHelper::Do(Callback<void(int)>(onClickTournamentHero), int{clickTeam});
  }
  // The card's type is mapped to the type the info window is opened with: tournament, balance and
  // mine cards open as FromRaids, and the small enemy card opens as the large one. The alliance
  // war and mine cards pass 0 in place of CurteamID. A type that is not listed ignores the tap.
  switch (openHeroInfoType) {
    case FromRaids:
    case FormTournamentUnEditor:
    case FormTournamentEditor:
    case FormBalanceUnEditor:
    case FormBalanceEditor: return OpenInfo(FromRaids, CurteamID);
    case FromRaidsReadyToBattle:
    case FromRaidsPlayerInfo: return OpenInfo(openHeroInfoType, CurteamID);
    case FromAllianceWarEnemySmall:
    case FromAllianceWarEnemy: return OpenInfo(FromAllianceWarEnemy, 0);
    case FromMineTeamInfo:
    case FromMineTeamInfoSmall: return OpenInfo(FromRaids, 0);
    default: return;
  }
}

void RaidsHeroItemInfoScript::justShowHeroInfo() const {
  HOTFIX(this);
  // The card's own type, origin and callbacks play no part here, unlike in a tap on the card.
  OpenInfo(OpenHeroInfoType::FromHeroLevelUp, 0);
}

void RaidsHeroItemInfoScript::OnHeroInfo() {
  HOTFIX(this);
  // The help button skips the callbacks, so the player can look at a hero whose card would run one
  // when tapped.
  OpenInfo(OpenHeroInfoType::FromRaids, CurteamID);
}
