#pragma once
// The DXF reader's 3D entry operations with their dialogs and VTK line data: one line
// cell per segment, the output of the reader's append filter. Null when there is none
// (missing file, malformed drawing, too many segments).
#include <string>
#include <vector>
#include <vtkSmartPointer.h>

#include "editors/plans/LeerDXF.h"

class vtkPolyData;

// The segments of a finished reading as line data.
vtkSmartPointer<vtkPolyData> LineasVtk(const LeerDXF& lector);

// The 3D view's plan loading: asks for the layers in "Capas".
vtkSmartPointer<vtkPolyData> LeeConCapas(LeerDXF& lector, const std::string& fichero, float unidad);
// A stored plan; `busca` is the main window's DXF open dialog.
vtkSmartPointer<vtkPolyData> LeeParaPlano(LeerDXF& lector, std::string& fichero, float unidad,
                                          const std::vector<std::string>& capasPlano, const LeerDXF::BuscaDXF& busca);
