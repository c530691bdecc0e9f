// The main window's construction, its controls and its event handlers.
#include "main/AccueilNim.h"

#include "dialogs/AboutBox.h"
#include "dialogs/Dialogues.h"
#include "main/Enigmes.h"
#include "main/ModeLecons.h"
#include "main/Reglages.h"
#include "main/StyleBarre.h"
#include "platform/app/Application.h"
#include "platform/app/Desktop.h"
#include "platform/app/Dialogs.h"
#include "platform/app/QtTranslations.h"
#include "platform/io/Cursors.h"
#include "platform/io/DoubleSize.h"
#include "platform/widgets/FormFont.h"
#include "platform/widgets/KeyPreview.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ToolButton.h"
#include "platform/widgets/ToolList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

TAccueil* Accueil = nullptr;

namespace {
// Gives the window its icon once its first frame is painted: the X server shows the frame
// without waiting for the icon's two pictures to be decoded.
class IconeApresPremiereImage : public QObject {
public:
    explicit IconeApresPremiereImage(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* cible, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(cible);
        if (event->type() == QEvent::Paint && widget && widget->window() == &fenetre_) {
            qApp->removeEventFilter(this);
            // After the paint and its flush to the screen, which the same event finishes.
            QTimer::singleShot(0, this, [this] {
                platform::guard(
                    [this] { fenetre_.setWindowIcon(QIcon(QStringLiteral(":/ui/icon.png"))); });
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& fenetre_;
};
} // namespace

TAccueil::TAccueil(QWidget* parent)
    : QWidget(parent), Jeu(new Partie(this)), Tour(Jeu->Tour()), Joueur(Jeu->Joueur()),
      TypesJoueurs(Jeu->TypesJoueurs()) {
    Accueil = this;
    setObjectName(QStringLiteral("Accueil"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Pionnade"));
    new IconeApresPremiereImage(*this);
    setFont(QFont(platform::formFontFamily(), 8));
    setContextMenuPolicy(Qt::NoContextMenu);
    platform::Panel::fillWithButtonFace(*this);
    setFixedSize(363, 244);

    Enigmes = std::make_unique<TEnigmes>(*this);
    Lecons = std::make_unique<TModeLecons>(*this);
    CreerControles();
    TextesDepart();
    // Each new turn, whatever path led to it (a move, undo, redo, a new game), and each
    // change of a player's kind, whoever made it.
    Jeu->Ecouter(this, [this](Partie::Changements changements) {
        if (changements & Partie::Changement::Tour)
            AfficherTour();
        if (changements & Partie::Changement::Joueurs)
            AfficherJoueurs();
        // A record opened brings its rule: the menu, the caption and the board's
        // description show the game's.
        if (changements & Partie::Changement::Regle) {
            M_Misere->setChecked(Jeu->Misere());
            AfficherTitre();
            if (!(changements & Partie::Changement::Tour))
                AnnoncerTour();
        }
    });
    Deroulement =
        new DeroulementPartie([this] { platform::guard([this] { NouvellePartie(); }); }, this);
    qApp->installEventFilter(this);

    platform::guard([this] { FormCreate(); });
}

TAccueil::~TAccueil() {
    qApp->removeEventFilter(this);
    // Qt's own texts follow the window's language: with the window, back to Qt's English.
    platform::useQtTranslations(QString());
    delete Plateau;
    Plateau = nullptr;
    if (Accueil == this)
        Accueil = nullptr;
}

void TAccueil::CreerControles() {
    CreerBarreOutils();
    CreerMenu();
    B_Options->setMenu(PopupMenu1);
    B_Options->setPopupMode(QToolButton::InstantPopup);
    B_Options->setStyle(ToolBar1->style()); // no arrow for its menu
    for (QWidget* w : std::initializer_list<QWidget*>{B_Nouveau, BoxNbLignes, BoxFormes, B_Options,
                                                      B_Jouer, B_About, B_Quitter})
        ToolBar1->addWidget(w);
    ToolBar1->setGeometry(10, 0, ToolBar1->sizeHint().width(), 26);
}

void TAccueil::FormCreate() {
    BoxNbLignes->setCurrentIndex(2);
    BoxFormes->setCurrentIndex(1);
    Jeu->ChangerTypeJoueur(1, tjHumain);
    Jeu->ChangerTypeJoueur(2, tjHumain);
    const QString dossier = platform::Application::exeDir();
    platform::Cursors::load(1, dossier + QStringLiteral("res/hand.cur"));
    platform::Cursors::load(2, dossier + QStringLiteral("res/point.cur"));
    FormatTitre = windowTitle();
    Jeu->ChangerRegle(reglages::LireRegle());
    M_Misere->setChecked(Jeu->Misere());
    RestaurerAnimations();
    ChercherLangues();
    NouvellePartie();
}

void TAccueil::FormShow() {
    RestaurerEnseignement();
    ChoisirLangue(this);
}

void TAccueil::FormClose() {
    // Leaving gives the game up.
    ClasserPartie();
    Deroulement->fermer();
    if (Plateau) {
        // A computer move paused on this board notices it is gone and stops.
        Tplateau1* ancien = Plateau;
        Plateau = nullptr;
        delete ancien;
    }
    Langues.reset();
}

void TAccueil::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    platform::centreOnDesktop(*this);
    platform::guard([this] { FormShow(); });
}

void TAccueil::closeEvent(QCloseEvent* event) {
    platform::guard([this] { FormClose(); });
    event->accept();
}

// Key preview: the window sees every key pressed in it, or in the teaching view, before the
// focused control, which still receives it afterwards. The view takes the focus when it
// opens, and a click on its list activates it: the game's keys work from there as well.
bool TAccueil::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (platform::isFirstKeyDelivery(*this, watched) ||
         (Enseignement && platform::isFirstKeyDelivery(*Enseignement, watched)))) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        const QPointer<QObject> destinataire(watched);
        platform::guard([&] { FormKeyDown(touche->key(), touche->modifiers()); });
        // A key that destroyed its receiver (F2 while the board has the focus) stops here.
        if (!destinataire)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TAccueil::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool shiftSeul =
        (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
        Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Escape:
        ToucheEchap();
        break;
    case Qt::Key_F1:
        if (shiftSeul)
            MontrerConseil();
        else
            B_AboutClick();
        break;
    case Qt::Key_F2:
        B_NouveauClick();
        break;
    case Qt::Key_F3:
        M_EnseignementClick();
        break;
    case Qt::Key_F7:
        M_StatistiquesClick();
        break;
    case Qt::Key_F6:
        Enigmes->Basculer();
        break;
    case Qt::Key_F8:
        Lecons->Clavier();
        break;
    case Qt::Key_F5:
        // Also while B_Jouer is disabled.
        B_JouerClick();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Validates as F5 does while the board has the keyboard focus.
        if (Plateau && Plateau->hasFocus())
            B_JouerClick();
        break;
    default:
        ToucheHistorique(key, modifiers);
        break;
    }
}

void TAccueil::ToucheEchap() {
    // Leaves the editor of a position, or stops the computers: the game so far is given up.
    if (EnEdition) {
        QuitterEdition();
        return;
    }
    ClasserPartie();
    B_1_humainClick();
    B_2_humainClick();
}

void TAccueil::MontrerConseil() {
    if (!Plateau)
        return;
    QString texte;
    if (Enigmes->Actif()) {
        texte = Enigmes->Conseil();
    } else {
        AssisterPartie();
        Plateau->Conseil(texte);
    }
    platform::showMessage(platform::MessageKind::Information, TitreInformation, texte);
}

void TAccueil::ToucheHistorique(int key, Qt::KeyboardModifiers modifiers) {
    switch (platform::historyKey(key, modifiers)) {
    case platform::HistoryKey::Undo:
        Annuler();
        break;
    case platform::HistoryKey::Redo:
        Retablir();
        break;
    case platform::HistoryKey::None:
        break;
    }
}

void TAccueil::B_NouveauClick() {
    NouvellePartie();
}
void TAccueil::B_JouerClick() {
    ValiderCoup();
}

void TAccueil::B_AboutClick() {
    platform::execModal(dialogues::aboutBox());
}

void TAccueil::B_QuitterClick() {
    close();
}
void TAccueil::BoxNbLignesChange() {
    NouvellePartie();
}

void TAccueil::BoxFormesChange() {
    if (Plateau)
        Plateau->ChargerImages(BoxFormes->currentIndex() + 1);
}
