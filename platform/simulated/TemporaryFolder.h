#pragma once

#include <memory>
#include <string>

class QTemporaryDir;

namespace tindrel::sim {

/// A new, empty folder that is removed, with all in it, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    [[nodiscard]] std::string path() const;
    /// Leaves the folder in place after all.
    void keep();

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

} // namespace tindrel::sim
