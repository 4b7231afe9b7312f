#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tavernwick::frontend {

/// A control that names a column.
struct Member {
    QPointer<QWidget> control;
    QString groupName; ///< its HelpKeyword, in capitals
    int groupIndex;    ///< its HelpContext
};

using Group = QList<Member>;

/// The controls of a form by the column that each names: a validated edit in its FieldName, any other in its
/// tool tip. Case does not count. It is a snapshot, which holds while the controls and their names stay.
class ControlIndex
{
public:
    /// With `byHint`, an edit that has a tool tip is grouped by that.
    ControlIndex(const QWidget* owner, bool byHint);

    /// Whether the owner still has just these controls, under these names. Much quicker than a new index.
    bool Holds(const QWidget* owner, bool byHint) const;

    /// The first control that names the column, or null.
    QWidget* FindBoundControl(const QString& fieldName) const { return m_first.value(fieldName.toUpper()); }
    /// All of them in the order of their groupIndex, or none unless there are several.
    Group GroupOf(const QString& fieldName) const;

private:
    /// A control, and what it was named when the index was made.
    struct Named {
        QPointer<QWidget> control;
        QString toolTip, fieldName;
    };

    static Named NamesOf(QWidget* control);

    const QWidget* m_owner;
    bool m_byHint;
    QList<Named> m_named;
    QHash<QString, QPointer<QWidget>> m_first;
    QHash<QString, QList<QPointer<QWidget>>> m_groups;
};

} // namespace tavernwick::frontend
