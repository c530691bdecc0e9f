// The main window's construction, its controls and its event handlers.
#include "main/AccueilNim.h"

#include "dialogs/AboutBox.h"
#include "main/StyleBarre.h"
#include "platform/Application.h"
#include "platform/Cursors.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/DoubleSize.h"
#include "platform/FormFont.h"
#include "platform/KeyPreview.h"
#include "platform/Panel.h"
#include "platform/ToolList.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <string_view>

TAccueil* Accueil = nullptr;

namespace {
// The strip at the top of the window that holds the tool bar, on its background picture.
class CoolBar : public QWidget {
public:
    explicit CoolBar(QWidget* parent) : QWidget(parent), fond_(QStringLiteral(":/ui/coolbar.png")) {
        if (platform::screenRatio() > 1) {
            fondDouble_.load(QStringLiteral(":/ui/coolbar@2x.png"));
            fondDouble_.setDevicePixelRatio(2);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool dense = devicePixelRatioF() > 1 && !fondDouble_.isNull();
        const QPixmap& fond = dense ? fondDouble_ : fond_;
        if (fond.isNull())
            painter.fillRect(rect(), platform::Panel::buttonFace());
        else
            painter.drawTiledPixmap(rect(), fond);
    }

private:
    QPixmap fond_;
    QPixmap fondDouble_;
};

// The pictures of the image list, in its order.
constexpr const char* ImagesOutils[8] = {"nouveau", "quitter", "about",   "jouer",
                                         "options", "joueur1", "joueur2", "langue"};

// The place of a picture in the image list, from its name.
int Image(std::string_view nom) {
    const auto* trouve = std::find(std::begin(ImagesOutils), std::end(ImagesOutils), nom);
    Q_ASSERT(trouve != std::end(ImagesOutils));
    return int(trouve - std::begin(ImagesOutils));
}
} // namespace

TAccueil::TAccueil(QWidget* parent) : QWidget(parent) {
    Accueil = this;
    setObjectName(QStringLiteral("Accueil"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Pionnade"));
    setWindowIcon(QIcon(QStringLiteral(":/ui/icon.png")));
    setFont(QFont(platform::formFontFamily(), 8));
    setContextMenuPolicy(Qt::NoContextMenu);
    platform::Panel::fillWithButtonFace(*this);
    setFixedSize(363, 244);

    CreerControles();
    Deroulement =
        new DeroulementPartie([this] { platform::guard([this] { NouvellePartie(); }); }, this);
    qApp->installEventFilter(this);

    platform::guard([this] { FormCreate(); });
}

TAccueil::~TAccueil() {
    qApp->removeEventFilter(this);
    delete Plateau;
    Plateau = nullptr;
    if (Accueil == this)
        Accueil = nullptr;
}

QToolButton* TAccueil::CreerBouton(const char* nom, const char* image, const QString& conseil) {
    auto* bouton = new QToolButton(ToolBar1);
    bouton->setObjectName(QLatin1String(nom));
    bouton->setIcon(ImageList1[Image(image)]);
    bouton->setToolTip(conseil);
    bouton->setAutoRaise(true);
    return bouton;
}

QMenu* TAccueil::CreerMenuJoueur(int joueur, const QString& titre) {
    QMenu* menu =
        PopupMenu1->addMenu(ImageList1[Image(joueur == 1 ? "joueur1" : "joueur2")], titre);
    // Joueur11, Joueur21: the designer numbered the menus of players 1 and 2.
    menu->setObjectName(QStringLiteral("Joueur%1").arg(joueur) + QLatin1Char('1'));
    auto* groupe = new QActionGroup(this);
    for (const TGenreJoueur& genre : GenresJoueurs) {
        auto* item = new QAction(QString::fromUtf8(genre.Texte), groupe);
        item->setObjectName(QStringLiteral("B_%1_%2").arg(joueur).arg(QLatin1String(genre.Nom)));
        item->setCheckable(true);
        menu->addAction(item);
        const TTypeJoueur type = genre.Type;
        connect(item, &QAction::triggered, this, [this, joueur, type] {
            platform::guard([&] { ChoisirTypeJoueur(joueur, type); });
        });
        ItemsJoueurs[joueur][type] = item;
    }
    ItemsJoueurs[joueur][tjHumain]->setChecked(true);
    return menu;
}

void TAccueil::CreerControles() {
    for (int i = 0; i < 8; ++i)
        ImageList1[i] = QIcon(QStringLiteral(":/ui/%1.png").arg(QLatin1String(ImagesOutils[i])));

    CoolBar1 = new CoolBar(this);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    CoolBar1->setGeometry(0, 0, width(), 26);

    ToolBar1 = new QToolBar(CoolBar1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    // 10 pixels between the items; the bar stands 10 pixels from the window's edge.
    auto* style = new StyleBarre(10);
    style->setParent(ToolBar1);
    ToolBar1->setStyle(style);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);

    B_Nouveau = CreerBouton("B_Nouveau", "nouveau", QStringLiteral("Nouvelle partie (F2)"));
    B_Jouer = CreerBouton("B_Jouer", "jouer", QStringLiteral("Jouer (F5)"));
    B_Quitter = CreerBouton("B_Quitter", "quitter", QStringLiteral("Quitter (ALT+F4)"));
    B_About = CreerBouton("B_About", "about", QStringLiteral("Informations (F1)"));
    B_Options = CreerBouton("B_Options", "options", QStringLiteral("Options"));

    BoxNbLignes = new platform::ToolList(ToolBar1);
    BoxNbLignes->setObjectName(QStringLiteral("BoxNbLignes"));
    BoxNbLignes->addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                           QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                           QStringLiteral("9")});
    BoxNbLignes->setToolTip(QStringLiteral("Nombre de lignes"));
    BoxNbLignes->setFixedWidth(34);

    BoxFormes = new platform::ToolList(ToolBar1);
    BoxFormes->setObjectName(QStringLiteral("BoxFormes"));
    BoxFormes->addItems({QStringLiteral("Cônes"), QStringLiteral("Boules"), QStringLiteral("Cubes"),
                         QStringLiteral("Tetra"), QStringLiteral("Autos"),
                         QStringLiteral("Floppy")});
    BoxFormes->setToolTip(QStringLiteral("Forme des pions"));
    BoxFormes->setFixedWidth(64);
    for (QComboBox* box : {BoxNbLignes, BoxFormes}) {
        box->setEditable(false);
        box->setFocusPolicy(Qt::StrongFocus);
        // The lists write in the application's font, not the window's.
        box->setFont(QApplication::font());
    }

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    M_ChangeCouleur = PopupMenu1->addAction(QStringLiteral("&Couleurs différentes par joueur"));
    M_ChangeCouleur->setObjectName(QStringLiteral("M_ChangeCouleur"));
    M_ChangeCouleur->setCheckable(true);
    // Qt checks a checkable item before it tells of the click; the mark goes back to what
    // it was, so that the handler alone inverts it.
    connect(M_ChangeCouleur, &QAction::triggered, this, [this](bool coche) {
        {
            const QSignalBlocker bloque(M_ChangeCouleur);
            M_ChangeCouleur->setChecked(!coche);
        }
        platform::guard([this] { M_ChangeCouleurClick(); });
    });

    Joueur11 = CreerMenuJoueur(1, QStringLiteral("Joueur &1"));
    Joueur21 = CreerMenuJoueur(2, QStringLiteral("Joueur &2"));
    B_1_humain = ItemsJoueurs[1][tjHumain];
    B_1_pc = ItemsJoueurs[1][tjPC];
    B_1_pc_bete = ItemsJoueurs[1][tjPCBete];
    B_2_humain = ItemsJoueurs[2][tjHumain];
    B_2_pc = ItemsJoueurs[2][tjPC];
    B_2_pc_bete = ItemsJoueurs[2][tjPCBete];

    Langue1 = PopupMenu1->addMenu(ImageList1[Image("langue")], QStringLiteral("Langue"));
    Langue1->setObjectName(QStringLiteral("Langue1"));

    M_Misere = PopupMenu1->addAction(QStringLiteral("Qui prend le dernier pion perd"));
    M_Misere->setObjectName(QStringLiteral("M_Misere"));
    M_Misere->setCheckable(true);
    connect(M_Misere, &QAction::triggered, this,
            [this] { platform::guard([this] { M_MisereClick(); }); });

    B_Options->setMenu(PopupMenu1);
    B_Options->setPopupMode(QToolButton::InstantPopup);
    B_Options->setStyle(style); // no arrow for its menu

    for (QWidget* w : std::initializer_list<QWidget*>{B_Nouveau, BoxNbLignes, BoxFormes, B_Options,
                                                      B_Jouer, B_About, B_Quitter})
        ToolBar1->addWidget(w);
    ToolBar1->setGeometry(10, 0, ToolBar1->sizeHint().width(), 26);

    const auto relier = [this](QToolButton* bouton, void (TAccueil::*clic)()) {
        connect(bouton, &QToolButton::clicked, this,
                [this, clic] { platform::guard([&] { (this->*clic)(); }); });
    };
    relier(B_Nouveau, &TAccueil::B_NouveauClick);
    relier(B_Jouer, &TAccueil::B_JouerClick);
    relier(B_About, &TAccueil::B_AboutClick);
    relier(B_Quitter, &TAccueil::B_QuitterClick);
    relier(B_Options, &TAccueil::B_OptionsClick);
    // Only the user's choice of an item reaches the handlers, never an index set here.
    connect(BoxNbLignes, qOverload<int>(&QComboBox::activated), this,
            [this] { platform::guard([this] { BoxNbLignesChange(); }); });
    connect(BoxFormes, qOverload<int>(&QComboBox::activated), this,
            [this] { platform::guard([this] { BoxFormesChange(); }); });
}

void TAccueil::FormCreate() {
    BoxNbLignes->setCurrentIndex(2);
    BoxFormes->setCurrentIndex(1);
    TypesJoueurs[1] = tjHumain;
    TypesJoueurs[2] = tjHumain;
    const QString dossier = platform::Application::exeDir();
    platform::Cursors::load(1, dossier + QStringLiteral("res/hand.cur"));
    platform::Cursors::load(2, dossier + QStringLiteral("res/point.cur"));
    FormatTitre = windowTitle();
    M_Misere->setChecked(LireReglageMisere());
    ChercherLangues();
    NouvellePartie();
}

void TAccueil::FormShow() {
    ChoisirLangue(this);
}

void TAccueil::FormClose() {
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

// Key preview: the window sees every key pressed in it before the focused control, which
// still receives it afterwards.
bool TAccueil::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && platform::isFirstKeyDelivery(*this, watched)) {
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
    switch (key) {
    case Qt::Key_Escape:
        B_1_humainClick();
        B_2_humainClick();
        break;
    case Qt::Key_F1:
        if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
            Qt::ShiftModifier) {
            if (!Plateau)
                break;
            QString texte;
            Plateau->Conseil(texte);
            platform::showMessage(platform::MessageKind::Information, TitreInformation, texte);
        } else {
            B_AboutClick();
        }
        break;
    case Qt::Key_F2:
        B_NouveauClick();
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
    case Qt::Key_Z:
        if ((modifiers & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier) {
            if (modifiers & Qt::ShiftModifier)
                Retablir();
            else
                Annuler();
        }
        break;
    case Qt::Key_Y:
        if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) ==
            Qt::ControlModifier)
            Retablir();
        break;
    default:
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
    if (AboutBoxWindow)
        platform::execModal(*AboutBoxWindow);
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

void TAccueil::M_ChangeCouleurClick() {
    M_ChangeCouleur->setChecked(!M_ChangeCouleur->isChecked());
}

void TAccueil::ChoisirTypeJoueur(int joueur, TTypeJoueur type) {
    if (joueur < 1 || joueur > 2 || type >= GenresJoueurs.size())
        return;
    ItemsJoueurs[joueur][type]->setChecked(true);
    ChangerTypeJoueur(joueur, type);
}

void TAccueil::B_1_humainClick() {
    ChoisirTypeJoueur(1, tjHumain);
}
void TAccueil::B_1_pcClick() {
    ChoisirTypeJoueur(1, tjPC);
}
void TAccueil::B_1_pc_beteClick() {
    ChoisirTypeJoueur(1, tjPCBete);
}
void TAccueil::B_2_humainClick() {
    ChoisirTypeJoueur(2, tjHumain);
}
void TAccueil::B_2_pcClick() {
    ChoisirTypeJoueur(2, tjPC);
}
void TAccueil::B_2_pc_beteClick() {
    ChoisirTypeJoueur(2, tjPCBete);
}
