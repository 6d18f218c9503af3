// The part of the game login that only the device and the SDK can fill in.
#pragma once

#include "protocol/messages_fwd.h"

void DescribeDevice(msg::CSLogin& login, bool through_sdk);
