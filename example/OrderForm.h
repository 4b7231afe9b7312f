#pragma once

#include <tavernwick/platform/data/Query.h>

#include <QWidget>

#include <memory>

namespace Ui {
class OrderForm;
}

/// Enters one order and its lines. The links between the fields, the grid's columns and the bindings to the
/// two tables are all in OrderForm.ui.
class OrderForm : public QWidget
{
public:
    /// Creates the tables where they are missing, and shows the latest order.
    explicit OrderForm(const QSqlDatabase& database);
    ~OrderForm() override;

private:
    void CreateTables();
    void ConnectFields();
    void Bind(QAction* action, void (OrderForm::*command)());

    void New();
    void Save();
    void Delete();
    void ChooseFolder();

    qint64 LastNumber();
    void Load(qint64 number);
    bool FinishTyping();
    void InTransaction(const std::function<void()>& work);
    void DeleteLines();
    void InsertLines();
    void Recalculate();
    void ShowCodes();
    void ShowStatus(const QString& text);

    std::unique_ptr<Ui::OrderForm> m_ui;
    tavernwick::TADOConnection m_connection;
    tavernwick::TADOQuery m_order, m_lines, m_scratch, m_writer;
};
