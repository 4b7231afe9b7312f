/*
 * Runs a button whose look follows from a few fields: the mouse handlers and events change the
 * drag, tracking and latch state, GetState reduces it to one value, and Paint passes the work to
 * the face and glyph helpers. Buttons of a group keep each other in step by walking their parent's
 * children. An attached action is followed through one connection that copies over only what has
 * changed. Handlers may delete the button, so after calling out the mouse methods either check a
 * QPointer or touch nothing more.
 */
#include <tavernwick/decor/QBtn.h>

#include <tavernwick/decor/private/ButtonFace.h>
#include <tavernwick/decor/private/ButtonGlyph.h>
#include <tavernwick/platform/controls/Registry.h>

#include <QStyle>

namespace tavernwick {

namespace {

constexpr QSize DefaultSize(60, 40);

} // namespace

void qbtn::Register()
{
    RegisterComponents(
        ComponentPage,
        {Describe<TQBtn>("tavernwick/decor/QBtn.h", "A gradient button that leaves the focus where it is")});
}

TQBtn::TQBtn(QWidget* parent) : TGraphicControl(parent), m_glyph(std::make_unique<TButtonGlyph>(*this))
{
    UseOwnColor(clBtnFace, QPalette::Window);
    resize(DefaultSize);
}

// Defined here because the unique_ptr needs the complete TButtonGlyph, which the header only
// declares.
TQBtn::~TQBtn() = default;

QSize TQBtn::sizeHint() const
{
    constexpr QSize Padding(12, 8);
    // Each side is taken on its own: content of 70 by 20 becomes 82 by 28 with padding, and the
    // hint is 82 by 40.
    return DefaultSize.expandedTo(m_glyph->ContentSize() + Padding);
}

// Properties

void TQBtn::SetCaption(const QString& text)
{
    if (SetLook(m_caption, text))
        updateGeometry();
}

void TQBtn::ConditionalCaption(const QString& caption, const QString& guide)
{
    SetCaption(caption);
    SetGuide(guide);
}

void TQBtn::ConditionalCaption(const QString& captionTrue, const QString& guideTrue,
                               const QString& captionFalse, const QString& guideFalse, bool condition)
{
    ConditionalCaption(condition ? captionTrue : captionFalse, condition ? guideTrue : guideFalse);
}

QPixmap TQBtn::GetGlyph() const
{
    return m_glyph->GetGlyph();
}

void TQBtn::SetGlyph(const QPixmap& strip)
{
    m_glyph->SetGlyph(strip);
    updateGeometry();
    update();
}

TNumGlyphs TQBtn::GetNumGlyphs() const
{
    return m_glyph->GetNumGlyphs();
}

void TQBtn::SetNumGlyphs(TNumGlyphs count)
{
    m_glyph->SetNumGlyphs(count);
    updateGeometry();
    update();
}

void TQBtn::SetGradientType(qbtn::TGradientType type)
{
    if (!SetLook(m_gradientType, KnownOr(*this, "GradientType", type, m_gradientType)))
        return;
    // A system colour comes back from a stored form as the plain colour that it stood for.
    const auto same = [](const QColor& a, const QColor& b) { return a == b; };
    // Going from gtDual to gtNormal with clBtnShadow and DualEndColor still set turns the end
    // colour into clBtnFace. Any other pair is taken as chosen and stays.
    const bool dual = type == qbtn::gtDual;
    if (same(m_gradientStartColor, clBtnShadow) && same(m_gradientEndColor, dual ? clBtnFace : DualEndColor))
        m_gradientEndColor = dual ? DualEndColor : clBtnFace;
}

void TQBtn::SetGuideFontSize(int points)
{
    // Setting the size already reported leaves the height alone, so a round trip through points
    // cannot shift it.
    if (points != GetGuideFontSize())
        SetGuideFontHeight(FontSizeToHeight(points));
}

void TQBtn::SetMargin(int pixels)
{
    if (pixels >= -1)
        SetLook(m_margin, pixels);
}

// Painting

TButtonState TQBtn::GetState() const
{
    // The order decides: disabled outranks latched, and latched outranks held. A button held with
    // the mouse dragged off it shows as up.
    if (!isEnabled())
        return bsDisabled;
    if (m_down && m_groupIndex != 0)
        return bsExclusive;
    return m_drag == Drag::Inside ? bsDown : bsUp;
}

void TQBtn::Paint(TPainterCanvas& canvas)
{
    // A drag that has left the button still keeps a flat face standing out.
    const bool flatShown = (isEnabled() && (m_onTrack || m_drag != Drag::None)) || IsDesigning();
    // The Active group is named so that the text colour does not change when the button is
    // disabled or its window loses activation.
    canvas.FontColor = palette().color(QPalette::Active, QPalette::WindowText);
    m_glyph->PaintContent(canvas, PaintButtonFace(canvas, *this, flatShown));
}

bool TQBtn::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::Hide: // no release will follow
        m_drag = Drag::None;
        break;
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
        m_glyph->ReleaseImages();
        break;
    case QEvent::ScreenChangeInternal:
        m_glyph->ReleaseTexts();
        break;
    case QEvent::Polish: // the action may have been created after the button
        // Only if no action is being followed yet. As after loading, the button's own caption and
        // tool tip win.
        if (!m_actionChanges)
            FollowAction(true);
        break;
    default:
        break;
    }
    return TGraphicControl::event(event);
}

