/*
 * Ties the control classes to the names by which templates create them; each class needs its line
 * here to be usable from a template through this call.
 */
#include "engine/controls/register.h"

#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/scrollbar.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/scene/component_registry.h"

void RegisterControls() {
  RegisterComponent<Button>("Button");
  RegisterComponent<Toggle>("Toggle");
  RegisterComponent<ToggleGroup>("ToggleGroup");
  RegisterComponent<Slider>("Slider");
  RegisterComponent<Scrollbar>("Scrollbar");
  RegisterComponent<Dropdown>("Dropdown");
  // Templates call this one Input, the only name here that differs from its class.
  RegisterComponent<EditBox>("Input");
  RegisterComponent<ScrollView>("ScrollView");
  RegisterComponent<VirtualList>("VirtualList");
}
