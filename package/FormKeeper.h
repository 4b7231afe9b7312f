#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>

class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;

namespace tavernwick {

/// The nearest of a component's base classes that is Qt's. Its own properties follow that class's.
const QMetaObject& QtBaseOf(const QMetaObject& type);

/// Sees to it that Designer stores all that a component needs to come back the same.
///
/// Designer stores only the properties that the developer has touched. But one setter often changes other
/// properties, as NumericType does MaxLength, and nobody touches the markers of the loading state.
class FormKeeper : public QObject
{
    Q_OBJECT

public:
    /// Once for each editor, however often it is called.
    static void Install(QDesignerFormEditorInterface* editor);

private:
    explicit FormKeeper(QDesignerFormEditorInterface* editor);

    void Watch(QDesignerFormWindowInterface* form);
    void Keep(QWidget* widget);

    QDesignerFormEditorInterface* m_editor;
    /// The property values of a new component, by class.
    QHash<const QMetaObject*, QVariantList> m_defaults;
};

} // namespace tavernwick
