#pragma once

namespace evenmarch {

// Wraps the application's style (once) so that the pictures of the extension buttons of menu bars
// and tool bars, shown only when their items do not fit, are read when first drawn. A menu bar asks
// for its button's picture as it is made, and reading a picture loads every image format plugin
// there is: work the main window's first paint would otherwise wait for. The look is unchanged.
void ReadExtensionIconsWhenDrawn();

} // namespace evenmarch
