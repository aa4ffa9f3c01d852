#include "platform/not_built.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

#ifndef QB_RELEASE
QStringList* captured = nullptr;

void Capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (captured) captured->append(message);
}

void ServiceWaitingForItsSubsystem() { QB_NOT_BUILT(); }
#endif

// The test build must name each not-built service a run reaches, once, so
// that nothing unbuilt passes for done; the optimised build says nothing.
TEST(NotBuiltMarker, ReportsTheServiceOnceInTheTestBuild) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the marker is silent in an optimised build";
#else
    QStringList messages;
    captured = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    ServiceWaitingForItsSubsystem();
    ServiceWaitingForItsSubsystem();
    qInstallMessageHandler(previous);
    captured = nullptr;
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("ServiceWaitingForItsSubsystem"))) << messages[0].toStdString();
#endif
}

} // namespace
