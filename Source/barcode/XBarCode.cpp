/*
 * Registers the two barcode image controls on the component page, each with the header that
 * declares it and a short description.
 */
#include <tavernwick/barcode/XBarCode.h>

#include <tavernwick/platform/controls/Registry.h>

namespace tavernwick::xbarcode {

void Register()
{
    const QString header = QStringLiteral("tavernwick/barcode/XBarCode.h");
    RegisterComponents(ComponentPage,
                       {Describe<TXQRImage>(header, "The QR Code of a text"),
                        Describe<TXBarImage>(header, "A linear barcode in one of twelve symbologies")});
}

} // namespace tavernwick::xbarcode
