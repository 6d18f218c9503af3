/*
 * Drains SDL's event queue and hands on what the engine understands as input or window events.
 * Poll feeds SDL events through Translate until one yields something, so a caller repeats it until
 * it gives nothing. Translate also updates state that later events rely on: the last mouse
 * position, which a wheel event borrows, and the table of fingers that gives touches their pointer
 * ids.
 */
#include "engine/backend/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backend/display.h"

namespace {

std::optional<WindowEvent> TranslateWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::kMinimised;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvent::kRestored;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::kFocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::kFocusLost;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    // SDL sends SIZE_CHANGED for resizes made by the program too, which RESIZED leaves out.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent::kExposed;
    default: return std::nullopt;
  }
}

std::optional<PointerButton> TranslateButton(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::kPrimary;
    case SDL_BUTTON_RIGHT: return PointerButton::kSecondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::kMiddle;
    default: return std::nullopt;
  }
}

std::optional<Key> TranslateShortcut(SDL_Keycode code) {
  switch (code) {
    case SDLK_a: return Key::kSelectAll;
    case SDLK_c: return Key::kCopy;
    case SDLK_x: return Key::kCut;
    case SDLK_v: return Key::kPaste;
    default: return std::nullopt;
  }
}

std::optional<Key> TranslateKey(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // A held key would close one window after another and then quit the game.
      return event.repeat ? std::nullopt : std::optional(Key::kBack);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::kEnter;
    case SDLK_BACKSPACE: return Key::kBackspace;
    case SDLK_DELETE: return Key::kDelete;
    case SDLK_LEFT: return Key::kLeft;
    case SDLK_RIGHT: return Key::kRight;
    case SDLK_HOME: return Key::kHome;
    case SDLK_END: return Key::kEnd;
    default:
      // The editing keys above match first, so Ctrl+Left still gives kLeft. Without Ctrl a letter
      // gives no key; typed characters come as SDL_TEXTINPUT.
      return event.keysym.mod & KMOD_CTRL ? TranslateShortcut(event.keysym.sym) : std::nullopt;
  }
}

}  // namespace

std::optional<WindowEvents::Event> WindowEvents::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // An event without a translation must not end the loop, or the caller would take the queue for
    // empty.
    if (std::optional<Event> translated = Translate(event)) return translated;
  }
  return std::nullopt;
}

void WindowEvents::Wait(std::chrono::milliseconds longest) {
  // The null event leaves what arrived in the queue for Poll. The guard matters because SDL takes
  // a negative timeout as a wait without end.
  if (longest.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void WindowEvents::AcceptText(bool accept) {
  // Asking for the current state again does nothing, so repeated calls do not restart text input.
  if (accept == static_cast<bool>(SDL_IsTextInputActive())) return;
  accept ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::optional<WindowEvents::Event> WindowEvents::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return WindowEvent::kCloseRequested;
    case SDL_RENDER_DEVICE_RESET: return WindowEvent::kTexturesLost;
    case SDL_WINDOWEVENT: return TranslateWindowChange(event.window.event);
    case SDL_MOUSEMOTION:
      mouse_ = display_.ToScreen({event.motion.x, event.motion.y});
      return PointerInput{PointerInput::kMove, mouse_};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const std::optional<PointerButton> button = TranslateButton(event.button.button);
      if (!button) return std::nullopt;
      mouse_ = display_.ToScreen({event.button.x, event.button.y});
      const bool is_down = event.button.state == SDL_PRESSED;
      return PointerInput{is_down ? PointerInput::kDown : PointerInput::kUp, mouse_, kMousePointer,
                          *button};
    }
    // Takes the position of the last motion or translated button. The precise amounts keep the
    // fractions of a notch that smooth wheels report.
    case SDL_MOUSEWHEEL: return WheelInput{mouse_, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // The indirect kinds are numbered above DIRECT. An unknown device is -1, so its touches
      // pass.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return std::nullopt;  // A touchpad, which already moves the mouse.
      }
      return TranslateFinger(event);
    case SDL_KEYDOWN:
      if (const std::optional<Key> key = TranslateKey(event.key)) return KeyInput{*key};
      return std::nullopt;
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    default: return std::nullopt;
  }
}

PointerInput WindowEvents::TranslateFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // The finger's own id is looked up before a free place; otherwise a moving finger could jump to
  // a place freed by another. With ids 71 and 72 down as pointers 0 and 1, lifting 71 frees 0 for
  // the next finger while 72 stays 1.
  auto place = std::ranges::find(fingers_, std::optional<std::int64_t>(finger.fingerId));
  if (place == fingers_.end()) place = std::ranges::find(fingers_, std::optional<std::int64_t>());
  if (place == fingers_.end()) place = fingers_.emplace(place);
  *place = finger.fingerId;

  // SDL gives finger positions as fractions of the window, hence the scaling to its size.
  PointerInput input{PointerInput::kMove,
                     display_.ToScreen(Vec2(finger.x, finger.y) * display_.WindowSize()),
                     static_cast<int>(place - fingers_.begin())};
  if (event.type == SDL_FINGERDOWN) input.action = PointerInput::kDown;
  if (event.type == SDL_FINGERUP) {
    input.action = PointerInput::kUp;
    // Emptied rather than erased, as erasing would shift the pointer ids of the fingers behind it.
    place->reset();
  }
  return input;
}
