/*
 * Fills the skill block with one page for each skill text and keeps the dots and the title in step
 * with the page in view. InitSpecialSkillInfo clears the pages of the previous hero, builds new
 * ones under the scroll's content and then sets the page view back to its first page. From then on
 * page turns arrive through onHandleLoopTeam, which OnCreate hooked to the page view.
 */
#include "heroes/ui/skills/special_skill_info.h"

#include "assets/asset_resource_manager.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/ui/skills/special_info_item.h"
#include "script/hot_fix.h"
#include "ui/widgets/lists/custom_nested_scroll_rect.h"
#include "ui/widgets/lists/page_view.h"
#include "util/text_util.h"

void SpecialSkillInfo::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("DotsRoot", mDotsRootObj);
  // The page view and the scroll are two components of the same node, so both bindings use one
  // path.
  fields("Pages", pageView);
  fields("Pages", parentScroll);
  fields("Text_SkillTitle", skillTitle);
}

void SpecialSkillInfo::OnCreate() {
  HOTFIX(this);
  pageView->OnPageChanged.Add(this, &SpecialSkillInfo::onHandleLoopTeam);
}

void SpecialSkillInfo::InitSpecialSkillInfo(int pageCount, const HeroData& heroData,
                                            OpenHeroInfoType openHeroInfoType) {
  HOTFIX(this, pageCount, heroData, openHeroInfoType);
  const auto element = ConfRelation::Get(heroData.ConfHero->relation);
  const Ref<Node> pages = parentScroll->Content();
  pages->DestroyChildren();
  for (int i = 0; i < pageCount; ++i) {
    const auto page =
        InstantiateUI("Window_Hero/SpecialInfoItem", pages)->Require<SpecialInfoItem>();
    page->InitUI(parentScroll);
    LogInfo("pageIndex========{}", i);
    page->SetData(i == 0 ? SkillType::SpecialSkill : SkillType::Talent, heroData, openHeroInfoType);
    if (element) page->SetColor(*element);
  }
  // The page view keeps the count of an earlier hero, and would turn to a page that is gone.
  pageView->SetEnabled(pageCount > 1);
  pageView->SetPageViewNum(pageCount);
  pageView->SetIndexByOpen(0);
  ResetScrollRectPos();
  mDotsRootObj->SetActive(pageCount > 1);
  // Called directly, so the marker and the title are set for page 0 without a page turn.
  onHandleLoopTeam(0);
  if (element) skillTitle->SetTint(TextUtil::GetColorFromHtml(element->cardTextLight));
}

void SpecialSkillInfo::ResetScrollRectPos() {
  HOTFIX(this);
  parentScroll->RestPosition();
}

void SpecialSkillInfo::onHandleLoopTeam(int page) {
  HOTFIX(this, page);
  // Pages count from 0 and dots from 1: page 1 moves the marker onto Image2.
  const Ref<Node> dot = mDotsRootObj->Child(Format("Image{0}", page + 1));
  mDotsRootObj->Child("Image_Now")->SetPosition(dot->Position());
  skillTitle->SetText(Tr(page == 0 ? "UI_Window_HeroInfoScript_03" : "UI_Window_HeroInfo_TALENTS"));
}
