/*
 * Sets up the surroundings of the native tests and the helpers that wait on them. `Desktop` first
 * rewrites the environment and then starts a D-Bus daemon and PulseAudio as children, so it has to
 * exist before Qt or another program reads those variables. Speakers are sinks loaded into that
 * PulseAudio with `pactl`, and fake services are further connections to that bus. Most failures
 * here are reported as test expectations, after which the code carries on.
 */
#include "tests/platform/native/support/Desktop.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSaveFile>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace tindrel::native {
namespace {

constexpr int patienceMs = 60'000;

/// Unlike a real session's, it starts none of the installed services.
constexpr auto busSettings = R"(<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <policy context="default">
    <allow own="*"/> <allow send_destination="*"/> <allow receive_sender="*"/>
  </policy>
</busconfig>)";

} // namespace

bool eventually(const std::function<bool()>& condition)
{
    // The condition is tested before the deadline, so one that already holds returns without
    // handling events, and one that comes true during the last wait still counts. It may run many
    // times.
    for (const QDeadlineTimer deadline(patienceMs); !condition(); idle(10ms)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

void idle(Milliseconds time)
{
    QTest::qWait(static_cast<int>(time.count()));
}

bool sessionOffers(const QString& service)
{
    QObject context;
    std::optional<bool> offered;
    askWhetherSessionOffers(service, context, [&](bool answer) { offered = answer; });
    // No answer in time counts the same as the answer no.
    return eventually([&] { return offered.has_value(); }) && *offered;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Errors go straight to the test's own output, so the returned text holds only what the
    // program wrote to its standard output.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(patienceMs) && process.exitStatus() == QProcess::NormalExit &&
                process.exitCode() == 0)
        << qPrintable(program + ' ' + arguments.join(' '));
    return process.readAll().trimmed();
}

void writeTo(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and renames it on commit, so code that polls this path
    // sees the old bytes or all the new ones, not half a file. The folder has to be made before
    // the file can be opened.
    QSaveFile file(path);
    EXPECT_TRUE(QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
                file.write(bytes) == bytes.size() && file.commit());
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

Daemon::Daemon(const QString& program, const QStringList& arguments)
{
    // Runs in the child before the program is loaded. The kernel then ends the child when its
    // parent dies, which covers a crash where the destructor does not run.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program, arguments);
    EXPECT_TRUE(process_.waitForStarted(patienceMs)) << qPrintable(program);
}

Daemon::~Daemon()
{
    process_.terminate();
    process_.waitForFinished(patienceMs);
}

QString Daemon::awaitLine()
{
    // Ends with a full line, or when the program has stopped or stayed silent for too long; then
    // the result is whatever was left, perhaps nothing.
    while (!process_.canReadLine() && process_.waitForReadyRead(patienceMs)) {
    }
    return process_.readLine().trimmed();
}

Desktop::Desktop()
{
    // Removed so that neither the user's display, theme and folders nor a proxy reach the tests,
    // which talk to servers on this machine.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                             "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME",
                             "QT_MEDIA_BACKEND", "http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home_.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    writeTo(home_.filePath("bus.conf"), QString(busSettings).arg(home_.filePath("bus")).toUtf8());
    bus_.emplace("dbus-daemon", QStringList{"--config-file", home_.filePath("bus.conf"), "--print-address"});
    // The daemon prints its address once it listens, so waiting for the line also waits for the
    // bus. Both variables are set before PulseAudio starts and inherits them.
    const QByteArray address = bus_->awaitLine().toUtf8();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);

    const QString socket = home_.filePath("sound");
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
    // `-n` skips the default configuration, so only the socket module is loaded, and the idle time
    // of -1 keeps the server running while no client is connected.
    soundServer_.emplace(
        "pulseaudio", QStringList{"-n", "--exit-idle-time=-1", "--log-target=null", "--disable-shm", "--load",
                                  "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    EXPECT_TRUE(eventually([&] { return QFile::exists(socket); }));
}

// `pactl` prints the new module's index, which is kept for unloading it. The stuck kind writes
// into a pipe that nobody reads, so it stalls once the pipe is full. `folder_` is declared before
// `module_` because its path is used here.
Speaker::Speaker(Kind kind)
    : module_(kind == Kind::Working
                  ? run("pactl", {"load-module", "module-null-sink"})
                  : run("pactl", {"load-module", "module-pipe-sink", "file=" + folder_.filePath("unread")}))
{
    EXPECT_TRUE(eventually([] { return !QMediaDevices::audioOutputs().isEmpty(); }));
}

Speaker::~Speaker()
{
    run("pactl", {"unload-module", module_});
    EXPECT_TRUE(eventually([] { return QMediaDevices::audioOutputs().isEmpty(); }));
}

bool Speaker::playing() const
{
    // A stream that is not paused is listed as not corked. The English text relies on the LC_ALL
    // set by `Desktop`.
    return run("pactl", {"list", "sink-inputs"}).contains("Corked: no");
}

FakeService::FakeService(const QString& name)
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name))
{
    // The object is registered before the name, so whoever sees the name can already call it.
    // SubPath covers every path below /org.
    EXPECT_TRUE(bus_.registerVirtualObject("/org", this, QDBusConnection::SubPath) &&
                bus_.registerService(name));
}

FakeService::~FakeService()
{
    bus_.unregisterService(bus_.name());
    bus_.unregisterObject("/org", QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(bus_.name());
}

bool FakeService::handleMessage(const QDBusMessage& message, const QDBusConnection& bus)
{
    // Calls to the bus's standard interfaces, such as Properties, are answered but not recorded,
    // so `calls` holds only those meant for the service. A method without an entry in `replies`
    // gets an empty reply.
    if (!message.interface().startsWith("org.freedesktop.DBus."))
        calls.push_back(message);
    return !message.isReplyRequired() || bus.send(message.createReply(replies.value(message.member())));
}

} // namespace tindrel::native
