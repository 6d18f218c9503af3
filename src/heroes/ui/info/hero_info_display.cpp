// What the hero window shows of its hero.

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/items/asset_item_managers.h"
#include "battle/model/team_type.h"
#include "common/element_badge.h"
#include "common/icon_util.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_family.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_realm.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_year_hero.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_card_rules.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_prospects.h"
#include "heroes/model/talent_model.h"
#include "heroes/ui/hangover_script.h"
#include "heroes/ui/hero_display.h"
#include "heroes/ui/info/hero_info_window.h"
#include "heroes/ui/info/hero_trait_tips.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "summon/model/summon_model.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

using enum OpenHeroInfoType;

// ShowSummonPanels sets one of these two heights; with the month or year panel on screen the title
// lies 20 units further along negative y.
constexpr float kTitleY = -127;
constexpr float kTitleYUnderNote = -147;
constexpr Vec2 kEvolutionEffectPlace{0, -192};

// By element, from 1.
constexpr std::pair<const char*, const char*> kNameLabels[] = {
    {"Text_RedName", "Text_RedTitle"},   {"Text_GreenName", "Text_GreenTitle"},
    {"Text_BlueName", "Text_BlueTitle"}, {"Text_PurpleName", "Text_PurpleTitle"},
    {"Text_GoldName", "Text_GlodTitle"}, {"Text_SilverName", "Text_SilverTitle"},
};

// The pips run from right to left.
constexpr Vec2 kFirstPip{34, -2};
constexpr float kPipStep = 28;
// X of the whole pip row while the talent badge is hidden; with the badge shown the row stands at
// 0.
constexpr float kPipsShiftWithoutBadge = 62;

// Widths and local x of the rank bar, the experience bar and the three fighting figures. They
// belong together because the two bars share one line: what one gains in width the other must give
// up.
struct BarLayout {
  float rank_width, rank_x, exp_width, exp_x;
  float attack_x, defence_x, hp_x;
};
constexpr BarLayout kPlainBar{195, 353.5F, 730, -91.5F, -267, -57, 148};
// Against the plain set, the rank bar is 28 wider, which is one kPipStep, the experience bar is 30
// narrower and the three figures stand 26 further left. The experience bar's x drops by about 15,
// half of what it loses in width, so a bar placed by its centre keeps its left edge.
constexpr BarLayout kBrokenThroughBar{223, 339, 700, -106.49F, -293, -83, 122};

void MoveToX(Node& node, float x) { node.SetLocalPosition({x, node.LocalPosition().y}); }

// Whether the hero is one that the player has at hand, to lock and to look at closely.
bool HasPictureButtons(OpenHeroInfoType mode) {
  // Any mode that is neither listed nor a summon preview gets the buttons, so a new mode without
  // them has to be added here.
  switch (mode) {
    case FromBattleResult:
    case FromRaids:
    case FromRaidsReadyToBattle:
    case FromRaidsPlayerInfo:
    case FromAllianceWarEnemy:
    case FromMineTeamInfo:
    case FromBuildTrain: return false;
    default: return !IsSummonPreview(mode);
  }
}

}  // namespace

// Fills everything that depends on hero_, which must already be set and have its table row, as
// OnData makes sure. It runs again when another hero comes into the open window, so each step has
// to undo what the last hero left: it sets nodes active or inactive both ways and empties the
// holders before filling them.
void Window_HeroInfoScript::initUI() {
  HOTFIX(this);
  const ConfHero& row = *hero_->ConfHero;
  const ConfRelation& element = *ConfRelation::Get(row.relation);
  ShowPictureButtons();
  ShowSummonPanels();
  Child("Rect_ExpCard")->SetActive(isExpCard(*hero_));
  Child("Image_BalanceIcon")->SetActive(TeamType::IsBalance(param.CurteamID));
  heroDisplayHandle->SetData(hero_->ConfHero);
  Child<HangoverScript>("Image_Mask/Image")->InitData(row.relation);
  loadEffect();
  loadEffectEvolution();
  setNameAndTitle(element);
  setColor(element);
  ShowFigures();
  UpdateRankPos();
  ShowTraits();
  ShowResists();
}

// Stands apart from the rest because refreshUI calls it alone after a change of the hero. The lock
// is read from HeroModel by ID, not from hero_, and a hero not found there counts as unlocked.
// GameButton_Lock shows while the hero is locked and GameButton_UnLock while it is not.
void Window_HeroInfoScript::ShowPictureButtons() {
  HOTFIX(this);
  const bool shown = HasPictureButtons(Mode());
  const HeroPtr owned = HeroModel::Instance().GetDataByKey(hero_->ID);
  const bool locked = owned && owned->IsLock;
  Child("GameButton_Magnify")->SetActive(shown);
  Child("GameButton_Lock")->SetActive(shown && locked);
  Child("GameButton_UnLock")->SetActive(shown && !locked);
}

