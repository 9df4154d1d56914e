#pragma once
// The operating system's login name: what a first start offers as the name.
#include <string>

namespace mj::ui {

// The account's name from the user database, else $USER, else empty.
std::string LoginName();

}  // namespace mj::ui
