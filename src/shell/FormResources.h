#pragma once

namespace kuvot {

// Call once before building a window from its form: registers the window
// icon, logo and button pictures, and stand-ins for the form's fonts.
void LoadFormResources();

} // namespace kuvot
