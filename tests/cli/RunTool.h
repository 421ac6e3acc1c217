#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of the built `kuvot`, with no terminal at either end.
struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// The environment is the test's own (German) unless given.
inline ToolRun RunTool(const QStringList& arguments,
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KUVOT_CLI_PATH), arguments);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// The simulated sensor in virtual time: a run costs no real waiting.
inline ToolRun RunSimulated(QStringList arguments,
                            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    arguments.prepend(QStringLiteral("--virtual-time"));
    arguments.prepend(QStringLiteral("--simulator"));
    return RunTool(arguments, environment);
}
