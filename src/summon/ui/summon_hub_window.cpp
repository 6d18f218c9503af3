/*
 * Draws the summon hub as one virtual list: row 0 is a title card and row n the banner of pool n -
 * 1 in SummonModel. Opening draws what the model holds and, unless told not to, requests fresh
 * data; UPDATE_SUMMON_DATA then redraws through the same path, and the list asks OnGetItemByIndex
 * for its rows. A banner is filled by Init, counts its pool's time down in OnUpdate and has the
 * model request the data again when that time runs out. A tap stores the chosen pool in
 * SummonModel and asks it to reopen the summon window.
 */
#include "summon/ui/summon_hub_window.h"

#include "script/hot_fix.h"
#include "summon/ui/title_cards.h"

#include <charconv>

#include "assets/icons/icon_type.h"
#include "assets/items/asset_item_managers.h"
#include "assets/items/load_asset_item.h"
#include "assets/pools/pool_instantiater.h"
#include "assets/update/version_compatibility_model.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_month_hero.h"
#include "config/tables/conf_summon_groups.h"
#include "config/tables/conf_year_hero.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/event_helper.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "guide/offline/guide_offline_manager.h"
#include "heroes/ui/hero_display.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "shop/params.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/red_dot_type.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/engine_util.h"
#include "util/extend_utils.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

using enum SummonTypeEnum;

// The first two steps point at the banner of the Common pool, the third at that of the Hero pool.
// SummonListItem::Init registers the banners and Window_Summon::OnClose removes them.
constexpr int kCommonGuideStep = 120003;
constexpr int kCommonGuideStep2 = 1051003;
constexpr int kHeroGuideStep = 160003;
// OnUpdate takes 1000 milliseconds off a pool's left time for each such step, so the two values
// must change together.
constexpr double kTimerStep = 1.0;
constexpr int kLabelSteps = 31;  // The label is written again every so many timer steps.
constexpr int kArtifactFeaturePriority = 700;
constexpr int kEpicHeroPriority = 300;
// Element pools count from here: 40001 to 40005 get the lights 1 to 5 in ShowBadges.
constexpr int kFirstElementSn = 40000;
constexpr int kElementPools = 5;
constexpr int kEffectDelayFrames = 3;
constexpr Vec2 kFreeBadgeAt{-376, 176};
constexpr Vec2 kFreeBadgeAtPlain{-374, 169};
constexpr float kStripY = -8;
constexpr float kStripYTall = -13;  // For scripts whose glyphs stand taller.
constexpr Vec2 kGemTipShift{-0.4F, -0.7F};

// The order must match enum Frame, whose values index frames_, and there must be kFrameCount
// names, since Describe reads that many.
constexpr std::string_view kFrameNames[] = {
    "ColorKuangImage",        "MythColorKuangImage",        "AtlanColorKuangImage",
    "TavernColorKuangImage",  "NewWorldColorKuangImage",    "BalanceBattleColorFrameImage",
    "MysteryColorFrameImage", "SuperElementColorFrameImage"};
enum Frame { kPlain, kMyth, kAtlan, kTavern, kNewWorld, kBalanceBattle, kMystery, kSuperElement };

SummonTypeEnum KindOf(const ConfSummonGroups& row) { return SummonTypeEnum(row.mutex); }

bool HoldsTokens(const ConfSummonGroups& row) {
  // The first test matters for a pool whose tokenCnt is 0, where 0 >= 0 would count as enough.
  // With a tokenCnt of 10, 9 tokens are too few and 10 will do.
  const int held = ItemModel::Instance().GetNumByID(row.tokenSn);
  return held > 0 && held >= row.tokenCnt;
}