void Window_HeroInfoScript::ShowSummonPanels() {
  HOTFIX(this);
  const bool is_month = Mode() == FromSummonMonth;
  const bool is_year = Mode() == FromSummonYear;
  Node& title = *Child("Rect_SetActive2/Rect_Text");
  // Set in every mode, not just in the two with a note, since a reused window may still have the
  // other height.
  title.SetPosition({title.Position().x, is_month || is_year ? kTitleYUnderNote : kTitleY});
  Child("SummonInfoObj")->SetActive(IsSummonPreview(Mode()));
  Child("SummonMonthInfoObj")->SetActive(is_month);
  Child("SummonYearInfoObj")->SetActive(is_year);
  if (!is_year) return;
  const auto year = ConfYearHero::Get(SummonModel::Instance().YearMonthSn());
  // Without a row for the year the label is emptied, so no older note stays in it.
  Child<Label>("SummonYearInfoObj/NoteText")->SetText(year ? Tr(year->topDesc) : "");
}

void Window_HeroInfoScript::loadEffect() {
  HOTFIX(this);
  const Ref<Node> holder = Child("Rect_Effect");
  holder->DestroyChildren();
  const Asset light = AssetResourceManager::SyncLoadTemplate(
      ResourcePath::GetEffectForUIPath(HeroModel::GetEffectName(hero_->ConfHero->relation)));
  NeedUnload().AddUnloadTemplate(light);
  Instantiate(light, holder);
}

// Starts an optional effect that arrives later through OnEvolutionEffectLoaded. Until then, or if
// a condition below fails, the holder stays empty.
void Window_HeroInfoScript::loadEffectEvolution() {
  HOTFIX(this);
  // Has to come before the early return: a load begun for the previous hero would otherwise still
  // deliver its effect into this hero's picture, even if this one has none.
  loading_effect_.End();
  Child("Rect_EvolutionEffect")->DestroyChildren();
  const auto evolution = hero_->ConfHeroEvolve;
  if (EvolutionStateOf(*hero_) == GrowthState::kNotOffered || hero_->Dhero->getGrade() <= 0 ||
      !evolution || evolution->heroCardEffect.empty() ||
      !ApplicationModel::Instance().HeroFrameEffectSwitch()) {
    return;
  }
  AssetItemManager_ParticleForUI::Instance().LoadOneAssetItemAsync(
      evolution->heroCardEffect,
      {loading_effect_, [this](const LoadAssetItem& item) { OnEvolutionEffectLoaded(item); }});
}

void Window_HeroInfoScript::OnEvolutionEffectLoaded(const LoadAssetItem& item) {
  HOTFIX(this, item);
  // A failed load leaves the holder empty, and nothing is noted for unloading.
  if (!item.Obj) return;
  // The reference taken by hand goes with the unload noted on the next line; keep the two
  // together.
  item.Item->increaseReferenceCount();
  NeedUnload().AddUnloadAssetItem(item.Obj);
  const Ref<Node> holder = Child("Rect_EvolutionEffect");
  Instantiate(item.Obj, holder);
  holder->SetPosition(kEvolutionEffectPlace);
}

// Both panels, the facts and the magnified view, hold one pair of labels for each of six elements.
// The pair of the hero's element is filled and shown and the other five are hidden; an element
// outside 1 to 6 hides them all.
void Window_HeroInfoScript::setNameAndTitle(const ConfRelation& element) {
  HOTFIX(this, element);
  const ConfHero& row = *hero_->ConfHero;
  for (const char* panel : {"Rect_SetActive2/Rect_Text", "Rect_Magnify/Rect_Text"}) {
    int relation = 0;
    for (const auto& [name_label, title_label] : kNameLabels) {
      const Ref<Label> name = Child(panel)->Child<Label>(name_label);
      const Ref<Label> title = Child(panel)->Child<Label>(title_label);
      // Counts up before comparing, so the first pair is element 1: a relation of 3 shows
      // Text_BlueName. The count must also advance for pairs that are skipped.
      const bool shown = ++relation == row.relation;
      name->GetNode().SetActive(shown);
      title->GetNode().SetActive(shown);
      if (!shown) continue;
      name->SetText(Tr(row.name));
      // An empty key is not looked up, but the label is still written, or the title of an earlier
      // hero would remain.
      title->SetText(row.heroTitle.empty() ? "" : Tr(row.heroTitle));
      title->SetTint(TextUtil::GetColorFromHtml(element.cardTextLight));
    }
  }
}

