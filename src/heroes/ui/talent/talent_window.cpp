/*
 * Shows one hero's talents and keeps the window in step with the bag, the player's resources and
 * the hero's record. OnData checks and stores the hero and looks up the orb; OnOpen then draws the
 * card, the tree, the info panel and the resource bar, and binds the listeners. Later talent
 * messages lead to RefreshShow, which fetches the orb and the hero again before it redraws the
 * same parts. The tree and the info panel both use the stored orb, so UpdateData has to run before
 * either of them.
 */
#include "heroes/ui/talent/talent_window.h"

#include <stdexcept>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_item.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "heroes/ui/raids_hero_item.h"
#include "heroes/ui/talent/talent_tree.h"
#include "items/model/item_model.h"
#include "items/ui/reward_face.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

// Paths of nodes below the window. They bind the taps and also serve as prefixes for the icons and
// labels inside each button, so a node renamed in the layout must be renamed here too.
constexpr char kFood[] = "Rect_Top/ResourceGroup/GameButton_Food";
constexpr char kIron[] = "Rect_Top/ResourceGroup/GameButton_Mineral";
constexpr char kGem[] = "Rect_Top/ResourceGroup/GameButton_Gem";
constexpr char kTalentItem[] = "Rect_Info/GameButton_TalentItem";
constexpr char kTalentOrb[] = "Rect_Info/GameButton_TalentOrb";
// The orb button always shows this item, whichever orb item the bag holds.
constexpr int kOrbItem = 4106;
constexpr char kOrbIcon[] = "icon_item_4106";
constexpr int kOrbCategory = 3;

// The fill of a resource bar: 250 of 1000 gives 0.25. A whole of zero or less gives an empty bar
// instead of a division by zero. A part above the whole is not cut off, so 1200 of 1000 gives 1.2.
float Share(int64_t part, int64_t whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

ItemPtr Window_Talent::FindOrbItem() {
  HOTFIX_RETURN(nullptr);
  for (const auto& [id, item] : ItemModel::Instance()) {
    // An item without a table row is passed over before its kind is asked for. The first match in
    // the model's order wins.
    if (item->ConfItem && item->Is(kOrbCategory, ItemUseType::kTalentOrb)) return item;
  }
  return nullptr;
}

void Window_Talent::OnInit() {
  HOTFIX(this);
  // Made once here and kept by the window; OnOpen and OnClose reach this same object, so it must
  // exist before either runs.
  treeLogic = std::make_shared<TalentTreeLogic>(Child("ScrollView/Viewport/Content"));
  OnClick("Rect_Top/gameButton_Close", [this] { WindowMemoryManager::HideWindow(Id()); });
  OnClick(kGem, [this] {
    ShowTip(kGem, Tr("ui_tips_title_Gems"), Tr("ui_tips_content_Gems"), {-0.7F, -0.7F});
  });
  OnClick(kFood, [this] {
    // The text is built at the tap, not when the button is bound, so it shows the storage limit of
    // that moment. The iron tip does the same.
    ShowTip(
        kFood, Tr("ui_tips_title_Food"),
        Tr("ui_tips_content_Food", NumHelper::ToNumberString(PlayerModel::Instance().Max_Food())),
        {0.7F, -0.7F});
  });
  OnClick(kIron, [this] {
    ShowTip(kIron, Tr("ui_tips_title_Iron"),
            Tr("ui_tips_content_Iron",
               NumHelper::ToNumberString(PlayerModel::Instance().Max_Mineral())),
            {0, -0.7F});
  });
  OnClick(kTalentItem, [this] {
    TipManager::ShowTalentItemTip(Child(kTalentItem)->WorldPosition() + Vec2{-1, -0.2F});
  });
  OnClick(kTalentOrb, [this] {
    ShowTip(kTalentOrb, Tr("promote_item_tianfubaozhu_title"), Tr("promote_item_tianfubaozhu_des"),
            {-1, -0.2F});
  });
  OnClick("Rect_Info/GameButton_Reset", &Window_Talent::OpenReset);
  // Grey while no talent is learned; a tap on it says so rather than nothing.
  On(Child<GameButton>("Rect_Info/GameButton_Reset")->onUnEnableClick(),
     [] { TipManager::ShowErrorTip("talents_reset_nothing_learned"); });
}

void Window_Talent::OnData() {
  HOTFIX(this);
  const Param& given = DataAs<Param>();
  // Checked before `param` is assigned, so a refused call leaves the earlier hero in place, and
  // the methods below can use heroData without asking for null.
  if (!given.heroData || !given.heroData->ConfHero) {
    throw std::invalid_argument("The talent window needs a hero that has a table row");
  }
  param = given;
  UpdateData();
}

void Window_Talent::OnOpen() {
  HOTFIX(this);
  // All parts are drawn once before the listeners are bound; a message that comes later finds a
  // complete window to refresh.
  ShowHeroCard();
  treeLogic->OnOpen(param.heroData, OrbItemData);
  SetInfo();
  refreshUI();
  // A change of resources redraws the top bar alone; the tree and the hero card stay as they are.
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_Talent::refreshUI);
  ListenForRefreshes();
  Listen(ApplicationCMD::AddTalentRefreshNotify, &Window_Talent::ListenForRefreshes);
  // This message runs one full refresh directly, whether or not the TalentWindowRefresh listener
  // is bound at that time.
  Listen(ApplicationCMD::RemoveTalentRefreshNotify, &Window_Talent::RefreshShow);
}

void Window_Talent::OnClose() {
  HOTFIX(this);
  treeLogic->OnClose();
}

