/*
 * Turns Alt plus a character into a call of Accelerate on a matching widget. The first
 * AcceleratorTarget constructed installs one event filter on the application object. From then on
 * a key press sent to a widget is compared with the captions on that widget's form, and a match is
 * consumed.
 */
#include <tavernwick/platform/controls/Accelerator.h>

#include <tavernwick/platform/controls/Component.h>
#include <tavernwick/platform/system/Application.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace tavernwick {

class AcceleratorTarget::KeyWatcher : public QObject
{
public:
    explicit KeyWatcher(QObject* application) : QObject(application)
    {
        application->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        // Shift and the keypad flag are masked out, so Alt+Shift+S still counts as Alt+S, while
        // Ctrl+Alt+S passes through.
        if ((press->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::AltModifier)
            return false;
        const QWidget* form = OwnerOf(watched);
        AcceleratorTarget* target = Find(form ? form : watched, Qt::ALT | Qt::Key(press->key()));
        if (target)
            Guarded([target] { target->Accelerate(); });
        return target;
    }

private:
    static AcceleratorTarget* Find(const QObject* form, const QKeySequence& keys)
    {
        AcceleratorTarget* hidden = nullptr;
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            auto* target = dynamic_cast<AcceleratorTarget*>(widget);
            // findChildren also descends into nested forms, whose widgets have another owner.
            if (!target || !widget->isEnabled() || OwnerOf(widget) != form ||
                QKeySequence::mnemonic(target->AcceleratorCaption()) != keys)
                continue;
            if (widget->isVisible())
                return target;
            hidden = hidden ? hidden : target;
        }
        return hidden;
    }
};

AcceleratorTarget::AcceleratorTarget()
{
    // The watcher dies with the application object, its parent; the QPointer then turns null and a
    // later target creates a new one.
    static QPointer<QObject> watcher;
    if (!watcher)
        watcher = new KeyWatcher(QCoreApplication::instance());
}

} // namespace tavernwick
