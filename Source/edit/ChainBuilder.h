#pragma once

#include <tavernwick/platform/text/StringList.h>

class QWidget;

// Sets the links of the TQEdit and TQComboBox fields from their places on the form.
//
// When the form has a QPlainTextEdit named "MemLog", a line is added to it for each field that has a
// FieldName (or, for a combo box, a tool tip) and a QLabel at its left: that name in half-width characters,
// "=", the label's name.

namespace tavernwick {

/// Links the enabled, visible fields inside a container, or on a whole form, in reading order. Right and Left
/// follow that order, Down and Up go to the first field of the next and the previous row, and all wrap
/// around. A field's label is the one that lies `x` pixels to the left of its corner and `y` pixels below it.
/// Returns the last field, or null.
QWidget* SetMvChain(QWidget* control, int x = 8, int y = 8);

/// Does the same for each container of the form that is named in a line of `strings`, and joins them into one
/// cycle. Trims the text of `strings`, and does not use `x` and `y`. Returns the first field of the first
/// container, or null.
QWidget* SetMvChains(TStringList& strings, QWidget* form, int x = 8, int y = 8);

} // namespace tavernwick
