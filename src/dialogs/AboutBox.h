// The about box: title and version above the pages of the creator, the history and the
// credits.
#pragma once

#include <QDialog>
#include <QFile>
#include <QString>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QPushButton;

namespace platform {
class Bitmap;
class IniFile;
class LinkLabel;
class Panel;
class Picture;
} // namespace platform

class TAboutBoxWindow : public QDialog {
public:
    // The credits picture is read by the creation handler, unless it was read before (an
    // empty picture when that read failed, which was reported then).
    explicit TAboutBoxWindow(QWidget* parent = nullptr, const platform::Bitmap* photo = nullptr);
    ~TAboutBoxWindow() override;

    // Controls, in the order of their declaration.
    platform::Panel* Panel3 = nullptr;
    QLabel* L_Titre = nullptr;
    platform::Picture* Image1 = nullptr;
    platform::Picture* Image2 = nullptr;
    QLabel* L_Version = nullptr;
    platform::Panel* Panel4 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    platform::Panel* Panel2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* L_InfMail = nullptr;
    platform::LinkLabel* L_Mail = nullptr;
    QLabel* L_InfWeb = nullptr;
    platform::LinkLabel* L_Site = nullptr;
    QLabel* L_InfICQ = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* L_Dev = nullptr;
    QWidget* TabSheet2 = nullptr;
    platform::Panel* Panel5 = nullptr;
    QPlainTextEdit* L_Historique = nullptr;
    QWidget* TabSheet3 = nullptr;
    platform::Panel* Panel6 = nullptr;
    platform::Picture* Image3 = nullptr;
    QLabel* L_Credits = nullptr;
    platform::LinkLabel* L_Sources = nullptr;
    platform::Panel* Panel1 = nullptr;
    QPushButton* B_OK = nullptr;

    // " <version> (<release date>)", appended to the text of L_Version.
    static QString SuffixeVersion();

    // Applies the texts of the section AboutBox of the open language file, then opens the
    // history file that goes with it (same path, extension ".nhs"), which the memo reads
    // and shows when it is next shown. Throws EInOutError "File not found" when the
    // history cannot be opened; the texts are in place by then, and the memo is empty.
    void ChargerLangue(const platform::IniFile& FichierLangue);
    // The two halves of ChargerLangue: the texts, and the history. VerifierHistorique
    // checks the history file that goes with the language and returns its path, or throws
    // as ChargerLangue does; PrendreHistorique empties the memo, which then shows that file
    // (none when the path is empty).
    void ChargerTextes(const platform::IniFile& FichierLangue);
    static QString VerifierHistorique(const platform::IniFile& FichierLangue);
    void PrendreHistorique(const QString& chemin);

    // The credits picture, from res/vorel.bmp; throws as Bitmap::loadFromFile does.
    static platform::Bitmap ChargerPhoto();

    // Event handlers. FormCreate shows the picture read before, or reads it.
    void FormCreate(const platform::Bitmap* photo = nullptr);
    void L_MailMouseMove();
    void L_SiteMouseMove();
    void L_SourcesMouseMove();
    void Panel2MouseMove();
    void Panel6MouseMove();
    void L_MailClick();
    void L_SiteClick();
    void L_SourcesClick();
    void B_OKClick();
    // Returns true when it used the key, which then goes no further.
    bool FormKeyDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreerControles();
    void CreerEntete();
    void CreerPageCreateur();
    void CreerPageHistorique();
    void CreerPageCredits();
    // Reads the history opened last into the memo, if it is not there yet; EInOutError
    // "File not found" when it cannot be read.
    void MontrerHistorique();

    QString historique_; // the history file, checked, not yet shown
    bool ongletsPlats_ = false;
};

// The about box that exists: set by its constructor, cleared by its destructor.
extern TAboutBoxWindow* AboutBoxWindow;