// Trainer cards show neither the type badge nor its background. The tints are set for them as
// well, which does not matter for the hidden background.
void Window_HeroInfoScript::setColor(const ConfRelation& element) {
  HOTFIX(this, element);
  const bool has_type = !HeroModel::IsTrainerCard(hero_);
  Child("Image_HeroType")->SetActive(has_type);
  if (has_type) {
    SetElementBadge(Child<Image>("Image_HeroType"), element.sn, element.heroCardRelation,
                    &NeedUnload());
  }
  Child("Image_HeroTypeBg")->SetActive(has_type);
  for (const char* name : {"Image_PropertyValueBg", "Image_HeroTypeBg"}) {
    Child<Image>(name)->SetTint(TextUtil::GetColorFromHtml(element.cardBgColor));
  }
  for (const char* name : {"Image_TeamCost", "Rect_Power/Image"}) {
    Child<Image>(name)->SetTint(TextUtil::GetColorFromHtml(element.heroCardTeamCostBgColor));
  }
}

void Window_HeroInfoScript::ShowFigures() {
  HOTFIX(this);
  const msg::DHero& record = *hero_->Dhero;
  // Every figure is widened to 64 bits so that one loop can write them all. The level shown is a
  // sum: level 80 with 5 break levels reads 85.
  const std::pair<const char*, int64_t> figures[] = {
      {"Text_Level", int64_t{hero_->HeroLevel} + record.getBreakHeroLevel()},
      {"Text_EvolutionLevel", record.getGrade()},
      {"Image_TalentLevel/Text", std::ssize(hero_->Talents())},
      {"Text_FightNum", hero_->FightNum},
      {"Text_TeamCost", hero_->TeamCost},
      {"Text_Attack", hero_->Attack},
      {"Text_Defence", hero_->Defence},
      {"Text_Hp", hero_->Hp},
  };
  for (const auto& [label, value] : figures)
    Child<Label>(label)->SetText(NumHelper::WholeNumber(value));

  const ExpProgress progress = ExpProgressOf(*hero_);
  Child<Image>("Slider_Img")->SetFillAmount(progress.Share());
  Child<Label>("Text_SliderExp")
      ->SetText(progress.is_max ? Tr("UI_Window_HeroLevelUp_13")
                                : FormatShown("{0}/{1}", progress.exp, progress.needed));
  int stars = hero_->ConfHero->star;
  // The count falls with each child: for 3 stars the tests see 3, 2, 1, 0, -1, so the first three
  // light up and the rest go dark.
  for (const Ref<Node>& star : Child("Rect_Stars")->Children()) star->SetActive(stars-- > 0);
}

// Lays out the pips and then what depends on them: the talent badge, the place of the pip row and
// the widths of the bars.
void Window_HeroInfoScript::UpdateRankPos() {
  HOTFIX(this);
  Node& pips = *Child("Image_RankBg");
  // Pips are only switched on below, so without this a hero with fewer ranks would keep those of
  // the one shown before.
  for (const Ref<Node>& pip : pips.Children()) pip->SetActive(false);
  // Shows the pips of a kind, as far as the template has them, after `before` others.
  const auto show = [&](std::string_view pattern, int count, int before) {
    for (int n = 1; n <= count; ++n) {
      const Ref<Node> pip = pips.FindPath(Format(pattern, n));
      // Stops at the first number the template lacks, so a count above what was drawn shows fewer
      // pips and does not fail.
      if (!pip) return;
      // With 4 ranks and 2 breaks the rank pips stand at x 34, 6, -22 and -50, and the break pips,
      // with 4 before them, at -78 and -106.
      pip->SetLocalPosition(kFirstPip - Vec2{kPipStep * static_cast<float>(before + n - 1), 0});
      pip->SetActive(true);
    }
  };
  const int ranks = hero_->ConfHero->maxTitle;
  const int breaks = hero_->Dhero->getBreakCount();
  show("Image_Black{0}", ranks, 0);
  // Yellow pips take the same places as the black ones, so rank 2 of 4 gives four black and two
  // yellow. The rank is capped at the hero's maximum, and a single break fills the whole row
  // whatever the rank says.
  show("Image_Yellow{0}", breaks >= 1 ? ranks : std::min(hero_->Dhero->getRank(), ranks), 0);
  show("Image_BreakBg{0}", breaks, ranks);
  show("Image_Break{0}", breaks, ranks);

  const bool has_badge = !hero_->Talents().empty() && TalentModel::Instance().TalentSwitch();
  Child("Image_TalentLevel")->SetActive(has_badge);
  MoveToX(pips, has_badge ? 0 : kPipsShiftWithoutBadge);

  // One break is enough for the second layout. Both layouts set all seven values, so the window
  // can change back for the next hero.
  const BarLayout& bar = breaks >= 1 ? kBrokenThroughBar : kPlainBar;
  Child("slider_bg/Image")->SetWidth(bar.rank_width);
  Child("Slider_Img")->SetWidth(bar.exp_width);
  MoveToX(*Child("slider_bg/Image"), bar.rank_x);
  MoveToX(*Child("Slider_Img"), bar.exp_x);
  MoveToX(*Child("Image_Attack"), bar.attack_x);
  MoveToX(*Child("Image_Defence"), bar.defence_x);
  MoveToX(*Child("Image_Hp"), bar.hp_x);
}

