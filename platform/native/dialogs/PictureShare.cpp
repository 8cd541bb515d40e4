/*
 * Encodes a picture as a JPEG and hands it to a new mail, or else to a file that the user chooses.
 * An accepted request stays in request_ while it passes from share() through the worker to mail(),
 * and from there to mailed() or offerToSave(). The steps run as callbacks and read the title and
 * the bytes from request_, so it must stay set until finish() takes it out and gives the answer.
 */
#include "platform/native/dialogs/PictureShare.h"

#include "platform/native/linux/LoginFolder.h"
#include "runtime/files/PictureFiles.h"
#include "runtime/qt/Conversions.h"

#include <QRegularExpression>
#include <QUuid>

namespace tindrel::native {
namespace {

using enum ShareAnswer::Outcome;

constexpr int jpegQuality = 90;

/// Leaves the file where a mail program will still find it when the mail is sent, in a folder of its own so
/// that the next picture with that title does not take its place.
std::optional<QString> writeAttachment(const QString& name, const Bytes& jpeg)
{
    const QString folder = loginFolder("shared/" + QUuid::createUuid().toString(QUuid::Id128));
    const QString path = folder + '/' + name;
    // The folder has to exist before the file can be written. If either step fails there is no
    // path, and mail() offers to save instead.
    return makeFolder(folder.toStdString()) && writeFile(path.toStdString(), jpeg) ? std::optional{path}
                                                                                   : std::nullopt;
}

ShareAnswer save(const QString& path, const Bytes& jpeg)
{
    return writeFile(path.toStdString(), jpeg) ? ShareAnswer{Completed}
                                               : ShareAnswer{Failed, "the file could not be written"};
}

} // namespace

QString fileNameFor(const QString& title)
{
    // 60 characters of four bytes make 240, and ".jpg" brings the name to 244.
    constexpr std::size_t mostCharacters = 60; // of up to four bytes, in a name that may have 255

    // Each forbidden character becomes a space, and simplified() then joins the runs: "Tea / cake"
    // ends as "Tea cake".
    const QString words =
        QString{title}.replace(QRegularExpression(R"([\p{Cc}/\\:*?"<>|])"), " ").simplified();
    // Cuts in UTF-32, where a character is one unit; a cut in UTF-16 could split a surrogate pair.
    QString name = QString::fromStdU32String(words.toStdU32String().substr(0, mostCharacters));
    // Comes after the cut, which may itself leave a space or a dot at the end. "../notes" is "..
    // notes" by now and becomes "notes"; "..." becomes empty and falls back to "Picture".
    name.remove(QRegularExpression("^[-~. ]+|[. ]+$"));
    return (name.isEmpty() ? "Picture" : name) + ".jpg";
}

void PictureShare::share(std::string_view text, const Picture& picture,
                         const Callback<const ShareAnswer&>& answer)
{
    // There is room for one request. A second one would replace the answer and title that the
    // first one's callbacks still need.
    if (request_) {
        answer({Failed, "another picture is being shared"});
        return;
    }
    request_ = {.title = toQt(text), .answer = answer};
    worker_.run([picture] { return encodeJpeg(picture, jpegQuality); },
                [this](const std::optional<Bytes>& jpeg) {
                    if (!jpeg) {
                        finish({Failed, "the picture could not be encoded"});
                        return;
                    }
                    request_->jpeg = *jpeg;
                    mail();
                });
}

void PictureShare::mail()
{
    const auto attachment = writeAttachment(fileNameFor(request_->title), request_->jpeg);
    if (!attachment) {
        offerToSave();
        return;
    }
    mail_.emplace(request_->title, *attachment, [this, attachment](MailRequest::Outcome outcome) {
        // This runs inside the request's own callback. MailRequest::finish() has moved the
        // function into a local variable, so the captures outlive the request.
        mail_.reset();
        if (outcome != MailRequest::Outcome::Composed)
            QFileInfo(*attachment).dir().removeRecursively();
        mailed(outcome);
    });
}

void PictureShare::mailed(MailRequest::Outcome outcome)
{
    switch (outcome) {
    case MailRequest::Outcome::Composed:
        return finish({Completed});
    case MailRequest::Outcome::Cancelled:
        return finish({Cancelled});
    case MailRequest::Outcome::Failed:
        return finish({Failed, "no mail program took the picture"});
    case MailRequest::Outcome::NoPortal:
        return offerToSave();
    }
}

void PictureShare::offerToSave()
{
    const FileQuestion question{.title = "Save the picture",
                                .filter = "JPEG images (*.jpg *.jpeg)",
                                .suggestedName = fileNameFor(request_->title)};
    chooser_.ask(question, [this](const std::optional<QString>& path) {
        if (path)
            worker_.run([path, jpeg = request_->jpeg] { return save(*path, jpeg); },
                        std::bind_front(&PictureShare::finish, this));
        else
            finish({Cancelled});
    });
}

void PictureShare::finish(const ShareAnswer& answer)
{
    // Empties request_ before it calls the answer, so that the callback may share another picture
    // at once without being told that one is under way.
    std::exchange(request_, std::nullopt)->answer(answer);
}

} // namespace tindrel::native
