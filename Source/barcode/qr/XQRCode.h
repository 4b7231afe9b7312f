#pragma once

#include <tavernwick/barcode/qr/ModuleGrid.h>

#include <string_view>

namespace tavernwick {

/// Turns bytes into a QR Code symbol (ISO/IEC 18004, model 2). Digits, capitals and Shift_JIS kanji take
/// their compact modes where that pays. Encoding allocates nothing and throws nothing.
class TXQRCode
{
public:
    /// \param level       error correction: 0 to 3 for L, M, Q and H
    /// \param version     1 to 40, or 0 for the smallest that holds the data
    /// \param autoExpand  whether a larger version is taken when the data need it
    /// \param maskNo      0 to 7, or -1 for the mask that is easiest to read
    /// \param srcLen      how many bytes of `src` to encode; 0 or less for all
    /// \return false if the data are empty or do not fit, or if an argument is out of range
    bool EncodeData(int level, int version, bool autoExpand, int maskNo, std::string_view src,
                    int srcLen = 0);

    /// These describe the last symbol that was built.
    /// @{
    int GetVersion() const { return m_version; }
    int GetMaskNo() const { return m_maskNo; }
    int GetModuleCount() const { return m_modules.Size(); } ///< on each side, without the quiet zone
    const qr::ModuleGrid& GetModules() const { return m_modules; }
    /// @}

private:
    int m_version = 0;
    int m_maskNo = -1;
    qr::ModuleGrid m_modules;
};

} // namespace tavernwick
