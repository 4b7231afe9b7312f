#include <tavernwick/platform/graphics/Color.h>

#include <QGuiApplication>

namespace tavernwick {

QColor TColor::ToQColor() const
{
    const int low = m_value & 0xFF;
    if ((m_value & SystemMark) == SystemMark && low < QPalette::NColorRoles)
        return QGuiApplication::palette().color(QPalette::Active, QPalette::ColorRole(low));
    return {low, int(m_value >> 8 & 0xFF), int(m_value >> 16 & 0xFF)};
}

} // namespace tavernwick
