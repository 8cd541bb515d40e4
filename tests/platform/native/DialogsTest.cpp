/*
 * Tests choosing a photo through a file dialog and sharing a picture, by mail through the desktop
 * portal or by saving it. The dialogs are Qt's own, driven by typing a path and pressing Enter.
 * Each request is answered through a callback, with separate outcomes for success, cancel and
 * failure. For the portal, the test plays the desktop's side on D-Bus and decides what comes back.
 */
#include "platform/native/dialogs/PhotoLibrary.h"
#include "platform/native/dialogs/PictureShare.h"
#include "runtime/files/PictureFiles.h"
#include "tests/platform/native/support/Desktop.h"

#include <QApplication>
#include <QDBusArgument>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace tindrel::native {
namespace {

QFileDialog& awaitDialog()
{
    const auto dialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
    if (!eventually(dialog))
        throw std::runtime_error("no file dialog has opened");
    return *dialog();
}

void choose(const QString& path)
{
    // The name is the one Qt gives this field in its own file dialog; a native dialog has no such
    // child.
    auto* const name = awaitDialog().findChild<QLineEdit*>("fileNameEdit");
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}

QStringList listedIn(const QFileDialog& dialog)
{
    const auto& list = *dialog.findChild<QListView*>("listView");
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(list.rootIndex()); ++row)
        names.append(list.model()->index(row, 0, list.rootIndex()).data().toString());
    names.sort();
    return names;
}

TEST(PhotoLibrary, ShowsPhotosOfAnySpellingAndGivesTheChosenOneAsItIs)
{
    using enum PickAnswer::Outcome;
    const QTemporaryDir folder;
    // Each file holds its own name as its content. That is no valid picture, so getting the same
    // bytes back shows that the photo is neither decoded nor converted.
    for (const char* const name : {"a.jpg", "b.JPG", "c.jpeg", "d.txt"})
        writeTo(folder.filePath(name), name);
    PhotoLibrary library;
    Answers<PickAnswer> answers;

    library.pick(answers.callback());
    choose(folder.filePath("b.JPG"));
    const PickAnswer answer = answers.take();
    EXPECT_EQ(answer.outcome, Picked);
    EXPECT_EQ(answer.bytes, "b.JPG");

    library.pick(answers.callback());
    // The dialog comes up in the folder of the last choice, and its list can take a while to fill,
    // so the check repeats.
    EXPECT_TRUE(eventually([] {
        return listedIn(awaitDialog()) == QStringList{"a.jpg", "b.JPG", "c.jpeg"};
    }));
    awaitDialog().reject();
    EXPECT_EQ(answers.take().outcome, Cancelled);

    library.pick(answers.callback());
    choose(folder.filePath("a.jpg"));
    // The file is read after choose() has returned, so removing it here is still in time to make
    // that fail.
    QFile::remove(folder.filePath("a.jpg"));
    EXPECT_EQ(answers.take().outcome, Failed);
}

TEST(FileName, IsTheTitleMadeSafe)
{
    // Runs of signs that do not suit a file name become one space, leading dots go, and an empty
    // rest becomes "Picture". 60 of the four-byte signs are 240 bytes, and 244 with the ending,
    // within the 255 that common file systems allow.
    const std::pair<QString, QString> cases[]{
        {"Küche 2.5 m", "Küche 2.5 m.jpg"},
        {"../../.bashrc", "bashrc.jpg"},
        {"door 3/4\" wide:\nleft?", "door 3 4 wide left.jpg"},
        {" .. ", "Picture.jpg"},
        {QString("📐").repeated(100), QString("📐").repeated(60) + ".jpg"},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(fileNameFor(title).toStdString(), name.toStdString());
}

class ShareTest : public testing::Test {
protected:
    using enum ShareAnswer::Outcome;

    void share()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        service.share("Hall/stairs", Picture{image}, answers.callback());
    }

    static PixelSize sizeOfPictureAt(const QString& path)
    {
        return readPicture(fileLocator(path.toStdString())).size();
    }

    QTemporaryDir folder;
    PictureShare service;
    Answers<ShareAnswer> answers;
};

TEST_F(ShareTest, WithoutAPortalOffersToSave)
{
    share();
    EXPECT_EQ(QFileInfo(awaitDialog().selectedFiles().value(0)).fileName(), "Hall stairs.jpg");
    choose(folder.filePath("hall"));
    EXPECT_EQ(answers.take().outcome, Completed);
    EXPECT_EQ(sizeOfPictureAt(folder.filePath("hall.jpg")), (PixelSize{40, 30}));

    share();
    awaitDialog().reject();
    EXPECT_EQ(answers.take().outcome, Cancelled);

    share();
    // Files cannot be created in /proc, whoever runs the test.
    choose("/proc/hall.jpg");
    const ShareAnswer answer = answers.take();
    EXPECT_EQ(answer.outcome, Failed);
    EXPECT_NE(answer.error, "");
}

TEST_F(ShareTest, MailsThroughTheRealPortalAndBringsBackEachOutcome)
{
    // The portal hands over to a part that belongs to the desktop, and that would start the mail program.
    const QString desktopPart = "org.freedesktop.impl.portal.desktop.test";
    FakeService mailer(desktopPart);
    writeTo(folder.filePath("test.portal"),
            "[portal]\nDBusName=" + desktopPart.toUtf8() +
                "\nInterfaces=org.freedesktop.impl.portal.Email;\nUseIn=test\n");
    // The portal looks for its desktop parts in this folder and picks the one whose UseIn names
    // the current desktop, here "test". The file and the service are in place before it starts.
    const Daemon portal("env", {"XDG_DESKTOP_PORTAL_DIR=" + folder.path(), "XDG_CURRENT_DESKTOP=test",
                                "/usr/libexec/xdg-desktop-portal"});
    ASSERT_TRUE(eventually([] { return sessionOffers("org.freedesktop.portal.Desktop"); }));

    for (const auto& [code, outcome] : {std::pair{0U, Completed}, {1U, Cancelled}, {2U, Failed}}) {
        mailer.replies["ComposeEmail"] = {code, QVariantMap{}};
        share();
        EXPECT_EQ(answers.take().outcome, outcome);
    }

    ASSERT_EQ(mailer.calls.size(), 3U);
    // A nested map arrives packed as a QDBusArgument and needs the cast. This is the first of
    // three mails, and its attachment must still be readable, since a mail program may open it
    // after the answer.
    const auto mail = qdbus_cast<QVariantMap>(mailer.calls.front().arguments().last());
    const QString attachment = mail["attachments"].toStringList().value(0);
    EXPECT_EQ(mail["subject"], "Hall/stairs");
    EXPECT_TRUE(attachment.endsWith("/Hall stairs.jpg"));
    EXPECT_EQ(sizeOfPictureAt(attachment), (PixelSize{40, 30}));
}

TEST_F(ShareTest, FailsWhenThePortalGoesWithoutAnswering)
{
    std::optional<FakeService> portal("org.freedesktop.portal.Desktop");
    share();
    // The portal must have the request before it goes. Were it gone earlier, the picture would be
    // offered for saving instead.
    ASSERT_TRUE(eventually([&] { return !portal->calls.empty(); }));
    portal.reset();
    EXPECT_EQ(answers.take().outcome, Failed);
}

} // namespace
} // namespace tindrel::native
