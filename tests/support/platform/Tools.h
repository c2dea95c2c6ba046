#pragma once

#include <QProcess>

#include <gtest/gtest.h>

namespace ovra::test {

/// What a program of the system prints for that input; the test fails when the program does.
inline QByteArray RunTool(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

}  // namespace ovra::test
