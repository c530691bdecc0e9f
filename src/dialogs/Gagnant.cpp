#include "dialogs/Gagnant.h"

#include "platform/app/Application.h"
#include "platform/app/Desktop.h"
#include "platform/app/Dialogs.h"
#include "platform/io/Bitmap.h"
#include "platform/io/DoubleSize.h"
#include "platform/io/FormText.h"
#include "platform/io/Format.h"
#include "platform/io/IniFile.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/FormFont.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/PlainText.h"
#include "platform/widgets/SpeedButton.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TGagnantWindow* GagnantWindow = nullptr;

namespace {
// A label of fixed size with its text centred on its top line.
QLabel* etiquette(QWidget* parent, const char* name, const QRect& cadre, const QString& texte) {
    auto* label = platform::createLabel<QLabel>(parent, name, texte);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->move(cadre.topLeft());
    label->setFixedSize(cadre.size());
    return label;
}

// A cup: drawn at its own size, its background colour left out.
platform::Picture* coupe(QWidget* parent, const char* name, const QPoint& position) {
    platform::Picture* image = platform::createPicture(parent, name);
    image->setGeometry(QRect(position, QSize(43, 62)));
    return image;
}

platform::Panel* panneau(QWidget* parent, const char* name, const QRect& cadre) {
    platform::Panel* panel = platform::createPanel(parent, name, platform::Bevel::None);
    panel->setGeometry(cadre);
    return panel;
}

// The texts of the dialog, in its section of a language file: the caption and the big
// label show the same design text; the language's caption differs from it in its case.
// The winner's format has no design text.
constexpr const char* PartieTerminee = "Partie terminée";
const platform::TextRow<TGagnantWindow> Textes[] = {
    {{"Caption", PartieTerminee, "Partie Terminée"},
     nullptr,
     [](auto& g, const QString& t) { g.setWindowTitle(t); }},
    {{"Titre", PartieTerminee},
     nullptr,
     [](auto& g, const QString& t) { g.L_PartieTerminee->setText(t); }},
    {{"NoteAidee", "Partie aidée (coup annulé, indice ou vue d'apprentissage) : elle ne "
                   "compte ni dans les séries ni pour « PC à ta mesure »."},
     &TGagnantWindow::NoteAidee},
    {{"NoteForce", "Force de « PC à ta mesure » : %1 % (%2)."}, &TGagnantWindow::NoteForce},
};
} // namespace

const platform::FormText FormeGagnant = {"Gagnant", "", "Le Joueur %d a gagné en %d coups !"};

TGagnantWindow::TGagnantWindow(QWidget* parent, const platform::Bitmap* trophee) : QDialog(parent) {
    GagnantWindow = this;
    setObjectName(QStringLiteral("GagnantWindow"));
    // A fixed border: a title bar with its close box, nothing to resize or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::formFont(11));
    platform::Panel::fillWithButtonFace(*this);
    setFixedSize(370, 154);

    CreerControles();
    if (trophee)
        MontrerTrophee(*trophee);
    else
        platform::guard([this] { FormCreate(); });
}

TGagnantWindow::~TGagnantWindow() {
    if (GagnantWindow == this)
        GagnantWindow = nullptr;
}

void TGagnantWindow::CreerControles() {
    Panel1 = panneau(this, "Panel1", QRect(2, 2, 367, 114));

    L_PartieTerminee = etiquette(Panel1, "L_PartieTerminee", QRect(64, 16, 241, 33), QString());
    L_PartieTerminee->setFont(platform::pixelFont(QStringLiteral("Arial"), 24, true));

    L_Texte = etiquette(Panel1, "L_Texte", QRect(64, 72, 241, 13), QStringLiteral("gagné"));
    // Under the winner's line, across the panel: hidden when there is nothing to note.
    L_Note = etiquette(Panel1, "L_Note", QRect(6, 86, 355, 26), QString());
    L_Note->setWordWrap(true);
    L_Note->setFont(platform::formFont(10));
    L_Note->hide();

    Image1 = coupe(Panel1, "Image1", QPoint(15, 24));
    Image2 = coupe(Panel1, "Image2", QPoint(309, 24));

    Panel2 = panneau(this, "Panel2", QRect(2, 120, 367, 33));

    B_OK = new platform::SpeedButton(QIcon(QStringLiteral(":/ui/ok.png")), QStringLiteral("OK"),
                                     Panel2);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setGeometry(0, 0, 367, 33);
    connect(B_OK, &QPushButton::clicked, this,
            [this] { platform::guard([this] { B_OKClick(); }); });
    platform::showDesignTexts(*this, Textes);
}

platform::Bitmap TGagnantWindow::ChargerTrophee() {
    platform::Bitmap trophee;
    platform::loadWithDoubleSize(trophee,
                                 platform::Application::exeDir() + QStringLiteral("res/coupe.bmp"));
    return trophee;
}

void TGagnantWindow::FormCreate() {
    MontrerTrophee(ChargerTrophee());
}

void TGagnantWindow::MontrerTrophee(const platform::Bitmap& trophee) {
    Image1->setPicture(trophee);
    // Each side holds a picture of its own: reloading one leaves the other as it is.
    Image2->setPicture(Image1->picture());
}

void TGagnantWindow::B_OKClick() {
    accept();
}

void TGagnantWindow::Annoncer(int NumJoueur, int NbCoups, const TBilanFin& bilan) {
    // The format comes from a language file: a bad one raises before anything is shown.
    L_Texte->setText(platform::Format(TexteGagnant, {NumJoueur, NbCoups}));
    QString note;
    if (bilan.Aidee) {
        note = NoteAidee;
    } else if (bilan.Adaptatif) {
        const int avant = qRound(bilan.ForceAvant * 100);
        const int apres = qRound(bilan.ForceApres * 100);
        note = NoteForce.arg(apres).arg(platform::formatChange(apres - avant));
    }
    L_Note->setText(note);
    L_Note->setVisible(!note.isEmpty());
    platform::execModal(*this);
}

void TGagnantWindow::ChargerLangue(const platform::IniFile& FichierLangue) {
    const QString section = QStringLiteral("Gagnant");
    platform::readTexts(*this, Textes, FichierLangue, section);
    TexteGagnant = FormeGagnant.read(FichierLangue, section);
}

void TGagnantWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the desktop each time, not over the main window.
    if (!event->spontaneous())
        platform::centreOnDesktop(*this);
}

void TGagnantWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        mods == Qt::NoModifier) {
        platform::guard([this] { B_OK->click(); });
        return;
    }
    QDialog::keyPressEvent(event);
}
