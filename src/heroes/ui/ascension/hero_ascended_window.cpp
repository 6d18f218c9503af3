#include "heroes/ui/ascension/hero_ascended_window.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/loading/resource_path.h"
#include "assets/update/game_resource_id.h"
#include "common/icon_util.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_selection.h"
#include "heroes/model/sc_hero_handler.h"
#include "heroes/ui/hero_display.h"
#include "home/params.h"
#include "items/ui/item_box.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

constexpr int kGuideStep = 360003;
constexpr int kGuideMilestone = 1401;
constexpr int kHeroListLevel = 1;
// The rank marks that are lit follow the empty slots.
constexpr int kFirstLitMark = 4;

constexpr Vec2 kOldTeamCostTip{-160, 125};
constexpr Vec2 kNewTeamCostTip{210, 125};
constexpr Vec2 kOldSkillTip{-200, -172};
constexpr Vec2 kNewSkillTip{160, -172};
constexpr Vec2 kFoodTipOffset{0.4F, -0.8F};
constexpr Vec2 kEffectPlace{0, -100};

constexpr char kOld[] = "Rect_OldHeroInfo/";
constexpr char kNew[] = "Rect_NewHeroInfo/";

std::string In(std::string_view panel, std::string_view path) {
  return std::string(panel) + std::string(path);
}

}  // namespace

void Window_HeroAscendedScript::OnInit() {
  Bind(GameButton_Ascend, "GameButton_Ascend");
  Child<GameButton>("Rect_Top/Rect_Tok")->IsPlayAnim = false;
  OnClick("Rect_Top/gameButton_Close", &Window_HeroAscendedScript::closeUI);
  OnClick("GameButton_Ascend", &Window_HeroAscendedScript::heroUpgradeRank);
  OnClick("Rect_AscendItem", &Window_HeroAscendedScript::heroAscendByItem);
  OnClick(In(kOld, "Image_Bg/Image_TeamCost"), [] {
    TipManager::ShowBigCommonTip(Tr("ui_tips_title_TeamCost"), Tr("ui_tips_content_TeamCost"),
                                 kOldTeamCostTip);
  });
  OnClick(In(kNew, "Image_Bg/Image_TeamCost"), [] {
    TipManager::ShowBigCommonTip(Tr("ui_tips_title_TeamCost"), Tr("ui_tips_content_TeamCost"),
                                 kNewTeamCostTip);
  });
  OnClick(In(kOld, "Image_Bg/Image_SpecialSkill"),
          [this] { ShowSkillTip(param.HeroData->Dhero->getSkillLevel(), kOldSkillTip); });
  OnClick(In(kNew, "Image_Bg/Image_SpecialSkill"),
          [this] { ShowSkillTip(preview_.skill_level, kNewSkillTip); });
  OnClick("Rect_Top/Rect_Tok", [this] {
    TipManager::ShowCommonTip(
        Tr("ui_tips_title_Food"),
        Tr("ui_tips_content_Food", NumHelper::ToNumberString(PlayerModel::Instance().Max_Food())),
        Child("Rect_Top/Rect_Tok")->WorldPosition() + kFoodTipOffset);
  });
}

void Window_HeroAscendedScript::OnData() {
  const Param& given = DataAs<Param>();
  if (!given.HeroData || !given.HeroData->ConfHero) {
    throw std::invalid_argument("The ascension window needs a hero that has a table row");
  }
  HeroSelection::Instance().IsNormalAscended = false;
  itemData = FirstAscensionItem();
  // Shown anew while open, as after a visit to the shop, it shows the hero that it was given.
  if (IsOpen()) ShowHero();
}

void Window_HeroAscendedScript::ShowHero() {
  HeroSelection::Instance().ascension.ReqBaseDatas.clear();
  skill_tip_ = {};
  param = DataAs<Param>();
  initUI();
}

void Window_HeroAscendedScript::OnOpen() {
  ShowHero();
  GuideManager::Instance().Add(kGuideStep, Child("GameButton_Ascend"));
  WindowManager::HideWindow(WindowType::WINDOW_HEROINFO);
}

