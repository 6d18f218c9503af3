/*
 * Reveals the entries of the model's SummonShowList one after another, then opens the result list.
 * For each entry, StartLoadCardSkeleton fetches a missing asset or waits, ShowPreColor gathers and
 * bursts a light, ShowOneResult starts the entry's animation, and AnimtionEndCall goes on to the
 * next entry or to ShowEndFun. Timers and callbacks chain these steps, which share curShowIndex,
 * CurBonusdata and the jump flags. A tap reads those flags: isCanJump holds while an entry waits
 * or gathers, isCanJumpEnd while it is on show. The window's variants change just the effect names
 * and their height.
 */
#include "summon/ui/summon_show_window.h"

#include "assets/effects/shader_manager.h"
#include "assets/icons/icon_type.h"
#include "assets/items/asset_item_managers.h"
#include "assets/items/asset_path_manager.h"
#include "assets/items/load_asset_item.h"
#include "assets/pools/pool_instantiater.h"
#include "assets/update/remote_resources_manager.h"
#include "config/game_config.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_month_hero.h"
#include "config/tables/conf_troops.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton_body.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/template/template.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "summon/model/summon_model.h"
#include "summon/ui/color_controls.h"
#include "summon/ui/summon_art.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/rendering/sorting_orders.h"
#include "util/engine_util.h"
#include "util/extend_utils.h"
#include "util/num_helper.h"

namespace {

constexpr int kOpenSound = 2020;
constexpr int kRisingSound = 2021;
constexpr float kRisingSoundDelay = 0.75F;
constexpr int kBurstSound = 2022;
constexpr int kGrandBurstSound = 2023;
constexpr int kHomeMusic = 2001;
// Five stars bring the grand burst sound for a hero or artifact, the fifth figure of a troop and
// the extra particle effect of an artifact.
constexpr int kGrandStar = 5;
// An index into ralutionList, counted from 0, whereas the relation in the config tables counts
// from 1.
constexpr int kItemColour = 4;  // gold
constexpr int kExtraEffectOrder = 55;

// Ordered by rising stars and read at star - 1, so a new quality has to go in at its star's place.
constexpr std::string_view qualityList[] = {"hero_quality_common_txt", "hero_quality_uncommon_txt",
                                            "hero_quality_rare_txt", "hero_quality_epic_txt",
                                            "hero_quality_legendary_txt"};

SummonBonusType TypeOf(const msg::DBonus& entry) { return SummonBonusType(entry.getType()); }

// The colour index of an entry: its element, or gold for an item.
int ColourOf(const msg::DBonus& entry) {
  const int sn = entry.getAmountType();
  // One more than the index, because the return line subtracts one. Items, and entries whose
  // config row is missing, keep this value of 5 and so enter the clamp as 4.
  int relation = kItemColour + 1;
  switch (TypeOf(entry)) {
    case SummonBonusType::Hero:
      if (const auto row = ConfHero::Get(sn)) relation = row->relation;
      break;
    case SummonBonusType::Troop:
      if (const auto row = ConfTroops::Get(sn)) relation = row->relation;
      break;
    case SummonBonusType::Artifact:
      if (const auto row = ConfArtifacts::Get(sn)) relation = row->relation;
      break;
    default: break;
  }
  // A relation of 3 gives index 2; a relation of 0 would give -1 and is raised to 0. Since the
  // result stays inside ralutionList, Colour and ShowTroop index the list without a check of their
  // own.
  return std::clamp(relation - 1, 0, static_cast<int>(std::size(ralutionList)) - 1);
}

// The stars of a hero or artifact; troops and items count as fewer than five.
int StarsOf(const msg::DBonus& entry) {
  const int sn = entry.getAmountType();
  if (TypeOf(entry) == SummonBonusType::Hero) {
    if (const auto row = ConfHero::Get(sn)) return row->star;
  } else if (TypeOf(entry) == SummonBonusType::Artifact) {
    if (const auto row = ConfArtifacts::Get(sn)) return row->star;
  }
  // A troop gets 0 here even if its row has five stars, so its burst plays the plain sound.
  return 0;
}

bool NeedsDownload(AssetType type, std::string_view name) {
  return RemoteResourcesManager::Instance().NeedDownLoad(
      AssetPathManager::GetAssetRelativePath(type, name));
}

// The label that marks the month's hero, or else a secret one.
std::string BonusKey(int hero_sn) {
  const SummonModel& model = SummonModel::Instance();
  // This is the key of a ConfMonthHero row, not of a hero; the hero comes from that row's heroId.
  // Without SummonInfo it is 0, and the month check is passed over.
  const int month = model.SummonInfo ? model.SummonInfo->getMonthHeroSn() : 0;
  if (month > 0) {
    if (const auto row = ConfMonthHero::Get(month); row && row->heroId == hero_sn)
      return "hero_summon_reward_title";
  }
  const auto& hidden = model.HideHeroList;
  if (std::ranges::find(hidden, hero_sn) != hidden.end()) return "secret_hero_txt";
  // An empty key tells ShowHero to leave BonusText hidden.
  return {};
}

}  // namespace

