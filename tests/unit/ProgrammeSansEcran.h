// The real program run with no display and no platform plugin chosen, as from a terminal
// with none: for the command lines that never open a window, its status and what it printed.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A command line and what the program answers: its status, and a part of each output
// ("" for any).
struct CasSansEcran {
    QStringList arguments;
    int code;
    const char* sortie;
    const char* erreur;
};

// Runs the program with the case's arguments and checks that it ends normally as the case
// says.
inline void verifierSansEcran(const CasSansEcran& c) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(nom));
    QProcess programme;
    programme.setProcessEnvironment(env);
    programme.start(QStringLiteral(PIONNADE_PROGRAM), c.arguments);
    ASSERT_TRUE(programme.waitForFinished(30000));
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), c.code);
    EXPECT_TRUE(programme.readAllStandardOutput().contains(c.sortie));
    EXPECT_TRUE(programme.readAllStandardError().contains(c.erreur));
}
