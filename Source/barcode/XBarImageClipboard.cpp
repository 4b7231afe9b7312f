/*
 * Copies the picture to the clipboard and takes captions from it. While ClipWatch is on and a
 * handler is set, m_viewer calls ClipChange, which runs the handler; the default one pastes with
 * m_watch set, so that the signals tell where the caption came from.
 */
#include <tavernwick/barcode/XBarImage.h>

#include <QScopeGuard>

namespace tavernwick {
namespace {

constexpr int MaxPastedLength = 256;

// Lines end in LF on this desktop, and in CR LF where the text comes from another.
QString FirstLine(const QString& text)
{
    // Without a line feed this is -1, and left then returns the whole text. "AB\r\nC" gives 3, and
    // the carriage return before it shortens the result to "AB".
    const qsizetype end = text.indexOf(u'\n');
    return text.left(end > 0 && text[end - 1] == u'\r' ? end - 1 : end);
}

} // namespace

void TXBarImage::CopyClipbord()
{
    if (m_barValid && m_pictureType == ptWMF)
        SaveToClipAsWMF(GetPicture().GetMetafile());
    else
        CopyToClipboard(GetPicture());
}

void TXBarImage::PasteFromClipboard()
{
    const QString text = FirstLine(ClipboardText()).left(MaxPastedLength);
    if (!text.isEmpty() && text != GetCaption())
        SetCaption(text);
}

void TXBarImage::SetClipWatch(bool watch)
{
    // Must be set before UpdateClip starts the watch.
    m_skipFirstDraw = watch && !m_clipWatch;
    m_clipWatch = watch;
    UpdateClip();
}

void TXBarImage::SetOnClipChange(ClipHandler handler)
{
    m_onClipChange = std::move(handler);
    UpdateClip();
}

void TXBarImage::ClipChangeHandler(QObject*)
{
    if (std::exchange(m_skipFirstDraw, false))
        return;
    m_watch = true;
    // Pasting may lead to the control's deletion, so the flag is reset through a guarded pointer.
    const auto endWatch = qScopeGuard([image = QPointer(this)] {
        if (image)
            image->m_watch = false;
    });
    PasteFromClipboard();
}

void TXBarImage::ClipChange()
{
    // A copy, since a handler may replace itself.
    if (const ClipHandler handler = m_onClipChange)
        handler(this);
}

void TXBarImage::UpdateClip()
{
    m_viewer.SetInChain(m_clipWatch && m_onClipChange);
}

} // namespace tavernwick