// Hands out the model's own list, not a copy, so its size is read afresh at each step. The steps
// compare curShowIndex with it before they index.
const std::vector<msg::DBonus>& Window_SummonShow::Entries() const {
  return SummonModel::Instance().SummonShowList;
}

// Puts the colour name of curRelution in place of {0}. ShowPreColor has to set curRelution first,
// or the light takes the colour of the entry before. The pattern is a member that subclasses
// replace, hence fmt::runtime in place of a compile-time check.
std::string Window_SummonShow::Colour(const std::string& pattern) const {
  HOTFIX_RETURN(this, pattern);
  return fmt::format(fmt::runtime(pattern), ralutionList[curRelution]);
}

void Window_SummonShow::Later(float seconds, void (Window_SummonShow::*step)()) {
  HOTFIX(this, seconds, nullptr);
  SetTimeout([this, step] { (this->*step)(); }, seconds);
}

void Window_SummonShow::StopDelays() {
  HOTFIX(this);
  StopAllStepRoutines();
}

void Window_SummonShow::OnInit() {
  HOTFIX(this);
  Bind(PosObj, "RectPos/PosObj");
  Bind(PosObj2, "RectPos/PosObj/PosObj2");
  summonHeroColorControl = PosObj->Require<SummonHeroColorControl>();
  Bind(ItemTroop, "ItemTroop");
  Bind(summonTroopColorControl, "ItemTroop/mContentRootObj");
  // The squad behind the first figure stands on cards of its own.
  const Ref<Node> troop_root = Ref<Node>(summonTroopColorControl->GetNode());
  troopImages.clear();
  troopCards.clear();
  // The first figure's frame and card have names of their own, so they are bound apart from the
  // loop. In the end troopImages and troopFrames hold five, troopCards the four of figures 2 to 5.
  troopFrames = {troop_root->Child<Image>("Image_Frame")};
  Bind(troopCard, "ItemTroop/mContentRootObj/Image_Card");
  for (int i = 1; i <= 5; ++i) {
    troopImages.push_back(troop_root->Child<Image>(fmt::format("troopImage{}", i)));
    if (i == 1) continue;
    troopCards.push_back(troop_root->Child<Image>(fmt::format("troopCard{}", i)));
    troopFrames.push_back(troop_root->Child<Image>(fmt::format("troopFrame{}", i)));
  }
  // The first figure is left out of the list handed over here; the other four are filled along
  // with it.
  summonTroopColorControl->AlsoFill({troopImages.begin() + 1, troopImages.end()});
  Bind(summonArtiColorControl, "ItemAirtfact/mContentRootObj");
  ItemAirtfact = summonArtiColorControl->GetNode().Parent();
  Bind(artifactImage, "ItemAirtfact/mContentRootObj/troopImage1");
  Bind(ItemSummonToken, "ItemSummonToken");
  Bind(summonItemColorControl, "ItemSummonToken/mContentRootObj");
  Bind(Image_SummonTokenIcon, "ItemSummonToken/mContentRootObj/SummonTokenImage");
  Bind(EffectPos, "EffectPos");
  Bind(ClickBtn, "ClickBtn");
  Bind(GameButton_Close, "ClickBtn/GameButton_Close");
  Bind(NormalImage, "NormalImage");
  Bind(AtlanImage, "AtlanImage");
  Bind(ZuvevuvImage, "ZuvevuvImage");
  Bind(SummonS4Image, "SummonS4Image");
  Bind(SummonS5Image, "SummonS5Image");
  Bind(SummonSpecialGemImage, "SummonSpecialGemImage");
  Bind(RalutionImage, "PropertyUI/Obj/RalutionImage");
  Bind(TitleText, "PropertyUI/Obj/TitleText");
  Bind(NameText, "PropertyUI/Obj/NameText");
  Bind(BonusText, "PropertyUI/Obj/BonusText");
  Bind(UIAnimation, "PropertyUI/Obj");
  Bind(StarList, "PropertyUI/Obj/StarObj");

  OnClick(ClickBtn, &Window_SummonShow::OnClickNext);
  OnClick(GameButton_Close, &Window_SummonShow::OnClickNext_All);
  AtlanImage->GetNode().SetActive(false);
  ZuvevuvImage->GetNode().SetActive(false);
  // Runs last in OnInit, so a subclass has its effect names and height in place before OnOpen
  // reads them. The call reaches the subclass because the object is fully constructed by now.
  OnOverrideData();
}

