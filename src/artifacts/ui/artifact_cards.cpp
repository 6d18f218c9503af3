/*
 * Draws one artifact as a card for the lists, the choice windows and the bag. ArtifactCard binds
 * the common fields and paints them, and each kind of card sets its click action, calls Paint and
 * then adds its own parts. Paint hides the card and returns false when there is nothing to show,
 * so code that reads the kind's row must come after a true result. A card can be filled again at
 * any time; its click handlers are added once, in OnCreate.
 */
#include "artifacts/ui/artifact_cards.h"

#include "artifacts/params.h"
#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/raids_model.h"
#include "common/team_badge.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_relation.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

// An offset in world space, which places the tip below the button.
constexpr Vec2 kMissingPictureTipOffset{0, -0.8F};

EditTeamNewModel& Teams() { return EditTeamNewModel::Instance(); }

// Gives the text key of the first reason that applies, or an empty one if the artifact may be
// spent. The order decides which reason the player reads: a locked artifact in a normal team is
// reported as being in the team.
std::string_view WhyNotSpendable(const ArtifactData& artifact) {
  const int id = artifact.Id;
  if (!Teams().GetArtifactInTeamList(id, true).empty()) return "UI_Window_HeroLevelUp_10";
  if (artifact.Locked) return "UI_Window_HeroLevelUp_11";
  if (Teams().IsArtifactInAllianceWarDefTeam(id, true)) {
    return "alliance_war_artifact_in_war_team_txt";
  }
  if (RaidsModel::Instance().ArtifactInToutnamentTeam(id)) return "tournament_artifact_in_team_txt";
  if (RaidsBalanceModel::Instance().ArtifactInBalanceTeam(id)) {
    return "balance_match_artifact_in_team_txt";
  }
  return "";
}

// Needs an artifact with a row, which SetData ensures by calling it only after Paint succeeds.
// `hero_star` counts only when editing a team and `can_evolve` only when evolving, where a false
// one hides the other reasons.
std::string_view Obstacle(const ArtifactData& artifact, ArtifactState state, bool can_evolve,
                          int hero_star) {
  switch (state) {
    case ArtifactState::AS_EditArtifact:
      return hero_star < artifact.ConfArtifacts->star ? "UI_Window_Artifact_Not_Use" : "";
    case ArtifactState::AS_Evolve:
      return can_evolve ? WhyNotSpendable(artifact) : "UI_Window_Artifact_Not_Same";
    case ArtifactState::AS_LevelUp: return WhyNotSpendable(artifact);
    default: return "";
  }
}

}  // namespace

void ArtifactCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  face_.Describe(fields);
  fields("GameButton_Bg", GameButton_Bg);
  fields("Image_Glow", Image_Glow);
  fields("Rect_Stars", Rect_Stars);
  fields("Rect_Exp", Rect_Exp);
  fields("Rect_Rank", Rect_Rank);
  fields("Text_Rank", Text_Rank);
  fields("Text_Level", Text_Level);
  fields("Image_Team", Image_Team);
  fields("Text_Team", Text_Team);
  // These two are missing from some layouts and stay null there, so they are tested before use.
  fields.Optional("Text_Name", Text_Name);
  fields.Optional("Text_Power", Text_Power);
}

void ArtifactCard::OnCreate() {
  HOTFIX(this);
  // On a copy, since the action may fill this card again.
  GameButton_Bg->on_click.Add(this, [this] { EventHelper::Do(Action(on_click_)); });
}

bool ArtifactCard::Paint(ArtifactPtr data, bool isShowTeam) {
  HOTFIX_RETURN(this, data, isShowTeam);
  // Stored before the look is checked, so even a hidden card refers to the new artifact and not to
  // the previous one.
  artifact_ = std::move(data);
  // No artifact, or a kind without a look, leaves this empty.
  const auto look = artifact_ ? RewardLook::Of(RewardKind::kArtifact, artifact_->Sn) : std::nullopt;
  GetNode().SetActive(look.has_value());
  if (!look) return false;

  face_.Paint(*look, nullptr);
  ShowStars(Rect_Stars, look->star);
  // An element without a sign has no glow.
  const bool glows = !look->sign.name.empty();
  Image_Glow->GetNode().SetActive(glows);
  if (glows) Image_Glow->SetTint(TextUtil::GetColorFromHtml(look->element->artifactGlowColor));

  // A kind whose exp column is 1 shows the experience mark in place of the rank.
  const bool is_material = artifact_->ConfArtifacts->exp == 1;
  Rect_Exp->SetActive(is_material);
  Rect_Rank->SetActive(!is_material);
  WriteFigures();
  if (Text_Name) Text_Name->SetText(look->name);

  const std::vector<int> teams = Teams().GetArtifactInTeamList(artifact_->Id, true);
  // The badge needs both the caller's wish and a team; its text is set in either case.
  Image_Team->SetActive(isShowTeam && !teams.empty());
  Text_Team->SetText(TeamBadgeText(teams));
  return true;
}

// Needs artifact_ to be set, but not its row, since Power gives 0 without one.
void ArtifactCard::WriteFigures() {
  HOTFIX(this);
  Text_Rank->SetText(NumHelper::WholeNumber(artifact_->Rank));
  Text_Level->SetText(NumHelper::WholeNumber(artifact_->Level));
  if (Text_Power) Text_Power->SetText(NumHelper::WholeNumber(artifact_->Power()));
}

