#pragma once

#include <QPoint>
#include <QStringList>

#include <optional>

class QWidget;

// Input as the window system delivers it: Qt routes each event, so a key's release goes to whichever widget
// has the focus by then.

namespace tavernwick::test {

/// Types each character. A name in braces is a key as QKeySequence spells it:
/// "12{Return}{Shift+Tab}{Ctrl+V}".
void Type(const QString& keys);

/// The two things that an input method does: showing the text that is being composed, and committing one.
void ShowComposition(const QString& text);
void CommitComposition(const QString& text);

/// Types through an input method: shows each text in turn as the one being composed, then commits the last.
/// As with a real one, only the release of the confirming Return follows.
void Compose(const QStringList& stages);

/// Clicks the middle of a widget, or the given point in it.
void Click(QWidget* widget, std::optional<QPoint> position = {}, Qt::MouseButton button = Qt::LeftButton);

/// Drops a text from another program onto the middle of a widget, as a move. Whether the widget took it.
bool DropText(QWidget* widget, const QString& text);

} // namespace tavernwick::test
