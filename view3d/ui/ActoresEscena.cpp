#include "view3d/ui/ActoresEscena.h"

#include <unordered_set>

#include <vtkProp.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkWindow.h>

namespace actoresescena {

namespace {
constexpr size_t kPocos = 16;
}

bool Tiene(vtkRenderer* r, vtkProp* p) { return p && p->IsConsumer(r); }

// What vtkViewport::AddViewProp does once it has found the prop absent.
void Anade(vtkRenderer* r, vtkProp* p) {
  if (!p || Tiene(r, p)) return;
  r->GetViewProps()->AddItem(p);
  p->AddConsumer(r);
}

void Quita(vtkRenderer* r, const std::vector<vtkProp*>& props) {
  std::unordered_set<vtkProp*> fuera;
  for (vtkProp* p : props)
    if (Tiene(r, p)) fuera.insert(p);
  if (fuera.empty()) return;
  vtkPropCollection* lista = r->GetViewProps();
  // As vtkViewport::RemoveViewProp leaves each prop it takes out; the props are kept
  // alive by the callers' smart pointers.
  for (vtkProp* p : fuera) {
    if (r->GetVTKWindow()) p->ReleaseGraphicsResources(r->GetVTKWindow());
    p->RemoveConsumer(r);
  }
  // A few props are searched for (a building is taken down from its first element, which
  // lies near the list's head); many are dropped in one copy of the list.
  if (fuera.size() <= kPocos) {
    for (vtkProp* p : fuera) lista->RemoveItem(p);
    return;
  }
  std::vector<vtkSmartPointer<vtkProp>> quedan;
  quedan.reserve(static_cast<size_t>(lista->GetNumberOfItems()));
  vtkCollectionSimpleIterator it;
  lista->InitTraversal(it);
  while (vtkProp* p = lista->GetNextProp(it))
    if (!fuera.count(p)) quedan.emplace_back(p);
  lista->RemoveAllItems();
  for (auto& p : quedan) lista->AddItem(p);
}

}  // namespace actoresescena
