#include "dialogs/AboutBox.h"

#include "platform/app/Application.h"
#include "platform/app/Desktop.h"
#include "platform/app/Shell.h"
#include "platform/io/Bitmap.h"
#include "platform/io/DoubleSize.h"
#include "platform/io/Exceptions.h"
#include "platform/io/FileReader.h"
#include "platform/io/FormText.h"
#include "platform/io/IniFile.h"
#include "platform/io/Paths.h"
#include "platform/widgets/ControlCursor.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/FormFont.h"
#include "platform/widgets/KeyPreview.h"
#include "platform/widgets/LinkLabel.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/PlainText.h"
#include "platform/widgets/SpeedButton.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

TAboutBoxWindow* AboutBoxWindow = nullptr;

namespace {

// The project's own facts: it has no mail address, no web site and no messaging number of
// its own, so those rows stay empty and hidden; the page on the winning strategy (the
// nim-sum, C. L. Bouton, 1901) is a real one.
const QString Notice = QStringLiteral("© 2026 The Pionnade developers, GPL-3.0-or-later");
const QString AdresseSources = QStringLiteral("https://en.wikipedia.org/wiki/Nim");

// The documentation the package installs (the licence and the changes), beside the
// program's folder: lib/pionnade/ and share/doc/pionnade/ under the same prefix. Empty when
// it is not there, as in a build folder.
QString DossierDocumentation() {
    const QString dossier = QDir::cleanPath(platform::Application::exeDir() +
                                            QStringLiteral("../../share/doc/pionnade"));
    return QFileInfo(dossier).isDir() ? dossier : QString();
}

// The texts of the box, in its section of a language file: the box is built with their
// design texts, and a language replaces them.
void TexteOnglet(QTabWidget& onglets, QWidget* page, const QString& texte) {
    onglets.setTabText(onglets.indexOf(page), texte);
}
const platform::TextRow<TAboutBoxWindow> TextesBoite[] = {
    {{"Caption", "Informations"}, nullptr, [](auto& b, const QString& t) { b.setWindowTitle(t); }},
    {{"Titre", "Pionnade"}, nullptr, [](auto& b, const QString& t) { b.L_Titre->setText(t); }},
    {{"Version", "Version"},
     nullptr,
     [](auto& b, const QString& t) {
         b.L_Version->setText(t + TAboutBoxWindow::SuffixeVersion());
     }},
    {{"Credits", "La stratégie gagnante, l'intelligence de l'ordinateur, vient du site web d'un "
                 "laboratoire de recherche ; elle est disponible à l'adresse ci-dessous."},
     nullptr,
     [](auto& b, const QString& t) { b.L_Credits->setText(t); }},
    {{"Dev", "Ce programme a été écrit en C++ avec la bibliothèque Qt."},
     nullptr,
     [](auto& b, const QString& t) {
         b.L_Dev->setText(t);
         b.L_Dev->adjustSize();
     }},
    {{"InfMail", "Mail :"}, nullptr, [](auto& b, const QString& t) { b.L_InfMail->setText(t); }},
    {{"InfWeb", "Web :"},
     nullptr,
     [](auto& b, const QString& t) {
         b.L_InfWeb->setText(t);
         b.L_InfWeb->adjustSize();
     }},
    {{"TabCreateur", "Créateur "},
     nullptr,
     [](auto& b, const QString& t) { TexteOnglet(*b.PageControl1, b.TabSheet1, t); }},
    {{"TabHist", "Historique "},
     nullptr,
     [](auto& b, const QString& t) { TexteOnglet(*b.PageControl1, b.TabSheet2, t); }},
    {{"TabCredits", "Crédits "},
     nullptr,
     [](auto& b, const QString& t) { TexteOnglet(*b.PageControl1, b.TabSheet3, t); }},
};

// A label that takes the size of its text.
template <class Label>
Label* CreerLabel(QWidget* parent, const char* nom, int x, int y, const QString& texte) {
    auto* label = platform::createLabel<Label>(parent, nom, texte);
    label->move(x, y);
    label->adjustSize();
    return label;
}

platform::Picture* CreerImage(QWidget* parent, const char* nom, int x, int y) {
    platform::Picture* image = platform::createPicture(parent, nom);
    image->move(x, y);
    return image;
}

// The picture, with the control taking its size.
void MontrerImage(platform::Picture& image, const platform::Bitmap& bitmap) {
    image.setPicture(bitmap);
    if (!bitmap.isEmpty())
        image.resize(bitmap.size());
}

// A page of the tab control, holding one panel with both bevels that fills it.
platform::Panel* CreerPage(QTabWidget* onglets, QWidget*& page, const char* nomPage,
                           const char* nomPanel, const char* icone) {
    page = new QWidget;
    page->setObjectName(QLatin1String(nomPage));
    platform::Panel* panel = platform::createPanel(page, nomPanel, platform::Bevel::Raised);
    // The panel stands a little inside the tab control's edges, below the tabs.
    auto* remplir = new QVBoxLayout(page);
    remplir->setContentsMargins(4, 0, 4, 4);
    remplir->addWidget(panel);
    onglets->addTab(page, QIcon(QString::fromLatin1(icone)), QString());
    return panel;
}

// Reports a history file that cannot be read: missing, unreadable or not a regular file,
// it is "not found"; too large, it is named.
void SignalerHistorique(const platform::FileRead& lu, const QString& chemin) {
    if (lu.status == platform::FileRead::Status::TooLarge)
        platform::throwReadError(lu, chemin);
    if (!lu.ok())
        throw platform::EInOutError(QStringLiteral("File not found"));
}

} // namespace

