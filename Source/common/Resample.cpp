#include <tavernwick/common/Resample.h>

#include <QProgressBar>
#include <QScopeGuard>

#include <array>
#include <bit>
#include <cmath>

// The mean of a bilinear surface over a rectangle is a mean down followed by a mean across, so each axis gets
// its weights once and the pixels only need weighted sums.

namespace tavernwick {

namespace {

constexpr int Channels = sizeof(QRgb);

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
        const auto* bytes = reinterpret_cast<const quint8*>(source.ScanLine(axis.First[row] + tap).data());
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

} // namespace

TBitmap ResampleBitmap(const TBitmap& source, int newWidth, int newHeight, QProgressBar* progress)
{
    if (source.Empty() || newWidth < 1 || newHeight < 1)
        throw EAssertionFailed();
    TBitmap result(QSize(newWidth, newHeight));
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

    const TAxis across = WeighAxis(source.Width(), newWidth);
    const TAxis down = WeighAxis(source.Height(), newHeight);
    std::vector<float> columns(size_t(source.Width()) * Channels);
    std::vector<float> sums(size_t(newWidth) * Channels);
    for (int row = 0; row < newHeight; ++row) {
        showProgress(row + 1);
        SumDown(source, down, row, columns);
        SumAcross(columns, across, sums);
        Store(sums, result.ScanLine(row));
    }
    return result;
}

} // namespace tavernwick
