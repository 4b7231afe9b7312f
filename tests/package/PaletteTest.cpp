#include <support/Designer.h>
#include <support/Test.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/QDesignerWidgetDataBaseInterface>

using namespace tavernwick::test;

namespace {

/// The rectangle of each widget of a stored form, by its name.
QHash<QString, QRect> Geometries(const QString& ui)
{
    QHash<QString, QRect> geometries;
    QXmlStreamReader reader(ui);
    QString widget;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"widget" && reader.attributes().value("class") != u"QWidget")
            widget = reader.attributes().value("name").toString();
        if (reader.name() == u"rect" && !widget.isEmpty()) {
            QHash<QString, int> sides;
            while (reader.readNextStartElement())
                sides[reader.name().toString()] = reader.readElementText().toInt();
            geometries[widget] = QRect(sides["x"], sides["y"], sides["width"], sides["height"]);
            widget.clear();
        }
    }
    return geometries;
}

/// What is wrong with the components of a form as Designer showed them when they were dropped, at the size
/// that the form holds: a component that is a patch of one colour, such as a field without a frame, or one
/// that cuts its caption. A label that sizes itself to its caption does so only later, when the form is
/// opened again.
QStringList FaultsOfDropped(const QString& ui)
{
    const DesignedForm form(ui);
    QStringList faults;
    for (auto [name, geometry] : Geometries(ui).asKeyValueRange()) {
        auto* component = form.Find<QWidget>(name);
        component->setGeometry(geometry);
        const QImage shown = form.Form()->grab(geometry).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                colours << shown.pixel(x, y);
        }
        if (colours.size() == 1)
            faults << name + " is a blank patch";
        const QString caption = component->property("Caption").toString();
        if (component->fontMetrics().horizontalAdvance(caption) > geometry.width())
            faults << name + " cuts its caption " + caption;
    }
    return faults;
}

} // namespace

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

    // Designer places a dropped component as the widget box's XML has it: its properties, then its size.
    void theWidgetBoxGivesAComponentThatIsVisibleAndWhole()
    {
        const QDesignerWidgetBoxInterface* box = FormEditor()->widgetBox();
        int dropped = 0;
        QStringList faults;
        for (int page = 0; page < box->categoryCount(); ++page) {
            if (!box->category(page).name().startsWith("Tavernwick"))
                continue;
            for (int i = 0; i < box->widgetCount(page); ++i, ++dropped) {
                const auto widget =
                    QRegularExpression("<widget .*</widget>").match(box->widget(page, i).domXml());
                QVERIFY(widget.hasMatch());
                faults << FaultsOfDropped(
                    StoredForm(widget.captured().replace("<x>0</x><y>0</y>", "<x>8</x><y>8</y>")));
            }
        }
        QCOMPARE(faults, {});
        QCOMPARE(dropped, 17);
    }

    /// package/dropped_in_designer drags each component from the widget box of Designer itself, and hands the
    /// form that Designer saved to this test.
    void aComponentDroppedInDesignerIsVisibleAndWhole()
    {
        QFile dropped(qEnvironmentVariable("TAVERNWICK_DROPPED_FORM"));
        if (dropped.fileName().isEmpty())
            QSKIP("package/dropped_in_designer runs this with a form that Designer saved");
        QVERIFY(dropped.open(QFile::ReadOnly));
        const QString ui = dropped.readAll();
        QCOMPARE(Geometries(ui).size(), 17);
        QCOMPARE(FaultsOfDropped(ui), {});
    }
};

TAVERNWICK_TEST(PaletteTest)
#include "PaletteTest.moc"
