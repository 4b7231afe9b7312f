#include <tavernwick/common/Resample.h>

#include <QProgressBar>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The mean of a bilinear surface over a rectangle is a mean down followed by a mean across, so each axis gets
// its weights once and the pixels only need weighted sums. Those are taken in whole numbers, on the four
// bytes of a pixel at once. The weights of each new pixel add up to exactly one, so a plain area stays plain,
// and each lies within a 16,000th of its share; a mean that lies a hair from a half may round the other way.

// Qt's own fills leave the wide vector registers in use, after which some processors run narrow vector code
// at a fifth of its speed. So the loops come in both widths, and the loader picks one.
#if defined(__x86_64__) && defined(__GLIBC__)
#define WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_VECTORS
#endif

namespace tavernwick {

namespace {

constexpr int Channels = sizeof(QRgb);

/// The weights of an axis add up to this.
constexpr int WeightBits = 14;
/// The fraction that a mean down keeps for the mean across.
constexpr int ColumnBits = 7;
constexpr int ResultBits = WeightBits + ColumnBits;

/// The pixels of both bitmaps, by row. Taken once, so that the bands below touch neither bitmap itself.
struct TRows {
    TRows(const TBitmap& source, TBitmap& result) : SourceWidth(source.Width())
    {
        const auto* from = reinterpret_cast<const quint8*>(source.ScanLine(0).data());
        Source.resize(source.Height());
        for (int row = 0; row < source.Height(); ++row)
            Source[row] = from + row * source.Image().bytesPerLine();
        auto* to = reinterpret_cast<quint8*>(result.ScanLine(0).data());
        Result.resize(result.Height());
        for (int row = 0; row < result.Height(); ++row)
            Result[row] = to + row * result.Image().bytesPerLine();
    }

    int SourceHeight() const { return int(Source.size()); }

    int SourceWidth;
    std::vector<const quint8*> Source;
    std::vector<quint8*> Result;
};

/// A run of the items of a stage, from First up to End: of the new pixels to weigh, or of the rows to make.
struct TBand {
    int First;
    int End;
};

using RowNotice = std::function<void(int row)>;
using BandWork = std::function<void(TBand)>;

/// Work on Count items, which threads take Each at a time.
struct TStage {
    int Count = 0;
    int Each = 1;
    BandWork Work;

    /// Does every item in one go.
    void RunAll() const
    {
        if (Count)
            Work({0, Count});
    }
};

/// Threads of the library's own, so that painting never waits for what the application runs on Qt's pool.
/// The pool lives as long as the process, which need not wait for its idle threads when it ends.
QThreadPool& Helpers()
{
    static QThreadPool* const pool = [] {
        auto* helpers = new QThreadPool;
        helpers->setMaxThreadCount(std::max(QThread::idealThreadCount() - 1, 1));
        return helpers;
    }();
    return *pool;
}

/// Spins until done() or the time is up, and returns whether done() came first.
template <typename Done>
bool SpinUntil(const Done& done, std::chrono::steady_clock::time_point until)
{
    for (int round = 1; !done(); ++round) {
#if defined(__x86_64__)
        _mm_pause();
#endif
        if (round % 64 == 0 && std::chrono::steady_clock::now() > until)
            return false;
    }
    return true;
}

/// Spins while waiting is short, then sleeps until woken.
template <typename T>
void AwaitChange(const std::atomic<T>& value, T old, std::chrono::microseconds spin)
{
    if (!SpinUntil([&] { return value != old; }, std::chrono::steady_clock::now() + spin))
        value.wait(old);
}

/// The weights of a resampling, then its rows, which the calling thread and the helpers take in turns, a few
/// at a time; a thread goes on to the rows once every weight is there. The caller takes its share like any
/// helper, so it waits at most for work that a helper is doing, never for a helper to start: a result is
/// never later than the caller alone would have made it.
class TShares
{
public:
    TShares(TStage weighing, TStage rows) : m_stages{Stage(std::move(weighing)), Stage(std::move(rows))} {}

