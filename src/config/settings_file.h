// The settings file given with --config: one JSON object that points the client at a backend.
//
//   {"HttpServer": "https://play.example", "Ip": "game.example", "Port": 9000,
//    "GameConfig": {"OnLineUrlLogin": true}}
//
// Its keys are the deployment settings of GlobalConstants. "HttpServer" sets all HTTP endpoints
// at once, before any single one is applied, and "GameConfig" overrides build settings.
#pragma once

#include <filesystem>
#include <string_view>

// Both throw std::runtime_error, and change nothing, for an unknown key or an unfit value.
void ApplySettings(std::string_view json);
void ApplySettingsFile(const std::filesystem::path& path);
