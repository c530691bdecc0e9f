/*
 * Shows a game's moves as a scrolled column of focusable line widgets, one widget per entry given.
 * Afficher keeps the widgets it has, adds or drops some at the end, hands them their contents,
 * then has Disposer stack them, since a line's height depends on its text and the width. Measuring
 * and painting share the margins and the font, so that both wrap alike. A click, a key or an
 * accessible action on a line ends in Activer, which calls the list's SurActivation with the
 * line's index. The accessible interfaces come from a factory installed when the first list is
 * built.
 */
#include "board/ListeCoups.h"

#include "platform/app/Application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

// Around a line's text: the verdict's bar on the left, then the margins.
constexpr int Barre = 4;
constexpr int MargeGauche = Barre + 6;
constexpr int MargeDroite = 4;
constexpr int MargeVerticale = 3;

// The widget that holds the lines inside the scroll area: the list itself for assistive
// technology.
class CorpsListe : public QWidget {
public:
    using QWidget::QWidget;
};

class CorpsAccessible : public QAccessibleWidget {
public:
    explicit CorpsAccessible(QWidget* corps) : QAccessibleWidget(corps, QAccessible::List) {}
};

class LigneAccessible : public QAccessibleWidget {
public:
    explicit LigneAccessible(TLigneCoup* ligne) : QAccessibleWidget(ligne, QAccessible::ListItem) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return ligne().Contenu().Texte;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.selectable = true;
        // The list keeps no selection of its own: the line that has the keyboard counts as the
        // selected one.
        s.selected = ligne().hasFocus();
        return s;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction())
            platform::guard([this] { ligne().Activer(); });
        else if (name == setFocusAction())
            ligne().setFocus(Qt::OtherFocusReason);
    }

private:
    // The cast holds because the constructor takes nothing but a TLigneCoup.
    TLigneCoup& ligne() const { return *static_cast<TLigneCoup*>(widget()); }
};

// Neither class has Q_OBJECT, so the class name Qt passes does not tell them from a plain QWidget:
// the dynamic type decides. A null answer leaves the object to Qt's other factories.
QAccessibleInterface* Fabrique(const QString&, QObject* objet) {
    if (auto* ligne = dynamic_cast<TLigneCoup*>(objet))
        return new LigneAccessible(ligne);
    if (auto* corps = dynamic_cast<CorpsListe*>(objet))
        return new CorpsAccessible(corps);
    return nullptr;
}

// Bold text is wider and may wrap onto more lines, so HauteurPour and paintEvent both take their
// font from here.
QFont Police(const QFont& base, bool marque) {
    QFont f = base;
    f.setBold(marque);
    return f;
}

QColor CouleurVerdict(TVerdict verdict, const QPalette& pal) {
    switch (verdict) {
    case TVerdict::Gagne:
        return QColor(40, 150, 60);
    case TVerdict::LaisseGain:
        return QColor(210, 50, 40);
    case TVerdict::SansGain:
        break;
    }
    return pal.color(QPalette::Mid);
}

} // namespace

