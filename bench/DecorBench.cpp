/*
 * Measures the painting of a button and the resampling of bitmaps against their Qt counterparts.
 * The resampling is also set against itself at a smaller size, to show whether its cost grows
 * faster than the number of pixels.
 */
#include "Bench.h"

#include <support/Form.h>

#include <tavernwick/common/Resample.h>
#include <tavernwick/decor/QBtn.h>

#include <QPushButton>
#include <QRandomGenerator>

using namespace tavernwick;

namespace {

TBitmap Noise(int side)
{
    TBitmap bitmap(QSize(side, side));
    // The default seed is fixed, so each run gets the same pixels.
    QRandomGenerator random;
    // OR with opaque black sets the alpha bits and leaves the random colours as they are.
    for (int y = 0; y < side; ++y)
        std::ranges::generate(bitmap.ScanLine(y), [&] { return random() | qRgb(0, 0, 0); });
    return bitmap;
}

} // namespace

TAVERNWICK_BENCHMARK(button)
{
    test::Form form;
    auto* ours = new TQBtn(&form);
    ours->SetCaption("登録");
    auto* stock = new QPushButton("登録", &form);
    // Keeps the focus, and the mark drawn for it, off the stock button.
    stock->setFocusPolicy(Qt::NoFocus);
    stock->setGeometry(ours->geometry().translated(100, 0));
    form.Show();

    const auto repaints = [](QWidget* button) {
        return [button] {
            // repaint() paints at once, whereas repeated update() calls would merge into one
            // paint.
            for (int i = 0; i < 1000; ++i)
                button->repaint();
        };
    };
    bench::Compare("TQBtn, 1000 repaints", repaints(ours), "QPushButton", repaints(stock), 1.2);
}

TAVERNWICK_BENCHMARK(resample)
{
    const TBitmap large = Noise(1024);
    for (const int side : {1025, 700, 512, 256}) {
        const auto ours = [&] { ResampleBitmap(large, side, side); };
        const auto qt = [&] {
            std::ignore = large.Image().scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        bench::Compare(QString("ResampleBitmap, 1024 to %1").arg(side), ours, "QImage::scaled, smooth", qt,
                       0.7);
    }

    // At the same size Qt hands the image back untouched, so the softening of a label is set against the
    // nearest real change of size.
    const auto soften = [&] { ResampleBitmap(large, 1024, 1024); };
    const auto scale = [&] {
        std::ignore = large.Image().scaled(1025, 1025, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    bench::Compare("ResampleBitmap, softening 1024 x 1024", soften, "QImage::scaled to 1025", scale, 0.7);

    const auto halveLarge = [&] { ResampleBitmap(large, 512, 512); };
    const TBitmap small = Noise(256);
    // 16 bitmaps of 256 x 256 hold as many pixels as one of 1024 x 1024, so the ratio compares the
    // cost per pixel, and 1.5 allows the large one half as much again.
    const auto halveSmall = [&] {
        for (int i = 0; i < 16; ++i)
            ResampleBitmap(small, 128, 128);
    };
    bench::Compare("ResampleBitmap, halving 1024 x 1024", halveLarge, "16 of 256 x 256", halveSmall, 1.5);
}
