// The desktop's handling of addresses: web pages and mail open in the user's programs.
#pragma once

#include <QString>
#include <functional>

namespace platform {

// Hands the address (a web page, "mailto:...") to the desktop. The result is not reported.
void openUrl(const QString& url);

using OpenUrlHook = std::function<void(const QString&)>;
// Replaces the desktop's opener (an empty hook restores it). Returns the previous hook.
OpenUrlHook setOpenUrlHook(OpenUrlHook hook);

} // namespace platform
