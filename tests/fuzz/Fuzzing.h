#pragma once

#include <tavernwick/platform/controls/Registry.h>

#include <QByteArray>
#include <QMetaProperty>
#include <QString>

#include <cstdint>
#include <cstring>

namespace tavernwick::fuzz {

/// Makes the application that the components need, offscreen, with the classes of both palette pages
/// registered, and with message boxes, beeps and reported exceptions that go nowhere.
void StartApplication();

/// Reads the fuzzer's bytes as values; past the end everything is zero.
class Bytes
{
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_at >= m_size; }
    uint8_t Byte() { return AtEnd() ? 0 : m_data[m_at++]; }
    /// A number below `count`, which must be above 0.
    int Below(int count) { return Byte() % count; }

    template <class T>
    T Raw()
    {
        T value{};
        const size_t taken = std::min(sizeof value, m_size - std::min(m_at, m_size));
        std::memcpy(&value, m_data + m_at, taken);
        m_at += taken;
        return value;
    }

    /// Up to 255 UTF-16 units as they come, lone surrogates included.
    QString Text();

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

} // namespace tavernwick::fuzz
