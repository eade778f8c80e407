// Props into and out of a renderer in one pass: the renderer's list afterwards is the one
// VTK's own add and remove would leave, in the same order, whichever way a prop came in.
#include "view3d/ui/ActoresEscena.h"

#include <gtest/gtest.h>

#include <vector>

#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

namespace {

std::vector<vtkProp*> lista(vtkRenderer* r) {
  std::vector<vtkProp*> v;
  vtkPropCollection* c = r->GetViewProps();
  vtkCollectionSimpleIterator it;
  c->InitTraversal(it);
  while (vtkProp* p = c->GetNextProp(it)) v.push_back(p);
  return v;
}

TEST(ActoresEscena, QuitaPocosOMuchosDejaElRestoEnSuOrden) {
  // Two props go one by one, seventeen in one copy of the list.
  for (const size_t salen : {2u, 17u}) {
    vtkNew<vtkRenderer> r;
    std::vector<vtkSmartPointer<vtkActor>> actores;
    for (int i = 0; i < 20; ++i) {
      actores.push_back(vtkSmartPointer<vtkActor>::New());
      if (i % 2) r->AddActor(actores.back());
      else actoresescena::Anade(r, actores.back());
    }
    std::vector<vtkProp*> fuera, quedan;
    for (size_t i = 0; i < actores.size(); ++i) (i < salen ? fuera : quedan).push_back(actores[i]);
    vtkNew<vtkActor> ajeno;  // one the renderer never held: ignored
    fuera.push_back(ajeno);
    actoresescena::Quita(r, fuera);
    EXPECT_EQ(lista(r), quedan) << salen;
    for (vtkProp* p : fuera) {
      EXPECT_FALSE(r->HasViewProp(p)) << salen;
      EXPECT_FALSE(actoresescena::Tiene(r, p)) << salen;
    }
    for (vtkProp* p : quedan) EXPECT_TRUE(actoresescena::Tiene(r, p)) << salen;
    EXPECT_EQ(r->GetActors()->GetNumberOfItems(), static_cast<int>(quedan.size())) << salen;
  }
}

TEST(ActoresEscena, AnadeUnaVezYVtkLaReconoce) {
  vtkNew<vtkRenderer> r;
  vtkNew<vtkActor> a, b;
  actoresescena::Anade(r, a);
  actoresescena::Anade(r, a);
  r->AddActor(a);  // VTK's own add sees it there
  actoresescena::Anade(r, b);
  EXPECT_EQ(lista(r), (std::vector<vtkProp*>{a, b}));
  r->RemoveActor(a);  // and VTK's own remove takes it out
  EXPECT_FALSE(actoresescena::Tiene(r, a));
  actoresescena::Anade(r, a);  // back in, at the end
  EXPECT_EQ(lista(r), (std::vector<vtkProp*>{b, a}));
  actoresescena::Quita(r, {a, a});
  EXPECT_EQ(lista(r), (std::vector<vtkProp*>{b}));
}

}  // namespace