    /// Works until nothing is left to take, and then, if asked, until every row is made. Returns whether it
    /// did any work.
    bool Take(bool awaitAll = false)
    {
        bool worked = false;
        for (Stage& stage : m_stages) {
            for (int first; (first = stage.Next.fetch_add(stage.Plan.Each)) < stage.Plan.Count;) {
                const int end = std::min(first + stage.Plan.Each, stage.Plan.Count);
                try {
                    if (!m_failed)
                        stage.Plan.Work({first, end});
                } catch (...) {
                    const std::lock_guard lock(m_lock);
                    if (!m_failure)
                        m_failure = std::current_exception();
                    m_failed = true;
                }
                worked = true;
                if (stage.Done.fetch_add(end - first) + (end - first) == stage.Plan.Count)
                    stage.Done.notify_all();
            }
            // What another thread still weighs takes no longer than a few pixels.
            if (&stage == &m_stages.back() && !awaitAll)
                break;
            for (int done; (done = stage.Done) != stage.Plan.Count;)
                AwaitChange(stage.Done, done, std::chrono::microseconds(200));
        }
        return worked;
    }

    /// Whether rows are left that no thread has taken yet.
    bool Left() const { return m_stages[1].Next < m_stages[1].Plan.Count; }

    /// Throws what a thread met.
    void Rethrow()
    {
        const std::lock_guard lock(m_lock);
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    struct Stage {
        explicit Stage(TStage plan) : Plan(std::move(plan)) {}

        const TStage Plan;
        std::atomic<int> Next = 0;
        std::atomic<int> Done = 0;
    };

    std::array<Stage, 2> m_stages;
    std::atomic<bool> m_failed = false;
    std::mutex m_lock;
    std::exception_ptr m_failure;
};

/// About this many weighted sums make a thread worth its start.
constexpr qsizetype SumsPerThread = 1 << 16;

/// The resampling that the helpers work on now, so that one that has just finished another can join in.
struct TBoard {
    std::mutex Lock;
    std::shared_ptr<TShares> Shares;
    std::atomic<unsigned> Posted = 0;
    /// Helpers that wait for the next resampling.
    std::atomic<int> Waiting = 0;
};

TBoard& Board()
{
    static TBoard* const board = new TBoard;
    return *board;
}

/// Waking a thread of the pool takes longer than many a resampling, and a form that repaints resamples one
/// bitmap after another, so a helper that has worked stays a moment for the next before it sleeps.
void Linger()
{
    constexpr auto Moment = std::chrono::microseconds(100);
    TBoard& board = Board();
    unsigned seen = board.Posted;
    ++board.Waiting;
    for (auto until = std::chrono::steady_clock::now() + Moment;;) {
        if (!SpinUntil([&] { return board.Posted != seen; }, until)) {
            --board.Waiting;
            return;
        }
        seen = board.Posted;
        std::shared_ptr<TShares> shares;
        {
            const std::lock_guard lock(board.Lock);
            shares = board.Shares;
        }
        // While rows are left, their caller waits for them, and what the work refers to lives.
        if (shares && shares->Left()) {
            --board.Waiting;
            shares->Take();
            ++board.Waiting;
            until = std::chrono::steady_clock::now() + Moment;
        }
    }
}

/// Each helper that starts calls up to two more, so that the caller, which would otherwise wake every helper
/// in turn before it did any work of its own, wakes one. A helper that memory runs out to call is done
/// without: its rows fall to the threads at work, the caller among them. Were that thrown, the caller would
/// leave while helpers that joined from the board still worked on its rows, and a helper would end the
/// process.
void StartHelpers(const std::shared_ptr<TShares>& shares, int first, int end)
{
    if (first >= end || !shares->Left())
        return;
    const int middle = first + 1 + (end - first - 1) / 2;
    try {
        Helpers().start([shares, first, middle, end] {
            StartHelpers(shares, first + 1, middle);
            StartHelpers(shares, middle, end);
            if (shares->Take())
                Linger();
        });
    } catch (const std::bad_alloc&) {
    }
}

/// Weighs, then makes the rows, on as many threads as the sums are worth.
void InBands(TStage weighing, TStage rows, qsizetype sums)
{
    const int threads = int(
        std::clamp<qsizetype>(sums / SumsPerThread, 1, std::min(Helpers().maxThreadCount() + 1, rows.Count)));
    if (threads == 1) {
        weighing.RunAll();
        return rows.RunAll();
    }

    // Smaller shares even out threads that start late or run slower.
    weighing.Each = std::max(weighing.Count / (threads * 4), 32);
    rows.Each = std::max(rows.Count / (threads * 4), 1);
    const auto shares = std::make_shared<TShares>(std::move(weighing), std::move(rows));
    TBoard& board = Board();
    {
        const std::lock_guard lock(board.Lock);
        board.Shares = shares;
    }
    ++board.Posted;
    const auto unpost = qScopeGuard([&] {
        const std::lock_guard lock(board.Lock);
        if (board.Shares == shares)
            board.Shares.reset();
    });
    // A helper may start late, when a thread of the pool comes free: if the last row has been taken by then,
    // it finds nothing to do and calls no more, and touches only the shares, as the work that they refer to
    // is gone.
    StartHelpers(shares, std::min(board.Waiting.load(), threads - 1) + 1, threads);
    shares->Take(true);
    shares->Rethrow();
}

/// What each new pixel takes from the source along one axis: Taps weights, from source pixel First on.
struct TAxis {
    int Taps = 0;
    std::vector<int> First;
    std::vector<quint32> Weights;
    /// The same weights two by two, the first in the low half, with 0 after the last.
    std::vector<quint32> Pairs;

