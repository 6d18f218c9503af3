#include "assets/download/download.h"

#include "assets/download/file_system.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "engine/scene/routine.h"

namespace {

constexpr char kUnreachable[] = "couldn't connect to host";

HttpResponse ReadLocal(const std::string& address) {
  if (auto bytes = CFileSytem::ReadBinaryFile(address)) {
    return {.state = HttpState::Finished, .status = kHttpOk, .body = std::move(*bytes)};
  }
  return {.state = HttpState::Error, .error = "cannot read " + address};
}

}  // namespace

void Download::DownFile(const std::string& path, Callback<void(const HttpResponse&)> onFinished,
                        OnError onError) {
  const auto answer = [onFinished, onError](const HttpResponse& response) {
    if (response.Ok()) return onFinished(response);
    onError(response.failure == HttpFailure::Connect ? kUnreachable : response.Problem());
  };
  if (path.starts_with("file://")) {
    Delay(0, {this, [answer, path] { answer(ReadLocal(path)); }});
  } else {
    Service<HttpClient>().Send({.url = path}, {this, answer});
  }
}

void Download::DownFile(const std::string& path, Callback<void(const std::string&)> onFinished) {
  DownFile(path, {this, [onFinished](const HttpResponse& response) { onFinished(response.body); }},
           {this, [onFinished](const std::string& error) {
              if (error == kUnreachable) return onFinished({});
              LogError("{0}", error);
            }});
}

void Download::DownFile(const std::string& path, Payload finishedParam,
                        Callback<void(const HttpResponse&, const Payload&)> onFinished,
                        OnError onError) {
  DownFile(path, {this, [=](const HttpResponse& response) { onFinished(response, finishedParam); }},
           {this, [=](const std::string& error) {
              if (error == kUnreachable) LogInfo("{0}", path);
              onError(error);
            }});
}
