/*
 * Sends the bar and QR images through a form's storage. Properties are set by name on a designed
 * form, the form is saved and loaded, and the loaded components are compared with the designed
 * ones by their pictures. A hand-written stored form covers what depends on the order of loading,
 * and a designed form that is never saved covers how the images look in the designer.
 */
#include "BarFixture.h"

#include <support/Designer.h>
#include <support/Pixels.h>
#include <support/Scanners.h>
#include <support/Test.h>

using namespace tavernwick;
using namespace tavernwick::test;

class StoredImagesTest : public QObject
{
    Q_OBJECT

private slots:
    void whatWasDesignedComesBack()
    {
        DesignedForm designed(
            StoredForm(StoredComponent("TXBarImage", "bar") + StoredComponent("TXQRImage", "qr")));
        auto* bar = designed.Find<TXBarImage>("bar");
        auto* qr = designed.Find<TXQRImage>("qr");
        QVERIFY(bar && qr);
        const std::pair<QString, QVariant> barProperties[] = {
            {"AutoFit", true},
            {"BarType", int(btCODE128)},
            {"SymbolCharCase", int(scUpperCase)},
            {"StartChar", QChar('B')},
            {"Caption", "Order 42"},
            {"CellWidth", 2},
            {"Angle", 270},
            {"CellColor", QColor(0, 0, 96)},
            {"BarMarginTop", 24},
            {"GuideTop", "受注番号"},
            {"GuideTopAlignment", int(taRightJustify)},
            {"SymbolFont", QFont("IPAGothic", 14)},
        };
        for (const auto& [name, value] : barProperties)
            designed.Set(bar, name, value);
        designed.Set(qr, "Caption", "受注 42");
        designed.Set(qr, "CorrectLevel", int(qrLevel3H));
        designed.Set(qr, "CellSize", 3);

        const auto form = LoadForm(designed.Save());
        QCOMPARE(ImageOf(*form->findChild<TXBarImage*>("bar")), ImageOf(*bar));
        QCOMPARE(ImageOf(*form->findChild<TXQRImage*>("qr")), ImageOf(*qr));
        // Two blank or equally wrong pictures would compare equal as well, so a scanner confirms
        // what they say.
        QCOMPARE(ScanWithZBar(ImageOf(*bar)), "CODE-128:Order 42");
        QCOMPARE(ScanWithZBar(ImageOf(*qr)), "QR-Code:受注 42");
    }

    void loadingDoesNotCorrectAValueTooEarly()
    {
        // BarHeight is stored ahead of the Caption and the SymbolDisp that it has to suit.
        // Corrected on arrival, the 10 would be judged against a component still half loaded, and
        // the later values could not bring it back.
        const auto form = LoadForm(StoredForm(StoredComponent("TXBarImage", "bar",
                                                              Stored("BarHeight", "number", "10") +
                                                                  Stored("Caption", "string", "123") +
                                                                  Stored("SymbolDisp", "bool", "false"))));
        const auto* bar = form->findChild<TXBarImage*>("bar");
        QCOMPARE(bar->GetBarHeight(), 10);
        QCOMPARE(InkBounds(ImageOf(*bar)).height(), 10);
    }

    void inDesignerAnImageIsOutlinedAndNeverTransparent()
    {
        DesignedForm designed(
            StoredForm(StoredComponent("TXBarImage", "bar") + StoredComponent("TXQRImage", "qr")));
        auto* qr = designed.Find<TXQRImage>("qr");
        // The outline is black and reaches all four edges, so its bounds are the control's whole
        // rectangle.
        QCOMPARE(BoundsOf(qr->grab().toImage(), clBlack), qr->rect());

        auto* bar = designed.Find<TXBarImage>("bar");
        bar->SetTransparent(true);
        bar->SetCaption("1");
        bar->SetBarLeft(30);
        // An outline drawn into the picture would put the first ink at its left edge; here it lies
        // ten pixels right of the BarLeft of 30.
        QCOMPARE(InkBounds(ImageOf(*bar)).left(), 40);
    }
};

TAVERNWICK_TEST(StoredImagesTest)
#include "StoredImagesTest.moc"
