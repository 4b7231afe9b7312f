/*
 * Presents one registered component class to Designer as a custom widget. Its names and texts come
 * straight from the registration record, while the icon, the container flag and the form XML are
 * worked out from that record on request. Initializing an entry also installs the helpers that the
 * editor needs, which the entries share.
 */
#pragma once

#include <tavernwick/platform/controls/Registry.h>

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace tavernwick {

/// One class on Designer's palette.
class PaletteEntry : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    PaletteEntry(const ComponentClass& component, QObject* parent) : QObject(parent), m_class(component) {}

    QString name() const override { return m_class.type->className(); }
    QString group() const override { return m_class.page; }
    QString toolTip() const override { return m_class.summary; }
    QString whatsThis() const override { return m_class.summary; }
    QString includeFile() const override { return u'<' + m_class.header + u'>'; }
    QIcon icon() const override;
    bool isContainer() const override;
    QString domXml() const override;

    QWidget* createWidget(QWidget* parent) override { return m_class.create(parent); }
    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface* editor) override;

private:
    // A copy, so the entry does not depend on the lifetime of the record it was given.
    ComponentClass m_class;
    bool m_initialized = false;
};

} // namespace tavernwick
