#include "OrderForm.h"

#include "ui_FolderDialog.h"
#include "ui_OrderForm.h"

#include <tavernwick/grid/GridText.h>
#include <tavernwick/platform/text/Blanks.h>

#include <QCloseEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>

using namespace tavernwick;

namespace {

constexpr int DaysToDeliver = 7;

void Open(TADOQuery& query, const QString& select)
{
    query.SetSQL(select);
    query.Open();
}

/// Whether a text typed into a cell of the column makes its line one to store: a figure other than 0, or any
/// other text that is not blank.
bool HoldsValue(const TGridColumn& column, const QString& text)
{
    return column.IsNumeric() ? CommaStrToFloat(text) != 0 : !IsBlank(text);
}

} // namespace

OrderForm::OrderForm(const QSqlDatabase& database) : m_ui(new Ui::OrderForm), m_connection(database)
{
    m_ui->setupUi(this);
    for (TADOQuery* query : {&m_order, &m_lines, &m_scratch, &m_writer})
        query->SetConnection(&m_connection);
    m_ui->orderTable->SetDataSet(&m_order);
    m_ui->orderTable->SetQuery(&m_writer);
    m_ui->lineTable->SetQuery(&m_writer);

    Bind(m_ui->newAction, [this] { New(); });
    Bind(m_ui->folderAction, [this] { ChooseFolder(); });
    Bind(m_ui->deleteAction, [this] { Delete(); });
    Bind(m_ui->reloadAction, [this] { Reload(); });
    Bind(m_ui->saveAction, [this] { Save(); });
    ConnectFields();

    CreateTables();
    Load(qMax(1, LastNumber()));
    m_ui->number->SetFocus();
}

OrderForm::~OrderForm() = default;

/// Closing the window throws away what is typed, so it asks first.
void OrderForm::closeEvent(QCloseEvent* event)
{
    if (!MayDiscard())
        event->ignore();
}

void OrderForm::CreateTables()
{
    m_connection.Open();
    if (m_connection.GetSqlDatabase().tables().contains("ORDERS", Qt::CaseInsensitive))
        return;
    QFile script(":/orders.sql");
    script.open(QFile::ReadOnly);
    InTransaction([&] {
        for (const QString& statement : QString(script.readAll()).trimmed().split(u';', Qt::SkipEmptyParts)) {
            m_writer.SetSQL(statement);
            m_writer.ExecSQL();
        }
    });
}

/// The action's function key and its button both run the command. What that throws is shown in a message box.
void OrderForm::Bind(QAction* action, const std::function<void()>& command)
{
    addAction(action);
    connect(action, &QAction::triggered, this, [command] { Guarded(command); });
}

