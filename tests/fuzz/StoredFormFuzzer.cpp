// Puts components of the palette on a form and gives their properties whatever values the bytes say, as a
// stored form or a program could, then shows, paints, types into and destroys the form. A setter may refuse a
// value and tell the application; an exception that escapes into Qt, a crash, a hang, a leak or a sanitizer's
// report is a fault.

#include "Fuzzing.h"

#include <package/FormValues.h>

#include <tavernwick/platform/collections/Collection.h>
#include <tavernwick/platform/text/Currency.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QPixmap>

#include <cmath>
#include <limits>
#include <memory>

using namespace tavernwick;
using namespace tavernwick::fuzz;

namespace {

// Also the range of the names that AnyValue makes up, so a property can be given the name of a
// component that this form does not have.
constexpr int MostComponents = 3;
// An exclusive bound, as it goes through Below: a form gets 0 to 23 settings.
constexpr int MostSettings = 24;
constexpr int MostKeys = 24;

QString ComponentName(int index)
{
    return QStringLiteral("c%1").arg(index);
}

// The extra byte is read for flag types only. An odd one joins two keys with a bar, as in "a|b",
// and both may be the same key. The enumeration must have at least one key, since Below divides by
// the count.
QString EnumName(Bytes& bytes, const QMetaEnum& names)
{
    const QByteArray key = names.key(bytes.Below(names.keyCount()));
    return names.isFlag() && bytes.Byte() % 2 ? key + '|' + names.key(bytes.Below(names.keyCount()))
                                              : QString(key);
}

/// A text that a collection might have stored: mostly well formed, with the names of its items' properties,
/// and now and then cut short or with a stray character.
QString CollectionText(Bytes& bytes, const QObject& item)
{
    // The item serves only as the source of property names. It needs at least one property of its
    // own, because Below must get a count above 0.
    const QList<QMetaProperty> properties = test::OwnProperties(*item.metaObject());
    QString text = "[";
    for (int entry = bytes.Below(4); entry > 0; --entry) {
        text += '{';
        // Counting down lets the end of the loop see whether another setting follows: the comma is
        // added while setting is above 1, so none trails. The entries do the same.
        for (int setting = bytes.Below(6); setting > 0; --setting) {
            const QMetaProperty property = properties[bytes.Below(int(properties.size()))];
            text += u'"' + QString(property.name()) + "\":";
            switch (bytes.Below(6)) {
            case 0:
                text += QString::number(bytes.Raw<qint32>());
                break;
            case 1:
                // 17 significant digits bring back the same double. Raw bytes can also be an
                // infinity or not a number, which come out as words that JSON does not know.
                text += QString::number(bytes.Raw<double>(), 'g', 17);
                break;
            case 2:
                // The text is not escaped, so a quote or a backslash among its units changes where
                // the string ends.
                text += u'"' +
                        (property.isEnumType() ? EnumName(bytes, property.enumerator()) : bytes.Text()) +
                        u'"';
                break;
            case 3:
                text += bytes.Byte() % 2 ? "true" : "null";
                break;
            case 4:
                text += "[\"" + bytes.Text() + "\"]";
                break;
            default:
                // Well formed as a number, but beyond the range of a double.
                text += "1e999";
            }
            text += setting > 1 ? "," : "";
        }
        text += entry > 1 ? "}," : "}";
    }
    text += ']';
    // One byte value in eight adds a stray character, and one in eight cuts the text short. Bytes
    // past the end read as zero, which satisfies both tests and cuts at 0, so an input that has
    // run out gives an empty text. The brackets keep the size above 0 for Below.
    if (bytes.Byte() % 8 == 0)
        text.insert(bytes.Below(int(text.size())), QChar(bytes.Raw<char16_t>()));
    if (bytes.Byte() % 8 == 0)
        text.truncate(bytes.Below(int(text.size())));
    return text;
}

// The kind of value is drawn without regard to the property's type, so conversions and refusals
// are exercised as well as matching values. The property matters only for Currency and
// enumerations, the component only for collections.
QVariant AnyValue(Bytes& bytes, const QMetaProperty& property, QWidget& component)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    static const int integers[] = {INT_MIN, INT_MIN + 1, -65536, -1, 0, 1, 2, 255, 65535, 1 << 24, INT_MAX};
    static const double numbers[] = {nan,  infinity,      -infinity, 1e300,   -1e300,  1e-300, 0.5,
                                     -0.5, 2958465.99999, 2958466,   -693594, -693595, 9.2e14, 9.3e18};
    // Half the values for a Currency property are raw scaled integers, which reach its whole
    // 64-bit range without passing through a double. The extra byte is read for such properties
    // only.
    if (property.metaType() == QMetaType::fromType<Currency>() && bytes.Byte() % 2)
        return QVariant::fromValue(Currency::FromScaled(bytes.Raw<qint64>()));
    switch (bytes.Below(14)) {
    case 0:
        return bytes.Raw<qint32>();
    case 1:
        return integers[bytes.Below(std::size(integers))];
    case 2:
        return bytes.Raw<double>();
    case 3:
        return numbers[bytes.Below(std::size(numbers))];
    case 4:
        return bytes.Raw<qint64>();
    case 5:
        return bytes.Byte() % 2 == 1;
    case 6:
        return bytes.Text();
    case 7:
        // At most 255 units repeated 64 times, 16320 in all, so long texts cost few bytes of
        // input.
        return bytes.Text().repeated(bytes.Below(64) + 1);
    case 8:
        if (auto* owner = dynamic_cast<CollectionOwner*>(&component)) {
            // An item is added just to learn the properties of its class. The text must be built
            // before Delete, because CollectionText reads the item's meta-object; after it the
            // collection has its old number of items again.
            TCollectionItem& item = owner->GetCollection().Add();
            const QString text = CollectionText(bytes, item);
            owner->GetCollection().Delete(item.GetIndex());
            return text;
        }
        return bytes.Text();
    case 9:
        return property.isEnumType() ? EnumName(bytes, property.enumerator()) : bytes.Text();
    case 10:
        return QColor::fromRgba(bytes.Raw<quint32>());
    case 11:
        return QStringList{bytes.Text(), u'=' + bytes.Text(), bytes.Text()};
    case 12:
        // May name the component itself, another one on the form, or none.
        return ComponentName(bytes.Below(MostComponents));
    default: {
        // Either side can be 0, which makes a null pixmap, and the font size can be 0 or negative.
        const int side = bytes.Below(20);
        QPixmap picture(side, bytes.Below(20));
        picture.fill(QColor::fromRgba(bytes.Raw<quint32>()));
        return bytes.Byte() % 2 ? QVariant(picture) : QVariant(QFont("IPAGothic", bytes.Raw<qint16>()));
    }
    }
}