// Pools of some kinds are listed only while the server lets them open.
bool Listed(const ConfSummonGroups& row) {
  // Both the rows and PoolTitles ask here, so a pool that is left out does not shrink the titles
  // of those shown.
  const ApplicationModel& switches = ApplicationModel::Instance();
  if (KindOf(row) == SuperElement) return switches.SuperElementSummonSwitch();
  if (KindOf(row) == LegendTroop) return switches.TroopStart5SummonSwitch();
  return true;
}

// The offline tutorial shows the pools that its resume asked for, unless none have come.
bool ShowsHeldPools() {
  return GuideOfflineManager::Instance().IsUseLocalData() && SummonModel::Instance().SummonInfo;
}

}  // namespace

// ---- The banner of a pool

void SummonListItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("MonthActiveObj", MonthActiveObj);
  fields("ColorBgImage", ColorBgImage);
  fields("PosObj", PosObj);
  fields("TroopImage", TroopImage);
  fields("SpecailObjImg", SpecailObjImg);
  frames_.resize(kFrameCount);
  for (int i = 0; i < kFrameCount; ++i) fields(kFrameNames[i], frames_[i]);
  fields("ColorTitleImage", ColorTitleImage);
  fields("TimeObj", TimeObj);
  fields("TimeBgImage", TimeBgImage);
  fields("TimeText", TimeText);
  fields("FreeObj", FreeObj);
  fields("FreeText", FreeText);
  fields("DescText", DescText);
  fields("TitleText", TitleText);
  fields("FeatureHeroName", FeatureHeroName);
  fields("heroDisplayHandlePool", heroDisplayHandlePool);
  fields("Artifact", Artifact);
  // This node may be missing, so Rect_SummonNew is tested before each use.
  fields.Optional("Rect_SummonNew", Rect_SummonNew);
  fields("RectVersionTip", RectVersionTip);
  fields("Button", Button);
}

void SummonListItem::OnCreate() {
  HOTFIX(this);
  Button->Require<GameButton>()->on_click.Add(this, &SummonListItem::OnClick);
}

// True when the pool names a version and VersionCompare answers true for it. Init then shows the
// version tip and no frame, and OnClick ignores the tap. Before Init there is no data and the
// answer is false.
bool SummonListItem::TipShowState() const {
  HOTFIX_RETURN(this);
  return data && data->versionSpecified() &&
         VersionCompatibilityModel::Instance().VersionCompare(data->getVersion());
}

void SummonListItem::Init(SummonRecord infoData, int index) {
  HOTFIX(this, infoData, index);
  // Row 0 of the list is the title card, so row 1 becomes pool 0, the number that OnClick passes
  // on.
  Index = index - 1;
  data = std::move(infoData);
  const bool too_old = TipShowState();
  RectVersionTip->SetActive(too_old);
  if (too_old) {
    for (const Ref<Image>& frame : frames_) frame->GetNode().SetActive(false);
    if (Rect_SummonNew) Rect_SummonNew->SetActive(false);
    return;
  }
  confSummonGroups = ConfSummonGroups::Get(data->getSummonSn());
  if (!confSummonGroups) return;
  const ConfSummonGroups& row = *confSummonGroups;

  const bool featured = !row.cardFeaturBg.empty();
  SpecailObjImg->GetNode().Parent()->SetActive(featured);
  FeatureHeroName->GetNode().Parent()->SetActive(featured);
  if (featured) ExtendUtils::SetSprite(SpecailObjImg, IconType::Summon, row.cardFeaturBg);
  MonthActiveObj->SetActive(false);

  ShowFrame(row);
  ShowUnit(row);
  ShowTimer(row);
  DescText->SetText(Tr(row.tip));
  TitleText->SetText(Tr(row.name));
  TitleText->SetGradient(kWhite, TextUtil::GetColorFromHtml("#" + row.fontColor));

  // The strip needs both a picture and the Harvest kind; a colorStrip on another kind is ignored.
  const bool strip = !row.colorStrip.empty() && KindOf(row) == Harvest;
  ColorTitleImage->GetNode().SetActive(strip);
  if (strip) {
    ExtendUtils::SetSprite(ColorTitleImage, IconType::Summon, row.colorStrip);
    const std::string& language = PlayerModel::Instance().LanguageSetting();
    const bool tall = language == "Chinese" || language == "Japanese";
    Node& node = ColorTitleImage->GetNode();
    node.SetPosition({node.Position().x, tall ? kStripYTall : kStripY});
  }
  ShowBadges(row);

  GuideFacts& guide = GuideFacts::Instance();
  const Ref<Node> self(GetNode());
  if (KindOf(row) == Common) {
    guide.Add(kCommonGuideStep, self);
    guide.Remove(kCommonGuideStep2);
    guide.Add(kCommonGuideStep2, self);
    guide.RefreshGuideTarget();
  } else if (KindOf(row) == Hero) {
    guide.Add(kHeroGuideStep, self);
  }
  if (Rect_SummonNew) {
    Rect_SummonNew->SetActive(SummonModel::Instance().IsSummonItemCanShowNew(row));
  }
}

