#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace kuvot::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes RandomBytes(unsigned seed, std::size_t size)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

// The sensor's application area after flashing `bytes` at `address` into
// erased flash, as far as they fall into it.
inline Bytes FlashedImage(std::uint32_t address, const Bytes& bytes, std::size_t applicationBytes = 0x3A00)
{
    Bytes flash(applicationBytes, 0xFF);
    for (std::size_t i = 0; i < bytes.size() && address + i < applicationBytes; ++i)
        flash[address + i] = bytes[i];
    return flash;
}

// One Intel HEX data record with its line end.
inline std::string HexRecord(std::uint16_t address, const Bytes& data)
{
    Bytes record{static_cast<std::uint8_t>(data.size()), static_cast<std::uint8_t>(address >> 8),
                 static_cast<std::uint8_t>(address), 0x00};
    record.insert(record.end(), data.begin(), data.end());
    std::uint8_t sum = 0;
    for (std::uint8_t b : record)
        sum = static_cast<std::uint8_t>(sum + b);
    record.push_back(static_cast<std::uint8_t>(-sum));
    std::string line = ":";
    for (std::uint8_t b : record) {
        static const char digits[] = "0123456789ABCDEF";
        line += digits[b >> 4];
        line += digits[b & 15];
    }
    return line + "\n";
}
inline const std::string kEndOfFileRecord = ":00000001FF\n";

// A folder of firmware files for one test, made by the standard tools or by
// hand, removed afterwards.
class FirmwareFiles {
public:
    FirmwareFiles() : dir_(std::filesystem::temp_directory_path() / ("kuvot-firmware-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(dir_);
    }
    ~FirmwareFiles() { std::filesystem::remove_all(dir_); }

    std::filesystem::path path(const std::string& name) const { return dir_ / name; }
    QString qpath(const std::string& name) const { return QString::fromStdString(path(name).string()); }

    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    // `bytes` at `address` as an Intel HEX file, written by srec_cat in
    // records of `recordSize` bytes.
    QString srecCat(const std::string& name, std::uint32_t address, const Bytes& bytes, int recordSize = 16) const
    {
        writeBinary(bytes);
        run("srec_cat data.bin -binary -offset " + std::to_string(address) + " -o '" + name
            + "' -intel -Output_Block_Size " + std::to_string(recordSize));
        return qpath(name);
    }

    // `bytes` from address 0 as an Intel HEX file, written by objcopy (CR LF).
    QString objcopy(const std::string& name, const Bytes& bytes) const
    {
        writeBinary(bytes);
        run("objcopy -I binary -O ihex data.bin '" + name + "'");
        return qpath(name);
    }

private:
    void writeBinary(const Bytes& bytes) const
    {
        std::ofstream(path("data.bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void run(const std::string& tool) const
    {
        const std::string command = "cd '" + dir_.string() + "' && " + tool + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::filesystem::path dir_;
};

} // namespace kuvot::test
