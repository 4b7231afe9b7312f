#pragma once

class QWidget;

namespace tavernwick {

/// Whether a control and its containers, up to but without the form, are enabled and not hidden. With
/// `allowTabSheet`, a page of a tab widget or a stack counts even while another page is showing.
bool IsActiveChain(const QWidget* control, bool allowTabSheet = false);

/// Whether the container is among the control's parents.
bool IsInside(const QWidget* control, const QWidget* container);

} // namespace tavernwick
