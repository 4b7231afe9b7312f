/*
 * Holds the single definition of each process-wide variable.
 */
#include <tavernwick/edit/KvTypeDef.h>

namespace tavernwick {

// Turns null when its widget is destroyed.
QPointer<QWidget> ApplicationComponent;
bool FComposission = false;
bool FOnce = false;
TColor FocusedEditColor = 0xF9E0D0;

} // namespace tavernwick