    int PairCount() const { return (Taps + 1) / 2; }
};

/// The area under the bilinear hat of a pixel, one wide on either side of its centre, up to x from there.
double HatUpTo(double x)
{
    if (x <= -1)
        return 0;
    if (x <= 0)
        return (x + 1) * (x + 1) / 2;
    if (x < 1)
        return 1 - (1 - x) * (1 - x) / 2;
    return 1;
}

TAxis SizeAxis(int sourceLength, int length)
{
    TAxis axis;
    // The most source pixels that a new pixel takes.
    axis.Taps = std::min(int(std::ceil(double(sourceLength) / length)) + 2, sourceLength);
    axis.First.resize(length);
    axis.Weights.resize(size_t(length) * axis.Taps);
    axis.Pairs.resize(size_t(length) * axis.PairCount());
    return axis;
}

/// Fills in the weights of some new pixels of an axis.
void WeighAxis(TAxis& axis, int sourceLength, TBand pixels)
{
    const double scale = double(sourceLength) / axis.First.size();
    // Source pixels have their centres at whole numbers. The end of a footprint stops just short of the next.
    const double footprint = scale - 0.000001;
    // The hats add up to one everywhere, those beyond an end being folded onto the pixel there, so the shares
    // of a new pixel add up to its footprint.
    const double step = (1 << WeightBits) / footprint;
    std::vector<double> areas(axis.Taps);
    for (int index = pixels.First; index < pixels.End; ++index) {
        const double start = index * scale - 0.5;
        const double end = start + footprint;
        const int from = int(std::floor(start));
        const int first = std::clamp(from, 0, sourceLength - axis.Taps);
        axis.First[index] = first;
        std::ranges::fill(areas, 0.0);
        for (int pixel = from; pixel <= int(std::floor(end)) + 1; ++pixel)
            areas[std::clamp(pixel, 0, sourceLength - 1) - first] +=
                HatUpTo(end - pixel) - HatUpTo(start - pixel);
        // Rounded as running sums, the weights add up to one exactly, so that a plain area keeps its colour,
        // and none is more than a step off.
        quint32* const weights = &axis.Weights[size_t(index) * axis.Taps];
        double sum = 0;
        quint32 given = 0;
        for (int tap = 0; tap < axis.Taps; ++tap) {
            sum += areas[tap] * step;
            const quint32 reached =
                tap + 1 < axis.Taps ? std::min(quint32(sum + 0.5), 1u << WeightBits) : 1 << WeightBits;
            weights[tap] = reached - given;
            given = reached;
        }
        quint32* const pairs = &axis.Pairs[size_t(index) * axis.PairCount()];
        for (int tap = 0; tap < axis.Taps; tap += 2)
            pairs[tap / 2] = weights[tap] | (tap + 1 < axis.Taps ? weights[tap + 1] << 16 : 0);
    }
}

constexpr int DownShift = WeightBits - ColumnBits;

/// The mean down of the source rows under a new row, for each byte of a source row from the i-th on, with
/// ColumnBits of fraction.
[[gnu::always_inline]] inline void SumDown(const TRows& rows, const TAxis& axis, int row,
                                           std::span<quint16> columns, size_t i = 0)
{
    const int taps = axis.Taps;
    const quint8* const* const sources = &rows.Source[axis.First[row]];
    const quint32* const weights = &axis.Weights[size_t(row) * taps];
    for (; i < columns.size(); ++i) {
        quint32 sum = 1 << (DownShift - 1);
        for (int tap = 0; tap < taps; ++tap)
            sum += weights[tap] * sources[tap][i];
        columns[i] = quint16(sum >> DownShift);
    }
}

/// The mean across of the columns for each new pixel of a row, as bytes. The columns end with a pixel to
/// spare.
template <int Pairs>
[[gnu::always_inline]] inline void SumAcross(const quint16* columns, const TAxis& axis, quint8* bytes)
{
    const int count = Pairs ? Pairs : axis.PairCount();
    const quint32* pair = axis.Pairs.data();
    for (const int first : axis.First) {
        const quint16* pixel = columns + size_t(first) * Channels;
        quint32 value = 0xFF000000;
#if defined(__SSE2__)
        // Two neighbours at a time, their channels side by side, so that one instruction weighs both.
        __m128i sum = _mm_set1_epi32(1 << (ResultBits - 1));
        for (int i = 0; i < count; ++i, pixel += 2 * Channels) {
            const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
            const __m128i sideBySide = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(sideBySide, _mm_set1_epi32(int(pair[i]))));
        }
        sum = _mm_srli_epi32(sum, ResultBits);
        sum = _mm_packs_epi32(sum, sum);
        value |= quint32(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
        std::array<quint32, Channels> sum;
        sum.fill(1 << (ResultBits - 1));
        for (int i = 0; i < count; ++i, pixel += 2 * Channels) {
            for (int channel = 0; channel < Channels; ++channel)
                sum[channel] +=
                    (pair[i] & 0xFFFF) * pixel[channel] + (pair[i] >> 16) * pixel[Channels + channel];
        }
        for (int channel = 0; channel < Channels - 1; ++channel)
            value |= (sum[channel] >> ResultBits) << (8 * channel);
#endif
        pair += count;
        std::memcpy(bytes, &value, sizeof value);
        bytes += sizeof value;
    }
}

/// The weights of both axes; where they are alike, the weights across serve for down too.
struct TScaling {
    TScaling(QSize source, QSize result)
        : SourceSize(source), Alike(source.width() == source.height() && result.width() == result.height()),
          Across(SizeAxis(source.width(), result.width())),
          OwnDown(Alike ? TAxis() : SizeAxis(source.height(), result.height()))
    {
    }

