/*
 * Tests Catalogue as an installed translator. loadTs reads a .ts file, and T then returns the
 * translation of finished entries whatever their context. Unfinished or unknown texts keep the
 * German source. SelectLanguage accepts de and refuses an unknown code.
 */
#include "shell/Catalogue.h"
#include "shell/Translate.h"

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
<context><name>kuvot::TForm1</name>
  <message><source>Gerät wurde ausgelesen!</source><translation>Device read!</translation></message>
  <message><source>Laden</source><translation type="unfinished">Load</translation></message>
</context></TS>)");
    ts.close();

    Catalogue catalogue;
    ASSERT_TRUE(catalogue.loadTs(ts.fileName()));
    // Installed for this test only and removed at its end, so later tests see no leftover
    // translations.
    QCoreApplication::installTranslator(&catalogue);
    EXPECT_EQ(T("Gerät wurde ausgelesen!"), "Device read!");
    EXPECT_EQ(T("Laden"), "Laden") << "an unfinished entry keeps the German text";
    EXPECT_EQ(T("Nicht im Katalog"), "Nicht im Katalog");
    QCoreApplication::removeTranslator(&catalogue);
}

TEST(Catalogue, TheBuiltInGermanCatalogueCanBeSelected)
{
    EXPECT_TRUE(SelectLanguage("de"));
    EXPECT_EQ(T("Gerät wurde ausgelesen!"), "Gerät wurde ausgelesen!");
    EXPECT_FALSE(SelectLanguage("xx"));
}