void OrderForm::ConnectFields()
{
    connect(m_ui->number, &TQEdit::OnModified, this, [this] { TurnTo(m_ui->number->GetAsInteger()); });
    connect(m_ui->number, &TQEdit::OnEditError, this,
            [this] { ShowError(m_ui->number, "受注番号は 1 以上で入力してください。"); });
    connect(m_ui->orderDate, &TQEdit::OnEditError, this,
            [this] { ShowError(m_ui->orderDate, "受注日は 年/月/日 で入力してください。"); });
    // A field is left only once it is right.
    for (TQEdit* field : {m_ui->number, m_ui->orderDate})
        connect(field, &TQEdit::OnExit, this, [this](QObject* sender) { ErrorMended(sender); });

    // The reading grows with each conversion of the name, and goes with it.
    connect(m_ui->customer, &TQEdit::OnCompositionStr, this, [this](QObject*, const QString& reading) {
        m_ui->reading->setText(m_ui->reading->text() + reading);
    });
    connect(m_ui->customer, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (name.isEmpty())
            m_ui->reading->clear();
    });
    connect(m_ui->customer, &TQEdit::OnModified, this, &OrderForm::ShowCodes);

    // A cell that is left changed. A due date that is no date keeps the cursor, and the status line says why.
    connect(m_ui->grid, &TQDBGrid::OnModified, this, [this](QObject*, int col, int row, bool& accept) {
        PlanDelivery(row);
        if (col == m_ui->grid->GetFieldIndex("納期"))
            accept = CheckDueDate(row);
        Recalculate();
    });
    // A cell that the grid refused: a figure out of its range, say.
    connect(m_ui->grid, &TQDBGrid::OnEditError, this, [this](QObject*, int col, int row) {
        ShowError(m_ui->grid,
                  QString("%1 行目の%2が正しくありません。")
                      .arg(row)
                      .arg(m_ui->grid->GetGridColumns()[col].GetText()),
                  {col, row});
    });
    // The grid asks for another cell once the current one has passed its checks, and is left only then. A due
    // date that is no date passes them unless it has just been typed.
    const auto leftCell = [this] {
        const QPoint cell = m_ui->grid->GetCursor();
        if (cell.x() != m_ui->grid->GetFieldIndex("納期") || IsDate(m_ui->grid->GetField("納期", cell.y())))
            ErrorMended(m_ui->grid, cell);
    };
    connect(m_ui->grid, &TQDBGrid::OnSelectCell, this, [this, leftCell](QObject*, int col, int row, bool&) {
        if (QPoint(col, row) != m_ui->grid->GetCursor())
            leftCell();
    });
    connect(m_ui->grid, &TQDBGrid::OnExit, this, leftCell);
    connect(m_ui->grid, &TQDBGrid::OnOutOfCells, this, [this](QObject*, crDirection direction) {
        if (direction == crUp || direction == crRev)
            m_ui->payment->SetFocus();
    });
}

qint64 OrderForm::LastNumber()
{
    Open(m_scratch, "select max(ID) as ID from ORDERS");
    return m_scratch.FieldByName("ID").GetAsInteger();
}

/// Another order number was typed. What is typed of the order on the screen is saved or given up first.
void OrderForm::TurnTo(qint64 number)
{
    if (Typed() != m_loaded) {
        m_ui->number->SetAsInteger(m_number); // until then the typed order keeps its number
        if (!MayDiscard())
            return;
    }
    if (!TryLoad([number] { return number; }, "受注を表示できませんでした。"))
        m_ui->number->SetAsInteger(m_number);
}

/// Shows another order, or the one on the screen as it is stored now. When the database cannot be read, as
/// while another clerk's save holds it, the screen keeps the order that it shows.
bool OrderForm::TryLoad(const std::function<qint64()>& number, const QString& failure)
{
    try {
        // The head and its lines as they were at one moment. The scratch query reads first, so that the
        // records of the order on the screen stay as they are when the database cannot be read; the reads
        // after it, in the same transaction, find it open to them.
        InTransaction([&] {
            LastNumber();
            Load(number());
        });
        return true;
    } catch (const Exception& error) {
        Explain(failure, error);
        return false;
    }
}

void OrderForm::Load(qint64 number)
{
    Open(m_order, QString("select * from ORDERS where ID = %1").arg(number));
    Open(m_lines, QString("select * from ORDER_LINES where ID = %1 order by LINE").arg(number));

    m_ui->grid->Clear(m_lines.GetRecordCount(), false);
    m_ui->lineTable->SetDataSet(&m_lines);
    for (; !m_lines.Eof(); m_lines.Next())
        m_ui->lineTable->Fetch(m_lines.GetRecNo());
    m_ui->orderTable->Fetch();
    if (m_order.IsEmpty()) {
        m_ui->number->SetAsInteger(number);
        m_ui->orderDate->SetAsDateTime(EncodeDateTime(QDate::currentDate()));
        m_ui->payment->SetItemIndex(0);
    }
    // Clear keeps the column where the last line was left. The next line begins with the item's name.
    m_ui->grid->SetRow(1);
    m_ui->grid->SetFirstColumn(true);
    Recalculate();
    m_number = number;
    m_loaded = Typed();
    // A field entered by a key has its value selected, so that typing replaces it; the first Return only
    // takes the selection away.
    m_guide = m_order.IsEmpty() ? "新しい受注です。"
                                : "入力して Enter で次へ進みます。値をそのままにして進むときは Enter を 2 回"
                                  "押します。Esc で取り消します。";
    m_errorField = nullptr;
    ShowStatus(m_guide);
}