    const TAxis& Down() const { return Alike ? Across : OwnDown; }

    /// The new pixels to weigh, those across first.
    int ToWeigh() const { return int(Across.First.size() + OwnDown.First.size()); }

    void Weigh(TBand pixels)
    {
        const int width = int(Across.First.size());
        if (pixels.First < width)
            WeighAxis(Across, SourceSize.width(), {pixels.First, std::min(pixels.End, width)});
        if (pixels.End > width)
            WeighAxis(OwnDown, SourceSize.height(), {std::max(pixels.First - width, 0), pixels.End - width});
    }

    const QSize SourceSize;
    const bool Alike;
    TAxis Across;
    TAxis OwnDown;
};

/// The sums of a band are its own.
template <int Pairs>
[[gnu::always_inline]] inline void ScaleRows(const TRows& rows, const TScaling& scaling, TBand band,
                                             const RowNotice& startingRow)
{
    const size_t length = size_t(rows.SourceWidth) * Channels;
    std::vector<quint16> columns(length + Channels);
    for (int row = band.First; row < band.End; ++row) {
        startingRow(row);
        SumDown(rows, scaling.Down(), row, std::span(columns).first(length));
        SumAcross<Pairs>(columns.data(), scaling.Across, rows.Result[row]);
    }
}

#if defined(__x86_64__)
#define AVX2 __attribute__((target("avx2")))

/// How far ahead in a source row the bytes are asked for: each row starts a page of its own, where the
/// processor would not guess.
constexpr size_t Ahead = 512;

/// SumDown for the bytes that fill whole 32-byte registers, for one new row, or for two that take most of
/// their source rows from the same Count, which are then read once for both. Each new row has its weights of
/// those source rows in pairs. Returns how many bytes it did. Two source rows at a time, each byte beside the
/// one below it, so that one instruction weighs both.
template <int Rows>
AVX2 size_t SumDownWide(const quint8* const* sources, int count, std::array<const quint32*, Rows> pairs,
                        std::array<quint16*, Rows> columns, size_t length)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i half = _mm256_set1_epi32(1 << (DownShift - 1));
    size_t i = 0;
    for (; i + 32 <= length; i += 32) {
        __m256i sums[Rows][4];
        for (auto& row : sums)
            std::ranges::fill(row, half);
        for (int tap = 0; tap < count; tap += 2) {
            const __m256i upper = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sources[tap] + i));
            const __m256i lower =
                tap + 1 < count ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sources[tap + 1] + i))
                                : zero;
            _mm_prefetch(reinterpret_cast<const char*>(sources[tap] + i + Ahead), _MM_HINT_T0);
            if (tap + 1 < count)
                _mm_prefetch(reinterpret_cast<const char*>(sources[tap + 1] + i + Ahead), _MM_HINT_T0);
            const __m256i low = _mm256_unpacklo_epi8(upper, lower);
            const __m256i high = _mm256_unpackhi_epi8(upper, lower);
            const __m256i wide[] = {_mm256_unpacklo_epi8(low, zero), _mm256_unpackhi_epi8(low, zero),
                                    _mm256_unpacklo_epi8(high, zero), _mm256_unpackhi_epi8(high, zero)};
            for (int row = 0; row < Rows; ++row) {
                const __m256i weights = _mm256_set1_epi32(int(pairs[row][tap / 2]));
                for (int part = 0; part < 4; ++part)
                    sums[row][part] =
                        _mm256_add_epi32(sums[row][part], _mm256_madd_epi16(wide[part], weights));
            }
        }
        for (int row = 0; row < Rows; ++row) {
            for (__m256i& sum : sums[row])
                sum = _mm256_srli_epi32(sum, DownShift);
            // Each half of a register holds its own 16 bytes, so the halves are put back in order.
            const __m256i first = _mm256_packs_epi32(sums[row][0], sums[row][1]);
            const __m256i second = _mm256_packs_epi32(sums[row][2], sums[row][3]);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(columns[row] + i),
                                _mm256_permute2x128_si256(first, second, 0x20));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(columns[row] + i + 16),
                                _mm256_permute2x128_si256(first, second, 0x31));
        }
    }
    return i;
}