Ref<ArtifactItem1Script> ArtifactItem1Script::GetArtifactItem2(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Artifact/ArtifactItem1", parent)->Require<ArtifactItem1Script>();
}

void ArtifactItem1Script::SetData(ArtifactPtr data, bool isShowTeam, Action callback) {
  HOTFIX(this, data, isShowTeam, callback);
  // Paint takes `data` over, so the test that follows looks at artifact_.
  on_click_ = std::move(callback);
  // A record of an artifact this build has no row for keeps its figures, though hidden.
  if (!Paint(std::move(data), isShowTeam) && artifact_) WriteFigures();
}

Ref<ArtifactItem2Script> ArtifactItem2Script::GetArtifactItem2(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Artifact/ArtifactItem2", parent)->Require<ArtifactItem2Script>();
}

void ArtifactItem2Script::Describe(Fields& fields) {
  HOTFIX(this, fields);
  ArtifactCard::Describe(fields);
  fields("GameButton_Info", GameButton_Info);
  fields("Rect_Light", Rect_Light);
  fields("Image_NoTouch", Image_NoTouch);
  fields("Text_NoTouch", Text_NoTouch);
}

void ArtifactItem2Script::OnCreate() {
  HOTFIX(this);
  ArtifactCard::OnCreate();
  GameButton_Info->on_click.Add({this, &ArtifactItem2Script::ShowInfo});
}

void ArtifactItem2Script::SetData(ArtifactPtr data, ArtifactState state, bool canEvolve,
                                  bool isShowTeam, int heroStar,
                                  Callback<void(const ArtifactPtr&)> callback) {
  HOTFIX(this, data, state, canEvolve, isShowTeam, heroStar, callback);
  // The lambda copies `data` before Paint moves it away; in the other order the callback would
  // receive null.
  on_click_ = {this, [callback, data] { callback(data); }};
  if (!Paint(std::move(data), isShowTeam)) return;
  // Set on every fill, because a reused card may still be lit for another artifact.
  SetLightActive(state == ArtifactState::AS_EditArtifact && artifact_->Id == Teams().OperateDataId);
  const std::string_view obstacle = Obstacle(*artifact_, state, canEvolve, heroStar);
  // The cover and its text share one condition, so an old text can remain but stays hidden.
  Image_NoTouch->SetActive(!obstacle.empty());
  if (!obstacle.empty()) Text_NoTouch->SetText(Tr(obstacle));
}

// Opens the artifact last given to Paint, with an OK button and the lock shown.
void ArtifactItem2Script::ShowInfo() const {
  HOTFIX(this);
  WindowManager::ShowWindow(WindowType::Window_ArtifactInfo,
                            ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_One,
                                              .ArtifactData = artifact_,
                                              .IsShowLock = true});
}

Ref<ArtifactItemForBagScript> ArtifactItemForBagScript::GetArtifactItemForBag(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Artifact/ArtifactItemForBag", parent)
      ->Require<ArtifactItemForBagScript>();
}

void ArtifactItemForBagScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  ArtifactCard::Describe(fields);
  fields("Image_Plate", Image_Plate);
  fields("Image_PowerBg", Image_PowerBg);
  fields("Text_Desc", Text_Desc);
  fields("Rect_New", Rect_New);
  fields("GameButton_VersionTip", GameButton_VersionTip);
}

void ArtifactItemForBagScript::OnCreate() {
  HOTFIX(this);
  ArtifactCard::OnCreate();
  GameButton_VersionTip->on_click.Add({this, &ArtifactItemForBagScript::ExplainMissingPicture});
}

void ArtifactItemForBagScript::SetData(ArtifactPtr data, Action callback) {
  HOTFIX(this, data, callback);
  on_click_ = std::move(callback);
  // The bag never shows the team badge, and a card without a look stops here, before the row is
  // read.
  if (!Paint(std::move(data), false)) return;
  const ConfArtifacts& row = *artifact_->ConfArtifacts;
  // Without an element row, both tints stay as they were.
  if (const auto element = ConfRelation::Get(row.relation)) {
    Image_Plate->SetTint(TextUtil::GetColorFromHtml(element->troopFrameColor));
    Image_PowerBg->SetTint(TextUtil::GetColorFromHtml(element->heroCardTeamCostBgColor));
  }
  Text_Desc->SetText(Tr(row.artifactTitle));
  // Replaces the bare number that Paint has just written, so it must come after it.
  Text_Level->SetText(Tr("UI_Window_EditTeamScript_15", artifact_->Level));
  Rect_New->SetActive(artifact_->IsNew);
  // The button appears only when the lookup finds no picture for the item icon.
  GameButton_VersionTip->GetNode().SetActive(
      !Icons().GetIconSprite1(IconType::ArtifactIcon, row.itemIcon));
}

void ArtifactItemForBagScript::ExplainMissingPicture() const {
  HOTFIX(this);
  // Read at the click, so the tip follows the card to wherever the list has scrolled it.
  const Vec2 button = GameButton_VersionTip->GetNode().WorldPosition();
  TipManager::ShowCommonTip("", Tr("item_blank_tips"), button + kMissingPictureTipOffset);
}

void ArtifactItemRow::Init() { HOTFIX(this); }

void ArtifactItemRow::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mItemList", mItemList);
}

// Changes the light alone, so a selection can move between cards without filling them again.
void ArtifactItem2Script::SetLightActive(bool active) {
  HOTFIX(this, active);
  Rect_Light->SetActive(active);
}
