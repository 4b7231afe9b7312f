#pragma once

#include <QColor>
#include <QPalette>

namespace tavernwick {

/// A colour: either 0x00BBGGRR, or a system colour that follows the application's palette. It converts to and
/// from QColor, which is how properties publish it.
class TColor
{
public:
    constexpr TColor(quint32 value = 0) : m_value(value) {}
    TColor(const QColor& color) : m_value(color.blue() << 16 | color.green() << 8 | color.red()) {}

    static constexpr TColor System(QPalette::ColorRole role) { return SystemMark | quint32(role); }

    constexpr quint32 Value() const { return m_value; }
    QColor ToQColor() const;
    operator QColor() const { return ToQColor(); }

    /// A system colour differs from the plain colour that it stands for at the moment.
    friend constexpr bool operator==(TColor, TColor) = default;

private:
    static constexpr quint32 SystemMark = 0xFF000000;

    quint32 m_value;
};

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clWindow = TColor::System(QPalette::Base);
inline constexpr TColor clWindowText = TColor::System(QPalette::Text);
inline constexpr TColor clWindowFrame = TColor::System(QPalette::Shadow);
inline constexpr TColor clBtnFace = TColor::System(QPalette::Window);
inline constexpr TColor clBtnHighlight = TColor::System(QPalette::Light);
inline constexpr TColor clBtnShadow = TColor::System(QPalette::Dark);
inline constexpr TColor cl3DLight = TColor::System(QPalette::Midlight);
inline constexpr TColor cl3DDkShadow = TColor::System(QPalette::Shadow);
inline constexpr TColor clHighlight = TColor::System(QPalette::Highlight);
inline constexpr TColor clHighlightText = TColor::System(QPalette::HighlightedText);

} // namespace tavernwick
