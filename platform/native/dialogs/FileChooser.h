#pragma once

#include <QFileDialog>

#include <functional>
#include <memory>
#include <optional>

namespace tindrel::native {

struct FileQuestion {
    QString title;
    /// "Pictures (*.jpg *.png)"
    QString filter;
    /// With a name to suggest, the question is where to save; without one, which file to open.
    std::optional<QString> suggestedName;
};

/// The system's file dialog. It starts in the user's pictures, and later where it was left.
class FileChooser {
public:
    /// Returns at once. `chosen` gets the path, or nothing when the user cancels or is being asked already.
    void ask(const FileQuestion& question, std::function<void(const std::optional<QString>&)> chosen);

private:
    void show();

    QString folder_;
    std::unique_ptr<QFileDialog> dialog_;
    QObject context_;
};

} // namespace tindrel::native
