// Reads any text as the stored collection of a component, saves it, reads that and saves it again: the two
// saved texts must be the same. A text that is refused changes nothing.

#include "Fuzzing.h"

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/collections/Collection.h>

#include <QWidget>

#include <memory>

using namespace tavernwick;
using namespace tavernwick::fuzz;

namespace {

/// The classes of the palette that store a collection.
QList<ComponentClass> Owners()
{
    QList<ComponentClass> owners;
    for (const ComponentClass& component : RegisteredComponents()) {
        const std::unique_ptr<QWidget> widget(component.create(nullptr));
        if (dynamic_cast<CollectionOwner*>(widget.get()))
            owners << component;
    }
    return owners;
}

QString Saved(const ComponentClass& type, const QString& text)
{
    const std::unique_ptr<QWidget> widget(type.create(nullptr));
    TCollection& collection = dynamic_cast<CollectionOwner&>(*widget).GetCollection();
    collection.SetText(text);
    return collection.GetText();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QList<ComponentClass> owners = Owners();
    if (size == 0)
        return 0;
    const ComponentClass& owner = owners[data[0] % owners.size()];
    const QString stored = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    QString once;
    try {
        once = Saved(owner, stored);
    } catch (const EConvertError&) {
        return 0;
    }
    const QString twice = Saved(owner, once);
    if (twice != once)
        qFatal("Saved differently the second time:\n%s\n%s", qPrintable(once), qPrintable(twice));
    return 0;
}
