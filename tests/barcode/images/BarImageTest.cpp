/*
 * Tests how barcode images respond to their properties: what repaints, in which order the events
 * come, which symbol and check value result, and what becomes of the picture when a caption or
 * size cannot be used. The fixture connects its log only after setting type and caption, so a new
 * bar starts with an empty log. Reading the log empties it, which is why some tests read it once
 * just to drop earlier events.
 */
#include "BarFixture.h"

#include <support/Test.h>

#include <QMetaProperty>
#include <QRandomGenerator>

using namespace tavernwick;
using namespace tavernwick::test;

class BarImageTest : public QObject
{
    Q_OBJECT

private slots:
    void aCaptionIsAnnouncedEvenIfUnchanged()
    {
        FittedBar bar(btNW7, "1");
        QStringList captions;
        // OnChangeCode comes while the old symbol is still in place and OnChangedCode after the
        // new one is, hence a1a and then a2a for a single change.
        for (const auto signal : {&TXBarImage::OnChangeCode, &TXBarImage::OnChangedCode})
            connect(&bar, signal, [&] { captions << bar.GetSymbol(); });
        bar.SetCaption("2");
        QCOMPARE(captions.join(' '), "a1a a2a");
        bar.TakeLog();
        bar.SetCaption("2");
        QCOMPARE(bar.TakeLog(), "change paint painted changed");
    }

    void aPropertyRepaintsOnlyWhereItMatters()
    {
        // Each string has one place per type, from btJAN to btCODE93 in enum order, with # for a
        // repaint. For CD, "..####.##..." means that the third to sixth and the eighth and ninth
        // types repaint.
        const struct {
            const char* property;
            QVariant value;
            QByteArray repaints; // by TBarType
        } cases[] = {
            {"BarHeight", 50, "#########.##"},
            {"CD", true, "..####.##..."},
            {"CellRatio", 25, "..#######..."},
            {"StartChar", QChar('b'), "...#......#."},
            {"StopChar", QChar('b'), "...#........"},
            {"GuideTopAlignment", int(taLeftJustify), "............"},
            {"GuideBottomAlignment", int(taLeftJustify), "############"},
            {"Angle", 45, "............"},
            {"BarDebug", true, "............"},
            {"BarEnabled", true, "............"},
            {"SymbolFont", QFont(), "############"},
        };
        for (const auto& c : cases) {
            QByteArray repaints;
            for (int type = btJAN; type <= btCODE93; ++type) {
                FittedBar bar(TBarType(type), "0123457");
                // The bottom guide gives GuideBottomAlignment something to move, so it repaints
                // for every type. No top guide is set, and GuideTopAlignment repaints for none.
                bar.SetGuideBottom("guide");
                bar.TakeLog();
                QVERIFY(bar.setProperty(c.property, c.value));
                repaints += bar.TakeLog().isEmpty() ? '.' : '#';
            }
            // The property's name is joined to both sides so that a failure shows which row it
            // belongs to.
            QCOMPARE(c.property + repaints, c.property + c.repaints);
        }
    }

    void changesWhileDisabledArePaintedOnce()
    {
        FittedBar bar(btNW7, "1");
        bar.SetBarEnabled(false);
        bar.SetBarType(btITF);
        bar.SetCaption("123");
        bar.SetCD(true);
        QCOMPARE(bar.GetSymbol(), "a1a");
        bar.SetBarEnabled(true);
        // The log covers the disabled time too: three changes lead to one repaint. Here "changed"
        // comes before the painting, whereas an enabled bar reports it afterwards.
        QCOMPARE(bar.TakeLog(), "change changed paint painted");
        // From the right, the digits of 123 weigh 3, 1 and 3: 9 + 2 + 3 = 14, and 6 makes it up to
        // 20. The check digit also gives ITF the even number of digits it needs.
        QCOMPARE(bar.GetSymbol(), "1236");
        QCOMPARE(bar.GetCheckValue(), 6);
    }