// Gives the gate picture to the background of the current summon type; OnOpen decides which
// background is visible. Types without a case leave the sprites as they are.
void Window_SummonShow::OnData() {
  HOTFIX(this);
  ReturnColorEffects();
  const auto gate = [](const Ref<Image>& image, std::string_view name) {
    ExtendUtils::SetSprite(image, IconType::Summon_Gate, name);
  };
  using enum SummonTypeEnum;
  switch (SummonModel::Instance().CurSummonType) {
    case Atlan_Rurozuvi: gate(AtlanImage, "summon_gate_vahalla"); break;
    case Zuvevuv_S3: gate(ZuvevuvImage, "summon_gate_S3"); break;
    case SummonS4: gate(SummonS4Image, "summon_gate_S4"); break;
    case SummonS5: gate(SummonS5Image, "summon_gate_S5"); break;
    case GemVeins: gate(SummonSpecialGemImage, "summon_gate_gem"); break;
    default: break;
  }
}

void Window_SummonShow::OnOpen() {
  HOTFIX(this);
  _isFirstOpen = true;
  SoundManager& sound = SoundManager::Instance();
  sound.StopMusic();
  sound.PlaySound(kOpenSound);
  // This wait belongs to the window, so a tap that calls StopDelays within the first 0.75 seconds
  // drops the sound too. Once it is playing, PlayBaoSound stops it at the burst.
  SetTimeout([] { SoundManager::Instance().PlaySound(kRisingSound); }, kRisingSoundDelay);

  using enum SummonTypeEnum;
  const SummonTypeEnum kind = SummonModel::Instance().CurSummonType;
  const Ref<Image> backgrounds[] = {NormalImage,   AtlanImage,    ZuvevuvImage,
                                    SummonS4Image, SummonS5Image, SummonSpecialGemImage};
  const Ref<Image> shown = kind == Atlan_Rurozuvi ? AtlanImage
                           : kind == Zuvevuv_S3   ? ZuvevuvImage
                           : kind == SummonS4     ? SummonS4Image
                           : kind == SummonS5     ? SummonS5Image
                           : kind == GemVeins     ? SummonSpecialGemImage
                                                  : NormalImage;
  // Sets all six on each opening, so the background of an earlier summon type does not stay
  // visible.
  for (const Ref<Image>& each : backgrounds) each->GetNode().SetActive(each == shown);

  // With these flags down a tap does nothing until StartLoadCardSkeleton raises isCanJump.
  isJump = isCanJump = isCanJumpEnd = false;
  ClickBtn->SetActive(true);
  // In a tutorial the guide covers the screen until the result list's button is there to point
  // at; "tap to go on" holds in the tutorial as well.
  GuideFacts::Instance().LetThrough(ClickBtn);
  WindowManager::HideWindow(WindowType::Window_SummonInfo);
  curShowIndex = 0;
  ExtendUtils::SetAnchorPositionY(EffectPos, effectPosition_Y);

  // Taken from the pool once per opening and then just switched on and off between entries.
  // OnClose empties the handle, so the next opening takes one anew.
  if (!StarEffectObj) {
    StarEffectObj = PoolInstantiater::GetPoolObject(effectUISummonBegin,
                                                    {.orderlayer = 20, .parent = EffectPos});
    if (StarEffectObj) NeedUnload().AddUnloadPoolSceneObject(StarEffectObj);
  }
  if (StarEffectObj) StarEffectObj->SetActive(true);

  HideAreas();
  BonusText->GetNode().SetActive(false);
  UIAnimation->SetActive(false);
  LoadSkeletonIndex = -1;
  CurLoadSkeletonName.clear();
  StartLoadCardSkeleton(0);
  GameButton_Close->SetActive(GameConfigManager::Instance().TestPattern);
}

