#pragma once

#include <tavernwick/platform/data/Query.h>

#include <QPointer>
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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateTables();
    void ConnectFields();
    void Bind(QAction* action, const std::function<void()>& command);

    void New();
    bool Save();
    void TakeNumber();
    void Delete();
    void Reload();
    void ChooseFolder();

    qint64 LastNumber();
    void TurnTo(qint64 number);
    bool TryLoad(const std::function<qint64()>& number, const QString& failure);
    void Load(qint64 number);
    QStringList Typed();
    bool MayDiscard();
    bool FinishTyping();
    void PlanDelivery(int row);
    bool CheckDueDate(int row);
    bool IsDate(const QString& due) const;
    void InTransaction(const std::function<void()>& work);
    void DeleteLines();
    void InsertLines();
    void Recalculate();
    void ShowCodes();
    void ShowStatus(const QString& text);
    void ShowError(QObject* field, const QString& text, QPoint cell = {});
    void ErrorMended(QObject* field, QPoint cell = {});
    void Explain(const QString& failure, const tavernwick::Exception& error);

    std::unique_ptr<Ui::OrderForm> m_ui;
    tavernwick::TADOConnection m_connection;
    tavernwick::TADOQuery m_order, m_lines, m_scratch, m_writer;
    /// The order on the screen, as it was fetched or begun.
    qint64 m_number = 0;
    QStringList m_loaded;
    /// What the status line says when nothing is wrong.
    QString m_guide;
    /// The field, and in the grid the cell, whose mistake the status line tells of.
    QPointer<QObject> m_errorField;
    QPoint m_errorCell;
};

/// Has Qt's own texts, such as the buttons of a message box, in Japanese. They come from Qt's translations,
/// which are a package of their own (qt6-translations-l10n on Debian); without it they stay English.
void TranslateQtTexts();