// Measures with this banner's own label. The hub asks one banner and gives the result to FitTitle
// of each.
float SummonListItem::TitleScale(std::span<const std::string> titles) {
  HOTFIX_RETURN(this, titles);
  return AlikeScale(*TitleText, titles);
}

void SummonListItem::FitTitle(float scale) {
  HOTFIX(this, scale);
  const Ref<Label> title[] = {TitleText};
  FitLabelsAlike(title, scale);
}

// The cases are tried from the top: a priority of kArtifactFeaturePriority wins over the kind, and
// cardSide counts only when no earlier case fits. A SuperElement pool with priority 700 thus gets
// kAtlan, not kSuperElement.
void SummonListItem::ShowFrame(const ConfSummonGroups& row) {
  HOTFIX(this, row);
  std::optional<Frame> shown;
  const SummonTypeEnum kind = KindOf(row);
  if (row.priority == kArtifactFeaturePriority) {
    shown = kAtlan;
  } else if (kind == Tavern_S2) {
    shown = kTavern;
  } else if (kind == Zuvevuv_S3) {
    shown = row.displayType == 0 ? kNewWorld : kBalanceBattle;
  } else if (kind == RadodivTower || kind == SummonOptional) {
    shown = kMyth;
  } else if (kind == SummonMystery) {
    shown = kMystery;
  } else if (kind == SuperElement) {
    shown = kSuperElement;
  } else if (!row.cardSide.empty()) {
    shown = kPlain;
    ExtendUtils::SetSprite(frames_[kPlain], IconType::Summon, row.cardSide);
  }
  // An empty `shown` equals no Frame, so the loop then turns all the frames off, and the free
  // badge takes its place for a banner without one.
  for (int i = 0; i < kFrameCount; ++i) frames_[i]->GetNode().SetActive(shown == Frame(i));
  FreeObj->SetLocalPosition(shown ? kFreeBadgeAt : kFreeBadgeAtPlain);
}

