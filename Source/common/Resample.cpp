#include <tavernwick/common/Resample.h>

#include <QProgressBar>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>

#include <array>
#include <bit>
#include <cmath>
#include <exception>
#include <mutex>

// The mean of a bilinear surface over a rectangle is a mean down followed by a mean across, so each axis gets
// its weights once and the pixels only need weighted sums.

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

/// The pixels of both bitmaps, by row. Taken once, so that the bands below touch neither bitmap itself.
struct TRows {
    TRows(const TBitmap& source, TBitmap& result)
        : SourceWidth(source.Width()), Width(result.Width()), Height(result.Height())
    {
        for (int row = 0; row < source.Height(); ++row)
            Source.push_back(reinterpret_cast<const quint8*>(source.ScanLine(row).data()));
        for (int row = 0; row < result.Height(); ++row)
            Result.push_back(reinterpret_cast<quint8*>(result.ScanLine(row).data()));
    }

    int SourceHeight() const { return int(Source.size()); }

    int SourceWidth;
    int Width;
    int Height;
    std::vector<const quint8*> Source;
    std::vector<quint8*> Result;
};

/// The rows from First up to End of the result.
struct TBand {
    int First;
    int End;
};

using RowNotice = std::function<void(int row)>;

/// Below this many pixels a thread costs more than it saves.
constexpr qsizetype PixelsPerThread = 1 << 16;

/// Large bitmaps are cut into bands of rows that the threads of the pool work on at once, as Qt's own scaling
/// does; the rows of a band still follow one another. The bar moves only in the thread that owns it, so with
/// one the rows go one by one.
void InBands(const TRows& rows, bool progress, const std::function<void(TBand, const RowNotice&)>& work,
             const RowNotice& startingRow)
{
    QThreadPool* const pool = QThreadPool::globalInstance();
    const qsizetype pixels = qsizetype(rows.Width) * rows.Height;
    const int bands = progress || pool->contains(QThread::currentThread())
                          ? 1
                          : int(std::clamp<qsizetype>(pixels / PixelsPerThread, 1,
                                                      std::clamp(pool->maxThreadCount(), 1, rows.Height)));
    if (bands == 1)
        return work({0, rows.Height}, startingRow);

    // Every band ends before the work that it uses does, also when one of them fails.
    std::mutex failing;
    std::exception_ptr failure;
    const auto workOn = [&](int i) {
        try {
            work({rows.Height * i / bands, rows.Height * (i + 1) / bands}, [](int) {});
        } catch (...) {
            const std::lock_guard lock(failing);
            failure = failure ? failure : std::current_exception();
        }
    };
    QSemaphore done;
    for (int i = 1; i < bands; ++i) {
        pool->start([&, i] {
            workOn(i);
            done.release();
        });
    }
    workOn(0);
    done.acquire(bands - 1);
    if (failure)
        std::rethrow_exception(failure);
}

/// What each new pixel takes from the source along one axis: Taps weights, from source pixel First on.
struct TAxis {
    int Taps = 0;
    std::vector<int> First;
    std::vector<float> Weights;
};

TAxis WeighAxis(int sourceLength, int length)
{
    const double scale = double(sourceLength) / length;
    TAxis axis;
    axis.Taps = std::min(int(std::ceil(scale)) + 2, sourceLength);
    axis.Weights.resize(size_t(length) * axis.Taps);
    for (int index = 0; index < length; ++index) {
        // Source pixels have their centres at whole numbers. The end stops just short of the next footprint.
        const double start = index * scale - 0.5;
        const double end = (index + 1) * scale - 0.500001;
        const int first = std::clamp(int(std::floor(start)), 0, sourceLength - axis.Taps);
        axis.First.push_back(first);
        const auto add = [&](int pixel, double area) {
            const int tap = std::clamp(pixel, 0, sourceLength - 1) - first;
            axis.Weights[size_t(index) * axis.Taps + tap] += float(area / scale);
        };
        for (int cell = int(std::floor(start)); cell <= end; ++cell) {
            const double from = std::max(start - cell, 0.0);
            const double to = std::min(end - cell, 1.0);
            const double mean = (from + to) / 2;
            add(cell, (to - from) * (1 - mean));
            add(cell + 1, (to - from) * mean);
        }
    }
    return axis;
}

/// Blends the source rows under a new row, channel by channel.
void SumDown(const TRows& rows, const TAxis& axis, int row, std::span<float> sums)
{
    std::ranges::fill(sums, 0.0f);
    for (int tap = 0; tap < axis.Taps; ++tap) {
        const float weight = axis.Weights[size_t(row) * axis.Taps + tap];
        const quint8* bytes = rows.Source[axis.First[row] + tap];
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] += weight * bytes[i];
    }
}

void SumAcross(std::span<const float> columns, const TAxis& axis, std::span<float> sums)
{
    const float* weight = axis.Weights.data();
    float* result = sums.data();
    for (const int first : axis.First) {
        std::array<float, Channels> sum = {};
        const float* pixel = &columns[size_t(first) * Channels];
        for (int tap = 0; tap < axis.Taps; ++tap, ++weight, pixel += Channels) {
            for (int channel = 0; channel < Channels; ++channel)
                sum[channel] += *weight * pixel[channel];
        }
        result = std::copy(sum.begin(), sum.end(), result);
    }
}

void Store(std::span<const float> sums, quint8* bytes)
{
    // A float of this size has no fraction, so adding it rounds, halves to even, into the lowest byte.
    constexpr float Rounder = 1 << 23;
    for (size_t i = 0; i < sums.size(); ++i)
        bytes[i] = quint8(std::bit_cast<quint32>(sums[i] + Rounder));
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(bytes), sums.size() / Channels))
        pixel |= qRgb(0, 0, 0);
}

struct TScaling {
    TAxis Across;
    TAxis Down;
};

/// The sums of a band are its own.
WIDE_VECTORS void Scale(const TRows& rows, const TScaling& scaling, TBand band, const RowNotice& startingRow)
{
    std::vector<float> columns(size_t(rows.SourceWidth) * Channels);
    std::vector<float> sums(size_t(rows.Width) * Channels);
    for (int row = band.First; row < band.End; ++row) {
        startingRow(row);
        SumDown(rows, scaling.Down, row, columns);
        SumAcross(columns, scaling.Across, sums);
        Store(sums, rows.Result[row]);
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
    const RowNotice startingRow = [&](int row) { showProgress(row + 1); };
    if (result.Size() == source.Size()) {
        InBands(
            rows, progress, [&](TBand band, const RowNotice& notice) { Soften(rows, band, notice); },
            startingRow);
    } else {
        const TScaling scaling{WeighAxis(source.Width(), newWidth), WeighAxis(source.Height(), newHeight)};
        InBands(
            rows, progress, [&](TBand band, const RowNotice& notice) { Scale(rows, scaling, band, notice); },
            startingRow);
    }
    return result;
}

} // namespace tavernwick