// Prepares the entry at curShowIndex; both callers pass that same value as index. Heroes and
// artifacts may need a download first, while troops and items leave the asset name empty and go
// straight to the timed wait.
void Window_SummonShow::StartLoadCardSkeleton(int index) {
  HOTFIX(this, index);
  if (index >= static_cast<int>(Entries().size())) return;
  CurBonusdata = Entries().at(curShowIndex);
  hasBonus = true;
  std::string asset;
  AssetType type = AssetType::Skeleton;
  if (TypeOf(CurBonusdata) == SummonBonusType::Hero) {
    if (const auto row = ConfHero::Get(CurBonusdata.getAmountType())) asset = row->card;
  } else if (TypeOf(CurBonusdata) == SummonBonusType::Artifact) {
    type = AssetType::ArtifactSkeleton;
    if (const auto row = ConfArtifacts::Get(CurBonusdata.getAmountType())) asset = row->icon;
  }
  if (!asset.empty() && NeedsDownload(type, asset)) {
    LogInfo("summon show: downloading {}", asset);
    // The index and the name together identify the load being waited for; LoadAssetCallback
    // compares both.
    LoadSkeletonIndex = curShowIndex;
    // A tap may cut the download short. OnClickNext then clears CurLoadSkeletonName, so that the
    // late result does not start the entry a second time.
    isCanJump = true;
    isCanJumpEnd = isJump = false;
    CurLoadSkeletonName = asset;
    oldTime = Clock::RealTime();
    // The leading colons are needed: inside the class the plain name means the member function,
    // not the callback type. WhileOpen ties the callback to the window being open.
    const ::LoadAssetCallback done{WhileOpen(),
                                   [this](const LoadAssetItem& item) { LoadAssetCallback(item); }};
    if (type == AssetType::Skeleton) {
      AssetItemManager_Skeleton::Instance().LoadOneAssetItemAsync(asset, done);
    } else {
      AssetItemManager_ArtifactSkeleton::Instance().LoadOneAssetItemAsync(asset, done);
    }
    return;
  }
  isJump = false;
  isCanJump = true;
  isCanJumpEnd = false;
  // The first entry waits 3.35 seconds for the opening effect, later ones 0.25 seconds.
  SetTimeout([this] { ShowPreColor(false); }, curShowIndex == 0 ? firstTime : SecondShowFirstTime);
}

void Window_SummonShow::LoadAssetCallback(const LoadAssetItem& item) {
  HOTFIX(this, item);
  if (!item.Obj) return;
  // Registered before the check for a late result, so an asset that arrives after a tap is still
  // on the unload list.
  NeedUnload().AddUnloadAssetItem(item.Obj);
  if (CurLoadSkeletonName != item.FileName || LoadSkeletonIndex != curShowIndex) return;
  const double passed = Clock::RealTime() - oldTime;
  // The download counts towards the opening wait of the first entry: if it took 1.2 seconds, 2.15
  // remain. Later entries, and a first one that took longer than 3.35 seconds, go on at once.
  if (LoadSkeletonIndex < 1 && passed < firstTime) {
    SetTimeout([this] { ShowPreColor(false); }, static_cast<float>(firstTime - passed));
    return;
  }
  ShowPreColor(false);
}

// Takes a light from the pool in the current entry's colour and registers it for unloading. The
// result is null when the pool has nothing to give, so callers test the handle before they return
// it.
Ref<Node> Window_SummonShow::TakeEffect(const std::string& name, int order) {
  HOTFIX_RETURN(this, name, order);
  const Ref<Node> effect =
      PoolInstantiater::GetPoolObject(Colour(name), {.orderlayer = order, .parent = EffectPos});
  if (!effect) return nullptr;
  effect->SetLocalPosition({0, 0});
  NeedUnload().AddUnloadPoolSceneObject(effect);
  return effect;
}

