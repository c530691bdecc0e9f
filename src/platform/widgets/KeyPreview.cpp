#include "platform/widgets/KeyPreview.h"

#include <QWidget>

namespace platform {

bool isFirstKeyDelivery(const QWidget& window, const QObject* watched) {
    const QWidget* focus = window.focusWidget();
    return watched == (focus ? focus : &window);
}

} // namespace platform
