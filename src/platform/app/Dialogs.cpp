/*
 * Shows message boxes, questions, modal dialogs and the file dialog, each call going first to a
 * replaceable hook. When a hook is set it takes the whole call and no box or file dialog is built;
 * otherwise the function blocks in exec() until the user is done. The hooks are function-local
 * statics, built at first use, so setting one early does not depend on the order in which other
 * statics are built.
 */
#include "platform/app/Dialogs.h"

#include "platform/app/Application.h"
#include "platform/io/ScopedOverride.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {

namespace {
Seam<MessageHook>& messageHook() {
    static Seam<MessageHook> hook;
    return hook;
}
Seam<ModalHook>& modalHook() {
    static Seam<ModalHook> hook;
    return hook;
}
Seam<FileDialogHook>& fileDialogHook() {
    static Seam<FileDialogHook> hook;
    return hook;
}
Seam<QuestionHook>& questionHook() {
    static Seam<QuestionHook> hook;
    return hook;
}
} // namespace

bool askQuestion(const QString& title, const QString& text) {
    if (questionHook())
        return questionHook()(title, text);
    QMessageBox box;
    box.setWindowTitle(title);
    // Qt would otherwise guess the format and could render markup found in the text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    // Only Yes gives true, so Enter on the default button and closing the box both count as a
    // refusal.
    return box.exec() == QMessageBox::Yes;
}

void showMessage(MessageKind kind, const QString& title, const QString& text) {
    if (messageHook()) {
        messageHook()(kind, title, text);
        return;
    }
    QMessageBox box;
    box.setWindowTitle(title);
    // The text may quote a file: it is shown as written.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (kind) {
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    box.exec();
}

void execModal(QDialog& dialog) {
    if (modalHook()) {
        modalHook()(dialog);
        return;
    }
    dialog.exec();
}

QString askFileName(QWidget* parent, FileDialogKind kind, const QString& title,
                    const QString& folder, const QString& filter, const QString& suffix) {
    // The hook is given neither the parent nor the suffix: the name it returns goes back to the
    // caller as it is, with no suffix added.
    if (fileDialogHook())
        return fileDialogHook()(kind, title, folder, filter);
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    dialog.setAcceptMode(kind == FileDialogKind::Save ? QFileDialog::AcceptSave
                                                      : QFileDialog::AcceptOpen);
    // A name to save under need not exist yet, while a file to open must.
    dialog.setFileMode(kind == FileDialogKind::Save ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(suffix);
    // An accepted dialog with nothing selected counts as cancelled, which also keeps constFirst()
    // off an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

MessageHook setMessageHook(MessageHook hook) {
    return messageHook().replace(std::move(hook));
}

ModalHook setModalHook(ModalHook hook) {
    return modalHook().replace(std::move(hook));
}

FileDialogHook setFileDialogHook(FileDialogHook hook) {
    return fileDialogHook().replace(std::move(hook));
}

QuestionHook setQuestionHook(QuestionHook hook) {
    return questionHook().replace(std::move(hook));
}

} // namespace platform
