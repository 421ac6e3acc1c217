/*
 * Checks that LibFtdiDriver, before any device list is taken, answers FtDeviceNotFound for index 0
 * and FtInvalidHandle for a handle it never issued, for each call made here. A failed open also
 * sets the handle to 0.
 */
#include "link/LibFtdiDriver.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace kuvot;

// No adapter is needed: before a device list is taken, and for handles it
// never gave out, the real backend must refuse without touching USB.
TEST(LibFtdiDriver, RefusesUnknownIndicesAndHandles)
{
    VirtualClock clock;
    LibFtdiDriver driver(clock);

    FtDeviceInfo info;
    EXPECT_EQ(driver.getDeviceInfoDetail(0, info), FtDeviceNotFound);
    // The handle starts at 7, so the check below shows that the failed open wrote 0.
    FtHandle handle = 7;
    EXPECT_EQ(driver.open(0, handle), FtDeviceNotFound);
    EXPECT_EQ(handle, 0u);

    // 12345 is simply a handle this driver never handed out.
    const FtHandle stranger = 12345;
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    unsigned a = 0, b = 0, c = 0;
    EXPECT_EQ(driver.close(stranger), FtInvalidHandle);
    EXPECT_EQ(driver.readEE(stranger, 67, word), FtInvalidHandle);
    EXPECT_EQ(driver.setBaudRate(stranger, 2400), FtInvalidHandle);
    EXPECT_EQ(driver.setDataCharacteristics(stranger, 8, 0, 0), FtInvalidHandle);
    EXPECT_EQ(driver.setFlowControl(stranger, 0, 0, 0), FtInvalidHandle);
    EXPECT_EQ(driver.setTimeouts(stranger, 1500, 0), FtInvalidHandle);
    EXPECT_EQ(driver.write(stranger, &byte, 1, a), FtInvalidHandle);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(driver.read(stranger, &byte, 1, a), FtInvalidHandle);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(driver.getStatus(stranger, a, b, c), FtInvalidHandle);
    EXPECT_EQ(driver.purge(stranger, 3), FtInvalidHandle);
    EXPECT_EQ(driver.getBitMode(stranger, byte), FtInvalidHandle);
    EXPECT_EQ(driver.setBitMode(stranger, 0xF5, 0x20), FtInvalidHandle);
}
