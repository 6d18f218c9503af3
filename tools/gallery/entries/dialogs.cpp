#include "ui/widgets/dialogs/dialogs.h"
#include "common/gem_dialogs.h"
#include "core/language_manager.h"
#include "heroes/model/talent_model.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/tip_manager.h"

namespace {

// Texts are looked up as each picture is taken, in its language: the question that leaving an
// alliance asks.
std::string Title() { return Tr("player_info_panel_desc_005"); }
std::string Question() {
  return Tr("alliance_leave_panel_desc_001", SampleName(sandbox::kGoldenGriffins));
}

GalleryEntry& AddDialog(Gallery& gallery, int id, std::function<Payload()> param) {
  return gallery.Window(id, [=](Driver& player) { player.Open(id, param()); });
}

TwiceNotarizeParam Asked(OpenTwiceNotarizeType layout) {
  return {.TitleID = Title(),
          .InfoID = Question(),
          .NotarizeID = kConfirmKey,
          .CancelID = kCancelKey,
          .OpenType = layout};
}

void AddQuestions(Gallery& gallery) {
  using enum OpenTwiceNotarizeType;
  AddDialog(gallery, WindowType::Window_TwiceNotarize, [] { return Asked(TwoButtonNormal); });
  AddDialog(gallery, WindowType::Window_TwiceNotarizeNoModal,
            [] { return Asked(TwoButtonNormal_Blue); });
  AddDialog(gallery, WindowType::Window_TwiceNotarize2, [] {
    return TwiceNotarize2Param{Title(), Question(), {}, {}, kConfirmKey, kCancelKey, true};
  });
  AddDialog(gallery, WindowType::Window_RedTwiceNotarize, [] {
    return RedTwiceNotarizeParam{Title(),
                                 Question(),
                                 {},
                                 {},
                                 Tr("alliance_main_panel_btn_002"),
                                 Tr("UI_Window_TwiceNotarize_04")};
  });
  // As the college answers a stronghold below its level: the sample city has a watchtower, so its
  // lock would contradict the picture.
  gallery.Window(WindowType::Window_FunctionOpenTip,
                 [](Driver&) { TalentModel::Instance().TalentLockTip(); });
}

void AddGemQuestions(Gallery& gallery) {
  gallery.Window(WindowType::Window_TwiceNotarize, [](Driver&) { ShowNotEnoughGems(); })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { account.Human().setDiamond(30); });
      })
      .Variant("gems");
  AddDialog(gallery, WindowType::Window_TwiceTokenConfirm,
            [] { return TwiceTokenConfirmParam{.NeedGemNum = 40}; });
  // As the season pass asks for its missing experience, at a price above the gems held.
  gallery.Window(WindowType::Window_TwiceTokenConfirm1, [](Driver& player) {
    player.Open(WindowType::Window_TwiceTokenConfirm1,
                TwiceTokenConfirm1Param{.TitleText = Tr("pay_confirm_title_001"),
                                        .DescText = Tr("ui_battlepass_buylevel_desc", 120, 8),
                                        .NeedGemNum = 900'000});
  });
  // As the city asks when both builders are at work.
  gallery.Window(WindowType::Window_TokTwiceNotarize, [](Driver& player) {
    player.Open(
        WindowType::Window_TokTwiceNotarize,
        TokTwiceNotarizeParam{.TitleID = "all_builder_busy_title_001",
                              .InfoID = Tr("all_builder_busy_desc_001", Tr("building_name_6")),
                              .NotarizeID = "Btn_Name_Skip",
                              .CancelID = kCancelKey,
                              .TokenIcon = "icon_resource_gem",
                              .TokenNum = 25});
  });
}

void AddToast(Gallery& gallery, std::string name, void (*show)()) {
  gallery.Other(std::move(name), [show](Driver& player) {
    player.Wait(1);  // A toast that follows another any sooner is dropped.
    show();
  });
}

// As a lost battle ends when its video has given the energy back: the toast makes way for the
// words of the window that suggests growing stronger.
void AddDefeatWithEnergy(Gallery& gallery) {
  gallery
      .Window(WindowType::Window_TwiceNotarize,
              [](Driver& player) {
                player.Open(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("defeated_panel_title_001"),
                                               .InfoID = Tr("defeated_panel_desc_001"),
                                               .NotarizeID = "UI_Window_HeroListScript_07",
                                               .CancelID = "defeated_panel_btn_001"});
                player.Wait(1);
                TipManager::ShowRevertEnergyTip("ad_key3", Tr("tower_add_number_txt_001", 4), "1");
              })
      .Variant("energy");
}

void AddTips(Gallery& gallery) {
  AddToast(gallery, "toast", [] { TipManager::ShowErrorTip("Function_close_text_tips"); });
  AddToast(gallery, "toast-unanswered",
           [] { TipManager::ShowErrorTip(Tr("network_request_unanswered"), 0, false); });
  AddToast(gallery, "toast-login-unsaved", [] { TipManager::ShowErrorTip("shop_login_unsaved"); });
  // The longest of the answers to a tap on a grey button.
  AddToast(gallery, "toast-grey-button",
           [] { TipManager::ShowErrorTip("chapter_mission_finish_tasks_first"); });
  AddToast(gallery, "toast-energy",
           [] { TipManager::ShowRevertEnergyTip("get_mine_war_energy_txt", "+1", "2"); });
  AddToast(gallery, "toast-item", [] { TipManager::ShowUseItemTip("icon_resource_food", "+500"); });

  gallery.Other("tip-common", [](Driver&) {
    TipManager::ShowCommonTip(Tr("ui_tips_title_Food"), Tr("ui_tips_content_Food", 40000), {2, 3});
  });
  gallery.Other("tip-wait", [](Driver&) { TipManager::WaitTips(); });
  gallery.Other("tip-network", [](Driver&) { TipManager::WifiTips(); });
  gallery.Other("dialog", [](Driver&) { ShowFunctionClosed(); });
  const auto herald = [](Driver& player) {
    TipManager::SystemDialog(InShownLanguage(player, "Herald", "Herold"),
                             InShownLanguage(player, "The realm closes for repairs at noon.",
                                             "Das Reich schließt um zwölf Uhr zur Ausbesserung."),
                             kOkKey, {}, true);
  };
  gallery.Other("dialog-system", herald);
  // The connection drops while the herald speaks: the tip in front leaves the words readable.
  gallery.Other("dialog-system-reconnecting", [herald](Driver& player) {
    herald(player);
    TipManager::WifiTips();
  });
}

}  // namespace

void AddDialogsEntries(Gallery& gallery) {
  AddQuestions(gallery);
  AddGemQuestions(gallery);
  AddTips(gallery);
  AddDefeatWithEnergy(gallery);
}