/// The means down under two new rows, into upper and lower. Rows that reach down no further than one pixel
/// beyond each other, as when the bitmap grows, read their source rows once for both.
AVX2 void SumDownTwo(const TRows& rows, const TAxis& axis, int row, std::span<quint16> upper,
                     std::span<quint16> lower, std::vector<quint32>& shared)
{
    const int taps = axis.Taps;
    const int first = axis.First[row];
    const int offset = axis.First[row + 1] - first;
    const int count = offset + taps;
    const int pairs = axis.PairCount();
    size_t done = 0;
    if ((count + 1) / 2 <= pairs) {
        // The weights of both new rows over the source rows of either, 0 where a row takes nothing.
        const quint32* const above = &axis.Weights[size_t(row) * taps];
        const quint32* const below = above + taps;
        const auto weight = [&](const quint32* weights, int tap) {
            return tap >= 0 && tap < taps ? weights[tap] : 0;
        };
        shared.resize(2 * size_t(pairs));
        for (int pair = 0; pair < (count + 1) / 2; ++pair) {
            const int tap = 2 * pair;
            shared[pair] = weight(above, tap) | weight(above, tap + 1) << 16;
            shared[pairs + pair] = weight(below, tap - offset) | weight(below, tap + 1 - offset) << 16;
        }
        done = SumDownWide<2>(&rows.Source[first], count, {shared.data(), shared.data() + pairs},
                              {upper.data(), lower.data()}, upper.size());
    } else {
        for (const int which : {row, row + 1}) {
            done = SumDownWide<1>(&rows.Source[axis.First[which]], taps, {&axis.Pairs[size_t(which) * pairs]},
                                  {(which == row ? upper : lower).data()}, upper.size());
        }
    }
    SumDown(rows, axis, row, upper, done);
    SumDown(rows, axis, row + 1, lower, done);
}

