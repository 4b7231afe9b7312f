#pragma once

#include <QObject>

#include <optional>

class QInputMethodEvent;
class QLineEdit;

namespace tavernwick::typing {
Q_NAMESPACE

enum TEditCharCase : int { ecNormal, ecUpperCase, ecLowerCase };
Q_ENUM_NS(TEditCharCase)

} // namespace tavernwick::typing

namespace tavernwick {
using namespace typing;

/// The length limit and the letter case of a line of text. QLineEdit's own limit is of no use: it also cuts
/// what the program assigns, and splits surrogate pairs.
struct TypingRules {
    /// The most UTF-16 units that the user can type or paste; 0 for no limit.
    int maxLength = 0;
    TEditCharCase charCase = ecNormal;

    /// Whether the characters fit in place of the selection.
    bool HasRoomFor(const QLineEdit& line, const QString& characters) const;
    QString InCase(const QString& text) const;

    /// Brings a line that has just changed into the letter case, without a signal.
    void ApplyCase(QLineEdit& line) const;
    /// Takes back, without a signal, as much of what was just inserted before the caret as is too long.
    void ApplyLimit(QLineEdit& line, qsizetype previousLength) const;
};

/// Keeps the selection of a line while an input method composes. Qt deletes the selected text as soon as a
/// composition begins, and an abandoned one leaves it deleted. Here the selection stays, and goes only when
/// a committed character that passed KeyPress takes its place.
class ComposingSelection
{
public:
    /// Around Qt's handling of each input-method event.
    void Before(QLineEdit& line, const QInputMethodEvent& event);
    void After(QLineEdit& line, const QInputMethodEvent& event);
    /// A composition that a move of the focus has cut short leaves nothing to bring back.
    void Forget();
    /// Whether a composition is showing.
    bool Pending() const { return m_composing; }

private:
    struct Selection {
        QString text;
        int anchor = 0;
        int caret = 0;
    };

    void Restore(QLineEdit& line);

    std::optional<Selection> m_kept;
    bool m_composing = false;
};

} // namespace tavernwick
