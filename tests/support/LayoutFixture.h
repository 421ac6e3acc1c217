#pragma once

// A window's controls checked against a list typed from its layout tables:
// one line per control, "name | class | parent | left,top[,width,height] |
// caption or text | hint | particulars" (see tests/shell/data/MainWindowLayout.txt).

#include <QList>
#include <QString>

#include <map>
#include <ostream>
#include <vector>

class QWidget;

namespace kuvot::test {

struct Control {
    QString name;
    QString className;
    QString parent;
    QList<int> geometry; // left, top[, width, height]
    QString text;
    QString hint;
    std::map<QString, QString> particulars;

    bool has(const QString& key) const { return particulars.count(key) != 0; }
    QString value(const QString& key, const QString& fallback = {}) const
    {
        auto it = particulars.find(key);
        return it == particulars.end() ? fallback : it->second;
    }
};

void PrintTo(const Control& control, std::ostream* os);

// Empty when the file is missing or unreadable.
std::vector<Control> LoadControls(const QString& path);

// Checks the control named in `c` inside `window` against every field of `c`.
void ExpectLaidOutAsListed(QWidget& window, const Control& c);

// The controls a user can meet: children of the window and of its groups.
std::vector<QWidget*> NamedControls(QWidget& window);

} // namespace kuvot::test
