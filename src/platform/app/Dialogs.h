// The standard message boxes and the modal showing of dialogs, each with a seam so that
// tests record them instead of blocking on them.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace platform {

enum class MessageKind { Warning, Information, Error };

// A box with one OK button. The error box carries the stop icon.
void showMessage(MessageKind kind, const QString& title, const QString& text);

// A box with Yes and No, No the default: true for Yes.
bool askQuestion(const QString& title, const QString& text);

// Shows a dialog modally and returns when it is closed.
void execModal(QDialog& dialog);

// The desktop's dialog that asks for a file to open or a name to save under, starting in
// folder, showing the files that filter names ("Games (*.pionnade)"); a name typed with no
// suffix gets suffix. The path chosen, "" when cancelled.
enum class FileDialogKind { Open, Save };
QString askFileName(QWidget* parent, FileDialogKind kind, const QString& title,
                    const QString& folder, const QString& filter, const QString& suffix);

using MessageHook = std::function<void(MessageKind, const QString& title, const QString& text)>;
using ModalHook = std::function<void(QDialog&)>;
using FileDialogHook = std::function<QString(FileDialogKind, const QString& title,
                                             const QString& folder, const QString& filter)>;
using QuestionHook = std::function<bool(const QString& title, const QString& text)>;
// Replaces the real boxes (an empty hook restores them). Returns the previous hook.
MessageHook setMessageHook(MessageHook hook);
ModalHook setModalHook(ModalHook hook);
FileDialogHook setFileDialogHook(FileDialogHook hook);
QuestionHook setQuestionHook(QuestionHook hook);

} // namespace platform
