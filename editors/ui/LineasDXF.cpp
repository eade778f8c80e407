/*
 * Copies a finished reading into VTK line data and wraps the reader's two 3D entry operations, so
 * that a reading that returns false becomes a null pointer.
 */
#include "editors/ui/LineasDXF.h"

#include <vtkAppendPolyData.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include "editors/ui/TforVentanaCapas.h"

vtkSmartPointer<vtkPolyData> LineasVtk(const LeerDXF& lector) {
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  // vtkPoints holds floats by default; double keeps the reader's coordinates unrounded.
  puntos->SetDataTypeToDouble();
  puntos->SetNumberOfPoints(static_cast<vtkIdType>(lector.puntos.size()));
  for (size_t i = 0; i < lector.puntos.size(); ++i)
    puntos->SetPoint(static_cast<vtkIdType>(i), lector.puntos[i].data());
  auto celdas = vtkSmartPointer<vtkCellArray>::New();
  // Cells first, then point ids, two per segment: 3 segments reserve 3 cells and 6 ids.
  celdas->AllocateExact(static_cast<vtkIdType>(lector.lineas.size()), 2 * static_cast<vtkIdType>(lector.lineas.size()));
  for (const auto& s : lector.lineas) {
    const vtkIdType ids[2] = {s[0], s[1]};
    celdas->InsertNextCell(2, ids);
  }
  auto lineas = vtkSmartPointer<vtkPolyData>::New();
  lineas->SetPoints(puntos);
  lineas->SetLines(celdas);
  auto unionLineas = vtkSmartPointer<vtkAppendPolyData>::New();
  unionLineas->AddInputData(lineas);
  unionLineas->Update();
  // The smart pointer takes its own reference, so the output outlives the filter released on
  // return.
  vtkSmartPointer<vtkPolyData> salida = unionLineas->GetOutput();
  return salida;
}

vtkSmartPointer<vtkPolyData> LeeConCapas(LeerDXF& lector, const std::string& fichero, float unidad) {
  // Runs in the middle of the reading: the dialog edits the reader's list in place.
  const bool leido = lector.LeeConCapas(fichero, unidad, [](std::vector<std::string>& capas) {
    TforVentanaCapas dialogo(nullptr, &capas);
    dialogo.exec();
  });
  return leido ? LineasVtk(lector) : nullptr;
}

vtkSmartPointer<vtkPolyData> LeeParaPlano(LeerDXF& lector, std::string& fichero, float unidad,
                                          const std::vector<std::string>& capasPlano, const LeerDXF::BuscaDXF& busca) {
  return lector.LeeParaPlano(fichero, unidad, capasPlano, busca) ? LineasVtk(lector) : nullptr;
}
