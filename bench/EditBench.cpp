#include "Bench.h"

#include <support/Form.h>
#include <support/Input.h>

#include <tavernwick/edit/QEdit.h>

#include <QCoreApplication>

using namespace tavernwick;

namespace {

/// A form of so many fields, and the work of typing the keys into it and painting the result.
template <class Field>
class TypedForm : public QWidget
{
public:
    explicit TypedForm(int count)
    {
        for (int i = 0; i < count; ++i) {
            fields << new Field(this);
            fields.last()->setFrame(false);
            fields.last()->setGeometry(i % 8 * 100, i / 8 * 24, 96, 22);
        }
        fields.first()->setFocus();
    }

    bench::Work Typing(const QString& keys)
    {
        return [this, keys] {
            if (!isActiveWindow())
                test::Activate(*this);
            for (int i = 0; i < 50; ++i) {
                test::Type(keys);
                QCoreApplication::processEvents();
            }
        };
    }

    QList<Field*> fields;
};

} // namespace

TAVERNWICK_BENCHMARK(edit)
{
    TypedForm<TQEdit> edit(1);
    TypedForm<QLineEdit> lineEdit(1);
    edit.fields[0]->SetNumericType(ntCurrency);
    edit.fields[0]->SetMaxValue(9999999);
    // Judged to a tenth, so with rounds enough that the ratio varies by much less from one run to the next.
    bench::Compare("edit: 100 keystrokes", edit.Typing("7{Backspace}"), "QLineEdit",
                   lineEdit.Typing("7{Backspace}"), 1.1, 40);

    for (const int count : {200, 2000}) {
        TypedForm<TQEdit> chain(count);
        TypedForm<QLineEdit> lineEdits(count);
        for (int i = 0; i < count; ++i) {
            chain.fields[i]->SetNumericType(ntInteger);
            chain.fields[i]->SetMaxValue(99999);
            chain.fields[i]->SetAsInteger(12345);
            lineEdits.fields[i]->setText("12,345");
        }
        SetMvChain(&chain);
        bench::Compare(QString("edit: 50 moves in a chain of %L1").arg(count), chain.Typing("{Right}"),
                       "Tab among QLineEdits", lineEdits.Typing("{Tab}"), 1.5);
    }
}
