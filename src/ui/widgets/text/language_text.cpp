/*
 * Sets the node's label from its language key at creation and again on each language-change
 * notification; a node without a label is left alone.
 */
#include "ui/widgets/text/language_text.h"

#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

void LanguageText::OnCreate() {
  Listen(ApplicationCMD::SETTING_LANGUAGE_CHANGE, {this, &LanguageText::UpdateText});
  UpdateText();
}

void LanguageText::UpdateText() {
  if (const Ref<Label> label = GetNode().Get<Label>()) label->SetText(Tr(LanguageListID));
}

void LanguageText::Describe(Fields& fields) { fields("LanguageListID", LanguageListID); }
