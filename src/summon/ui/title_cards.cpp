/*
 * Draws the cards of the hub's title row from config rows and keeps their countdowns running.
 * OnCreate attaches the button handlers, which read the card's fields at the tap, so a later Init
 * can change the hero without touching them. The month and year cards take their picture through
 * ShowPicture, which works at once, and rewrite the time left from OnUpdate. The pool cards load
 * theirs asynchronously, so they stay hidden until the callback, and their subclasses fill in
 * extra heroes through OnFilled.
 */
#include "summon/ui/title_cards.h"

#include <algorithm>

#include "assets/items/asset_item_managers.h"
#include "assets/items/load_asset_item.h"
#include "assets/update/version_compatibility_model.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_month_hero.h"
#include "config/tables/conf_summon_groups.h"
#include "config/tables/conf_year_hero.h"
#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/params.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "summon/model/summon_model.h"
#include "summon/ui/feature_cards.h"
#include "summon/ui/summon_art.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/engine_util.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

constexpr double kTimerStep = 1.0;
constexpr int kLabelSteps =
    30;  // The month card rewrites its time once in so many steps, and once more.
// The heroes of the month whose pictures lie in the usual dictionaries.
constexpr int kSummonDictionaryHero = 5105;
constexpr int kMonthDictionaryHeroes[] = {5302, 5402, 5504};

}  // namespace

// ---- What the month and year cards share

void SummonOfferCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("HeroImg", HeroImg);
  fields("StarList", StarList);
  fields("TimeText", TimeText);
  fields("HeroNameText", HeroNameText);
  fields("MonthActiveTitle", MonthActiveTitle);
  fields("ItemBtn", ItemBtn);
  fields("ClockImage", ClockImage);
  fields("NameDikuang", NameDikuang);
  fields("RectVersionTip", RectVersionTip);
}

// With star 3 and five children, the first three are shown and the last two hidden; 0 or less
// hides them all.
void SummonOfferCard::ShowStars(int star) {
  HOTFIX(this, star);
  const auto& stars = StarList->Children();
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) stars.at(i)->SetActive(i < star);
}

int64_t SummonOfferCard::EndOf(const std::string& date) {
  HOTFIX_RETURN(nullptr, date);
  try {
    return TimeHelper::StringDataTimeToTimestamp(date);
  } catch (const std::exception&) {
    return 0;
  }
}

// Works out the time left from PlayerInfoModel's clock on each call instead of counting down, so
// skipped updates add no error. Past the end, haveSecond goes negative.
void SummonOfferCard::WriteTime() {
  HOTFIX(this);
  haveSecond = static_cast<int>(end_ - PlayerInfoModel::Instance().CurrentTimestamp());
  TimeText->SetText(TimeHelper::ToTimeText4(haveSecond));
}

void SummonOfferCard::ShowTexts(bool shown) {
  HOTFIX(this, shown);
  StarList->SetActive(shown);
  TimeText->GetNode().SetActive(shown);
  HeroNameText->GetNode().SetActive(shown);
  MonthActiveTitle->GetNode().SetActive(shown);
  ClockImage->SetActive(shown);
}

bool SummonOfferCard::ShowPicture(std::string_view dictionary, const std::string& sprite) {
  HOTFIX_RETURN(this, dictionary, sprite);
  const auto type = IconTypeNamed(dictionary);
  // An unknown dictionary returns before the node is touched, so a card that its caller has just
  // hidden stays hidden.
  if (!type) return false;
  GetNode().SetActive(true);
  const auto picture = FindSummonIcon(*type, sprite);
  if (picture) HeroImg->SetSprite(picture);
  // A known dictionary without this sprite still shows the card, with the version tip on and
  // HeroImg keeping its former sprite.
  RectVersionTip->SetActive(!picture);
  return true;
}

// ---- The hero of the month

void MonthCardObj::OnCreate() {
  HOTFIX(this);
  ItemBtn->onEnableClick().Add(this, [this] {
    // The name's visibility stands for a complete Init: confMonthHero may be set while its
    // ConfHero row is missing, and then the texts are hidden.
    if (!confMonthHero || !HeroNameText->GetNode().IsActive() || RectVersionTip->IsActive()) return;
    ShowSummonHeroInfo(confMonthHero->heroId, OpenHeroInfoType::FromSummonMonth);
  });
}

