#pragma once
// The element dialogs that the 3D view's "Editar" opens from the editors' folder, which
// the 3D view cannot reach itself: the exterior and interior walls, the space view, and the
// shade form for shades and remote obstacles.
namespace editoresvista3d {

// Registers them with the 3D view (the desktop program does, as it starts), and takes
// them back.
void Registra();
void Retira();

}  // namespace editoresvista3d
