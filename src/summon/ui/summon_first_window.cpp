/*
 * Fills the window that recommends one pool. Opening asks SummonModel for the pool's row and
 * closes again when there is none; otherwise the row's mutex picks the frame, stars and
 * background, and its unit, an artifact or a hero, supplies the name, star count and element
 * colours. An artifact's large picture and the work on a hero's skeleton wait for callbacks that
 * are tied to the window being open. Dictionaries and assets are noted through NeedUnload as they
 * are used, and closing destroys the skeleton before it calls OnCloseClearRes.
 */
#include "summon/ui/summon_first_window.h"

#include "assets/items/asset_item_managers.h"
#include "assets/items/load_asset_item.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_summon_groups.h"
#include "core/language_manager.h"
#include "engine/animation/skeleton_body.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/ui/hero_display.h"
#include "script/hot_fix.h"
#include "summon/model/summon_model.h"
#include "summon/params.h"
#include "summon/ui/summon_art.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "util/engine_util.h"
#include "util/extend_utils.h"
#include "util/text_util.h"

namespace {

using enum SummonTypeEnum;

constexpr float kFrameGlowAlpha = 80 / 255.0F;
constexpr float kBackGlowAlpha = 100 / 255.0F;

// The frame, stars and background that each kind of pool shows; the last is every other kind.
struct KindArt {
  SummonTypeEnum kind;
  const char* frame;
  const char* stars;
  const char* background;  // Empty: none.
};
// The None row must stay last, because ArtOf falls back on the last row. Artifact and None share a
// frame and stars, so OnOpen hides everything in this table before it shows the chosen art.
constexpr KindArt kArts[] = {
    {Atlan_Rurozuvi, "BgKuangAtlanImage", "StarAtlanObj", ""},
    {Artifact, "BgKuangImage", "StarObj", ""},
    {Tavern_S2, "BgKuangTavernImage", "StarTavernObj", "Image_TavernBg"},
    {Zuvevuv_S3, "BgKuangZuvevuvImage", "StarZuvevuvObj", "Image_ZuvevuvBg"},
    {RadodivTower, "BgKuangRadodivImage", "StarRadodivObj", "Image_RadodivBg"},
    {SummonS5, "BgKuangDreamImage", "StarDreamObj", "Image_DreamBg"},
    {GemVeins, "BgKuangSpecialGemImage", "StarSpecialGemObj", "Image_SpecialGemBg"},
    {None, "BgKuangImage", "StarObj", ""},
};

// By element: the label's top and bottom, then the upper title's.
struct TitleColours {
  const char* top;
  const char* bottom;
  const char* up_top;
  const char* up_bottom;
};
// The first row belongs to relation 1. Relation 6 has no row and gets plain white in ShowTitle. A
// new row also needs a TitleDi label in the window, since OnInit looks one up for each row.
constexpr TitleColours kTitleColours[] = {
    {"#fec0c0", "#912424", "#ff6b6b", "#f43131"}, {"#d8ffb6", "#1d5208", "#65ff47", "#3fb017"},
    {"#b6f0ff", "#113e91", "#42a8ff", "#1f6dee"}, {"#f8a9ff", "#7a1191", "#ea5eff", "#b924ff"},
    {"#FFFEB6", "#FFE688", "#F4DA28", "#F1B22B"},
};

const KindArt& ArtOf(int mutex) {
  for (const KindArt& art : kArts) {
    if (static_cast<int>(art.kind) == mutex) return art;
  }
  return kArts[std::size(kArts) - 1];
}

}  // namespace

// "A|b" gives "A" and "b", "A|b|c" gives "A" and "b|c", and both "|b" and "b" give two empty
// strings. OnOpen takes an empty first part to mean that the cell names no picture.
std::pair<std::string, std::string> Window_SummonFirst::SplitPicture(const std::string& cell) {
  HOTFIX_RETURN(nullptr, cell);
  const size_t bar = cell.find('|');
  if (bar == std::string::npos || bar == 0) return {};
  return {cell.substr(0, bar), cell.substr(bar + 1)};
}

