// The skill block of the hero window: a page for the special skill, and perhaps one for the talent.
#pragma once

#include "engine/scene/node.h"
#include "heroes/params.h"

class CustomNestedScrollRect;
class Label;
class PageView;

class SpecialSkillInfo final : public Component {
 public:
  void InitSpecialSkillInfo(int pageCount, const HeroData& heroData,
                            OpenHeroInfoType openHeroInfoType);
  void ResetScrollRectPos();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void onHandleLoopTeam(int page);

  Ref<Node> mDotsRootObj;
  Ref<PageView> pageView;
  Ref<Label> skillTitle;
  Ref<CustomNestedScrollRect> parentScroll;
};
