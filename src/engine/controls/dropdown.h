// Picks one of several texts. The label "Caption" shows the choice; a click shows the node
// "Options", in which the node "Option" is copied for each text.
#pragma once

#include <string>
#include <vector>

#include "engine/controls/control.h"

class Label;

class Dropdown : public Control, public FocusHandler {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);

  // The index of the choice; clamped to the options, and a change is reported.
  int Value() const { return value_; }
  void SetValue(int index);

  bool IsOpen() const { return !rows_.empty(); }
  void Open();
  void Close();

  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnFocusLost() override { Close(); }

  Signal<int> on_changed;

 protected:
  void OnCreate() override;
  void OnDisable() override { Close(); }

 private:
  void Select(int index);
  void AddRow(int index);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Label> caption_;
  Ref<Node> panel_;
  Ref<Node> row_template_;
  std::vector<Ref<Node>> rows_;
};