// Sends the keys directly to widgets with sendEvent. The focus is looked up anew for each stroke,
// because the last one may have moved it or destroyed the widget that had it.
void Type(Bytes& bytes, QWidget& form)
{
    static const int keys[] = {
        Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,   Qt::Key_Backtab,  Qt::Key_Left,
        Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,  Qt::Key_Escape,   Qt::Key_Backspace,
        Qt::Key_Delete, Qt::Key_Home,  Qt::Key_End,   Qt::Key_F2,       Qt::Key_Space,
        Qt::Key_0,      Qt::Key_9,     Qt::Key_Minus, Qt::Key_Period,   Qt::Key_Comma,
        Qt::Key_Slash,  Qt::Key_Colon, Qt::Key_A,     Qt::Key_PageDown, Qt::Key_Insert};
    for (int stroke = 0; stroke < MostKeys && !bytes.AtEnd(); ++stroke) {
        QWidget* target = QApplication::focusWidget();
        // Without a focus a target has to be chosen; otherwise one byte value in four moves on to
        // another widget. The search goes through all levels, so the inner parts of a component
        // can be hit as well.
        if (!target || bytes.Byte() % 4 == 0) {
            const QList<QWidget*> widgets = form.findChildren<QWidget*>();
            if (widgets.isEmpty())
                return;
            target = widgets[bytes.Below(int(widgets.size()))];
            target->setFocus();
        }
        const int key = keys[bytes.Below(std::size(keys))];
        // Of the four values 0 is no modifier, 1 is shift, 2 is control and 3 is both.
        const Qt::KeyboardModifiers modifiers = Qt::KeyboardModifiers(bytes.Below(4) << 25); // shift, control
        // Below 0x100 a key code is also its Latin-1 character, so Key_A, 0x41, types "a". Return,
        // the arrows and the other special keys have far higher codes and carry no text.
        const QString text = key < 0x100 ? QString(QChar(key).toLower()) : QString();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        // The press may have moved the focus or deleted target, so the release goes to whatever
        // has the focus now and target is not used again.
        if (QApplication::focusWidget()) {
            QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
            QApplication::sendEvent(QApplication::focusWidget(), &release);
        }
        // Lets the work that the key has posted run before the next stroke.
        QApplication::processEvents();
    }
}

} // namespace

// libFuzzer calls this once, before the first input, so all inputs share one application.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartApplication();
    return 0;
}

// Builds, fills, shows and destroys one form for each input. Bytes past the end read as zero, so
// even an empty input makes a form, with one component of the first registered class.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes bytes(data, size);
    const QList<ComponentClass>& classes = RegisteredComponents();
    {
        // The form owns its components, and this block ends its life before the events below are
        // processed.
        auto form = std::make_unique<QWidget>();
        form->resize(320, 240);
        QList<QWidget*> components;
        for (int count = bytes.Below(MostComponents) + 1; int(components.size()) < count;) {
            QWidget* component = classes[bytes.Below(int(classes.size()))].create(form.get());
            component->setObjectName(ComponentName(int(components.size())));
            // Width and height can be 0, so components with no area are painted and typed into as
            // well.
            component->setGeometry(bytes.Below(200), bytes.Below(200), bytes.Below(200), bytes.Below(100));
            components << component;
        }
        for (int setting = bytes.Below(MostSettings); setting > 0 && !bytes.AtEnd(); --setting) {
            QWidget& component = *components[bytes.Below(int(components.size()))];
            const QList<QMetaProperty> properties = test::OwnProperties(*component.metaObject());
            // Below must not get 0, so a component without properties of its own uses up this
            // setting.
            if (properties.isEmpty())
                continue;
            const QMetaProperty& property = properties[bytes.Below(int(properties.size()))];
            // The result is ignored: a value that does not convert or is refused is an ordinary
            // case.
            property.write(&component, AnyValue(bytes, property, component));
        }
        form->show();
        // Only an active window gives its widgets the focus that Type looks for.
        QApplication::setActiveWindow(form.get());
        // Painted twice, first as the settings left the form and then as the keys did.
        form->grab();
        Type(bytes, *form);
        form->grab();
    }
    QApplication::processEvents();
    // No event loop runs here, so processEvents leaves objects given to deleteLater waiting.
    // Sending their events explicitly destroys them now; otherwise they would pile up from input
    // to input and blur which one caused a fault.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
