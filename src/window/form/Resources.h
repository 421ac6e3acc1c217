#pragma once

#include <QHash>
#include <QString>

class QWidget;

namespace kuvot {

class EventPump;

// Call once before building a window from its form: registers the window
// icon, logo and button pictures, and stand-ins for the form's fonts.
void LoadFormResources();

// Call right after building the main window from its form: gives the window
// and its controls their fonts, text colours and pictures, and its groups
// their frames.
void ApplyFormLook(QWidget& window);

// Called by ApplyFormLook with the window's controls by name: the window's
// icon, the logo and the buttons' glyphs.
void ApplyFormPictures(QWidget& window, const QHash<QString, QWidget*>& controls);

// Call before building the main window from its form: a screen reader's view
// of a control is made when the control is, so the window's own kinds must be
// known before.
void InstallFormAccessibility();

// Call right after building the main window from its form: gives every
// control a name a screen reader can say, and the window the role a screen
// reader expects.
void ApplyFormAccessibility(QWidget& window);

// Call for each window once its handlers are bound: a screen reader's press
// of one of its buttons runs through `pump` as a click does, never in the
// middle of an operation.
void RouteAccessiblePresses(QWidget& window, EventPump& pump);

} // namespace kuvot