// Starts the light of the current entry. Without a jump it gathers for 1.4 seconds before the
// burst; a jump leaves the gathering out. Either way ShowOneResult follows 0.23 seconds after the
// burst begins. An index past the last entry leads to ShowEndFun instead.
void Window_SummonShow::ShowPreColor(bool jump) {
  HOTFIX(this, jump);
  CurLoadSkeletonName.clear();
  UIAnimation->SetActive(false);
  BonusText->GetNode().SetActive(false);
  if (curShowIndex >= static_cast<int>(Entries().size())) return ShowEndFun();
  CurBonusdata = Entries().at(curShowIndex);
  hasBonus = true;
  curRelution = ColourOf(CurBonusdata);
  // The last entry's figure and lights go back before new ones are taken, since the handles are
  // about to be overwritten.
  ReturnBody();
  ReturnColorEffects();
  if (jump) {
    EndEffectColorObj = TakeEffect(effectUISummonEnd, 30);
    EndEffectColorObj2 = TakeEffect(effectUISummonEndLight, 40);
    // From the burst until ShowOneResult both flags are down, so a tap in these 0.23 seconds does
    // not start the burst again.
    isCanJump = false;
    Later(ThirdTime, &Window_SummonShow::ShowOneResult);
    PlayBaoSound();
    return;
  }
  StartEffectColorObj = TakeEffect(effectUISummonGather1, 30);
  SetTimeout(
      [this] {
        // The exchange empties the member as the light is returned, so ReturnColorEffects does not
        // return it twice.
        if (StartEffectColorObj) PoolInstantiater::UnSpawn(std::exchange(StartEffectColorObj, {}));
        EndEffectColorObj = TakeEffect(effectUISummonEnd, 40);
        EndEffectColorObj2 = TakeEffect(effectUISummonEndLight, 50);
        isCanJump = false;
        Later(ThirdTime, &Window_SummonShow::ShowOneResult);
        PlayBaoSound();
      },
      SecondTime);
}

void Window_SummonShow::PlayBaoSound() {
  HOTFIX(this);
  SoundManager::Instance().StopSound(kRisingSound);
  if (curShowIndex >= static_cast<int>(Entries().size())) return;
  CurBonusdata = Entries().at(curShowIndex);
  SoundManager::Instance().PlaySound(StarsOf(CurBonusdata) >= kGrandStar ? kGrandBurstSound
                                                                         : kBurstSound);
}

// Fills in name, quality and stars, then lets the Show method for the entry's type start its
// animation. That animation's end, or the timer of a hero without a figure, calls AnimtionEndCall.
void Window_SummonShow::ShowOneResult() {
  HOTFIX(this);
  BonusText->GetNode().SetActive(false);
  UIAnimation->SetActive(true);
  if (curShowIndex < static_cast<int>(Entries().size())) {
    CurBonusdata = Entries().at(curShowIndex);
    const int sn = CurBonusdata.getAmountType();
    // Shared by heroes, troops and artifacts. With 4 stars the title is the epic one and the first
    // four star nodes light up; the range check keeps star - 1 inside qualityList. It also turns
    // RalutionImage back on, which ShowItem hides.
    const auto unit = [&](int relation, std::string_view name, int star) {
      RalutionImage->GetNode().SetActive(true);
      ExtendUtils::SetSprite(RalutionImage, IconType::BattleUIMatch, fmt::format("{}_1", relation));
      NameText->SetText(Tr(name));
      if (star >= 1 && star <= static_cast<int>(std::size(qualityList)))
        TitleText->SetText(Tr(qualityList[star - 1]));
      for (size_t i = 0; i < StarList.size(); ++i)
        StarList[i]->SetActive(static_cast<int>(i) < star);
    };
    bool shown = false;
    switch (TypeOf(CurBonusdata)) {
      case SummonBonusType::Hero:
        if (const auto row = ConfHero::Get(sn)) unit(row->relation, row->name, row->star);
        shown = ShowHero(CurBonusdata);
        break;
      case SummonBonusType::Troop:
        if (const auto row = ConfTroops::Get(sn)) unit(row->relation, row->name, row->star);
        shown = ShowTroop(CurBonusdata);
        break;
      case SummonBonusType::Artifact:
        if (const auto row = ConfArtifacts::Get(sn)) unit(row->relation, row->name, row->star);
        shown = ShowArtifact(CurBonusdata);
        break;
      case SummonBonusType::Item: shown = ShowItem(CurBonusdata); break;
      default: break;
    }
    // Returns before the increment below, because SkipEntry moves the index itself; doing both
    // would pass over an entry.
    if (!shown) return SkipEntry();
    const Ref<ClipPlayer> clip = UIAnimation->Get<ClipPlayer>();
    if (clip) {
      // Stopped and rewound first, so the clip plays from its start for each entry.
      clip->Stop();
      clip->Rewind();
      clip->Play();
    }
  }
  // From here the index names the next entry while this one is still on show. OnClickNext
  // therefore takes the type from CurBonusdata and not from the list.
  curShowIndex += 1;
  isCanJumpEnd = true;
}

