#include "window/app/Preferences.h"

#include "core/text/Translate.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <optional>

namespace kuvot {

namespace {

const QString kComPort = QStringLiteral("ComPort");
const QString kComPortIndex = QStringLiteral("ComPortIndex");
const QString kWarning = QStringLiteral("Warning");
const QString kAdmin = QStringLiteral("Admin");
const QString kIdFilePath = QStringLiteral("edPfadID");
const QString kDefaultIdFile = QStringLiteral("ID.txt");

QString SetupName(std::size_t index)
{
    return QStringLiteral("Setup%1").arg(index);
}

QString UnusableValue(const QString& name)
{
    return T("Gespeicherter Wert \"%1\" ist ungültig, der Vorgabewert gilt.").arg(name);
}

// A store that could not be read hands back no values at all, so the person
// must learn why a stored mode or warnings setting is gone.
std::optional<QString> UnreadableStore(const QSettings& store)
{
    switch (store.status()) {
    case QSettings::NoError:
        return std::nullopt;
    case QSettings::FormatError:
        return T("Die gespeicherten Einstellungen in \"%1\" sind beschädigt, was sich nicht lesen ließ, hat seinen Vorgabewert.")
            .arg(store.fileName());
    case QSettings::AccessError:
        break;
    }
    return T("Die gespeicherten Einstellungen in \"%1\" konnten nicht gelesen werden, es gelten die Vorgabewerte.")
        .arg(store.fileName());
}

// A stored 32-bit integer, or nothing when the value is absent. A value of
// another type must not keep the program from starting: it counts as absent
// and is reported.
std::optional<qint64> ReadInteger(QSettings& store, const QString& name, QStringList& problems)
{
    const QVariant value = store.value(name);
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || value.metaType().id() == QMetaType::QStringList) {
        problems << UnusableValue(name);
        return std::nullopt;
    }
    return number;
}

} // namespace

LoadedPreferences LoadPreferences(QSettings& store, ManagerState& state)
{
    LoadedPreferences loaded;
    QStringList& problems = loaded.problems;

    // A DWORD keeps all 32 bits whether the store hands it back signed or not.
    state.PortId = static_cast<kuvot::PortId>(ReadInteger(store, kComPort, problems).value_or(1));
    state.ComPortIndex = static_cast<int>(ReadInteger(store, kComPortIndex, problems).value_or(0));
    state.WarningsEnabled = ReadInteger(store, kWarning, problems).value_or(1) != 0;
    state.AdminMode = ReadInteger(store, kAdmin, problems).value_or(0) != 0;
    for (std::size_t i = 0; i < kDeviceImageSize; ++i)
        if (const auto byte = ReadInteger(store, SetupName(i), problems))
            state.DeviceImage[i] = static_cast<std::uint8_t>(*byte);

    const QVariant path = store.value(kIdFilePath);
    if (!path.isValid())
        loaded.idFilePath = kDefaultIdFile;
    else if (path.metaType().id() == QMetaType::QString)
        loaded.idFilePath = path.toString();
    else {
        problems << UnusableValue(kIdFilePath);
        loaded.idFilePath = kDefaultIdFile;
    }
    // The store parses a part of its file only when a value from it is asked
    // for, so its status is known only now.
    if (const auto unreadable = UnreadableStore(store))
        problems.prepend(*unreadable);
    return loaded;
}

bool StoreWritable(const QSettings& store)
{
    const QFileInfo target(store.fileName());
    return !target.exists() || target.isFile();
}

bool SavePreferences(QSettings& store, const ManagerState& state, const QString& idFilePath)
{
    QList<std::pair<QString, QVariant>> values{
        {kComPort, static_cast<quint32>(state.PortId)}, {kComPortIndex, state.ComPortIndex}};
    for (std::size_t i = 0; i < kDeviceImageSize; ++i)
        values.append({SetupName(i), static_cast<unsigned>(state.DeviceImage[i])});
    values.append({kIdFilePath, idFilePath});
    // The values are read first: a store's status is known only once it has parsed its file.
    const auto holdsValues = [&values](const QSettings& settings) {
        return std::all_of(values.cbegin(), values.cend(),
                           [&settings](const auto& entry) {
                               return settings.value(entry.first).toString() == entry.second.toString();
                           }) &&
               settings.status() == QSettings::NoError;
    };

    // A close that changes nothing leaves the file as it is: the store would
    // rewrite it whole and wait for the disk twice.
    if (holdsValues(store))
        return true;
    if (!StoreWritable(store))
        return false;
    for (const auto& [name, value] : values)
        store.setValue(name, value);
    store.sync();
    if (store.status() == QSettings::NoError)
        return true;
    // The status keeps the first error since the store was opened, the load's
    // included: only what a fresh reader finds tells whether this save arrived.
    return holdsValues(QSettings(store.fileName(), store.format()));
}

} // namespace kuvot