// A pool shows a troop picture, an artifact or a hero's body. Each branch switches the other two
// off, since the row may have shown them for another pool.
void SummonListItem::ShowUnit(const ConfSummonGroups& row) {
  HOTFIX(this, row);
  Artifact->GetNode().SetActive(false);
  const SummonTypeEnum kind = KindOf(row);
  // ShowBadges makes the same test to choose the troop light, so the two must stay alike.
  if (kind == Soldier || row.mutex == 19) {
    PosObj->SetActive(false);
    TroopImage->GetNode().SetActive(true);
    ExtendUtils::SetSprite(TroopImage, IconType::Summon, row.featureTroopsImage);
    return;
  }
  // The full name is needed because the member Artifact hides the enumerator of that name here.
  if (kind == SummonTypeEnum::Artifact) {
    PosObj->SetActive(false);
    TroopImage->GetNode().SetActive(false);
    const Ptr<const ConfArtifacts> artifact =
        row.recommendHero >= 1 ? ConfArtifacts::Get(row.recommendHero) : nullptr;
    if (!artifact) return;
    FeatureHeroName->SetText(Tr(artifact->name));
    Artifact->GetNode().SetActive(true);
    ExtendUtils::SetSprite(Artifact, IconType::ArtifactIcon, artifact->smallIcon);
    loadResName = artifact->icon;
    AssetItemManager_ArtifactSkeleton::Instance().LoadOneAssetItemAsync(
        loadResName,
        {this, [this](const LoadAssetItem& item) {
           // The banner may have been given another artifact while this picture loaded; the name
           // check drops the late one.
           if (!item.Obj || item.FileName != loadResName) return;
           if (const auto sprite = EngineUtil::Texture2DToSprite(item.Obj.As<Texture>()))
             Artifact->SetSprite(sprite);
         }});
    Node& picture = Artifact->GetNode();
    picture.SetRotation(artifact->summonListCardRatote);
    picture.SetScale(artifact->summonListCardSize);
    // A 0 in either coordinate counts as no place given: (0, 50) leaves the picture where it
    // stands.
    if (artifact->summonListPosX != 0 && artifact->summonListPosY != 0) {
      picture.SetLocalPosition({artifact->summonListPosX, artifact->summonListPosY});
    }
    return;
  }
  const Ptr<const ConfHero> hero =
      row.featureHeroId.empty() ? nullptr : ConfHero::Get(row.featureHeroId.front());
  if (hero) FeatureHeroName->SetText(Tr(hero->name));
  PosObj->SetActive(true);
  TroopImage->GetNode().SetActive(false);
  if (!hero) return;
  heroDisplayHandlePool->SetData(hero);
  PosObj->SetLocalPosition({hero->summonListPosX, hero->summonListPosY});
  PosObj->SetScale(hero->summonListCardSize);
}

void SummonListItem::WriteTime(std::string_view key, int64_t milliseconds) {
  HOTFIX(this, key, milliseconds);
  // The division drops the rest, so 59999 milliseconds become 59 seconds.
  const int seconds = static_cast<int>(milliseconds / 1000);
  TimeText->SetText(Tr(key, TimeHelper::ToTimeText4(seconds)));
}

// The Common pool shows the wait for its next free summon, and only when no free one is left.
// Other pools show their left time, and no timer once that is below 1.
void SummonListItem::ShowTimer(const ConfSummonGroups& row) {
  HOTFIX(this, row);
  bool shown = false;
  if (KindOf(row) == Common) {
    SummonModel::Instance().FreeDSummonInfo = data;
    shown = data->getLeftFreeTimes() <= 0;
    if (shown) {
      WriteTime("summon_main_panel_desc_003", data->getNextFreeSummonTime());
      ExtendUtils::SetSprite(TimeBgImage, IconType::Summon, "Ui_summon_frame_003");
    }
  } else {
    shown = data->getLeftTime() >= 1;
    if (shown) {
      WriteTime("summon_main_panel_desc_002", data->getLeftTime());
      ExtendUtils::SetSprite(TimeBgImage, IconType::Summon, "Ui_summon_frame_004");
    }
  }
  TimeObj->SetActive(shown);
  TimeText->GetNode().SetActive(shown);
}

