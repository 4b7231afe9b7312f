#include "Bench.h"

#include <tavernwick/platform/controls/RadioGroup.h>

#include <QCoreApplication>

using namespace tavernwick;

TAVERNWICK_BENCHMARK(radioGroup)
{
    // As a stored form does: the group is made, gets its items and is shown.
    const auto loading = [](int count) {
        QStringList items;
        for (int i = 0; i < count; ++i)
            items << QString::number(i);
        return [items] {
            QWidget form;
            auto* group = new TRadioGroup(&form);
            group->SetItems(items);
            form.show();
            QCoreApplication::sendPostedEvents();
        };
    };
    const bench::Work few = loading(5'000);
    bench::Compare(
        "TRadioGroup, loading 50,000 items", loading(50'000), "10 of 5,000 items",
        [&] {
            for (int i = 0; i < 10; ++i)
                few();
        },
        1.3);
}