    void eachTypeHasItsEncoder()
    {
        const std::pair<QByteArray (TXBarImage::*)(), const char*> starts[] = {
            {&TXBarImage::Calc_JAN, "1010001101"},     {&TXBarImage::Calc_UPC, "1010110011"},
            {&TXBarImage::Calc_CODE39, "1210303010"},  {&TXBarImage::Calc_NW7, "1032121010"},
            {&TXBarImage::Calc_ITF, "1010101032"},     {&TXBarImage::Calc_CTF, "3030101010"},
            {&TXBarImage::Calc_IATA, "1010101030"},    {&TXBarImage::Calc_MATRIX, "3010101032"},
            {&TXBarImage::Calc_NEC, "3030321010"},     {&TXBarImage::Calc_CUSTOMER, "0070307020"},
            {&TXBarImage::Calc_CODE128, "3016121250"}, {&TXBarImage::Calc_CODE93, "1010701410"},
        };
        FittedBar bar(btNW7, "0123457");
        // The encoders are called directly, so a single bar of type btNW7 serves for all of them.
        for (const auto& [calc, start] : starts)
            QCOMPARE((bar.*calc)().left(10), start);
    }

    void startAndStopFollowTheChosenCase()
    {
        FittedBar bar(btNW7, "1");
        bar.SetStartChar(u'D');
        bar.SetStopChar(u'あ');
        // The capital D is lowered, and あ, which cannot be a stop character, leaves the stop at a.
        QCOMPARE(bar.GetSymbol(), "d1a");
        bar.SetBarType(btCODE128);
        QCOMPARE(bar.GetStartChar(), QChar('A'));
        bar.SetBarType(btNW7);
        // The d chosen earlier does not come back after the detour through btCODE128.
        QCOMPARE(bar.GetSymbol(), "a1a");
        bar.SetStopChar(u'c');
        bar.SetSymbolCharCase(scUpperCase);
        QCOMPARE(bar.GetSymbol(), "A1C");
    }

    void checkCharactersAreFoundThoughTheCaptionRepeats()
    {
        FittedBar itf(btITF, "00");
        itf.SetCD(true);
        // The check digit equals the digits before it, so looking for its value in the symbol
        // would not tell them apart.
        QCOMPARE(itf.GetCDC(), "0");

        FittedBar code128(btCODE128, "AA");
        code128.SetSymbolCharCase(scUpperCase);
        QCOMPARE(code128.GetCDC(), "");
        code128.SetSymbolCdDisp(true);
        // Started in set A, the sum is 103 + 1 x 33 + 2 x 33 = 202, and 202 modulo 103 is 99,
        // which is the CODE C character in that set.
        QCOMPARE(code128.GetCDC(), "<CODEC>");
    }

    void metafilesAndTransparencyExcludeEachOther()
    {
        FittedBar bar(btNW7, "1");
        bar.SetPictureType(ptEMF);
        QVERIFY(bar.GetPicture().GetBitmap().Empty());
        bar.SetTransparent(true);
        // Transparency turns AutoFit off and the type back to ptBMP. While it lasts, asking for a
        // metafile changes nothing and raises no event.
        QVERIFY(!bar.GetAutoFit() && bar.GetPictureType() == ptBMP && bar.GetPicture().GetMetafile().Empty());

        bar.TakeLog();
        bar.SetPictureType(ptEMF);
        QCOMPARE(bar.GetPictureType(), ptBMP);
        QCOMPARE(bar.TakeLog(), "");

        bar.SetAutoFit(true);
        QVERIFY(!bar.GetTransparent());
        bar.SetPictureType(ptWMF);
        // A metafile needs AutoFit, so turning that off brings back ptBMP as well.
        bar.SetAutoFit(false);
        QCOMPARE(bar.GetPictureType(), ptBMP);
    }

