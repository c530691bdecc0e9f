// The fixture of the tests that run the program's windows: the main window, the about box
// and the end-of-game dialog, built in the program's order and gone after each test.
#pragma once

#include "dialogs/AboutBox.h"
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
        // Each clears its global.
        delete GagnantWindow;
        delete AboutBoxWindow;
    }

    // Builds the main window, then the two dialogs unless they exist, and shows the main
    // window, which applies the remembered language.
    void start() {
        window = std::make_unique<TAccueil>();
        if (!AboutBoxWindow)
            new TAboutBoxWindow;
        if (!GagnantWindow)
            new TGagnantWindow;
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    std::unique_ptr<TAccueil> window;
};
