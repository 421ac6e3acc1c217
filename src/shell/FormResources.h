#pragma once

class QWidget;

namespace kuvot {

// Call once before building a window from its form: registers the window
// icon, logo and button pictures, and stand-ins for the form's fonts.
void LoadFormResources();

// Call right after building the main window from its form: gives the window
// and its controls their fonts and text colours, and its groups their frames.
void ApplyFormLook(QWidget& window);

} // namespace kuvot
