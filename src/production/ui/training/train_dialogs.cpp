/*
 * Runs the training ground's small dialogs: confirming a training or a research and its price,
 * announcing a finished research, pricing one more hero, and presenting collected heroes. The
 * consume dialog copies its parameter into fields, draws from them, and reads the same fields
 * again when the player confirms. A confirm ends in a request, in a payment offer whose callback
 * sends an exchange request, or in a notice that explains what is short. The collected heroes are
 * driven by CollectedPages, which gets its records, pages and cells from the static functions of
 * TrainedHeroes.
 */
#include "production/ui/training/train_dialogs.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/world_map_model.h"
#include "common/jump_manager.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_trainning_formula.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "guide/offline/guide_offline_manager.h"
#include "heroes/model/hero_data.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "production/model/train_data.h"
#include "production/model/train_model.h"
#include "production/ui/collected_pages.inl"
#include "production/ui/cost_item.h"
#include "production/ui/graded_picture.h"
#include "production/ui/training/build_train_item.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/text_util.h"
#include "util/time_helper.h"

using namespace ProductionCosts;

namespace {

// Shows a notice with one button. The title and the info are translated here, while the button's
// label is handed over as a key. Without an ok action the button just closes the notice.
void Explain(const char* title, const char* info, const char* ok_label, Action ok = nullptr) {
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{.TitleID = Tr(title),
                         .InfoID = Tr(info),
                         .OK = {Owner::Forever(),
                                [ok] {
                                  // Hidden before ok runs, so that a jump started by ok does not
                                  // begin with the notice still open.
                                  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                                  if (ok) ok();
                                }},
                         .OKID = ok_label,
                         .OpenType = OpenTwiceNotarizeType::OneOK});
}

}  // namespace

// ---- The consume dialog

using Consume = Window_BuildTrainConsume;

Consume::Window_BuildTrainConsume()
    : ConsumeWindow({"ModalBlocker", "Rect_Top/GameButton_Close"}, TrainGuideStep::kConfirm) {}

// The parameter must carry a formula, because UpdateView dereferences it unchecked. The snapshot
// is first needed at the confirm, for the building's id.
void Consume::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  m_ConsumeType = param.ConsumeType;
  m_SCBuildingTrain = param.SCBuildingTrain;
  m_ConfTrainningFormula = param.ConfTrainningFormula;
  UpdateView();
}

// Draws what both uses share, then the part that depends on the consume type. With
// ConsumeType::None neither branch runs, so the time, the button's text and the cost nodes are
// left as they were.
void Consume::UpdateView() {
  HOTFIX(this);
  cells_->Clear();
  const ConfTrainningFormula& formula = *m_ConfTrainningFormula;
  Child<Label>("Rect_Top/Text_Title")->SetText(ToUpper(Tr(formula.trainningName)));
  SetIcon(Child<Image>("Rect_Hero/Item/Icon"), IconType::TrainIcon, formula.trainningIcon);
  ShowFormulaGrade(Child<Image>("Rect_Hero/Item/Frame"), Child("Rect_Hero/Item/Rect_Stars"),
                   formula);
  Child<Label>("Rect_Hero/Image_DescBg/Text")->SetText(Tr(formula.trainningDesc));
  const Ref<Label> time = Child<Label>("Rect_Hero/Rect_Time/Text");
  const Ref<Label> confirm = Child<Label>("GameButton_Confirm/Text");
  const Ref<Node> none = Child("Rect_Consume/Rect_Resource/NoRequired");
  const Ref<Node> items = Child("Rect_Consume/Rect_Resource/Items");
  if (m_ConsumeType == ConsumeType::Train) {
    time->SetText(Tr("training_ground_train_panel_desc_003",
                     TimeHelper::ToTimeText4(formula.produceCostTime)));
    confirm->SetText(Tr("Btn_Name_Train"));
    // A training that takes no items says so, where its items would stand.
    none->SetActive(formula.produceCostItem.empty());
    // Switched on explicitly, because showing a research in the same window switches it off.
    items->SetActive(true);
    cells_->ShowWhatIsOwned(formula.produceCostItem, formula.produceCostItemNum);
    cells_->ResourceCell(formula.produce1Resource)
        ->IniteData({formula.produce1Resource, formula.produce1ResourceNum});
    cells_->ResourceCell(formula.produce2Resource)
        ->IniteData({formula.produce2Resource, formula.produce2ResourceNum});
  } else if (m_ConsumeType == ConsumeType::Research) {
    time->SetText(Tr("blacksmith_research_panel_desc_002",
                     TimeHelper::ToTimeText4(formula.researchCostTime)));
    confirm->SetText(Tr("blacksmith_craft_panel_btn_002"));
    // A research is priced in one resource and takes no items, so the notice stands where the item
    // list would be.
    none->SetActive(true);
    items->SetActive(false);
    cells_->ResourceCell(formula.researchResource)
        ->IniteData({formula.researchResource, formula.researchCost});
  }
}

