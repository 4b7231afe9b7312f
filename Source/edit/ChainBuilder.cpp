#include <tavernwick/edit/ChainBuilder.h>

#include <tavernwick/edit/Activity.h>
#include <tavernwick/edit/ComboBox.h>
#include <tavernwick/edit/HalfWidth.h>
#include <tavernwick/edit/XEdit.h>
#include <tavernwick/platform/text/Blanks.h>

#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>

#include <map>

namespace tavernwick {
namespace {

/// Fields whose middles fall into the same band of this many pixels form a row.
constexpr int Grain = 4;
constexpr QPoint DefaultLabelOffset(-8, 8);

using Row = QList<QWidget*>;
using Rows = QList<Row>;

/// The form with its components, and its log if it has one.
class Survey
{
public:
    explicit Survey(QWidget* form)
        : m_form(form), m_components(ComponentsOf(form)), m_log(qobject_cast<QPlainTextEdit*>(Find("MemLog")))
    {
        // Layouts wait until the form is shown, and links are often built in its constructor.
        for (const QWidget* widget : Row{form} + m_components) {
            if (QLayout* layout = widget->layout(); layout && !widget->isVisible()) {
                layout->invalidate();
                layout->activate();
            }
        }
    }

    QWidget* Find(const QString& name) const { return FindComponent(m_form, name); }

    void Log(const QString& line) const
    {
        if (m_log)
            m_log->appendPlainText(line);
    }

    Rows RowsOf(const QWidget* container) const
    {
        std::map<int, std::multimap<int, QWidget*>> places;
        for (QWidget* field : m_components) {
            const bool chained = qobject_cast<TQEdit*>(field) || qobject_cast<TQComboBox*>(field);
            if (chained && IsActiveChain(field) && IsInside(field, container)) {
                const QPoint place = field->mapTo(container, QPoint(0, field->height() / 2));
                places[place.y() / Grain].emplace(place.x() / Grain, field);
            }
        }
        Rows rows;
        for (const auto& [y, fields] : places) {
            Row& row = rows.emplace_back();
            for (const auto& [x, field] : fields)
                row.append(field);
        }
        return rows;
    }

    void LogLabel(const QWidget* field, QPoint offset) const
    {
        const auto* edit = qobject_cast<const TQEdit*>(field);
        const QString key = Trim(edit ? edit->GetFieldName() : field->toolTip());
        if (!m_log || key.isEmpty())
            return;
        const QPoint probe = field->mapTo(m_form, offset);
        for (const QWidget* label : m_components) {
            const QRect area(label->mapTo(m_form, QPoint()), label->size() + QSize(1, 1));
            if (qobject_cast<const QLabel*>(label) && area.contains(probe))
                return Log(ToHalfWidth(key) + u'=' + label->objectName());
        }
    }

private:
    QWidget* m_form;
    QList<QWidget*> m_components;
    QPlainTextEdit* m_log;
};

template <class Item>
const Item& Around(const QList<Item>& ring, qsizetype index)
{
    return ring[(index + ring.size()) % ring.size()];
}

/// Leads from the start of `rows` back to the end of `previous`.
void LinkBackward(const Rows& rows, const Rows& previous)
{
    LinkedField::Of(rows.first().first())->SetmvLeft(previous.last().last());
    for (const QWidget* field : rows.first())
        LinkedField::Of(field)->SetmvUp(previous.last().first());
}

/// Leads from the end of `rows` on to the start of `next`.
void LinkForward(const Rows& rows, const Rows& next)
{
    LinkedField::Of(rows.last().last())->SetmvRight(next.first().first());
    for (const QWidget* field : rows.last())
        LinkedField::Of(field)->SetmvDown(next.first().first());
}

Rows Chain(const Survey& survey, const QWidget* container, QPoint labelOffset)
{
    const Rows rows = survey.RowsOf(container);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        for (qsizetype i = 0; i < row.size(); ++i) {
            survey.LogLabel(row[i], labelOffset);
            LinkedField::Of(row[i])->SetmvLeft(Around(row, i - 1));
            LinkedField::Of(row[i])->SetmvRight(Around(row, i + 1));
        }
        LinkBackward({row}, {Around(rows, r - 1)});
        LinkForward({row}, {Around(rows, r + 1)});
    }
    return rows;
}

} // namespace

QWidget* SetMvChain(QWidget* control, int x, int y)
{
    if (!control)
        return nullptr;
    QWidget* owner = OwnerOf(control);
    const Rows rows = Chain(Survey(owner ? owner : control), control, {-x, y});
    return rows.isEmpty() ? nullptr : rows.last().last();
}

QWidget* SetMvChains(TStringList& strings, QWidget* form, int, int)
{
    if (!form)
        return nullptr;
    strings.SetText(Trim(strings.GetText()));

    const Survey survey(form);
    QList<Rows> containers;
    for (const QString& name : strings.Lines()) {
        survey.Log(u'[' + name + u']');
        const QWidget* container = survey.Find(name);
        containers.append(container ? Chain(survey, container, DefaultLabelOffset) : Rows());
        survey.Log({});
    }

    // The cycle stays open at a line that gave no fields.
    for (qsizetype i = 0; i < containers.size(); ++i) {
        const Rows& rows = containers[i];
        if (const Rows& previous = Around(containers, i - 1); !rows.isEmpty() && !previous.isEmpty())
            LinkBackward(rows, previous);
        if (const Rows& next = Around(containers, i + 1); !rows.isEmpty() && !next.isEmpty())
            LinkForward(rows, next);
    }
    return containers.isEmpty() || containers.first().isEmpty() ? nullptr
                                                                : containers.first().first().first();
}

} // namespace tavernwick
