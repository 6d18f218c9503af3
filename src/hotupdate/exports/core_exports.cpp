#include "config/conf_fact.h"
#include "config/row_view.h"
#include "config/table_data.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/raycast.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "hotupdate/exports/exports.h"
#include "hotupdate/expose.h"
#include "hotupdate/interpreter.h"
#include "hotupdate/script_layer.h"
#include "hotupdate/script_lives.h"
#include "util/num_helper.h"

namespace {

using List = ScriptValue::List;

// For a function that takes any number of arguments after a name.
void ExposeVariadic(std::string name, ScriptValue (*function)(const std::string&, List)) {
  Service<ScriptExports>().functions[std::move(name)] = {
      Owner::Forever(), [function](const List& args) {
        if (args.empty()) throw ScriptError("expected a name");
        return function(args.front().Text(), List(args.begin() + 1, args.end()));
      }};
}

std::vector<FormatArg> FormatArgs(const List& values) {
  std::vector<FormatArg> args;
  for (const ScriptValue& value : values) {
    args.push_back(value.If<std::string>() ? FormatArg(value.Text())
                   : value.If<double>()    ? FormatArg(value.Number())
                                           : FormatArg(value.Integer()));
  }
  return args;
}

ScriptValue Translate(const std::string& key, List values) {
  return ToScript(LanguageManager::Instance().GetLanguageText(key, FormatArgs(values)));
}

// The client's own instance, which is the one that answers while a stand-in of the layer runs.
ScriptValue OwnText(const std::string& key, List values) {
  return ToScript(LanguageManager::Instance().OwnLanguageText(key, FormatArgs(values)));
}

ScriptValue ArgToScript(const FormatArg& arg) {
  return std::visit([](const auto& value) { return ToScript(value); }, arg.Get());
}

// LanguageManager.SetInstance(object): the client's look-ups go to object:GetLanguageText(key,
// ...) from then on, the object crossing as a copy. One that fails or gives no text is the
// table's, and so is every look-up made while it runs. Nil brings the table back.
// What the layer set, for it to read back; nil while the client's own table answers.
ScriptValue& LayersLanguageInstance() {
  static ScriptValue instance;
  return instance;
}

void SetLanguageInstance(const ScriptValue& instance) {
  LanguageManager& manager = LanguageManager::Instance();
  const ScriptValue& look_up = instance.IsNil() ? ScriptValue::Nil() : instance["GetLanguageText"];
  LayersLanguageInstance() = look_up.IsNil() ? ScriptValue() : instance;
  if (look_up.IsNil()) return manager.SetStandIn({});
  const ScriptValue::Function function = look_up.AsFunction();
  manager.SetStandIn(
      [instance, function, running = std::make_shared<bool>(false)](
          std::string_view key, std::span<const FormatArg> args) -> std::optional<std::string> {
        if (*running || !function.GetOwner().IsAlive()) return std::nullopt;
        List values = {instance, ToScript(key)};
        for (const FormatArg& arg : args) values.push_back(ArgToScript(arg));
        std::optional<std::string> answer;
        *running = true;
        try {
          const ScriptValue text = function(values);
          if (text.If<std::string>()) answer = text.Text();
        } catch (const std::exception& error) {
          LogError("LanguageManager.Instance: {}", error.what());
        }
        *running = false;
        return answer;
      });
  ScriptLayer::Instance().OnRelease([] {
    LanguageManager::Instance().SetStandIn({});
    LayersLanguageInstance() = {};
  });
}

// As the client's own Notify packs them.
Payload EventValue(const List& values) {
  Payload::List packed;
  for (const ScriptValue& value : values) packed.push_back(PayloadFromScript(value));
  if (packed.size() > 1) return packed;
  return packed.empty() ? Payload() : packed.front();
}

const TableData& TableNamed(std::string_view name) {
  const TableData* table = ConfFact::Find(name);
  if (!table) throw ScriptError(fmt::format("there is no table {}", name));
  return *table;
}

std::optional<RowView> GetRow(std::string_view name, const ScriptValue& key) {
  const TableData& table = TableNamed(name);
  const void* row =
      table.Schema().HasTextKey() ? table.Find(key.Text()) : table.Find(FromScript<int>(key));
  return row ? std::optional(RowView(table.Schema(), row)) : std::nullopt;
}

std::vector<RowView> GetRows(std::string_view name) {
  const TableData& table = TableNamed(name);
  std::vector<RowView> rows;
  for (const void* row : table.Rows()) rows.emplace_back(table.Schema(), row);
  return rows;
}

TableCell CellOf(const ScriptValue& value) {
  if (const auto* flag = value.If<bool>()) return *flag;
  if (value.If<std::int64_t>()) return value.Integer();
  if (value.If<double>()) return static_cast<float>(value.Number());
  return value.Text();
}

// The first row in file order whose column holds the value, or nil; the column must exist.
std::optional<RowView> GetRowWhere(std::string_view name, std::string_view column,
                                   const ScriptValue& value) {
  const TableData& table = TableNamed(name);
  if (!table.Schema().FindColumn(column)) {
    throw ScriptError(fmt::format("Conf{} has no column {}", name, column));
  }
  const void* row = table.FindByColumn(column, CellOf(value));
  return row ? std::optional(RowView(table.Schema(), row)) : std::nullopt;
}

// Each table under its own class name: ConfHuman.Get(3), ConfSell.GetConfig(2501),
// ConfSell.GetConfig("type", 308) and ConfHuman.array(), the rows in file order.
void ExposeTables() {
  for (const std::string_view base : ConfFact::totalList()) {
    const std::string name(base);
    const std::string table = "Conf" + name;
    Expose(table + ".Get", [name](const ScriptValue& key) { return GetRow(name, key); });
    Expose(table + ".GetConfig",
           [name](const ScriptValue& key_or_column, const ScriptValue& value) {
             return value.IsNil() ? GetRow(name, key_or_column)
                                  : GetRowWhere(name, key_or_column.Text(), value);
           });
    Expose(table + ".array", [name] { return GetRows(name); });
  }
}

void ExposeEvents() {
  Expose("Listen", [](std::string_view event, Callback<void(const Payload&)> listener) {
    NotificationManager::Instance().Observe(event, std::move(listener));
  });
  ExposeVariadic("Notify", [](const std::string& event, List values) {
    NotificationManager::Instance().Notify(event, EventValue(values));
    return ScriptValue();
  });
  ExposeVariadic("NotifyImmediate", [](const std::string& event, List values) {
    NotificationManager::Instance().NotifyImmediate(event, EventValue(values));
    return ScriptValue();
  });

  // The bus under its own names. A function listens once to a name, however often it is added.
  const std::string bus = "NotificationManager.Instance.";
  Expose(bus + "Add", [](std::string_view event, const ScriptValue& listener) {
    const ScriptValue::Function& function = listener.AsFunction();
    const Owner life = LifeOf(function);
    NotificationManager::Instance().RemoveAll(event, life);
    NotificationManager::Instance().Observe(
        event, {life, [function](const Payload& value) { function({ToScript(value)}); }});
  });
  Expose(bus + "Remove", [](std::string_view event, const ScriptValue& listener) {
    if (const auto life = FindLifeOf(listener.AsFunction())) {
      NotificationManager::Instance().RemoveAll(event, *life);
    }
  });
  ExposeVariadic(bus + "Notify", [](const std::string& event, List values) {
    NotificationManager::Instance().Notify(event, EventValue(values));
    return ScriptValue();
  });
  ExposeVariadic(bus + "NotifyImmediate", [](const std::string& event, List values) {
    NotificationManager::Instance().NotifyImmediate(event, EventValue(values));
    return ScriptValue();
  });
}

void ExposeHotUtil() {
  Expose("HotUtil.GetType", [](std::string_view name) {
    return ScriptLayer::Instance().GetInterpreter().FindByReference(name);
  });
  // The scene is flat and seen whole, so its root is all there is of a camera.
  Expose("HotUtil.mainCamera", [] { return Ref<Node>(Service<Scene>().Root()); });
  Expose("HotUtil.TouchChecker", &Raycast);
}

}  // namespace

