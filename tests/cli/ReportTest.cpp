/*
 * Checks the report subcommand, which writes one JSON document about the simulated sensor to the
 * file given with --out and prints that path. The document holds schema 2, the tool name, the
 * port, identity, version check, read values, counters and all 256 cells. For a silent sensor,
 * each part holds the error "no-answer" and the run ends with status 4. A missing --out is a usage
 * error, and a folder given as the target is refused before connecting.
 */
#include "RunTool.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An unreadable file gives an empty object, so every field check after it fails instead of
// crashing.
QJsonObject ReadReport(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(Report, EveryPartOfTheSensorIsInTheDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("service.json");
    const ToolRun run = RunSimulated({"report", "--out", path});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, path + "\n");
    const QJsonObject report = ReadReport(path);
    EXPECT_EQ(report["schema"].toInt(), 2);
    EXPECT_TRUE(report["tool"].toString().startsWith("kuvot 2.50")) << report["tool"].toString().toStdString();
    EXPECT_GT(report["port"].toInteger(), 0);
    EXPECT_EQ(report["identity"].toObject()["hardwareId"].toInt(), 300);
    EXPECT_EQ(report["versionCheck"].toObject()["firmwareVersion"].toString(), "2.3");
    EXPECT_TRUE(report["versionCheck"].toObject()["compatible"].toBool());
    EXPECT_EQ(report["read"].toObject()["parameters"].toObject().size(), 19);
    EXPECT_EQ(report["read"].toObject()["measurements"].toObject().size(), 24);
    // QJsonObject keeps its keys sorted, hence the alphabetical order expected here.
    EXPECT_EQ(report["counters"].toObject().keys(),
              QStringList({"gain", "lowerReference", "updates", "upperReference"}));
    EXPECT_EQ(report["cells"].toArray().size(), 256);
}

// A sensor that does not answer still gives a report: each part says so.
TEST(Report, SilentSensorGivesAReportOfWhatFailed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("service.json");
    const ToolRun run = RunSimulated({"--simulator-fault", "silent", "report", "--out", path});
    EXPECT_EQ(run.status, 4);
    const QJsonObject report = ReadReport(path);
    for (const char* part : {"identity", "versionCheck", "read", "counters", "cells"})
        EXPECT_EQ(report[part].toObject()["error"].toString(), "no-answer") << part;
    // The port comes from the adapter, so it is known even though the sensor never answered.
    EXPECT_GT(report["port"].toInteger(), 0);
}

TEST(Report, TargetIsCheckedFirst)
{
    EXPECT_EQ(RunSimulated({"report"}).status, 2);
    // QDir::tempPath() is an existing folder, not a file, so the target is refused with status 6
    // and no "verbunden" message.
    const ToolRun folder = RunSimulated({"report", "--out", QDir::tempPath()});
    EXPECT_EQ(folder.status, 6);
    EXPECT_FALSE(folder.err.contains("verbunden")) << folder.err.toStdString();
}

} // namespace
