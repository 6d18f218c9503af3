// What a leader sets when founding an alliance and changes later: name, description, flag, joining
// rules and language. The creation tab and the settings window share it.
#pragma once

#include <optional>

#include "alliance/model/alliance_model.h"
#include "ui/framework/ui_view.h"

class AllianceIconItemScript;
class EditBox;
class Image;
class Label;
class ValidateInput;
class VirtualList;

class AllianceSettingsForm final : public UIInlineView {
 public:
  // With `tidyName` the end of editing also turns size tags in the name into blanks.
  AllianceSettingsForm(Ref<Node> root, int windowId, bool tidyName);

  // Back to a new alliance's choices. The join mode stays.
  void InitData();
  // The limits and lists of the tables.
  void LoadTables();
  // The choices of an alliance that exists.
  void LoadAlliance(const AllianceInfo& info);
  // Draws the fields anew; the texts of the inputs only when given.
  void UpdateView(const AllianceInfo* texts = nullptr);

  // False, after telling the player why, when the name is too short.
  bool IsNameLongEnough() const;
  // The same, telling nothing: for the button that sends the form.
  bool HasLongEnoughName() const;
  // Runs whenever the length of the name changes.
  void OnNameLength(Action changed) { name_length_changed_ = std::move(changed); }
  // The choices as they stand; `clean` strips tags from the texts.
  AllianceSettings Collect(bool clean) const;

 private:
  struct Picker {
    AllianceModel::Flags flags;
    Ref<VirtualList> list;
    Ref<Image> preview;
    int index = 4;  // Into the real rows, which begin at list position 1.
    bool symbol = false;
    int settling = 0;  // Frames in which it is placed again, until the list has its size.
  };

  void OnInit() override;
  void OnOpen() override;
  void InitPicker(Picker& picker, std::string_view root);
  Ref<Node> PickerCell(Picker& picker, int position);
  void OnSnapped(Picker& picker, int position);
  void Step(Picker& picker, int by);
  void RefreshPicker(Picker& picker);
  void ScaleCells(Picker& picker);
  std::shared_ptr<Sprite> SpriteOf(const Picker& picker, int position);
  int SnOf(const Picker& picker, int fallback) const;

  void SetAllianceType(AllianceType type);
  void SetRequiredTrophies(int trophies);
  void SetLanguage(int index);
  void ShowLeft(const Ref<Label>& label, int left) const;
  void EndNameEdit();

  bool tidy_name_;
  AllianceLimits limits_{};
  int m_InputNameCurLength = 0;
  Action name_length_changed_;
  AllianceType m_AllianceType = AllianceType::Open;
  int m_RequiredTrophies = 0;
  int m_LanguageIndex = 0;
  int m_LanguageId = 0;
  int m_LanguageCount = 0;
  Picker backgrounds_;
  Picker symbols_;

  Ref<EditBox> Input_Name;
  Ref<ValidateInput> name_limit_;
  Ref<Label> Text_NameLeft;
  Ref<EditBox> Input_Desc;
  Ref<ValidateInput> desc_limit_;
  Ref<Label> Text_DescLeft;
  Ref<Label> Text_Type;
  Ref<Label> Text_Trophies;
  Ref<Image> Image_Language;
  Ref<Label> Text_Language;
};
