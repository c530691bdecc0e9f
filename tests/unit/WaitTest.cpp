// The wait of a computer's pause runs the event loop without the user's input: what
// arrives during it is served at once (a repaint, a timer, a question of assistive
// technology) or held until the next pumping point (a key, a click, an action that the
// tool bar posts, an action of assistive technology), and a held action whose object is
// gone by then is dropped.
#include "TestSupport.h"
#include "board/ObjNim.h"
#include "platform/app/Application.h"
#include "platform/io/ScopedOverride.h"
#include "platform/widgets/ToolButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <memory>
#include <qpa/qwindowsysteminterface.h>

using platform::Application;
using testing_support::ProgramDir;

namespace {

// Counts what reaches it from the window system.
class Witness : public QWidget {
public:
    Witness() {
        setFocusPolicy(Qt::StrongFocus);
        resize(80, 60);
    }
    int paints = 0;
    int keys = 0;
    int clicks = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

void accessibleAction(QObject& object, const QString& action) {
    QAccessible::queryAccessibleInterface(&object)->actionInterface()->doAction(action);
}

// Input as the window system gives it: queued, for the event loop to deliver.
void pressKey(QWindow& window) {
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        &window, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
}

void click(QWindow& window, QPointF at) {
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Queued>(&window, at, window.mapToGlobal(at),
                                                     Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(&window, at, window.mapToGlobal(at),
                                                     Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

// Posted as the D-Bus connection of assistive technology delivers its calls.
void postCall(std::function<void()> call) {
    QMetaObject::invokeMethod(qApp, std::move(call), Qt::QueuedConnection);
}

class Wait : public ::testing::Test {
protected:
    void SetUp() override {
        witness.show();
        Application::processMessages();
    }
    // Runs a wait during which arrive() happens, then the events that arrived are served;
    // returns whether done() held at the wait's end.
    bool doneByTheEndOfAWait(const std::function<void()>& arrive,
                             const std::function<bool()>& done) {
        const platform::ScopedOverride attente(
            &Application::setWaitHook,
            Application::WaitHook([&](int, const std::function<void()>& serve) {
                arrive();
                serve();
            }));
        Application::wait(500);
        return done();
    }
    TAllum& pawn() const { return *board->Lignes[3]->Allums[2]; }

    ProgramDir dir;
    QWidget parent;
    std::unique_ptr<Tplateau1> board = std::make_unique<Tplateau1>(&parent, 3, 2);
    Witness witness;
};

TEST_F(Wait, ServesWhatKeepsTheProgramAliveAndHoldsInputUntilTheNextPumpingPoint) {
    QWindow* window = witness.windowHandle();
    ASSERT_NE(window, nullptr);
    auto* button = new platform::ToolButton(&witness);
    int pressed = 0;
    QObject::connect(button, &QToolButton::clicked, [&] { ++pressed; });
    QTimer timer;
    timer.setSingleShot(true);
    int fired = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    QString heard;

    struct Case {
        const char* what;
        std::function<void()> arrive;
        std::function<bool()> done;
        bool served; // during the wait, else at the next pumping point
    };
    const int paints = witness.paints;
    const Case cases[] = {
        {"a repaint", [&] { witness.update(); }, [&] { return witness.paints > paints; }, true},
        {"a timer", [&] { timer.start(0); }, [&] { return fired == 1; }, true},
        {"a question of assistive technology",
         [&] {
             postCall([&] {
                 heard = QAccessible::queryAccessibleInterface(&pawn())->text(QAccessible::Name);
             });
         },
         [&] { return heard == pawn().NomAccessible(); }, true},
        {"a key", [&] { pressKey(*window); }, [&] { return witness.keys == 1; }, false},
        {"a click", [&] { click(*window, QPointF(40, 50)); }, [&] { return witness.clicks == 1; },
         false},
        {"a tool bar action, posted",
         [&] { accessibleAction(*button, QAccessibleActionInterface::pressAction()); },
         [&] { return pressed == 1; }, false},
        {"an action of assistive technology",
         [&] {
             postCall(
                 [&] { accessibleAction(pawn(), QAccessibleActionInterface::toggleAction()); });
         },
         [&] { return pawn().Etat == eaSelectionne; }, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doneByTheEndOfAWait(c.arrive, c.done), c.served) << c.what;
        Application::processMessages();
        EXPECT_TRUE(c.done()) << c.what << ", at the next pumping point";
    }
}

// A new game destroys the board between the wait and the pumping point: the pawn's held
// action goes with it (the sanitizer build sees any use of the destroyed pawn).
TEST_F(Wait, HeldActionOfADestroyedPawnIsDropped) {
    TAllum* taken = &pawn();
    doneByTheEndOfAWait(
        [taken] {
            postCall(
                [taken] { accessibleAction(*taken, QAccessibleActionInterface::toggleAction()); });
        },
        [] { return true; });
    board.reset();
    Application::processMessages();
}

} // namespace
