// Records as JSON, in files and on the web. Slow to compile: include it from source files only.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "assets/download/download.h"
#include "core/event_helper.h"
#include "engine/storage/files.h"

// Nothing when there is no such file; one that is damaged throws.
template <class T>
std::optional<T> jsonFileToObject(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  return nlohmann::json::parse(ReadFile(path)).get<T>();
}

template <class T>
void objectToJsonFile(const std::string& path, const T& object) {
  WriteFileAtomically(path, nlohmann::json(object).dump());
}

// A reply that is no T goes to `on_error`, like a failed download.
template <class T>
void downObjectForJson(const std::string& url, Callback<void(const T&)> on_finished,
                       Download::OnError on_error) {
  const auto parse = [on_finished, on_error](const HttpResponse& response) {
    try {
      EventHelper::Do(on_finished, nlohmann::json::parse(response.body).get<T>());
    } catch (const nlohmann::json::exception& error) {
      on_error(error.what());
    }
  };
  Download::Instance().DownFile(url, {on_finished.GetOwner(), parse}, on_error);
}