void ExposeCore() {
  ExposeVariadic("Tr", &Translate);
  // For a player's or an alliance's name put into a label: it shows as it was written.
  Expose("EscapeMarkup", [](std::string_view text) { return EscapeMarkup(text); });
  // Called with a colon as well, on the instance itself.
  Service<ScriptExports>().functions["LanguageManager.Instance.GetLanguageText"] = {
      Owner::Forever(), [](List args) {
        if (!args.empty() && (args.front().IfHandle<TableInCall>() ||
                              args.front().If<std::shared_ptr<const ScriptValue::Table>>())) {
          args.erase(args.begin());
        }
        if (args.empty()) throw ScriptError("expected a name");
        return OwnText(args.front().Text(), List(args.begin() + 1, args.end()));
      }};
  Expose("LanguageManager.SetInstance", &SetLanguageInstance);
  // `LanguageManager.Instance = object` sets it too, and reads back what was set.
  Service<ScriptExports>().properties["LanguageManager.Instance"] = {
      {Owner::Forever(), [](const List&) { return LayersLanguageInstance(); }},
      script_detail::Wrap<void, ScriptValue>(Owner::Forever(), &SetLanguageInstance)};
  Expose("NumHelper.ToNumberString", &NumHelper::ToNumberString);
  Expose("NumHelper.WholeNumber", &NumHelper::WholeNumber);
  Expose("Conf.Get", &GetRow);
  Expose("Conf.Rows", &GetRows);
  ExposeTables();

  Expose("LogWarning", [](std::string_view line) { LogWarning("[script] {}", line); });
  Expose("LogError", [](std::string_view line) { LogError("[script] {}", line); });

  Expose("Delay", &Delay);
  ExposeMethod("Stop", &RoutineHandle::Stop);
  Expose("IsAlive", [](const ScriptValue& value) {
    const auto* object = value.IfHandle<Ref<Object>>();
    return object ? static_cast<bool>(*object) : !value.IsNil();
  });

  ExposeEvents();
  ExposeHotUtil();
}
