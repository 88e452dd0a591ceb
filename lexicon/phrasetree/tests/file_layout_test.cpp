// The bytes of a tiny store, computed by hand, pin the file layouts: node
// order (the child under the largest key first), patched child offsets,
// candidate lists, the index with and without header, and vocabularies
// written from the highest id down.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace lexicon::testing {
namespace {

// Source ids a0 b1 d2 c3 e4; target ids x0 y1.
const char* const kInput =
    "a b d ||| x ||| 1\n"
    "a c e ||| y x ||| 0.5 2\n";

class Bytes {
public:
    Bytes& u32(std::uint32_t v) { return raw(&v, 4); }
    Bytes& i64(std::int64_t v) { return raw(&v, 8); }
    Bytes& f32(float v) { return raw(&v, 4); }
    // K keys, D data offsets, K child offsets.
    Bytes& node(std::initializer_list<std::uint32_t> keys, std::initializer_list<std::int64_t> data,
                std::initializer_list<std::int64_t> children) {
        u32(static_cast<std::uint32_t>(keys.size()));
        for (auto k : keys) u32(k);
        u32(static_cast<std::uint32_t>(data.size()));
        for (auto d : data) i64(d);
        for (auto c : children) i64(c);
        return *this;
    }
    std::string str() const { return bytes_; }

private:
    Bytes& raw(const void* value, std::size_t size) {  // the test host is little-endian
        bytes_.append(static_cast<const char*>(value), size);
        return *this;
    }
    std::string bytes_;
};

std::string expectedTree() {
    // root a @0 (28 bytes), node {b,c} @28 (48 bytes), then the child of c
    // (the larger key) @76, then the child of b @104.
    return Bytes()
        .node({0}, {-1}, {28})
        .node({1, 3}, {-1, -1}, {104, 76})
        .node({4}, {20}, {0})
        .node({2}, {0}, {0})
        .str();
}

std::string expectedTargets() {
    return Bytes()
        .u32(1).u32(1).u32(0).u32(1).f32(1.0f)                              // a b d @0 (20 bytes)
        .u32(1).u32(2).u32(1).u32(0).u32(2).f32(0.5f).f32(2.0f)             // a c e @20
        .str();
}

TEST(FileLayout, DictionaryStoreBytes) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store, kInput)) << diagnostics.text();
    EXPECT_EQ(fileBytes(folder.file("ptntree.dat")), expectedTree());
    EXPECT_EQ(fileBytes(folder.file("spl.dat")), expectedTargets());
    EXPECT_EQ(fileBytes(folder.file("ptnidx.dat")), Bytes().u32(1).i64(0).str());
    EXPECT_EQ(fileBytes(folder.file("ptnvoc.dat")), "4 e\n3 c\n2 d\n1 b\n0 a\n");
    EXPECT_EQ(fileBytes(folder.file("splvoc.dat")), "1 y\n0 x\n");
}

TEST(FileLayout, PhraseTableIndexHasLineCountAndMeanLength) {
    ScratchFolder folder;
    PhraseDictionaryTree store(StoreVariant::PhraseTable, folder.path());
    ASSERT_TRUE(build(store, kInput));
    EXPECT_EQ(fileBytes(folder.file("srcidx.dat")), Bytes().u32(2).f32(3.0f).u32(1).i64(0).str());
    EXPECT_EQ(fileBytes(folder.file("srctree.dat")), expectedTree());
    EXPECT_EQ(fileBytes(folder.file("tgt.dat")), expectedTargets());
    EXPECT_EQ(fileBytes(folder.file("srcvoc.dat")), "4 e\n3 c\n2 d\n1 b\n0 a\n");
    EXPECT_EQ(fileBytes(folder.file("tgtvoc.dat")), "1 y\n0 x\n");
}

TEST(FileLayout, IndexEntriesOfLaterTreesAndUnusedWords) {
    // Source ids p0 q1 r2; first words p and r, so q's entry is -1.
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store, "p q ||| x ||| 1\nr ||| x ||| 1\n"));
    EXPECT_EQ(fileBytes(folder.file("ptnidx.dat")), Bytes().u32(3).i64(0).i64(-1).i64(56).str());
    EXPECT_EQ(fileBytes(folder.file("ptntree.dat")),
              Bytes().node({0}, {-1}, {28}).node({1}, {0}, {0}).node({2}, {20}, {0}).str());
}

}  // namespace
}  // namespace lexicon::testing
