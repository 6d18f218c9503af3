/*
 * Checks how styles, includes and loops expand into plain markup. Each test hands a template to
 * Expand, which registers the shared styles and one includable document, then expands the template
 * under the name T. Tidy parses and rewrites the expected text, so indentation in the literals
 * does not matter.
 */
#include "tools/packer/expander.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kStyles = R"(<Styles>
  <Style name="Label" params="key" size="1"><Lookup if="$key" id="$key"/></Style>
  <Style name="Dialog" tag="Node" anchor="fill"/>
  <Style name="framed" params="sprite" width="9"><Image sprite="$sprite"/></Style>
  <Style name="button" style="framed" params="tone key" tone="gold" sprite="button_$tone">
    <Label name="Text" key="$key"/>
  </Style>
  <Style name="scroll"><Node name="View"><Slot/><Node name="End"/></Node></Style>
</Styles>)";

// Builds a new Expander each time, so no test sees another's documents. `red` and `gap` are the
// variables that templates may use.
std::string Expand(std::string_view xml) {
  Expander expander(Expander::Dialect::kTemplate, {{"red", "#ff0000"}, {"gap", "12"}});
  for (const Markup& style : ParseMarkup(kStyles, "styles").children) expander.AddStyle(style);
  expander.AddDocument("Items/Cell", ParseMarkup(R"(
    <Node x="1"><Clip id="a"/><Node name="Old"/><Button name="Buy" style="button"/></Node>)",
                                                 "cell"));
  expander.AddDocument("T", ParseMarkup(xml, "test"));
  return WriteMarkup(expander.ExpandDocument("T"), /*keep_places=*/false);
}

std::string Tidy(std::string_view xml) { return WriteMarkup(ParseMarkup(xml, ""), false); }

// Button A's style builds on `framed`: tone red turns the sprite into button_red, its own width 5
// beats the 9 from `framed`, and its Text label merges with the style's, taking size 2 but keeping
// the key.
TEST(Expander, StylesGiveDefaultsParametersAndChildren) {
  EXPECT_EQ(Expand(R"(
    <Dialog>
      <Button name="A" style="button" tone="red" key="buy" width="5"><Label name="Text" size="2"/></Button>
      <Node name="B" style="scroll"><Label key="hint"/><Node name="Row"/></Node>
      <Image name="C" style="framed" sprite="well"/>
    </Dialog>)"),
            Tidy(R"(
    <Node anchor="fill" name="T">
      <Button name="A" width="5">
        <Image sprite="button_red"/>
        <Label name="Text" size="2"><Lookup id="buy"/></Label>
      </Button>
      <Node name="B">
        <Node name="View"><Node name="Row"/><Node name="End"/></Node>
        <Label size="1"/><Lookup id="hint"/>
      </Node>
      <Image width="9" name="C" sprite="well"/>
    </Node>)"));
}

// Buy/Text exists only once the style is expanded, yet the Set reaches it by path. The unnamed
// Clip is added beside the first one, not merged with it.
TEST(Expander, OverridesReachIntoWhatAnIncludedStyleSupplies) {
  EXPECT_EQ(Expand(R"(
    <Include template="Items/Cell" x="2">
      <Clip id="b"/>
      <Set path="Old" remove="true"/>
      <Set path="Buy/Text" key="sell"/>
      <Button name="Buy" tone="blue"/>
    </Include>)"),
            Tidy(R"(
    <Node x="2" name="T">
      <Button width="9" name="Buy">
        <Image sprite="button_blue"/>
        <Label size="1" name="Text"><Lookup id="sell"/></Label>
      </Button>
      <Clip id="a"/>
      <Clip id="b"/>
    </Node>)"));
}

// The two shades start over for the third step, so N3 looks like N1, while N2 is skipped. Half of
// ff rounds to 80, for the colour and the opacity alike.
TEST(Expander, EachWalksItsListsInStepAndColoursTakeShades) {
  EXPECT_EQ(Expand(R"(
    <Node text="$$5 $gap-1">
      <Each i="1..3" shade="$red-50/50 | $red+100 #000" skip="false true false">
        <Node name="N$i" unless="$skip" color="$shade"/>
      </Each>
      <Each which="red"><Node name="Last" color="${$which}+100"/></Each>
    </Node>)"),
            Tidy(R"(
    <Node text="$5 12-1" name="T">
      <Node name="N1" color="#80000080"/><Node name="N3" color="#80000080"/>
      <Node name="Last" color="#ffffffff"/>
    </Node>)"));
}

}  // namespace
