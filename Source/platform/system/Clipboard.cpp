/*
 * Puts pictures on the desktop's clipboard, reads its text, and tells a chain of viewers when its
 * contents change. The viewers share one static chain and one connection to Qt's dataChanged
 * signal, made when the first joins and cut when the last leaves. Their actions run inside
 * Guarded, so what they throw does not reach Qt.
 */
#include <tavernwick/platform/system/Clipboard.h>

#include <tavernwick/platform/system/Application.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tavernwick {
namespace {

void CopyAs(const QString& type, const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(type, bytes);
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

struct ViewerChain {
    QList<ClipboardViewer*> viewers;
    QMetaObject::Connection notice; // while there are viewers
};

ViewerChain& Chain()
{
    static ViewerChain chain;
    return chain;
}

} // namespace

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void CopyToClipboard(const TPicture& picture)
{
    if (!picture.GetMetafile().Empty())
        CopyAs(QStringLiteral("image/emf"), picture.GetMetafile().ToEmf());
    else if (!picture.Empty())
        QGuiApplication::clipboard()->setImage(picture.GetBitmap().Image());
}

void SaveToClipAsWMF(const TMetafile& metafile)
{
    if (!metafile.Empty())
        CopyAs(QStringLiteral("image/wmf"), metafile.ToWmf());
}

void ClipboardViewer::SetInChain(bool inChain)
{
    ViewerChain& chain = Chain();
    if (!inChain) {
        // For a viewer outside the chain removeOne returns false, so the destructor can call this
        // in either state.
        if (chain.viewers.removeOne(this) && chain.viewers.isEmpty())
            QObject::disconnect(chain.notice);
    } else if (!chain.viewers.contains(this)) {
        if (chain.viewers.isEmpty())
            chain.notice =
                QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, NotifyChain);
        // It joins before its action runs, so that the action can already take it out again.
        chain.viewers.prepend(this);
        Guarded(m_changed);
    }
}

void ClipboardViewer::NotifyChain()
{
    // An action may take any viewer out of the chain.
    const QList<ClipboardViewer*> viewers = Chain().viewers;
    for (const ClipboardViewer* viewer : viewers) {
        // The pointer is looked up before it is followed, since an earlier action may have
        // destroyed that viewer.
        if (Chain().viewers.contains(viewer) && !Guarded(viewer->m_changed))
            return;
    }
}

} // namespace tavernwick