void Window_HeroAscendedScript::initUI() {
  const ConfHero& row = *param.HeroData->ConfHero;
  preview_ = PreviewAscension(*param.HeroData);
  if (!preview_.row) {
    throw std::invalid_argument(Format("Hero {0} has no ascension from rank {1}", row.sn,
                                       param.HeroData->Dhero->getRank()));
  }
  initToken();
  Child<Label>("Text_Info")->SetText(Tr("UI_Window_HeroAscension_05", preview_.level_needed));

  const bool by_item = !GuideManager::Instance().IsGuide() &&
                       ApplicationModel::Instance().HeroAscendedByItemSwitch();
  Child("Rect_AscendItem")->SetActive(by_item);
  if (by_item) {
    Child<Label>("Rect_AscendItem/Text_ItemNum")
        ->SetText(itemData ? Format("<color=#45E34E>{0}</color>/{1}", itemData->Num, 1)
                           : Format("<color=#F65356>{0}</color>/{1}", 0, 1));
  }
  initOld();
  initNew();
  Child("Image_Bottom/Rect_ItemBox")->DestroyChildren();
  initItemBox();
  setIsCanUp();
}

void Window_HeroAscendedScript::initToken() {
  const PlayerModel& player = PlayerModel::Instance();
  haveTok = static_cast<int>(player.Food());
  Child<Label>("Rect_Top/Rect_Tok/Image_TokBg/Text_TokNum")->SetText(player.GetTokText("Food"));
  SetIcon(Child<Image>("Rect_Top/Rect_Tok/Image_Tok"), IconType::Token, "icon_resource_food",
          &NeedUnload());
  const int64_t capacity = player.Max_Food();
  Child<Slider>("Rect_Top/Rect_Tok/Image_TokBg/Slider_SliderFood")
      ->SetValueSilently(capacity > 0 ? static_cast<float>(haveTok) / static_cast<float>(capacity)
                                      : 0);
}

void Window_HeroAscendedScript::ShowPanel(std::string_view panel, int rank_marks) {
  const HeroData& hero = *param.HeroData;
  const ConfHero& row = *hero.ConfHero;
  Child<HeroDisplayHandle>(In(panel, "Image_HeroBody/Figure"))->SetData(hero.ConfHero);
  Child<HeroDisplayHandle>(In(panel, "Image_HeroBody/Figure"))->SetSkeletonFreeze(true);
  Child<Label>(In(panel, "Rect_HeroInfo/Text_HeroName"))->SetText(Tr(row.name));

  const auto skill = ConfSkill::Get(row.specialSkill);
  const Ref<Image> icon = Child<Image>(In(panel, "Image_Bg/Image_SpecialSkill"));
  if (skill) IconUtil::SetHeroSkillIcon(icon, skill->icon);
  NeedUnload().AddUnloadSprite(IconType::HeroSkillIcon);
  if (const auto element = ConfRelation::Get(row.relation)) {
    Child<Image>(In(panel, "Image_Bg/Image_SpecialSkill/Image_SkillBg"))
        ->SetTint(TextUtil::GetColorFromHtml(element->troopFrameColor));
  }

  int stars = row.star;
  for (const Ref<Node>& star : Child(In(panel, "Rect_HeroInfo/Rect_Stars"))->Children()) {
    star->SetActive(stars-- > 0);
  }
  const std::vector<Ref<Node>> marks =
      Child(In(panel, "Rect_HeroInfo/Rect_Rank/Image_RankBg"))->Children();
  for (size_t i = 0; i < marks.size(); ++i) {
    const int index = static_cast<int>(i);
    marks[i]->SetActive(index < row.maxTitle ||
                        (index >= kFirstLitMark && index < kFirstLitMark + rank_marks));
  }
}

