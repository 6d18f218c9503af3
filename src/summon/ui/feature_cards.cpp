/*
 * Fills the cards that show a pool's featured heroes and artifacts, and opens an info window or
 * the hero picker when one is tapped. Init shows a placeholder or a small icon until the real
 * picture is found, either at once or in a load callback. Tap handlers are added in OnCreate and
 * read the fields that the latest Init left, so a card can be filled again without binding it
 * anew. Loaded assets are recorded in _needUnload, which the base class empties when a card is
 * disabled or destroyed. SummonFeatureHeroGroup collects the cards of a row and hands them heroes
 * in order.
 */
#include "summon/ui/feature_cards.h"

#include <algorithm>

#include "artifacts/model/artifact_data.h"
#include "artifacts/model/artifact_model.h"
#include "artifacts/params.h"
#include "assets/icons/icon_type.h"
#include "assets/items/asset_item_managers.h"
#include "assets/items/load_asset_item.h"
#include "assets/pools/pool_instantiater.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_summon_groups.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "heroes/params.h"
#include "script/hot_fix.h"
#include "summon/params.h"
#include "summon/ui/summon_art.h"
#include "summon/ui/summon_preview_cards.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/engine_util.h"
#include "util/extend_utils.h"

namespace {

constexpr int kFeatureCards = 4;
constexpr int kArtifactLightOrder = 20;
constexpr Vec2 kCardLightPlace{0, 0};
constexpr float kBlankTipLift = 0.8F;

// Builds a display hero that belongs to no player. The level is the last entry of titleLv, so {30,
// 60, 100} gives 100, and an empty list gives 0.
HeroPtr TopHero(const ConfHero& hero) {
  auto data = std::make_shared<HeroData>();
  data->InitDataBySn(hero.sn, hero.titleLv.empty() ? 0 : hero.titleLv.back(), hero.maxTitle, 0);
  return data;
}

}  // namespace

void ShowSummonHeroInfo(int heroSn, OpenHeroInfoType type) {
  const Ptr<const ConfHero> hero = ConfHero::Get(heroSn);
  // An id without a config row opens nothing.
  if (!hero) return;
  WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO,
                            HeroInfoParam{.HeroData = TopHero(*hero), .OpenHeroInfoType = type});
}

// ---- Zuvevuv

void ZuvevuvFeatureCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("img_heroHead", img_heroHead);
  fields("img_heroDefaultIcon", img_heroDefaultIcon);
  fields("btnClick", btnClick);
}

void ZuvevuvFeatureCard::OnCreate() {
  HOTFIX(this);
  btnClick->onEnableClick().Add(this, [this] {
    if (confHero) ShowSummonHeroInfo(confHero->sn, OpenHeroInfoType::FromSummonNormal);
  });
}

// The placeholder goes up first and comes down only once a sprite is in hand, so each early return
// leaves the placeholder in view and no picture of an earlier hero.
void ZuvevuvFeatureCard::Init(int heroSn) {
  HOTFIX(this, heroSn);
  img_heroDefaultIcon->GetNode().SetActive(true);
  img_heroHead->GetNode().SetActive(false);
  confHero = ConfHero::Get(heroSn);
  if (!confHero || confHero->icon.empty()) return;
  const auto sprite = FindSummonIcon(IconType::HeroIcon, confHero->icon);
  if (!sprite) return;
  img_heroHead->SetSprite(sprite);
  img_heroDefaultIcon->GetNode().SetActive(false);
  img_heroHead->GetNode().SetActive(true);
  // SummonFeatureHeroGroup switches its cards off when it collects them; this brings one back, so
  // a card whose icon is not found stays hidden in the row.
  GetNode().SetActive(true);
  _needUnload.AddUnloadSprite(IconType::HeroIcon);
}

// ---- Atlan

void AtlanFeatureCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("HeroImage", HeroImage);
  fields("HeroDefualImage", HeroDefualImage);
  fields("ClickGameBtn", ClickGameBtn);
  fields("GameBtn_Tip", GameBtn_Tip);
}

void AtlanFeatureCard::OnCreate() {
  HOTFIX(this);
  ClickGameBtn->onEnableClick().Add(this, [this] {
    if (confHero) ShowSummonHeroInfo(confHero->sn, OpenHeroInfoType::FromSummonNormal);
  });
  GameBtn_Tip->onEnableClick().Add(this, [this] {
    // The tip stands a little above the button, at the button's position when it is tapped.
    const Vec2 at = GameBtn_Tip->GetNode().WorldPosition() + Vec2{0, kBlankTipLift};
    TipManager::ShowCommonTip("", Tr("valhallaheadphoto_blank_tips"), at, 0.5F, false);
  });
}

