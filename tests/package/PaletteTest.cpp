#include <support/Designer.h>
#include <support/Test.h>

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/QDesignerWidgetDataBaseInterface>

using namespace tavernwick::test;

class PaletteTest : public QObject
{
    Q_OBJECT

private slots:
    void thePageHoldsTheFourteenComponentsInOrder()
    {
        const QDesignerWidgetBoxInterface* box = FormEditor()->widgetBox();
        QHash<QString, QStringList> pages;
        for (int page = 0; page < box->categoryCount(); ++page) {
            for (int i = 0; i < box->widgetCount(page); ++i)
                pages[box->category(page).name()] << box->widget(page, i).name();
        }
        QCOMPARE(
            pages["Tavernwick"].join(u' '),
            "TXQRImage TXBarImage TKvAVLabel TKvPLabel TKvVLabel TTexturePanel TTextureLabel TKvShape TQBtn "
            "TQDBGrid TQEdit TQComboBox TDirectoryView TDBFrontEnd");
        QCOMPARE(pages["Tavernwick platform"].join(u' '), "TPanel TRadioGroup TCheckListBox");
    }

    void designerShowsEachClassWithABitmapOfItsOwn()
    {
        const QDesignerWidgetDataBaseInterface* classes = FormEditor()->widgetDataBase();
        QList<QImage> shown;
        for (int i = 0; i < classes->count(); ++i) {
            const QDesignerWidgetDataBaseItemInterface* item = classes->item(i);
            if (!item->name().startsWith("tavernwick::"))
                continue;
            const QImage bitmap = item->icon().pixmap(22).toImage();
            QVERIFY2(bitmap.size() == QSize(22, 22) && !shown.contains(bitmap), qPrintable(item->name()));
            shown << bitmap;
        }
        QCOMPARE(shown.size(), 17);
    }
};

TAVERNWICK_TEST(PaletteTest)
#include "PaletteTest.moc"