void SummonListItem::ShowBadges(const ConfSummonGroups& row) {
  HOTFIX(this, row);
  // Free summons say how many; tokens that pay for one are no free summon and say so.
  if (data->getLeftFreeTimes() >= 1) {
    FreeObj->SetActive(!GuideFacts::Instance().IsGuide());
    FreeText->SetText(FreeSummonsText(data->getLeftFreeTimes()));
  } else {
    FreeObj->SetActive(HoldsTokens(row));
    FreeText->SetText(Tr("summon_token_badge"));
  }
  // The banner's light, by the pool.
  std::string effect;
  std::string state;
  if (KindOf(row) == Soldier || row.mutex == 19) {
    effect = "summon_effect_epic_troops";
    state = "cardAni_2";
  } else if (KindOf(row) == Hero && row.priority == kEpicHeroPriority) {
    effect = "summon_effect_epic_hero";
    state = "cardAni_2";
  } else if (KindOf(row) == ElementHero && row.sn - kFirstElementSn <= kElementPools) {
    effect = fmt::format("summon_effect_elemental_{}", row.sn - kFirstElementSn);
    state = "cardAni_1";
  }
  // The old light goes back to its pool even when the new banner has none, so that a row used
  // again does not keep a foreign one. The member is emptied first and so does not point at a node
  // already given back.
  if (const Ref<Node> old = std::exchange(EffectObj, {})) PoolInstantiater::UnSpawn(old);
  if (!effect.empty()) {
    EffectObj = PoolInstantiater::GetPoolObject(
        effect, {.audoVisible = false, .parent = Ref<Node>(ColorBgImage->GetNode())});
    if (EffectObj) {
      if (const auto clip = EffectObj->Get<ClipPlayer>()) clip->Play(state);
      // The state is started while the node is active; the node then stays hidden until the
      // delayed call below shows it.
      EffectObj->SetActive(false);
    }
  }
  // The callback looks at EffectObj afresh after three frames, because another Init may have
  // replaced or removed the light by then.
  EngineUtil::DelayFrameCall(kEffectDelayFrames, this, {this, [this] {
                                                          if (EffectObj) EffectObj->SetActive(true);
                                                        }});
  ShowBackground(row);
}

void SummonListItem::ShowBackground(const ConfSummonGroups& row) {
  HOTFIX(this, row);
  // An event's background lies in a dictionary of its own, numbered by the sprite's last part.
  constexpr std::string_view kEventPrefix = "Ui_summon_list_event_bg_";
  IconObjectDictionaryName.clear();
  if (row.cardBg.starts_with(kEventPrefix)) {
    // The prefix itself contains "_", so rfind is sure to find one. "Ui_summon_list_event_bg_12"
    // leads to the dictionary "SummonMonthAddEvent_12", and an ending of "07" to number 7, without
    // the zero.
    const std::string_view number = std::string_view(row.cardBg).substr(row.cardBg.rfind('_') + 1);
    int n = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (error == std::errc() && end == number.data() + number.size()) {
      IconObjectDictionaryName = fmt::format("SummonMonthAddEvent_{}", n);
    }
  }
  // Ordinary backgrounds, and event names whose last part is not wholly a number, come from the
  // Summon dictionary.
  if (IconObjectDictionaryName.empty()) {
    return ExtendUtils::SetSprite(ColorBgImage, IconType::Summon, row.cardBg);
  }
  // A dictionary that the game does not know leaves the background as it was.
  for (int type = 0; !NameOf(IconType(type)).empty(); ++type) {
    if (NameOf(IconType(type)) == IconObjectDictionaryName) {
      return ExtendUtils::SetSprite(ColorBgImage, IconType(type), row.cardBg);
    }
  }
}

