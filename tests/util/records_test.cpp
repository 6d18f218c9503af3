/*
 * Tests the helpers that work on plain structs and enums through member tables declared beside the
 * types: big-endian byte buffers, structs to bytes and XML and back, enum names and flags, and a
 * registry that creates objects by name. Element, Reward and Chest are the shared samples; their
 * EnumMembers and fields() functions supply the names, order and members that the helpers walk.
 * Where a call is meant to log an error, ExpectError comes just before it.
 */
#include <gmock/gmock.h>

#include "tests/support/log_check.h"
#include "util/assembly_helper.h"
#include "util/enum_helper.h"
#include "util/struct_convert.h"
#include "util/xml_util.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

enum class Element { None = -1, Fire = 1, Ice = 2 };

struct Folder {
  std::string_view name;
};

// The table's order, None, Ice, Fire, differs from the Fire, Ice, None expected of GetNames, so
// the test shows that names are sorted and not listed as declared. Ice alone carries a Folder.
constexpr auto EnumMembers(Element) {
  return std::to_array<EnumMember<Element, Folder>>(
      {{"None", Element::None}, {"Ice", Element::Ice, Folder{"north"}}, {"Fire", Element::Fire}});
}

struct Reward {
  // Twice is a method and not a data member, so it counts as a property: ToBytes leaves it out and
  // ReflectField finds nothing under its name, while ReflectProperty calls it.
  static constexpr auto fields() {
    return std::tuple(RecordField("sn", &Reward::sn), RecordField("name", &Reward::name),
                      RecordField("Twice", &Reward::Twice));
  }
  int Twice() const { return sn * 2; }
  bool operator==(const Reward&) const = default;

  int sn = 0;
  std::string name;
};

struct Chest {
  // The root element's name; a document whose root is Box is refused.
  static constexpr std::string_view kXmlName = "Chest";
  static constexpr auto fields() {
    return std::tuple(RecordField("element", &Chest::element), RecordField("open", &Chest::open),
                      RecordField("odds", &Chest::odds), RecordField("rewards", &Chest::rewards),
                      RecordField("bonus", &Chest::bonus));
  }
  bool operator==(const Chest&) const = default;

  Element element = Element::None;
  bool open = false;
  float odds = 0;
  std::vector<Reward> rewards;
  std::optional<Reward> bonus;
};

// Gathers the awkward round trips: text that needs XML escapes, a name that is one blank, a
// negative number, a fraction with no exact binary form, and an absent bonus.
Chest FullChest() { return {Element::Ice, true, 0.1F, {{1, "<a & b>"}, {-2, " "}}, {}}; }

TEST(ByteBuffer, IsBigEndianAndRefusesWhatDoesNotFit) {
  ByteBuffer_Writer writer;
  writer.Write(int16_t{-2});
  writer.Write(1.0F);
  writer.Write("abc");
  // The length prefix has 16 bits, so 65535 is the longest it can describe. The refused string
  // leaves nothing behind, as the bytes below show.
  EXPECT_THROW(writer.Write(std::string(65536, 'x')), std::length_error);
  const Bytes bytes = writer.ToBytesAndClose();
  EXPECT_EQ(bytes, (Bytes{0xFF, 0xFE, 0x3F, 0x80, 0, 0, 0, 3, 'a', 'b', 'c'}));
  EXPECT_ANY_THROW(writer.Write(true));

  ByteBuffer_Reader reader(bytes);
  EXPECT_EQ(reader.ReadInt16(), -2);
  EXPECT_EQ(reader.ReadSingle(), 1.0F);
  // Six of the 11 bytes are read, so five remain where eight are needed. The failed read does not
  // move the position, or ReadString would not find abc next.
  EXPECT_THROW(reader.ReadInt64(), std::out_of_range);
  EXPECT_EQ(reader.ReadString(), "abc");

  Bytes four(4);
  ByteBuffer_Writer fixed(four);
  // Fills the caller's four bytes in place. A fixed buffer does not grow, so the bool after it is
  // refused.
  fixed.Write(1);
  EXPECT_THROW(fixed.Write(true), std::out_of_range);
  EXPECT_EQ(four, (Bytes{0, 0, 0, 1}));
}

