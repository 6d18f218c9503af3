/*
 * Turns hero records from a server message into ConfHero rows through protobuf reflection.
 * AddServerHeroes walks the repeated field `confs`, HeroOf starts each record from the default
 * layout and overwrites the columns that have a field of the same name, and CopyField picks the
 * accessor by column type. The outcome of the whole batch goes into one log entry.
 */
#include "config/lookups/server_heroes.h"

#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include "config/column_access.h"
#include "config/tables/conf_hero.h"
#include "engine/base/log.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The server knows nothing of how the art is placed in the summon windows.
ConfHero WithDefaultLayout() {
  ConfHero hero;
  hero.summonListCardSize = 1.3F;
  hero.summonListPosX = 130;
  hero.summonListPosY = -811;
  hero.summonCardSize = 1;
  hero.summonPosX = 3;
  hero.summonPosY = -432.2F;
  hero.smallHeroPosX = -12;
  hero.smallHeroPosY = -51;
  hero.smallHeroWidth = 959.89F;
  hero.smallHeroHeight = 961;
  hero.newPosY = 494.6F;
  return hero;
}

void CopyField(const Message& record, const FieldDescriptor* field, const TableColumn& column,
               ConfHero& hero) {
  const auto& fields = *record.GetReflection();
  // The getter must agree with the field's own type as well: protobuf treats GetInt32 on a field
  // of another C++ type as a fatal error, not as a conversion.
  switch (column.type) {
    case ColumnType::Int: FieldOf<int>(&hero, column) = fields.GetInt32(record, field); return;
    case ColumnType::Float: FieldOf<float>(&hero, column) = fields.GetFloat(record, field); return;
    case ColumnType::String:
      FieldOf<std::string>(&hero, column) = fields.GetString(record, field);
      return;
    case ColumnType::IntList: {
      std::vector<int> values;
      for (const int value : fields.GetRepeatedFieldRef<int>(record, field))
        values.push_back(value);
      FieldOf<std::vector<int>>(&hero, column) = values;
      return;
    }
    // Reached only if the message declares a field for a column of another type, since HeroOf
    // skips columns without a field.
    default: throw std::logic_error("cannot copy the hero column " + field->name());
  }
}

ConfHero HeroOf(const Message& record) {
  ConfHero hero = WithDefaultLayout();
  for (const TableColumn& column : ConfHero::kSchema.columns) {
    // This asks whether the message type declares the field, not whether the record sets it. A
    // declared but unset number therefore copies its protobuf default over the layout value.
    if (const auto* field = record.GetDescriptor()->FindFieldByName(std::string(column.name))) {
      CopyField(record, field, column, hero);
    }
  }
  return hero;
}

}  // namespace

void AddServerHeroes(const Message& hero_conf_info) {
  const FieldDescriptor* confs = hero_conf_info.GetDescriptor()->FindFieldByName("confs");
  if (!confs) throw std::invalid_argument(hero_conf_info.GetTypeName() + " holds no hero kinds");
  const auto& fields = *hero_conf_info.GetReflection();
  std::string report;
  for (int i = 0; i < fields.FieldSize(hero_conf_info, confs); ++i) {
    const ConfHero hero = HeroOf(fields.GetRepeatedMessage(hero_conf_info, confs, i));
    // The check reads the live table, so a second record with the same sn in one message meets the
    // row that the first one added.
    if (ConfHero::Get(hero.sn)) {
      report += fmt::format("Replace hero config failed ,local config exists ,sn = {}\n", hero.sn);
    } else {
      report += fmt::format("Insert hero config , sn = {}\n", hero.sn);
      ConfHero::Add(hero);
    }
  }
  LogInfo("{}", report);
}
