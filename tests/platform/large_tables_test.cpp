#include "platform/large_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

TEST(GrandesTables, ATableIsResizedToZerosWhateverItHeldBefore) {
    // Smaller than one 2 MB block, and large enough to span several.
    const size_t tailles[] = {3, size_t(3) << 20};
    for (const size_t n : tailles) {
        std::vector<float> table(n + 5, 7.0f);
        qb::DimensionnerGrandeTable(table, n);
        ASSERT_EQ(table.size(), n);
        EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](float v) { return v == 0.0f; })) << n;
        table.back() = 1.0f;  // the storage is writable to its end
        EXPECT_EQ(table.back(), 1.0f);
    }
    std::vector<uint8_t> vide(10, 1);
    qb::DimensionnerGrandeTable(vide, 0);
    EXPECT_TRUE(vide.empty());
}

} // namespace
