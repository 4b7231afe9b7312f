/*
 * Runs each registered documentation snippet on a fresh form and shows it, after checking the
 * sorted guide names against a fixed list.
 */
#include "Snippets.h"

#include <support/Form.h>
#include <support/Test.h>

class SnippetsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachGuideHasOneThatRuns()
    {
        QCOMPARE(Snippets.keys().join(u' '), "barcode decor dirview edit frontend grid");
        for (const auto snippet : std::as_const(Snippets)) {
            tavernwick::test::Form form;
            snippet(form);
            form.Show();
        }
    }
};

TAVERNWICK_TEST(SnippetsTest)
#include "SnippetsTest.moc"
