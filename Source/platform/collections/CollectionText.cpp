// How a collection is written to, and read from, the text that a form stores.

#include <tavernwick/platform/collections/Collection.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/collections/private/PropertyField.h>
#include <tavernwick/platform/text/Blanks.h>

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopedValueRollback>

namespace tavernwick {

namespace {

using Settings = std::vector<std::pair<QMetaProperty, QVariant>>;

[[noreturn]] void Refuse(const QString& reason)
{
    throw EConvertError(QStringLiteral("保存された項目の一覧を読み込めません: %1").arg(reason));
}

// A property without a setter could not be restored, so GetText leaves it out, and ReadSettings
// treats its name in a text as unknown.
bool IsKept(const QMetaProperty& property)
{
    return property.isStored() && property.isWritable();
}

// GetText also runs the defaults through this, so values are compared in the form in which they
// are written.
QJsonValue ToJson(const QMetaProperty& property, const QObject& item)
{
    const QVariant value = ReadProperty(property, item);
    if (property.isEnumType()) {
        const QMetaEnum names = property.enumerator();
        const int number = value.toInt();
        return names.isFlag() ? QString(names.valueToKeys(number)) : QString(names.valueToKey(number));
    }
    if (property.typeId() == QMetaType::QColor)
        return value.value<QColor>().name();
    return QJsonValue::fromVariant(value);
}

QVariant EnumFromNames(const QMetaEnum& names, const QByteArray& keys)
{
    // A set without members is written without names, so there is nothing to look up and the
    // result is 0.
    if (names.isFlag() && keys.isEmpty())
        return 0;
    bool known = false;
    const int number = names.isFlag() ? names.keysToValue(keys, &known) : names.keyToValue(keys, &known);
    // An unknown name gives an invalid variant, which stays distinct from a valid 0.
    return known ? number : QVariant();
}

/// Invalid when the value is not one of the property's type.
QVariant FromJson(const QMetaProperty& property, const QJsonValue& json)
{
    if (property.isEnumType())
        return json.isString() ? EnumFromNames(property.enumerator(), json.toString().toLatin1())
                               : QVariant();
    if (property.typeId() == QMetaType::QColor) {
        const QColor color(json.toString());
        return color.isValid() ? color : QVariant();
    }
    QVariant value = json.toVariant();
    // Converting back must give the same JSON, which refuses values that Qt would otherwise adapt.
    // For an int property 12 passes, but 1.5 would become a whole number and "12" would come back
    // as a number, so both are refused.
    const bool fits = value.convert(property.metaType()) && QJsonValue::fromVariant(value) == json;
    return fits ? value : QVariant();
}

Settings ReadSettings(const QJsonValue& entry, const std::vector<QMetaProperty>& properties)
{
    if (!entry.isObject())
        Refuse(QStringLiteral("項目がオブジェクトではありません"));
    // Each property takes its value out of this copy; a name that is left at the end belongs to no
    // kept property, and the text is refused.
    QJsonObject unread = entry.toObject();
    Settings settings;
    // The loop follows the declarations and not the JSON object, which sorts its keys. SetText
    // relies on this order when it calls the setters.
    for (const QMetaProperty& property : properties) {
        const QString name = QString::fromLatin1(property.name());
        if (!IsKept(property) || !unread.contains(name))
            continue;
        const QVariant value = FromJson(property, unread.take(name));
        if (!value.isValid())
            Refuse(QStringLiteral("%1 の値が正しくありません").arg(name));
        settings.emplace_back(property, value);
    }
    if (!unread.isEmpty())
        Refuse(QStringLiteral("%1 というプロパティはありません").arg(unread.begin().key()));
    return settings;
}

QJsonArray ReadEntries(const QString& text)
{
    if (IsBlank(text))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        Refuse(QStringLiteral("JSON の配列ではありません"));
    return document.array();
}

} // namespace

QString TCollection::GetText() const
{
    // A new item that never joins the list supplies the defaults. The cast is needed because
    // CreateItem is not const.
    const auto defaults = const_cast<TCollection*>(this)->CreateItem();
    QJsonArray entries;
    for (const auto& item : m_items) {
        QJsonObject entry;
        for (const QMetaProperty& property : item->GetProperties()) {
            if (!IsKept(property))
                continue;
            const QJsonValue value = ToJson(property, *item);
            if (item->IsAlwaysStored(property) || value != ToJson(property, *defaults))
                entry.insert(QLatin1String(property.name()), value);
        }
        // An item with all its properties at their defaults is added as an empty object, so the
        // number of items survives: two such items give [{},{}].
        entries.append(entry);
    }
    return QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

void TCollection::SetText(const QString& text)
{
    // The whole text is read and checked before the bracket opens, so that a refusal leaves the
    // present items alone.
    const std::vector<QMetaProperty> properties = CreateItem()->GetProperties();
    std::vector<Settings> items;
    for (const QJsonValue entry : ReadEntries(text))
        items.push_back(ReadSettings(entry, properties));

    InBracket([&] {
        Clear();
        for (const Settings& settings : items) {
            TCollectionItem& item = Add();
            {
                // Restores the flag at the end of this block, also when a setter throws. The block
                // closes before Loaded, where IsLoading is therefore false again.
                const QScopedValueRollback loading(item.m_loading, true);
                for (const auto& [property, value] : settings)
                    property.write(&item, value);
            }
            item.Loaded();
        }
    });
}

} // namespace tavernwick
