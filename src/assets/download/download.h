// Fetches one web or file address into memory. Calls are independent of each other, are never
// retried, and answer in a later frame.
#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/payload.h"
#include "engine/http/http_types.h"

class Download final : public SimpleSingleton<Download> {
 public:
  using OnError = Callback<void(const std::string&)>;

  void DownFile(const std::string& path, Callback<void(const HttpResponse&)> onFinished,
                OnError onError);
  // An unreachable host gives no bytes. Any other failure is logged and gives no answer.
  void DownFile(const std::string& path, Callback<void(const std::string&)> onFinished);
  void DownFile(const std::string& path, Payload finishedParam,
                Callback<void(const HttpResponse&, const Payload&)> onFinished, OnError onError);
};
