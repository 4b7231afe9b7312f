#include "OrderForm.h"

#include "ui_FolderDialog.h"
#include "ui_OrderForm.h"

#include <QFile>
#include <QMessageBox>

using namespace tavernwick;

namespace {

constexpr int DaysToDeliver = 7;

void Open(TADOQuery& query, const QString& select)
{
    query.SetSQL(select);
    query.Open();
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

    Bind(m_ui->newAction, &OrderForm::New);
    Bind(m_ui->folderAction, &OrderForm::ChooseFolder);
    Bind(m_ui->deleteAction, &OrderForm::Delete);
    Bind(m_ui->saveAction, &OrderForm::Save);
    ConnectFields();

    CreateTables();
    Load(qMax(1, LastNumber()));
    m_ui->number->SetFocus();
}

OrderForm::~OrderForm() = default;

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
void OrderForm::Bind(QAction* action, void (OrderForm::*command)())
{
    addAction(action);
    connect(action, &QAction::triggered, this, [=, this] { Guarded([&] { (this->*command)(); }); });
}

void OrderForm::ConnectFields()
{
    connect(m_ui->number, &TQEdit::OnModified, this, [this] { Load(m_ui->number->GetAsInteger()); });
    connect(m_ui->number, &TQEdit::OnEditError, this,
            [this] { ShowStatus("受注番号は 1 以上で入力してください。"); });
    connect(m_ui->orderDate, &TQEdit::OnEditError, this,
            [this] { ShowStatus("受注日は 年/月/日 で入力してください。"); });

    // The reading grows with each conversion of the name, and goes with it.
    connect(m_ui->customer, &TQEdit::OnCompositionStr, this, [this](QObject*, const QString& reading) {
        m_ui->reading->setText(m_ui->reading->text() + reading);
    });
    connect(m_ui->customer, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (name.isEmpty())
            m_ui->reading->clear();
    });
    connect(m_ui->customer, &TQEdit::OnModified, this, &OrderForm::ShowCodes);

    connect(m_ui->grid, &TQDBGrid::OnModified, this, [this](QObject*, int, int row) {
        TQDBGrid& grid = *m_ui->grid;
        if (grid.GetField("納期", row).isEmpty() && !grid.IsGridNull(row))
            grid.SetField("納期", row, grid.DateToWareki(m_ui->orderDate->GetAsDateTime() + DaysToDeliver));
        Recalculate();
    });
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
    Recalculate();
    ShowStatus(m_order.IsEmpty() ? "新しい受注です。" : "Enter で次の項目へ進み、Esc で入力を取り消します。");
}

void OrderForm::New()
{
    Load(LastNumber() + 1);
    m_ui->customer->SetFocus();
}

/// A function key or a TQBtn leaves the focus where it is, so what is being typed has not been validated yet.
bool OrderForm::FinishTyping()
{
    if (!m_ui->number->Compare()) {
        ShowStatus("受注番号を Enter で確定してください。");
        return false;
    }
    if (!m_ui->grid->FoceMove(m_ui->grid->GetCol(), m_ui->grid->GetRow()))
        return false;
    Recalculate(); // FoceMove raises no OnModified
    m_ui->customer->SetFocus();
    return m_ui->customer->Focused();
}

void OrderForm::Save()
{
    if (!FinishTyping())
        return;
    // The head changes with every save, so its row version guards the lines too. When another clerk has been
    // first, Post throws, and the form stays as it was typed.
    m_ui->revision->SetAsInteger(m_order.FieldByName("REVISION").GetAsInteger() + 1);
    InTransaction([this] {
        m_ui->orderTable->Post();
        DeleteLines();
        InsertLines();
    });
    Load(m_ui->number->GetAsInteger()); // for the new row versions
    ShowStatus("保存しました。");
}

void OrderForm::Delete()
{
    if (m_order.IsEmpty() || QMessageBox::question(this, {}, "この受注を削除しますか。") != QMessageBox::Yes)
        return;
    InTransaction([this] {
        m_ui->orderTable->Delete();
        DeleteLines();
    });
    New();
    ShowStatus("削除しました。");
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
    for (int row = 1; row < m_ui->grid->GetRowCount(); ++row) {
        m_ui->lineTable->SetRow(row);
        if (!m_ui->grid->IsGridNull(row))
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