// Works once per kTimerStep, not on each frame. For the Common pool it shows or hides the timer by
// the free summons left; for other pools it counts the left time down in the record itself.
void SummonListItem::OnUpdate() {
  HOTFIX(this);
  if (!data || !confSummonGroups) return;
  const double now = Clock::RealTime();
  if (now - oldTime < kTimerStep) return;
  oldTime = now;
  if (data->getNextFreeSummonTime() < 1 && data->getLeftTime() < 1) return;
  // At 0 the label is written and the count becomes 1; it then grows by 1 a step until 31 brings
  // the next writing, so two writings lie 31 steps apart.
  const bool rewrite = frameCount == 0 || frameCount >= kLabelSteps;
  if (KindOf(*confSummonGroups) == Common) {
    if (data->getLeftFreeTimes() >= 1) {
      TimeObj->SetActive(false);
      TimeText->GetNode().SetActive(false);
      return;
    }
    TimeObj->SetActive(true);
    TimeText->GetNode().SetActive(true);
    if (rewrite) {
      WriteTime("summon_main_panel_desc_003", data->getNextFreeSummonTime());
      frameCount = 0;
    }
    ++frameCount;
    return;
  }
  if (data->getLeftTime() <= 0) {
    TimeObj->SetActive(false);
    TimeText->GetNode().SetActive(false);
    return;
  }
  data->setLeftTime(data->getLeftTime() - 1000);
  // The step that uses up the time sends one request: 1000 becomes 0 and the data is asked for.
  // After that the checks above return early until the banner gets a record with time left.
  if (data->getLeftTime() < 1) return SummonModel::Instance().RequestSummonInfo();
  TimeObj->SetActive(true);
  TimeText->GetNode().SetActive(true);
  if (rewrite) {
    WriteTime("summon_main_panel_desc_002", data->getLeftTime());
    frameCount = 0;
  }
  ++frameCount;
}

// The skeleton goes when the row is disabled; filling the row for a hero pool calls SetData again.
void SummonListItem::OnDisable() {
  HOTFIX(this);
  if (heroDisplayHandlePool) heroDisplayHandlePool->DestroySkeleton();
}

// The choice travels through SummonModel rather than as a window parameter. A banner that shows
// the version tip, or that has no configuration row, does not react.
void SummonListItem::OnClick() {
  HOTFIX(this);
  if (TipShowState() || !confSummonGroups) return;
  SummonModel& model = SummonModel::Instance();
  model.CurSummonType = KindOf(*confSummonGroups);
  model.ReopenCurrentSummonWindow(Index);
  model.IsGuid = GuideFacts::Instance().IsGuide() ? 1 : 0;
  model.CurSummonGroups = confSummonGroups;
  if (const int sn = SummonCollectSn(confSummonGroups->priority); sn != 0)
    model.CurCollectData = sn;
  model.AddToClickCache(confSummonGroups->sn);
  Notify(ApplicationCMD::MAIN_UI_BUTTON_SUMMON_NEW_MARK);
}

// ---- The hub

void Window_Summon::OnInit() {
  HOTFIX(this);
  Bind(ScrollView, "ScrollView");
  Bind(Text_GemNum, "Rect_Top/Rect_Gem/Text_GemNum");
  Bind(Rect_Gem, "Rect_Top/Rect_Gem");
  OnClick("Rect_Top/GameButton_Close", &Window_Summon::OnClickClose);
  OnClick(Rect_Gem, &Window_Summon::OnClickGem);
  OnClick("Rect_Top/Rect_Gem/GemBtn", &Window_Summon::OnClickGemShop);
}

void Window_Summon::OnData() {
  HOTFIX(this);
  // Without a parameter, param keeps its other fields from an earlier opening, so OnOpen reads
  // NoRequest only together with hasParam.
  hasParam = static_cast<bool>(Data().If<Param>());
  if (hasParam) {
    param = DataAs<Param>();
  } else {
    param.CloseAc = nullptr;
  }
}

// Listening starts before the request, so that the update it brings is heard. Until then the list
// is drawn from what the model holds, which may be the title row alone.
void Window_Summon::OnOpen() {
  HOTFIX(this);
  totalLen = 0;
  ScrollView->GetNode().SetActive(false);
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_Summon::ShowGems);
  Listen(ApplicationCMD::UPDATE_SUMMON_DATA, &Window_Summon::OnUpdateSummonData);
  ShowGems();
  // Must come before OnUpdateSummonData, which reads and clears it. Coming back from the shop with
  // NoRequest keeps the list's place when the number of rows is unchanged.
  startAfresh_ = !(hasParam && param.NoRequest);
  OnUpdateSummonData();
  if (hasParam && param.NoRequest) return;
  if (!ShowsHeldPools()) SummonModel::Instance().RequestSummonInfo();
}

