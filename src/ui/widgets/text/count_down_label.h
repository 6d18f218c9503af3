// A label that shows the time left by the server's clock, and says when it has run out:
//
//   <Label name="Text_Time" style="count-down" format="clock" pattern="ends_in"/>
//   time_->CountDownTo(offer.getEndTime(), Handle(&OfferWindow::Expire));
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

class CountDownLabel final : public Component {
 public:
  enum class Form {
    kShort,     // 5s, 2m 5s, 1d 1h
    kClock,     // 00:02:05
    kMinutes,   // 02:05
    kTwoUnits,  // 0m 5s, 1h 1m
  };

  // `on_end` is called once, in a frame in which the label is showing, and never from in here.
  void CountDownTo(int64_t end_epoch_millis, Action on_end = nullptr);
  void CountDown(int64_t seconds, Action on_end = nullptr);
  // Leaves the text as it is.
  void Stop() { end_.reset(); }
  int SecondsLeft() const;

  void Describe(Fields& fields) override;

  Form form = Form::kShort;
  // The key of a text to put the time into, as its {0}.
  std::string pattern;
  // In the place of those two.
  Callback<std::string(int seconds)> formatter;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Start(int64_t end, Action on_end);
  void Show();
  std::string TimeText(int seconds) const;

  std::optional<int64_t> end_;  // Unix seconds.
  int shown_ = 0;
  Action on_end_;
};
