/*
 * Checks the icons that Designer shows for the library's classes. It goes through Designer's
 * widget database, passes over classes outside the tavernwick namespace, and compares each icon
 * with those collected before it.
 */
#include <support/Designer.h>
#include <support/Test.h>

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerWidgetDataBaseInterface>

using namespace tavernwick::test;

class PaletteBitmapsTest : public QObject
{
    Q_OBJECT

private slots:
    void designerShowsEachClassWithABitmapOfItsOwn()
    {
        const QDesignerWidgetDataBaseInterface* classes = FormEditor()->widgetDataBase();
        QList<QImage> shown;
        for (int i = 0; i < classes->count(); ++i) {
            const QDesignerWidgetDataBaseItemInterface* item = classes->item(i);
            if (!item->name().startsWith("tavernwick::"))
                continue;
            const QImage bitmap = item->icon().pixmap(22).toImage();
            // The images are compared by their pixels, so two classes with equal pictures fail at
            // the second one, which the message names.
            QVERIFY2(bitmap.size() == QSize(22, 22) && !shown.contains(bitmap), qPrintable(item->name()));
            shown << bitmap;
        }
        // Without this the test would pass with no class registered, as the loop would have
        // nothing to check.
        QVERIFY(shown.size() > 1);
    }
};

TAVERNWICK_TEST(PaletteBitmapsTest)
#include "PaletteBitmapsTest.moc"