// The mouse

void TQBtn::Click()
{
    // At design time the action is left alone, and the base's Click runs instead.
    QAction* action = GetAction();
    if (action && !Assigned(&TQBtn::OnClick) && !IsDesigning())
        action->trigger();
    else
        TGraphicControl::Click();
}

/// The row just below the button still counts.
bool TQBtn::IsInside(int x, int y) const
{
    // At a height of 40, y = 40 is still inside.
    return rect().adjusted(0, 0, 0, 1).contains(x, y);
}

/// The release goes elsewhere when a dialog or menu opens while the mouse button is held.
void TQBtn::EndLostDrag(TShiftState shift)
{
    if (!(shift & ssLeft))
        SetLook(m_drag, Drag::None);
}

void TQBtn::MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    // Before the handler, so that a dialog or menu that it opens lets the face up again.
    if (button == Qt::LeftButton)
        SetLook(m_drag, Drag::Inside);
    // A press of another button while the left one is up clears a drag whose release never
    // arrived.
    EndLostDrag(shift);

    const QPointer<QObject> alive(this);
    TGraphicControl::MouseDown(button, shift, x, y);
    // DblClick is overridden to do nothing, so the event is raised from here, and only while the
    // button is latched. The latch is read after the handler, which may have changed it.
    if (alive && button == Qt::LeftButton && shift & ssDouble && m_down)
        TGraphicControl::DblClick();
}

void TQBtn::MouseMove(TShiftState shift, int x, int y)
{
    const QPointer<QObject> alive(this);
    TGraphicControl::MouseMove(shift, x, y);
    if (!alive)
        return;
    // Qt reports no entering or leaving while a mouse button is held.
    SetLook(m_onTrack, rect().contains(x, y));
    EndLostDrag(shift);
    // The drag survives leaving the button, so moving back presses it again.
    if (m_drag != Drag::None)
        SetLook(m_drag, IsInside(x, y) ? Drag::Inside : Drag::Outside);
}

void TQBtn::MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    const QPointer<QObject> alive(this);
    TGraphicControl::MouseUp(button, shift, x, y);
    // SetLook reports whether the drag was still on. It comes before the position test, so a
    // release outside ends the drag too, without a click.
    if (!alive || !SetLook(m_drag, Drag::None) || !IsInside(x, y))
        return;
    // The latch changes and is painted before Click, so that the handler finds the new state both
    // in the field and on screen. Nothing follows Click, as its handler may delete the button.
    if (m_groupIndex != 0) {
        SetDown(!m_down);
        repaint();
    }
    Click();
}

void TQBtn::MouseEnter()
{
    // Painted at once, before the handler runs.
    SetLookNow(m_onTrack, true);
    TGraphicControl::MouseEnter();
}

void TQBtn::MouseLeave()
{
    SetLook(m_onTrack, false);
    if (m_drag == Drag::Inside)
        SetLook(m_drag, Drag::Outside);
    TGraphicControl::MouseLeave();
}

// Groups

void TQBtn::SetAllowAllUp(bool allow)
{
    if (std::exchange(m_allowAllUp, allow) != allow)
        UpdateExclusive();
}

