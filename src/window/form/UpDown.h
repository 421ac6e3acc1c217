#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kuvot {

// A spinner without a text field of its own: two arrow buttons that step a
// position. The edit beside it belongs to the window; when the spinner is
// linked to it (property `associate`, the edit's object name) the edit always
// shows the position, otherwise the edit's text is left to the window.
//
// clicked() follows every arrow click, also when the position is already at a
// limit and does not move: the window's handlers refresh texts and repeat
// their warnings on each click. Setting the position from code changes the
// linked edit but emits nothing.
class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap)
    Q_PROPERTY(QString associate READ associateName WRITE setAssociate)

public:
    explicit UpDown(QWidget* parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int singleStep() const { return singleStep_; }
    int position() const { return position_; }
    bool wrap() const { return wrap_; }
    QString associateName() const { return associateName_; }

    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setSingleStep(int step);
    // Clamped to the range.
    void setPosition(int position);
    void setWrap(bool wrap);
    // The form names the edit before the edit may exist, so the name is
    // looked up among the spinner's siblings when it is needed.
    void setAssociate(const QString& editName);
    void setAssociate(QLineEdit* edit);
    QLineEdit* associate() const;

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

public slots:
    // What a click on the upper or lower arrow does.
    void stepUp();
    void stepDown();

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int delta);
    void showPosition() const;

    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int singleStep_ = 1;
    int position_ = 0;
    bool wrap_ = false;
    QString associateName_;
    mutable QPointer<QLineEdit> associate_;
};

} // namespace kuvot
