/*
 * Shows the items in a list beside the fields of the selected one, and writes each edit straight
 * to the collection. The buttons change the collection and then call ShowItems, which refills the
 * list and builds a new page of fields. A field writes its own property, after which ShowValues
 * reads all of them again. m_shown, m_notes and m_showValue have one entry for each row of the
 * page and must be replaced together. The text taken by the constructor is what a cancelled dialog
 * goes back to.
 */
#include <tavernwick/platform/collections/CollectionEditor.h>

#include <tavernwick/platform/collections/private/PropertyField.h>
#include <tavernwick/platform/system/Application.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>

namespace tavernwick {

namespace {

QString Caption(const TCollectionItem& item)
{
    return QStringLiteral("%1 - %2").arg(item.GetIndex()).arg(item.GetDisplayName());
}

/// A value as the developer reads it: an enumeration or a set by its names.
QString ValueText(const QMetaProperty& property, const QVariant& value)
{
    // Sets are tested first, because isEnumType is true for them as well.
    if (property.isFlagType())
        return QString::fromLatin1(property.enumerator().valueToKeys(value.toInt()));
    if (property.isEnumType())
        return QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
    // Gives as few digits as still identify the number, and no exponent: 1e-7 reads 0.0000001.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

} // namespace

QString InDesignersLanguage(const QString& english, const QString& japanese)
{
    return QLocale().language() == QLocale::Japanese ? japanese : english;
}

TCollectionEditor::TCollectionEditor(TCollection& collection, QWidget* parent)
    : QDialog(parent), m_collection(collection), m_textAtStart(collection.GetText()), m_list(new QListWidget),
      m_properties(new QScrollArea)
{
    auto* tools = new QHBoxLayout;
    tools->addWidget(CreateButton("add", InDesignersLanguage("Add", "追加"), [this] { AddItem(); }));
    tools->addWidget(CreateButton("remove", InDesignersLanguage("Remove", "削除"), [this] { RemoveItem(); }));
    tools->addWidget(CreateButton("up", InDesignersLanguage("Up", "上へ"), [this] { MoveItem(-1); }));
    tools->addWidget(CreateButton("down", InDesignersLanguage("Down", "下へ"), [this] { MoveItem(1); }));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0);
    layout->addLayout(tools, 1, 0);
    layout->addWidget(m_properties, 0, 1, 2, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    m_properties->setWidgetResizable(true);
    resize(880, 600);

    connect(m_list, &QListWidget::currentRowChanged, this, &TCollectionEditor::ShowProperties);
    ShowItems(0);
}

void TCollectionEditor::done(int result)
{
    // Text that is still being typed must reach the collection before the comparison below, or a
    // cancelled dialog could miss it.
    FinishTyping();
    if (result == Rejected && m_collection.GetText() != m_textAtStart) {
        // SetText creates new items, so the fields on the page would still point to the old ones;
        // ShowItems replaces the page.
        Guarded([&] { m_collection.SetText(m_textAtStart); });
        ShowItems(0);
    }
    QDialog::done(result);
}

void TCollectionEditor::keyPressEvent(QKeyEvent* event)
{
    // Return finishes a field; it does not close the dialog.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(event);
}

void TCollectionEditor::FinishTyping()
{
    // A line edit that loses the focus to the list emits editingFinished, and that is what writes
    // the text typed so far.
    m_list->setFocus();
}

QWidget* TCollectionEditor::CreateButton(const char* name, const QString& caption,
                                         std::function<void()> action)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, action] {
        // Must come before the action: adding, removing and moving rebuild the page, and text not
        // yet written would vanish with its field.
        FinishTyping();
        Guarded(action);
    });
    return button;
}

void TCollectionEditor::AddItem()
{
    ShowItems(m_collection.Add().GetIndex());
}

void TCollectionEditor::RemoveItem()
{
    const int index = m_list->currentRow();
    if (index < 0)
        return;
    m_collection.Delete(index);
    // The same index now belongs to the item that followed. ShowItems lowers it when the last one
    // went: after deleting index 2 of three items, index 1 is selected, and after deleting the
    // only item, none is.
    ShowItems(index);
}

void TCollectionEditor::MoveItem(int step)
{
    const int from = m_list->currentRow();
    const int to = from + step;
    // `from` is -1 without a selection and needs its own test, since a step down would make `to` a
    // valid 0.
    if (from < 0 || to < 0 || to >= m_collection.GetCount())
        return;
    m_collection.Move(from, to);
    ShowItems(to);
}

