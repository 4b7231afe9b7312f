#pragma once

#include <QString>

namespace tavernwick {

/// A widget that answers Alt with the character that "&" marks in its caption, wherever on its form the focus
/// is. Unlike Qt's shortcuts, which come first, it may answer while hidden, if no shown widget does.
class AcceleratorTarget
{
protected:
    AcceleratorTarget();
    virtual ~AcceleratorTarget() = default;

    /// The caption, or nothing while the widget would not answer.
    virtual QString AcceleratorCaption() const = 0;
    /// Runs inside the error boundary.
    virtual void Accelerate() = 0;

private:
    class KeyWatcher;
};

} // namespace tavernwick
