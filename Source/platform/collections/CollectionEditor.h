#pragma once

#include <tavernwick/platform/collections/Collection.h>

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QScrollArea;

namespace tavernwick {

/// A text of the editors and menus that Designer shows for the library, in Designer's language. Designer takes
/// the system's, where it has a translation for it: Japanese has one. Elsewhere the text is English.
QString InDesignersLanguage(const QString& english, const QString& japanese);

/// Adds, removes and reorders the items of any collection, and sets their properties. It works on the
/// collection itself, so the component shows each change at once; cancelling puts the items back.
///
/// The widget of a property has the property's name as its object name.
class TCollectionEditor : public QDialog
{
    Q_OBJECT

public:
    explicit TCollectionEditor(TCollection& collection, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FinishTyping();
    QWidget* CreateButton(const char* name, const QString& caption, std::function<void()> action);
    void AddItem();
    void RemoveItem();
    void MoveItem(int step);

    void ShowItems(int current);
    void ShowProperties(int index);
    void ShowValues();
    QVariantList ReadValues(const QObject& item) const;
    void ShowOthersChanged(size_t edited, const QVariantList& before, const QVariantList& after);

    TCollection& m_collection;
    const QString m_textAtStart;
    QListWidget* m_list;
    QScrollArea* m_properties;
    std::vector<std::function<void()>> m_showValue;
    /// The properties of the item that is shown, each with the note below its field.
    std::vector<QMetaProperty> m_shown;
    std::vector<QLabel*> m_notes;
};

} // namespace tavernwick
