#include "dialogs/Dialogues.h"

#include "dialogs/AboutBox.h"
#include "dialogs/Gagnant.h"
#include "platform/app/Application.h"
#include "platform/io/Bitmap.h"
#include "platform/io/IniFile.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <stdexcept>

namespace {

// What the dialogs not built yet need, kept by their owner.
class Reserve : public QObject {
public:
    explicit Reserve(QWidget& proprietaire) : QObject(&proprietaire) {}

    QWidget* proprietaire() const { return static_cast<QWidget*>(parent()); }

    // Empty when the file could not be read: the failure was reported at start-up, and the
    // dialog shows no picture, as when its own creation fails to read it.
    platform::Bitmap photo;
    platform::Bitmap trophee;
    // The language applied last, and the history that goes with it once checked.
    std::optional<platform::IniFile> langue;
    QString historique;
};

QPointer<Reserve> reserve;

// The dialogs are built for their owner only: one without would outlive the main window.
Reserve& reservePreparee() {
    if (!reserve)
        throw std::logic_error("dialogues::preparer() was not called");
    return *reserve;
}

} // namespace

namespace dialogues {

void preparer(QWidget& proprietaire) {
    delete reserve;
    reserve = new Reserve(proprietaire);
    Reserve& r = *reserve;
    platform::guard([&r] { r.photo = TAboutBoxWindow::ChargerPhoto(); });
    platform::guard([&r] { r.trophee = TGagnantWindow::ChargerTrophee(); });
}

TAboutBoxWindow& aboutBox() {
    if (AboutBoxWindow)
        return *AboutBoxWindow;
    Reserve& r = reservePreparee();
    auto* box = new TAboutBoxWindow(r.proprietaire(), &r.photo);
    if (r.langue) {
        box->ChargerTextes(*r.langue);
        box->PrendreHistorique(r.historique);
    }
    return *box;
}

TGagnantWindow& gagnant() {
    if (GagnantWindow)
        return *GagnantWindow;
    Reserve& r = reservePreparee();
    auto* dialogue = new TGagnantWindow(r.proprietaire(), &r.trophee);
    if (r.langue)
        dialogue->ChargerLangue(*r.langue);
    return *dialogue;
}

void chargerLangue(const platform::IniFile& langue) {
    if (reserve) {
        reserve->langue = langue;
        reserve->historique.clear();
    }
    if (GagnantWindow)
        GagnantWindow->ChargerLangue(langue);
    if (AboutBoxWindow)
        AboutBoxWindow->ChargerLangue(langue);
    else if (reserve)
        reserve->historique = TAboutBoxWindow::VerifierHistorique(langue);
}

} // namespace dialogues
