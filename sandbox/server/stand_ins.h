// The looks of the players that the sandbox makes up: alliance members, applicants, rivals.
#pragma once

#include <string_view>

namespace sandbox {

// A head of its own for a made-up player, the same for the same name, and never the newcomer's.
int StandInHead(std::string_view name);

}  // namespace sandbox
