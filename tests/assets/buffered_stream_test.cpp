// The read window: which reads reach the inner stream, and where refills start.

#include <gtest/gtest.h>

#include "assets/buffered_stream.h"
#include "temp_folder.h"

namespace {

using assets::TBufferedStream;
using hmtest::CountingStream;

// 20000 sample bytes behind a CountingStream, which records the size of each inner read and counts
// seeks, wrapped with a window of `size`. `stream` is null if the factory hands back anything but
// a TBufferedStream.
struct Window {
    std::vector<uint8_t> bytes = hmtest::sampleBytes(20000, 4);
    std::shared_ptr<CountingStream> inner = std::make_shared<CountingStream>(bytes);
    std::shared_ptr<TBufferedStream> stream;

    explicit Window(int size = 4096)
        : stream(std::dynamic_pointer_cast<TBufferedStream>(assets::createBufferedStream(inner, size))) {}

    std::vector<uint8_t> read(int64_t count) {
        std::vector<uint8_t> out(static_cast<size_t>(count));
        // Read returns how many bytes it delivered, and the vector is cut to that, so a short read
        // near the end shows as a shorter result.
        out.resize(static_cast<size_t>(stream->Read(out.data(), count)));
        return out;
    }
    std::vector<uint8_t> expected(size_t from, size_t count) const {
        // The slice is cut to the bytes that exist, so expected(19990, 100) is the last 10 bytes.
        count = std::min(count, bytes.size() - std::min(from, bytes.size()));
        return {bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(from + count)};
    }
};

TEST(BufferedStream, LargeReadGoesStraightToTheDestinationAndTheRestThroughTheWindow) {
    Window w;
    ASSERT_NE(w.stream, nullptr);
    EXPECT_EQ(w.read(10000), w.expected(0, 10000));
    // Two whole windows straight into the destination, then one refill for the last 1808.
    EXPECT_EQ(w.inner->reads, (std::vector<int64_t>{4096, 4096, 4096}));
    EXPECT_EQ(w.stream->Pos(), 10000);
    // The third inner read refilled the window where the direct reads stopped, so it covers
    // 8192..12288.
    EXPECT_EQ(w.stream->start_, 8192);
    EXPECT_EQ(w.stream->end_, 12288);

    // The refilled window serves what follows.
    EXPECT_EQ(w.read(2288), w.expected(10000, 2288));
    // 10000 + 2288 reaches exactly the window end 12288, so no fourth inner read was needed.
    EXPECT_EQ(w.inner->reads.size(), 3u);
}

TEST(BufferedStream, SmallReadsAreServedFromOneRefill) {
    Window w;
    // Forty reads of 100 cover 0..4000, all inside the first 4096-byte window.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(w.read(100), w.expected(i * 100, 100));
    EXPECT_EQ(w.inner->reads, (std::vector<int64_t>{4096}));
    // A read that straddles the window's end takes the rest of the window first.
    EXPECT_EQ(w.read(200), w.expected(4000, 200));
    EXPECT_EQ(w.inner->reads, (std::vector<int64_t>{4096, 4096}));
    // The refill starts at the old window end 4096, not at the read's start 4000.
    EXPECT_EQ(w.stream->start_, 4096);
}

TEST(BufferedStream, ReadingPastTheEndReturnsWhatIsLeft) {
    Window w;
    // Asking for 30000 returns just the 20000 that exist; after that a read returns nothing.
    EXPECT_EQ(w.read(30000), w.bytes);
    EXPECT_EQ(w.read(10).size(), 0u);
    EXPECT_EQ(w.stream->Pos(), 20000);
    w.stream->Seek(19990);
    EXPECT_EQ(w.read(100), w.expected(19990, 10));
}

TEST(BufferedStream, SeekInsideTheWindowOrToItsEndTouchesNothing) {
    Window w;
    w.read(10);  // window 0..4096
    const auto readsBefore = w.inner->reads.size();
    const int seeksBefore = w.inner->seeks;
    // The window end 4096 counts as inside: none of these seeks reaches the inner stream.
    for (int64_t target : {0, 4095, 2000, 4096}) {
        EXPECT_EQ(w.stream->Seek(target), target);
    }
    EXPECT_EQ(w.inner->reads.size(), readsBefore);
    EXPECT_EQ(w.inner->seeks, seeksBefore);
    w.stream->Seek(1000);
    // 1000..4000 lies in the window already filled, so no inner read follows.
    EXPECT_EQ(w.read(3000), w.expected(1000, 3000));
    EXPECT_EQ(w.inner->reads.size(), readsBefore);
}

// A refill keeps two thirds of the window before a backward target and one third
// before a forward one.
TEST(BufferedStream, RefillsPlaceTheTargetInsideTheWindow) {
    struct Case {
        int64_t target;
        int64_t start;
    };
    // The cases run in order on one stream, each from the window the one before left. 1365 and
    // 2730 are 4096/3 and 2*4096/3 rounded down. 14000 lies in the 13635..17731 window of the
    // 15000 case, so nothing moves. 1000-2730 would be negative and stops at 0. At 19999 the end
    // stops at 20000.
    const Case cases[] = {
        {15000, 15000 - 1365},  // forward: a third of 4096 before the target
        {14000, 14000},         // inside the new window: nothing moves
        {10000, 10000 - 2730},  // backward: two thirds before the target
        {1000, 0},              // backward, never before the start
        {19999, 19999 - 1365},
    };
    Window w;
    w.read(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const int64_t oldStart = w.stream->start_;
        w.stream->Seek(c.target);
        EXPECT_EQ(w.stream->start_, c.target == 14000 ? oldStart : c.start);
        EXPECT_EQ(w.stream->end_, std::min<int64_t>(w.stream->start_ + 4096, 20000));
        EXPECT_EQ(w.read(1), w.expected(static_cast<size_t>(c.target), 1));
    }
}

TEST(BufferedStream, WindowStartsAtTheInnerStreamsPosition) {
    auto inner = std::make_shared<CountingStream>(hmtest::sampleBytes(5000, 5));
    const auto bytes = hmtest::sampleBytes(5000, 5);
    inner->Seek(300);
    platform::StreamPtr stream = assets::createBufferedStream(inner);
    // The window begins at the inner stream's position, so Pos reports 300 before anything is
    // read.
    EXPECT_EQ(stream->Pos(), 300);
    uint8_t byte = 0;
    ASSERT_EQ(stream->Read(&byte, 1), 1);
    EXPECT_EQ(byte, bytes[300]);

    // Back to 0 before anything was read: the inner stream must follow.
    auto fresh = std::make_shared<CountingStream>(bytes);
    fresh->Seek(300);
    platform::StreamPtr second = assets::createBufferedStream(fresh);
    EXPECT_EQ(second->Seek(0), 0);
    ASSERT_EQ(second->Read(&byte, 1), 1);
    EXPECT_EQ(byte, bytes[0]);
}

TEST(BufferedStream, WrappingABufferedStreamReturnsIt) {
    Window w;
    // A stream that is buffered already comes back as it is, whatever window size is asked; null
    // gives null.
    EXPECT_EQ(assets::createBufferedStream(w.stream), w.stream);
    EXPECT_EQ(assets::createBufferedStream(w.stream, 65536), w.stream);
    EXPECT_EQ(assets::createBufferedStream(nullptr), nullptr);
}

TEST(BufferedStream, WindowSizeAndBiases) {
    struct Case {
        int asked;
        size_t size;
        int64_t bias1, bias2;
    };
    // Windows are at least 1024 bytes, so 512 and 1 both give 1024. bias1 and bias2 are two thirds
    // and one third of the size, rounded down: 10000 gives 6666 and 3333.
    const Case cases[] = {{512, 1024, 682, 341}, {1, 1024, 682, 341}, {4096, 4096, 2730, 1365},
                          {10000, 10000, 6666, 3333}};
    for (const Case& c : cases) {
        Window w(c.asked);
        EXPECT_EQ(w.stream->buf.size(), c.size) << c.asked;
        EXPECT_EQ(w.stream->bias1, c.bias1) << c.asked;
        EXPECT_EQ(w.stream->bias2, c.bias2) << c.asked;
    }
    Window small(512);
    small.read(10);
    EXPECT_EQ(small.inner->reads, (std::vector<int64_t>{1024}));
}

TEST(BufferedStream, ForwardsSizeAndCloseAndRefusesWrites) {
    Window w;
    // Size and Close are passed to the inner stream; Write always throws runtime_error.
    EXPECT_EQ(w.stream->Size(), 20000);
    w.stream->Close();
    EXPECT_TRUE(w.inner->closed);
    const char byte = 'x';
    EXPECT_THROW(w.stream->Write(&byte, 1), std::runtime_error);
}

}  // namespace