void Window_HeroInfoScript::ShowTraits() {
  HOTFIX(this);
  const ApplicationModel& switches = ApplicationModel::Instance();
  // The row may be null: then the icon is hidden and its sprite name is never read.
  const auto show = [this](std::string_view name, bool allowed, const auto& row) {
    ShowIcon(name, allowed && row, IconType::Talent, row ? row->icon : "");
  };
  show("Image_HeroClass", TalentModel::Instance().TalentSwitch(), hero_->ConfClass);
  show("Image_HeroFamily", switches.FamilySwitch(), ConfFamily::Get(hero_->ConfHero->family));
  show("Image_HeroRealm", true, ConfRealm::Get(hero_->ConfHero->realm));

  const auto evolution = hero_->ConfHeroEvolve;
  const bool has_evolved = hero_->Dhero->getGrade() > 0 && evolution;
  // The sprite name may be handed over even when the icon is to stay hidden, since ShowIcon then
  // ignores it.
  ShowIcon("Image_HeroEvolution", has_evolved && switches.HeroEvolutionSwitch(),
           IconType::HeroEvolutionIcon, evolution ? evolution->evolveBgImage : "");
}

// Builds the row of icons anew, the break passive skill first and then one icon for each impact of
// the resist skill that has a table row.
void Window_HeroInfoScript::ShowResists() {
  HOTFIX(this);
  Child("Rect_HeroResist")->DestroyChildren();
  if (ApplicationModel::Instance().HeroBreakThroughSwitch() && hero_->Dhero->getBreakCount() > 0) {
    const Ref<Image> icon = AddResistIcon("Image_HeroBreakPassiveSkill",
                                          std::to_string(hero_->Dhero->getPassiveSkillLv()),
                                          {this, [this] { ShowBreakPassiveSkillTip(*hero_); }});
    IconUtil::SetHeroBreakThroughIcon(icon, "icon_breakthrough_1");
    // This icon is set through IconUtil without the unload list, so its sprite has to be noted
    // here; SetIcon below is given the list itself.
    NeedUnload().AddUnloadSprite(IconType::HeroBreakThrough);
  }
  const auto skill = ConfSkill::Get(hero_->ConfHero->resist);
  if (!skill) return;
  // A skill with a single impact is labelled with its own description; with several, each icon
  // carries the tip of its impact. ShowResistTip chooses its title by the same count.
  for (const int id : skill->impactFriend) {
    const auto impact = ConfImpact::Get(id);
    if (!impact) continue;
    const Ref<Image> icon = AddResistIcon(
        "Image_HeroResist", Tr(skill->impactFriend.size() == 1 ? skill->des : impact->buffTip),
        {this, [skill, impact] { ShowResistTip(*skill, *impact); }});
    SetIcon(icon, IconType::Buff, impact->buffIcon, &NeedUnload());
  }
}

Ref<Image> Window_HeroInfoScript::AddResistIcon(std::string_view model, std::string_view text,
                                                Action on_click) {
  HOTFIX_RETURN(this, model, text, on_click);
  // The model lies among the facts and is only copied. Text and handler go on the copy, so
  // destroying the children of Rect_HeroResist removes them together.
  const Ref<Node> icon = Child("Rect_SetActive2")->FindPath(model)->Clone(Child("Rect_HeroResist"));
  icon->SetActive(true);
  icon->GetInChildren<Label>()->SetText(text);
  icon->Require<GameButton>()->on_click.Add(std::move(on_click));
  return icon->Require<Image>();
}

// Loads no sprite for a hidden icon, so callers may pass an empty name along with shown = false.
void Window_HeroInfoScript::ShowIcon(std::string_view name, bool shown, IconType type,
                                     std::string_view sprite) {
  HOTFIX(this, name, shown, type, sprite);
  Child(name)->SetActive(shown);
  if (shown) SetIcon(Child<Image>(name), type, sprite, &NeedUnload());
}
