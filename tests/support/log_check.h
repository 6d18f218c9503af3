// An error line fails the test that logs it, unless the test announced it.
#pragma once

#include <gtest/gtest.h>

#include <string>

// From now on errors that contain `text` are allowed, and at least one must come.
void ExpectError(std::string text);

// From now on errors that contain `text` are allowed; an empty text allows all.
void AllowErrors(std::string text = "");

// Watches the log during each test, and gives each test fresh services.
testing::TestEventListener* NewLogCheck();