void Window_HeroAscendedScript::initOld() {
  const HeroData& hero = *param.HeroData;
  ShowPanel(kOld, hero.Dhero->getRank());
  Child<Label>(In(kOld, "Rect_HeroInfo/Text_HeroLevel"))
      ->SetText(Tr("UI_Window_HeroAscension_02", hero.HeroLevel));
  Child<Label>(In(kOld, "Image_Bg/Image_Attack/Text_Attack"))->SetText(std::to_string(hero.Attack));
  Child<Label>(In(kOld, "Image_Bg/Image_Defence/Text_Defence"))
      ->SetText(std::to_string(hero.Defence));
  Child<Label>(In(kOld, "Image_Bg/Image_Hp/Text_Hp"))->SetText(std::to_string(hero.Hp));
  Child<Label>(In(kOld, "Image_Bg/Image_SpecialSkill/Image_SpecialSkillBg/Text_SpecialSkillLevel"))
      ->SetText(std::to_string(hero.Dhero->getSkillLevel()));
  Child<Label>(In(kOld, "Image_Bg/Image_TeamCost/Text_TeamCost"))
      ->SetText(std::to_string(hero.ConfHero->teamCost));
}

void Window_HeroAscendedScript::initNew() {
  const HeroData& hero = *param.HeroData;
  ShowPanel(kNew, hero.Dhero->getRank() + 1);
  Child<Label>(In(kNew, "Rect_HeroInfo/Text_HeroLevel"))
      ->SetText(Tr("UI_Window_HeroAscension_02", 1));

  const std::pair<const char*, int> figures[] = {
      {"Image_Bg/Image_Attack/Text_Attack", preview_.stats.attack},
      {"Image_Bg/Image_Defence/Text_Defence", preview_.stats.defence},
      {"Image_Bg/Image_Hp/Text_Hp", preview_.stats.hp},
      {"Image_Bg/Image_SpecialSkill/Image_SpecialSkillBg/Text_SpecialSkillLevel",
       preview_.skill_level},
      {"Image_Bg/Image_TeamCost/Text_TeamCost", preview_.team_cost},
  };
  for (const auto& [path, value] : figures) {
    Child<Label>(In(kNew, path))->SetText(std::to_string(value));
  }
  const std::pair<const char*, int> gains[] = {
      {"Image_Bg/Image_Attack/Text_AddAtt", preview_.gain.attack},
      {"Image_Bg/Image_Defence/Text_AddDef", preview_.gain.defence},
      {"Image_Bg/Image_Hp/Text_AddHp", preview_.gain.hp},
  };
  for (const auto& [path, value] : gains) {
    Child<Label>(In(kNew, path))->SetText(Tr("UI_Window_HeroLevelUp_12", value));
  }

  const Ref<Node> effect = Child(In(kNew, "Image_Bg/Rect_SkillTexiao"));
  effect->SetActive(preview_.skill_level > hero.Dhero->getSkillLevel());
  const Ref<Node> light = Child(In(kNew, "Image_HeroBody/Rect_Effect"));
  for (const Ref<Node>& holder : {light, effect}) holder->DestroyChildren();
  const Asset glow = AssetResourceManager::SyncLoadTemplate(
      ResourcePath::GetEffectForUIPath(HeroModel::GetEffectName(hero.ConfHero->relation)));
  NeedUnload().AddUnloadTemplate(glow);
  if (const Ref<Node> copy = Instantiate(glow, light)) copy->SetLocalPosition(kEffectPlace);
  Instantiate(glow, effect);

  if (const auto skill = ConfSkill::Get(hero.ConfHero->specialSkill)) {
    skill_tip_ = GrowthSkillTipOf(*skill);
  }
}

void Window_HeroAscendedScript::initItemBox() {
  std::vector<ReqBaseData>& costs = HeroSelection::Instance().ascension.ReqBaseDatas;
  costs = AscensionCosts(*preview_.row, &isItemEnough);
  const Ref<Node> holder = Child("Image_Bottom/Rect_ItemBox");
  for (size_t i = 0; i < costs.size(); ++i) {
    const Ref<ItemBoxScript> box = ItemBoxScript::GetItem(holder);
    box->Init(costs[i], i == 0 ? ShowTextType::ShowNeed : ShowTextType::ShowHaveAndNeed);
    box->GetNode().SetActive(true);
  }
}

