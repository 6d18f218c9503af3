// Routes the SDK's answers to the methods that bear their names.
#pragma once

#include <string>
#include <string_view>

// An unknown name, or a text that its method cannot read, is logged.
void DeliverSdkAnswer(std::string_view callback, const std::string& text);
