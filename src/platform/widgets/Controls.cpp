/*
 * Creates named controls with their common look already set; a non-null parent owns and deletes
 * them, as Qt's object tree does.
 */
#include "platform/widgets/Controls.h"

namespace platform {

Panel* createPanel(QWidget* parent, const char* name, Bevel inner) {
    auto* panel = new Panel(parent);
    // The name is read as Latin-1, one character per byte.
    panel->setObjectName(QLatin1String(name));
    panel->setBevelOuter(Bevel::Lowered);
    panel->setBevelInner(inner);
    return panel;
}

Picture* createPicture(QWidget* parent, const char* name) {
    auto* picture = new Picture(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setTransparent(true);
    return picture;
}

} // namespace platform
