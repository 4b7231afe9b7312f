/*
 * Gives each form of date or time its mask, and reads typed text by completing the two short forms
 * first.
 */
#include <tavernwick/common/MomentText.h>

#include <tavernwick/platform/text/Blanks.h>

namespace tavernwick {

QString MomentMask(MomentForm form)
{
    // In the order of MomentForm, whose value is the index.
    constexpr const char* masks[] = {"yyyy/mm", "yyyy/mm/dd", "hh:nn", "hh:nn:ss"};
    return masks[qToUnderlying(form)];
}

std::optional<TDateTime> ReadTypedMoment(MomentForm form, const QString& text)
{
    switch (form) {
    case MomentForm::YearMonth:
        return TryStrToDateTime(Trim(text) + "/01");
    case MomentForm::Date:
        return TryStrToDateTime(text);
    case MomentForm::HourMinute:
        // Trimmed first, so that no blank parts the minutes from the seconds: "10:30 " becomes
        // "10:30:00".
        return TryStrToTime(Trim(text) + ":00");
    case MomentForm::Time:
        return TryStrToTime(text);
    }
    return {};
}

} // namespace tavernwick
