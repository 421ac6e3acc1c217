// The program itself chooses its language before its first text: from
// --lang, else from the locale.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(StartLanguage, TheLocaleChoosesAndTheOptionOverridesFromTheFirstText)
{
    const struct Case {
        const char* lcAll;
        QStringList options;
        const char* error;
        int status; // 1: the start failed; 2: a wrong command line
    } cases[] = {
        {"de_DE.UTF-8", {}, "für den Zustand des Simulators lässt sich nicht anlegen.", 1},
        {"en_GB.UTF-8", {}, "for the state of the simulator cannot be created.", 1},
        {"de_DE.UTF-8", {"--lang", "en"}, "for the state of the simulator cannot be created.", 1},
        {"de_DE.UTF-8", {"--lang", "xx"}, "--lang verlangt eine dieser Sprachen: de, en", 2},
        {"fr_FR.UTF-8", {"--lang=fr"}, "--lang requires one of these languages: de, en", 2},
    };
    QTemporaryDir home;
    // A plain file where the simulator's folder should be: the start fails with a message.
    const QString notAFolder = home.filePath("state");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.lcAll, c.options.join(' ')).toStdString());
        QProcess manager;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("LC_ALL", c.lcAll);
        manager.setProcessEnvironment(environment);
        manager.start(KUVOT_MANAGER_PATH, c.options + QStringList{"--simulator-state", notAFolder, "--quit-when-shown"});
        ASSERT_TRUE(manager.waitForFinished(60000));
        EXPECT_EQ(manager.exitCode(), c.status);
        const QString errors = QString::fromUtf8(manager.readAllStandardError());
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.error))) << errors.toStdString();
    }
}