void AtlanFeatureCard::Init(int heroSn) {
  HOTFIX(this, heroSn);
  HeroDefualImage->GetNode().SetActive(true);
  HeroImage->GetNode().SetActive(false);
  confHero = ConfHero::Get(heroSn);
  if (!confHero) return;
  // Set before the load starts, because the callback compares its file name with this one.
  awaited_ = confHero->atlantisSummonImage;
  AssetItemManager_SummonAddPic::Instance().LoadOneAssetItemAsync(
      awaited_, {this, [this](const LoadAssetItem& item) {
                   // Drops a late answer. If Init runs for one hero and then for another, the
                   // first picture may arrive after the second was asked for, and must not cover
                   // it.
                   if (item.FileName != awaited_) return;
                   const auto texture = item.Obj ? item.Obj.As<Texture>() : nullptr;
                   // The button that explains a blank card is shown just when the load brought no
                   // texture.
                   GameBtn_Tip->GetNode().SetActive(!texture);
                   const auto sprite = EngineUtil::Texture2DToSprite(texture);
                   if (!sprite) return;
                   HeroImage->SetSprite(sprite);
                   HeroDefualImage->GetNode().SetActive(false);
                   HeroImage->GetNode().SetActive(true);
                   _needUnload.AddUnloadAssetItem(item.Obj);
                 }});
}

// ---- Artifact

void ArtifactFeatureCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("HeroImage", HeroImage);
  fields("Effect_Transform", Effect_Transform);
  fields("ClickGameBtn", ClickGameBtn);
}

void ArtifactFeatureCard::OnCreate() {
  HOTFIX(this);
  ClickGameBtn->onEnableClick().Add(this, [this] {
    if (!confHero) return;
    auto data = std::make_shared<ArtifactData>();
    // The artifact shown is built from the config at its highest level and evolution; it is not
    // one the player owns.
    data->SetArtifactDataBySn(confHero->sn, confHero->maxLevel, confHero->maxEvolve);
    WindowManager::ShowWindow(WindowType::Window_ArtifactInfo,
                              ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_One,
                                                .ArtifactData = std::move(data),
                                                .IsFromSummon = true});
  });
}

void ArtifactFeatureCard::Init(int heroSn) {
  HOTFIX(this, heroSn);
  confHero = ConfArtifacts::Get(heroSn);
  if (!confHero) return;
  // The small icon fills the card while the large picture loads, and stays if that load fails.
  ExtendUtils::SetSprite(HeroImage, IconType::ArtifactIcon, confHero->smallIcon);
  _needUnload.AddUnloadSprite(IconType::ArtifactIcon);
  awaited_ = confHero->icon;
  AssetItemManager_ArtifactSkeleton::Instance().LoadOneAssetItemAsync(
      awaited_, {this, [this](const LoadAssetItem& item) {
                   if (!item.Obj || item.FileName != awaited_) return;
                   if (const auto sprite = EngineUtil::Texture2DToSprite(item.Obj.As<Texture>()))
                     HeroImage->SetSprite(sprite);
                   _needUnload.AddUnloadAssetItem(item.Obj);
                 }});
  // The exchange empties the field as the old light goes back, so the card keeps no reference to
  // it if the pool gives no new one. summonCardEffect was found inside that old light and is
  // dropped with it.
  PutBackCardLight(std::exchange(heroEffObj, {}), true, true);
  summonCardEffect = nullptr;
  heroEffObj = PoolInstantiater::GetPoolObject(
      ArtifactModel::GetCardEffectName(confHero->relation),
      {.orderlayer = kArtifactLightOrder, .parent = Effect_Transform});
  if (!heroEffObj) return;
  _needUnload.AddUnloadPoolSceneObject(heroEffObj);
  heroEffObj->SetLocalPosition(kCardLightPlace);
  heroEffObj->SetScale({kCardLightScale, kCardLightScale});
  summonCardEffect = heroEffObj->GetInChildren<SummonCardEffect>();
  // Shown last, once its place and scale are set, so that it does not appear where its previous
  // user left it.
  heroEffObj->SetActive(true);
}

// ---- A slot of the pick-your-own pool

void OptionalFeatureCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("HeroImage", HeroImage);
  fields("Image_Bg", Image_Bg);
  fields("HeroDefualImage", HeroDefualImage);
  fields("ClickGameBtn", ClickGameBtn);
}

void OptionalFeatureCard::OnCreate() {
  HOTFIX(this);
  ClickGameBtn->onEnableClick().Add(this, &OptionalFeatureCard::ShowHero);
}

// A hero id without a config row still counts as initialised: the slot shows its placeholder, and
// a tap can open the picker for it. pos_index is stored on every call, unlike summonIndex.
void OptionalFeatureCard::Init(int heroSn, int pos_index, int summonIndex,
                               Ptr<const ConfSummonGroups> summonGroups) {
  HOTFIX(this, heroSn, pos_index, summonIndex, summonGroups);
  initialised_ = true;
  if (summonIndex != -1) summonindexRemain = summonIndex;
  indexRemain = pos_index;
  confSummonGroups = std::move(summonGroups);
  HeroDefualImage->GetNode().SetActive(true);
  Image_Bg->GetNode().SetActive(false);
  HeroImage->GetNode().SetActive(false);
  confHero = ConfHero::Get(heroSn);
  if (!confHero) return;
  if (const Ptr<const ConfRelation> relation = ConfRelation::Get(confHero->relation))
    ExtendUtils::SetSprite(Image_Bg, IconType::HeroFrame, relation->avatarBg);
  ExtendUtils::SetSprite(HeroImage, IconType::HeroIcon, confHero->icon);
  HeroDefualImage->GetNode().SetActive(false);
  HeroImage->GetNode().SetActive(true);
  Image_Bg->GetNode().SetActive(true);
}

// Does nothing before Init, or when Init was given no pool. The picker uses this to show its
// chosen hero on such a card without opening itself again.
void OptionalFeatureCard::ShowHero() {
  HOTFIX(this);
  if (!initialised_ || !confSummonGroups) return;
  GuideFacts::Instance().NextIfGuide();
  WindowManager::ShowWindow(WindowType::Window_SummonOptionalHeros,
                            SummonOptionalHerosParam{
                                .pos_Index = indexRemain,
                                .summonIndex = summonindexRemain,
                                .heroData = confHero ? TopHero(*confHero) : nullptr,
                                .confSummonGroups = confSummonGroups,
                                .OpenHeroInfoType = OpenHeroInfoType::FromSummonNormal,
                            });
}

// ---- The row of featured heroes

SummonFeatureHeroGroup::SummonFeatureHeroGroup(const Ref<Node>& groupObject,
                                               const ConfSummonGroups& confSummonGroups)
    : root(groupObject) {
  InitComponent();
  SetData(confSummonGroups);
}

// Cards are kept in the order of their numbers, and a missing one is skipped without leaving a
// gap: with no FeatureHero2, the third card takes index 1. The constructor has already called
// this, and another call would add the same cards again.
void SummonFeatureHeroGroup::InitComponent() {
  HOTFIX(this);
  // The row may lie deeper than the root, inside an included part of the template.
  const Ref<Node> row = root->Find("FeatureHero");
  if (!row) return;
  for (int i = 1; i <= kFeatureCards; ++i) {
    const Ref<Node> card = row->FindPath(Format("FeatureHero{0}", i));
    if (!card) continue;
    const Ref<ZuvevuvFeatureCard> script = card->Get<ZuvevuvFeatureCard>();
    if (!script) continue;
    // Hidden until its Init finds an icon, so cards beyond the pool's heroes leave no blank
    // frames.
    card->SetActive(false);
    featureCards.push_back(script);
  }
}

// The smallest of the three counts wins: featureHeroNum 3, five listed heroes and four cards fill
// three cards. Cards past that number are left as they are, and a count of zero fills none.
void SummonFeatureHeroGroup::SetData(const ConfSummonGroups& row) {
  HOTFIX(this, row);
  const int n = std::min({row.featureHeroNum, static_cast<int>(row.otherFeatureHeroId.size()),
                          static_cast<int>(featureCards.size())});
  for (int i = 0; i < n; ++i) featureCards.at(i)->Init(row.otherFeatureHeroId.at(i));
}

void SummonFeatureCard::OnDisable() {
  HOTFIX(this);
  _needUnload.UnloadAll();
}

// Empties the table once more, as a load may have been answered and recorded after OnDisable.
void SummonFeatureCard::OnDestroy() {
  HOTFIX(this);
  _needUnload.UnloadAll();
}
