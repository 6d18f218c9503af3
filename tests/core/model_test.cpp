/*
 * Checks models whose properties are reached by name, and the text form in which they are stored.
 * Profile lists its fields in a PropertyTable; SetProperty writes through it and pushes the value
 * to bound targets, such as Caption's text. StoredModels and ShareObject carry values to
 * Preferences and back as name|type|value entries joined by commas.
 */
#include "core/model.h"

#include <gmock/gmock.h>

#include "engine/base/service.h"
#include "engine/storage/preferences.h"
#include "tests/support/log_check.h"

namespace {

using testing::ElementsAre;

struct Profile final : ModelStoreable, HasProperties {
  // Storing starts in this body, when the fields already have their defaults. A stored level can
  // then replace the 5; started before that, it would be overwritten.
  Profile() : ModelStoreable("profile") { StartStoring(); }

  void ListProperties(PropertyTable& table) override {
    table.AddField("level", level);
    table.AddField("music", music);
    table.AddProperty<int>("twice", [this] { return level * 2; });
  }
  void Load(const StoredData& data) override { Inject(data); }
  void Save(StoredData& data) override { data.Assign("level", level); }

  int level = 5;
  bool music = false;
};

struct Caption final : Object, HasProperties {
  void ListProperties(PropertyTable& table) override { table.AddField("text", text); }

  std::string text;
};

TEST(Model, PushesChangesToItsTargets) {
  Profile profile;
  Caption caption, listener;
  std::string log;
  profile.onChange = {&profile, [&] { log += "!"; }};
  profile.Bind("level", caption, "text");
  profile.Bind("level", listener, [&](const ModelValue& value) { log += ModelText(value); });
  profile.Bind("level", listener, [&](const ModelValue&) { log += "second"; });
  profile.SetProperty("level", 6);
  profile.SetProperty("level", 6);
  profile.SetProperty("level", 6, true);
  profile.UnBind(listener);
  profile.SetProperty("level", 7);
  // Binding pushes the current value at once, hence the first 5. A second binding of the same
  // listener keeps the first callback and pushes 5 again. The unchanged 6 is silent until forced,
  // and after UnBind only onChange adds its mark.
  EXPECT_EQ(log, "556!6!!");
  EXPECT_EQ(caption.text, "7");
  EXPECT_EQ(profile.level, 7);
}

TEST(Model, ConvertsOnlyWhatItCan) {
  Profile profile;
  profile.SetProperty("music", "TRUE");
  EXPECT_TRUE(profile.music);
  EXPECT_ANY_THROW(profile.SetProperty("music", "loud"));
  EXPECT_ANY_THROW(profile.SetProperty("level", "6"));
  // A computed property refuses a write by returning false, whereas a value that cannot be
  // converted throws.
  EXPECT_FALSE(ModelProperty(profile, "twice").Set(1));
  EXPECT_EQ(ModelProperty(profile, "twice").Get(), ModelValue(10));
  EXPECT_EQ(ModelProperty(profile, "unknown").Get(), ModelValue());
}

TEST(Model, ATargetMayDisposeOfTheModelWhileItIsTold) {
  Profile profile;
  Caption caption;
  profile.Bind("level", caption, [&](const ModelValue& value) {
    // Bind itself already calls this with 5, so without the check the model would be disposed of
    // before the change under test.
    if (value == ModelValue(6)) profile.Dispose();
  });
  profile.SetProperty("level", 6);
  EXPECT_EQ(profile.level, 6);
}

TEST(Model, AStoredModelLoadsWhatWasSaved) {
  {
    Profile profile;
    profile.level = 12;
    StoredModels::SaveStoreables();
  }
  // The model is gone by now; this save must neither reach for it nor wipe its stored text.
  StoredModels::SaveStoreables();
  EXPECT_EQ(Service<Preferences>().GetString("profile"), "level|Int32|12");
  EXPECT_EQ(Profile().level, 12);
}

TEST(ShareObject, KeepsThePlainFormAndSkipsOnlyBrokenEntries) {
  // A bare Null reads as an empty value, and 50%2C stays as it is instead of becoming "50,".
  const std::string plain = "level|Int32|12,music|Boolean|True,name|String|Null,off|String|50%2C";
  Service<Preferences>().SetString("record", "half,bad|Int32|x," + plain);
  ExpectError("\"half\"");
  ExpectError("\"bad|Int32|x\"");
  ShareObject record("record");
  EXPECT_THAT(record.Data().Values(),
              ElementsAre(ModelValue(12), ModelValue(true), ModelValue(), ModelValue("50%2C")));
  record.Flush();
  EXPECT_EQ(Service<Preferences>().GetString("record"), plain);
}

TEST(ShareObject, AnyNameAndValueReadsBack) {
  ShareObject record("record");
  // The text "Null" must stay distinct from the empty value at the end, and separators inside a
  // text must not split the entry.
  const ModelValue values[] = {"a,b|c%2C", "Null", "", -0.5F, 1e-20F, 3e38F, false, {}};
  for (const ModelValue& value : values) {
    record.Data().Add(std::to_string(record.Size()), value);
    record.Data().Add("odd,|%" + std::to_string(record.Size()), value);
  }
  record.Flush();
  ShareObject again("record");
  EXPECT_EQ(again.Data().Keys(), record.Data().Keys());
  EXPECT_EQ(again.Data().Values(), record.Data().Values());
}

}  // namespace
