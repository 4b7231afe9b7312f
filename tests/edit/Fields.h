#pragma once

#include <support/Form.h>
#include <support/Input.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <tavernwick/edit/QEdit.h>

namespace tavernwick::test {

/// Sets an edit up from words: a kind, "max=9", "min=-9", "fp=2", "len=4", "right", "nocomma", or the name of
/// a Boolean property to set.
inline TQEdit* SetUp(TQEdit* edit, const QString& words)
{
    const QMetaEnum kinds = QMetaEnum::fromType<TNumericType>();
    const QHash<QString, const char*> numbers{
        {"max", "MaxValue"}, {"min", "MinValue"}, {"fp", "fpLength"}, {"len", "MaxLength"}};
    for (const QString& word : words.split(u' ', Qt::SkipEmptyParts)) {
        if (word.startsWith("nt"))
            edit->SetNumericType(TNumericType(kinds.keyToValue(qPrintable(word))));
        else if (word == "right")
            edit->SetAlignment(taRightJustify);
        else if (word == "nocomma")
            edit->SetCharTypes(edit->GetCharTypes().setFlag(ctConmma, false));
        else if (word.contains(u'='))
            edit->setProperty(numbers[word.section(u'=', 0, 0)], word.section(u'=', 1).toLongLong());
        else if (!edit->setProperty(qPrintable(word), true))
            qFatal("No property %s", qPrintable(word));
    }
    return edit;
}

/// A form whose fields are linked left and right in the order in which they are added, and log their events.
class ChainForm : public Form
{
public:
    template <class Field>
    Field* AddField(const QString& name)
    {
        Field* field = LogFocus(Add<Field>(name));
        Log(field, &Field::OnModified, "Modified");
        connect(field, &Field::OnMove, this, [this, name](QObject*, Word direction) {
            log << name + ".Move" + QString::number(direction);
        });
        if (m_last) {
            LinkedField::Of(m_last)->SetmvRight(field);
            field->SetmvLeft(m_last);
        }
        m_last = field;
        return field;
    }

    TQEdit* AddEdit(const QString& name, const QString& words = {})
    {
        auto* edit = AddField<TQEdit>(name);
        Log(edit, &TQEdit::OnEditError, "Error");
        return SetUp(edit, words);
    }

    TQComboBox* AddCombo(const QString& name, TComboBoxStyle style = csDropDown)
    {
        auto* combo = AddField<TQComboBox>(name);
        Log(combo, &TQComboBox::OnClick, "Click");
        combo->SetStyle(style);
        combo->addItems({"Kyoto", "Kobe", "東京"});
        return combo;
    }

private:
    QWidget* m_last = nullptr;
};

} // namespace tavernwick::test
