#pragma once

#include <nlohmann/json_fwd.hpp>

// The record JSON type by name only, for headers that pass it by reference.
namespace json {

using Json = nlohmann::ordered_json;

} // namespace json
