#include "FormValues.h"
#include "ui_Everything.h"

#include <support/Designer.h>
#include <support/Form.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <tavernwick/platform/controls/Registry.h>

#include <QFile>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

QString Read(const QString& extension)
{
    QFile file(EVERYTHING + extension);
    return file.open(QFile::ReadOnly) ? QString(file.readAll()) : QString();
}

/// Names each line that the two do not share.
void CompareLines(const QStringList& actual, const QStringList& expected)
{
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i])
            qWarning().noquote() << actual[i] << "\n  instead of" << expected[i];
    }
    QCOMPARE(actual, expected);
}

} // namespace

class StoredFormsTest : public QObject
{
    Q_OBJECT

    const QString ui = Read(".ui");
    const QStringList designedValues = Read(".txt").split(u'\n');

private slots:
    void initTestCase() { FormEditor(); } // loads the plugin, which registers the classes

    void designerSavesItAgainUnchanged()
    {
        QVERIFY(designedValues.size() > 300);
        const DesignedForm reopened(ui);
        CompareLines(FormValues(*reopened.Form()), designedValues);
        CompareLines(reopened.Save().split(u'\n'), ui.split(u'\n'));
    }

    void theLoaderGivesTheDesignedValues() { CompareLines(FormValues(*LoadForm(ui)), designedValues); }

    void generatedCodeGivesTheDesignedValues()
    {
        QWidget form;
        Ui::Form().setupUi(&form);
        CompareLines(FormValues(form), designedValues);
    }

    void aBrokenValueIsReported()
    {
        Notices notices;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("edit.*gone"));
        const auto form = LoadForm(StoredForm(
            StoredComponent("TQEdit", "edit", Stored("mvRight", "string", "gone")) +
            StoredComponent("TQDBGrid", "grid", Stored("GridColumns", "string", "[{\"Colour\":1}]")) +
            StoredComponent("TDBFrontEnd", "frontEnd", Stored("Items", "string", "[{"))));
        form->findChild<QWidget*>("edit")->setFocus();
        Activate(*form);
        QCOMPARE(notices.exceptions.size(), 2);
        QVERIFY(notices.exceptions[0].contains("Colour"));
    }

    void anUnknownNameIsReportedAndLeavesTheDefault()
    {
        for (const ComponentClass& component : RegisteredComponents()) {
            const QString className = ShortClassName(*component.type);
            const QStringList defaults = FormValues(*LoadForm(StoredForm(StoredComponent(className, "c"))));
            for (const QMetaProperty& property : StoredProperties(*component.type)) {
                if (!property.isEnumType())
                    continue;
                Notices notices;
                const QString stored =
                    Stored(property.name(), property.isFlagType() ? "set" : "enum", "nonsense");
                const auto form = LoadForm(StoredForm(StoredComponent(className, "c", stored)));
                form->grab();
                const QString name = QString("c.") + property.name() + u' ';
                QVERIFY2(notices.exceptions.filter(name).size() == 1, qPrintable(className + ": " + name));
                QCOMPARE(FormValues(*form).filter(name), defaults.filter(name));
            }
        }
    }

    void noStoredValueCrashes()
    {
        Notices notices;
        for (const ComponentClass& component : RegisteredComponents()) {
            for (const QMetaProperty& property : StoredProperties(*component.type)) {
                for (const QVariant& value : QVariantList{-1, 3000, "[{\"?\":"}) {
                    QWidget form;
                    QWidget* widget = component.create(&form);
                    widget->setProperty("LoadingBegins", true);
                    property.write(widget, value);
                    widget->setProperty("LoadingEnds", true);
                    form.resize(100, 50);
                    form.grab();
                }
            }
        }
    }
};

TAVERNWICK_TEST(StoredFormsTest)
#include "StoredFormsTest.moc"
