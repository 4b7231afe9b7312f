/*
 * Keeps three whole numbers, three floating-point numbers and three strings in separate base
 * classes, each with plain getters and setters that notify nobody. A class inherits the groups it
 * wants, or TagSlots for all of them, and names the matching macros in its own body, where
 * Q_PROPERTY has to stand because the bases are not QObjects. Each macro relies on the accessors
 * of its group, so base and macro go together.
 */
#pragma once

#include <QObject>
#include <QString>

// Slots in which an application keeps values of its own; no component reads them. A class derives from the
// groups that it offers, and publishes them with the macros.

namespace tavernwick {

// Holds zeros until set, so Integer must be a type that can be initialised from 0.
template <class Integer>
class IntegerTags
{
public:
    Integer GetTagA() const { return m_a; }
    Integer GetTagB() const { return m_b; }
    Integer GetTagC() const { return m_c; }
    void SetTagA(Integer value) { m_a = value; }
    void SetTagB(Integer value) { m_b = value; }
    void SetTagC(Integer value) { m_c = value; }

private:
    Integer m_a = 0, m_b = 0, m_c = 0;
};

// Stored as long double but published as double: where long double is wider, a value that goes
// through the property is rounded, and only direct calls keep its full precision.
class FloatTags
{
public:
    long double GetTagFloatA() const { return m_a; }
    long double GetTagFloatB() const { return m_b; }
    long double GetTagFloatC() const { return m_c; }
    void SetTagFloatA(long double value) { m_a = value; }
    void SetTagFloatB(long double value) { m_b = value; }
    void SetTagFloatC(long double value) { m_c = value; }

private:
    long double m_a = 0, m_b = 0, m_c = 0;
};

class StringTags
{
public:
    QString GetTagStringA() const { return m_a; }
    QString GetTagStringB() const { return m_b; }
    QString GetTagStringC() const { return m_c; }
    void SetTagStringA(const QString& value) { m_a = value; }
    void SetTagStringB(const QString& value) { m_b = value; }
    void SetTagStringC(const QString& value) { m_c = value; }

private:
    QString m_a, m_b, m_c;
};

// The bases all call their fields m_a to m_c, which does no harm because these are private and the
// accessors have different names.
template <class Integer = int>
class TagSlots : public IntegerTags<Integer>, public FloatTags, public StringTags
{
};

} // namespace tavernwick

// Integer should be the type given to IntegerTags, since a narrower one would cut values on their
// way through the property.
#define TAVERNWICK_INTEGER_TAGS(Integer)                                                                     \
    Q_PROPERTY(Integer TagA READ GetTagA WRITE SetTagA)                                                      \
    Q_PROPERTY(Integer TagB READ GetTagB WRITE SetTagB)                                                      \
    Q_PROPERTY(Integer TagC READ GetTagC WRITE SetTagC)

#define TAVERNWICK_FLOAT_TAGS                                                                                \
    Q_PROPERTY(double TagFloatA READ GetTagFloatA WRITE SetTagFloatA)                                        \
    Q_PROPERTY(double TagFloatB READ GetTagFloatB WRITE SetTagFloatB)                                        \
    Q_PROPERTY(double TagFloatC READ GetTagFloatC WRITE SetTagFloatC)

#define TAVERNWICK_STRING_TAGS                                                                               \
    Q_PROPERTY(QString TagStringA READ GetTagStringA WRITE SetTagStringA)                                    \
    Q_PROPERTY(QString TagStringB READ GetTagStringB WRITE SetTagStringB)                                    \
    Q_PROPERTY(QString TagStringC READ GetTagStringC WRITE SetTagStringC)

#define TAVERNWICK_TAGS(Integer)                                                                             \
    TAVERNWICK_INTEGER_TAGS(Integer)                                                                         \
    TAVERNWICK_FLOAT_TAGS                                                                                    \
    TAVERNWICK_STRING_TAGS
