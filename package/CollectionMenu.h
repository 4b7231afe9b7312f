#pragma once

class QDesignerFormEditorInterface;

namespace tavernwick {

/// Lets each component that has a collection open the collection editor, from its context menu and by a
/// double click. Once for each editor, however often it is called.
void InstallCollectionMenu(QDesignerFormEditorInterface* editor);

} // namespace tavernwick
