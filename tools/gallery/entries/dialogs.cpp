#include "ui/widgets/dialogs/dialogs.h"
#include "common/gem_dialogs.h"
#include "core/language_manager.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/tip_manager.h"

namespace {

constexpr char kTitle[] = "Leave the Alliance";
constexpr char kQuestion[] = "Your war score and unclaimed gifts will be lost. Leave anyway?";

GalleryEntry& AddDialog(Gallery& gallery, int id, Payload param) {
  return gallery.Window(id, [=](Driver& player) { player.Open(id, param); });
}

TwiceNotarizeParam Question(OpenTwiceNotarizeType layout) {
  return {.TitleID = kTitle,
          .InfoID = kQuestion,
          .NotarizeID = kConfirmKey,
          .CancelID = kCancelKey,
          .OpenType = layout};
}

void AddQuestions(Gallery& gallery) {
  using enum OpenTwiceNotarizeType;
  AddDialog(gallery, WindowType::Window_TwiceNotarize, Question(TwoButtonNormal));
  AddDialog(gallery, WindowType::Window_TwiceNotarizeNoModal, Question(TwoButtonNormal_Blue));
  AddDialog(gallery, WindowType::Window_TwiceNotarize2,
            TwiceNotarize2Param{kTitle, kQuestion, {}, {}, kConfirmKey, kCancelKey, true});
  AddDialog(gallery, WindowType::Window_RedTwiceNotarize,
            RedTwiceNotarizeParam{kTitle, kQuestion, {}, {}, "Leave", "Stay"});
  AddDialog(gallery, WindowType::Window_FunctionOpenTip,
            FunctionOpenTipParam{.TitleID = "outpost_unlock_title_002",
                                 .InfoID = "outpost_unlock_desc_002",
                                 .Icon = "Ui_main_face_btn_raid"});
}

void AddGemQuestions(Gallery& gallery) {
  gallery.Window(WindowType::Window_TwiceNotarize, [](Driver&) { ShowNotEnoughGems(); })
      .Variant("gems");
  AddDialog(gallery, WindowType::Window_TwiceTokenConfirm,
            TwiceTokenConfirmParam{.NeedGemNum = 40});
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

void AddTips(Gallery& gallery) {
  AddToast(gallery, "toast", [] { TipManager::ShowErrorTip("Function_close_text_tips"); });
  AddToast(gallery, "toast-energy", [] { TipManager::ShowRevertEnergyTip("Energy", "+5", "2"); });
  AddToast(gallery, "toast-item", [] { TipManager::ShowUseItemTip("icon_resource_food", "+500"); });

  gallery.Other("tip-common", [](Driver&) {
    TipManager::ShowCommonTip("Food", "Grown on farms, and eaten by every hero who trains.",
                              {2, 3});
  });
  gallery.Other("tip-wait", [](Driver&) { TipManager::WaitTips(); });
  gallery.Other("tip-network", [](Driver&) { TipManager::WifiTips(); });
  gallery.Other("dialog", [](Driver&) { ShowFunctionClosed(); });
  gallery.Other("dialog-system", [](Driver&) {
    TipManager::SystemDialog("Herald", "The realm closes for repairs at noon.", kOkKey, {}, true);
  });
}

}  // namespace

void AddDialogsEntries(Gallery& gallery) {
  AddQuestions(gallery);
  AddGemQuestions(gallery);
  AddTips(gallery);
}
