/*
 * Defines the virtual destructor that implementing panels inherit.
 */
#include "model/PanelVista3D.h"

PanelVista3D::~PanelVista3D() = default;
