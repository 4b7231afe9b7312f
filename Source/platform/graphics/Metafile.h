#pragma once

#include <tavernwick/platform/graphics/Canvas.h>

#include <variant>
#include <vector>

namespace tavernwick {

/// A drawing kept as its steps, so that another program can scale it. It is measured in the screen's pixels.
class TMetafile
{
public:
    struct TFill {
        QRect Rect;
        QColor Color;
    };
    struct TText {
        QPoint TopLeft;
        QString Text;
        QFont Font;
        QColor Color;
    };
    using TRecord = std::variant<TFill, TText>;

    TMetafile() = default;
    explicit TMetafile(QSize size) : m_size(size) {}

    bool Empty() const { return m_size.isEmpty(); }
    QSize Size() const { return m_size; }
    /// Moves the right and bottom edges; the drawing keeps its scale.
    void SetSize(QSize size) { m_size = size; }

    /// The size in hundredths of a millimetre.
    int MMWidth() const;
    int MMHeight() const;

    const std::vector<TRecord>& Records() const { return m_records; }
    void Add(TRecord record) { m_records.push_back(std::move(record)); }

    /// Draws it with its top-left corner at `origin`.
    void Play(TCanvas& canvas, QPoint origin) const;

    /// The contents of an .emf file.
    QByteArray ToEmf() const;
    /// The contents of a placeable .wmf file, whose text is in code page 932. No side may exceed 32767.
    QByteArray ToWmf() const;

private:
    QSize m_size;
    std::vector<TRecord> m_records;
};

/// Records into a metafile what barcodes are made of: areas of one colour, thin lines and level text.
/// Anything else throws an Exception.
class TMetafileCanvas : public TCanvas
{
public:
    explicit TMetafileCanvas(TMetafile& metafile) : m_metafile(metafile) {}

    QRect ClipRect() const override { return {QPoint(), m_metafile.Size()}; }

protected:
    void PaintRect(const QRect& rect, const TBrush& brush) override;
    void PaintWideLine(QPoint from, QPoint to) override;
    void PaintText(const TTextRun& run) override;

private:
    TMetafile& m_metafile;
};

} // namespace tavernwick