void TCollectionEditor::ShowItems(int current)
{
    // Filling the list would otherwise emit currentRowChanged and build pages for a list that is
    // not complete; the one page needed is built by the explicit call at the end.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (int index = 0; index < m_collection.GetCount(); ++index)
        m_list->addItem(Caption(m_collection.GetItem(index)));
    // For an empty list this is -1, which selects nothing and leaves ShowProperties with no page
    // to build.
    m_list->setCurrentRow(qMin(current, m_list->count() - 1));
    ShowProperties(m_list->currentRow());
}

void TCollectionEditor::ShowProperties(int index)
{
    // These functions and labels refer to widgets of the old page, so they are dropped before it
    // is deleted.
    m_showValue.clear();
    m_shown.clear();
    m_notes.clear();
    delete m_properties->takeWidget();
    if (index < 0)
        return;

    TCollectionItem* item = &m_collection.GetItem(index);
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (const QMetaProperty& property : item->GetProperties()) {
        if (property.isDesignable())
            m_shown.push_back(property);
    }
    // Counts the shown properties only, so `row` fits m_shown, m_notes and the values from
    // ReadValues alike.
    for (size_t row = 0; row < m_shown.size(); ++row) {
        const QMetaProperty property = m_shown[row];
        // The function keeps a plain pointer to the item. Whatever destroys items has to be
        // followed by a new page.
        const PropertyField field = CreatePropertyField(property, [=, this](const QVariant& value) {
            // Taken before the write, as the setter may change more than its own property and the
            // old values could not be had afterwards.
            const QVariantList before = ReadValues(*item);
            Guarded([&] { property.write(item, value); });
            ShowValues(); // a setter may refuse the value, or change other properties
            ShowOthersChanged(row, before, ReadValues(*item));
        });
        field.widget->setObjectName(property.name());
        // A property without a setter is still shown, but cannot be edited.
        field.widget->setEnabled(property.isWritable());
        form->addRow(QString::fromLatin1(property.name()), field.widget);
        m_showValue.push_back([=] { field.show(ReadProperty(property, *item)); });

        auto* note = new QLabel;
        note->setObjectName(QString::fromLatin1(property.name()) + "Note");
        note->setWordWrap(true);
        note->setStyleSheet("color: #a03000");
        note->hide();
        form->addRow({}, note);
        m_notes.push_back(note);
    }
    // The scroll area takes ownership of the page, and with it of the fields and notes.
    m_properties->setWidget(page);
    ShowValues();
}

// The values come in the order of m_shown, so two results can be compared index by index.
QVariantList TCollectionEditor::ReadValues(const QObject& item) const
{
    QVariantList values;
    for (const QMetaProperty& property : m_shown)
        values << ReadProperty(property, item);
    return values;
}

/// A setter may reset other properties, as a change of kind resets the limits. The developer learns of it
/// below the field that was changed, where the eyes are.
void TCollectionEditor::ShowOthersChanged(size_t edited, const QVariantList& before,
                                          const QVariantList& after)
{
    QStringList changes;
    for (size_t index = 0; index < m_shown.size(); ++index) {
        const QVariant& old = before[qsizetype(index)];
        const QVariant& now = after[qsizetype(index)];
        if (index != edited && m_shown[index].isWritable() && old != now)
            changes << QStringLiteral("%1 は %2 から %3 に")
                           .arg(QString::fromLatin1(m_shown[index].name()), ValueText(m_shown[index], old),
                                ValueText(m_shown[index], now));
    }
    // Notes left by earlier edits go away, so that only the latest edit has one.
    for (QLabel* note : m_notes)
        note->hide();
    // Each change ends in "に" and the closing verb is added once: "A は 1 から 2 に、B は 3 から 4
    // に変わりました。" With no changes only the verb is left, and the note stays hidden.
    m_notes[edited]->setText(changes.join(u'、') + "変わりました。");
    m_notes[edited]->setVisible(!changes.isEmpty());
}

void TCollectionEditor::ShowValues()
{
    for (const auto& showValue : m_showValue)
        Guarded(showValue);
    // The caption is renewed too, since a class may make its display name from its properties.
    if (QListWidgetItem* current = m_list->currentItem())
        current->setText(Caption(m_collection.GetItem(m_list->currentRow())));
}

} // namespace tavernwick