/// SumAcross for two rows at once, one in each half of a register, which share the weights.
template <int Pairs>
AVX2 void SumAcrossTwo(const quint16* upper, const quint16* lower, const TAxis& axis, quint8* upperBytes,
                       quint8* lowerBytes)
{
    const int count = Pairs ? Pairs : axis.PairCount();
    const auto load = [](const quint16* pixel) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
    };
    // Each channel of a pixel beside that of the next.
    const __m256i besides = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9,
                                             2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const auto sumsOf = [&](size_t x) AVX2 {
        const quint32* pair = &axis.Pairs[x * count];
        const size_t at = size_t(axis.First[x]) * Channels;
        __m256i sum = _mm256_set1_epi32(1 << (ResultBits - 1));
        for (int i = 0; i < count; ++i) {
            const size_t pixel = at + 2 * Channels * i;
            const __m256i two =
                _mm256_inserti128_si256(_mm256_castsi128_si256(load(upper + pixel)), load(lower + pixel), 1);
            const __m256i sideBySide = _mm256_shuffle_epi8(two, besides);
            sum = _mm256_add_epi32(sum, _mm256_madd_epi16(sideBySide, _mm256_set1_epi32(int(pair[i]))));
        }
        return _mm256_srli_epi32(sum, ResultBits);
    };
    // Four new pixels of each row are packed and stored together, then two, then one.
    const __m256i opaque = _mm256_set1_epi32(int(0xFF000000));
    const size_t width = axis.First.size();
    size_t x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m256i first = _mm256_packs_epi32(sumsOf(x), sumsOf(x + 1));
        const __m256i second = _mm256_packs_epi32(sumsOf(x + 2), sumsOf(x + 3));
        const __m256i bytes = _mm256_or_si256(_mm256_packus_epi16(first, second), opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(upperBytes + x * Channels),
                         _mm256_castsi256_si128(bytes));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lowerBytes + x * Channels),
                         _mm256_extracti128_si256(bytes, 1));
    }
    for (; x + 2 <= width; x += 2) {
        const __m256i sums = _mm256_packs_epi32(sumsOf(x), sumsOf(x + 1));
        const __m256i bytes = _mm256_or_si256(_mm256_packus_epi16(sums, sums), opaque);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(upperBytes + x * Channels),
                         _mm256_castsi256_si128(bytes));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(lowerBytes + x * Channels),
                         _mm256_extracti128_si256(bytes, 1));
    }
    if (x < width) {
        const __m256i sums = _mm256_packs_epi32(sumsOf(x), sumsOf(x));
        const __m256i bytes = _mm256_or_si256(_mm256_packus_epi16(sums, sums), opaque);
        const quint32 above = quint32(_mm256_cvtsi256_si32(bytes));
        const quint32 below = quint32(_mm256_extract_epi32(bytes, 4));
        std::memcpy(upperBytes + x * Channels, &above, sizeof above);
        std::memcpy(lowerBytes + x * Channels, &below, sizeof below);
    }
}

template <int Pairs>
AVX2 void ScaleRowsWide(const TRows& rows, const TScaling& scaling, TBand band, const RowNotice& startingRow)
{
    const size_t length = size_t(rows.SourceWidth) * Channels;
    std::vector<quint16> upper(length + Channels);
    std::vector<quint16> lower(length + Channels);
    std::vector<quint32> shared;
    int row = band.First;
    for (; row + 1 < band.End; row += 2) {
        startingRow(row);
        startingRow(row + 1);
        SumDownTwo(rows, scaling.Down(), row, std::span(upper).first(length), std::span(lower).first(length),
                   shared);
        SumAcrossTwo<Pairs>(upper.data(), lower.data(), scaling.Across, rows.Result[row],
                            rows.Result[row + 1]);
    }
    if (row < band.End)
        ScaleRows<Pairs>(rows, scaling, {row, band.End}, startingRow);
}

AVX2 void ScaleWide(const TRows& rows, const TScaling& scaling, TBand band, const RowNotice& startingRow)
{
    switch (scaling.Across.PairCount()) {
    case 1:
        return ScaleRowsWide<1>(rows, scaling, band, startingRow);
    case 2:
        return ScaleRowsWide<2>(rows, scaling, band, startingRow);
    case 3:
        return ScaleRowsWide<3>(rows, scaling, band, startingRow);
    default:
        return ScaleRowsWide<0>(rows, scaling, band, startingRow);
    }
}
#endif

