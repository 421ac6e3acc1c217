// Saving the log through its context menu.
#include "core/text/MessageLog.h"
#include "support/FileContents.h"
#include "support/MainWindowHarness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// The entry text ends in a single ellipsis character, so it is built from UTF-8.
const QString kSaveLog = QString::fromUtf8("Protokoll speichern…");

// A right click on the log, as the window system delivers it, and a click on
// `entry` in the menu it opens. The entries the menu offered come back.
QStringList ChooseFromLogMenu(MainWindow& window, QPlainTextEdit& memo, const QString& entry)
{
    QStringList offered;
    // The context menu runs its own event loop, so this zero-delay timer fires inside it. If no
    // popup is open, nothing is chosen.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            offered << action->text();
            if (action->text() == entry)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        // If no entry matched, the menu is closed so that the right click returns.
        if (menu->isVisible())
            menu->close();
    });
    const QPoint inMemo = memo.viewport()->mapTo(&window, memo.viewport()->rect().center());
    // The click goes to the window handle, so it travels the window system's path to the context
    // menu.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, inMemo);
    return offered;
}

} // namespace

TEST(SaveLog, ContextMenuSavesTheLogAsUtf8Text)
{
    MainWindowHarness h;
    MainWindow& w = h.open();
    w.log().append(QString::fromUtf8("Temperatur 23,5 °C, Zähler 4"));
    QTemporaryDir dir;
    const QString path = dir.filePath("service.txt");
    h.prompts.nextFileName(path);

    const QStringList offered = ChooseFromLogMenu(w, *h.ui().Memo1, kSaveLog);

    EXPECT_TRUE(offered.contains(kSaveLog)) << offered.join(" | ").toStdString();
    EXPECT_GT(offered.size(), 2) << "the editor's own entries stay";
    ASSERT_EQ(h.prompts.fileDialogs.size(), 1);
    EXPECT_EQ(h.prompts.fileDialogs[0], (QStringList{"Textdateien (*.txt)", "txt"}));
    const QStringList lines = h.logLines();
    ASSERT_GE(lines.size(), 2);
    // The file holds the log lines joined by newlines, with one more newline at the end.
    EXPECT_EQ(test::FileContents(path), (lines.join('\n') + '\n').toStdString());
    // The degree sign and ä are written as two-byte UTF-8 sequences.
    EXPECT_NE(test::FileContents(path).find("23,5 \xC2\xB0" "C, Z\xC3\xA4hler"), std::string::npos);
    EXPECT_TRUE(h.prompts.errors.isEmpty());
}

TEST(SaveLog, RefusedWriteIsShownAndCancelWritesNothing)
{
    MainWindowHarness h;
    MainWindow& w = h.open();
    QTemporaryDir dir;
    const QString unwritable = dir.filePath("kein-ordner/service.txt");
    h.prompts.nextFileName(unwritable);
    ChooseFromLogMenu(w, *h.ui().Memo1, kSaveLog);
    EXPECT_EQ(h.prompts.errors,
              QStringList{QString("Die Datei \"%1\" kann nicht geschrieben werden: der Ordner \"%2\" existiert nicht.")
                              .arg(unwritable, dir.filePath("kein-ordner"))});

    // No file name is queued, so the dialog returns empty, which counts as a cancel.
    ChooseFromLogMenu(w, *h.ui().Memo1, kSaveLog); // the dialog cancelled
    EXPECT_EQ(h.prompts.fileDialogs.size(), 2);
    EXPECT_EQ(h.prompts.errors.size(), 1);
    // Neither the failed save nor the cancelled one created anything, not even the missing folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}
