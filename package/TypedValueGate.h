#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class QDesignerFormEditorInterface;

namespace tavernwick {

/// Lets a value that is typed into Designer's property editor reach a component only once it is complete.
///
/// Designer hands on what is typed at each keystroke, so a setter that checks its value would see "P" and
/// "PR" on the way to "PRICE", refuse them with a message each, or derive other properties from a first
/// digit. For the components' own properties the gate holds the value back until the field is finished:
/// Return, Tab, the focus leaving it, or a shortcut that saves or closes. Values that are chosen rather than
/// typed, and everything outside Designer, pass as before.
class TypedValueGate : public QObject
{
    Q_OBJECT

public:
    /// Once for each editor, however often it is called. It takes its place when the first form is opened.
    static void Install(QDesignerFormEditorInterface* editor);

private Q_SLOTS:
    /// In place of Designer's integration, which it calls.
    void Pass(const QString& name, const QVariant& value, bool subProperties);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TypedValueGate(QDesignerFormEditorInterface* editor);

    void TakePlace();
    bool IsTyped(const QString& name) const;
    void Hold(const QString& name, const QVariant& value, bool subProperties, QWidget* field);
    void Release();

    /// A value that is still being typed.
    struct Held {
        QPointer<QObject> component;
        QString name;
        QVariant value;
        bool subProperties = false;
    };

    QDesignerFormEditorInterface* m_editor;
    bool m_inPlace = false;
    Held m_held;
    QPointer<QWidget> m_field;
};

} // namespace tavernwick
