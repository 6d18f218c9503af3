/*
 * Hands on animation clip events by name, to a callback or to a ViewSkin among the parents.
 */
#include "ui/widgets/animation/clip_relays.h"

#include "ui/framework/view_skin.h"

void AnimationAction::handleOnShowFinished() { Guarded("end of a show", OnShowFinished); }

void AnimationAction::OnClipEvent(const ClipEvent& event) {
  if (event.name == "handleOnShowFinished") handleOnShowFinished();
}

void MiniObjAnComp::OnClipEvent(const ClipEvent& event) {
  if (event.name != "Cao" && event.name != "DeadAnimEnd") return;
  // Without a skin the event is dropped.
  if (const Ref<ViewSkin> skin = GetNode().GetInParents<ViewSkin>()) {
    skin->MessageReceiver(event.name);
  }
}
