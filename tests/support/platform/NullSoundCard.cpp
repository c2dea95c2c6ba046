/*
 * Runs a private sound server whose only output discards what it gets, a speech service that plays
 * into it, and a recorder that listens to that output. Environment variables lead this process and
 * its children to the private sockets, so they are set before anything starts. The recorder's raw
 * bytes pile up in one buffer, from which the clip and the loud time are computed anew on each
 * call.
 */
#include "support/platform/NullSoundCard.h"

#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

namespace ovra::test {
namespace {

constexpr int kRate = 8000;
constexpr int kPatienceMs = 60'000;

void StartServer(QProcess& process, const QString& program, const QStringList& arguments, const QString& socket) {
    // A socket left by an earlier run would end the wait below before the new server listens.
    QFile::remove(socket);
    process.start(program, arguments);
    // The wait also ends when the process dies, so a server that cannot start fails the test at
    // once instead of after a minute.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(socket) || process.state() == QProcess::NotRunning; }, kPatienceMs));
    EXPECT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
}

}  // namespace

NullSoundCard::NullSoundCard() {
    // Each test program has a runtime folder of its own.
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    qputenv("HOME", folder.toUtf8());
    qputenv("PULSE_SERVER", "unix:" + folder.toUtf8() + "/pulse.socket");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + folder.toUtf8() + "/speech.socket");

    // The sound server comes first because the other two connect to it. Both servers are told to
    // stay in the foreground: as daemons they would leave the `QProcess` that checks and kills
    // them.
    StartServer(
        server_, "pulseaudio",
        {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm", "--load=module-null-sink sink_name=nothing",
         // Qt does not count a sink's monitor as a microphone.
         "--load=module-remap-source master=nothing.monitor source_name=microphone",
         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + folder + "/pulse.socket"},
        folder + "/pulse.socket");
    recorder_.start("parec", {"--device=nothing.monitor", "--format=s16le", "--channels=1", "--latency-msec=50",
                              "--rate=" + QString::number(kRate)});
    StartServer(dispatcher_, "speech-dispatcher",
                {"--run-single", "--timeout", "0", "--socket-path", folder + "/speech.socket"},
                folder + "/speech.socket");
}

NullSoundCard::~NullSoundCard() {
    // The clients go before the server they are connected to.
    for (QProcess* process : {&recorder_, &dispatcher_, &server_}) {
        process->kill();
        process->waitForFinished();
    }
    qunsetenv("PULSE_SERVER");
    qunsetenv("SPEECHD_ADDRESS");
}

AudioClip NullSoundCard::Heard() {
    recorded_ += recorder_.readAllStandardOutput();
    AudioClip clip{.frequency = kRate};
    // Two bytes make a sample: 00 40 is 16384, which becomes 0.5. An odd byte at the end stays in
    // the buffer until its other half arrives.
    for (qsizetype at = 0; at + 1 < recorded_.size(); at += 2) {
        clip.samples.append(static_cast<float>(qFromLittleEndian<qint16>(recorded_.constData() + at)) / 32768);
    }
    return clip;
}

double NullSoundCard::LoudTime() {
    // Counts samples, not stretches: 4000 loud ones at 8000 a second give 0.5, wherever they lie.
    return static_cast<double>(
               std::ranges::count_if(Heard().samples, [](float value) { return std::abs(value) > 0.02F; })) /
           kRate;
}

}  // namespace ovra::test
