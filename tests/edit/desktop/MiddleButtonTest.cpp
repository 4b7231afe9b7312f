/*
 * Puts text in the desktop's selection, middle-clicks it into an edit or a grid's cell editor,
 * then leaves the field and compares what was kept. Both tests use the same kinds of text, so the
 * edit and the cell are held to the same rules.
 */
#include "../../grid/Sheet.h"
#include "../Fields.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace tavernwick;
using namespace tavernwick::test;

// The middle button pastes what is selected anywhere on the desktop, which only a window system has.

class MiddleButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), "xcb");
        // Without a selection buffer setText would have nowhere to put the text, and each row
        // would fail for the wrong reason.
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    }

    void theSelectionIsPastedAsTheKeysPaste()
    {
        // A Unicode minus, full-width digits and a trailing space come out as a plain -12. A line
        // break in a text field becomes one space.
        const std::tuple<const char*, const char*, QString> cases[] = {
            // set-up, selected, text after leaving (null when the paste is refused)
            {"ntInteger max=999 min=-999", "\u2212１２ ", "-12"},
            {"ntInteger max=999", "1.5", QString()},
            {"", "a\r\nb", "a b"},
        };
        for (const auto& [setUp, selected, left] : cases) {
            ChainForm form;
            auto* edit = form.AddEdit("edit", setUp);
            auto* next = form.AddEdit("next");
            form.Show(edit);
            // Empties the edit, so that a refused paste leaves no text behind.
            Type("{Ctrl+A}{Backspace}");
            QGuiApplication::clipboard()->setText(selected, QClipboard::Selection);
            Click(edit, {}, Qt::MiddleButton);
            Click(next);
            QCOMPARE(QString(setUp) + u' ' + edit->text(),
                     QString(setUp) + u' ' + (left.isNull() ? "" : left));
        }
    }

    void aCellTakesTheSelectionAsAPaste()
    {
        const std::tuple<QString, QString, QString> cases[] = {
            {"{'NumericType':'ntgInteger','MaxValue':999,'MinValue':-999}", "\u2212１２ ", "-12"},
            {"{'NumericType':'ntgInteger','MaxValue':999}", "1.5", QString()},
        };
        for (const auto& [column, selected, left] : cases) {
            Sheet sheet(column + ",{}");
            sheet.Open();
            Type("{F2}");
            QGuiApplication::clipboard()->setText(selected, QClipboard::Selection);
            Click(&sheet.grid->GetInplaceEditor(), {}, Qt::MiddleButton);
            // A refused paste beeps once and an accepted one not at all; the cell is read after
            // Return has ended the editing.
            QCOMPARE(sheet.notices.beeps, left.isNull() ? 1 : 0);
            Type("{Return}");
            QCOMPARE(column + u' ' + sheet.grid->GetCells(1, 1), column + u' ' + (left.isNull() ? "" : left));
        }
    }
};

TAVERNWICK_TEST(MiddleButtonTest)
#include "MiddleButtonTest.moc"
