// The head-up elements over the main screens, such as the main menu, which come and go together.
#pragma once

#include <map>
#include <memory>

#include "core/singleton.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_ids.h"

class UIView;

struct ElementData {
  std::shared_ptr<UIView> content;
  bool separate = false;  // Left alone by Show and Hide.
};

class UIFaceManager final : public SimpleSingleton<UIFaceManager> {
 public:
  // Shows and keeps the element, unless its UIFaceType has one already.
  static void addUIElement(int ID, std::shared_ptr<UIView> element, bool separateElement = false);
  // For a script layer that is released, and takes its elements with it.
  static void RemoveUIElement(int ID) { Instance().uiMap.erase(ID); }
  static Ref<UIView> GetUIElement(int ID);

  // The first also has the script layer make the main menu.
  static void Show();
  static void Hide();
  static bool IsOpen() { return Instance().m_isOpen; }

 private:
  bool m_isOpen = false;
  std::map<int, ElementData> uiMap;
};
