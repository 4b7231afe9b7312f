#pragma once

#include <QFlags>
#include <QString>

class QInputEvent;
class QKeyEvent;

namespace tavernwick {

using Word = quint16;

/// Virtual-key codes. A letter or digit key has the code of its upper-case character.
enum VirtualKey : Word {
    vkBack = 8,
    vkTab = 9,
    vkReturn = 13,
    vkShift = 16,
    vkControl = 17,
    vkAlt = 18,
    vkEscape = 27,
    vkSpace = 32,
    vkPageUp = 33,
    vkPageDown = 34,
    vkEnd = 35,
    vkHome = 36,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkInsert = 45,
    vkDelete = 46,
    vkNumpad0 = 96,
    vkF1 = 112,
    vkF2 = 113,
    vkF12 = 123,
    vkOther = 255, ///< a key that has no code of its own
};

/// The modifier keys and mouse buttons that are held.
enum TShiftKey {
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
    ssDouble = 1 << 6, ///< the second press of a double click
};
Q_DECLARE_FLAGS(TShiftState, TShiftKey)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

Word VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(const QInputEvent& event);

/// The characters that a key press types. Return, Backspace, Escape and Ctrl with a letter give control
/// characters; Tab, Delete and the shortcuts for copying and selecting all give none.
QString TypedText(const QKeyEvent& event);

/// One character as a text: a surrogate pair where it needs one.
inline QString CharText(char32_t character)
{
    return QStringView(QChar::fromUcs4(character)).toString();
}

constexpr bool IsControlCharacter(char32_t character)
{
    return character < U' ';
}

// What Ctrl with a letter types for the shortcuts that edit a text.
constexpr char32_t CutCharacter = U'X' - U'@';
constexpr char32_t PasteCharacter = U'V' - U'@';
constexpr char32_t UndoCharacter = U'Z' - U'@';

constexpr bool IsEditingShortcut(char32_t character)
{
    return character == CutCharacter || character == PasteCharacter || character == UndoCharacter;
}

} // namespace tavernwick