void Window_SummonFirst::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Image_Bg22, "EffectObj/Image_Bg22");
  Bind(Image_Bg1, "EffectObj/Image_Bg1");
  Bind(Image_Bg12, "EffectObj/Image_Bg12");
  Bind(Image_Bg2, "EffectObj/Image_Bg2");
  Bind(HeroBodyPos, "HeroBodyMask/GPos/HeroBodyPos");
  Bind(Image_body, "HeroBodyMask/Image_Icon");
  Bind(heroDisplayHandlePool, "HeroBodyMask/GPos/HeroBodyPos/Image_Body");
  Bind(RalutionImage, "RalutionImage");
  Bind(TitleUpText, "TitleUpText");
  Bind(NameText, "NameText");
  Bind(DescText, "DescText");
  // The list is built in the order of kTitleColours, from TitleDi1Text to TitleDi5Text, so that
  // relation - 1 is the index into both.
  TitleTexts.clear();
  for (int i = 1; i <= static_cast<int>(std::size(kTitleColours)); ++i)
    TitleTexts.push_back(Child<Label>(Format("TitleDi{0}Text", i)));
  OnClick("GameButton_Close", [this] { WindowManager::HideWindow(Id()); });
  OnClick("GameButton_Ok", [this] {
    WindowManager::HideWindow(Id());
    WindowManager::ShowWindow(WindowType::Window_Summon, SummonHubParam{.IsHomeScreenEnter = true});
  });
}

void Window_SummonFirst::ShowArt(const std::string& dictionary, const std::string& sprite,
                                 const Ref<Image>& image) {
  HOTFIX(this, dictionary, sprite, image);
  if (dictionary.empty() || sprite.empty()) return;
  const auto type = IconTypeNamed(dictionary);
  if (!type) return;  // A dictionary that does not load changes nothing.
  if (const auto picture = FindSummonIcon(*type, sprite)) {
    image->SetSprite(picture);
    // The dictionary is noted for unloading only when a sprite was taken from it.
    NeedUnload().AddUnloadSprite(*type);
  }
}

