#pragma once

#include <QObject>
#include <QString>

class QInputMethodEvent;
class QWidget;

namespace tavernwick::input_method {
Q_NAMESPACE

/// What a field asks of the input method.
enum TImeMode : int {
    imDisable, ///< keys go past it
    imClose,   ///< it is told that Latin text is expected
    imOpen,    ///< it is told that any text is expected
    imDontCare ///< the widget's inputMethodHints are left as they are
};
Q_ENUM_NS(TImeMode)

} // namespace tavernwick::input_method

namespace tavernwick {
using namespace input_method;

void ApplyImeMode(QWidget& widget, TImeMode mode);

/// Finds the reading of the text that an input method commits. Qt reports none, but the reading is the text
/// being composed as it stood before its conversion began.
class ReadingTracker
{
public:
    /// Takes each event of one widget in turn. Returns the reading when the event commits a composed text.
    QString Follow(const QInputMethodEvent& event);
    /// A composition that is still empty at the end of a keystroke was abandoned, and leaves no reading.
    void KeyReleased();

private:
    QString m_reading;
    bool m_composing = false;
    bool m_converted = false;
};

} // namespace tavernwick
