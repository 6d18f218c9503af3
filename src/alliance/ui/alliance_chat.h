// The alliance's notice and chat outside its own dialogs: the notice banner, which remembers for
// each player whether it was folded, and a line of the chat strip.
#pragma once

#include "assets/record_unload_assets_table.h"
#include "engine/scene/component.h"
#include "protocol/chat.pb.h"

class GameButton;
class Image;
class Label;

class AllianceMeeage final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void SetData();
  void UpdateView();
  void Fold(bool folded);

  Ref<Node> Root;
  Ref<Image> Image_Bg;
  Ref<Image> Image_Icon;
  Ref<Label> Text_Notice;
  Ref<Node> Rect_Content;
  Ref<GameButton> GameButton_Content;
  Ref<Node> Rect_Folded;
  Ref<GameButton> GameButton_Open;
  Ref<GameButton> GameButton_Close;
};

class AllianceChatItem final : public Component {
 public:
  void SetItemData(const msg::DPelChatMessageInfo& message, int index);

  void Describe(Fields& fields) override;

 private:
  msg::DPelChatMessageInfo mItemData;
  RecordUnloadAssetsTable need_unload_;
  Ref<Label> mNameText;
  Ref<Image> Image_Icon;
};
