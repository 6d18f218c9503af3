#include "ui/widgets/feature.h"

#include "engine/scene/component_registry.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/language_text.h"

void RegisterWidgets() {
  RegisterComponent<GameButton>("GameButton");
  RegisterComponent<LanguageText>("LanguageText");
}