void Window_Summon::ShowGems() {
  HOTFIX(this);
  Text_GemNum->SetText(NumHelper::WholeNumber(PlayerModel::Instance().Gem()));
}

void Window_Summon::OnUpdateSummonData() {
  HOTFIX(this);
  SummonModel& model = SummonModel::Instance();
  // Holds a hero's number rather than a flag; 0 means no year hero.
  _isYearHero = 0;
  if (ApplicationModel::Instance().YearHeroSummonClose()) {
    if (const auto year = ConfYearHero::Get(model.YearMonthSn())) _isYearHero = year->heroId;
  }
  ScrollView->GetNode().SetActive(true);
  // A negative scale means not measured yet; the first pool row drawn after this measures it for
  // the current titles.
  title_scale_ = -1;
  // Before any pool info the list holds the title row alone.
  const int pools = model.SummonInfo ? static_cast<int>(model.SummonInfo->getSummons().size()) : 0;
  // Five pools give 6 rows: the title at 0 and the pools at 1 to 5. Pools that Listed turns down
  // are counted too.
  totalLen = 1 + pools;
  if (!isInit) {
    isInit = true;
    ScrollView->Init(totalLen, {this, &Window_Summon::OnGetItemByIndex});
  } else if (ScrollView->Count() == totalLen && !startAfresh_) {
    ScrollView->Refresh();
  } else {
    // Also a fresh opening: the place left by an earlier visit (the tutorial's, say) is not kept.
    ScrollView->SetCount(totalLen, true);
  }
  startAfresh_ = false;
  GuideFacts& guide = GuideFacts::Instance();
  // The card that the step points at comes into view whole, and the list moves no further, so
  // that the cards above it stay whole too where the view holds them.
  if (guide.Id() == kCommonGuideStep || guide.Id() == kCommonGuideStep2) {
    // Counts on the Common pool being the last row and the Hero pool the third from the end: with
    // 6 rows these are rows 5 and 3. The lower bound of 0 below covers a list shorter than three
    // rows.
    ScrollView->ShowWhole(totalLen - 1);
  } else if (guide.Id() == kHeroGuideStep) {
    ScrollView->ShowWhole(std::max(totalLen - 3, 0));
  }
  // While the guide runs, the player cannot drag its target out of view.
  ScrollView->SetDraggable(!guide.IsGuide());
}

Ref<Node> Window_Summon::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  const SummonModel& model = SummonModel::Instance();
  const int pools = model.SummonInfo ? static_cast<int>(model.SummonInfo->getSummons().size()) : 0;
  // totalLen dates from the last update, and the model may hold fewer pools by now; the last test
  // keeps index - 1 inside the current list.
  if (index < 0 || index >= totalLen || index > pools) return nullptr;
  if (index == 0) {
    const Ptr<const ConfSummonGroups> top =
        model.TopSummonInfo ? ConfSummonGroups::Get(model.TopSummonInfo->getSummonSn()) : nullptr;
    // The order decides: an Atlan_Rurozuvi pool on top beats the year hero, and the year hero
    // beats a Tavern_S2 pool on top. The name chosen picks the row template and, further down, the
    // component that fills it, so a new name must be added in both places.
    std::string kind = "Item2";
    if (top && KindOf(*top) == Atlan_Rurozuvi) {
      kind = "ItemAtlan";
    } else if (_isYearHero > 0) {
      kind = "ItemYear";
    } else if (top && KindOf(*top) == Tavern_S2) {
      kind = "ItemTavern";
    }
    LogInfo("Window_summon============{}", kind);
    const Ref<Node> row = ScrollView->NewRow(kind);
    const int month = model.SummonInfo ? model.SummonInfo->getMonthHeroSn() : 0;
    const int top_sn = model.TopSummonInfo ? model.TopSummonInfo->getSummonSn() : 0;
    if (kind == "ItemAtlan") {
      row->Require<AtlanTitleCard>()->Init(month, top_sn, _isYearHero);
    } else if (kind == "ItemYear") {
      row->Require<YearCardObj>()->Init(month, _isYearHero);
    } else if (kind == "ItemTavern") {
      row->Require<TavernTitleCard>()->Init(month, top_sn, _isYearHero);
    } else {
      row->Require<MonthCardObj>()->Init(month);
    }
    return row;
  }
  const SummonRecord record = SummonModel::Instance().GetSummonInfo(
      model.SummonInfo->getSummons().at(index - 1).getSummonSn());
  const Ptr<const ConfSummonGroups> row = ConfSummonGroups::Get(record->getSummonSn());
  // A pool that is left out gives null instead of moving the others up, so row numbers keep
  // matching the order in SummonInfo.
  if (!row || !Listed(*row)) return nullptr;
  const Ref<SummonListItem> item = ScrollView->NewRow<SummonListItem>("Item");
  item->Init(record, index);
  // A long title is drawn at the size of the others rather than smaller than its neighbours.
  if (title_scale_ < 0) title_scale_ = item->TitleScale(PoolTitles());
  item->FitTitle(title_scale_);
  return Ref<Node>(item->GetNode());
}

