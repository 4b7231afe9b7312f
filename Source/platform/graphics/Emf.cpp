/*
 * Turns the steps of a metafile into the bytes of an .emf file. The base class walks the steps and
 * calls back to create and select objects, fill areas and write text. These callbacks append
 * finished records to one buffer and count them. The header stands first in the file but is built
 * last, because it holds the total size and the numbers of records and objects.
 */
#include <tavernwick/platform/graphics/private/MetafileWriter.h>

#include <bit>

// The enhanced metafile format, as published in [MS-EMF].

namespace tavernwick {
namespace {

enum EmfRecordType {
    EmrHeader = 1,
    EmrEof = 14,
    EmrSetBkMode = 18,
    EmrSetTextAlign = 22,
    EmrSetTextColor = 24,
    EmrSelectObject = 37,
    EmrCreateBrushIndirect = 39,
    EmrBitBlt = 76,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutW = 84,
};

QByteArray Record(EmfRecordType type, const QByteArray& fields)
{
    // The size field counts its own eight bytes of type and size, so a record that selects an
    // object has 8 + 4 = 12.
    return Packed<qint32>(type, 8 + fields.size()) + fields;
}

// Includes its right and bottom pixels.
QByteArray Bounds(const QRect& rect)
{
    return Packed<qint32>(rect.left(), rect.top(), rect.right(), rect.bottom());
}

QByteArray Utf16(const QString& text)
{
    QByteArray bytes;
    for (const QChar unit : text)
        bytes += Packed<quint16>(unit.unicode());
    return bytes;
}

class EmfWriter : public MetafileWriter
{
public:
    QByteArray File(const TMetafile& metafile)
    {
        Add(EmrSetBkMode, Packed<qint32>(TransparentBackground));
        Add(EmrSetTextAlign, Packed<qint32>(FromBaseline));
        WriteDrawing(metafile);
        Add(EmrEof, Packed<qint32>(0, 16, 20));
        return Header(metafile) + m_records;
    }

private:
    // Index 0 stands for the metafile itself.
    static int Index(int object) { return object + 1; }

    QByteArray Header(const TMetafile& metafile) const
    {
        // Eight bytes of type and size and the 80 bytes of fields below. The two must change
        // together, or the file size in the header is wrong.
        constexpr int headerSize = 88;
        constexpr int version = 0x10000;
        // The reference device is ten inches square, which makes its millimetres whole.
        const int devicePixels = 10 * ScreenPixelsPerInch();
        constexpr int deviceMillimetres = 254;
        // The record count includes the header itself, and the object count includes index 0, so
        // two objects give 3.
        return Record(EmrHeader,
                      Bounds({QPoint(), metafile.Size()}) +
                          Packed<qint32>(0, 0, metafile.MMWidth(), metafile.MMHeight()) + " EMF" +
                          Packed<qint32>(version, headerSize + m_records.size(), 1 + m_recordCount) +
                          Packed<qint16>(Index(ObjectCount()), 0) +
                          Packed<qint32>(0, 0, 0) + // no description and no palette
                          Packed<qint32>(devicePixels, devicePixels, deviceMillimetres, deviceMillimetres));
    }

    void CreateBrush(int object, TColor color) override
    {
        Add(EmrCreateBrushIndirect, Packed<qint32>(Index(object), SolidBrushStyle, color.Value(), 0));
    }

    void CreateFont(int object, const QFont& font, const QString& face) override
    {
        constexpr int fontSize = 320; // with the further names and the classification, which stay empty
        // Cutting the name at 31 units leaves the last of the format's 32 for a terminating zero.
        Add(EmrExtCreateFontIndirectW, Packed<qint32>(Index(object)) +
                                           Padded(FontFields<qint32>(font) + Utf16(face.left(31)), fontSize));
    }

    void Select(int object) override { Add(EmrSelectObject, Packed<qint32>(Index(object))); }

    // Not as a shape: some programs outline those even without a pen, which thickens bars until they scan as
    // other digits.
    void Fill(const QRect& rect) override
    {
        constexpr int copyBrush = 0xF00021;
        constexpr auto one = std::bit_cast<qint32>(1.0f);
        // An identity matrix among zeros, as the operation reads only the brush and the
        // destination.
        const QByteArray noSource = Packed<qint32>(0, 0, one, 0, 0, one, 0, 0, 0, 0, 0, 0, 0, 0);
        Add(EmrBitBlt, Bounds(rect) +
                           Packed<qint32>(rect.x(), rect.y(), rect.width(), rect.height(), copyBrush) +
                           noSource);
    }

    void Write(QPoint baseline, const QList<Character>& characters, TColor color) override
    {
        QString text;
        QByteArray advances; // one for each UTF-16 unit
        for (const Character& character : characters) {
            text += character.Text;
            // A surrogate pair takes two places, its advance and then padding, which keeps the
            // advances in step with the units.
            advances += Padded(Packed<qint32>(character.Advance), 4 * int(character.Text.size()));
        }
        // Three units take 6 bytes and are filled up to 8, so the advances start at 76 + 8 = 84, a
        // multiple of four.
        const QByteArray units = Padded(Utf16(text), 4);

        constexpr int compatibleMode = 1;
        // 8 bytes of type and size, 16 of bounds, 12 of mode and scales, 20 from position to
        // options, 16 of rectangle and 4 for the offset of the advances.
        constexpr int textOffset = 76;
        // Hundredths of a millimetre per pixel, about 26.46 at 96 pixels per inch.
        const auto scale = std::bit_cast<qint32>(2540.0f / float(ScreenPixelsPerInch()));
        Add(EmrSetTextColor, Packed<qint32>(color.Value()));
        Add(EmrExtTextOutW, Bounds({}) + Packed<qint32>(compatibleMode, scale, scale) +
                                Packed<qint32>(baseline.x(), baseline.y(), text.size(), textOffset, 0) +
                                Bounds({}) + Packed<qint32>(textOffset + units.size()) + units + advances);
    }

    void Add(EmfRecordType type, const QByteArray& fields)
    {
        m_records += Record(type, fields);
        ++m_recordCount;
    }

    QByteArray m_records;
    int m_recordCount = 0;
};

} // namespace

QByteArray TMetafile::ToEmf() const
{
    return EmfWriter().File(*this);
}

} // namespace tavernwick
