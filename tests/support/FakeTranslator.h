#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

// A catalogue given as a table, installed for the lifetime of the object, to
// see which texts go through the lookup and under which key.
class FakeTranslator : public QTranslator {
public:
    explicit FakeTranslator(QHash<QString, QString> entries) : entries_(std::move(entries))
    {
        QCoreApplication::installTranslator(this);
    }
    ~FakeTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "KUVOT")
            return {};
        return entries_.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> entries_;
};