TListeCoups::TListeCoups(QWidget* parent) : QScrollArea(parent) {
    // A static local is initialised once, so a second list does not install the factory again.
    static const bool installe = [] {
        QAccessible::installFactory(&Fabrique);
        return true;
    }();
    (void)installe;
    setObjectName(QStringLiteral("ListeCoups"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The keyboard goes to the lines, not to the scroll area around them.
    setFocusPolicy(Qt::NoFocus);
    auto* corps = new CorpsListe;
    corps->setObjectName(QStringLiteral("CorpsListeCoups"));
    // The scroll area owns the body from here. It is not set resizable, so the body keeps the size
    // that Disposer gives it.
    setWidget(corps);
}

void TListeCoups::Nommer(const QString& nom) {
    // The name goes to the body, which has the List role, not to the scroll area.
    widget()->setAccessibleName(nom);
}

void TListeCoups::Afficher(const std::vector<TLigneListe>& lignes) {
    if (lignes == lignes_)
        return;
    // A move played shows at the bottom, whatever the height the view then gives.
    suivre_ = lignes.size() > lignes_.size();
    const auto nbJoues = [](const std::vector<TLigneListe>& l) {
        return std::count_if(l.begin(), l.end(), [](const TLigneListe& x) { return !x.AVenir; });
    };
    // Both counts are needed before lignes_ is replaced. A move taken back may leave the number of
    // lines as it was and change just this count.
    const auto joues = nbJoues(lignes), avant = nbJoues(lignes_);
    lignes_ = lignes;
    const auto dansLaListe = [this] {
        const QWidget* f = QApplication::focusWidget();
        return f && widget()->isAncestorOf(f);
    };
    // Read before any line goes: hiding the focused line takes the keyboard from it, and the test
    // at the end needs to know where it was.
    const bool focus = dansLaListe();
    while (widgets_.size() > lignes_.size()) {
        // A line may go while its own activation runs: it leaves now, and is deleted later.
        TLigneCoup* ligne = widgets_.back();
        // Out of the vector first, so that Ligne can no longer return a line that is leaving.
        widgets_.pop_back();
        ligne->hide();
        ligne->setParent(nullptr);
        ligne->deleteLater();
    }
    while (widgets_.size() < lignes_.size()) {
        auto* ligne = new TLigneCoup(*this, widget());
        // A child added to a parent already on screen stays hidden until it is shown.
        ligne->show();
        widgets_.push_back(ligne);
    }
    for (std::size_t i = 0; i < lignes_.size(); ++i)
        widgets_[i]->Changer(lignes_[i], int(i));
    // After the contents, since the heights are measured from them.
    Disposer();
    if (widgets_.empty())
        return;
    // The list marks where the game stands, its last move played, when a move comes or goes:
    // in the list that has the keyboard, or for the next activation of the window, which
    // otherwise would give the keyboard to the first line. The keyboard stays in the list
    // when the line it was on went.
    const bool autreNombre = joues != avant;
    // With 6 lines of which 4 are played, this is index 3; with none played, index 0. It counts on
    // the played lines coming before those to come.
    TLigneCoup* ici = widgets_[std::size_t(std::max<std::ptrdiff_t>(joues, 1) - 1)];
    if ((focus && (autreNombre || !dansLaListe())) || (autreNombre && !window()->isActiveWindow()))
        ici->setFocus(Qt::OtherFocusReason);
}

TLigneCoup* TListeCoups::Ligne(int index) const {
    return index >= 0 && index < int(widgets_.size()) ? widgets_[std::size_t(index)] : nullptr;
}

int TListeCoups::HauteurPour(int largeur) const {
    // The frame takes its width on both sides: with a frame of 1, a width of 200 measures the
    // lines at 198 and adds 2 to their height.
    const int interieur = largeur - 2 * frameWidth();
    int h = 0;
    for (const TLigneCoup* ligne : widgets_)
        h += ligne->HauteurPour(interieur);
    return h + 2 * frameWidth();
}

// A vertical scroll bar that comes or goes changes the viewport's width and leads here too, so the
// lines wrap again at the width left.
void TListeCoups::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    platform::guard([this] { Disposer(); });
}

// Stacks the lines from the top: heights of 20 and 35 put them at 0 and 20, in a body 55 high.
void TListeCoups::Disposer() {
    const int largeur = viewport()->width();
    int y = 0;
    for (TLigneCoup* ligne : widgets_) {
        const int h = ligne->HauteurPour(largeur);
        ligne->setGeometry(0, y, largeur, h);
        y += h;
    }
    // The body's new size gives the scroll bar its range, so this comes before the jump to the
    // maximum. suivre_ stays set until other lines are given, which keeps the bottom in view
    // through later resizes.
    widget()->resize(largeur, y);
    if (suivre_)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

TLigneCoup::TLigneCoup(TListeCoups& liste, QWidget* parent) : QWidget(parent), liste_(liste) {
    setFocusPolicy(Qt::StrongFocus);
}

void TLigneCoup::Changer(const TLigneListe& contenu, int index) {
    // Set before the early return: a new line whose content equals the default at index 0 still
    // gets its name, Coup1.
    setObjectName(QStringLiteral("Coup%1").arg(index + 1));
    if (contenu == contenu_ && index == index_)
        return;
    const bool nom = contenu.Texte != contenu_.Texte;
    contenu_ = contenu;
    index_ = index;
    // Told once contenu_ is replaced, because a reader that asks for the name in answer reads it
    // from there.
    if (nom) {
        QAccessibleEvent evenement(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evenement);
    }
    update();
}

int TLigneCoup::HauteurPour(int largeur) const {
    const QFontMetrics fm(Police(font(), contenu_.Marque));
    // The rectangle is tall enough not to limit the text, and at least 20 wide, so that a list not
    // yet laid out never asks for a null or negative width.
    const QRect r =
        fm.boundingRect(QRect(0, 0, std::max(largeur - MargeGauche - MargeDroite, 20), 100000),
                        Qt::TextWordWrap, contenu_.Texte);
    return r.height() + 2 * MargeVerticale;
}

void TLigneCoup::Activer() {
    // The list may drop this line while it answers: nothing of it is read afterwards.
    const auto activation = liste_.SurActivation;
    const int index = index_;
    if (activation)
        activation(index);
}

void TLigneCoup::paintEvent(QPaintEvent*) {
    platform::guard([this] {
        const QPalette& pal = palette();
        QPainter p(this);
        const bool focus = hasFocus();
        // Focus wins over the alternate rows, and below over the grey of a move to come. The
        // verdict's bar is painted afterwards and stays visible on the highlight.
        p.fillRect(rect(), pal.color(focus        ? QPalette::Highlight
                                     : index_ % 2 ? QPalette::AlternateBase
                                                  : QPalette::Base));
        p.fillRect(QRect(0, 0, Barre, height()), CouleurVerdict(contenu_.Verdict, pal));
        p.setFont(Police(font(), contenu_.Marque));
        p.setPen(focus             ? pal.color(QPalette::HighlightedText)
                 : contenu_.AVenir ? pal.color(QPalette::Disabled, QPalette::Text)
                                   : pal.color(QPalette::Text));
        p.drawText(rect().adjusted(MargeGauche, MargeVerticale, -MargeDroite, -MargeVerticale),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, contenu_.Texte);
    });
}

void TLigneCoup::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    platform::guard([this] {
        // Focus first: the activation may remove this line from the list.
        setFocus(Qt::MouseFocusReason);
        Activer();
    });
}

void TLigneCoup::keyPressEvent(QKeyEvent* event) {
    platform::guard([this, event] {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Activer();
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End: {
            const int dernier = int(liste_.Lignes().size()) - 1;
            const int cible = event->key() == Qt::Key_Up     ? index_ - 1
                              : event->key() == Qt::Key_Down ? index_ + 1
                              : event->key() == Qt::Key_Home ? 0
                                                             : dernier;
            if (TLigneCoup* ligne = liste_.Ligne(std::clamp(cible, 0, std::max(dernier, 0))))
                ligne->setFocus(Qt::TabFocusReason);
            break;
        }
        default:
            event->ignore();
        }
    });
}

void TLigneCoup::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The window activated by a click, or a menu gone, leaves the list where it is: the
    // click goes to the line under the pointer, which a scroll would change.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        liste_.ensureWidgetVisible(this, 0, 0);
    // The background and text colours depend on the focus.
    update();
}

void TLigneCoup::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