// Needs the snapshot that the dialog was opened with; it must not be null once the player
// confirms.
int Consume::BuildingId() const {
  HOTFIX_RETURN(this);
  return m_SCBuildingTrain->getBuilding()->getBuildingId();
}

// Closes the dialog after either path, even when that path ended in a notice or a payment offer,
// which then go on without it. With no type set, the click does nothing and the dialog stays open.
void Consume::OnConfirmClick() {
  HOTFIX(this);
  if (m_ConsumeType == ConsumeType::None) return;
  m_ConsumeType == ConsumeType::Train ? ConfirmTrain() : ConfirmResearch();
  Close();
}

// Checks the second resource, then the items, then the first resource. Only a shortfall of the
// first can be paid for; the other two end in a notice and send nothing. Owning exactly the price
// is enough: with 5 needed of the second resource, 4 owned brings the notice and 5 goes on.
void Consume::ConfirmTrain() {
  HOTFIX(this);
  const ConfTrainningFormula& formula = *m_ConfTrainningFormula;
  const PlayerModel& player = PlayerModel::Instance();
  if (player.GetTokForString(ResourceType(formula.produce2Resource)) <
      formula.produce2ResourceNum) {
    return Explain("not_enough_trainee_title_001", "not_enough_trainee_desc_001",
                   "UI_Window_HeroLevelUpResult_04");
  }
  const auto& items = formula.produceCostItem;
  const auto& needs = formula.produceCostItemNum;
  // The lists are parallel, with needs[i] the amount of items[i]. Lists of different lengths
  // cannot be paired, so the item check is then passed over, which also keeps needs[i] in range.
  if (items.size() == needs.size()) {
    for (size_t i = 0; i < items.size(); ++i) {
      // The first item that falls short ends the check, so a single notice appears however many
      // are missing. With needs of 3 and 2 and stocks of 3 and 1, the first item passes and the
      // second brings the notice.
      if (Owned(items[i]) >= needs[i]) continue;
      return Explain("insufficient_resources_title_001", "insufficient_resources_desc_001",
                     "insufficient_gems_panel_btn_001",
                     {Owner::Forever(), [] {
                        // The current chapter is read when the button is pressed, not when the
                        // notice opens.
                        JumpManager::Instance().Jump(
                            eJumpType::MapS1Chapter,
                            {WorldMapModel::Instance().CurChapterId(), true});
                      }});
    }
  }
  // Copied into locals because the payment callback can run after this dialog has closed; it
  // captures these two numbers and not the dialog.
  const int building = BuildingId();
  const int sn = formula.sn;
  const int have = player.GetTokForString(ResourceType(formula.produce1Resource));
  if (have >= formula.produce1ResourceNum) {
    // With local guide data the guide manager starts the training and no request is sent from
    // here. This is asked after the cost checks, so they apply during the guide too.
    if (GuideOfflineManager::Instance().IsUseLocalData()) {
      return GuideOfflineManager::StartTrainLocally(building, sn);
    }
    return TrainModel::CSTrainTrainHero(building, sn);
  }
  // The offer receives the price and what is owned: 500 needed with 320 owned leaves 180 to cover.
  // Its callback sends the exchange request in place of CSTrainTrainHero, passing on the items
  // used as payment.
  OfferPayment(formula.produce1Resource, formula.produce1ResourceNum, have,
               {Owner::Forever(),
                [building, sn](const ItemUses& paid) {
                  HomeModel::CSExchangeFunc(TrainExchangeFunc::kProduction, {building, sn, 1},
                                            paid);
                }},
               nullptr);
}

