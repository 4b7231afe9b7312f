/*
 * Makes the widget for a property, paired with a function that puts a value into it.
 * CreatePropertyField chooses by type, and the user's input goes out through `edited` as a
 * variant. Enumerations and sets travel as numbers in both directions, which is the form that
 * ReadProperty returns. Since the editor shows all values again after each edit, showing one must
 * not count as input: the fields listen to signals that only the user causes, or silence or filter
 * the others.
 */
#include <tavernwick/platform/collections/private/PropertyField.h>

#include <tavernwick/platform/text/StringList.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWheelEvent>

namespace tavernwick {

namespace {

using Edited = std::function<void(const QVariant&)>;

/// The wheel scrolls the page of properties, and must not change those that pass under the mouse.
struct ChoiceBox : QComboBox {
    // An ignored event is passed on to the parent widget, and so reaches the scroll area.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

PropertyField CheckField(const Edited& edited)
{
    auto* box = new QCheckBox;
    // clicked comes from the user only; setChecked, used for showing, emits toggled instead.
    QObject::connect(box, &QCheckBox::clicked, box, edited);
    return {box, [box](const QVariant& value) { box->setChecked(value.toBool()); }};
}

PropertyField EnumField(const QMetaEnum& names, const Edited& edited)
{
    auto* list = new ChoiceBox;
    // Each name carries its number as item data, by which the value is found again. A number
    // without a name is not found, and the box then shows no choice.
    for (int index = 0; index < names.keyCount(); ++index)
        list->addItem(QString::fromLatin1(names.key(index)), names.value(index));
    // Unlike currentIndexChanged, activated is not emitted by setCurrentIndex.
    QObject::connect(list, &QComboBox::activated, list, [=] { edited(list->currentData()); });
    return {list, [list](const QVariant& value) { list->setCurrentIndex(list->findData(value)); }};
}

PropertyField SetField(const QMetaEnum& names, const Edited& edited)
{
    constexpr int BoxesPerRow = 3;
    auto* group = new QWidget;
    auto* layout = new QGridLayout(group);
    layout->setContentsMargins({});
    QList<QCheckBox*> boxes;
    for (int index = 0; index < names.keyCount(); ++index) {
        boxes << new QCheckBox(QString::fromLatin1(names.key(index)));
        layout->addWidget(boxes.last(), index / BoxesPerRow, index % BoxesPerRow);
    }
    // Builds the number anew from all boxes: with names worth 1, 2 and 4, ticking the first and
    // the third gives 1 | 4 = 5. Shown again, 5 ticks those two and leaves the second empty.
    const auto collect = [=] {
        int members = 0;
        for (int index = 0; index < boxes.size(); ++index)
            members |= boxes[index]->isChecked() ? names.value(index) : 0;
        edited(members);
    };
    for (QCheckBox* box : boxes)
        QObject::connect(box, &QCheckBox::clicked, box, collect);
    return {group, [=](const QVariant& value) {
                for (int index = 0; index < boxes.size(); ++index)
                    boxes[index]->setChecked(value.toInt() & names.value(index));
            }};
}

PropertyField ColorField(const Edited& edited)
{
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [=] {
        // The caption holds the colour's name and serves as the dialog's starting colour.
        // Cancelling returns an invalid colour, and nothing is written.
        if (const QColor color = QColorDialog::getColor(QColor(button->text()), button); color.isValid())
            edited(color);
    });
    return {button, [button](const QVariant& value) {
                QPixmap swatch(button->iconSize());
                swatch.fill(value.value<QColor>());
                button->setIcon(swatch);
                button->setText(value.value<QColor>().name());
            }};
}

PropertyField LinesField(const Edited& edited)
{
    constexpr int VisibleLines = 5;
    auto* memo = new QPlainTextEdit;
    // Tab moves on to the next field instead of entering a tab character.
    memo->setTabChangesFocus(true);
    memo->setFixedHeight(VisibleLines * memo->fontMetrics().lineSpacing());
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                     [=] { edited(SplitLines(memo->toPlainText())); });
    return {memo, [memo](const QVariant& value) {
                // textChanged is also emitted for text set by the program, so it is blocked while
                // a value is shown.
                const QSignalBlocker quiet(memo);
                // Each keystroke writes the lines and shows them again. Setting equal text would
                // send the cursor back to the start while the user types.
                if (SplitLines(memo->toPlainText()) != value.toStringList())
                    memo->setPlainText(value.toStringList().join(u'\n'));
            }};
}

/// Serves texts and numbers. What does not convert is not written, and the field shows the value again.
PropertyField TextField(const Edited& edited)
{
    auto* line = new QLineEdit;
    QObject::connect(line, &QLineEdit::editingFinished, line, [=] {
        // editingFinished also comes when the field merely loses the focus. Only typing marks the
        // text as modified, and setText clears the mark, so passing through a field writes
        // nothing.
        if (!line->isModified())
            return;
        line->setModified(false); // a message box from the setter takes the focus, which finishes once more
        edited(line->text());
    });
    return {line, [line](const QVariant& value) {
                const bool isFloat = value.typeId() == QMetaType::Double;
                line->setText(isFloat ? QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest)
                                      : value.toString());
            }};
}

} // namespace

// The bytes of an enumeration or a set are read as an int, so its type must have the size of an
// int.
QVariant ReadProperty(const QMetaProperty& property, const QObject& object)
{
    const QVariant value = property.read(&object);
    // A variant does not convert QFlags to int.
    return property.isEnumType() ? *static_cast<const int*>(value.constData()) : value;
}

PropertyField CreatePropertyField(const QMetaProperty& property, const Edited& edited)
{
    // Has to precede the test for enumerations, which sets pass too and which would offer a single
    // choice.
    if (property.isFlagType())
        return SetField(property.enumerator(), edited);
    if (property.isEnumType())
        return EnumField(property.enumerator(), edited);
    switch (property.typeId()) {
    case QMetaType::Bool:
        return CheckField(edited);
    case QMetaType::QColor:
        return ColorField(edited);
    case QMetaType::QStringList:
        return LinesField(edited);
    default:
        return TextField(edited);
    }
}

} // namespace tavernwick
