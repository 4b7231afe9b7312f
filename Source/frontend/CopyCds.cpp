/*
 * Rebuilds one dataset as a copy of another: the structure is created first, then the records are
 * appended one by one, and the source's position is restored whether or not the copying succeeds.
 */
#include <tavernwick/frontend/CopyCds.h>

#include <QScopedValueRollback>

namespace tavernwick {
namespace {

std::vector<TFieldDef> MadeWritable(std::vector<TFieldDef> definitions)
{
    for (TFieldDef& definition : definitions) {
        definition.ReadOnly = false;
        // The copy takes the numbers from the source, so the column must accept assigned values
        // and not count by itself.
        if (definition.DataType == ftAutoInc)
            definition.DataType = ftInteger;
    }
    return definitions;
}

void CopyRecords(TDataSet& source, TClientDataSet& dest)
{
    std::vector<FieldValue> values(source.GetFieldCount());
    for (source.First(); !source.Eof(); source.Next()) {
        for (int i = 0; i < std::ssize(values); ++i)
            values[i] = source.GetField(i).GetValue();
        dest.AppendRecord(values);
    }
}

} // namespace

bool CopyCds(TDataSet& source, TClientDataSet& dest, bool)
{
    if (!source.GetActive())
        return false;
    if (&source == &dest)
        throw EDatabaseError(QStringLiteral("データセットを自分自身にはコピーできません"));

    // Detached before Close, so that closing and refilling stay silent; the handlers return on
    // every way out, exceptions included.
    const QScopedValueRollback<TDataSetEvents> detached(dest, {});
    dest.Close();
    dest.SetReadOnly(false);
    dest.SetIndexName({});
    dest.IndexDefs.clear();
    dest.CreateDataSet(MadeWritable(source.GetFieldDefs()));

    // No scope guard: moving back runs the source's handlers, which may throw.
    const int bookmark = source.GetRecNo();
    try {
        CopyRecords(source, dest);
    } catch (...) {
        source.SetRecNo(bookmark);
        throw;
    }
    source.SetRecNo(bookmark);
    return true;
}

} // namespace tavernwick
