// The alliance's titan on the campaign map: a marker where it stands, and a button that finds it.
#pragma once

#include <vector>

#include "alliance/model/alliance_titan_data.h"
#include "assets/record_unload_assets_table.h"
#include "engine/scene/node.h"

class GameButton;
class Graphic;
class Image;
class Label;
class Slider;

// The first season map holds it at Rect_MapRoot/Rect_MapList/BossItem, and calls OpenData, Close
// and CrossFadeAlpha with its chapters.
class AllianceTitanBossItemScript final : public Component {
 public:
  void OpenData();
  void Close();
  void CrossFadeAlpha(float value, bool play, float duration);

  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void UpdateData();
  void UpdateView();
  void SetEndTime();
  void OnItemClick();
  void OnAllianceRefresh();
  void Hide();

  AllianceTitanData::Slot m_AllianceTitanInfo;
  int m_EndTime = 0;
  bool m_IsShow = true;
  // Whether the marker shows a titan or the time until the next, rather than nothing.
  bool has_titan_ = false;
  // Whether the map has faded it out with its chapters.
  bool faded_ = false;
  float since_ = 0;
  Scope listening_;
  RecordUnloadAssetsTable need_unload_;

  Ref<Node> Rect_Root;
  Ref<GameButton> GameButton_Item;
  Ref<Node> Rect_Titan;
  Ref<Image> Rect_IconModelParent;
  Ref<Label> Text_BossTime;
  Ref<Slider> Slider_Hp;
  // On the HP bar, which is the marker's name plate.
  Ref<Label> Text_Name;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Node> Rect_Next;
  Ref<Label> Text_NextTime;
};

// A shortcut to the titan while the player has not attacked it yet.
class AllianceTitanBossItemButtonScript final : public Component {
 public:
  void OpenData();
  void RemoveListener();
  void CrossFadeAlpha(float value, bool play, float duration);
  void Show();
  void Hide();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  bool IsWanted() const;
  void UpdateView();
  void OnTitanClick();

  AllianceTitanData::Slot m_AllianceTitanInfo;
  std::vector<Ref<Graphic>> m_Graphics;
  bool m_IsFrist = true;
  Scope listening_;

  Ref<GameButton> GameButton_Titan;
  Ref<Label> Text_Titan;
};
