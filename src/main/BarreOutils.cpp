// The main window's tool bar: its strip, its buttons and lists, built from one table that
// also gives each control's tool tip in a language.
#include "main/BarreOutils.h"

#include "main/AccueilNim.h"
#include "main/StyleBarre.h"
#include "platform/app/Application.h"
#include "platform/io/DoubleSize.h"
#include "platform/io/IniFile.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PlainText.h"
#include "platform/widgets/ToolButton.h"
#include "platform/widgets/ToolList.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <iterator>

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

// A tool button: its field, its picture, its tool tip (its key is its name) and handler.
struct TBouton {
    QToolButton* TAccueil::*Champ;
    const char* Image;
    platform::FormText Conseil;
    void (TAccueil::*Clic)();
};
const TBouton Boutons[] = {
    {&TAccueil::B_Nouveau,
     "nouveau",
     {"B_Nouveau", "Nouvelle partie (F2)"},
     &TAccueil::B_NouveauClick},
    {&TAccueil::B_Jouer, "jouer", {"B_Jouer", "Jouer (F5)"}, &TAccueil::B_JouerClick},
    {&TAccueil::B_Quitter, "quitter", {"B_Quitter", "Quitter (ALT+F4)"}, &TAccueil::B_QuitterClick},
    {&TAccueil::B_About, "about", {"B_About", "Informations (F1)"}, &TAccueil::B_AboutClick},
    {&TAccueil::B_Options, "options", {"B_Options", "Options"}, &TAccueil::B_OptionsClick},
};

// A drop-down list: its field, its tool tip (its key is its name), width, items and the
// handler of the user's choice.
struct TListe {
    QComboBox* TAccueil::*Champ;
    platform::FormText Conseil;
    int Largeur;
    void (TAccueil::*Choix)();
};
const TListe Listes[] = {
    {&TAccueil::BoxNbLignes, {"BoxNbLignes", "Nombre de lignes"}, 34, &TAccueil::BoxNbLignesChange},
    {&TAccueil::BoxFormes, {"BoxFormes", "Forme des pions"}, 64, &TAccueil::BoxFormesChange},
};
const char* const NbLignes[] = {"3", "4", "5", "6", "7", "8", "9"};
// The shapes, in the order of their index; the language's default of shape 2 differs.
const platform::FormText Formes[] = {{"BoxFormes1", "Cônes"}, {"BoxFormes2", "Boules", "Balles"},
                                     {"BoxFormes3", "Cubes"}, {"BoxFormes4", "Tetra"},
                                     {"BoxFormes5", "Autos"}, {"BoxFormes6", "Floppy"}};

const QString Section = QStringLiteral("AccueilNim");
} // namespace

int ImageOutil(std::string_view nom) {
    const auto* trouve = std::find(std::begin(ImagesOutils), std::end(ImagesOutils), nom);
    Q_ASSERT(trouve != std::end(ImagesOutils));
    return int(trouve - std::begin(ImagesOutils));
}

const QIcon& ImageChargee(std::array<QIcon, 8>& liste, std::string_view nom) {
    const int i = ImageOutil(nom);
    if (liste[i].isNull())
        liste[i] = QIcon(QStringLiteral(":/ui/%1.png").arg(QLatin1String(ImagesOutils[i])));
    return liste[i];
}

void TAccueil::CreerBarreOutils() {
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
    // The lists write in the application's font, not the window's; the buttons show no text.
    // Given to the bar before its controls are made, the lists are born with it: a font set
    // on a list afterwards would make its drop-down list, which waits for its first opening.
    ToolBar1->setFont(QApplication::font());

    for (const TBouton& b : Boutons) {
        auto* bouton = new platform::ToolButton(ToolBar1);
        bouton->setObjectName(QLatin1String(b.Conseil.key));
        bouton->setIcon(ImageChargee(ImageList1, b.Image));
        bouton->setToolTip(b.Conseil.designText());
        bouton->setAutoRaise(true);
        connect(bouton, &QToolButton::clicked, this,
                [this, clic = b.Clic] { platform::guard([&] { (this->*clic)(); }); });
        this->*b.Champ = bouton;
    }
    CreerListes();
}

void TAccueil::CreerListes() {
    for (const TListe& l : Listes) {
        QComboBox* box = new platform::ToolList(ToolBar1);
        box->setObjectName(QLatin1String(l.Conseil.key));
        box->setToolTip(l.Conseil.designText());
        box->setFixedWidth(l.Largeur);
        box->setEditable(false);
        box->setFocusPolicy(Qt::StrongFocus);
        // Only the user's choice of an item reaches the handlers, never an index set here.
        connect(box, qOverload<int>(&QComboBox::activated), this,
                [this, choix = l.Choix] { platform::guard([&] { (this->*choix)(); }); });
        this->*l.Champ = box;
    }
    for (const char* n : NbLignes)
        BoxNbLignes->addItem(QLatin1String(n));
    for (const platform::FormText& forme : Formes)
        BoxFormes->addItem(forme.designText());
}

// Assistive technology names the tool bar's controls after their tool tips.
void TAccueil::ChargerBarreOutils(const platform::IniFile& langue) {
    const auto conseil = [&](QWidget* controle, const platform::FormText& texte) {
        const QString lu = texte.read(langue, Section);
        controle->setToolTip(platform::plainToolTip(lu));
        controle->setAccessibleName(lu);
    };
    for (const TBouton& b : Boutons)
        conseil(this->*b.Champ, b.Conseil);
    for (const TListe& l : Listes)
        conseil(this->*l.Champ, l.Conseil);

    // Renaming the shapes is no choice of the user: the pictures stay as they are.
    const int forme = BoxFormes->currentIndex();
    for (int i = 0; i < int(std::size(Formes)) && i < BoxFormes->count(); ++i)
        BoxFormes->setItemText(i, Formes[i].read(langue, Section));
    BoxFormes->setCurrentIndex(forme);
}
