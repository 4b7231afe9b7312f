#include "Bench.h"

#include <tavernwick/platform/controls/RadioGroup.h>

#include <QCoreApplication>

using namespace tavernwick;

TAVERNWICK_BENCHMARK(radioGroup)
{
    // As a stored form does: the group is made, gets its items and is shown; or as a program does that gives
    // a shown group its items.
    const auto loading = [](int count, bool shownFirst) {
        QStringList items;
        for (int i = 0; i < count; ++i)
            items << QString::number(i);
        return [items, shownFirst] {
            QWidget form;
            auto* group = new TRadioGroup(&form);
            if (shownFirst)
                form.show();
            group->SetItems(items);
            form.show();
            QCoreApplication::sendPostedEvents();
        };
    };
    for (const bool shownFirst : {false, true}) {
        const bench::Work few = loading(5'000, shownFirst);
        bench::Compare(
            shownFirst ? "TRadioGroup, 50,000 items given once shown" : "TRadioGroup, loading 50,000 items",
            loading(50'000, shownFirst), "10 of 5,000 items",
            [&] {
                for (int i = 0; i < 10; ++i)
                    few();
            },
            1.3);
    }
}
