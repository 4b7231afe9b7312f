#include "Bench.h"

#include <tavernwick/barcode/qr/XQRCode.h>

#include <QRandomGenerator>

#include <qrencode.h>
#include <zint.h>

#include <memory>

using namespace tavernwick;

// Level M and an automatic mask, from the bytes to the modules. The peers take the bytes in one mode where
// they offer that, which spares them the search for segments.
TAVERNWICK_BENCHMARK(qrcode)
{
    constexpr double FiveTimesAsFast = 0.2;
    QRandomGenerator random(1);
    for (const int length : {30, 300, 2300}) {
        std::string source;
        while (std::ssize(source) < length)
            source += char(random.bounded('!', '~'));
        const auto* bytes = reinterpret_cast<const unsigned char*>(source.data());

        TXQRCode code;
        const auto ours = [&] {
            if (!code.EncodeData(1, 0, true, -1, source))
                qFatal("The source was not encoded");
        };
        const auto qrencode = [&] { QRcode_free(QRcode_encodeData(length, bytes, 0, QR_ECLEVEL_M)); };
        const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
        const auto zint = [&] {
            ZBarcode_Clear(symbol.get());
            symbol->symbology = BARCODE_QRCODE;
            symbol->option_1 = 2;
            if (ZBarcode_Encode(symbol.get(), bytes, length) != 0)
                qFatal("libzint: %s", symbol->errtxt);
        };

        const QString what = QString("QR Code of %1 bytes").arg(length);
        bench::Compare(what, ours, "libqrencode", qrencode, FiveTimesAsFast);
        bench::Compare(what, ours, "libzint", zint, FiveTimesAsFast);
    }
}
