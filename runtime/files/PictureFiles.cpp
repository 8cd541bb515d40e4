#include "runtime/files/PictureFiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <array>

namespace tindrel {
namespace {

/// A picture reader over bytes that stay where they are.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : bytes_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))),
          buffer_(&bytes_), reader_(&buffer_)
    {
        reader_.setAutoTransform(false);
    }

    QImageReader* operator->() { return &reader_; }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QImageReader reader_;
};

/// The decoder would fill the missing part in with grey and report success.
bool isCutOffJpeg(std::string_view bytes)
{
    if (!bytes.starts_with("\xFF\xD8"))
        return false;

    // The segments before the scan may hold a whole thumbnail, end marker and all.
    constexpr std::size_t startOfScan = 0xDA;
    const auto byte = [&](std::size_t at) -> std::size_t { return static_cast<unsigned char>(bytes[at]); };
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && byte(at) == 0xFF && byte(at + 1) != startOfScan)
        at += byte(at + 1) == 0xFF ? 1 : 2 + (byte(at + 2) << 8U) + byte(at + 3);
    return bytes.find("\xFF\xD9", at) == std::string_view::npos;
}

bool isOpaque(const QImage& image)
{
    for (int y = 0; image.hasAlphaChannel() && y < image.height(); ++y) {
        const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}

/// The pixels as an image without alpha: the very same ones, unless some are transparent.
QImage onWhite(const QImage& image)
{
    if (isOpaque(image))
        return {image.constBits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_RGB32};

    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

/// A stream that appends what is written to bytes of ours. A write that finds no memory fails, as a full
/// disk's would, and the writer of the picture gives up: an exception would have passed through Qt.
class GrowingBytes : public QIODevice {
public:
    explicit GrowingBytes(Bytes& bytes) : bytes_(bytes)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        try {
            bytes_.append(data, static_cast<std::size_t>(size));
        } catch (const std::bad_alloc&) {
            return -1;
        }
        return size;
    }

private:
    Bytes& bytes_;
};

/// Qt is not made to go on after an exception has passed through it, and its image writer would keep a lock
/// held: so none leaves here, and one that would ends the app. The pixels and the bytes take their memory
/// where it can fail quietly.
bool saveAsJpeg(const QImage& image, int quality, Bytes& bytes) noexcept
{
    GrowingBytes stream(bytes);
    return onWhite(image).save(&stream, "jpeg", quality);
}

} // namespace

Decoded decodePicture(std::string_view bytes)
{
    // Our own limit takes the place of Qt's, which would refuse the photos of today's phones.
    QImageReader::setAllocationLimit(0);
    Reader reader(bytes);
    const QSize size = reader->size();
    if (qint64{size.width()} * size.height() > mostPicturePixels)
        return {.failure = Decoded::Failure::TooLarge};

    if (!size.isValid() || isCutOffJpeg(bytes))
        return {.failure = Decoded::Failure::Unreadable};

    // The decoder fills pixels that it is given, where they have the size and the format that it would make.
    // So their memory is taken here, where running out can be told from a picture that cannot be read.
    QImage image;
    if (const QImage::Format format = reader->imageFormat(); format != QImage::Format_Invalid) {
        image = QImage(size, format);
        if (image.isNull())
            return {.failure = Decoded::Failure::OutOfMemory};
    }
    if (!reader->read(&image))
        return {.failure = Decoded::Failure::Unreadable};
    // The one conversion that a picture may need takes memory too.
    const Picture picture{std::move(image)};
    return {picture, picture ? Decoded::Failure::None : Decoded::Failure::OutOfMemory};
}

Decoded readAndDecode(std::string_view locator)
{
    const FileContents file = readContents(locator);
    if (file.failure == FileContents::Failure::OutOfMemory)
        return {.failure = Decoded::Failure::OutOfMemory};
    return decodePicture(file.bytes);
}

Picture readPicture(std::string_view locator)
{
    return readAndDecode(locator).picture;
}

Connection loadPicture(Owner& owner, std::string locator, std::function<void(const Decoded&)> done)
{
    return owner.after(
        0ms, [locator = std::move(locator), done = std::move(done)] { done(readAndDecode(locator)); });
}

int exifOrientation(std::string_view bytes)
{
    // Qt tells the orientation by the flags mirror (1), flip (2) and quarter turn (4).
    constexpr std::array orientations{0, 2, 4, 3, 6, 7, 5, 8};
    return orientations[static_cast<std::size_t>(Reader(bytes)->transformation().toInt()) %
                        orientations.size()];
}

std::optional<Bytes> encodeJpeg(const Picture& picture, int quality)
{
    Bytes bytes;
    if (!picture || !saveAsJpeg(picture.image(), quality, bytes))
        return std::nullopt;
    return bytes;
}

} // namespace tindrel
