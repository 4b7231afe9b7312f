#pragma once

#include <tavernwick/barcode/XBarImage.h>
#include <tavernwick/barcode/XQRImage.h>

namespace tavernwick::xbarcode {

/// Puts TXQRImage and TXBarImage on the palette.
void Register();

} // namespace tavernwick::xbarcode
