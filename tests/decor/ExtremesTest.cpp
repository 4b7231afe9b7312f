/*
 * Fills the registered controls with random extreme property values, gives them random sizes and
 * paints them. Nothing is compared in the image; the test is that painting gets through. Property
 * names come from the meta-object, so a new property is covered without a change here.
 */
#include "Looks.h"

#include <support/Form.h>

#include <tavernwick/decor/KvStdCtrls.h>
#include <tavernwick/decor/QBtn.h>
#include <tavernwick/platform/controls/Registry.h>

#include <QMetaProperty>
#include <QRandomGenerator>

using namespace tavernwick;
using namespace tavernwick::test;

// A failure while painting reaches the message box, which fails the test; the sanitizers watch for overflow.
class ExtremesTest : public QObject
{
    Q_OBJECT

    QRandomGenerator random{7};

    // Needs at least one value. The generator has a fixed seed, so a failing combination comes
    // again on the next run, but an added draw shifts those after it.
    template <class T>
    T OneOf(std::initializer_list<T> values)
    {
        return values.begin()[random.bounded(int(values.size()))];
    }

    QVariant ExtremeValue(const QMetaProperty& property)
    {
        if (property.isEnumType())
            return property.enumerator().value(random.bounded(property.enumerator().keyCount()));
        switch (property.typeId()) {
        case QMetaType::Bool:
            return OneOf({false, true});
        case QMetaType::Int:
            return OneOf({INT_MIN, -1, 0, 1, 5, 40000, INT_MAX});
        case QMetaType::QString:
            return OneOf<QString>({"", "&", "\u200B", "a\tb &c\r\n商品😀", QChar(0xD83D)});
        case QMetaType::QPixmap:
            return QPixmap::fromImage(TBitmap(OneOf<QSize>({{0, 0}, {1, 3}, {16, 8}})).Image());
        default:
            return {};
        }
    }

private slots:
    void everyControlPaintsWithAnyValuesAtAnySize()
    {
        kvstdctrls::Register();
        qbtn::Register();
        // Catches a control missing from registration, which the loop below would otherwise skip
        // unnoticed.
        QCOMPARE(RegisteredComponents().size(), 7);

        Form form;
        form.resize(200, 200);
        for (const ComponentClass& component : RegisteredComponents()) {
            for (int round = 0; round < 150; ++round) {
                const std::unique_ptr<QWidget> control(component.create(&form));
                // Starts after QWidget's own properties, so geometry and the like are not
                // overwritten.
                for (int i = QWidget::staticMetaObject.propertyCount(); i < component.type->propertyCount();
                     ++i) {
                    const QMetaProperty property = component.type->property(i);
                    property.write(control.get(), ExtremeValue(property));
                }
                const auto side = [this] { return OneOf({0, 1, 2, 50, QWIDGETSIZE_MAX}); };
                control->setGeometry(0, 0, side(), side());
                Look(form);
                // Delivers repaints the setters have scheduled while the control still exists; it
                // is destroyed at the end of the round.
                QCoreApplication::processEvents();
            }
        }
    }
};

TAVERNWICK_TEST(ExtremesTest)
#include "ExtremesTest.moc"
