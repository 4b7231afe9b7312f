/*
 * Translates Qt key and input events into the virtual-key codes, shift flags and characters
 * declared in Keys.h. VirtualKeyOf computes the codes of digits, letters and function keys and
 * looks the others up in two tables, one of them for the keypad. TypedText builds on that code and
 * on ShiftStateOf to decide which characters a press gives. Nothing is kept between calls.
 */
#include <tavernwick/platform/controls/Keys.h>

#include <QKeyEvent>

#include <span>

namespace tavernwick {
namespace {

struct KeyCode {
    int qtKey;
    Word code;
};

constexpr KeyCode KeyCodes[] = {
    // clang-format off
    {Qt::Key_Backspace, vkBack}, {Qt::Key_Tab, vkTab},         {Qt::Key_Backtab, vkTab},
    {Qt::Key_Return, vkReturn},  {Qt::Key_Enter, vkReturn},    {Qt::Key_Escape, vkEscape},
    {Qt::Key_Shift, vkShift},    {Qt::Key_Control, vkControl}, {Qt::Key_Alt, vkAlt},
    {Qt::Key_Space, vkSpace},    {Qt::Key_PageUp, vkPageUp},   {Qt::Key_PageDown, vkPageDown},
    {Qt::Key_End, vkEnd},        {Qt::Key_Home, vkHome},       {Qt::Key_Left, vkLeft},
    {Qt::Key_Up, vkUp},          {Qt::Key_Right, vkRight},     {Qt::Key_Down, vkDown},
    {Qt::Key_Insert, vkInsert},  {Qt::Key_Delete, vkDelete},   {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},      {Qt::Key_Henkan, 28},         {Qt::Key_Muhenkan, 29},
    {Qt::Key_Menu, 93},          {Qt::Key_NumLock, 144},       {Qt::Key_ScrollLock, 145},
    // Punctuation, as on a Japanese keyboard.
    {Qt::Key_Colon, 186},        {Qt::Key_Semicolon, 187},     {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Period, 190},        {Qt::Key_Slash, 191},
    {Qt::Key_At, 192},           {Qt::Key_BracketLeft, 219},   {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_AsciiCircum, 222},
    // clang-format on
};

// Consulted only for events with KeypadModifier, where these codes win over KeyCodes: minus is 109
// there and 189 elsewhere. A key that is missing here keeps its other code, so the keypad's Enter
// is still 13.
constexpr KeyCode KeypadCodes[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Slash, 111},
};

Word LookUp(std::span<const KeyCode> codes, int qtKey, Word otherwise)
{
    const auto found = std::ranges::find(codes, qtKey, &KeyCode::qtKey);
    return found == codes.end() ? otherwise : found->code;
}

bool IsLetterKey(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

} // namespace

Word VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Qt numbers the digit and letter keys by their ASCII characters, so outside the keypad the
    // key is already the code. Keypad 7 becomes 96 + 55 - 48 = 103.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? vkNumpad0 + key - Qt::Key_0 : key;
    if (IsLetterKey(key))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vkF1 + key - Qt::Key_F1;
    const Word code = LookUp(KeyCodes, key, vkOther);
    return keypad ? LookUp(KeypadCodes, key, code) : code;
}

TShiftState ShiftStateOf(const QInputEvent& event)
{
    TShiftState state;
    state.setFlag(ssShift, event.modifiers() & Qt::ShiftModifier);
    state.setFlag(ssAlt, event.modifiers() & Qt::AltModifier);
    state.setFlag(ssCtrl, event.modifiers() & Qt::ControlModifier);
    // Only single-point events have buttons(), so this test must come before the cast. A key event
    // leaves the button flags clear.
    if (event.isSinglePointEvent()) {
        const Qt::MouseButtons buttons = static_cast<const QSinglePointEvent&>(event).buttons();
        state.setFlag(ssLeft, buttons & Qt::LeftButton);
        state.setFlag(ssRight, buttons & Qt::RightButton);
        state.setFlag(ssMiddle, buttons & Qt::MiddleButton);
        state.setFlag(ssDouble, event.type() == QEvent::MouseButtonDblClick);
    }
    return state;
}

QString TypedText(const QKeyEvent& event)
{
    const Word key = VirtualKeyOf(event);
    // Decided before the modifiers are looked at, so Ctrl with Backspace still gives character 8.
    if (key == vkBack || key == vkReturn || key == vkEscape)
        return QChar(key);
    if (key == vkTab || key == vkDelete)
        return {};
    // Ctrl with Alt is how some systems report AltGr, which types.
    if ((ShiftStateOf(event) & (ssCtrl | ssAlt)) != ssCtrl)
        return event.text();
    // Only Ctrl without Alt gets this far. Ctrl with V gives 86 - 65 + 1 = 22, which is
    // PasteCharacter.
    if (!IsLetterKey(event.key()) || event.matches(QKeySequence::Copy) ||
        event.matches(QKeySequence::SelectAll))
        return {};
    return QChar(event.key() - Qt::Key_A + 1);
}

} // namespace tavernwick
