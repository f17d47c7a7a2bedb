#pragma once
// Keeps a window whole on the screen it opens on.

class QWidget;

// Makes the top-level window `ventana` no larger than the free area of its screen (the window
// manager's frame included) and moves it inside that area. Call it while the window is being
// shown (its showEvent), when its size is known and before it is mapped. A window that already
// fits keeps its size and place.
void CaberEnPantalla(QWidget &ventana);
