// The game's languages, one of which the player picks.
#pragma once

#include "engine/base/ptr.h"
#include "ui/widgets/dialogs/dialog_window.h"

class Image;
class Label;
struct ConfGameLanguage;

class SettingLanguageItemScript final : public Component {
 public:
  static Ref<SettingLanguageItemScript> GetLanguageItem(const Ref<Node>& parent);

  void InitUI(const ConfGameLanguage& row);
  void Describe(Fields& fields) override;
  // After a change of language, last. Its body, if any, is the script layer's.
  void ReloadWebView();

 private:
  void OnCreate() override;
  void Choose();

  Ref<Node> Image_Blue;
  Ref<Node> Image_Yellow;
  Ref<Image> Image_Language;
  Ref<Label> Text_Language;
  Ptr<const ConfGameLanguage> confGameLanguage;
};

class Window_LanguageListScript final : public DialogWindow {
  void OnInit() override;
  void OnOpen() override;
  void ShowLanguages();
};
