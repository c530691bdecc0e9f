#include "platform/app/Shell.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace platform {

namespace {
OpenUrlHook& openUrlHook() {
    static OpenUrlHook hook;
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
    return std::exchange(openUrlHook(), std::move(hook));
}

} // namespace platform
