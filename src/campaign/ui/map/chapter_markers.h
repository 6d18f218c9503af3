// The marker of one chapter on a season map: a lock with the chapter's name and perhaps the time
// until it opens, or a plate with its name, number, coins and a badge for a box to claim. A tap on
// the region that it outlines enters the chapter.
#pragma once

#include <vector>

#include "campaign/model/chapter_info.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

class Image;
class Label;
class PolygonButton;

// The plate of an open chapter.
class ChapterItemButtonScript final : public Component {
 public:
  void SetData(ChapterPtr chapterInfo);
  void SetChapterState(ChapterState chapterState);
  void UpdateView();
  void CrossFadeAlpha(float value, bool play, float duration);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  ChapterPtr m_ChapterInfo;
  ChapterState m_ChapterState = ChapterState::None;
  ChapterBoxState m_ChapterBoxState = ChapterBoxState::None;

  Ref<Node> Rect_Idle;
  Ref<Node> Rect_Working;
  Ref<Node> Rect_IdleLeft1;
  Ref<Node> Rect_WorkingLeft1;
  Ref<Image> Rect_IdleLeft2;
  Ref<Image> Rect_WorkingLeft2;
  Ref<Label> Text_Name;
  Ref<Label> Text_Level;
  Ref<Node> Rect_Box;
  Ref<Image> Rect_Coin;
  Ref<Image> Image_Coin;
  Ref<Label> Text_Coin;
};

class WorldMapChapterItemScript final : public Component {
 public:
  using Callback = ::Callback<void(Ref<Node>)>;

  void SetData(ChapterPtr chapterInfo, Callback callback);
  void UpdateView();
  void SetChapterState(ChapterState chapterState);
  void SetLockTime();
  void RefreshFrame();
  bool UlockState() const;
  // Shows the puzzle frame a little later, or hides it at once.
  void FrameState(bool isActive);
  // A marker that is not wholly opaque takes no taps.
  void CrossFadeAlpha(float value, bool play, float duration);
  Vec2 GetMapPosition() const;
  // Enters an open chapter; a closed one tells what opens it.
  void OnPolygonClick(Ref<Node> go);

  const ChapterPtr& Chapter() const { return m_ChapterInfo; }

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;
  void ShowClosedTip();

  ChapterPtr m_ChapterInfo;
  ChapterState m_ChapterState = ChapterState::None;
  ChapterBoxState m_ChapterBoxState = ChapterBoxState::None;
  Callback m_Callback;
  Scope frame_delay_;

  Ref<Node> Rect_Entrance;
  Ref<ChapterItemButtonScript> ChapterItemButton;
  Ref<Node> Rect_Lock;
  Ref<Label> Text_LockName;
  Ref<Node> Rect_LockTime;
  Ref<Label> Text_LockTime;
  Ref<PolygonButton> PolygonButton;
  Ref<Node> Rect_Frame;
};

// A dot of a chapter's road. The script layer may draw it; it draws nothing of its own.
class ChapterPointItemScript final : public Component {
 public:
  void SetData(int index, ChapterPtr chapterInfo);
  void UpdateView() {}
  void Show();
  void Hide();

  void Describe(Fields& fields) override;

 private:
  int m_Index = 0;
  ChapterPtr m_ChapterInfo;
  Ref<Image> Image_Point1;
  Ref<Image> Image_Point2;
  Ref<Image> Image_Point3;
  Ref<Node> m_Item;
};
