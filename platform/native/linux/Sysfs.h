#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace tindrel::native {

/// The folder in which the kernel shows one device, with a small text file for each attribute.
class SysfsDevice {
public:
    /// The devices of one bus or class, by name.
    static std::vector<SysfsDevice> allIn(const QString& folder);

    [[nodiscard]] QString name() const;
    [[nodiscard]] bool has(const QString& attribute) const;

    /// The first of these attributes that can be read.
    [[nodiscard]] std::optional<QString> text(const QStringList& attributes) const;
    [[nodiscard]] std::optional<double> number(const QStringList& attributes) const;

    [[nodiscard]] bool write(const QString& attribute, int value) const;

private:
    explicit SysfsDevice(QString path) : path_(std::move(path)) {}

    QString path_;
};

} // namespace tindrel::native
