/*
 * Presents the board's widgets to Qt's accessibility layer and sends the events that report their
 * changes. Qt hands an object to the factory, which picks an interface by the object's dynamic
 * type; the interfaces hold no copy of the game and read names, states and focus from the widgets
 * each time they are asked. The senders therefore have to run after the board has changed, as the
 * event only invites a new reading. Their events go through one function, which shows them to the
 * hook and then to Qt.
 */
#include "board/Accessible.h"

#include "board/ObjNim.h"
#include "platform/app/Application.h"
#include "platform/io/ScopedOverride.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <utility>

namespace {

// The board's announcer of turns: an object with no widget, so nothing of it shows on
// the screen. A screen reader (Orca) speaks a change of description or name only for the
// object with the focus, which is a pawn, or nothing; but it speaks a notification
// whenever one is shown, wherever the focus is.
class AnnonceTour : public QObject {
public:
    // The board is the parent, so it destroys the announcer with itself, and plateau() can cast
    // the parent back; the object must never be given another parent. SignalerTourAccessible finds
    // it again by this object name.
    explicit AnnonceTour(TPlateau& plateau) : QObject(&plateau) {
        setObjectName(QStringLiteral("AnnonceTour"));
    }
    TPlateau& plateau() const { return *static_cast<TPlateau*>(parent()); }
};

class AnnonceAccessible : public QAccessibleObject {
public:
    explicit AnnonceAccessible(AnnonceTour* annonce) : QAccessibleObject(annonce) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    // Read at the time of the question, so TexteTour must already hold the new turn when the event
    // is sent.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? annonce().plateau().TexteTour : QString();
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&annonce().plateau());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    AnnonceTour& annonce() const { return *static_cast<AnnonceTour*>(object()); }
};

class PionAccessible : public QAccessibleWidget {
public:
    explicit PionAccessible(TAllum* pion) : QAccessibleWidget(pion, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return pion().NomAccessible();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = pion().Etat == eaSelectionne;
        s.focusable = true;
        // The keyboard focus belongs to the board, which remembers one pawn as its own focus. Both
        // tests are needed: without the first, a pawn would still claim the focus while another
        // widget has it.
        s.focused =
            pion().Ligne().Plateau().hasFocus() && pion().Ligne().Plateau().PionFocus() == &pion();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    // A screen reader's press is the user's input: during a computer's wait it waits too.
    void doAction(const QString& name) override {
        // The press action is accepted as well as the toggle that actionNames() offers. The lambda
        // keeps the pawn and not this interface, so a call that waits does not need the interface
        // to live on.
        if (name == toggleAction() || name == pressAction())
            platform::Application::runAsInput(pion(), [p = &pion()] { p->Basculer(); });
    }

private:
    TAllum& pion() const { return *static_cast<TAllum*>(widget()); }
};

class LigneAccessible : public QAccessibleWidget {
public:
    explicit LigneAccessible(TLigne* ligne) : QAccessibleWidget(ligne, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<TLigne*>(widget())->NomAccessible();
        return QAccessibleWidget::text(t);
    }
};

class PlateauAccessible : public QAccessibleWidget {
public:
    explicit PlateauAccessible(TPlateau* plateau) : QAccessibleWidget(plateau, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return plateau().Textes.Plateau;
        if (t == QAccessible::Description)
            return plateau().TexteTour;
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* focusChild() const override {
        // Null while the board lacks the focus, or when it has no focused pawn.
        TAllum* pion = plateau().hasFocus() ? plateau().PionFocus() : nullptr;
        return pion ? QAccessible::queryAccessibleInterface(pion) : nullptr;
    }

private:
    TPlateau& plateau() const { return *static_cast<TPlateau*>(widget()); }
};

// The class name that Qt passes is ignored, as the casts tell the types apart. Null leaves any
// other object to Qt's other factories.
QAccessibleInterface* Fabrique(const QString&, QObject* objet) {
    if (auto* pion = dynamic_cast<TAllum*>(objet))
        return new PionAccessible(pion);
    if (auto* ligne = dynamic_cast<TLigne*>(objet))
        return new LigneAccessible(ligne);
    if (auto* plateau = dynamic_cast<TPlateau*>(objet))
        return new PlateauAccessible(plateau);
    if (auto* annonce = dynamic_cast<AnnonceTour*>(objet))
        return new AnnonceAccessible(annonce);
    return nullptr;
}

// Built on first use, so it is ready whatever the order in which static objects are initialised.
platform::Seam<AccessibleHook>& hook() {
    static platform::Seam<AccessibleHook> h;
    return h;
}

void Envoyer(QAccessibleEvent& evenement) {
    if (hook())
        hook()(evenement);
    QAccessible::updateAccessibility(&evenement);
}

} // namespace

AccessibleHook setAccessibleHook(AccessibleHook h) {
    return hook().replace(std::move(h));
}

void InstallerAccessibilite() {
    // The initialiser of a local static runs once, so further calls do not install the factory
    // again.
    static const bool installe = [] {
        QAccessible::installFactory(&Fabrique);
        return true;
    }();
    (void)installe;
}

void SignalerEtatAccessible(QWidget& pion) {
    // The flag says which part of the state changed, not its new value: it is true for a pawn let
    // go too, and the reader then asks state().
    QAccessible::State change;
    change.checked = true;
    QAccessibleStateChangeEvent etat(&pion, change);
    Envoyer(etat);
    QAccessibleEvent nom(&pion, QAccessible::NameChanged);
    Envoyer(nom);
}

void SignalerFocusAccessible(QWidget& pion) {
    QAccessibleEvent focus(&pion, QAccessible::Focus);
    Envoyer(focus);
}

void SignalerTourAccessible(TPlateau& plateau) {
    QAccessibleEvent tour(&plateau, QAccessible::DescriptionChanged);
    Envoyer(tour);
    // AnnonceTour has no Q_OBJECT macro, so findChild cannot search for its type: the name finds
    // it and the cast confirms it. It is made at the first turn and reused later.
    auto* annonce = dynamic_cast<AnnonceTour*>(
        plateau.findChild<QObject*>(QStringLiteral("AnnonceTour"), Qt::FindDirectChildrenOnly));
    if (!annonce)
        annonce = new AnnonceTour(plateau);
    QAccessibleEvent montre(annonce, QAccessible::ObjectShow);
    Envoyer(montre);
}
