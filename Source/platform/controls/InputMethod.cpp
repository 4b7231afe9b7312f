#include <tavernwick/platform/controls/InputMethod.h>

#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <QWidget>

#include <algorithm>

namespace tavernwick {
namespace {

bool IsHiragana(QChar unit)
{
    return unit.script() == QChar::Script_Hiragana;
}

bool IsKatakana(QChar unit)
{
    return unit.script() == QChar::Script_Katakana;
}

/// Whether keys give this character without any conversion.
bool CanBeTyped(QChar unit)
{
    const bool ascii = unit < u'\x7F';
    const bool widthVariant = unit >= u'\uFF01' && unit <= u'\uFF9F';
    return ascii || widthVariant || IsHiragana(unit) || IsKatakana(unit) ||
           QStringView(u"　、。「」・ー〜−゛゜￥”’").contains(unit);
}

/// Input methods highlight the clause that they are converting.
bool HasHighlight(const QInputMethodEvent& event)
{
    return std::ranges::any_of(event.attributes(), [](const QInputMethodEvent::Attribute& attribute) {
        return attribute.type == QInputMethodEvent::TextFormat && attribute.length > 0 &&
               attribute.value.value<QTextFormat>().background().style() != Qt::NoBrush;
    });
}

bool IsConversion(const QInputMethodEvent& event, const QString& reading)
{
    const QString& text = event.preeditString();
    if (!std::ranges::all_of(text, CanBeTyped))
        return true;
    if (std::ranges::any_of(text, IsKatakana) && std::ranges::any_of(reading, IsHiragana))
        return true;
    // Some highlight whatever is being composed; a text that just grows is still being typed.
    const bool grows = text.startsWith(reading.left(reading.size() - 2));
    return HasHighlight(event) && !grows;
}

} // namespace

void ApplyImeMode(QWidget& widget, TImeMode mode)
{
    widget.setAttribute(Qt::WA_InputMethodEnabled,
                        mode != imDisable && !widget.property("readOnly").toBool());
    if (mode != imDontCare)
        widget.setInputMethodHints(widget.inputMethodHints().setFlag(Qt::ImhPreferLatin, mode != imOpen));
}

QString ReadingTracker::Follow(const QInputMethodEvent& event)
{
    QString committed;
    if (!event.commitString().isEmpty()) {
        committed = std::exchange(m_reading, {});
        // A last lone "n" still waits for its vowel when the conversion takes it for ん.
        if (m_converted && committed.endsWith(u'ｎ') && std::ranges::any_of(committed, IsHiragana))
            committed.back() = u'ん';
    }
    // An empty text does not end the composition: some input methods clear it just before they commit.
    m_composing = !event.preeditString().isEmpty();
    if (m_composing) {
        m_converted = IsConversion(event, m_reading);
        if (!m_converted)
            m_reading = event.preeditString();
    }
    return committed;
}

void ReadingTracker::KeyReleased()
{
    if (!m_composing)
        m_reading.clear();
}

} // namespace tavernwick
