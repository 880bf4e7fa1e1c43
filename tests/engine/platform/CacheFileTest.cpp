// Kept files: a payload comes back exactly as written for its kind and key,
// and a file that is another's, or not exactly as written, gives nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/CacheFile.h"
#include "tests/support/Process.h"

namespace stackshot::test {
using namespace engine::platform;
namespace {

constexpr CacheKind kKind = {'T', 'E', 'S', 'T', 'K', 'I', 'N', 'D'};
constexpr uint64_t kKey = 0x1234'5678'9abc'def0ull;

// A repeatable pattern in which neighbouring bytes differ: 3, 10, 17 and so on, wrapping after 255
// at index 36 to 6 at index 37.
std::vector<uint8_t> Payload(size_t size) {
    std::vector<uint8_t> p(size);
    for (size_t i = 0; i < size; ++i) p[i] = static_cast<uint8_t>(i * 7 + 3);
    return p;
}

struct CacheFileTest : ::testing::Test {
    std::string dir = test::MakeTempDir("cache-file");
    // Built from dir, so it must be declared after it. The "deeper" folder does not exist yet, and
    // writing has to create it.
    std::string path = dir + "/deeper/kept.bin";
};

TEST_F(CacheFileTest, APayloadComesBackAsWrittenForItsKindAndKey) {
    // Covers no payload, sizes that are not a multiple of 8, and a whole number of words. Each
    // write replaces the file of the size before.
    for (const size_t size : {0u, 5u, 37u, 4096u}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(WriteCacheFile(path, kKind, kKey, Payload(size)));
        const auto read = ReadCacheFile(path, kKind, kKey);
        // For size 0 this tells an empty payload that was found from nothing found.
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read == Payload(size));
    }
    // The file still holds the intact 4096 byte payload, so the key alone causes the refusal.
    EXPECT_FALSE(ReadCacheFile(path, kKind, kKey + 1)) << "made from other inputs";
    EXPECT_FALSE(ReadCacheFile(path, {'O', 'T', 'H', 'E', 'R', 'K', 'I', 'N'}, kKey)) << "another kind of file";
    EXPECT_FALSE(ReadCacheFile(dir + "/missing.bin", kKind, kKey));
}

TEST_F(CacheFileTest, AFileNotExactlyAsWrittenGivesNothing) {
    ASSERT_TRUE(WriteCacheFile(path, kKind, kKey, Payload(100)));
    const std::string bytes = test::ReadFile(path);
    // The offsets used below rest on this layout: the length at 16, the payload from 24 and the
    // digest in the last 8 of 132 bytes.
    ASSERT_EQ(bytes.size(), 24u + 100u + 8u);  // header, payload, digest
    // Returns a copy with one bit changed and the size unchanged, so the size alone cannot give
    // the damage away.
    const auto flipped = [&](size_t at) {
        std::string b = bytes;
        b[at] = static_cast<char>(b[at] ^ 0x10);
        return b;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"cut short by a byte", bytes.substr(0, bytes.size() - 1)},
        {"one byte longer", bytes + "x"},
        {"the first payload byte changed", flipped(24)},
        {"a payload byte in the last, partial word changed", flipped(24 + 99)},
        {"the length changed", flipped(16)},
        {"the digest changed", flipped(bytes.size() - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteFile(path, c.text);
        EXPECT_FALSE(ReadCacheFile(path, kKind, kKey));
    }
}

TEST_F(CacheFileTest, AFileThatCannotBeWrittenOnlyReturnsFalse) {
    test::WriteFile(dir + "/file", "");
    EXPECT_FALSE(WriteCacheFile(dir + "/file/kept.bin", kKind, kKey, Payload(10)));  // under a file: no folder
    // A folder that is not empty cannot be replaced by a file, so the write must fail at its
    // destination.
    std::filesystem::create_directories(dir + "/taken.bin/inside");                  // a folder where the file goes
    EXPECT_FALSE(WriteCacheFile(dir + "/taken.bin", kKind, kKey, Payload(10)));
    // Looks at the top folder, where the second write was aimed; a failed write must clean up its
    // partial file.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_NE(entry.path().extension(), ".part") << "left behind: " << entry.path();
}

TEST(CacheDigest, EveryChangedBitAndEveryAddedZeroChangesTheDigest) {
    // 45 bytes are five words of 8 and 5 bytes over, so the flips also reach the partial last
    // word.
    const std::vector<uint8_t> bytes = Payload(45);
    const uint64_t digest = Digest(bytes);
    for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        std::vector<uint8_t> changed = bytes;
        // Bit 13, for example, is in byte 1 under the mask 1 << 5.
        changed[bit / 8] = static_cast<uint8_t>(changed[bit / 8] ^ (1u << (bit % 8)));
        EXPECT_NE(Digest(changed), digest) << "bit " << bit;
    }
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);  // the last word is zero-filled: the length tells them apart
    EXPECT_NE(Digest(longer), digest);
    EXPECT_NE(Digest(bytes, 1), digest) << "the seed counts";
}

}  // namespace
}  // namespace stackshot::test
