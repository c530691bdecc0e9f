/*
 * Passes an address to the hook when one is set, otherwise to QDesktopServices, whose success flag
 * is dropped. The hook gets the text as given, before QUrl parses it.
 */
#include "platform/app/Shell.h"

#include "platform/io/ScopedOverride.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace platform {

namespace {
Seam<OpenUrlHook>& openUrlHook() {
    static Seam<OpenUrlHook> hook;
    return hook;
}
} // namespace

void openUrl(const QString& url) {
    if (openUrlHook()) {
        openUrlHook()(url);
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

OpenUrlHook setOpenUrlHook(OpenUrlHook hook) {
    return openUrlHook().replace(std::move(hook));
}

} // namespace platform