void Window_SummonShow::SkipEntry() {
  HOTFIX(this);
  isCanJumpEnd = false;
  curShowIndex += 1;
  AnimtionEndCall();
}

bool Window_SummonShow::ShowHero(const msg::DBonus& entry) {
  HOTFIX_RETURN(this, entry);
  const Ptr<const ConfHero> row = ConfHero::Get(entry.getAmountType());
  if (const std::string key = BonusKey(entry.getAmountType()); !key.empty()) {
    BonusText->SetText(Tr(key));
    BonusText->GetNode().SetActive(true);
  }
  HideAreas();
  PosObj->SetActive(true);
  const std::string model = row ? row->model : std::string();
  // A hero without a figure still shows name and stars, for 2.4 seconds, with a timer in place of
  // the animation's end. Past this test row cannot be null, as a missing row gives an empty model.
  if (model.empty() || model == "-1") {
    SetTimeout([this] { AnimtionEndCall(); }, kNoBodyTime);
    return true;
  }
  heroBodyObj =
      PoolInstantiater::GetPoolSkeletonObject(model, {.orderlayer = -1, .parent = PosObj2});
  PosObj2->SetLocalPosition({row->summonPosX, row->summonPosY});
  PosObj2->SetScale({row->summonCardSize, row->summonCardSize});
  const Ref<SkeletonBody> body = heroBodyObj ? heroBodyObj->GetInChildren<SkeletonBody>() : nullptr;
  if (!body) {
    // Without a SkeletonBody there is nothing to animate, so the object goes straight back and
    // false makes ShowOneResult skip the entry.
    if (heroBodyObj) PoolInstantiater::UnSpawn(std::exchange(heroBodyObj, {}), true);
    return false;
  }
  NeedUnload().AddUnloadPoolSceneObject(heroBodyObj);
  heroBodyObj->SetLocalPosition({0, 0});
  body->SetFrozen(true);
  // The shader is set before the material is fetched, so the control receives the material as
  // ColorFill left it.
  ShaderManager::SetEffect(heroBodyObj, ShaderType::ColorFill);
  summonHeroColorControl->InitMaterial(body->GetMaterial(), body);
  summonHeroColorControl->PlayAnimation({WhileOpen(), [this] { AnimtionEndCall(); }});
  return true;
}

bool Window_SummonShow::ShowTroop(const msg::DBonus& entry) {
  HOTFIX_RETURN(this, entry);
  HideAreas();
  ItemTroop->SetActive(true);
  const Ptr<const ConfTroops> row = ConfTroops::Get(entry.getAmountType());
  for (const Ref<Image>& figure : troopImages) {
    if (row) ExtendUtils::SetSprite(figure, IconType::TroopsIcon, row->card);
  }
  const std::string_view colour = ralutionList[curRelution];
  ExtendUtils::SetSprite(troopCard, IconType::Summon, fmt::format("troop_card_{}", colour));
  for (const Ref<Image>& card : troopCards) {
    ExtendUtils::SetSprite(card, IconType::Summon, fmt::format("troop_card_small_{}", colour));
  }
  for (const Ref<Image>& frame : troopFrames) {
    ExtendUtils::SetSprite(frame, IconType::TroopsIcon, fmt::format("troop_frame_{}", colour));
  }
  // The fifth figure and its card appear just for a five-star troop; with fewer stars, or no row,
  // four figures stand. back() is the fifth in both lists, though they differ in length.
  const bool five = row && row->star == kGrandStar;
  troopImages.back()->GetNode().SetActive(five);
  troopCards.back()->GetNode().SetActive(five);
  summonTroopColorControl->PlayAnimation({WhileOpen(), [this] { AnimtionEndCall(); }});
  return true;
}

