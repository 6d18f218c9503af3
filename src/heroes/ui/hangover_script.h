// Sparks in the colour of a hero's element that follow the finger over its magnified picture.
#pragma once

#include "assets/record_unload_assets_table.h"
#include "engine/input/pointer_event.h"

class HangoverScript final : public Component, public PressHandler {
 public:
  void InitData(int element);
  // Removes the effect; the next press makes a new one.
  void setEffect();

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void MakeEffect();

  Ref<Node> pos;
  Ref<Node> go;
  int relation = 0;
  bool isDrag = false;
  RecordUnloadAssetsTable _needUnload;
};
