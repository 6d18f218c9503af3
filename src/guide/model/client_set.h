// Guide progress, which the server stores for the client as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ClientSet {
  // Nothing for a text that is no such record.
  static std::optional<ClientSet> Parse(std::string_view json);
  std::string ToJson() const;

  int GuideId = 0;  // The first tutorial's last saved step.
  // The signs of the function guides reached. Absent until one is saved.
  std::optional<std::vector<int>> CompleteAccwizList;
};
