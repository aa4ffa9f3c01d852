/*
 * Checks the choice of a scanner source and the scan that follows, first on a fake device and then
 * on SANE's own test device. The qb functions work on one current device and one chosen source, so
 * each test puts its device in place before calling them. A source must be selected before a scan
 * can give a picture; without one, or when the device yields nothing, the result is a null image.
 */
#include "platform/scanner.h"
#include "support/fake_scanner.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

TEST(ScannerTest, NoSourceMeansNotAvailable) {
    qbtest::FakeScannerInPlace fake({}, QImage());
    EXPECT_FALSE(qb::ScannerAvailable());
    EXPECT_FALSE(qb::SelectScannerSource());
    EXPECT_TRUE(qb::AcquireFromScanner().isNull());
}

TEST(ScannerTest, ChoosesTheFirstSourceAndKeepsTheChoice) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    qbtest::FakeScannerInPlace fake({"a:0", "b:1"}, picture);
    EXPECT_TRUE(qb::AcquireFromScanner().isNull()); // nothing chosen yet
    ASSERT_TRUE(qb::SelectScannerSource());
    EXPECT_EQ(qb::SelectedScannerSource(), "a:0");
    const QImage scanned = qb::AcquireFromScanner();
    EXPECT_EQ(scanned.size(), QSize(30, 20));
    // The fake hands over an RGB32 picture; callers get ARGB32 whatever the source gave here.
    EXPECT_EQ(scanned.format(), QImage::Format_ARGB32);
    // One entry for two calls: the scan tried before any choice never reached the device.
    EXPECT_EQ(fake.device->acquiredFrom, QStringList{"a:0"});
}

TEST(ScannerTest, FailedAcquisitionGivesNothing) {
    qbtest::FakeScannerInPlace fake({"a:0"}, QImage());
    ASSERT_TRUE(qb::SelectScannerSource());
    EXPECT_TRUE(qb::AcquireFromScanner().isNull());
}

// SANE's own test device, enabled through a private configuration folder.
TEST(ScannerTest, SaneTestDeviceGivesAPicture) {
    TempHome home;
    qbtest::SaneTestBackend sane(home.root());
    if (!sane.installed()) GTEST_SKIP() << "SANE's test backend is not installed";
    qb::SetScannerDevice(qb::MakeSaneScanner(20));
    ASSERT_TRUE(qb::ScannerAvailable());
    ASSERT_TRUE(qb::SelectScannerSource());
    EXPECT_TRUE(qb::SelectedScannerSource().startsWith("test:"));
    const QImage picture = qb::AcquireFromScanner();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 0);
    EXPECT_GT(picture.height(), 0);
    qb::SetScannerDevice(nullptr);
}

} // namespace