void Scale(const TRows& rows, const TScaling& scaling, TBand band, const RowNotice& startingRow)
{
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide)
        return ScaleWide(rows, scaling, band, startingRow);
#endif
    // The usual numbers of taps get loops of their own length.
    switch (scaling.Across.PairCount()) {
    case 1:
        return ScaleRows<1>(rows, scaling, band, startingRow);
    case 2:
        return ScaleRows<2>(rows, scaling, band, startingRow);
    case 3:
        return ScaleRows<3>(rows, scaling, band, startingRow);
    default:
        return ScaleRows<0>(rows, scaling, band, startingRow);
    }
}

void SoftenAcross(std::span<const quint16> padded, quint8* bytes)
{
    // A footprint is a hair short of a pixel, so a half rounds down.
    for (size_t i = 0; i < padded.size() - 2 * Channels; ++i)
        bytes[i] = quint16(padded[i] + 6 * padded[i + Channels] + padded[i + 2 * Channels] + 31) / 64;
}

/// At the same size, which is how a label is softened on every repaint, the weights are 1, 6 and 1 eighths on
/// both axes, and small integers give the same result many times sooner.
WIDE_VECTORS void Soften(const TRows& rows, TBand band, const RowNotice& startingRow)
{
    const size_t length = size_t(rows.SourceWidth) * Channels;
    // The first and the last pixel are repeated outside the row.
    std::vector<quint16> padded(length + 2 * Channels);
    quint16* const columns = padded.data() + Channels;
    for (int row = band.First; row < band.End; ++row) {
        startingRow(row);
        const quint8* above = rows.Source[std::max(row - 1, 0)];
        const quint8* middle = rows.Source[row];
        const quint8* below = rows.Source[std::min(row + 1, rows.SourceHeight() - 1)];
        for (size_t i = 0; i < length; ++i)
            columns[i] = above[i] + 6 * middle[i] + below[i];
        std::copy_n(columns, Channels, padded.data());
        std::copy_n(columns + length - Channels, Channels, columns + length);
        SoftenAcross(padded, rows.Result[row]);
    }
}

} // namespace

TBitmap ResampleBitmap(const TBitmap& source, int newWidth, int newHeight, QProgressBar* progress)
{
    if (source.Empty() || newWidth < 1 || newHeight < 1)
        throw EAssertionFailed();
    TBitmap result(QImage(newWidth, newHeight, QImage::Format_RGB32));
    if (result.Empty())
        throw std::bad_alloc();

    const auto showProgress = [&](int rows) {
        if (progress)
            progress->setValue(std::min(rows, newHeight - 1));
    };
    if (progress)
        progress->setRange(0, newHeight - 1);
    showProgress(0);
    const auto rewind = qScopeGuard([&] { showProgress(0); });

    const TRows rows(source, result);
    std::optional<TScaling> scaling;
    TStage weighing;
    std::function<void(TBand, const RowNotice&)> work;
    qsizetype sums = 0;
    if (result.Size() == source.Size()) {
        work = [&](TBand band, const RowNotice& notice) { Soften(rows, band, notice); };
        sums = 6 * qsizetype(newWidth) * newHeight;
    } else {
        scaling.emplace(source.Size(), result.Size());
        weighing = {scaling->ToWeigh(), 1, [&](TBand pixels) { scaling->Weigh(pixels); }};
        work = [&](TBand band, const RowNotice& notice) { Scale(rows, *scaling, band, notice); };
        sums = qsizetype(newHeight) * (qsizetype(scaling->Down().Taps) * source.Width() +
                                       qsizetype(scaling->Across.Taps) * newWidth);
    }
    // The bar moves only in the thread that owns it, so with one the rows go one by one.
    if (progress) {
        weighing.RunAll();
        work({0, newHeight}, [&](int row) { showProgress(row + 1); });
    } else {
        InBands(std::move(weighing), {newHeight, 1, [&](TBand band) { work(band, [](int) {}); }}, sums);
    }
    return result;
}

} // namespace tavernwick
