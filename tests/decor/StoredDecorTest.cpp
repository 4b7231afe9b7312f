/*
 * Checks that the decor controls keep their stored properties on each way from a form file to live
 * widgets: the loader, generated code, and a round through Designer and back. One set of checks
 * serves all three, so each way must give the same form. The Designer test also changes some
 * properties and looks at what the setters altered along with them.
 */
#include "Looks.h"
#include "ui_Decor.h"

#include <support/Designer.h>

#include <QFile>

using namespace tavernwick;
using namespace tavernwick::test;

class StoredDecorTest : public QObject
{
    Q_OBJECT

    static QString Source()
    {
        QFile file(":/decor/Decor.ui");
        file.open(QFile::ReadOnly);
        return file.readAll();
    }

    static void Check(const QWidget& form)
    {
        const auto* even = form.findChild<TKvAVLabel*>();
        QVERIFY(even->GetAVPitch() && even->GetShadowType() == stLeftTop && even->GetTagFloatA() == 1.5);
        QCOMPARE(form.findChild<TKvPLabel*>()->size(), QSize(120, 40));
        QCOMPARE(form.findChild<TKvVLabel*>()->GetAngle(), va270);

        const auto* panel = form.findChild<TTexturePanel*>();
        QCOMPARE(At(panel->GetTexture().toImage(), 2, 0), Red);
        const auto* wrapped = panel->findChild<TTextureLabel*>();
        QCOMPARE(wrapped->GetTexture().size(), QSize(4, 2));
        QCOMPARE(wrapped->GetFocusControl(), form.findChild<QLineEdit*>("edit"));
        // The exact size depends on the font, so only limits are checked that a wrapped caption
        // meets.
        QVERIFY(wrapped->width() > 60 && wrapped->width() <= 100 && wrapped->height() > 30);

        const auto* shape = form.findChild<TKvShape*>();
        QCOMPARE(shape->GetShape(), stcCircle);
        QCOMPARE(shape->GetPen(), (TPen{Red, 1, psDot}));
        QCOMPARE(shape->GetBrushStyle(), bsCross);

        const auto* first = form.findChild<TQBtn*>("first");
        QVERIFY(first->GetDown() && first->GetNumGlyphs() == 2);
        QCOMPARE(first->GetCaption(), "own");
        QCOMPARE(form.findChild<TQBtn*>("second")->GetCaption(), "Save");
    }

private slots:
    // The loaded form is a temporary that lives until Check returns.
    void comesBackThroughTheLoader() { Check(*LoadForm(Source())); }

    void comesBackThroughGeneratedCode()
    {
        QWidget form;
        Ui::Decor().setupUi(&form);
        Check(form);
    }

    void comesBackThroughDesignerWithWhatItsSettersChanged()
    {
        DesignedForm designed(Source());
        auto* button = designed.Find<TQBtn>("first");
        designed.Set(button, "AllowAllUp", true);
        designed.Set(button, "GuideFontSize", 12);
        designed.Set(button, "GradientStartColor", QColor(Qt::red));
        designed.Set(button, "GradientType", qbtn::gtNormal);
        designed.Set(designed.Find<TQBtn>("second"), "GradientType", qbtn::gtNormal);

        const auto form = LoadForm(designed.Save());
        // The edits must leave everything that Check looks at as it was.
        Check(*form);
        const auto* first = form->findChild<TQBtn*>("first");
        QVERIFY(first->GetAllowAllUp());
        // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels, negative as a character
        // height.
        QCOMPARE(first->GetGuideFontHeight(), -16);
        // Neither end colour was set above. The first button got a start colour before its type,
        // the second the type alone, and they come back with different ends.
        QCOMPARE(first->GetGradientEndColor(), TColor(0xE6F8FF));
        QCOMPARE(Resolved(form->findChild<TQBtn*>("second")->GetGradientEndColor()), Resolved(clBtnFace));
    }
};

TAVERNWICK_TEST(StoredDecorTest)
#include "StoredDecorTest.moc"