void Window_HeroAscendedScript::setIsCanUp() {
  const int level = param.HeroData->HeroLevel;
  Child("Text_Info")->SetActive(level < preview_.row->upgradeLevel);
  isCanUpgradeRankByItem = level >= preview_.row->upgradeLevel;
  isCanUpgradeRank = isItemEnough && isCanUpgradeRankByItem;
  GameButton_Ascend->SetButtonEnable(isCanUpgradeRank || GuideManager::Instance().IsGuide());
}

void Window_HeroAscendedScript::ShowSkillTip(int level, Vec2 position) {
  const auto skill = ConfSkill::Get(param.HeroData->ConfHero->specialSkill);
  if (!skill) return;
  if (skill_tip_.NeedsBigTip()) {
    TipManager::ShowBigSkillTip(Tr(skill->name), skill_tip_.impacts, level, position, false,
                                param.HeroData);
  } else {
    TipManager::ShowSmallSkillTip(Tr(skill->name), skill_tip_.impacts, level, position,
                                  param.HeroData);
  }
}

void Window_HeroAscendedScript::closeUI() {
  Close();
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
}

void Window_HeroAscendedScript::heroUpgradeRank() {
  HeroSelection::Instance().IsNormalAscended = true;
  const int hero_id = param.HeroData->ID;
  if (!isCanUpgradeRank) {
    // Only the tutorial can press the button then, and it pays nothing.
    if (!GuideManager::Instance().IsGuide() || IsUseLocalData()) return;
    GuideManager::SetGuideSpecialId(kGuideMilestone);
    return SendUpgradeRank(hero_id);
  }
  const int food = preview_.row->upgradeFood;
  if (haveTok < food) {
    const int lack = food - haveTok;
    const PlayerModel& player = PlayerModel::Instance();
    WindowManager::ShowWindow(
        WindowType::Window_TwiceTokenConfirmForConstrust,
        PayWithItemsParam{
            .ConfGameResourceSn = GameResourceID::FOOD,
            .NeedGemNum = PlayerModel::GetLackTokForGem(lack, player.TableFood),
            .NeedTokenNum = food,
            .LackTokenNum = lack,
            .ac2 = {this, [this] { showThis(); }},
            .Callback = {this, [this](const ItemUses& items) { cSExchangeFunc(items); }}});
    return;
  }
  if (!IsUseLocalData()) SendUpgradeRank(hero_id);
}

bool Window_HeroAscendedScript::IsUseLocalData() {
  // TODO(guide): when GuideOfflineManager's IsUseLocalData holds, answer with
  // SCHeroHandler::SCHeroUpgradeRankSucceed of AscendedLocally(*param.HeroData->Dhero).
  return false;
}

void Window_HeroAscendedScript::heroAscendByItem() {
  if (!ApplicationModel::Instance().HeroAscendedByItemSwitch()) return;
  if (!itemData) return TipManager::ShowErrorTip("promote_item_des3");
  if (!isCanUpgradeRankByItem) return TipManager::ShowErrorTip("promote_item_des");
  WindowManager::ShowWindow(WindowType::Window_HeroAscendedByItem,
                            HeroAscendedByItemParam{false, param.HeroData, itemData});
}

void Window_HeroAscendedScript::cSExchangeFunc(const ItemUses& listUseItems) {
  SendUpgradeRankWithExchange(param.HeroData->ID, listUseItems);
}

void Window_HeroAscendedScript::showThis() {
  WindowManager::ShowWindow(WindowType::Window_HeroAscended, Param{param.HeroData});
}

void Window_HeroAscendedScript::OnClose() {
  GuideManager::Instance().Remove(kGuideStep);
  for (const char* panel : {kOld, kNew}) {
    Child<HeroDisplayHandle>(In(panel, "Image_HeroBody/Figure"))->Dispose();
  }
  Child(In(kNew, "Image_HeroBody/Rect_Effect"))->DestroyChildren();
  Child(In(kNew, "Image_Bg/Rect_SkillTexiao"))->DestroyChildren();
  OnCloseClearRes();
}
