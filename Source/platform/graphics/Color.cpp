#include <tavernwick/platform/graphics/Color.h>

#include <QGuiApplication>

namespace tavernwick {

QColor TColor::ToQColor() const
{
    const int low = m_value & 0xFF;
    const int middle = m_value >> 8 & 0xFF;
    if ((m_value & SystemMark) == SystemMark && low < QPalette::NColorRoles &&
        middle < QPalette::NColorGroups)
        return QGuiApplication::palette().color(QPalette::ColorGroup(middle), QPalette::ColorRole(low));
    return {low, middle, int(m_value >> 16 & 0xFF)};
}

} // namespace tavernwick
