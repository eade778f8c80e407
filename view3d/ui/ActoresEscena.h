#pragma once
// Props into and out of a renderer without VTK's search of its whole prop list for each
// one: that search made building, redrawing, hiding or closing a building of thousands
// of elements quadratic in their number. A renderer holds a prop exactly when it is one
// of the prop's consumers (VTK's own add and remove keep the two together), which is
// known without the search. Anade and Quita take the steps vtkViewport::AddViewProp and
// RemoveViewProp take once the search is done; their test runs both on twin renderers,
// so a VTK whose add or remove does otherwise fails there.
#include <vector>

class vtkProp;
class vtkRenderer;

namespace actoresescena {

bool Tiene(vtkRenderer* r, vtkProp* p);
// The prop appended unless the renderer holds it.
void Anade(vtkRenderer* r, vtkProp* p);
// Every listed prop the renderer holds taken out (and its graphics released), in one
// pass over the renderer's list; the others keep their order.
void Quita(vtkRenderer* r, const std::vector<vtkProp*>& props);

}  // namespace actoresescena