// Has one cost to check, and owning exactly that much is enough. A shortfall goes to the payment
// offer, whose callback captures the ids by value for the same reason as in ConfirmTrain. The
// local guide data is not consulted here.
void Consume::ConfirmResearch() {
  HOTFIX(this);
  const ConfTrainningFormula& formula = *m_ConfTrainningFormula;
  const int have = PlayerModel::Instance().GetTokForString(ResourceType(formula.researchResource));
  const int building = BuildingId();
  const int sn = formula.sn;
  if (have >= formula.researchCost) return TrainModel::CSTrainResearch(building, sn);
  OfferPayment(formula.researchResource, formula.researchCost, have,
               {Owner::Forever(),
                [building, sn](const ItemUses& paid) {
                  HomeModel::CSExchangeFunc(TrainExchangeFunc::kResearch, {building, sn}, paid);
                }},
               nullptr);
}

// ---- The research done

void Window_BuildTrainResearchDone::OnData() {
  HOTFIX(this);
  const auto formula = ConfTrainningFormula::Get(DataAs<int>());
  // An sn without a formula leaves the window's contents undrawn.
  if (!formula) return;
  ShowResult(IconType::TrainIcon, formula->trainningIcon, Tr(formula->trainningName));
  ShowFormulaGrade(Child<Image>("Rect_Hero/Item/Frame"), Child("Rect_Hero/Item/Rect_Stars"),
                   *formula);
}

// ---- The cost tip

void Window_CostConsumeTip::OnData() {
  HOTFIX(this);
  cells_->Clear();
  // Keeps a share in the row's data, which must not be null, since the formula is read through it
  // at once.
  m_TrainData = DataAs<Param>();
  const ConfTrainningFormula& formula = m_TrainData->ConfTrainningFormula();
  cells_->ShowWhatIsLeft(*m_TrainData, formula.produceCostItem, formula.produceCostItemNum,
                         {{formula.produce1Resource, formula.produce1ResourceNum},
                          {formula.produce2Resource, formula.produce2ResourceNum}});
}

// ---- A trained hero

void BuildTrainHeroItemScript::SetData(const HeroPtr& hero) {
  HOTFIX(this, hero);
  // Tested before the node is switched on, so a hero without a config row leaves the cell as it
  // was.
  if (!hero || !hero->ConfHero) return;
  GetNode().SetActive(true);
  SetData(*hero->ConfHero);
}

// Leaves the node's active state alone; the overload that takes a hero is the one that switches
// the cell on.
void BuildTrainHeroItemScript::SetData(const ConfHero& hero) {
  HOTFIX(this, hero);
  Paint(hero.relation, hero.name, hero.star, IconType::HeroIcon, hero.icon);
}

// ---- The trained heroes

TrainedHeroes::Record TrainedHeroes::Make(int sn) {
  // Builds the record from the sn alone. Its ConfHero may be null, which the functions below test
  // for before using it.
  HOTFIX_RETURN(nullptr, sn);
  auto hero = std::make_shared<HeroData>();
  hero->InitDataBySn(sn, 1, 1, 0);
  return hero;
}

// When it returns false no window was opened, and both actions are dropped without being called.
// Unlike in Name, the hero itself must not be null.
bool TrainedHeroes::OpenPage(const Record& hero, Action ok, Action ok_all) {
  HOTFIX_RETURN(nullptr, hero, ok, ok_all);
  if (!hero->ConfHero) return false;
  WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO,
                            HeroInfoParam{.HeroData = hero,
                                          .OpenHeroInfoType = OpenHeroInfoType::FromBuildTrain,
                                          .CurteamID = 0,
                                          .OK = std::move(ok),
                                          .OK_All = std::move(ok_all)});
  return true;
}

// The one instantiation, made here because this file includes the template's definitions; the
// extern declaration in the header keeps other files from making their own.
template class CollectedPages<TrainedHeroes>;

void TrainedHeroes::Fill(Cell& cell, const Record& hero) {
  HOTFIX(nullptr, cell, hero);
  cell.SetData(hero);
}

// Gives an empty name for a null hero or one without a config row.
std::string TrainedHeroes::Name(const Record& hero) {
  HOTFIX_RETURN(nullptr, hero);
  return hero && hero->ConfHero ? hero->ConfHero->name : std::string();
}
