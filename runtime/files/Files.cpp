#include "runtime/files/Files.h"

#include "runtime/qt/Conversions.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tindrel {
namespace {

constexpr std::string_view fileScheme = "file:///";
constexpr std::string_view appScheme = "app:/";

} // namespace

std::string fileLocator(std::string_view nativePath)
{
    return std::string{fileScheme}.append(nativePath);
}

std::string nativePathOf(std::string_view locator)
{
    if (locator.starts_with(fileScheme))
        return std::string{locator.substr(fileScheme.size())};
    if (locator.starts_with(appScheme))
        return std::string{":/"}.append(locator.substr(appScheme.size()));
    return {};
}

std::optional<Bytes> readFile(std::string_view locator)
{
    QFile file(toQt(nativePathOf(locator)));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional{bytes.toStdString()} : std::nullopt;
}

Connection loadFile(Owner& owner, std::string locator, std::function<void(std::optional<Bytes>)> done)
{
    return owner.after(0ms,
                       [locator = std::move(locator), done = std::move(done)] { done(readFile(locator)); });
}

bool writeFile(std::string_view path, std::string_view bytes)
{
    QSaveFile file(toQt(path));
    const auto size = static_cast<qint64>(bytes.size());
    // The flush is ours to check: Qt 6.4 would commit a file whose last buffer found the disk full.
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.flush() &&
           file.commit();
}

bool isFile(std::string_view path)
{
    return QFileInfo(toQt(path)).isFile();
}

bool deleteFile(std::string_view path)
{
    return QFile::remove(toQt(path));
}

bool makeFolder(std::string_view path)
{
    return QDir().mkpath(toQt(path));
}

} // namespace tindrel
