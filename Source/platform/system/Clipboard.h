#pragma once

#include <tavernwick/platform/graphics/Picture.h>

#include <functional>

// The desktop's clipboard.

namespace tavernwick {

/// Empty when the clipboard offers no text.
QString ClipboardText();

/// A bitmap goes as an image and a metafile as image/emf. An empty picture leaves the clipboard as it is.
void CopyToClipboard(const TPicture& picture);

/// As image/wmf.
void SaveToClipAsWMF(const TMetafile& metafile);

/// A link in the chain that hears of each change of the clipboard, the last to join first. If its action
/// throws, the application's handler gets the exception and the rest of the chain misses that change.
class ClipboardViewer
{
public:
    explicit ClipboardViewer(std::function<void()> changed) : m_changed(std::move(changed)) {}
    ~ClipboardViewer() { SetInChain(false); }
    Q_DISABLE_COPY_MOVE(ClipboardViewer)

    /// A viewer that joins is notified once straight away, for what the clipboard holds already.
    void SetInChain(bool inChain);

private:
    static void NotifyChain();

    std::function<void()> m_changed;
};

} // namespace tavernwick
