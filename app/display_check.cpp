#include "app/display_check.h"

#include <cstdlib>

namespace mj::app {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::string MissingDisplayText() {
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return {};
  // A platform chosen by hand (offscreen, vnc, ...) needs no display, except X's own.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0' && std::string(platform).rfind("xcb", 0) != 0 &&
      std::string(platform).rfind("wayland", 0) != 0) {
    return {};
  }
  return "tsubakiya: no display to open a window on. Start it from a desktop session, or set DISPLAY "
         "(for example DISPLAY=:0), or run it under xvfb-run.";
}

}  // namespace mj::app
