// Building a list row from a parsed template, against reading the XML for every copy.

#include <benchmark/benchmark.h>

#include "engine/base/service.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/template/template.h"

namespace {

constexpr std::string_view kRow = R"(
  <Row name="Row" width="1000" padding="28 20" spacing="20">
    <Image color="#26468f"/>
    <Image name="Portrait" size="128"><Image name="Frame" anchor="fill" raycast="false"/></Image>
    <Column name="Texts" flex="1" spacing="4">
      <Label name="Name" text="Aldric" bold="true" outline="#070d24" align="left"/>
      <Label name="Power" text="Power 14,250" font-size="30" color="#b3c4ec" align="left"/>
    </Column>
    <Image name="Visit" size="240 96"><Label name="Text" anchor="fill" margin="18 6"/></Image>
  </Row>)";

void BuildRow(benchmark::State& state, bool parse_once) {
  // Registered on each call, since the one before ended by shutting the services down.
  RegisterDrawingComponents();
  std::shared_ptr<Template> row;
  for (auto _ : state) {
    // With parse_once only the first pass parses, and later ones reuse the template; otherwise
    // each pass reads the XML again.
    if (!row || !parse_once) row = Template::Parse(kRow, "row");
    row->Instantiate()->Destroy();
    // The engine's step is timed in both variants, so the gap between them comes from parsing.
    Service<Engine>().Step();
  }
  ShutDownServices();
}

BENCHMARK_CAPTURE(BuildRow, baseline, false);
BENCHMARK_CAPTURE(BuildRow, parsed_once, true);

}  // namespace
