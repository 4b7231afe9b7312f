#pragma once

#include <tavernwick/platform/graphics/Color.h>

#include <QPointer>
#include <QWidget>

// The types and the process-wide state that the edit, the combo box and the grid share.

namespace tavernwick::kvtypedef {
Q_NAMESPACE

/// The kind of value in an edit.
enum TNumericType : quint8 {
    ntDontCare,        ///< free text
    ntInteger,         ///< a whole number
    ntZeroFillInteger, ///< a whole number, filled with zeros to the digits of MaxValue
    ntExtend,          ///< a number with fpLength decimals
    ntCurrency,        ///< an amount; the same rules as ntExtend
    ntDateym,          ///< yyyy/mm
    ntDateymd,         ///< yyyy/mm/dd
    ntTimehm,          ///< hh:nn
    ntTimehms,         ///< hh:nn:ss
};
Q_ENUM_NS(TNumericType)

/// A character that an edit admits beyond those of its kind.
enum TCharType {
    ctNone = 0,
    ctPeriod = 1 << 0,
    ctMinus = 1 << 1,
    ctConmma = 1 << 2, ///< in a number: show thousands separators
    ctQuoted = 1 << 3,
    ctDQuoted = 1 << 4,
};
Q_DECLARE_FLAGS(TCharTypes, TCharType)
Q_FLAG_NS(TCharTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCharTypes)

/// A key that may leave a field.
enum TExitKey {
    ekNone = 0,
    ekReturn = 1 << 0,
    ekRight = 1 << 1,
    ekLeft = 1 << 2,
    ekUp = 1 << 3,
    ekDown = 1 << 4,
    ekTab = 1 << 5,
    ekMouse = 1 << 6, ///< without it, a field that is entered other than by a move sends the focus back
};
Q_DECLARE_FLAGS(TExitKeys, TExitKey)
Q_FLAG_NS(TExitKeys)
Q_DECLARE_OPERATORS_FOR_FLAGS(TExitKeys)

/// The link that a key follows.
enum TMoveKey : quint8 { mkNone, mkRight, mkLeft, mkUp, mkDown };
Q_ENUM_NS(TMoveKey)

/// What the validation of an edit found.
enum TErrorType : quint8 { erNone, erLength, erMaxValue, erMinValue, erDate, erTime, erNotValue, erNeeded };
Q_ENUM_NS(TErrorType)

/// The kind of value in a grid column: those of the edit, and a date in a Japanese era.
enum TQNumericType : quint8 {
    ntgDontCare,
    ntgInteger,
    ntgZeroFillInteger,
    ntgExtend,
    ntgCurrency,
    ntgDateym,
    ntgDateymd,
    ntgTimehm,
    ntgTimehms,
    ntgWareki,
};
Q_ENUM_NS(TQNumericType)

enum TQCharType {
    ctgPeriod = 1 << 0,
    ctgMinus = 1 << 1,
    ctgConmma = 1 << 2,
    ctgQuoted = 1 << 3,
    ctgDQuoted = 1 << 4,
};
Q_DECLARE_FLAGS(TQCharTypes, TQCharType)
Q_FLAG_NS(TQCharTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(TQCharTypes)

enum TQExitKey {
    ekgReturn = 1 << 0,
    ekgRight = 1 << 1,
    ekgLeft = 1 << 2,
    ekgUp = 1 << 3,
    ekgDown = 1 << 4,
    ekgTab = 1 << 5,
};
Q_DECLARE_FLAGS(TQExitKeys, TQExitKey)
Q_FLAG_NS(TQExitKeys)
Q_DECLARE_OPERATORS_FOR_FLAGS(TQExitKeys)

/// What the validation of a cell found.
enum TQErrorType : quint8 {
    ergNone,
    ergLength,
    ergMaxValue,
    ergMinValue,
    ergDate,
    ergTime,
    ergNotValue,
    ergDataNeed
};
Q_ENUM_NS(TQErrorType)

/// How much of a cell the grid is to draw after OnDrawCellEx; daTemp is all, with the temporary values.
enum TQDrawAction : quint8 { daAll, daNotFill, daNotText, daNotBoth, daTemp };
Q_ENUM_NS(TQDrawAction)

/// The direction in which the grid's cursor moves.
enum crDirection : quint8 {
    crFwd,
    crRev,
    crUp,
    crDown,
    crStatic,
    crGoodCol,
    crLeft,
    crRight,
    crTop,
    crBottom,
    crTopMost,
    crBottomMost,
};
Q_ENUM_NS(crDirection)

} // namespace tavernwick::kvtypedef

namespace tavernwick {
using namespace kvtypedef;

/// The edit or the grid that the user is in.
extern QPointer<QWidget> ApplicationComponent;
/// An edit has seen a composition since the grid last handled Return.
extern bool FComposission;
/// The first grid of the process has been created.
extern bool FOnce;
/// The colour of the grid's in-place editor.
extern TColor FocusedEditColor;

} // namespace tavernwick
