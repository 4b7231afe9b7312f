/*
 * Sizes and paints a caption, and passes its accelerator on to a linked control. Changes of
 * caption, font or extent flags go through AdjustBounds, which measures the text with LaidOut and
 * lets FitTo resize the label. Painting lays the text out with the same function, so measured and
 * drawn text follow the same options.
 */
#include <tavernwick/platform/controls/Label.h>

#include <tavernwick/platform/graphics/Edge.h>

#include <QLayout>

namespace tavernwick {

namespace {

constexpr QSize LabelSize(65, 17);

// Searches nested layouts too. An item that is no layout gives a null one, which ends the
// recursion.
bool Manages(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || Manages(item->layout(), widget))
            return true;
    }
    return false;
}

} // namespace

TCustomLabel::TCustomLabel(QWidget* parent) : TGraphicControl(parent)
{
    resize(LabelSize);
}

void TCustomLabel::SetCaption(const QString& caption)
{
    if (!SetLook(m_caption, caption))
        return;
    AdjustBounds();
    // AdjustBounds leaves the size alone for an empty caption, so the label shrinks here to one
    // space by one line. With word wrap it keeps its width, which later text is wrapped to.
    if (caption.isEmpty() && !m_wordWrap)
        FitTo({TextWidth(font(), QStringLiteral(" ")), TextHeight(font())});
}

QSize TCustomLabel::sizeHint() const
{
    return m_caption.isEmpty() ? LabelSize : LaidOut(width()).Size();
}

void TCustomLabel::Paint(TPainterCanvas& canvas)
{
    if (!m_transparent)
        PaintBackground(canvas);
    canvas.Font = font();
    // The Active group is used in every state, since DoDrawText shows the disabled state by
    // embossing.
    canvas.FontColor = palette().color(QPalette::Active, QPalette::WindowText);
    if (!m_caption.isEmpty())
        PaintCaption(canvas);
}

void TCustomLabel::PaintBackground(TCanvas& canvas)
{
    canvas.FillRect(rect(), GetColor());
}

void TCustomLabel::PaintCaption(TCanvas& canvas)
{
    const TTextBlock text = LaidOut(width());
    DoDrawText(canvas, rect().translated(0, AlignedOffset(m_layout, height() - text.Height())), text);
}

void TCustomLabel::DoDrawText(TCanvas& canvas, const QRect& rect, const TTextBlock& text) const
{
    // A text that is taller than the label may start above it, and must not be cut where the label goes on.
    const QRect whole(rect.topLeft(), rect.size().expandedTo({0, text.Height()}));
    const TAlignment alignment = VisualAlignment(m_alignment, layoutDirection());
    if (isEnabled())
        canvas.DrawText(whole, text, alignment);
    else
        DrawEmbossedText(canvas, whole, text, alignment);
}

TTextBlock TCustomLabel::LaidOut(int width) const
{
    return {
        font(), m_caption, {.WordBreak = m_wordWrap, .Prefix = m_showAccelChar, .ExpandTabs = true}, width};
}

void TCustomLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
    TGraphicControl::changeEvent(event);
}

QString TCustomLabel::AcceleratorCaption() const
{
    const QWidget* control = GetFocusControl();
    const bool answers =
        m_showAccelChar && !IsDesigning() && control && control->isVisible() && control->isEnabled();
    return answers ? m_caption : QString();
}

void TCustomLabel::Accelerate()
{
    // Needs a linked control; AcceleratorCaption returns a caption only while there is one,
    // visible and enabled.
    GetFocusControl()->setFocus(Qt::ShortcutFocusReason);
}

void TCustomLabel::SetExtent(bool& member, bool value)
{
    if (SetLook(member, value))
        AdjustBounds();
}

void TCustomLabel::AdjustBounds()
{
    // Runs even where FitTo will do nothing, so that a layout managing the label asks for its new
    // sizeHint.
    updateGeometry();
    // A stored form sets the font before AutoSize and may set the caption last; its geometry must last until
    // then.
    if (!m_caption.isEmpty())
        FitTo(LaidOut(width()).Size());
}

void TCustomLabel::FitTo(QSize size)
{
    if (!m_autoSize || IsLoading() || (parentWidget() && Manages(parentWidget()->layout(), this)))
        return;
    // The move comes first because it needs the old width: at x 100, going from 65 wide to 40
    // moves the label to 125, and the right edge stays at 165.
    if (VisualAlignment(m_alignment, layoutDirection()) == taRightJustify)
        move(x() + width() - size.width(), y());
    resize(size);
}

} // namespace tavernwick
