#pragma once

#include <support/StoredForm.h>

#include <QKeySequence>
#include <QVariant>

class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;

namespace tavernwick::test {

/// Designer's own form editor, with the plugin loaded. There is one for the process.
QDesignerFormEditorInterface* FormEditor();

/// A form that is open in Designer. The components on it are in their design state.
class DesignedForm
{
public:
    explicit DesignedForm(const QString& ui);
    ~DesignedForm();

    QDesignerFormWindowInterface* Window() const { return m_window.get(); }
    QWidget* Form() const;
    template <class T>
    T* Find(const QString& name) const
    {
        return Form()->findChild<T*>(name);
    }

    /// Sets a property as the property editor does. Give an enumeration or a set as an int.
    void Set(QWidget* component, const QString& property, const QVariant& value);
    /// Types a value into the property editor a character at a time, in place of what is there, and finishes
    /// it with a key. Then it leaves the field.
    void Type(QWidget* component, const QString& property, const QString& text,
              const QKeySequence& finish = Qt::Key_Return);
    /// The text of the .ui file that Designer would save.
    QString Save() const;

private:
    QWidget m_frame; ///< Designer takes for granted that a form window has a parent
    std::unique_ptr<QDesignerFormWindowInterface> m_window;
};

} // namespace tavernwick::test
