// The first summon window: one recommended pool before the hub, its hero (or artifact) on a large
// card in the colours of its element, framed and backed by the pool's own art. OK leads to the hub.
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ptr.h"
#include "ui/framework/ui_window.h"

class HeroDisplayHandlePool;
class Image;
class Label;
struct ConfSummonGroups;

class Window_SummonFirst final : public UIWindow {
 public:
  // The two parts of a "dictionary|sprite" cell, split at its first "|"; both empty unless that
  // comes after the first character.
  static std::pair<std::string, std::string> SplitPicture(const std::string& cell);

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowArt(const std::string& dictionary, const std::string& sprite, const Ref<Image>& image);
  void ShowTitle(int relation, const std::string& title);

  Ref<Image> Image_Bg22, Image_Bg1, Image_Bg12, Image_Bg2, Image_body, RalutionImage;
  Ref<Node> HeroBodyPos;
  Ref<HeroDisplayHandlePool> heroDisplayHandlePool;
  Ref<Label> TitleUpText, NameText, DescText;
  std::vector<Ref<Label>> TitleTexts;
  std::string loadResName;
  std::string mImageBgIconType, mImageBgName, mImageFrameIconType, mImageFrameName;
  Color colorCardFrame = kWhite;
};
