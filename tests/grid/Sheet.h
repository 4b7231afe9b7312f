#pragma once

#include <support/Form.h>
#include <support/Input.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <tavernwick/grid/QDBGrid.h>

#include <QLineEdit>

namespace tavernwick::test {

/// A form with a grid between two of Qt's edits. It logs the grid's events of validation and movement.
class Sheet : public Form
{
public:
    /// `columns` are the data columns as a form stores them, without the brackets and with ' for ".
    explicit Sheet(QString columns = "{},{}", int rows = 2);

    /// Shows the form with the focus in the grid.
    void Open() { Show(grid); }
    TGridColumn& Column(int index) const { return grid->GetGridColumns()[index]; }

    /// The data cells as "a,b|c,d".
    QString Cells() const;
    void Fill(const QString& cells);
    /// The texts of column 0, as "1,2".
    QString RowHeaders() const;
    QString EditorText() const { return grid->GetInplaceEditor().text(); }

    QPoint Middle(int col, int row) const { return grid->CellRect(col, row).center(); }
    void ClickCell(int col, int row) const { Click(grid->viewport(), Middle(col, row)); }
    /// Presses the left button at one position of the view and moves to another.
    void DragTo(QPoint from, QPoint to) const;
    void Drop(QPoint at) const;

    // Halves of a stroke.
    void Press(Qt::Key key) const { QTest::keyPress(windowHandle(), key); }
    void Release(Qt::Key key) const { QTest::keyRelease(windowHandle(), key); }

    Notices notices;
    QLineEdit* before = Add<QLineEdit>("before");
    TQDBGrid* grid = Add<TQDBGrid>("grid");
    QLineEdit* after = Add<QLineEdit>("after");
};

} // namespace tavernwick::test
