#pragma once

#include "platform/native/linux/Bus.h"
#include "runtime/core/Owner.h"

#include <QDBusVirtualObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tindrel::native {

/// Handles events until the condition holds. It gives up only when even a loaded machine should be done.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Handles events for a while: only to show that something does not happen.
void idle(Milliseconds time);

/// Whether the service is on the session bus, or can be started there, once the bus has answered.
[[nodiscard]] bool sessionOffers(const QString& service);

/// Runs a program to its end, which has to be a good one, and gives what it printed.
QString run(const QString& program, const QStringList& arguments);

void writeTo(const QString& path, const QByteArray& bytes);
QByteArray contentsOf(const QString& path);

/// A program that runs for as long as this object lives, and never outlives the tests.
class Daemon {
public:
    Daemon(const QString& program, const QStringList& arguments);
    ~Daemon();

    [[nodiscard]] QString awaitLine();

private:
    QProcess process_;
};

/// A home folder, a bus and a sound server without speakers, all private to this process and its children.
/// The one bus serves as both the session's and the system's.
class Desktop {
public:
    Desktop();

private:
    QTemporaryDir home_;
    std::optional<Daemon> bus_;
    std::optional<Daemon> soundServer_;
};

/// A speaker, plugged in for as long as this object lives.
class Speaker {
public:
    enum class Kind {
        Working,
        /// Takes a sound but never gets through it, so that it ends only by being stopped.
        Stuck,
    };

    explicit Speaker(Kind kind);
    ~Speaker();

    [[nodiscard]] bool playing() const;

private:
    QTemporaryDir folder_;
    QString module_;
};

/// Stands in for a service on the bus: records the calls, and acknowledges them.
class FakeService final : public QDBusVirtualObject {
public:
    explicit FakeService(const QString& name);
    ~FakeService() override;

    std::vector<QDBusMessage> calls;
    /// What a call of that method is answered with.
    QMap<QString, QVariantList> replies;

private:
    QString introspect(const QString& /*path*/) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override;

    QDBusConnection bus_;
};

/// Collects what a device calls back with.
template <typename Answer>
class Answers : public Owner, public std::vector<Answer> {
public:
    auto collector()
    {
        return [this](const Answer& answer) { this->push_back(answer); };
    }

    Callback<const Answer&> callback() { return {*this, collector()}; }

    /// Waits for an answer, which has to be the only one, and takes it.
    Answer take()
    {
        EXPECT_TRUE(eventually([this] { return !this->empty(); }));
        idle(20ms);
        EXPECT_EQ(this->size(), 1U);
        Answer answer = this->empty() ? Answer{} : this->front();
        this->clear();
        return answer;
    }
};

} // namespace tindrel::native
