/*
 * Builds the file as a string of records, with its headers put in front at the end. File writes
 * the setup records, then WriteDrawing calls back the overrides below, which append through Add.
 * Add also tracks the longest record, and the base class counts the objects; Header needs both, so
 * it can only be made once the last record is in.
 */
#include <tavernwick/platform/graphics/private/MetafileWriter.h>

#include <tavernwick/platform/text/CodePage.h>

// The older metafile format, as published in [MS-WMF]. It counts sizes in words of 16 bits.

namespace tavernwick {
namespace {

enum WmfRecordType {
    MetaEof = 0x0000,
    MetaSetBkMode = 0x0102,
    MetaSetMapMode = 0x0103,
    MetaSelectObject = 0x012D,
    MetaSetTextAlign = 0x012E,
    MetaSetTextColor = 0x0209,
    MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C,
    MetaCreatePenIndirect = 0x02FA,
    MetaCreateFontIndirect = 0x02FB,
    MetaCreateBrushIndirect = 0x02FC,
    MetaPolygon = 0x0324,
    MetaExtTextOut = 0x0A32,
};

// Tells other programs how large the picture is on paper.
QByteArray PlaceableHeader(QSize size)
{
    // These fields take 20 bytes, and the checksum is the exclusive or of their ten words.
    const QByteArray fields =
        Packed<quint32>(0x9AC6CDD7) +
        Packed<qint16>(0, 0, 0, size.width(), size.height(), ScreenPixelsPerInch(), 0, 0);
    quint16 checksum = 0;
    for (qsizetype at = 0; at < fields.size(); at += 2)
        checksum ^= qFromLittleEndian<quint16>(fields.data() + at);
    return fields + Packed<quint16>(checksum);
}

class WmfWriter : public MetafileWriter
{
public:
    QByteArray File(const TMetafile& metafile)
    {
        constexpr int anisotropic = 8;
        constexpr int nullPen = 5;
        // The mapping mode comes first, because the window extent takes effect only in a mode that
        // lets it be set.
        Add(MetaSetMapMode, Packed<qint16>(anisotropic));
        Add(MetaSetWindowOrg, Packed<qint16>(0, 0));
        // The format stores parameters last one first, so height precedes width here, and y
        // precedes x in Write.
        Add(MetaSetWindowExt, Packed<qint16>(metafile.Size().height(), metafile.Size().width()));
        Add(MetaSetBkMode, Packed<qint16>(OpaqueBackground));
        Add(MetaSetTextAlign, Packed<qint16>(FromBaseline));
        // Without an empty pen, each polygon would get an outline that covers one more pixel on
        // the right and bottom. This pen is object 0, so brushes and fonts count from 1.
        Add(MetaCreatePenIndirect, Packed<qint16>(nullPen, 0, 0, 0, 0));
        SelectNewObject();
        WriteDrawing(metafile);
        Add(MetaEof, {});
        return PlaceableHeader(metafile.Size()) + Header() + m_records;
    }

private:
    QByteArray Header() const
    {
        constexpr int inMemory = 1;
        constexpr int headerWords = 9;
        constexpr int version = 0x0300;
        // The size covers these 9 words and the records, but not the placeable header before them.
        return Packed<qint16>(inMemory, headerWords, version) +
               Packed<qint32>(headerWords + m_records.size() / 2) + Packed<qint16>(ObjectCount()) +
               Packed<qint32>(m_longestRecord) + Packed<qint16>(0);
    }

    // A new object takes the first free number by itself.
    void CreateBrush(int, TColor color) override
    {
        Add(MetaCreateBrushIndirect,
            Packed<qint16>(SolidBrushStyle) + Packed<quint32>(color.Value()) + Packed<qint16>(0));
    }

    void CreateFont(int, const QFont& font, const QString& face) override
    {
        Add(MetaCreateFontIndirect,
            FontFields<qint16>(font) + Padded(ToCodePage932(face).left(31) + '\0', 32));
    }

    void Select(int object) override { Add(MetaSelectObject, Packed<qint16>(object)); }

    // Of the ways to fill an area, a polygon is the one that all programs draw, and with the same edges.
    void Fill(const QRect& rect) override
    {
        // The edges lie just outside: a rectangle at 10 that is 5 wide runs from 10 to 15, and
        // fills pixels 10 to 14.
        const int left = rect.left(), top = rect.top(), right = RightEdge(rect), bottom = BottomEdge(rect);
        Add(MetaPolygon, Packed<qint16>(4, left, top, right, top, right, bottom, left, bottom));
    }

    void Write(QPoint baseline, const QList<Character>& characters, TColor color) override
    {
        QByteArray text;
        QByteArray advances; // one for each byte
        for (const Character& character : characters) {
            const QByteArray bytes = ToCodePage932(character.Text);
            text += bytes;
            // The first byte of a character carries the whole advance and a second one gets zero:
            // a two-byte character that is 12 wide gives 12, 0.
            advances += Padded(Packed<qint16>(character.Advance), 2 * int(bytes.size()));
        }
        // For the text only, since some programs would make the areas translucent too.
        Add(MetaSetBkMode, Packed<qint16>(TransparentBackground));
        Add(MetaSetTextColor, Packed<quint32>(color.Value()));
        // The length counts the bytes before padding. An odd text gets a zero byte, so that the
        // advances start on a whole word.
        Add(MetaExtTextOut,
            Packed<qint16>(baseline.y(), baseline.x(), text.size(), 0) + Padded(text, 2) + advances);
        Add(MetaSetBkMode, Packed<qint16>(OpaqueBackground));
    }

    void Add(WmfRecordType type, const QByteArray& fields)
    {
        // Three words hold the size and the type, so a record with one 16-bit field counts 4. The
        // fields must have an even number of bytes.
        const qsizetype words = 3 + fields.size() / 2;
        m_records += Packed<qint32>(words) + Packed<qint16>(type) + fields;
        m_longestRecord = std::max(m_longestRecord, words);
    }

    QByteArray m_records;
    qsizetype m_longestRecord = 0;
};

} // namespace

QByteArray TMetafile::ToWmf() const
{
    // Records and object numbers pile up in a writer, so each file needs a new one.
    return WmfWriter().File(*this);
}

} // namespace tavernwick
