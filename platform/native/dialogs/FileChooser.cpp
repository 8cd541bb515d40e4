/*
 * Shows one file dialog at a time without blocking and reports the result through a callback.
 * `dialog_` also marks that a question is open, from `ask` until the end of the dialog has been
 * handled. A question asked meanwhile is refused inside `ask` itself; the others are answered by a
 * later event.
 */
#include "platform/native/dialogs/FileChooser.h"

#include "platform/native/dialogs/MainWindow.h"

#include <QScreen>
#include <QStandardPaths>

namespace tindrel::native {
namespace {

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt names a pictures folder even if it does not exist, so the home folder stands in.
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

} // namespace

void FileChooser::ask(const FileQuestion& question, std::function<void(const std::optional<QString>&)> chosen)
{
    if (dialog_) {
        chosen(std::nullopt);
        return;
    }

    dialog_ = std::make_unique<QFileDialog>(nullptr, question.title,
                                            folder_.isEmpty() ? picturesFolder() : folder_, question.filter);
    if (question.suggestedName) {
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        // Added when the user types a name without a suffix: with "photo.jpg" suggested, "cat" is
        // saved as "cat.jpg".
        dialog_->setDefaultSuffix(QFileInfo(*question.suggestedName).suffix());
        dialog_->selectFile(*question.suggestedName);
    } else {
        dialog_->setFileMode(QFileDialog::ExistingFile);
    }

    const auto finished = [this, chosen = std::move(chosen)](int result) {
        // The dialog is destroyed at the end of this line, after its files have been copied out.
        // `dialog_` is null by then, so `chosen` can ask the next question.
        const QStringList files = std::exchange(dialog_, nullptr)->selectedFiles();
        if (result != QDialog::Accepted || files.isEmpty()) {
            chosen(std::nullopt);
            return;
        }
        // Reached only after an accepted choice, so a cancel leaves the remembered folder alone.
        folder_ = QFileInfo(files.first()).path();
        chosen(files.first());
    };
    // Queued, to be out of the dialog's own code when it is destroyed.
    QObject::connect(dialog_.get(), &QDialog::finished, &context_, finished,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    show();
}

void FileChooser::show()
{
    dialog_->setOption(QFileDialog::HideNameFilterDetails);
    dialog_->setModal(true);
    dialog_->setMaximumSize(dialog_->screen()->availableSize());
    dialog_->winId(); // makes the window
    // `windowHandle` gives null until the native window exists, so this has to follow `winId`.
    dialog_->windowHandle()->setTransientParent(mainWindow());
    dialog_->show();
}

} // namespace tindrel::native
