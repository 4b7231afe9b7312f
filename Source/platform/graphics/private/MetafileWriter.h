#pragma once

#include <tavernwick/platform/graphics/Metafile.h>

#include <QtEndian>

namespace tavernwick {

/// The numbers as little-endian values of type T.
template <class T, class... Numbers>
QByteArray Packed(Numbers... numbers)
{
    const T values[] = {qToLittleEndian(T(numbers))...};
    return {reinterpret_cast<const char*>(values), sizeof values};
}

/// With zeros, to a multiple of `unit` bytes.
inline QByteArray Padded(QByteArray bytes, int unit)
{
    return bytes.append((unit - bytes.size() % unit) % unit, '\0');
}

/// What the two file formats do alike: both number their brushes and fonts as they are created, and draw with
/// the ones selected.
class MetafileWriter
{
public:
    virtual ~MetafileWriter() = default;

protected:
    // Values that the formats share.
    static constexpr int TransparentBackground = 1;
    static constexpr int OpaqueBackground = 2;
    static constexpr int FromBaseline = 24;
    static constexpr int SolidBrushStyle = 0;

    struct Character {
        QString Text;
        int Advance;
    };

    /// Writes the records of the drawing, after the format's own opening ones.
    void WriteDrawing(const TMetafile& metafile);
    /// Selects the object that has just been created.
    void SelectNewObject() { Select(m_objectCount++); }
    int ObjectCount() const { return m_objectCount; }

    /// The fields of a font record before its face name, the first five as values of type T.
    template <class T>
    static QByteArray FontFields(const QFont& font)
    {
        constexpr int shiftJis = 128;
        return Packed<T>(FontHeight(font), 0, 0, 0, font.weight()) +
               Packed<quint8>(font.italic(), font.underline(), font.strikeOut(), shiftJis, 0, 0, 0, 0);
    }

    // Objects are numbered from 0.
    virtual void CreateBrush(int object, TColor color) = 0;
    virtual void CreateFont(int object, const QFont& font, const QString& face) = 0;
    virtual void Select(int object) = 0;
    virtual void Fill(const QRect& rect) = 0;
    /// Each character's advance is given, so that the text keeps its width in whatever font stands in.
    virtual void Write(QPoint baseline, const QList<Character>& characters, TColor color) = 0;

private:
    void WriteRecord(const TMetafile::TFill& fill);
    void WriteRecord(const TMetafile::TText& text);

    int m_objectCount = 0;
    QColor m_brushColor;
};

} // namespace tavernwick