TAboutBoxWindow::TAboutBoxWindow(QWidget* parent, const platform::Bitmap* photo) : QDialog(parent) {
    AboutBoxWindow = this;
    setObjectName(QStringLiteral("AboutBoxWindow"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(platform::formFont(11));
    platform::Panel::fillWithButtonFace(*this);
    setFixedSize(427, 261);

    CreerControles();
    // Key preview: Enter and Esc close the box whatever control has the focus. The box
    // watches itself and its own controls, not the application: it may be built while
    // another window's application filter handles a key (F1), and a filter added to the
    // application's list then makes Qt call that other filter again for the same key.
    installEventFilter(this);
    for (QWidget* controle : findChildren<QWidget*>())
        controle->installEventFilter(this);

    platform::guard([this, photo] { FormCreate(photo); });
}

TAboutBoxWindow::~TAboutBoxWindow() {
    if (AboutBoxWindow == this)
        AboutBoxWindow = nullptr;
}

void TAboutBoxWindow::CreerControles() {
    CreerEntete();
    Panel4 = platform::createPanel(this, "Panel4", platform::Bevel::None);
    Panel4->setGeometry(2, 52, 423, 173);
    PageControl1 = new QTabWidget(Panel4);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(Panel4->clientRect());
    PageControl1->setIconSize(QSize(16, 16));
    PageControl1->setDocumentMode(true);
    PageControl1->tabBar()->setDrawBase(false);
    PageControl1->tabBar()->setExpanding(false);
    CreerPageCreateur();
    CreerPageHistorique();
    CreerPageCredits();
    PageControl1->setCurrentWidget(TabSheet1);

    Panel1 = platform::createPanel(this, "Panel1", platform::Bevel::None);
    Panel1->setGeometry(2, 228, 423, 31);
    B_OK = new platform::SpeedButton(QIcon(QStringLiteral(":/ui/ok.png")), QStringLiteral("OK"),
                                     Panel1);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setGeometry(Panel1->clientRect());
    platform::showDesignTexts(*this, TextesBoite);

    const auto relier = [this](void (TAboutBoxWindow::*gestionnaire)()) {
        return [this, gestionnaire] { (this->*gestionnaire)(); };
    };
    L_Mail->onMouseMove = relier(&TAboutBoxWindow::L_MailMouseMove);
    L_Site->onMouseMove = relier(&TAboutBoxWindow::L_SiteMouseMove);
    L_Sources->onMouseMove = relier(&TAboutBoxWindow::L_SourcesMouseMove);
    L_Mail->onClick = relier(&TAboutBoxWindow::L_MailClick);
    L_Site->onClick = relier(&TAboutBoxWindow::L_SiteClick);
    L_Sources->onClick = relier(&TAboutBoxWindow::L_SourcesClick);
    connect(B_OK, &QPushButton::clicked, this,
            [this] { platform::guard([this] { B_OKClick(); }); });
}

// The title, the version and the two logos.
void TAboutBoxWindow::CreerEntete() {
    Panel3 = platform::createPanel(this, "Panel3", platform::Bevel::None);
    Panel3->setGeometry(2, 2, 423, 47);

    L_Titre = new QLabel(Panel3);
    L_Titre->setObjectName(QStringLiteral("L_Titre"));
    platform::makePlain(*L_Titre);
    L_Titre->setGeometry(48, 0, 329, 33);
    L_Titre->setAlignment(Qt::AlignCenter);
    L_Titre->setFont(platform::pixelFont(QStringLiteral("Arial"), 27, true));

    platform::Bitmap logo;
    logo.assign(QImage(QStringLiteral(":/ui/about_logo.png")));
    if (platform::screenRatio() > 1) {
        platform::Bitmap twice;
        twice.assign(QImage(QStringLiteral(":/ui/about_logo@2x.png")));
        logo.setDoubleSize(twice);
    }
    Image1 = CreerImage(Panel3, "Image1", 8, 8);
    MontrerImage(*Image1, logo);
    Image2 = CreerImage(Panel3, "Image2", 384, 8);
    MontrerImage(*Image2, logo);

    L_Version = new QLabel(Panel3);
    L_Version->setObjectName(QStringLiteral("L_Version"));
    platform::makePlain(*L_Version);
    L_Version->setGeometry(48, 32, 329, 14);
    L_Version->setAlignment(Qt::AlignCenter);
    L_Version->setFont(platform::pixelFont(QStringLiteral("Arial"), 9));
}

void TAboutBoxWindow::CreerPageCreateur() {
    Panel2 = CreerPage(PageControl1, TabSheet1, "TabSheet1", "Panel2", ":/ui/tab0.png");
    Panel2->setMouseTracking(true);
    Label6 = CreerLabel<QLabel>(Panel2, "Label6", 16, 16, Notice);
    L_InfMail = CreerLabel<QLabel>(Panel2, "L_InfMail", 40, 40, QStringLiteral("Mail :"));
    L_Mail = CreerLabel<platform::LinkLabel>(Panel2, "L_Mail", 96, 40, QString());
    L_InfWeb = CreerLabel<QLabel>(Panel2, "L_InfWeb", 40, 64, QStringLiteral("Web :"));
    L_Site = CreerLabel<platform::LinkLabel>(Panel2, "L_Site", 96, 64, DossierDocumentation());
    L_InfICQ = CreerLabel<QLabel>(Panel2, "L_InfICQ", 40, 88, QStringLiteral("ICQ :"));
    Label5 = CreerLabel<QLabel>(Panel2, "Label5", 96, 88, QString());
    L_Dev = CreerLabel<QLabel>(Panel2, "L_Dev", 16, 112, QString());
    // A row with no true value shows nothing; the documentation's only where installed.
    // Hidden rows go to a holder that is a window of its own, never shown: a screen reader
    // lists a page's hidden children too, and would read their names with no value.
    auto* reserve = new QWidget(this, Qt::Window);
    reserve->setObjectName(QStringLiteral("RangsVides"));
    std::vector<QWidget*> vides = {L_InfMail, L_Mail, L_InfICQ, Label5};
    if (L_Site->text().isEmpty())
        vides.insert(vides.end(), {L_InfWeb, L_Site});
    for (QWidget* vide : vides) {
        vide->hide();
        vide->setParent(reserve);
    }
}

void TAboutBoxWindow::CreerPageHistorique() {
    Panel5 = CreerPage(PageControl1, TabSheet2, "TabSheet2", "Panel5", ":/ui/tab3.png");
    L_Historique = new QPlainTextEdit(Panel5);
    L_Historique->setObjectName(QStringLiteral("L_Historique"));
    L_Historique->setReadOnly(true);
    L_Historique->setFrameShape(QFrame::NoFrame);
    L_Historique->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    L_Historique->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette memo = L_Historique->palette();
    memo.setColor(QPalette::Base, platform::Panel::buttonFace());
    L_Historique->setPalette(memo);
    auto* remplir = new QVBoxLayout(Panel5);
    remplir->setContentsMargins(2, 2, 2, 2);
    remplir->addWidget(L_Historique);
}

void TAboutBoxWindow::CreerPageCredits() {
    Panel6 = CreerPage(PageControl1, TabSheet3, "TabSheet3", "Panel6", ":/ui/tab1.png");
    Panel6->setMouseTracking(true);
    Image3 = CreerImage(Panel6, "Image3", 16, 16);
    Image3->resize(77, 76);
    L_Credits = new QLabel(Panel6);
    L_Credits->setObjectName(QStringLiteral("L_Credits"));
    platform::makePlain(*L_Credits);
    L_Credits->setGeometry(112, 16, 281, 76);
    L_Credits->setWordWrap(true);
    L_Credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Credits->setAutoFillBackground(true);
    L_Sources = CreerLabel<platform::LinkLabel>(Panel6, "L_Sources", 112, 104, AdresseSources);
}

QString TAboutBoxWindow::SuffixeVersion() {
    return QStringLiteral(" " PIONNADE_VERSION " (" PIONNADE_RELEASE_DATE ")");
}

void TAboutBoxWindow::ChargerLangue(const platform::IniFile& FichierLangue) {
    ChargerTextes(FichierLangue);
    // The memo is emptied first, so a file that fails leaves no other language's history.
    PrendreHistorique(QString());
    PrendreHistorique(VerifierHistorique(FichierLangue));
}

void TAboutBoxWindow::ChargerTextes(const platform::IniFile& FichierLangue) {
    platform::readTexts(*this, TextesBoite, FichierLangue, QStringLiteral("AboutBox"));
}

// The file is checked now, so that a missing one is reported now; it is read, and its
// text built and laid out, only when the memo is about to show it.
QString TAboutBoxWindow::VerifierHistorique(const platform::IniFile& FichierLangue) {
    const QString chemin =
        platform::replaceExtension(FichierLangue.fileName(), QStringLiteral(".nhs"));
    SignalerHistorique(platform::probeFile(chemin, platform::MaxTextFile), chemin);
    return chemin;
}

void TAboutBoxWindow::PrendreHistorique(const QString& chemin) {
    L_Historique->clear();
    historique_ = chemin;
    if (L_Historique->isVisible())
        MontrerHistorique();
}

void TAboutBoxWindow::MontrerHistorique() {
    if (historique_.isEmpty())
        return;
    const QString chemin = std::exchange(historique_, QString());
    const platform::FileRead lu = platform::readFile(chemin, platform::MaxTextFile);
    SignalerHistorique(lu, chemin);
    if (!lu.bytes.isEmpty())
        L_Historique->setPlainText(platform::textLines(lu.bytes).join(QLatin1Char('\n')));
}

platform::Bitmap TAboutBoxWindow::ChargerPhoto() {
    platform::Bitmap photo;
    platform::loadWithDoubleSize(photo,
                                 platform::Application::exeDir() + QStringLiteral("res/vorel.bmp"));
    return photo;
}

void TAboutBoxWindow::FormCreate(const platform::Bitmap* photo) {
    platform::Cursors::apply(*L_Mail, 2);
    platform::Cursors::apply(*L_Site, 2);
    platform::Cursors::apply(*L_Sources, 2);
    MontrerImage(*Image3, photo ? *photo : ChargerPhoto());
}

void TAboutBoxWindow::L_MailMouseMove() {
    L_Mail->setLit(true);
}
void TAboutBoxWindow::L_SiteMouseMove() {
    L_Site->setLit(true);
}
void TAboutBoxWindow::L_SourcesMouseMove() {
    L_Sources->setLit(true);
}

void TAboutBoxWindow::Panel2MouseMove() {
    L_Mail->setLit(false);
    L_Site->setLit(false);
}
void TAboutBoxWindow::Panel6MouseMove() {
    L_Sources->setLit(false);
}

void TAboutBoxWindow::L_MailClick() {
    if (!L_Mail->text().isEmpty())
        platform::openUrl(QStringLiteral("mailto:") + L_Mail->text());
}
void TAboutBoxWindow::L_SiteClick() {
    if (!L_Site->text().isEmpty())
        platform::openUrl(QUrl::fromLocalFile(L_Site->text()).toString());
}
void TAboutBoxWindow::L_SourcesClick() {
    platform::openUrl(AdresseSources);
}

void TAboutBoxWindow::B_OKClick() {
    close();
}

bool TAboutBoxWindow::FormKeyDown(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

// Sees the keys of the box before its focused control (only their first delivery, not
// their propagation to the control's parents) and the mouse moves over the two panels.
bool TAboutBoxWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!platform::isFirstKeyDelivery(*this, watched))
            break;
        const int touche = static_cast<QKeyEvent*>(event)->key();
        bool utilisee = false;
        platform::guard([&] { utilisee = FormKeyDown(touche); });
        if (utilisee)
            return true;
        break;
    }
    case QEvent::Show:
        if (watched == L_Historique)
            platform::guard([this] { MontrerHistorique(); });
        break;
    case QEvent::MouseMove:
        if (watched == Panel2)
            platform::guard([this] { Panel2MouseMove(); });
        else if (watched == Panel6)
            platform::guard([this] { Panel6MouseMove(); });
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBoxWindow::showEvent(QShowEvent* event) {
    if (!ongletsPlats_) {
        // The tabs take their look when the box is first shown: a style sheet costs its
        // parsing and a style of its own, which the program's start need not wait for.
        ongletsPlats_ = true;
        // Flat buttons: the open page's tab pushed in, the others lighting up under the mouse.
        PageControl1->tabBar()->setStyleSheet(
            QStringLiteral("QTabBar::tab { background: transparent; border: 1px solid transparent;"
                           "  padding: 3px 6px; margin: 2px 0px 2px 4px; }"
                           "QTabBar::tab:hover { background: #fafafa;"
                           "  border-color: #ffffff #a0a0a0 #a0a0a0 #ffffff; }"
                           "QTabBar::tab:selected { background: #e3e3e3;"
                           "  border-color: #a0a0a0 #ffffff #ffffff #a0a0a0; }"));
    }
    // A label longer than the design's ("Web :") pushes the address to its right.
    L_Site->move(std::max(96, L_InfWeb->x() + L_InfWeb->sizeHint().width() + 8), L_Site->y());
    QDialog::showEvent(event);
    if (!event->spontaneous())
        platform::centreOnDesktop(*this);
}