void MonthCardObj::Init(int heroSn) {
  HOTFIX(this, heroSn);
  confMonthHero = heroSn == 0 ? nullptr : ConfMonthHero::Get(heroSn);
  if (!confMonthHero) return ShowTexts(false);
  hero = ConfHero::Get(confMonthHero->heroId);
  if (!hero) return ShowTexts(false);
  ShowTexts(true);
  Fill();
  const int id = confMonthHero->heroId;
  if (id == kSummonDictionaryHero) {
    ShowPicture(NameOf(IconType::Summon), confMonthHero->cardBg);
    return;
  }
  // The listed heroes share one dictionary, the others have one each: 5302 reads SummonMonthAdd,
  // while 5303 would read SummonMonthAdd_5303.
  const bool shared =
      std::ranges::find(kMonthDictionaryHeroes, id) != std::end(kMonthDictionaryHeroes);
  // A dictionary that the game does not have leaves the card hidden.
  GetNode().SetActive(false);
  ShowPicture(shared ? std::string("SummonMonthAdd") : Format("SummonMonthAdd_{0}", id),
              confMonthHero->cardBg);
}

void MonthCardObj::Fill() {
  HOTFIX(this);
  ShowStars(hero->star);
  HeroNameText->SetText(Tr(hero->name));
  MonthActiveTitle->SetText(Tr(confMonthHero->title));
  end_ = EndOf(confMonthHero->endTime);
  WriteTime();
  // Makes the next step in OnUpdate write the time again and start a new round of steps.
  frameCount = 0;
  NameDikuang->SetTint(TextUtil::GetColorFromHtml("#" + confMonthHero->describeColor));
}

void MonthCardObj::OnUpdate() {
  HOTFIX(this);
  if (!confMonthHero || !hero) return;
  const double now = Clock::RealTime();
  if (now - oldTime < kTimerStep) return;
  oldTime = now;
  // The count goes from 0 to 1 at the first step and passes 30 after step 31, so the time is
  // written at steps 1, 32 and 63.
  if (frameCount == 0 || frameCount > kLabelSteps) {
    WriteTime();
    frameCount = 0;
  }
  ++frameCount;
}

// ---- The hero of the year

void YearCardObj::Describe(Fields& fields) {
  HOTFIX(this, fields);
  SummonOfferCard::Describe(fields);
  fields("HeroNameText_Right", HeroNameText_Right);
  fields("HeroInfoBtn", HeroInfoBtn);
}

void YearCardObj::OnCreate() {
  HOTFIX(this);
  ItemBtn->onEnableClick().Add(this, [this] {
    if (yearHeroSn == 0 || RectVersionTip->IsActive()) return;
    ShowSummonHeroInfo(yearHeroSn, OpenHeroInfoType::FromSummonYear);
  });
  HeroInfoBtn->onEnableClick().Add(this, [this] {
    if (const auto month = ConfMonthHero::Get(monthHeroSn))
      ShowSummonHeroInfo(month->heroId, OpenHeroInfoType::FromSummonMonth);
  });
}

// Takes the year row from SummonModel and the month hero from heroSn, whose name goes to the
// right-hand label. Without a year row the texts and that label are hidden and the method stops;
// without a ConfHero row the card is still filled, with no stars and an empty name.
void YearCardObj::Init(int heroSn, int yearSn) {
  HOTFIX(this, heroSn, yearSn);
  monthHeroSn = heroSn;
  confYearHero = ConfYearHero::Get(SummonModel::Instance().YearMonthSn());
  if (!confYearHero) {
    ShowTexts(false);
    HeroNameText_Right->GetNode().SetActive(false);
    return;
  }
  yearHeroSn = confYearHero->heroId;
  hero = ConfHero::Get(yearHeroSn);
  ShowTexts(true);
  HeroNameText_Right->GetNode().SetActive(true);
  ShowStars(hero ? hero->star : 0);
  GetNode().SetActive(false);
  ShowPicture(confYearHero->topAtlas, confYearHero->cardBg);
  HeroNameText->SetText(hero ? Tr(hero->name) : std::string());
  MonthActiveTitle->SetText(Tr(confYearHero->title));
  end_ = EndOf(confYearHero->endTime);
  WriteTime();
  NameDikuang->SetTint(TextUtil::GetColorFromHtml("#" + confYearHero->describeColor));
  const auto month = ConfMonthHero::Get(monthHeroSn);
  const auto month_hero = month ? ConfHero::Get(month->heroId) : nullptr;
  HeroNameText_Right->SetText(month_hero ? Tr(month_hero->name) : std::string());
}

void YearCardObj::OnUpdate() {
  HOTFIX(this);
  if (!confYearHero) return;
  const double now = Clock::RealTime();
  if (now - oldTime < kTimerStep) return;
  oldTime = now;
  // Unlike the month card, this writes at every step.
  WriteTime();
}

// ---- The title of a featured pool

void SummonPoolTitleCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("HeroImg", HeroImg);
  fields("Hero1Btn", Hero1Btn);
  fields("HeroInfoBtn", HeroInfoBtn);
  fields("RectVersionTip", RectVersionTip);
}

