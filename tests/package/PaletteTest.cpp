#include <support/Designer.h>
#include <support/Test.h>

#include <QRegularExpression>
#include <QSet>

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

    // Designer places a dropped component as the widget box's XML has it: its properties, then the size that
    // the XML gives, at the point of the drop.
    void aDroppedComponentIsVisibleAndWhole()
    {
        const QDesignerWidgetBoxInterface* box = FormEditor()->widgetBox();
        int dropped = 0;
        QStringList faults;
        for (int page = 0; page < box->categoryCount(); ++page) {
            if (!box->category(page).name().startsWith("Tavernwick"))
                continue;
            for (int i = 0; i < box->widgetCount(page); ++i, ++dropped) {
                const QString name = box->widget(page, i).name();
                const QString xml = box->widget(page, i).domXml();
                const auto widget = QRegularExpression("<widget .*</widget>").match(xml);
                const auto size =
                    QRegularExpression("<width>(\\d+)</width><height>(\\d+)</height>").match(xml);
                QVERIFY2(widget.hasMatch() && size.hasMatch(), qPrintable(xml));
                const DesignedForm form(StoredForm(widget.captured()));
                QWidget* component = form.Form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(0);
                component->setGeometry(
                    QRect(QPoint(8, 8), QSize(size.captured(1).toInt(), size.captured(2).toInt())));

                // Not a patch of one colour, such as a field without a frame.
                const QImage shown = form.Form()->grab(component->geometry()).toImage();
                QSet<QRgb> colours;
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x)
                        colours << shown.pixel(x, y);
                }
                if (colours.size() == 1)
                    faults << name + " is a blank patch";
                const QString caption = component->property("Caption").toString();
                if (component->fontMetrics().horizontalAdvance(caption) > component->width())
                    faults << name + " cuts its caption " + caption;
            }
        }
        QCOMPARE(faults, {});
        QCOMPARE(dropped, 17);
    }
};

TAVERNWICK_TEST(PaletteTest)
#include "PaletteTest.moc"
