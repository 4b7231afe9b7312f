#pragma once

#include <tavernwick/platform/Exception.h>

#include <QObject>

namespace tavernwick::integer_type {
Q_NAMESPACE

/// What a list, or a group of check boxes or radio buttons, stands for in its column.
enum TIntegerType : int {
    itInteger,    ///< the entry's text; in a group, the member's HelpContext
    itItemIndex,  ///< the position
    itValues,     ///< the part of the entry after the separator; in a group, the member's HelpKeyword
    itValuesName, ///< the part before the separator; in a group, the member's caption
};
Q_ENUM_NS(TIntegerType)

} // namespace tavernwick::integer_type

namespace tavernwick {
using namespace integer_type;

/// A row of the bound grid; -1 is its current row.
using TGridRow = int;

namespace frontend {

/// The front end refuses an operation. What the database refuses is an EDatabaseError.
class PFault : public Exception
{
public:
    using Exception::Exception;
};

} // namespace frontend
} // namespace tavernwick
