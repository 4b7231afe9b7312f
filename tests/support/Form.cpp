/*
 * Shows test windows, waits for them to become active, and takes widgets away in the manner a test
 * names.
 */
#include <support/Form.h>

#include <QTest>

namespace tavernwick::test {

Form::~Form()
{
    hide(); // so that no exit is logged once the log is gone
}

void Form::Show(QWidget* focus)
{
    if (focus)
        focus->setFocus();
    Activate(*this);
    // Cleared last, so that the focus events of showing the form don't count.
    log.clear();
}

void Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TakeAway(QWidget* widget, const QString& taking, QWidget* elsewhere)
{
    if (taking == "hides")
        widget->hide();
    else if (taking == "disables")
        widget->setEnabled(false);
    else if (taking == "destroys")
        delete widget;
    else
        widget->setParent(elsewhere);
}

} // namespace tavernwick::test
