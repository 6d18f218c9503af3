// The request that opens a session.
#pragma once

#include <string>

#include "protocol/messages_fwd.h"

// `secret` is the debug account's password, or the lobby's token.
msg::CSLogin MakeLoginRequest(const std::string& uid, const std::string& secret, bool through_sdk);
