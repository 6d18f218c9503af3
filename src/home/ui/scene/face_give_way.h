// The city and the buttons over it, kept from tangling: a name, level or balloon in the city gives
// way to the buttons of the main screens' face, of a window shown over the city and to the guide's
// arrow, wherever the city is dragged, and the face's buttons stand aside for such a window.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class CanvasGroup;

// A name, level or balloon in the city: where a button of the face or of a window over the city,
// the sweep of the guide's arrow, or the name beside it, lies over what it shows, it fades.
class FaceGiveWay final : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<CanvasGroup> group_;
  // Where what it shows and the buttons were when it last looked: while neither moves, it need not
  // look again.
  std::vector<Rect> drawn_;
  std::int64_t buttons_seen_ = -1;
  // Whether it lay under the guide's box or arrow when it last looked, for one that gives way to
  // them.
  bool under_guide_ = false;
  // Its turn among the frames on which all look anyway, so that no frame bears them all.
  std::int64_t turn_ = 0;
};

// On the guide's layer, what its arrow sweeps over as it bobs: what the city shows there gives way
// to it as to a button.
class CityGivesWay final : public Component {};

// On the guide's layer, a box of the guide's words: what the city shows that gives way to the
// guide gives way to it as to the arrow.
class BubblesGiveWay final : public Component {};

// With a name's give-way, on a building's bubble or the VIP steed's count-down: where the guide's
// box or the sweep of its arrow lies over what it shows, it hides and takes no tap while they
// show, and comes back when the step ends. The guide's mask lets no tap through to it meanwhile
// anyway; the guide's own target never hides.
class GivesWayToTheGuide final : public Component {};

// Buttons hidden for a while, each shown again as it was before once its reason is gone, or when
// the component that hid it goes.
class ButtonsStandAside : public Component {
 protected:
  void OnDisable() override;
  void OnDestroy() override;
  void Hide(Node& button);
  void ShowAll();

 private:
  struct Hidden {
    Ref<CanvasGroup> group;
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
  };
  std::vector<Hidden> hidden_;
};

// A row of the face's buttons over the bottom bar, such as the activities': where the sweep of the
// guide's arrow lies over one of them, that one hides and takes no tap while the arrow shows, as
// the city's names give way to it, so that the arrow may come to a button of the bar from above.
// The guide's mask holds taps off them meanwhile anyway; the guide's own target never hides.
class RowGivesWayToTheArrow final : public ButtonsStandAside {
 private:
  void OnLateUpdate() override;
};

// In canvas space, what each button of such a row draws that the guide's arrow to `target` need
// not keep off: all but the one that holds the target.
std::vector<Rect> ButtonsGivingWayToTheArrow(const Node* target);

// Whether the sweep of the guide's arrow lies over what `part` draws, as over the chosen building's
// name, which its row of actions shows over the city and which gives way to the arrow as the
// city's names do.
bool UnderTheGuidesArrow(Node& part);

// In canvas space, how high the face's buttons of the screen's lower half reach between `left` and
// `right`, as the row of activities over the bottom bar does; the screen's bottom edge where none
// stands there.
float FaceReachFromBelow(float left, float right);

// Over what a window floating over the city shows, such as the chosen building's row of actions,
// the buttons of the main screens' face stand aside while it is shown: where one of them would lie
// under it, or peek out between its buttons, it hides, and comes back once the window is gone.
class FaceStandsAside final : public ButtonsStandAside {
 private:
  void OnLateUpdate() override;
};
