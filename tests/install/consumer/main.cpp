/*
 * Shows a formatted number as a panel's caption and exits with 0 only if it reads back as
 * "1,234.50".
 */
#include <tavernwick/common/NumberText.h>
#include <tavernwick/platform/controls/Panel.h>

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    tavernwick::TPanel panel;
    panel.SetCaption(tavernwick::FormatNumber("1234.5", 2));
    panel.show();
    return panel.GetCaption() == "1,234.50" ? 0 : 1;
}
