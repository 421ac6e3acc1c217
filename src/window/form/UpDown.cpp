/*
 * Implements a two-arrow spinner holding an integer position within its minimum and maximum, and
 * writes that position into a linked line edit. Every change of range or position goes through
 * setPosition, which clamps the value and then calls showPosition. The arrow buttons reach
 * setPosition through stepUp, stepDown and step, and step also emits clicked. The linked edit is
 * found by name among the parent's direct children when first needed and cached in a QPointer. If
 * that edit is destroyed, the pointer becomes null and the next lookup searches again.
 */
#include "window/form/UpDown.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace kuvot {

namespace {

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , up_(ArrowButton(this, Qt::UpArrow))
    , down_(ArrowButton(this, Qt::DownArrow))
{
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setMinimum(int minimum)
{
    minimum_ = minimum;
    // Keeps minimum <= maximum, which std::clamp needs. Example: with range 0 to 100,
    // setMinimum(150) raises the maximum to 150 and clamps the position to 150.
    maximum_ = std::max(maximum_, minimum_);
    setPosition(position_);
}

void UpDown::setMaximum(int maximum)
{
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum_);
    setPosition(position_);
}

void UpDown::setSingleStep(int step)
{
    // A step of zero or less becomes 1.
    singleStep_ = std::max(step, 1);
}

void UpDown::setPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
    showPosition();
}

void UpDown::setWrap(bool wrap)
{
    wrap_ = wrap;
}

void UpDown::setAssociate(const QString& editName)
{
    associateName_ = editName;
    associate_ = nullptr;
    showPosition();
}

void UpDown::setAssociate(QLineEdit* edit)
{
    associateName_ = edit ? edit->objectName() : QString();
    associate_ = edit;
    showPosition();
}

QLineEdit* UpDown::associate() const
{
    // Only direct children of the parent, that is, the spinner's siblings, are searched.
    if (!associate_ && !associateName_.isEmpty() && parentWidget())
        associate_ = parentWidget()->findChild<QLineEdit*>(associateName_, Qt::FindDirectChildrenOnly);
    return associate_;
}

void UpDown::stepUp()
{
    step(singleStep_);
}

void UpDown::stepDown()
{
    step(-singleStep_);
}

void UpDown::step(int delta)
{
    int next = position_ + delta;
    // Wrapping jumps to the other end without carrying the remainder. Example: with maximum 100
    // and step 5, position 98 goes to 103 and then to 0.
    if (wrap_ && next > maximum_)
        next = minimum_;
    else if (wrap_ && next < minimum_)
        next = maximum_;
    setPosition(next);
    emit clicked();
}

void UpDown::showPosition() const
{
    if (QLineEdit* edit = associate())
        edit->setText(QString::number(position_));
}

void UpDown::resizeEvent(QResizeEvent*)
{
    // The lower arrow takes the odd pixel: a height of 21 gives 10 above and 11 below.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

} // namespace kuvot
