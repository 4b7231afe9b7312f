#include "PaletteEntry.h"

#include <tavernwick/barcode/XBarCode.h>
#include <tavernwick/decor/KvStdCtrls.h>
#include <tavernwick/decor/QBtn.h>
#include <tavernwick/dirview/DirectoryView.h>
#include <tavernwick/edit/QEdit.h>
#include <tavernwick/frontend/DBFrontEnd.h>
#include <tavernwick/grid/QDBGrid.h>

namespace tavernwick {

/// The plugin that Designer and QUiLoader load.
class Package : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QDesignerCustomWidgetCollectionInterface_iid)
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    Package()
    {
        // In the order of the palette: barcodes, decorative controls, button, grid, edits, tree, front end.
        xbarcode::Register();
        kvstdctrls::Register();
        qbtn::Register();
        qdbgrid::Register();
        qedit::Register();
        dirview::Register();
        frontend::Register();
        platform::Register();

        for (const ComponentClass& component : RegisteredComponents())
            m_entries.append(new PaletteEntry(component, this));
    }

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return m_entries; }

private:
    QList<QDesignerCustomWidgetInterface*> m_entries;
};

} // namespace tavernwick

#include "Package.moc"
