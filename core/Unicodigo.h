#pragma once
// Codes of drawn objects in the 3D scene: 1, 2, 3 ... over the whole run, never reset,
// so two objects never share one.

int DameCodigoUnico();
