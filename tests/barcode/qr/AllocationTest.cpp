/*
 * Checks that encoding a QR code takes nothing from the heap, by replacing the global operator new
 * with one that counts the calls of its thread and comparing the count before and after. Plain new
 * passes through the nothrow form, so both are counted in one place.
 */
#include <support/Test.h>

#include <tavernwick/barcode/qr/XQRCode.h>

#include <cstdlib>

static thread_local int allocations = 0;

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size);
}

void* operator new(std::size_t size)
{
    return operator new(size, std::nothrow);
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

class AllocationTest : public QObject
{
    Q_OBJECT

private slots:
    void encodingAllocatesNothing()
    {
        const int atStart = allocations;
        const std::string source = QByteArray("a1B\x8A\xBF").repeated(450).toStdString();
        const int beforeEncoding = allocations;
        // Building the source of 2250 bytes must have raised the count; otherwise an unchanged
        // count below would prove nothing.
        QVERIFY(beforeEncoding > atStart);

        const bool encoded = tavernwick::TXQRCode().EncodeData(1, 0, true, -1, source);
        const int afterEncoding = allocations;
        QVERIFY(encoded);
        QCOMPARE(afterEncoding, beforeEncoding);
    }
};

TAVERNWICK_TEST(AllocationTest)
#include "AllocationTest.moc"