    void aBadCaptionKeepsThePictureUnlessItIsToBeCleared()
    {
        for (const TPictureType type : {ptBMP, ptEMF}) {
            FittedBar bar(btJAN, "4912345");
            bar.SetPictureType(type);
            // The widget is grabbed because a bar of type ptEMF has no bitmap to compare.
            const QImage before = bar.grab().toImage();
            // The 6 is the right check digit for 4912345, as 3 x (4 + 1 + 3 + 5) + 9 + 2 + 4 = 54.
            // The caption is refused all the same: it has to come without the check digit.
            bar.SetCaption("49123456");
            QVERIFY(!bar.GetBarValid() && bar.GetSymbol().isEmpty() && bar.GetCheckValue() == -1);
            QCOMPARE(bar.grab().toImage(), before);

            bar.SetClearOption(true);
            // The option acts at once, since the caption is still the bad one.
            QVERIFY(bar.GetPicture().Empty());
            bar.SetCaption("4912345");
            QCOMPARE(bar.grab().toImage(), before);
            bar.SetCaption("");
            QVERIFY(bar.GetPicture().Empty());
        }
    }

    /// A character that code page 932 lacks, or would turn into another, is not drawn as a stand-in.
    void aCaptionOutsideTheCodePageIsRefusedAsItStands()
    {
        // Each start is completed by one more character: 491234 and 5 make seven digits,
        // 0123456789 and 5 make eleven. That caption has to be valid first, so that the later
        // refusals are due to the foreign character and not to the length.
        const std::pair<TBarType, QString> valid[] = {
            {btJAN, "491234"}, {btUPC, "0123456789"}, {btCODE39, "AB"},   {btNW7, "12"},
            {btITF, "12"},     {btCTF, "12"},         {btIATA, "12"},     {btMATRIX, "12"},
            {btNEC, "12"},     {btCUSTOMER, "12"},    {btCODE128, "Caf"}, {btCODE93, "AB"},
        };
        const QString outside[] = {"é", "€", "ß", "—", "‾", "\u00A0", "¥", "😀"};
        for (const auto& [type, start] : valid) {
            FittedBar bar(type);
            // Code 128 has small letters, as in "Caf", in set B but not in set A.
            bar.SetStartChar(u'b');
            bar.SetCaption(start + (type == btCODE128                      ? "e"
                                    : type == btCODE39 || type == btCODE93 ? "C"
                                                                           : "5"));
            QVERIFY2(bar.GetBarValid(), qPrintable(bar.GetCaption()));
            for (const QString& character : outside) {
                const QString caption = start + character;
                bar.SetCaption(caption);
                QCOMPARE(bar.GetCaption(), caption);
                QVERIFY2(!bar.GetBarValid() && bar.GetSymbol().isEmpty(), qPrintable(caption));
            }
        }
    }

    void debuggingOnlyEncodes()
    {
        FittedBar bar(btNW7, "1");
        const QImage before = ImageOf(bar);
        bar.SetClearOption(true);
        bar.SetBarDebug(true);
        bar.SetCaption("234");
        QVERIFY(bar.GetBarValid());
        QCOMPARE(bar.GetSymbol(), "a234a");
        // With the clear option on, a bad caption would normally empty the picture; while
        // debugging it stays.
        bar.SetCaption("x");
        QVERIFY(!bar.GetBarValid());
        QCOMPARE(ImageOf(bar), before);
    }

    void upcChangesFormWithoutCaptionEvents()
    {
        FittedBar bar(btUPC, "01234500007");
        bar.RepaintUPCA2E();
        // The short form leaves out the four zeros before the 7. Both forms have the check digit
        // 2: 3 x (0 + 2 + 4 + 0 + 0 + 7) + (1 + 3 + 5 + 0 + 0) = 48, made up to 50.
        QCOMPARE(bar.GetCaption(), "0123457");
        QCOMPARE(bar.GetSymbol(), "01234572");
        QCOMPARE(bar.TakeLog(), "paint painted");
        bar.RepaintUPCE2A();
        QCOMPARE(bar.GetSymbol(), "012345000072");
        bar.RepaintUPCE2A();
        QVERIFY(!bar.GetBarValid());
        // The second expansion has left the bar invalid, and from there the way back no longer
        // shortens the caption.
        bar.RepaintUPCA2E();
        QCOMPARE(bar.GetCaption(), "01234500007");

        FittedBar jan(btJAN, "0123457");
        // On another type the call makes the bar invalid, but keeps the caption and raises no
        // event.
        jan.RepaintUPCE2A();
        QVERIFY(!jan.GetBarValid() && jan.GetCaption() == "0123457");
        QCOMPARE(jan.TakeLog(), "");
    }