// A listener bound again is kept once, so this only restores one that was removed.
void Window_Talent::ListenForRefreshes() {
  HOTFIX(this);
  Listen(ApplicationCMD::TalentWindowRefresh, &Window_Talent::RefreshShow);
}

void Window_Talent::ShowHeroCard() {
  HOTFIX(this);
  const HeroPtr hero = param.heroData;
  Child<RaidsHeroItemInfoScript>("Rect_Info/HeroItem")
      ->IniUI(hero, OpenHeroInfoType::None, OpenHeroInfoFrom::Own, Handle([hero] {
                WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO,
                                          HeroInfoParam{hero, OpenHeroInfoType::None});
              }));
}

void Window_Talent::SetInfo() {
  HOTFIX(this);
  const HeroData& hero = *param.heroData;
  // Without a class row the icon, names, description and class item keep what they showed before,
  // while the orb and reset buttons below are still updated.
  if (const auto& row = hero.ConfClass) {
    SetIcon(Child<Image>("Rect_Info/TalentIcon"), IconType::Talent, row->icon, &NeedUnload());
    Child<Label>("Rect_Info/Text_Name")->SetText(Tr(row->name));
    Child<Label>("Rect_Info/Text_Name/Image/Text_Name2")->SetText(Tr(row->name));
    Child<Label>("Rect_Info/Text_Desc")->SetText(Tr(row->description));
    if (const auto item = ConfItem::Get(row->classItemId)) {
      ShowSlot(Child<Image>(kTalentItem), RewardKind::kItem, item->sn, &NeedUnload());
      SetIcon(Child<Image>(std::string(kTalentItem) + "/ItemIcon"), IconType::Item, item->icon,
              &NeedUnload());
      Child<Label>(std::string(kTalentItem) + "/Text_Num")
          ->SetText(NumHelper::ToNumberString(ItemModel::Instance().GetNumByID(item->sn)));
    }
  }
  // The switch is read at each call, so the orb button can appear or vanish on a refresh. Its
  // contents are filled in only while it is shown.
  const bool orbs = ApplicationModel::Instance().HeroTalentByItemSwitch();
  Child(kTalentOrb)->SetActive(orbs);
  if (orbs) {
    ShowSlot(Child<Image>(kTalentOrb), RewardKind::kItem, kOrbItem, &NeedUnload());
    SetIcon(Child<Image>(std::string(kTalentOrb) + "/OrbIcon"), IconType::Item, kOrbIcon,
            &NeedUnload());
    Child<Label>(std::string(kTalentOrb) + "/Text_Num")
        ->SetText(NumHelper::ToNumberString(OrbItemData ? OrbItemData->Num : 0));
  }
  // Set again on every refresh, so the button wakes once the first talent is in the record and
  // turns grey after a reset has emptied the list.
  Child<GameButton>("Rect_Info/GameButton_Reset")
      ->SetButtonEnable(!hero.Dhero->getTalents().empty());
}

void Window_Talent::refreshUI() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  const std::string food(kFood);
  const std::string iron(kIron);
  const std::string gem(kGem);
  SetIcon(Child<Image>(gem + "/Image_Gem"), IconType::Token, "icon_resource_gem", &NeedUnload());
  Child<Label>(gem + "/Text_GemNum")->SetText(NumHelper::WholeNumber(player.Gem()));
  SetIcon(Child<Image>(food + "/Image_FoodIcon"), IconType::Token, "icon_resource_food",
          &NeedUnload());
  Child<Label>(food + "/Text_FoodNums")->SetText(player.GetTokText("Food"));
  Child<Slider>(food + "/Slider_SliderFood")
      ->SetValueSilently(Share(player.Food(), player.Max_Food()));
  SetIcon(Child<Image>(iron + "/Image_MineralIcon"), IconType::Token, "icon_resource_iron",
          &NeedUnload());
  Child<Label>(iron + "/Text_MineralNums")->SetText(player.GetTokText("Mineral"));
  Child<Slider>(iron + "/Slider_SliderMineral")
      ->SetValueSilently(Share(player.Mineral(), player.Max_Mineral()));
}

void Window_Talent::RefreshShow() {
  HOTFIX(this);
  UpdateData();
  // The model may hold a newer object for this hero, so it is looked up by ID. When the model has
  // none, the window goes on with the one it has, and heroData never becomes null here.
  if (const HeroPtr now = HeroModel::Instance().GetDataByKey(param.heroData->ID)) {
    param.heroData = now;
  }
  ShowHeroCard();
  treeLogic->RefreshShow(param.heroData, OrbItemData);
  SetInfo();
  refreshUI();
}

void Window_Talent::OpenReset() {
  HOTFIX(this);
  const msg::DHero& record = *param.heroData->Dhero;
  WindowManager::ShowWindow(
      WindowType::Window_TalentReset,
      TalentResetParam{
          .heroId = param.heroData->ID,
          .talentGrids = {record.getTalents().begin(), record.getTalents().end()},
          .orbTalentGrids = {record.getOrbTalents().begin(), record.getOrbTalents().end()},
          .talentParam = param,
      });
  treeLogic->HideEffect();
}

// The offset is added to the button's world position: a negative x moves the tip left of the
// button, and a negative y moves it below.
void Window_Talent::ShowTip(std::string_view button, std::string title, std::string info,
                            Vec2 offset) {
  HOTFIX(this, button, title, info, offset);
  TipManager::ShowCommonTip(title, info, Child(button)->WorldPosition() + offset);
}

// Fetches the orb alone; a newer hero is picked up in RefreshShow. The result may be null, which
// replaces an orb that has been used up.
void Window_Talent::UpdateData() {
  HOTFIX(this);
  OrbItemData = FindOrbItem();
}
