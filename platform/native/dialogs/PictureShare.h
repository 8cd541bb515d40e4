#pragma once

#include "platform/native/Worker.h"
#include "platform/native/dialogs/FileChooser.h"
#include "platform/native/linux/MailRequest.h"
#include "runtime/devices/Services.h"

namespace tindrel::native {

/// The title as the name of a JPEG file that any file system takes, and that is neither a path nor hidden.
QString fileNameFor(const QString& title);

/// Shares by mail; where the desktop cannot compose one, it offers to save the picture.
class PictureShare final : public ShareService {
public:
    bool available() override { return true; }
    void share(std::string_view text, const Picture& picture,
               const Callback<const ShareAnswer&>& answer) override;

private:
    struct Request {
        QString title;
        Callback<const ShareAnswer&> answer;
        Bytes jpeg;
    };

    void mail();
    void mailed(MailRequest::Outcome outcome);
    void offerToSave();
    void finish(const ShareAnswer& answer);

    std::optional<Request> request_;
    std::optional<MailRequest> mail_;
    FileChooser chooser_;
    Worker worker_;
};

} // namespace tindrel::native