    void paintingShowsAControlButNeverAWindow()
    {
        QWidget form;
        TXBarImage onForm(&form);
        TXBarImage alone;
        form.show();
        onForm.hide();
        onForm.SetAutoFit(true);
        onForm.SetCaption("1");
        QVERIFY(!onForm.isVisible());
        // With AutoFit on, the hidden control stayed hidden; turning it off makes it appear.
        onForm.SetAutoFit(false);
        QVERIFY(onForm.isVisible());

        alone.SetCaption("1");
        // Without a parent, becoming visible would open a window of its own.
        QVERIFY(alone.GetBarValid() && !alone.isVisible());
    }

    void anAbsurdSizeFailsQuietly()
    {
        const std::pair<const char*, QVariant> cases[] = {
            {"BarHeight", INT_MAX},
            {"BarMarginRight", INT_MAX},
            {"Caption", QString(5000, '1')},
            {"Caption", QString(1000000, '1')},
            {"GuideTop", QString(1000000, 'W')},
            {"SymbolFont", WithHeight({}, -8000)},
        };
        for (const auto& [property, value] : cases) {
            for (const bool autoFit : {true, false}) {
                FittedBar bar(btNW7, "1");
                bar.SetAutoFit(autoFit);
                // Taken while caption 1 is still valid: a size that cannot be drawn empties the
                // symbol but must leave this picture alone.
                const QImage before = ImageOf(bar);
                bar.setProperty(property, value);
                QVERIFY2(!bar.GetBarValid() && bar.GetSymbol().isEmpty(), property);
                QCOMPARE(ImageOf(bar), before);
            }
        }
    }

    void anyValuesGiveABarcodeOrNothing()
    {
        const int numbers[] = {INT_MIN, -1, 0, 1, 2, 3, 9, 10, 25, 90, 180, 270, INT_MAX};
        const QString texts[] = {"",  "0123457",    "01234500007", "A-1",
                                 "<", "<CODEC><12", "漢字😀",       QString(1, QChar())};
        // The fixed seed gives the same sequence in each run, so a failure can be repeated.
        QRandomGenerator random(1);
        int valid = 0;
        for (int round = 0; round < 100; ++round) {
            TXBarImage bar;
            const QMetaObject& type = TXBarImage::staticMetaObject;
            for (int step = 0; step < 40; ++step) {
                // The upper bound is excluded, and starting at the offset leaves out inherited
                // properties.
                const QMetaProperty property =
                    type.property(random.bounded(type.propertyOffset(), type.propertyCount()));
                const int number = numbers[random.bounded(int(std::size(numbers)))];
                // Ten of the 40 steps set a caption, so that bars recover from unusable ones often
                // enough.
                if (step % 4 == 0)
                    bar.SetCaption(texts[random.bounded(int(std::size(texts)))]);
                else if (property.isEnumType())
                    property.write(&bar, random.bounded(property.enumerator().keyCount()));
                else
                    property.write(&bar, number);
                // Whatever was written, the picture is empty or of a drawable size, and a bar is
                // valid exactly when it has a symbol.
                QVERIFY(bar.GetPicture().Empty() || IsDrawableSize(bar.GetPicture().Size()));
                QCOMPARE(bar.GetBarValid(), !bar.GetSymbol().isEmpty());
                valid += bar.GetBarValid();
            }
        }
        // Of 4000 steps more than 200 have to end with a valid bar, or the checks above could pass
        // with hardly anything encoded.
        QVERIFY(valid > 200);
    }
};

TAVERNWICK_TEST(BarImageTest)
#include "BarImageTest.moc"