bool Window_SummonShow::ShowArtifact(const msg::DBonus& entry) {
  HOTFIX_RETURN(this, entry);
  HideAreas();
  ItemAirtfact->SetActive(true);
  const Ptr<const ConfArtifacts> row = ConfArtifacts::Get(entry.getAmountType());
  const auto skip = [this] {
    artifactImage->GetNode().SetActive(false);
    return false;
  };
  // The asset can still be absent here when a tap cut its download short. The entry is then
  // skipped instead of shown with the previous artifact's picture.
  if (!row || NeedsDownload(AssetType::ArtifactSkeleton, row->icon)) return skip();
  const auto texture = AssetItemManager_ArtifactSkeleton::Instance().GetAssetItem(row->icon);
  const auto sprite = EngineUtil::Texture2DToSprite(texture);
  if (!sprite) return skip();
  NeedUnload().AddUnloadAssetItem(Asset(texture));
  artifactImage->GetNode().SetActive(true);
  artifactImage->SetSprite(sprite);
  summonArtiColorControl->PlayAnimation({WhileOpen(), [this] { AnimtionEndCall(); }});

  // This effect is instantiated under artifactImage and not pooled, so the last one is destroyed
  // here; otherwise it would go on playing over the next artifact.
  if (ItemEffect1) ItemEffect1->Destroy();
  ItemEffect1 = {};
  if (!row->artifactImageEffect.empty() && row->star == kGrandStar) {
    if (const auto effect =
            AssetItemManager_ParticleForUI::Instance().GetAssetItem(row->artifactImageEffect)) {
      ItemEffect1 = effect->Instantiate(Ref<Node>(artifactImage->GetNode()));
      if (ItemEffect1) {
        const auto orders = ItemEffect1->GetOrAdd<ChangeRendererSortingOrderScript>();
        orders->Init();
        orders->AddOrder(kExtraEffectOrder);
      }
    }
  }
  return true;
}

bool Window_SummonShow::ShowItem(const msg::DBonus& entry) {
  HOTFIX_RETURN(this, entry);
  HideAreas();
  ItemSummonToken->SetActive(true);
  RalutionImage->GetNode().SetActive(false);
  if (const auto row = ConfItem::Get(entry.getAmountType())) {
    NameText->SetText(Tr(row->name));
    ExtendUtils::SetSprite(Image_SummonTokenIcon, IconType::Item, row->icon);
  }
  // Items have no quality or stars, so the title carries the amount.
  TitleText->SetText("x" + NumHelper::WholeNumber(entry.getAmount()));
  for (const Ref<Node>& star : StarList) star->SetActive(false);
  summonItemColorControl->PlayAnimation({WhileOpen(), [this] { AnimtionEndCall(); }});
  return true;
}

// Ends one entry and begins the next. It is reached from the animations' callbacks, the timer of a
// hero without a figure, and SkipEntry; by then curShowIndex already points at the next entry.
void Window_SummonShow::AnimtionEndCall() {
  HOTFIX(this);
  isJump = false;
  isCanJump = true;
  isCanJumpEnd = false;
  HideAreas();
  UIAnimation->SetActive(false);
  ReturnColorEffects();
  // Has to come before StartLoadCardSkeleton, whose new wait it would otherwise cancel, and the
  // show would stop there.
  StopDelays();
  if (curShowIndex >= static_cast<int>(Entries().size())) return ShowEndFun();
  if (StarEffectObj) StarEffectObj->SetActive(true);
  StartLoadCardSkeleton(curShowIndex);
}

// While an entry waits or gathers, a tap drops the pending waits and goes straight to the burst;
// while it is on show, the tap tells its control to jump. The two flags are not up together, so
// one tap does one of these.
void Window_SummonShow::OnClickNext() {
  HOTFIX(this);
  if (isCanJump) {
    CurLoadSkeletonName.clear();
    StopDelays();
    isJump = true;
    ShowPreColor(true);
  }
  if (isCanJumpEnd && hasBonus) {
    switch (TypeOf(CurBonusdata)) {
      case SummonBonusType::Hero: summonHeroColorControl->JumpAnim(); break;
      case SummonBonusType::Artifact: summonArtiColorControl->JumpAnim(); break;
      case SummonBonusType::Item: summonItemColorControl->JumpAnim(); break;
      default: summonTroopColorControl->JumpAnim(); break;
    }
  }
}

