/*
 * Checks that an exception escaping an event handler is shown through the application's prompts,
 * and that the queued event after it is still delivered.
 */
#include "support/ScriptedPrompts.h"
#include "window/app/ManagerApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Stands for a handler that meets an error raised by a platform service.
class FailingHandler final : public QObject {
public:
    int handled = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        // Only the first User event throws; the second returns true, so a count of 2 proves
        // delivery went on.
        if (++handled == 1)
            throw std::runtime_error("Datei kann nicht geschrieben werden");
        return true;
    }
};

} // namespace

TEST(ErrorDisplay, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn)
{
    auto* app = static_cast<kuvot::ManagerApplication*>(QCoreApplication::instance());
    kuvot::test::ScriptedPrompts prompts;
    app->setPrompts(&prompts);
    FailingHandler handler;

    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&handler);

    EXPECT_EQ(handler.handled, 2) << "the next event is still handled";
    EXPECT_EQ(prompts.errors, QStringList{"Datei kann nicht geschrieben werden"});
    // Detaches the local prompts before they are destroyed at the end of the test.
    app->setPrompts(nullptr);
}
