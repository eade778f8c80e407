#pragma once
// The model's drawing panel (auxiliary lines, markers) over a render-window panel's
// renderer and window, both created then: made on the first call and kept by the panel,
// which releases it before its renderer.
class BCBvtkRenderWindow;
class PanelVista3D;

PanelVista3D* DamePanelVista(BCBvtkRenderWindow& ventana);