/// What the clerk has typed into the order, to tell whether it is still as it was fetched or begun.
QStringList OrderForm::Typed()
{
    QStringList typed;
    for (const TQEdit* field : {m_ui->orderDate, m_ui->customer, m_ui->reading, m_ui->folder})
        typed << field->text();
    typed << m_ui->payment->currentText();

    TQDBGrid& grid = *m_ui->grid;
    // The text in the in-place editor reaches its cell only when the editor closes, and a function key or a
    // button leaves it open. It can be all there is of a line.
    const bool editing = grid.GetEditorMode();
    const QString inEditor = editing ? grid.GetInplaceEditor().text() : QString();
    const auto textOf = [&](int col, int row) {
        return editing && grid.GetCursor() == QPoint(col, row) ? inEditor : grid.GetCells(col, row);
    };
    for (int row = 1; row < grid.GetRowCount(); ++row) {
        const bool typedInEditor =
            editing && grid.GetRow() == row && HoldsValue(grid.GetGridColumns()[grid.GetCol()], inEditor);
        if (grid.IsGridNull(row) && !typedInEditor)
            continue;
        for (int col = grid.GetFixedCols(); col < grid.GetColCount(); ++col) {
            const TGridColumn& column = grid.GetGridColumns()[col];
            if (!column.GetStay())
                continue; // worked out, not typed
            // A figure is shown with commas, and typed without them.
            QString text = textOf(col, row);
            typed << (column.IsNumeric() ? text.remove(u',') : text);
        }
    }
    return typed;
}