void Window_SummonFirst::OnOpen() {
  HOTFIX(this);
  Ptr<const ConfSummonGroups> row;
  if (!SummonModel::Instance().TryGetSummonFirstData(row)) {
    // Nothing to recommend before the pools are known.
    return Close();
  }
  if (auto [dictionary, sprite] = SplitPicture(row->recommendBg); !dictionary.empty()) {
    mImageBgIconType = dictionary;
    mImageBgName = sprite;
  }
  if (auto [dictionary, sprite] = SplitPicture(row->recommendFrame); !dictionary.empty()) {
    mImageFrameIconType = dictionary;
    mImageFrameName = sprite;
  }
  Image_body->GetNode().SetActive(false);
  HeroBodyPos->Parent()->SetActive(true);
  // The art of all kinds goes off first, as an earlier opening may have shown another kind.
  for (const KindArt& art : kArts) {
    Child(art.frame)->SetActive(false);
    Child(art.stars)->SetActive(false);
    if (*art.background) Child(art.background)->SetActive(false);
  }
  const KindArt& art = ArtOf(row->mutex);
  Child(art.frame)->SetActive(true);
  Child(art.stars)->SetActive(true);
  ShowArt(mImageFrameIconType, mImageFrameName, Child<Image>(art.frame));
  if (*art.background) {
    Child(art.background)->SetActive(true);
    ShowArt(mImageBgIconType, mImageBgName, Child<Image>(art.background));
  }

  const bool artifact = row->mutex == static_cast<int>(Artifact);
  // True for each mutex that kArts does not name, not just for None itself.
  const bool plain = art.kind == None;
  // Kinds without art of their own recommend their first featured hero, or 0 when the list is
  // empty; the others use recommendHero, which is an artifact's number for the Artifact kind.
  const int unit =
      plain ? (row->featureHeroId.empty() ? 0 : row->featureHeroId.front()) : row->recommendHero;
  const Ptr<const ConfArtifacts> artifact_row = artifact ? ConfArtifacts::Get(unit) : nullptr;
  const Ptr<const ConfHero> hero = artifact ? nullptr : ConfHero::Get(unit);
  if (!artifact_row && !hero) return;
  const std::string name = Tr(artifact_row ? artifact_row->name : hero->name);
  const int relation = artifact_row ? artifact_row->relation : hero->relation;
  NameText->SetText(name);
  const int star = artifact_row ? artifact_row->star : hero->star;
  const auto& stars = Child(art.stars)->Children();
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) stars.at(i)->SetActive(i < star);

  if (const Ptr<const ConfRelation> colours = ConfRelation::Get(relation)) {
    colorCardFrame = TextUtil::GetColorFromHtml(colours->cardFrameColor);
    Image_Bg2->SetTint(colorCardFrame);
    Image_Bg22->SetTint(colorCardFrame.WithAlpha(kFrameGlowAlpha));
    // The same member now takes the second colour, so after this block it holds cardBgColor, not
    // cardFrameColor.
    colorCardFrame = TextUtil::GetColorFromHtml(colours->cardBgColor);
    Image_Bg1->SetTint(colorCardFrame);
    Image_Bg12->SetTint(colorCardFrame.WithAlpha(kBackGlowAlpha));
  }
  // Relation 3 asks for the sprite "3_1".
  ExtendUtils::SetSprite(RalutionImage, IconType::BattleUIMatch, Format("{0}_1", relation));
  NeedUnload().AddUnloadSprite(IconType::BattleUIMatch);

  // The hero's body area and Image_body exclude each other. An artifact shows its small icon at
  // once and swaps in the large picture when that has loaded; if the load gives no object, the
  // small icon stays.
  if (artifact_row) {
    HeroBodyPos->Parent()->SetActive(false);
    Image_body->GetNode().SetActive(true);
    ExtendUtils::SetSprite(Image_body, IconType::ArtifactIcon, artifact_row->smallIcon);
    NeedUnload().AddUnloadSprite(IconType::ArtifactIcon);
    loadResName = artifact_row->icon;
    AssetItemManager_ArtifactSkeleton::Instance().LoadOneAssetItemAsync(
        loadResName,
        {WhileOpen(), [this](const LoadAssetItem& item) {
           // The window may by now wait for another picture; comparing with loadResName drops the
           // late one.
           if (!item.Obj || item.FileName != loadResName) return;
           if (const auto sprite = EngineUtil::Texture2DToSprite(item.Obj.As<Texture>()))
             Image_body->SetSprite(sprite);
           NeedUnload().AddUnloadAssetItem(item.Obj);
         }});
  } else {
    // The skeleton is looked up inside the callback, once the display reports back; a body without
    // a SkeletonBody is passed over.
    heroDisplayHandlePool->SetData(
        hero, {WhileOpen(), [this] {
                 if (const Ref<Node> body = heroDisplayHandlePool->skeletonObj) {
                   if (const auto skeleton = body->GetInChildren<SkeletonBody>())
                     skeleton->SetFrozen(false);
                 }
               }});
    HeroBodyPos->SetScale(hero->cardSize);
    HeroBodyPos->SetLocalPosition({hero->PosX, hero->PosY});
  }
  DescText->SetText(Tr(row->recommendDesc, name));
  TitleUpText->SetText(Tr(row->recommendTitle));
  ShowTitle(relation, Tr(row->recommendTitle));
}

void Window_SummonFirst::ShowTitle(int relation, const std::string& title) {
  HOTFIX(this, relation, title);
  // All the labels go off first, since an earlier opening may have left one of another element on.
  for (const Ref<Label>& label : TitleTexts) label->GetNode().SetActive(false);
  // An element without colours shows just the upper title, in white; the check also keeps relation
  // - 1 inside both lists.
  if (relation < 1 || relation > static_cast<int>(std::size(kTitleColours))) {
    TitleUpText->SetGradient(kWhite, kWhite);
    return;
  }
  const TitleColours& colours = kTitleColours[relation - 1];
  const Ref<Label>& label = TitleTexts.at(relation - 1);
  label->SetText(title);
  label->SetGradient(TextUtil::GetColorFromHtml(colours.top),
                     TextUtil::GetColorFromHtml(colours.bottom));
  label->GetNode().SetActive(true);
  TitleUpText->SetGradient(TextUtil::GetColorFromHtml(colours.up_top),
                           TextUtil::GetColorFromHtml(colours.up_bottom));
}

void Window_SummonFirst::OnClose() {
  HOTFIX(this);
  MessageQueueManager::Instance().CheckMessageQueue(WindowType::Window_SummonFirst);
  // OnOpen hands the hero to SetData anew each time, so the skeleton need not outlive the window.
  if (heroDisplayHandlePool) heroDisplayHandlePool->DestroySkeleton();
  OnCloseClearRes();
}
