#include <tavernwick/barcode/XBarImage.h>

#include <tavernwick/barcode/private/BarDrawing.h>

namespace tavernwick {
namespace {

void DrawOnBackground(TCanvas& canvas, const BarDrawing& drawing, QPoint corner, TColor background)
{
    canvas.FillRect(canvas.ClipRect(), background);
    drawing.Draw(canvas, corner);
}

bool Exceeds(QSize size, QSize room)
{
    return size.width() > room.width() || size.height() > room.height();
}

QPoint BoundedPoint(QPoint point)
{
    return {Bounded(point.x()), Bounded(point.y())};
}

} // namespace

void TXBarImage::PaintBarcode()
{
    // With only some of a stored form's properties in place, painting would correct BarHeight and Frame
    // wrongly.
    if (!m_barEnabled || IsLoading())
        return;
    const QPointer<QObject> alive(this);
    PaintBar();
    if (!alive)
        return;
    if (GetPicture().Empty())
        GetPicture().SetBitmap(BlankBitmap(clWhite));

    m_barValid = m_cutOff = false;
    m_code = {};
    m_barValid = Regenerate();

    PaintedBar();
    if (alive && !m_barValid && m_clearOption && !m_barDebug)
        Clear();
}

void TXBarImage::Clear()
{
    m_barValid = false;
    GetPicture().Clear();
}

void TXBarImage::RotateBitmap(int angle)
{
    if (GetPicture().GetBitmap().Empty() || m_pictureType != ptBMP ||
        (angle != 90 && angle != 180 && angle != 270))
        return;
    m_cutOff = false;
    GetPicture().SetBitmap(Rotated(GetPicture().GetBitmap(), angle));
    resize(Rotated(size(), angle));
}

// A layout gives the control its size only after the properties have been set.
void TXBarImage::Resize()
{
    const QPointer<QObject> alive(this);
    if (m_barValid && m_cutOff && !m_transparent && Exceeds(size(), GetPicture().Size()))
        PaintBarcode();
    if (alive)
        TCustomImage::Resize();
}

bool TXBarImage::Regenerate()
{
    if (m_caption.isEmpty() && m_pictureType == ptBMP) {
        TBitmap bitmap = Background();
        TBitmapCanvas(bitmap).FillRect(rect(), m_borderColor);
        GetPicture().SetBitmap(bitmap);
    }
    if (Calc(m_style.type).isEmpty())
        return false;
    if (m_barDebug)
        return true;

    const std::optional<BarDrawing> drawing = BarDrawing::LayOut(m_code, m_style);
    if (!drawing || !(m_autoFit ? DrawFitted(*drawing) : DrawInPlace(*drawing))) {
        m_code = {};
        return false;
    }
    m_barWidth = drawing->BarWidth();
    m_style.barHeight = drawing->BarHeight();
    m_style.frame = drawing->Frame();
    return true;
}

// The corner's offset is part of the upright picture, and turns with it. A corner above or left of the box
// leaves the control only what it holds of the box, which may be nothing.
bool TXBarImage::DrawFitted(const BarDrawing& drawing)
{
    const QPoint corner = BoundedPoint(m_corner);
    const QSize upright = (drawing.BoxSize() + QSize(corner.x(), corner.y())).expandedTo({0, 0});
    if (!IsDrawableSize(upright.expandedTo({1, 1})))
        return false;

    if (m_pictureType == ptBMP) {
        TBitmap bitmap(upright.expandedTo({1, 1}));
        {
            TBitmapCanvas canvas(bitmap);
            DrawOnBackground(canvas, drawing, corner, m_borderColor);
        }
        GetPicture().SetBitmap(Rotated(bitmap, m_angle));
        resize(Rotated(upright, m_angle));
    } else {
        TMetafile metafile(upright);
        TMetafileCanvas canvas(metafile);
        DrawOnBackground(canvas, drawing, corner, m_borderColor);
        // Some programs leave out a metafile's last row and column.
        metafile.SetSize(upright + QSize(1, 1));
        GetPicture().SetMetafile(std::move(metafile));
        resize(upright);
    }
    return true;
}

// Wherever the box lies, the picture shows what falls inside it, and nothing if none does.
bool TXBarImage::DrawInPlace(const BarDrawing& drawing)
{
    const TBitmap background = Background();
    if (background.Empty())
        return false;
    const QRect box(BoundedPoint(m_corner), Rotated(drawing.BoxSize(), m_angle));
    GetPicture().SetBitmap(DrawnRotated(drawing, background, box.topLeft(), m_angle));
    m_cutOff = Exceeds({RightEdge(box), BottomEdge(box)}, background.Size());
    if (!isWindow())
        show();
    return true;
}

// It covers the whole control, and may be larger when it is the application's own.
TBitmap TXBarImage::Background() const
{
    if (!m_transparent || IsDesigning())
        return BlankBitmap(m_borderColor);
    TBitmap bitmap = GetPicture().GetBitmap();
    if (const QSize covering = bitmap.Size().expandedTo(size()); IsDrawableSize(covering))
        bitmap.SetSize(covering);
    return bitmap;
}

} // namespace tavernwick
