// A technician's session in English: every text the operations look up is
// in the English catalogue under the key the program asks for, and nothing a
// person reads stays German.
#include "support/CatalogueFile.h"
#include "support/MainWindowHarness.h"
#include "core/text/Language.h"

#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <set>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// Installed below the English catalogue, it hears every lookup of the
// program's own texts that the catalogue did not answer.
class MissedLookups final : public QTranslator {
public:
    MissedLookups() { QCoreApplication::installTranslator(this); }
    ~MissedLookups() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const std::set<QByteArray> own{"KUVOT", "MainWindow", "EepromWindow", "LoggerWindow"};
        if (own.count(context) && *source)
            missed << QStringLiteral("%1: \"%2\"").arg(QLatin1String(context), QString::fromUtf8(source));
        return {};
    }

    mutable QStringList missed;
};

void Click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

} // namespace

TEST(EnglishSession, EveryOperationSpeaksEnglish)
{
    MissedLookups lookups;
    ASSERT_TRUE(SelectLanguage("en"));
    MainWindowHarness h;
    h.addAdapter();
    h.settings().setValue("Admin", 1);
    h.open();
    for (int i = 0; i < 20; ++i)
        h.prompts.answerNext(true);

    Ui::MainWindow& ui = h.ui();
    QStringList shown;
    const auto keepLog = [&] {
        shown << h.logLines();
        h.clearLog();
    };
    Click(ui.bbConnect);
    keepLog();
    for (QWidget* control : std::initializer_list<QWidget*>{ui.bbRead, ui.bbSend, ui.bbLevel, ui.bbKalPotis,
                                                            ui.bKal, ui.bInfo, ui.bbReadVersion, ui.bbSendID}) {
        Click(control);
        keepLog();
    }
    h.sensor().faults().calibrationStatus = 2;
    Click(ui.bbLevel0);
    keepLog();
    h.sensor().faults().rules.emplace_back(sim::AnswerFault::Silent);
    Click(ui.bbRead);
    keepLog();
    // Off is the one minimum time that is a word: a double click sets it.
    QTest::mouseDClick(ui.edMinTime, Qt::LeftButton);
    if (ui.udMinTime->position() != 0)
        QTest::mouseDClick(ui.edMinTime, Qt::LeftButton);
    shown << ui.edMinTime->text();
    Click(ui.bbDisconnect);
    keepLog();
    shown << h.prompts.questions << h.prompts.notices << h.prompts.warnings << h.prompts.errors;
    SelectLanguage("de");

    EXPECT_TRUE(lookups.missed.isEmpty()) << "not in the English catalogue:\n"
                                          << lookups.missed.join('\n').toStdString();
    std::set<QString> german;
    for (const CatalogueEntry& entry : ReadCatalogue(QStringLiteral(KUVOT_TRANSLATIONS "/kuvot_en.ts")))
        if (entry.translation != entry.source)
            german.insert(entry.source.trimmed());
    ASSERT_FALSE(german.empty());
    QStringList stillGerman;
    for (const QString& text : shown)
        if (german.count(text.trimmed()))
            stillGerman << text;
    EXPECT_TRUE(stillGerman.isEmpty()) << stillGerman.join('\n').toStdString();
    EXPECT_TRUE(shown.contains("The settings have been sent!")) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.contains("No or wrong answer from the device !!!"));
    EXPECT_TRUE(shown.contains("Off"));
}
