/*
 * Defines the interfaces' virtual destructors, so deletion through a base works.
 */
#include "model/PanelCubiertas.h"

ObjetosCubierta::~ObjetosCubierta() = default;
PanelCubiertas::~PanelCubiertas() = default;