void Window_SummonShow::OnClickNext_All() {
  HOTFIX(this);
  const Ref<ClipPlayer> clip = UIAnimation->Get<ClipPlayer>();
  if (clip) clip->Stop();
  StopDelays();
  // Puts the index past the last entry, so that ShowPreColor, if OnClickNext gets to it, goes to
  // ShowEndFun instead of a burst.
  curShowIndex = static_cast<int>(Entries().size());
  OnClickNext();
  if (clip) clip->Stop();
  // Needed when OnClickNext did not lead to the end, as between burst and reveal. If it did,
  // _isFirstOpen keeps the list from opening twice.
  ShowEndFun();
}

void Window_SummonShow::ShowEndFun() {
  HOTFIX(this);
  ClickBtn->SetActive(false);
  GuideFacts::Instance().LetThrough(nullptr);
  HideAreas();
  ReturnColorEffects();
  if (StarEffectObj) StarEffectObj->SetActive(false);
  // Lets the list open once per opening of this window. ShowEndFun can run again, for instance
  // when the back key is pressed after the last entry, and then just hides things.
  if (_isFirstOpen) {
    _isFirstOpen = false;
    WindowManager::ShowWindow(WindowType::Window_SummonShowList);
    UIAnimation->SetActive(false);
  }
}

// Each Show method calls this before it turns on its own area, so one area at most is visible.
void Window_SummonShow::HideAreas() {
  HOTFIX(this);
  PosObj->SetActive(false);
  ItemTroop->SetActive(false);
  ItemSummonToken->SetActive(false);
  ItemAirtfact->SetActive(false);
}

void Window_SummonShow::ReturnColorEffects() {
  HOTFIX(this);
  // Goes through pointers so that the exchange empties the members themselves. A second call then
  // finds nothing to return, which lets several steps call this freely.
  for (Ref<Node>* effect : {&StartEffectColorObj, &EndEffectColorObj, &EndEffectColorObj2}) {
    if (*effect) PoolInstantiater::UnSpawn(std::exchange(*effect, {}));
  }
}

void Window_SummonShow::ReturnBody() {
  HOTFIX(this);
  // The pool only hides it; a figure shown again would stand beside the next hero.
  if (const Ref<Node> body = std::exchange(heroBodyObj, {})) PoolInstantiater::UnSpawn(body);
}

// Lights and figure go back to the pool before Dispose. The opening effect is just hidden and its
// handle dropped, as it was put on the unload list when taken.
void Window_SummonShow::OnClose() {
  HOTFIX(this);
  GuideFacts::Instance().LetThrough(nullptr);
  if (StarEffectObj) StarEffectObj->SetActive(false);
  SoundManager::Instance().StopMusic();
  SoundManager::Instance().PlayMusic(kHomeMusic);
  ReturnColorEffects();
  ReturnBody();
  StarEffectObj = {};
  Dispose();
}

// The first name has no {0} because OnOpen passes it to the pool as it stands; the other three go
// through Colour. Window_SummonShowS4 inherits these values unchanged.
void Window_SummonShowS3::OnOverrideData() {
  HOTFIX(this);
  effectUISummonBegin = "effect_ui_summon_begin_2";
  effectUISummonGather1 = "effect_ui_summon_gather1_{0}_2";
  effectUISummonEnd = "effect_ui_summon_end_{0}_2";
  effectUISummonEndLight = "effect_ui_summon_end_light_{0}_2";
  effectPosition_Y = -10;
}

void Window_SummonShowS5::OnOverrideData() {
  HOTFIX(this);
  effectUISummonBegin = "effect_ui_summon_begin_3";
  effectUISummonGather1 = "effect_ui_summon_gather1_{0}_3";
  effectUISummonEnd = "effect_ui_summon_end_{0}_3";
  effectUISummonEndLight = "effect_ui_summon_end_light_{0}_3";
  effectPosition_Y = -10;
}

// The back key acts as a tap and does not close the window, so the reveal cannot be left halfway
// by it.
void Window_SummonShow::OnBack() {
  HOTFIX(this);
  OnClickNext();
}
