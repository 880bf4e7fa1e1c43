#pragma once
// What a run left behind, for the report and for a person.
#include <string>

#include <nlohmann/json.hpp>

namespace stackshot::app {

nlohmann::ordered_json BuildSummary();
std::string FormatSummary(const nlohmann::ordered_json& summary);

}  // namespace stackshot::app
