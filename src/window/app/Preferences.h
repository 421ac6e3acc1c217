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

// Writes what the close keeps. "Warning" and "Admin" are left alone: only the
// log commands that switch them write them. False when the store refused.
bool SavePreferences(QSettings& store, const ManagerState& state, const QString& idFilePath);

} // namespace kuvot
