// The factories the dialogs build their panels, labels and pictures with.
#pragma once

#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/PlainText.h"

#include <QString>

namespace platform {

// A panel with a lowered outer bevel and that inner one.
Panel* createPanel(QWidget* parent, const char* name, Bevel inner);
// A picture control that leaves out its picture's background colour.
Picture* createPicture(QWidget* parent, const char* name);

// A label (or a control derived from one) showing its text as plain text.
template <class Label> Label* createLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    makePlain(*label);
    label->setText(text);
    return label;
}

} // namespace platform
