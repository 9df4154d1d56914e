/*
 * Looks up the current account's name in the user database, falling back to $USER and then to an
 * empty string.
 */
#include "ui/startup/login_name.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace mj::ui {

std::string LoginName() {
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_name != nullptr &&
                                                     *entry->pw_name != '\0') {
    return entry->pw_name;
  }
  const char* user = std::getenv("USER");
  return user != nullptr ? user : "";
}

}  // namespace mj::ui
