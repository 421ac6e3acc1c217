#pragma once

#include "window/app/ManagerState.h"

#include <QString>
#include <QStringList>

class QSettings;

namespace kuvot {

// What the load found besides the state itself.
struct LoadedPreferences {
    QString idFilePath;
    // One sentence per stored value that could not be used (its default
    // stands in for it); the window writes them into its log.
    QStringList problems;
};

// Reads the per-user preferences into `state`: adapter, warnings,
// administrator mode, the parameter block last shown and the ID-file path.
LoadedPreferences LoadPreferences(QSettings& store, ManagerState& state);

// Whether the store's file may be written: the toolkit writes a new file
// beside the target and renames it over it, so a link to a device (to
// /dev/null, to keep nothing) would turn the device into a regular file.
// Only a regular file, or none yet, is written. Not WriteTargetProblem(): the
// store makes its missing folders itself (the first start has none yet) and
// reports a file it may not write through its status.
bool StoreWritable(const QSettings& store);

// Writes what the close keeps. "Warning" and "Admin" are left alone: only the
// log commands that switch them write them. False when the store refused or
// is not StoreWritable(), which then stays as it was.
bool SavePreferences(QSettings& store, const ManagerState& state, const QString& idFilePath);

} // namespace kuvot
