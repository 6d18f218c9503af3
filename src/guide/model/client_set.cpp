/*
 * Turns guide progress into JSON and back, keeping a list that was never saved apart from an empty
 * one.
 */
#include "guide/model/client_set.h"
#include "script/hot_fix.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

std::optional<ClientSet> ClientSet::Parse(std::string_view text) {
  HOTFIX_RETURN(nullptr, text);
  try {
    const json fields = json::parse(text);
    ClientSet record{.GuideId = fields.value("GuideId", 0)};
    // A missing key and a null both leave the list absent.
    if (const auto signs = fields.find("CompleteAccwizList");
        signs != fields.end() && !signs->is_null()) {
      record.CompleteAccwizList = signs->get<std::vector<int>>();
    }
    return record;
  } catch (const json::exception&) {
    // Also reached when a field has the wrong type.
    return std::nullopt;
  }
}

std::string ClientSet::ToJson() const {
  HOTFIX_RETURN(this);
  const json signs = CompleteAccwizList ? json(*CompleteAccwizList) : json();
  return json{{"GuideId", GuideId}, {"CompleteAccwizList", signs}}.dump();
}
