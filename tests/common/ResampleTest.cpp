#include <support/BusyPool.h>
#include <support/Test.h>

#include <tavernwick/common/Resample.h>

#include <QProgressBar>
#include <QRandomGenerator>

#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>
#include <thread>

using namespace tavernwick;

/// The allocations that this thread makes before one fails, or -1 for none to fail; and whether one did.
static thread_local int allocationsBeforeFailure = -1;
static thread_local bool allocationFailed = false;

void* operator new(std::size_t size)
{
    if (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0) {
        allocationFailed = true;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

class ResampleTest : public QObject
{
    Q_OBJECT

    /// The mean green of the bilinear surface under a new pixel, by sampling it densely.
    static double SampledGreen(const QImage& source, QSize size, int x, int y)
    {
        constexpr int Samples = 40;
        const auto green = [&](int column, int row) {
            return qGreen(source.pixel(std::clamp(column, 0, source.width() - 1),
                                       std::clamp(row, 0, source.height() - 1)));
        };
        double sum = 0;
        for (int i = 0; i < Samples * Samples; ++i) {
            const double u = (x + (i % Samples + 0.5) / Samples) * source.width() / size.width() - 0.5;
            const double v = (y + (i / Samples + 0.5) / Samples) * source.height() / size.height() - 0.5;
            const int column = qFloor(u);
            const int row = qFloor(v);
            sum +=
                std::lerp(std::lerp(green(column, row), green(column + 1, row), u - column),
                          std::lerp(green(column, row + 1), green(column + 1, row + 1), u - column), v - row);
        }
        return sum / (Samples * Samples);
    }

    /// A bitmap of random opaque pixels.
    static TBitmap Noise(QSize size, quint32 seed)
    {
        TBitmap noise(size);
        QRandomGenerator random(seed);
        for (int y = 0; y < noise.Height(); ++y)
            std::ranges::generate(noise.ScanLine(y), [&] { return random() | qRgb(0, 0, 0); });
        return noise;
    }

private slots:
    void averagesTheBilinearSurface()
    {
        TBitmap source(QSize(9, 6));
        QRandomGenerator random(1);
        for (int y = 0; y < source.Height(); ++y)
            std::ranges::generate(source.ScanLine(y), [&] { return qRgb(255, random.bounded(256), 7); });

        for (const QSize size : {QSize(8, 6), QSize(4, 3), QSize(3, 13), QSize(19, 1)}) {
            const QImage result = ResampleBitmap(source, size.width(), size.height()).Image();
            QCOMPARE(result.size(), size);
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb pixel = result.pixel(x, y);
                    QVERIFY(std::abs(qGreen(pixel) - SampledGreen(source.Image(), size, x, y)) < 0.7);
                    QCOMPARE(pixel, qRgb(255, qGreen(pixel), 7));
                }
            }
        }
    }

    /// A large bitmap is shared out among threads in bands of rows, unless a bar has to count the rows.
    void givesTheSamePixelsInBandsAsRowByRow()
    {
        const TBitmap source = Noise(QSize(600, 300), 2);

        for (const QSize size : {QSize(600, 300), QSize(701, 333), QSize(300, 450)}) {
            QProgressBar bar;
            const QImage rowByRow = ResampleBitmap(source, size.width(), size.height(), &bar).Image();
            QCOMPARE(ResampleBitmap(source, size.width(), size.height()).Image(), rowByRow);
        }
    }

    /// Threads that resample at the same time, one as another finishes, each get the pixels of their own.
    void givesEachCallerItsOwnPixels()
    {
        const TBitmap source = Noise(QSize(256, 256), 4);
        const QList<QSize> sizes = {QSize(257, 257), QSize(150, 150), QSize(64, 64), QSize(256, 256),
                                    QSize(350, 90)};
        QList<QImage> rowByRow;
        for (const QSize size : sizes) {
            QProgressBar bar;
            rowByRow << ResampleBitmap(source, size.width(), size.height(), &bar).Image();
        }

        std::atomic<int> wrong = 0;
        const auto resample = [&](int first) {
            for (int i = 0; i < 15; ++i) {
                const int which = (first + i) % sizes.size();
                if (ResampleBitmap(source, sizes[which].width(), sizes[which].height()).Image() !=
                    rowByRow[which])
                    ++wrong;
            }
        };
        std::vector<std::thread> callers;
        for (int first = 1; first < 4; ++first)
            callers.emplace_back(resample, first);
        resample(0);
        for (std::thread& caller : callers)
            caller.join();
        QCOMPARE(wrong.load(), 0);
    }

    /// However busy the application keeps Qt's own threads, even waiting on this one, the work gets done.
    void neverWaitsForTheApplicationsPool()
    {
        const TBitmap source = Noise(QSize(1200, 800), 3);
        const QImage smaller = ResampleBitmap(source, 1000, 700).Image();
        const QImage softened = ResampleBitmap(source, 1200, 800).Image();

        for (const auto waiting : {test::BusyGlobalPool::OnASemaphore, test::BusyGlobalPool::OnTheUiThread}) {
            const test::BusyGlobalPool busy(waiting);
            const test::Deadline deadline(30, "Resampling beside a busy pool");
            QCOMPARE(ResampleBitmap(source, 1000, 700).Image(), smaller);
            QCOMPARE(ResampleBitmap(source, 1200, 800).Image(), softened);
        }
    }

    /// Memory that runs out as a helper is called costs only that helper: the threads at work, the caller
    /// among them, make its rows.
    void makesThePixelsWithoutAHelperThatCouldNotBeCalled()
    {
        const TBitmap source = Noise(QSize(300, 300), 5);
        const QImage expected = ResampleBitmap(source, 400, 400).Image();

        // Each allocation of the caller fails in turn. Most are needed, and their failure is thrown; the one
        // that would call a helper is not.
        bool madeWithout = false;
        for (int before = 0; !madeWithout; ++before) {
            // The helpers of the last round stop waiting for more.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            allocationFailed = false;
            allocationsBeforeFailure = before;
            std::optional<QImage> result;
            try {
                result = ResampleBitmap(source, 400, 400).Image();
            } catch (const std::bad_alloc&) {
            }
            allocationsBeforeFailure = -1;
            if (result)
                QCOMPARE(*result, expected);
            QVERIFY2(result || allocationFailed, "A failure was thrown where none was met");
            if (!allocationFailed)
                break;
            madeWithout = result.has_value();
        }
        QVERIFY(madeWithout);
    }

    void refusesEmptySizes()
    {
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, ResampleBitmap({}, 4, 4));
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, ResampleBitmap(TBitmap(QSize(1, 1)), 4, 0));
    }

    void countsRowsOnTheProgressBar()
    {
        QProgressBar bar;
        QList<int> values;
        connect(&bar, &QProgressBar::valueChanged, [&](int value) { values << value; });
        ResampleBitmap(TBitmap(QSize(1, 1)), 2, 4, &bar);
        QCOMPARE(values, QList({0, 1, 2, 3, 0}));
    }
};

TAVERNWICK_TEST(ResampleTest)
#include "ResampleTest.moc"