std::vector<std::string> Window_Summon::PoolTitles() const {
  HOTFIX_RETURN(this);
  std::vector<std::string> titles;
  const SummonModel& model = SummonModel::Instance();
  if (!model.SummonInfo) return titles;
  for (const msg::DSummonInfo& pool : model.SummonInfo->getSummons()) {
    const Ptr<const ConfSummonGroups> row = ConfSummonGroups::Get(pool.getSummonSn());
    if (row && Listed(*row)) titles.push_back(Tr(row->name));
  }
  return titles;
}

void Window_Summon::OnClickGem() {
  HOTFIX(this);
  const Vec2 at = Rect_Gem->WorldPosition() + kGemTipShift;
  TipManager::ShowCommonTip(Tr("ui_tips_title_Gems"), Tr("ui_tips_content_Gems"), at, 0.5F);
}

void Window_Summon::OnClickGemShop() {
  HOTFIX(this);
  const bool home = param.IsHomeScreenEnter;
  // The shop may close after this window is gone, so the callback copies `home` and does not touch
  // `this`, which suits an owner that lasts forever. NoRequest reopens the hub on the data at
  // hand.
  const auto reopen = [home] {
    WindowManager::ShowWindow(WindowType::Window_Summon,
                              Param{.IsHomeScreenEnter = home, .NoRequest = true});
  };
  WindowManager::ShowWindow(
      WindowType::Window_Shop,
      ShopParam{.OpenShopType = OpenShopType::Gems, .CloseCallBack = {Owner::Forever(), reopen}});
}

void Window_Summon::OnClickClose() {
  HOTFIX(this);
  // The action is copied before the window is hidden and run last, after the red dot has got the
  // current number of free summons.
  const Action close_action = param.CloseAc;
  WindowManager::HideWindow(WindowType::Window_Summon);
  RedDotManager::Instance().SetPoint(RedDotType::Summon,
                                     SummonModel::Instance().GetFreeSummonNum());
  EventHelper::Do(close_action);
}

void Window_Summon::OnClose() {
  HOTFIX(this);
  totalLen = 0;
  GuideFacts& guide = GuideFacts::Instance();
  // The banners were registered for these steps in Init; left in place, the guide would hold on to
  // rows of a closed window.
  for (const int step : {kCommonGuideStep, kCommonGuideStep2, kHeroGuideStep}) guide.Remove(step);
  MessageQueueManager::Instance().CheckMessageQueue(WindowType::Window_Summon);
  OnCloseClearRes();
}
