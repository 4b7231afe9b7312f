/*
 * Draws the figures of a shape control at 100 by 60 pixels and checks outline, filling and pen by
 * sampling pixels. Figure renders a fresh control for every picture, and Ninths reduces a picture
 * to a small map of where black ink lies, to compare with a table. The last test sends context
 * menu events instead and follows them through handler, menu and parent by means of the form's
 * log.
 */
#include "Looks.h"

#include <support/Form.h>

#include <tavernwick/decor/KvStdCtrls.h>

using namespace tavernwick;
using namespace tavernwick::test;

class ShapeTest : public QObject
{
    Q_OBJECT

    static QImage Figure(TKvShapeType type, TPen pen = {}, TBrush brush = {})
    {
        TKvShape shape;
        shape.resize(100, 60);
        shape.SetShape(type);
        shape.SetPen(pen);
        shape.SetBrush(brush);
        return Look(shape);
    }

    /// Which ninths of the image have ink at their outer corner, the middle of their edge, or the centre.
    static QString Ninths(const QImage& image)
    {
        QString map;
        // The samples are 3 by 3 pixels; 97 and 57 put the last ones flush with the right and
        // bottom edges. A square is 60 wide and starts at x = 20, so its sides fall between the
        // samples and only the middle of its top and bottom shows: ".#. ... .#.".
        for (const int y : {0, 28, 57}) {
            for (const int x : {0, 48, 97})
                map += BoundsOf(image.copy(x, y, 3, 3), clBlack).isNull() ? '.' : '#';
            map += ' ';
        }
        return map.trimmed();
    }

private slots:
    void everyFigureHasItsOutline()
    {
        const std::pair<TKvShapeType, QString> cases[] = {
            {stcRectangle, "### #.# ###"},    {stcSquare, ".#. ... .#."},    {stcRoundRect, "### #.# ###"},
            {stcRoundSquare, ".#. ... .#."},  {stcEllipse, ".#. #.# .#."},   {stcCircle, ".#. ... .#."},
            {stcVertLine, ".#. .#. .#."},     {stcHorLine, "... ### ..."},   {stcTopAndBottom, "### ... ###"},
            {stcRightAndLeft, "#.# #.# #.#"}, {stcLeftTop, "#.. .#. ..#"},   {stcLeftBottom, "..# .#. #.."},
            {stcLTSector, "..# ... #.."},     {stcLBSector, "#.. ... ..#"},  {stcRTSector, "#.. ... ..#"},
            {stcRBSector, "..# ... #.."},     {stcLTCSector, "..# ..# ###"}, {stcLBCSector, "### ..# ..#"},
            {stcRTCSector, "#.. #.. ###"},    {stcRBCSector, "### #.. #.."}, {stcLeftLine, "#.. #.. #.."},
            {stcTopLine, "### ... ..."},      {stcRightLine, "..# ..# ..#"}, {stcBottomLine, "... ... ###"},
        };
        for (const auto& [type, ninths] : cases) {
            const QImage image = Figure(type);
            QCOMPARE(Ninths(image), ninths);
            // This point lies inside every filled figure and off every line and arc. The
            // comparison relies on the enumeration listing the filled figures first, up to
            // stcCircle.
            QCOMPARE(At(image, 45, 20), type <= stcCircle ? clWhite : Behind);
        }
        QCOMPARE(At(Figure(stcRoundRect), 0, 0), Behind);
        QCOMPARE(At(Figure(stcRoundSquare), 20, 0), Behind);
    }

    void anArcBulgesTowardsItsCorner()
    {
        // stcLTSector and stcRBSector share one map of ninths, as their arcs end in the same
        // corners, so a point on the arc has to tell them apart. The arc of stcLTSector has its
        // centre in the bottom-right corner; at 45 degrees it passes 100 - 70.7 = 29 and 60 - 42.4
        // = 17. A pen 3 wide allows for rounding.
        const std::pair<TKvShapeType, QPoint> cases[] = {{stcLTSector, {29, 17}},
                                                         {stcLBSector, {29, 42}},
                                                         {stcRTSector, {70, 17}},
                                                         {stcRBSector, {70, 42}}};
        for (const auto& [type, onArc] : cases)
            QCOMPARE(At(Figure(type, {.Width = 3}), onArc.x(), onArc.y()), clBlack);
    }

