// Keeps the label on its node in the player's language. A label's key="..." expands to this.
#pragma once

#include <string>

#include "engine/scene/component.h"

class LanguageText : public Component {
 public:
  void UpdateText();

  void Describe(Fields& fields) override;

  std::string LanguageListID;

 protected:
  void OnCreate() override;
};

// There is one kind of label, and it reads mark-up.
using LanguageRichText = LanguageText;
