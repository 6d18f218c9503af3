// The small parts of a team editor besides its formation: the rename field, a row of a special
// team's conditions, and the cells of the battle items that a team carries. None of them changes
// a team: each hands what the player did to its owner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/base/lifetime.h"
#include "items/model/item_data.h"

class EditBox;
class GameButton;
class Image;
class Label;
class ValidateInput;

// Bound to the rename part of a window: a button that opens the input, and the hint of how many
// characters are left.
class EditTeamChangeName final : public Object {
 public:
  using NameAction = Callback<void(const std::string&)>;

  explicit EditTeamChangeName(const Ref<Node>& root);

  // `operateText` shows the name now, and is copied into the input when it opens.
  void OnOpen(NameAction changeNameCallback, Ref<Label> operateText);
  void OnClose();
  void OnClickName();
  void ActivateInputField(bool activate);
  void OnNameCharactersLeft(int curLength, int remainingLength);
  // Hands over the name with its filtered words masked.
  void OnEndEdit(const std::string& value);

  int characterNum = 0;
  int characterLeftNum = 0;

 private:
  Ref<GameButton> Button_Name;
  Ref<EditBox> InputField_Name;
  Ref<Label> Text_NameCharactersLeft;
  Ref<ValidateInput> ValidateInput_Name;
  NameAction changeNameCallback;
  Ref<Label> operateText;
};

enum class EditTeamConditionType : unsigned char { Hero = 3, Troop = 6, Item = 9, Artifact = 15 };

class EditTeamConditionItem final : public Component {
 public:
  static Ref<EditTeamConditionItem> CreateItem(const Ref<Node>& parent);
  static std::string GetTitle(EditTeamConditionType type);

  // `value` is the star level that the condition asks for.
  void SetInfo(EditTeamConditionType type, int value);
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<GameButton> Button;
  Ref<Label> Text_Title;
  std::vector<Ref<Node>> StarsList;
  EditTeamConditionType conditionType = EditTeamConditionType::Hero;
};

// One battle-item place of a team.
class ItemForEditTeam_New final : public Component {
 public:
  static Ref<ItemForEditTeam_New> GetItemForEdit(const Ref<Node>& parent);

  void InitUI(int index, ItemPtr data, Action ac);
  void onHandleClick();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  Ref<GameButton> Image_Bg;
  Ref<Node> Image_Empty;
  Ref<Image> Slot;
  Ref<Image> Image_Icon;
  Ref<Label> Text_Nums;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Node> Image_Add;
  Ref<Node> Rect_Info;
  Action action;
  RecordUnloadAssetsTable m_needUnload;
};

// The item of the chosen place, with a button that takes it out.
class ItemForEditTeamTop_New final : public Component {
 public:
  static Ref<ItemForEditTeamTop_New> GetItemForEdit(const Ref<Node>& parent);

  void InitUI(ItemPtr data, int position, Callback<void(int)> onClickDown);
  void downItem();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  Ref<GameButton> GameButton_Down;
  Ref<Image> Slot;
  Ref<Image> Image_ItemIcon;
  Ref<Label> Text_Name;
  Ref<Label> Text_Nums;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Label> Text_Info;
  Ref<Node> Text_NoData;
  Ref<Node> Rect_Info;
  ItemPtr itemData;
  int position = 0;
  Callback<void(int)> onClickDown;
  RecordUnloadAssetsTable m_needUnload;
};

// An owned item of the list that a place is filled from.
class ItemForEditTeamListItem_New final : public Component {
 public:
  static constexpr int kGuideItem = 601;

  static Ref<ItemForEditTeamListItem_New> GetItemForBag(const Ref<Node>& parent);
  // How many are still free: all when the team does not carry it.
  static int FreeCount(const ItemData& item, bool isInTeam);

  void InitUI(ItemPtr data, bool isInTeam, Callback<void(const ItemPtr&)> click);
  void OnClick();
  void OnClickTip();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  Ref<GameButton> Image_Bg;
  Ref<Image> Slot;
  Ref<Image> Image_ItemIcon;
  Ref<Label> Text_Name;
  Ref<Label> Text_Nums;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<GameButton> GameButton_Introduce;
  int ID = 0;
  ItemPtr itemData;
  Callback<void(const ItemPtr&)> clickCallback;
  RecordUnloadAssetsTable m_needUnload;
};
