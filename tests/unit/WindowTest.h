// The fixture of the tests that run the program's windows: the main window, then the
// about box and the end-of-game dialog when first needed (dialogues::aboutBox(),
// dialogues::gagnant()), as the program builds them; all gone after each test.
#pragma once

#include "dialogs/AboutBox.h"
#include "dialogs/Dialogues.h"
#include "dialogs/Gagnant.h"
#include "main/AccueilNim.h"
#include "platform/io/Cursors.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Cursors::clear(); }
    void TearDown() override {
        window.reset();
        // The dialogs went with the window, or were built without it; each clears its global.
        delete GagnantWindow;
        delete AboutBoxWindow;
    }

    // Builds the main window and reads the dialogs' pictures, as the program's start does,
    // and shows the main window, which applies the remembered language.
    void start() {
        window = std::make_unique<TAccueil>();
        dialogues::preparer(*window);
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    // Closes the main window and starts the program again in the same directory.
    void restart() {
        window.reset();
        start();
    }

    std::unique_ptr<TAccueil> window;
};
