// Shared fixtures of the unit tests: recorded message boxes and modal dialogs, and a
// program directory of the test's own.
#pragma once

#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"
#include "platform/io/ScopedOverride.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Failures show the text rather than its UTF-16 code units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace testing_support {

struct Message {
    platform::MessageKind kind;
    QString title;
    QString text;
};

// Records every message box and modal dialog while it lives, instead of showing them.
class Recorder {
public:
    QStringList texts() const {
        QStringList out;
        for (const auto& m : messages)
            out << m.text;
        return out;
    }

    std::vector<Message> messages;
    std::vector<QDialog*> modals;
    std::function<void(QDialog&)> onModal; // runs while a dialog is "shown"

private:
    platform::ScopedOverride<platform::MessageHook> message_{
        &platform::setMessageHook,
        [this](platform::MessageKind kind, const QString& title, const QString& text) {
            messages.push_back({kind, title, text});
        }};
    platform::ScopedOverride<platform::ModalHook> modal_{&platform::setModalHook,
                                                         [this](QDialog& dialog) {
                                                             modals.push_back(&dialog);
                                                             if (onModal)
                                                                 onModal(dialog);
                                                         }};
};

// A program directory of the test's own, holding a copy of the shipped res/ folder
// (and, when asked, of the language files). The application points at it while it lives.
class ProgramDir {
public:
    explicit ProgramDir(bool withRes = true, bool withLanguages = false) {
        if (withRes)
            copyFolder(QStringLiteral(PIONNADE_SOURCE_RES), path() + QStringLiteral("res/"),
                       {QStringLiteral("*.bmp"), QStringLiteral("*.cur")});
        if (withLanguages)
            copyFolder(QStringLiteral(PIONNADE_SOURCE_LANG), path(),
                       {QStringLiteral("*.nlg"), QStringLiteral("*.nhs")});
    }

    QString path() const { return dir_.path() + QLatin1Char('/'); }
    void remove(const QString& relative) const { QFile::remove(path() + relative); }
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path() + relative).absolutePath());
        QFile f(path() + relative);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A file's bytes; nothing when it cannot be read.
    QByteArray read(const QString& relative) const {
        QFile f(path() + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    static void copyFolder(const QString& from, const QString& to, const QStringList& filters) {
        QDir().mkpath(to);
        const QDir source(from);
        for (const QString& name : source.entryList(filters, QDir::Files))
            QFile::copy(source.filePath(name), to + name);
    }
    QTemporaryDir dir_;
    platform::ScopedOverride<QString> programme_{&platform::Application::setExeName,
                                                 path() + QStringLiteral("pionnade")};
};

// A left click on a widget, queued for the event loop as the user's would be.
inline void postClick(QObject* widget) {
    const QPointF c(16, 16);
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, c, c, c,
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, c, c, c,
                                                        Qt::LeftButton, Qt::NoButton, {}));
}

} // namespace testing_support
