/*
 * Gives assistive technology its own view of ToolButton objects. The first button constructed
 * installs a factory, which wraps each ToolButton that Qt asks about. The wrapper derives role and
 * action from the same menu test, and doAction() posts the work to the event loop instead of doing
 * it.
 */
#include "platform/widgets/ToolButton.h"

#include "platform/app/Application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace platform {
namespace {

class ToolButtonAccessible : public QAccessibleWidget {
public:
    explicit ToolButtonAccessible(ToolButton* button) : QAccessibleWidget(button) {}

    QAccessible::Role role() const override {
        return menuAtOnce() ? QAccessible::ButtonMenu : QAccessible::PushButton;
    }
    // The language names the buttons; before it does, their tool tips do.
    QString text(QAccessible::Text t) const override {
        QString texte = QAccessibleWidget::text(t);
        // Only an empty name is replaced: the button's text comes first, then its tool tip.
        if (t == QAccessible::Name && texte.isEmpty())
            texte = button().text().isEmpty() ? button().toolTip() : button().text();
        return texte;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button().isDown();
        s.hasPopup = button().menu() != nullptr;
        return s;
    }
    QStringList actionNames() const override {
        if (!button().isEnabled())
            return {};
        return {menuAtOnce() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!actionNames().contains(name))
            return;
        // Read now, so that the posted work matches the action name just checked. The button is
        // the timer's context, so nothing runs if it is destroyed first; its enabled state is
        // tested again later because it may change in between.
        const bool menu = menuAtOnce();
        // The user's input, posted: a computer's wait holds it until its next pumping point.
        QTimer::singleShot(0, &button(), [b = &button(), menu] {
            Application::runAsInput(*b, [b, menu] {
                if (!b->isEnabled())
                    return;
                if (menu)
                    b->showMenu();
                else
                    b->click();
            });
        });
    }

private:
    // The cast holds because the constructor accepts only a ToolButton.
    QToolButton& button() const { return *static_cast<QToolButton*>(widget()); }
    bool menuAtOnce() const {
        return button().menu() && button().popupMode() == QToolButton::InstantPopup;
    }
};

QAccessibleInterface* fabrique(const QString&, QObject* objet) {
    if (auto* button = dynamic_cast<ToolButton*>(objet))
        return new ToolButtonAccessible(button);
    // Null leaves other classes to Qt's other factories.
    return nullptr;
}

} // namespace

ToolButton::ToolButton(QWidget* parent) : QToolButton(parent) {
    static const bool installe = [] {
        QAccessible::installFactory(&fabrique);
        return true;
    }();
    (void)installe;
}

} // namespace platform
