// Downloaded templates: each is refused with an error line, or builds a tree that can be destroyed.
#include "engine/template/template.h"

#include "engine/animation/register.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/components.h"
#include "engine/controls/register.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetLogEcho(false);
  RegisterDrawingComponents();
  RegisterControls();
  RegisterAnimation();
  if (const auto parsed = Template::Parse({reinterpret_cast<const char*>(data), size}, "input")) {
    if (const Ref<Node> root = parsed->Instantiate()) root->Destroy();
  }
  ShutDownServices();
  return 0;
}
