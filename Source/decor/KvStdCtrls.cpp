/*
 * Gathers the descriptions of six controls in one list and hands them to the registry together,
 * under a single page.
 */
#include <tavernwick/decor/KvStdCtrls.h>

#include <tavernwick/platform/controls/Registry.h>

namespace tavernwick {

void kvstdctrls::Register()
{
    // One path serves all six entries, because this header includes those for the labels, the
    // textures and the shape.
    const QString header = QStringLiteral("tavernwick/decor/KvStdCtrls.h");
    const QList<ComponentClass> classes = {
        Describe<TKvAVLabel>(header, "A label with a shadow, whose caption can fill its width at even pitch"),
        Describe<TKvPLabel>(header, "A label with an offset shadow and softened edges"),
        Describe<TKvVLabel>(header, "A label turned by quarter turns"),
        Describe<TTexturePanel>(header, "A panel on a tiled picture"),
        Describe<TTextureLabel>(header, "A label on a tiled picture"),
        Describe<TKvShape>(header, "A figure, rule or corner arc"),
    };
    RegisterComponents(ComponentPage, classes);
}

} // namespace tavernwick
