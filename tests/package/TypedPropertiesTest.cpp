/*
 * Types into Designer's property editor and checks what reaches the components. A table pairs a
 * component and property with the typed text, the properties expected afterwards and the message
 * expected from the setter. Each row loads a new form from the text in m_form, types into one
 * field and reads the properties back. A second test saves the form by shortcut while the field
 * still has the focus.
 */
#include <support/Designer.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <QRegularExpression>
#include <QShortcut>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>

using namespace tavernwick::test;

// Designer's property editor hands on a typed value at each keystroke. The components must see it only once
// it is complete.
class TypedPropertiesTest : public QObject
{
    Q_OBJECT

    const QString m_form = StoredForm(
        StoredComponent(
            "TDBFrontEnd", "frontEnd",
            Stored("Items", "string",
                   R"([{"FieldName":"PRICE"},{"FieldName":"QUANTITY"},{"FieldName":"VERSION"}])")) +
        StoredComponent("TQEdit", "price",
                        Stored("NumericType", "enum", "tavernwick::kvtypedef::ntInteger")) +
        StoredComponent("TQEdit", "quantity") + StoredComponent("TQComboBox", "payment") +
        StoredComponent("TQDBGrid", "grid"));

private slots:
    void aTypedValueIsCheckedAndStoredWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");

        // The field is written as component.property. The stored text also lists properties that
        // follow from the typed one: 9999999 has seven digits, so MaxLength and DisplayWidth are
        // expected to be 7, while the refused -25 leaves MaxValue at 0 with a length of 1.
        struct Case {
            const char *name, *field, *typed;
            const char* stored;       // property=value, by spaces
            const char* message = ""; // what the setter shows or reports, once
        };
        // clang-format off
        const Case cases[] = {
            {"a key of two fields", "frontEnd.Key", "PRICE;QUANTITY", "Key=PRICE;QUANTITY"},
            {"a key that names no field", "frontEnd.Key", "PRICE;X", "Key=", "ﾌｨｰﾙﾄﾞ名:Xは存在しません。"},
            {"the row version", "frontEnd.ExclusiveField", "VERSION", "ExclusiveField=VERSION"},
            {"the bindings", "frontEnd.Items", R"([{"FieldName":"ID"}])", R"(Items=[{"FieldName":"ID"}])"},
            {"a maximum of seven digits", "price.MaxValue", "9999999", "MaxValue=9999999 MaxLength=7 DisplayWidth=7"},
            {"a maximum below the minimum", "price.MaxValue", "-25", "MaxValue=0 MaxLength=1 DisplayWidth=1",
             "最大値が最小値を下回っています"},
            {"a combo box's length", "payment.MaxLength", "12", "MaxLength=12 DisplayWidth=12"},
            {"a link", "price.mvRight", "quantity", "mvRight=quantity"},
            {"the columns", "grid.GridColumns", R"([{"Text":"A"},{"Text":"B"},{"Text":"C"}])", R"(ColCount=3 GridColumns=[{"Stay":false,"Text":"A"},{"Text":"B"},{"Text":"C"}])"},
            {"columns cut short", "grid.GridColumns", "[{\"Text\":\"A\"},{\"Tex", R"(ColCount=2 GridColumns=[{"Stay":false},{}])",
             "保存された項目の一覧を読み込めません: JSON の配列ではありません"},
        };
        // clang-format on
        for (const Case& c : cases)
            QTest::newRow(c.name) << c.field << c.typed << c.stored << c.message;
    }
    void aTypedValueIsCheckedAndStoredWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);

        Notices notices;
        // Turns a matching Qt warning into a test failure; otherwise it would just be logged.
        QTest::failOnWarning(QRegularExpression("no such widget"));
        DesignedForm designed(m_form);
        QWidget* component = designed.Find<QWidget>(field.section(u'.', 0, 0));
        designed.Type(component, field.section(u'.', 1), typed);

        QStringList values;
        // The expected text is split at spaces, so no value in the table may contain one. The name
        // before the first = picks the property to read, and its present value takes the place of
        // the expected one.
        for (const QString& expected : stored.split(u' ')) {
            const QString name = expected.section(u'=', 0, 0);
            values << name + u'=' + component->property(name.toLatin1()).toString();
        }
        QCOMPARE(values.join(u' '), stored);
        // A setter that ran at each keystroke could report several times, and the joined lines
        // would then differ from the single message.
        QCOMPARE((notices.messages + notices.exceptions).join(u'\n'), message);
    }

    void aValueStillBeingTypedIsSavedWithTheForm()
    {
        const Notices notices;
        DesignedForm designed(m_form);
        // As Designer's own action, which saves the form while the focus stays in the field.
        QShortcut save(QKeySequence::Save, FormEditor()->propertyEditor()->window());
        QString saved;
        connect(&save, &QShortcut::activated, this, [&] { saved = designed.Save(); });
        designed.Type(designed.Find<QWidget>("frontEnd"), "Key", "PRICE", QKeySequence::Save);
        // The bracket before PRICE matters: the stored bindings hold the word PRICE too, but there
        // it follows a quote. A value cut short, such as PRIC, would not match either.
        QVERIFY(saved.contains(">PRICE</string>"));
        QCOMPARE(notices.messages, QStringList());
    }
};

TAVERNWICK_TEST(TypedPropertiesTest)
#include "TypedPropertiesTest.moc"
