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
    log.clear();
}

void Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace tavernwick::test
