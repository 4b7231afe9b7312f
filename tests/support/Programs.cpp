/*
 * Feeds a child process its input, waits up to two minutes for it to end and hands back what it
 * printed.
 */
#include "Programs.h"

#include <QProcess>
#include <QTest>

namespace tavernwick::test {

QByteArray RunProgram(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // A program that reads standard input to its end would otherwise wait forever.
    process.closeWriteChannel();
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        QTest::qFail(qPrintable(program + ": " + process.errorString()), __FILE__, __LINE__);
    return process.readAllStandardOutput();
}

} // namespace tavernwick::test