TEST(StructConvert, WritesFieldsInOrderAndReadsThemBack) {
  // A leading 1 marks the record as present, then come sn in four bytes and name behind its
  // two-byte length. Passing false drops the marker; a lone 0 is an absent record.
  EXPECT_EQ(StructConvert::ToBytes(Reward{5, "x"}), (Bytes{1, 0, 0, 0, 5, 0, 1, 'x'}));
  EXPECT_EQ(StructConvert::ToBytes(Reward{5, "x"}, false), (Bytes{0, 0, 0, 5, 0, 1, 'x'}));
  EXPECT_FALSE(StructConvert::ToStruct<Reward>(Bytes{0}));
  EXPECT_EQ(StructConvert::ToStruct<Chest>(*StructConvert::ToBytes(FullChest())), FullChest());

  ExpectError("absent record");
  // Without markers there is no way to write that bonus is empty, so the conversion fails.
  EXPECT_FALSE(StructConvert::ToBytes(FullChest(), false));
  ExpectError("count is larger");
  // The bytes announce 2147483647 elements and none follow.
  EXPECT_FALSE(StructConvert::ToStruct<std::vector<int>>(Bytes{0x7F, 0xFF, 0xFF, 0xFF}));
}

TEST(XmlUtil, ReadsWhatItWritesAndLogsAnythingElse) {
  EXPECT_EQ(XmlUtil::Deserialize<Chest>(XmlUtil::Serializer(FullChest())), FullChest());
  const std::pair<const char*, const char*> cases[] = {
      {"<Chest>", "bad XML"}, {"<Box/>", "<Box>"}, {"<Chest><odds>x</odds></Chest>", "<odds>"}};
  for (const auto& [xml, error] : cases) {
    ExpectError(error);
    EXPECT_FALSE(XmlUtil::Deserialize<Chest>(xml));
  }
}

TEST(EnumHelper, NamesValuesAndFlags) {
  EXPECT_THAT(EnumHelper::GetNames<Element>(), ElementsAre("Fire", "Ice", "None"));
  EXPECT_THAT(EnumHelper::GetEnumNamesNoContainsValue(Element::None), ElementsAre("Fire", "Ice"));
  EXPECT_EQ(EnumHelper::GetEnumValues<Element>("2"), Element::Ice);
  EXPECT_THROW(EnumHelper::GetEnumValues<Element>("ice"), std::invalid_argument);
  // Parse ignores case, unlike GetEnumValues, and joins the names bit by bit: 2 | 1 is 3, which
  // has no name of its own but splits back into Fire and Ice.
  const Element both = EnumHelper::Parse<Element>("ice, FIRE");
  EXPECT_FALSE(EnumHelper::GetName(both));
  EXPECT_THAT(EnumFlagsHelper::GetFlags(both), ElementsAre(Element::Fire, Element::Ice));
  EXPECT_THROW(EnumFlagsHelper::HasFlag(Element::None, both), std::overflow_error);
  EXPECT_EQ(EnumHelper::GetAttribute<Folder>(EnumHelper::GetEnumFieldInfo(Element::Ice))->name,
            "north");
}

struct Spell {
  // Lets a Frost be destroyed by way of a Spell pointer.
  virtual ~Spell() = default;
  int power = 0;
};

struct Frost final : Spell {
  explicit Frost(int level) { power = level * 10; }
};

struct OfElement : ClassTargetEnumValueAttribute {
  explicit OfElement(Element element) { setEnum(element); }
};

TEST(AssemblyHelper, FindsTypesAndFieldsByName) {
  // The template arguments give the type, the base it is created as and its constructor's
  // parameters, so 3 makes a power of 30 and a call without an argument throws.
  AssemblyHelper::Register<Frost, Spell, int>("Frost", {OfElement(Element::Ice)});
  EXPECT_EQ(AssemblyHelper::CreateInstanceByFullName<Spell>("Frost", 3)->power, 30);
  EXPECT_ANY_THROW(AssemblyHelper::CreateInstanceByFullName<Spell>("Frost"));
  EXPECT_EQ(ClassTargetEnumValueHelper::GetTargetEnumClassType<OfElement>().at(2)->name, "Frost");
  // The registry still holds Frost, so two types now claim the value 2 and the lookup, which has
  // room for one type a value, throws.
  AssemblyHelper::Register<Frost, Spell, int>("Hail", {OfElement(Element::Ice)});
  EXPECT_ANY_THROW(ClassTargetEnumValueHelper::GetTargetEnumClassType<OfElement>());

  const Reward reward{5, "x"};
  EXPECT_EQ(AssemblyHelper::ReflectField<int>(reward, "sn"), 5);
  EXPECT_EQ(AssemblyHelper::ReflectField<int>(reward, "Twice"), std::nullopt);
  EXPECT_EQ(AssemblyHelper::ReflectProperty<int>(reward, "Twice"), 10);
  // One entry for each data member, as text; sn is an int and comes out empty.
  EXPECT_THAT(AssemblyHelper::ToArray(AssemblyHelper::GetClassFieldValues(reward)),
              ElementsAre(std::nullopt, "x"));
}

}  // namespace