    void thePenStaysInSight()
    {
        // Closed figures keep the whole pen inside their bounds: a circle 60 wide with a pen of 4
        // has 60 - 2 * 4 = 52 left inside. Width 0 counts as 1, and a pen wider than the figure
        // fills it without spilling over.
        const std::tuple<TKvShapeType, int, QRect, QRect> cases[] = {
            {stcSquare, 1, {20, 0, 60, 60}, {21, 1, 58, 58}},
            {stcRectangle, 0, {0, 0, 100, 60}, {1, 1, 98, 58}},
            {stcRectangle, 3, {0, 0, 100, 60}, {3, 3, 94, 54}},
            {stcCircle, 4, {20, 0, 60, 60}, {24, 4, 52, 52}},
            {stcEllipse, 900, {0, 0, 100, 60}, {}},
            {stcRightLine, 3, {96, 0, 3, 60}, {}},
            {stcBottomLine, 0, {0, 59, 100, 1}, {}},
        };
        for (const auto& [type, width, outline, inside] : cases) {
            const QImage image = Figure(type, {.Width = width});
            QCOMPARE(BoundsOf(image, clBlack), outline);
            QCOMPARE(BoundsOf(image, clWhite), inside);
        }
    }

    void stylesLeaveGaps()
    {
        const QImage dotted = Figure(stcTopLine, {.Style = psDot});
        // Seen from column 1, the gap starts two pixels in and is three wide.
        QCOMPARE(BoundsOf(dotted.copy(1, 0, 5, 1), Behind), QRect(2, 0, 3, 1));
        QCOMPARE(InkBounds(Figure(stcEllipse, {.Style = psClear}, {.Style = bsClear}), Behind), QRect());
        const QImage hatched = Figure(stcRectangle, {}, {Red, bsHorizontal}).copy(10, 10, 8, 8);
        QCOMPARE(BoundsOf(hatched, Red).size(), QSize(8, 1));
    }

    void aContextMenuRequestGoesToHandlerMenuOrParent()
    {
        Form form;
        form.setContextMenuPolicy(Qt::CustomContextMenu);
        form.Log(static_cast<QWidget*>(&form), &QWidget::customContextMenuRequested, "parent");
        auto* shape = form.Add<TKvShape>("shape");
        bool handle = false;
        connect(shape, &TKvShape::OnContextPopup, [&](QObject*, QPoint at, bool& handled) {
            form.log << QString("%1,%2").arg(at.x()).arg(at.y());
            handled = handle;
        });
        form.Show();
        const auto request = [&](QContextMenuEvent::Reason reason, QPoint at) {
            QContextMenuEvent event(reason, at, shape->mapToGlobal(at));
            QCoreApplication::sendEvent(shape, &event);
            return form.TakeLog();
        };
        QCOMPARE(request(QContextMenuEvent::Mouse, {4, 5}), "4,5 .parent");

        auto* menu = new QMenu(&form);
        menu->addAction("item");
        shape->SetPopupMenu(menu);
        // A point outside the shape skips both its handler and its menu and goes straight to the
        // parent.
        QCOMPARE(request(QContextMenuEvent::Mouse, {400, 5}), ".parent");
        handle = true;
        QCOMPARE(request(QContextMenuEvent::Mouse, {4, 5}), "4,5");
        QVERIFY(!menu->isVisible());
        handle = false;
        // A request from the keyboard has no position of its own: the handler gets -1,-1 and the
        // menu opens at the shape's top-left corner.
        QCOMPARE(request(QContextMenuEvent::Keyboard, {4, 5}), "-1,-1");
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), shape->mapToGlobal(QPoint()));
        QCOMPARE(menu->property("PopupComponent").value<QPointer<QWidget>>().data(), shape);

        // The shape lets go of a deleted menu, so the request reaches the parent again.
        delete menu;
        QCOMPARE(request(QContextMenuEvent::Mouse, {4, 5}), "4,5 .parent");
    }
};

TAVERNWICK_TEST(ShapeTest)
#include "ShapeTest.moc"