/// Asks before what is typed is thrown away. False when the clerk goes back to the order, or saving it
/// failed.
bool OrderForm::MayDiscard()
{
    if (Typed() == m_loaded)
        return true;
    const auto answer = QMessageBox::question(
        this, windowTitle(), "この受注はまだ保存していません。保存しますか。",
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    bool saved = false;
    if (answer == QMessageBox::Save)
        Guarded([&] { saved = Save(); });
    return saved || answer == QMessageBox::Discard;
}

void OrderForm::New()
{
    if (!MayDiscard())
        return;
    if (TryLoad([this] { return LastNumber() + 1; }, "新しい受注を始められませんでした。"))
        m_ui->customer->SetFocus();
}

/// A function key or a TQBtn leaves the focus where it is, so what is being typed has not been validated yet.
bool OrderForm::FinishTyping()
{
    if (!m_ui->number->Compare()) {
        ShowStatus("受注番号を Enter で確定してください。");
        return false;
    }
    TQDBGrid& grid = *m_ui->grid;
    if (!grid.FoceMove(grid.GetCol(), grid.GetRow()))
        return false;
    // FoceMove raises no OnModified, so a line ended by a function key gets its due date here.
    for (int row = 1; row < grid.GetRowCount(); ++row)
        PlanDelivery(row);
    Recalculate();
    for (int row = 1; row < grid.GetRowCount(); ++row) {
        if (!CheckDueDate(row)) {
            grid.SetFocus();
            grid.FoceMove(grid.GetFieldIndex("納期"), row);
            return false;
        }
    }
    m_ui->customer->SetFocus();
    return m_ui->customer->Focused();
}

/// A line without a due date is delivered a week after the order.
void OrderForm::PlanDelivery(int row)
{
    TQDBGrid& grid = *m_ui->grid;
    if (grid.GetField("納期", row).isEmpty() && !grid.IsGridNull(row))
        grid.SetField("納期", row, grid.DateToWareki(m_ui->orderDate->GetAsDateTime() + DaysToDeliver));
}

/// The grid takes any seven digits as a due date, and the database would refuse one that is no date, such as
/// a 31st of February. The clerk learns of it in the form's own words.
bool OrderForm::CheckDueDate(int row)
{
    if (IsDate(m_ui->grid->GetField("納期", row)))
        return true;
    ShowError(m_ui->grid, QString("%1 行目の納期は日付になっていません。").arg(row),
              {m_ui->grid->GetFieldIndex("納期"), row});
    return false;
}

bool OrderForm::IsDate(const QString& due) const
{
    return due.isEmpty() || m_ui->grid->GetEras().DateOf(due);
}

/// Returns whether the order was stored.
bool OrderForm::Save()
{
    if (!FinishTyping())
        return false;
    // The head changes with every save, so its row version guards the lines too. When another clerk has been
    // first, Post throws, and the form stays as it was typed, with the revision that is stored.
    const QString storedRevision = m_ui->revision->text();
    const qint64 typedNumber = m_ui->number->GetAsInteger();
    m_ui->revision->SetAsInteger(m_order.FieldByName("REVISION").GetAsInteger() + 1);
    try {
        InTransaction([this] {
            if (m_order.IsEmpty())
                TakeNumber();
            m_ui->orderTable->Post();
            DeleteLines();
            InsertLines();
        });
    } catch (const Exception& error) {
        m_ui->revision->SetAsString(storedRevision);
        m_ui->number->SetAsInteger(typedNumber);
        Explain("保存できませんでした。", error);
        return false;
    }
    const qint64 number = m_ui->number->GetAsInteger();
    if (!TryLoad([number] { return number; },
                 "保存しましたが、表示し直せませんでした。")) // for the new row versions
        return true;
    if (number == typedNumber) {
        ShowStatus("保存しました。");
    } else {
        // The clerk may have written the number down, and the form may turn to another order at once.
        const QString moved = QString("受注番号 %1 はほかの人が先に使ったため、受注番号 %2 で保存しました。")
                                  .arg(typedNumber)
                                  .arg(number);
        ShowStatus(moved);
        ShowMessage(moved);
    }
    return true;
}

/// A new order keeps its number unless another clerk has stored an order under it since. Then it takes the
/// next free one, in the transaction that stores it.
void OrderForm::TakeNumber()
{
    Open(m_scratch, QString("select ID from ORDERS where ID = %1").arg(m_ui->number->GetAsInteger()));
    if (!m_scratch.IsEmpty())
        m_ui->number->SetAsInteger(LastNumber() + 1);
}

void OrderForm::Delete()
{
    if (!m_ui->number->Compare()) { // the question would be about another order than the one shown
        ShowStatus("受注番号を Enter で確定してください。");
        return;
    }
    // A clerk presses Return out of habit, so the question's default keeps the order.
    if (m_order.IsEmpty() ||
        QMessageBox::question(this, {}, "この受注を削除しますか。", QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    try {
        InTransaction([this] {
            m_ui->orderTable->Delete();
            DeleteLines();
        });
    } catch (const Exception& error) {
        Explain("削除できませんでした。", error);
        return;
    }
    m_loaded = Typed(); // nothing of a deleted order is to be saved
    New();
    ShowStatus("削除しました。");
}

/// Shows the order as it is stored now, as another clerk may have changed it. What is typed is given up, but
/// not without asking.
void OrderForm::Reload()
{
    if (Typed() != m_loaded &&
        QMessageBox::question(this, {}, "入力した内容を破棄して、保存されている受注を表示し直しますか。",
                              QMessageBox::Discard | QMessageBox::Cancel,
                              QMessageBox::Cancel) != QMessageBox::Discard)
        return;
    TryLoad([this] { return m_number; }, "受注を表示し直せませんでした。");
}

/// Tells the clerk why the order could not be saved or deleted, in words that name no table. The library's
/// own text goes into the details, for whoever looks after the database.
void OrderForm::Explain(const QString& failure, const Exception& error)
{
    // A row version that no longer matches makes the statement touch no row.
    const bool changed = dynamic_cast<const frontend::PFault*>(&error) && m_writer.GetRowsAffected() == 0;
    const bool locked = dynamic_cast<const EDatabaseError*>(&error) &&
                        error.GetMessage().contains("database is locked", Qt::CaseInsensitive);
    QString reason, advice;
    if (changed) {
        reason = "この受注は、表示している間にほかの人が変更したか削除しました。";
        advice = "F6 で保存されている受注を表示し直せます。";
    } else if (locked) {
        reason = "ほかの人がデータベースを使っています。";
        advice = "しばらくしてから、もう一度お試しください。";
    } else {
        reason = error.GetMessage().section(QRegularExpression("[\\r\\n]"), 0, 0);
    }
    ShowStatus(failure + reason);

    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    failure + "\n" + reason + (advice.isEmpty() ? "" : "\n" + advice), QMessageBox::Ok, this);
    box.setDetailedText(error.GetMessage());
    box.exec();
}

void OrderForm::InTransaction(const std::function<void()>& work)
{
    m_connection.BeginTrans();
    const auto rollback = qScopeGuard([this] { m_connection.RollbackTrans(); }); // nothing after a commit
    work();
    m_connection.CommitTrans();
}

void OrderForm::DeleteLines()
{
    m_ui->lineTable->SetDataSet(&m_lines);
    for (m_lines.First(); !m_lines.Eof(); m_lines.Next())
        m_ui->lineTable->Delete();
}

void OrderForm::InsertLines()
{
    Open(m_scratch, "select * from ORDER_LINES where 0 = 1"); // no record, so Post inserts
    m_ui->lineTable->SetDataSet(&m_scratch);
    TQDBGrid& grid = *m_ui->grid;
    // Empty lines are not stored, and the stored ones are numbered as the form shows them once it is read
    // again: the row number column stands for LINE while the lines are written.
    const auto renumber = qScopeGuard([&] { grid.UpdateLine(); });
    int line = 0;
    for (int row = 1; row < grid.GetRowCount(); ++row) {
        if (grid.IsGridNull(row))
            continue;
        grid.SetCells(0, row, QString::number(++line));
        m_ui->lineTable->SetRow(row);
        m_ui->lineTable->Post();
    }
}

void OrderForm::ChooseFolder()
{
    QDialog dialog(this);
    Ui::FolderDialog ui;
    ui.setupUi(&dialog);
    connect(ui.buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(ui.buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    ui.tree->SetActive(true);
    ui.tree->setCurrentItem(ui.tree->ExpandDirectory(m_ui->folder->text()));
    if (dialog.exec() == QDialog::Accepted)
        m_ui->folder->SetAsString(ui.tree->GetDirectory());
}

void OrderForm::Recalculate()
{
    TQDBGrid& grid = *m_ui->grid;
    qint64 total = 0;
    for (int row = 1; row < grid.GetRowCount(); ++row) {
        const qint64 quantity = grid.GetCellDataAs("数量", row)->GetAsInteger();
        const qint64 amount = quantity * grid.GetCellDataAs("単価", row)->GetAsInteger();
        grid.SetField("金額", row, QString::number(amount));
        total += amount;
    }
    m_ui->total->SetAsInteger(total);
    ShowCodes();
}

void OrderForm::ShowCodes()
{
    const QString number = QString("%1").arg(m_ui->number->GetAsInteger(), 6, 10, QChar(u'0'));
    m_ui->barcode->SetCaption(number);
    m_ui->qrCode->SetCaption(
        QString("%1 %2 %3円").arg(number, m_ui->customer->text().left(8), m_ui->total->GetAsString()));
}

void OrderForm::ShowStatus(const QString& text)
{
    m_ui->status->SetCaption("　" + text);
}

void OrderForm::ShowError(QObject* field, const QString& text, QPoint cell)
{
    m_errorField = field;
    m_errorCell = cell;
    ShowStatus(text);
}

/// A field, or a cell of the grid, has been left with a right value: what the status line said of it is gone.
void OrderForm::ErrorMended(QObject* field, QPoint cell)
{
    if (!m_errorField || m_errorField != field || m_errorCell != cell)
        return;
    m_errorField = nullptr;
    ShowStatus(m_guide);
}

void TranslateQtTexts()
{
    static QTranslator qt;
    if (qt.load(QLocale(QLocale::Japanese), "qtbase", "_",
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}
