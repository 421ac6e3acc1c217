// The message boxes and file dialogs as the person meets them: each test
// finds the box or dialog that opens, reads it and answers it with the
// keyboard or the mouse.
#include "window/app/QtPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace kuvot;

namespace {

// Runs `answer` on the modal box or dialog of type Shown once it is open. One
// that is not of that type is closed, so that a failing test ends.
template <class Shown>
void WhenShown(std::function<void(Shown&)> answer)
{
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* shown = qobject_cast<Shown*>(modal);
        EXPECT_NE(shown, nullptr) << (modal ? modal->metaObject()->className() : "nothing shown");
        if (shown)
            answer(*shown);
        else if (modal)
            modal->close();
    });
}

// A question box that comes up meanwhile is a failure, and is closed.
void FailIfAsked()
{
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "asked: " << box->text().toStdString();
            box->close();
        }
    });
}

void Press(QWidget& widget, Qt::Key key)
{
    QTest::keyClick(&widget, key);
}

struct MessageCase {
    const char* name;
    std::function<void(QtPrompts&)> show;
    QMessageBox::Icon icon;
};

} // namespace

TEST(QtPrompts, QuestionIsAWarningWithYesAndNoAndNoAsTheDefault)
{
    QtPrompts prompts;
    WhenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Info");
        EXPECT_EQ(box.text(), "ACHTUNG:\nFrage?\n");
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        Press(box, Qt::Key_Return);
    });
    EXPECT_FALSE(prompts.askYesNo("ACHTUNG:\nFrage?\n")) << "Enter answers No";

    WhenShown<QMessageBox>([](QMessageBox& box) {
        QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
    });
    EXPECT_TRUE(prompts.askYesNo("ACHTUNG:\nFrage?\n"));
}

TEST(QtPrompts, NoticesHaveTheCaptionInfoAndOneOkButton)
{
    const MessageCase cases[] = {
        {"inform", [](QtPrompts& p) { p.inform("Hinweis"); }, QMessageBox::Information},
        {"warn", [](QtPrompts& p) { p.warn("Hinweis"); }, QMessageBox::Warning},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        QtPrompts prompts;
        bool shown = false;
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            shown = true;
            EXPECT_EQ(box.windowTitle(), "Info");
            EXPECT_EQ(box.text(), "Hinweis");
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            Press(box, Qt::Key_Return);
        });
        c.show(prompts);
        EXPECT_TRUE(shown);
    }
}

struct FileDialogCase {
    const char* name;
    std::function<QString(QtPrompts&)> show;
    QStringList filters;
    QString suffix;
    QFileDialog::AcceptMode accept;
    QFileDialog::FileMode mode;
    QString presetName;
    const char* typed;    // into the name field, then Enter
    const char* returned; // the path given back, in the folder
};

TEST(QtPrompts, FileDialogsOfferTheirFiltersSuffixesAndNames)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath("alt.ini"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QFile firmware(dir.filePath("kuvot.hex"));
    ASSERT_TRUE(firmware.open(QIODevice::WriteOnly));
    firmware.close();

    const FileDialogCase cases[] = {
        {"open", [](QtPrompts& p) { return p.openFileName("code (*.hex)", QString()); }, {"code (*.hex)"}, "",
         QFileDialog::AcceptOpen, QFileDialog::ExistingFile, "", "kuvot.hex", "kuvot.hex"},
        {"open with two entries",
         [](QtPrompts& p) { return p.openFileName("Einstellungen (*.ini);;Einstellungen (*.ini)", "ini"); },
         {"Einstellungen (*.ini)", "Einstellungen (*.ini)"}, "ini", QFileDialog::AcceptOpen,
         QFileDialog::ExistingFile, "", "alt.ini", "alt.ini"},
        // An existing file is overwritten without a question.
        {"save", [](QtPrompts& p) { return p.saveFileName("Einstellungen (*.ini)", "ini"); },
         {"Einstellungen (*.ini)"}, "ini", QFileDialog::AcceptSave, QFileDialog::AnyFile, "", "alt", "alt.ini"},
        {"record", [](QtPrompts& p) { return p.recordFileName("Daten (*.csv)", "csv", "Log0_60"); },
         {"Daten (*.csv)"}, "csv", QFileDialog::AcceptOpen, QFileDialog::AnyFile, "Log0_60", "Log0_60",
         "Log0_60.csv"},
    };
    for (const FileDialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        QtPrompts prompts;
        bool shown = false;
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            shown = true;
            EXPECT_EQ(dialog.nameFilters(), c.filters);
            EXPECT_EQ(dialog.defaultSuffix(), c.suffix);
            EXPECT_EQ(dialog.acceptMode(), c.accept);
            EXPECT_EQ(dialog.fileMode(), c.mode);
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            if (!name) {
                ADD_FAILURE() << "no name field";
                dialog.reject();
                return;
            }
            EXPECT_EQ(name->text(), c.presetName);
            FailIfAsked();
            name->setText(dir.filePath(c.typed));
            Press(*name, Qt::Key_Return);
            if (dialog.isVisible())
                dialog.reject();
        });
        EXPECT_EQ(c.show(prompts), dir.filePath(c.returned));
        EXPECT_TRUE(shown);
        QCoreApplication::processEvents(); // the guard, with nothing to close
    }
}

// The open dialogs take existing files only: a typed name of a missing one
// is refused there, not later by the operation.
TEST(QtPrompts, OpenDialogRefusesATypedNameOfAMissingFile)
{
    QTemporaryDir dir;
    QtPrompts prompts;
    QString refusal;
    bool stillOpen = false;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        if (!name) {
            ADD_FAILURE() << "no name field";
            dialog.reject();
            return;
        }
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            refusal = box.text();
            Press(box, Qt::Key_Return);
        });
        name->setText(dir.filePath("kuvot_fehlt.hex"));
        Press(*name, Qt::Key_Return);
        stillOpen = dialog.isVisible();
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(prompts.openFileName("code (*.hex)", QString()), "");
    EXPECT_TRUE(refusal.contains("kuvot_fehlt.hex")) << refusal.toStdString();
    EXPECT_TRUE(stillOpen);
}
