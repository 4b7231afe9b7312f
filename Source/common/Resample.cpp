#include <tavernwick/common/Resample.h>

#include <QProgressBar>
#include <QScopeGuard>

#include <array>
#include <bit>
#include <cmath>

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

const quint8* Bytes(const TBitmap& bitmap, int row)
{
    return reinterpret_cast<const quint8*>(bitmap.ScanLine(row).data());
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
void SumDown(const TBitmap& source, const TAxis& axis, int row, std::span<float> sums)
{
    std::ranges::fill(sums, 0.0f);
    for (int tap = 0; tap < axis.Taps; ++tap) {
        const float weight = axis.Weights[size_t(row) * axis.Taps + tap];
        const quint8* bytes = Bytes(source, axis.First[row] + tap);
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

void Store(std::span<const float> sums, std::span<QRgb> row)
{
    // A float of this size has no fraction, so adding it rounds, halves to even, into the lowest byte.
    constexpr float Rounder = 1 << 23;
    auto* bytes = reinterpret_cast<quint8*>(row.data());
    for (size_t i = 0; i < sums.size(); ++i)
        bytes[i] = quint8(std::bit_cast<quint32>(sums[i] + Rounder));
    for (QRgb& pixel : row)
        pixel |= qRgb(0, 0, 0);
}

using RowNotice = std::function<void(int row)>;

WIDE_VECTORS void Scale(const TBitmap& source, TBitmap& result, const RowNotice& startingRow)
{
    const TAxis across = WeighAxis(source.Width(), result.Width());
    const TAxis down = WeighAxis(source.Height(), result.Height());
    std::vector<float> columns(size_t(source.Width()) * Channels);
    std::vector<float> sums(size_t(result.Width()) * Channels);
    for (int row = 0; row < result.Height(); ++row) {
        startingRow(row);
        SumDown(source, down, row, columns);
        SumAcross(columns, across, sums);
        Store(sums, result.ScanLine(row));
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
WIDE_VECTORS void Soften(const TBitmap& source, TBitmap& result, const RowNotice& startingRow)
{
    const size_t length = size_t(source.Width()) * Channels;
    // The first and the last pixel are repeated outside the row.
    std::vector<quint16> padded(length + 2 * Channels);
    quint16* const columns = padded.data() + Channels;
    for (int row = 0; row < source.Height(); ++row) {
        startingRow(row);
        const quint8* above = Bytes(source, std::max(row - 1, 0));
        const quint8* middle = Bytes(source, row);
        const quint8* below = Bytes(source, std::min(row + 1, source.Height() - 1));
        for (size_t i = 0; i < length; ++i)
            columns[i] = above[i] + 6 * middle[i] + below[i];
        std::copy_n(columns, Channels, padded.data());
        std::copy_n(columns + length - Channels, Channels, columns + length);
        SoftenAcross(padded, reinterpret_cast<quint8*>(result.ScanLine(row).data()));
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

    const auto resample = result.Size() == source.Size() ? Soften : Scale;
    resample(source, result, [&](int row) { showProgress(row + 1); });
    return result;
}

} // namespace tavernwick