void TQBtn::SetGroupIndex(int index)
{
    if (SetLook(m_groupIndex, index))
        UpdateExclusive();
}

void TQBtn::SetDown(bool down)
{
    // Without AllowAllUp even SetDown(false) is ignored; the latch is released only when another
    // member latches.
    if (m_down && !m_allowAllUp)
        return;
    // AllowAllUp and GroupIndex have to be set before Down, since outside a group the value
    // becomes false.
    if (SetLook(m_down, down && m_groupIndex != 0) && m_down)
        UpdateExclusive();
}

void TQBtn::UpdateExclusive()
{
    if (m_groupIndex == 0 || !parent())
        return;
    for (TQBtn* other : parent()->findChildren<TQBtn*>(Qt::FindDirectChildrenOnly)) {
        if (other == this || other->m_groupIndex != m_groupIndex)
            continue;
        // Writes the field directly, because SetDown would refuse to release a latched member
        // without AllowAllUp. A button that is not latched leaves the others' latches alone and
        // shares only AllowAllUp.
        if (m_down)
            other->SetLook(other->m_down, false);
        other->m_allowAllUp = m_allowAllUp;
    }
}

// The action

/// What the button last took from its action. Only what changes afterwards is taken again.
struct TQBtn::ActionValues {
    QString Text;
    QString ToolTip;
    bool Enabled;
    bool Visible;
};

void TQBtn::SetAction(QAction* action)
{
    m_action.Set(action);
    FollowAction(false);
}

void TQBtn::SetActionName(const QString& name)
{
    m_action.SetName(name);
    // During loading only the name is kept; Loaded then follows the action once the button's other
    // values are known.
    if (!IsLoading())
        FollowAction(false);
}

void TQBtn::FollowAction(bool keepOwnValues)
{
    // Dropping the old connection first means that no more than one action is followed. The
    // emptied field is also what the Polish event tests.
    disconnect(std::exchange(m_actionChanges, {}));
    const QAction* action = GetAction();
    if (!action)
        return;

    // While the form loads, what the button was given of its own passes as already taken from the action.
    ActionValues taken{m_caption, toolTip(), true, true};
    if (!keepOwnValues) {
        // Asks for the button's own setting: a disabled parent does not count, nor does being
        // hidden merely because it was never shown.
        taken.Enabled = !testAttribute(Qt::WA_ForceDisabled);
        taken.Visible = !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide);
    }
    // With the caption "Go" and an action "Save", the baseline becomes "Save", so "Go" stays until
    // the action's text changes. An empty caption takes the action's text at once.
    if (keepOwnValues && !taken.Text.isEmpty())
        taken.Text = action->text();
    if (keepOwnValues && !taken.ToolTip.isEmpty())
        taken.ToolTip = action->toolTip();

    ActionChange(*action, taken);
    // The lambda owns its copy of the values and updates it on each change. The connection ends
    // with either the button or the action.
    m_actionChanges = connect(action, &QAction::changed, this,
                              [this, action, taken]() mutable { ActionChange(*action, taken); });
}

void TQBtn::ActionChange(const QAction& action, ActionValues& taken)
{
    const ActionValues offered{action.text(), action.toolTip(), action.isEnabled(), action.isVisible()};
    // Comparing with the last offer, not with the button, keeps a caption set by hand when only
    // the action's enabled state changes.
    const ActionValues before = std::exchange(taken, offered);
    if (offered.Text != before.Text)
        SetCaption(offered.Text);
    if (offered.ToolTip != before.ToolTip)
        setToolTip(offered.ToolTip);
    if (offered.Enabled != before.Enabled)
        setEnabled(offered.Enabled);
    if (offered.Visible != before.Visible && !IsDesigning())
        setVisible(offered.Visible);

    if (GetGlyph().isNull() && !action.icon().isNull()) {
        // Used only if the icon lists no sizes of its own.
        const int usual = style()->pixelMetric(QStyle::PM_SmallIconSize);
        SetGlyph(action.icon().pixmap(action.icon().availableSizes().value(0, {usual, usual}),
                                      devicePixelRatio()));
        // An icon is a single image, so this comes after SetGlyph, which may have set another
        // count from the shape.
        SetNumGlyphs(1);
    }
}

} // namespace tavernwick
