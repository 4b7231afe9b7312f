#pragma once

// The validated edit TQEdit, the combo box TQComboBox, and the builder of the links between them.

#include <tavernwick/edit/ChainBuilder.h>
#include <tavernwick/edit/ComboBox.h>
#include <tavernwick/edit/XEdit.h>
#include <tavernwick/platform/Exception.h>

namespace tavernwick {

/// Colours every TQEdit and TQComboBox of a form by its state. Call it after enabling or disabling fields.
void UpdateColor(QWidget* form);

namespace qedit {

class PFault : public Exception
{
public:
    using Exception::Exception;
};

void Register();

} // namespace qedit
} // namespace tavernwick
