#pragma once

#include <tavernwick/common/TagSlots.h>
#include <tavernwick/frontend/FrontEndTypes.h>
#include <tavernwick/platform/collections/Collection.h>
#include <tavernwick/platform/controls/Link.h>
#include <tavernwick/platform/data/Field.h>

#include <QHash>
#include <QWidget>

namespace tavernwick {

class TDBFrontEnd;
class TDBFrontEndItems;

namespace frontend {
class ControlIndex;
struct Column;
struct Written;
class ShownCache;
} // namespace frontend

/// Binds one column to the control, the group of controls or the grid that shows it.
class TDBFrontEndItem : public TCollectionItem, public TagSlots<>
{
    Q_OBJECT
    Q_PROPERTY(QString Control READ GetControlName WRITE SetControlName)
    Q_PROPERTY(bool Different READ GetDifferent STORED false)
    Q_PROPERTY(QString DisplayFormat READ GetDisplayFormat WRITE SetDisplayFormat)
    Q_PROPERTY(bool FetchOnly READ GetFetchOnly WRITE SetFetchOnly)
    Q_PROPERTY(QString FieldName READ GetFieldName WRITE SetFieldName)
    Q_PROPERTY(int IndexOffset READ GetIndexOffset WRITE SetIndexOffset)
    Q_PROPERTY(tavernwick::integer_type::TIntegerType IntegerType READ GetIntegerType WRITE SetIntegerType)
    Q_PROPERTY(QString SQLString READ GetSQLString STORED false)
    Q_PROPERTY(QString SQLStringNew READ GetSQLStringNew STORED false)
    Q_PROPERTY(QString Text READ GetText WRITE SetText)
    Q_PROPERTY(bool Unicode READ GetUnicode WRITE SetUnicode)
    Q_PROPERTY(bool Valid READ GetValid STORED false)
    Q_PROPERTY(QString ValuesSeparator READ GetValuesSeparator WRITE SetValuesSeparator)
    Q_PROPERTY(bool ZeroAndNullIsNull READ GetZeroAndNullIsNull WRITE SetZeroAndNullIsNull)
    Q_PROPERTY(int Tag READ GetTag WRITE SetTag)
    TAVERNWICK_TAGS(int)

public:
    explicit TDBFrontEndItem(TDBFrontEndItems& items);

    /// A weak link. A form stores the control's name.
    QWidget* GetControl() const;
    void SetControl(QWidget* control);
    QString GetControlName() const;
    void SetControlName(const QString& name);

    /// While the dataset is open, setting it also resets DisplayFormat, and gives an item that has no control
    /// the one that names the column.
    const QString& GetFieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name);
    /// The field of that name while the dataset is open, or null.
    TField* GetField() const;
    /// Resets DisplayFormat to suit the field.
    void SetField(const TField* field);

    /// How Fetch shows the value: a pattern of Format, FormatFloat or FormatDateTime, by the field's class.
    const QString& GetDisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString& format) { m_displayFormat = format; }
    /// Whether Post leaves the column out.
    bool GetFetchOnly() const { return m_fetchOnly; }
    void SetFetchOnly(bool fetchOnly) { m_fetchOnly = fetchOnly; }
    /// The value for which the first entry of a list stands.
    int GetIndexOffset() const { return m_indexOffset; }
    void SetIndexOffset(int offset) { m_indexOffset = offset; }
    TIntegerType GetIntegerType() const { return m_integerType; }
    void SetIntegerType(TIntegerType type)
    {
        m_integerType = KnownOr(*this, "IntegerType", type, m_integerType);
    }
    /// The caption in the collection editor.
    const QString& GetText() const { return m_text; }
    void SetText(const QString& text);
    /// Whether strings are written as N'...' also when the column is not a wide one.
    bool GetUnicode() const { return m_unicode; }
    void SetUnicode(bool unicode) { m_unicode = unicode; }
    /// Stands between the parts of a list entry, and between the pieces of a text that is split over a group.
    const QString& GetValuesSeparator() const { return m_valuesSeparator; }
    void SetValuesSeparator(const QString& separator) { m_valuesSeparator = separator; }
    /// Whether an empty control and a zero are written as null.
    bool GetZeroAndNullIsNull() const { return m_zeroAndNullIsNull; }
    void SetZeroAndNullIsNull(bool asNull) { m_zeroAndNullIsNull = asNull; }
    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    /// Whether it has both a control and a field.
    bool GetValid() const { return GetControl() && GetField(); }
    /// The stored value as an SQL literal; empty when there is none.
    QString GetSQLString() const;
    /// The control's value as an SQL literal. It is SQLString while the control is as Fetch left it, unless
    /// the column is null and ZeroAndNullIsNull off. It is empty when there is nothing to write, and for a
    /// text that Post would refuse.
    QString GetSQLStringNew() const;
    /// Whether it is valid and the two literals differ.
    bool GetDifferent() const { return GetValid() && GetSQLString() != GetSQLStringNew(); }

    QString GetDisplayName() const override;

private:
    friend class TDBFrontEnd;

    /// A stored value, and the state in which Fetch left the control for it.
    struct Fetched {
        FieldValue value;
        QString state;

        bool operator==(const Fetched&) const = default;
    };

    void Loaded() override;
    void TakeControl(const frontend::ControlIndex& index);
    frontend::Column Describe() const;
    void Fetch(const frontend::ControlIndex& index, TGridRow row);
    /// Whether Post writes the column, and what.
    frontend::Written Decided(const frontend::ControlIndex& index) const;
    bool WasFetched(const Fetched& now, int row) const;

    TDBFrontEnd& m_frontEnd;
    Link<QWidget> m_control;
    /// The search for a control waits until one is asked for, so that one pass over the form serves all
    /// items.
    bool m_seeksControl = false;
    QString m_fieldName;
    QString m_displayFormat;
    QString m_text;
    QString m_valuesSeparator = QStringLiteral("=");
    TIntegerType m_integerType = itInteger;
    int m_indexOffset = 0;
    int m_tag = 0;
    bool m_fetchOnly = false;
    bool m_unicode = false;
    bool m_zeroAndNullIsNull = false;
    QHash<int, Fetched> m_fetchedByRow;
    std::shared_ptr<frontend::ShownCache> m_shown;
};

class TDBFrontEndItems : public CollectionOf<TDBFrontEndItem>
{
public:
    explicit TDBFrontEndItems(TDBFrontEnd& frontEnd) : m_frontEnd(frontEnd) {}

    TDBFrontEnd& GetOwner() const { return m_frontEnd; }

private:
    std::unique_ptr<TCollectionItem> CreateItem() override
    {
        return std::make_unique<TDBFrontEndItem>(*this);
    }

    TDBFrontEnd& m_frontEnd;
};

} // namespace tavernwick