void SummonPoolTitleCard::OnCreate() {
  HOTFIX(this);
  Hero1Btn->onEnableClick().Add(
      this, [this] { ShowSummonHeroInfo(Herosn1, OpenHeroInfoType::FromSummonNormal); });
  HeroInfoBtn->onEnableClick().Add(this, [this] {
    if (const auto month = ConfMonthHero::Get(MonthHeroSn))
      ShowSummonHeroInfo(month->heroId, OpenHeroInfoType::FromSummonMonth);
  });
}

bool SummonPoolTitleCard::VersionTipState() const {
  HOTFIX_RETURN(this);
  const SummonRecord record = SummonModel::Instance().GetSummonInfo(remainSummonSN);
  return record && record->versionSpecified() &&
         VersionCompatibilityModel::Instance().VersionCompare(record->getVersion());
}

// Stores the keys before anything uses them: OnFilled reads _yearHeroSn and Herosn1, and
// VersionTipState reads remainSummonSN when the picture arrives. A summonSn without a group row
// ends here with the card's visibility unchanged.
void SummonPoolTitleCard::Init(int monthHeroSn, int summonSn, int yearHeroSn) {
  HOTFIX(this, monthHeroSn, summonSn, yearHeroSn);
  _yearHeroSn = yearHeroSn;
  confSummonGroups = ConfSummonGroups::Get(summonSn);
  MonthHeroSn = monthHeroSn;
  remainSummonSN = summonSn;
  if (!confSummonGroups) return;
  const auto& others = confSummonGroups->otherFeatureHeroId;
  Herosn1 = others.empty() ? 0 : others.front();
  OnFilled();
  GetNode().SetActive(false);
  awaited_ = confSummonGroups->atlantisTitleBg;
  AssetItemManager_SummonAddPic::Instance().LoadOneAssetItemAsync(
      awaited_, {this, [this](const LoadAssetItem& item) {
                   // When Init runs again for another pool, the earlier load may finish later; its
                   // name no longer matches and its picture is dropped.
                   if (item.FileName != awaited_) return;
                   const auto texture = item.Obj ? item.Obj.As<Texture>() : nullptr;
                   // A picture that failed to load also brings up the tip, and the card is shown
                   // either way.
                   RectVersionTip->SetActive(!texture || VersionTipState());
                   GetNode().SetActive(true);
                   if (!texture) return;
                   // Recorded so that OnDisable can release it.
                   _needUnload.AddUnloadAssetItem(item.Obj);
                   if (const auto sprite = EngineUtil::Texture2DToSprite(texture))
                     HeroImg->SetSprite(sprite);
                 }});
}

void TavernTitleCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  SummonPoolTitleCard::Describe(fields);
  fields("Text_HeroNameList", Text_HeroNameList);
}

// Shows one label of the list, chosen by the first hero's relation, which counts from 1: relation
// 2 picks index 1. A missing hero or a relation outside the list leaves all labels hidden.
void TavernTitleCard::OnFilled() {
  HOTFIX(this);
  for (const Ref<Label>& label : Text_HeroNameList) {
    if (label) label->GetNode().SetActive(false);
  }
  const Ptr<const ConfHero> first = ConfHero::Get(Herosn1);
  if (!first || first->relation < 1 || first->relation > static_cast<int>(Text_HeroNameList.size()))
    return;
  const Ref<Label>& label = Text_HeroNameList.at(first->relation - 1);
  label->GetNode().SetActive(true);
  label->SetText(Tr(first->name));
}

void AtlanTitleCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  SummonPoolTitleCard::Describe(fields);
  fields("Hero2Btn", Hero2Btn);
  fields("HeroInfoBtn2", HeroInfoBtn2);
}

void AtlanTitleCard::OnCreate() {
  HOTFIX(this);
  SummonPoolTitleCard::OnCreate();
  Hero2Btn->onEnableClick().Add(
      this, [this] { ShowSummonHeroInfo(Herosn2, OpenHeroInfoType::FromSummonNormal); });
  HeroInfoBtn2->onEnableClick().Add(
      this, [this] { ShowSummonHeroInfo(_yearHeroSn, OpenHeroInfoType::FromSummonYear); });
}

// Called by Init after its null check, so confSummonGroups is set here. The second entry of the
// list is this card's second hero; a list of one gives 0.
void AtlanTitleCard::OnFilled() {
  HOTFIX(this);
  const auto& others = confSummonGroups->otherFeatureHeroId;
  Herosn2 = others.size() > 1 ? others.at(1) : 0;
  // The button's parent is switched, not the button, so that whatever is grouped with it goes too.
  HeroInfoBtn2->GetNode().Parent()->SetActive(_yearHeroSn > 0);
}

void SummonPoolTitleCard::OnDisable() {
  HOTFIX(this);
  _needUnload.UnloadAll();
}
