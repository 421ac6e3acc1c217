#include "core/text/Catalogue.h"
#include "core/text/Translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kuvot;

TEST(Catalogue, TranslatesFinishedEntriesWhateverTheContext)
{
    QTemporaryDir dir;
    QFile ts(dir.filePath("en.ts"));
    ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
    ts.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="en">
<context><name>kuvot::MainWindow</name>
  <message><source>Gerät wurde ausgelesen!</source><translation>Device read!</translation></message>
  <message><source>Laden</source><translation type="unfinished">Load</translation></message>
</context></TS>)");
    ts.close();

    Catalogue catalogue;
    ASSERT_TRUE(catalogue.loadTs(ts.fileName()));
    QCoreApplication::installTranslator(&catalogue);
    EXPECT_EQ(T("Gerät wurde ausgelesen!"), "Device read!");
    EXPECT_EQ(T("Laden"), "Laden") << "an unfinished entry keeps the German text";
    EXPECT_EQ(T("Nicht im Katalog"), "Nicht im Katalog");
    QCoreApplication::removeTranslator(&catalogue);
}

TEST(Catalogue, OnlyFinishedTranslationsCountWhateverTheirAttributes)
{
    const struct Case {
        const char* element;
        const char* translation; // empty: none, the German text stays
    } cases[] = {
        {"<translation>Load</translation>", "Load"},
        {R"(<translation variants="yes">Load</translation>)", "Load"},
        {R"(<translation type="unfinished">Load</translation>)", ""},
        {R"(<translation type="vanished">Load</translation>)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        QTemporaryDir dir;
        QFile ts(dir.filePath("en.ts"));
        ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
        ts.write(QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="en">
<context><name>kuvot</name><message><source>Laden</source>)") + c.element + "</message></context></TS>");
        ts.close();

        Catalogue catalogue;
        ASSERT_TRUE(catalogue.loadTs(ts.fileName()));
        EXPECT_EQ(catalogue.translate("kuvot", "Laden"), QString::fromUtf8(c.translation));
    }
}

TEST(Catalogue, TheBuiltInGermanCatalogueCanBeSelected)
{
    EXPECT_TRUE(SelectLanguage("de"));
    EXPECT_EQ(T("Gerät wurde ausgelesen!"), "Gerät wurde ausgelesen!");
    EXPECT_FALSE(SelectLanguage("xx"));
}
