/*
 * Checks what two services send to the outside: analytics reports as HTTP posts, and the request
 * to keep the screen awake as a D-Bus call. A local TCP server that reads but does not reply, and
 * a `FakeService` that records calls, stand at the other end.
 */
#include "platform/native/HttpAnalytics.h"
#include "platform/native/linux/InhibitedScreenSaver.h"
#include "tests/platform/native/support/Desktop.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tindrel::native {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

TEST(HttpAnalytics, ExistsOnlyWithBothAnAddressAndAnIdentifier)
{
    EXPECT_EQ(HttpAnalytics{""}.trackerFor("shop-1"), nullptr);
    EXPECT_EQ(HttpAnalytics{"http://127.0.0.1/"}.trackerFor(""), nullptr);
}

TEST(HttpAnalytics, PostsReportsWithoutWaitingForAServerThatNeverAnswers)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const auto nextPost = [&] {
        QByteArray post;
        // The inner condition appends at every poll, as a request may arrive in pieces. The first
        // post stays unanswered, so the second has to come over a connection of its own.
        if (eventually([&] { return server.hasPendingConnections(); })) {
            QTcpSocket& client = *server.nextPendingConnection();
            EXPECT_TRUE(eventually([&] { return post.append(client.readAll()).contains("uid=user1"); }));
        }
        return post.toStdString();
    };
    const auto tracker =
        HttpAnalytics{"http://127.0.0.1:" + std::to_string(server.serverPort()) + "/reports"}.trackerFor(
            "shop-1");
    tracker->setParameter("&uid", "user1");

    tracker->sendScreenView("help a&b+c");
    // The line break before `name` ends the headers, so the whole body is compared: fields in
    // order of their names, with the space, & and + of the value escaped so that they cannot split
    // it.
    EXPECT_THAT(nextPost(),
                AllOf(StartsWith("POST /reports "),
                      EndsWith("\nname=help%20a%26b%2Bc&property=shop-1&type=screen-view&uid=user1")));
    tracker->sendEvent("image", "shoted", 0);
    EXPECT_THAT(nextPost(),
                EndsWith("\naction=shoted&category=image&property=shop-1&type=event&uid=user1&value=0"));
}

TEST(ScreenSaver, IsInhibited)
{
    FakeService desktop("org.freedesktop.ScreenSaver");
    // The temporary is gone after this line, yet its call must still reach the bus.
    InhibitedScreenSaver{}.keepAwake();

    ASSERT_TRUE(eventually([&] { return !desktop.calls.empty(); }));
    EXPECT_EQ(desktop.calls[0].member(), "Inhibit");
    EXPECT_EQ(desktop.calls[0].signature(), "ss");
}

} // namespace
} // namespace tindrel::native
