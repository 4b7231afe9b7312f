/*
 * Tests that the library's components keep their values when a form is stored and loaded, and that
 * they withstand bad ones. The first tests take a form with its recorded values and read it back
 * in three ways: in Designer, through the loader and from generated code. The others go through
 * the registered classes and their properties by reflection, write values that are broken, unknown
 * or extreme, and watch through Notices what is reported. Most of them also draw the form, since a
 * bad value may do its harm only in painting.
 */
#include "FormValues.h"
#include "ui_Everything.h"

#include <support/Designer.h>
#include <support/Form.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <tavernwick/platform/collections/Collection.h>
#include <tavernwick/platform/controls/Registry.h>
#include <tavernwick/platform/text/Currency.h>

#include <QFile>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

// A file that cannot be opened gives an empty string and no error, so a test has to notice the
// lack itself.
QString Read(const QString& extension)
{
    QFile file(EVERYTHING + extension);
    return file.open(QFile::ReadOnly) ? QString(file.readAll()) : QString();
}

/// Names each line that the two do not share.
void CompareLines(const QStringList& actual, const QStringList& expected)
{
    // Stops at the shorter list. One missing line shifts those after it, so the first warning is
    // the one that tells most.
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i])
            qWarning().noquote() << actual[i] << "\n  instead of" << expected[i];
    }
    // Also catches a difference in length. A failure returns from this function only, so the
    // caller goes on to its next comparison.
    QCOMPARE(actual, expected);
}

/// The component and, for one that owns a collection, an item of it.
QList<QPointer<QObject>> WithAnItem(QWidget* component)
{
    // QPointer turns null when its object is destroyed, which lets a caller notice that a write to
    // the component has removed the item.
    QList<QPointer<QObject>> objects{component};
    // The cast goes sideways from QWidget to an unrelated base and gives null for a component that
    // owns no collection.
    if (auto* owner = dynamic_cast<CollectionOwner*>(component))
        objects << &owner->GetCollection().Add();
    return objects;
}

/// Equal as a form stores them: a colour to eight bits a channel, an image by its pixels.
bool SameStored(const QVariant& a, const QVariant& b)
{
    if (a.typeId() == QMetaType::QColor)
        return a.value<QColor>().rgba() == b.value<QColor>().rgba();
    // QPixmap has no comparison of its own, so the pixels are compared as images.
    if (a.typeId() == QMetaType::QPixmap)
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    return a == b;
}

} // namespace

// Reads the stored form and its values once, when the object is built. An empty name from Read
// would show first in designerSavesItAgainUnchanged, which counts the lines.
class StoredFormsTest : public QObject
{
    Q_OBJECT

    const QString ui = Read(".ui");
    // The values were joined by line feeds with none at the end, so the split gives back the same
    // lines that FormValues made.
    const QStringList designedValues = Read(".txt").split(u'\n');

private slots:
    void initTestCase() { FormEditor(); } // loads the plugin, which registers the classes

    void designerSavesItAgainUnchanged()
    {
        // A missing file would split into a single empty line. The count fails at once then,
        // before any comparison with it.
        QVERIFY(designedValues.size() > 300);
        const DesignedForm reopened(ui);
        CompareLines(FormValues(*reopened.Form()), designedValues);
        // The values can agree while the text differs, for instance in a property that Designer
        // writes although it was not stored before, so the saved form is compared too.
        CompareLines(reopened.Save().split(u'\n'), ui.split(u'\n'));
    }

    void theLoaderGivesTheDesignedValues() { CompareLines(FormValues(*LoadForm(ui)), designedValues); }

    // Takes the form as code made from it at build time, without Designer or the loader.
    void generatedCodeGivesTheDesignedValues()
    {
        QWidget form;
        Ui::Form().setupUi(&form);
        CompareLines(FormValues(form), designedValues);
    }

    // Three components each get one broken value: the name of a component that does not exist, an
    // unknown key in a column, and JSON that breaks off.
    void aBrokenValueIsReported()
    {
        Notices notices;
        // Has to precede the loading. QTest fails the test if the expected warning never comes, so
        // this is a check as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("edit.*gone"));
        const auto form = LoadForm(StoredForm(
            StoredComponent("TQEdit", "edit", Stored("mvRight", "string", "gone")) +
            StoredComponent("TQDBGrid", "grid", Stored("GridColumns", "string", "[{\"Colour\":1}]")) +
            StoredComponent("TDBFrontEnd", "frontEnd", Stored("Items", "string", "[{"))));
        form->findChild<QWidget*>("edit")->setFocus();
        Activate(*form);
        // The column and the cut JSON make the two exceptions; the missing name comes as the
        // warning instead. The grid is stored before the front end, so its error is the first.
        QCOMPARE(notices.exceptions.size(), 2);
        QVERIFY(notices.exceptions[0].contains("Colour"));
    }

    // Loads each class once without properties for its defaults, then once more for each
    // enumeration or set with a name that it does not have.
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
                // Painting shows that the component can still be drawn after the name was refused.
                form->grab();
                // The space at the end keeps a property apart from one whose name merely begins
                // alike: "c.Style " does not match "c.StyleEx = 0".
                const QString name = QString("c.") + property.name() + u' ';
                // One report exactly: none would hide the error, and two would tell the user the
                // same thing twice.
                QVERIFY2(notices.exceptions.filter(name).size() == 1, qPrintable(className + ": " + name));
                QCOMPARE(FormValues(*form).filter(name), defaults.filter(name));
            }
        }
    }

    void noEnumerationTakesAValueOutsideIt()
    {
        Notices notices;
        QStringList wrong;
        for (const ComponentClass& component : RegisteredComponents()) {
            QWidget form;
            for (QObject* object : WithAnItem(component.create(&form))) {
                const QMetaObject& type = *object->metaObject();
                for (int i = 0; i < type.propertyCount(); ++i) {
                    const QMetaProperty property = type.property(i);
                    const bool own = QByteArrayView(property.enclosingMetaObject()->className())
                                         .startsWith("tavernwick::");
                    // Unlike StoredProperties this takes in properties that a form does not store,
                    // because a program can set those too.
                    if (!own || !property.isEnumType() || !property.isWritable())
                        continue;
                    // Read once for the whole series of values, since a refused write must leave
                    // it as it was. If one value gets through, the later ones are therefore listed
                    // as well.
                    const QVariant before = property.read(object);
                    const QString name = ShortClassName(type) + u'.' + property.name();
                    // A large value or a multiple of 256 would be a known one to an enumeration of one byte.
                    for (const int value : {-1, 15, 3000, INT_MAX}) {
                        // A number that the enumeration does have is no error, so it is passed
                        // over.
                        if (IsKnownChoice(property.enumerator(), value))
                            continue;
                        // Notices live through the whole test here, so they are emptied to count
                        // only the reports of the next write.
                        notices.exceptions.clear();
                        property.write(object, value);
                        if (property.read(object) != before ||
                            notices.exceptions.filter(name + u' ').size() != 1)
                            wrong << name + u' ' + QString::number(value);
                    }
                }
            }
            form.resize(100, 50);
            form.grab(); // a pen or brush style outside its table once ended the process here
        }
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u' ')));
    }

    // Writes each extreme value to each property of each component and its item. A setter may
    // accept the value, correct it or report it, but no exception may leave the write, and a
    // reported value must not change the property.
    void anErrorInASetterReachesTheApplicationAndChangesNothing()
    {
        constexpr double infinity = std::numeric_limits<double>::infinity();
        const QVariantList values{qQNaN(),
                                  infinity,
                                  -infinity,
                                  1e300,
                                  -1e300,
                                  3e6,
                                  -7e5,
                                  INT_MIN,
                                  INT_MAX,
                                  LLONG_MIN,
                                  LLONG_MAX,
                                  "[{",
                                  QString(3000, u'9'),
                                  QVariant::fromValue(Currency::FromScaled(LLONG_MIN)),
                                  QVariant::fromValue(Currency::FromScaled(LLONG_MAX))};
        QStringList escaped, changed;
        for (const ComponentClass& component : RegisteredComponents()) {
            // An edit reads a number as a date or a time of day in the kinds that hold one.
            const QMetaProperty kind =
                component.type->property(component.type->indexOfProperty("NumericType"));
            // A class without NumericType gives an invalid property here and takes one round; the
            // others take a round for each kind.
            for (int kindIndex = 0; kindIndex < (kind.isValid() ? kind.enumerator().keyCount() : 1);
                 ++kindIndex)
                for (const QVariant& value : values) {
                    // Each value gets a new component, but its properties are written one after
                    // another, so later ones meet the extreme values already taken by earlier
                    // ones.
                    QWidget form;
                    QWidget* widget = component.create(&form);
                    // The kind is set before the other properties are written, so that their
                    // setters work under it.
                    if (kind.isValid())
                        kind.write(widget, kind.enumerator().value(kindIndex));
                    for (const QPointer<QObject>& object : WithAnItem(widget)) {
                        // A count of columns may take the item away.
                        for (const QMetaProperty& property :
                             object ? OwnProperties(*object->metaObject()) : QList<QMetaProperty>()) {
                            // The list of properties was made while the object lived, but the
                            // write before this one may have destroyed it.
                            if (!object)
                                break;
                            const QString name =
                                ShortClassName(*object->metaObject()) + u'.' + property.name();
                            // New for each property, so that a report can only come from this
                            // write.
                            Notices notices;
                            const QVariant before = property.read(object);
                            try {
                                property.write(object, value);
                            } catch (const std::exception&) {
                                escaped << name;
                            }
                            // Only a report together with a new value is a fault. A value that was
                            // taken or corrected without a report passes.
                            if (!notices.exceptions.isEmpty() && property.read(object) != before)
                                changed << name;
                        }
                    }
                    form.resize(100, 50);
                    // Draws the component with all that it accepted, as extreme sizes or numbers
                    // may fail only there.
                    form.grab();
                }
        }
        escaped.removeDuplicates();
        changed.removeDuplicates();
        QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(u' ')));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u' ')));
    }

    // Each value is reported, or the component keeps it, its previous value or one corrected into its
    // range: whichever it holds once loaded, it takes again unchanged and without a word.
    void noStoredValueCrashes()
    {
        QStringList wrong;
        for (const ComponentClass& component : RegisteredComponents()) {
            for (const QMetaProperty& property : StoredProperties(*component.type)) {
                for (const QVariant& value : QVariantList{-1, 3000, "[{\"?\":"}) {
                    Notices notices;
                    QWidget form;
                    QWidget* widget = component.create(&form);
                    // Kept for the case that the write is refused, when the component must still
                    // hold this.
                    const QVariant before = property.read(widget);
                    // The two loading properties enclose the write, so the component meets the
                    // value as part of a load and not as a later change.
                    widget->setProperty("LoadingBegins", true);
                    // False when the value cannot be converted to the property's type, such as the
                    // broken JSON for an integer.
                    const bool delivered = property.write(widget, value);
                    widget->setProperty("LoadingEnds", true);
                    form.resize(100, 50);
                    form.grab();
                    // A reported value has met the rule, whatever the component holds now.
                    if (!notices.exceptions.isEmpty() || !notices.messages.isEmpty())
                        continue;

                    const QVariant held = property.read(widget);
                    property.write(widget, held);
                    // Nothing had been reported up to the second write, so a notice now means that
                    // the component objects to its own value. If -1 was corrected to 0, for
                    // example, then writing 0 must give 0 again in silence.
                    if ((!delivered && !SameStored(held, before)) ||
                        !SameStored(property.read(widget), held) || !notices.exceptions.isEmpty() ||
                        !notices.messages.isEmpty())
                        wrong << ShortClassName(*component.type) + u'.' + property.name() + u' ' +
                                     value.toString();
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u' ')));
    }
};

TAVERNWICK_TEST(StoredFormsTest)
#include "StoredFormsTest.moc"
