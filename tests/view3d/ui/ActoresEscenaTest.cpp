// Props into and out of a renderer in one pass: the renderer's list afterwards is the one
// VTK's own add and remove would leave, in the same order, whichever way a prop came in.
#include "view3d/ui/ActoresEscena.h"

#include <gtest/gtest.h>

#include <vector>

#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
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

// A prop that counts the graphics releases VTK's removal asks of it.
class ActorContado : public vtkActor {
 public:
  static ActorContado* New();
  vtkTypeMacro(ActorContado, vtkActor);
  void ReleaseGraphicsResources(vtkWindow* w) override {
    ++liberaciones;
    vtkActor::ReleaseGraphicsResources(w);
  }
  int liberaciones = 0;
};
vtkStandardNewMacro(ActorContado);

// The bookkeeping here stands in for vtkViewport::AddViewProp and RemoveViewProp: the same
// steps on a twin renderer through VTK's own calls must leave the same list, the same
// consumers and the same graphics releases. A VTK whose add or remove does more (or
// otherwise) fails here, not in a scene.
TEST(ActoresEscena, DejaLoMismoQueLasLlamadasDeVtk) {
  constexpr int n = 24;
  vtkNew<vtkRenderWindow> ventanas[2];
  vtkNew<vtkRenderer> r[2];
  std::vector<vtkSmartPointer<ActorContado>> actores[2];
  for (int k = 0; k < 2; ++k) {
    ventanas[k]->AddRenderer(r[k]);
    for (int i = 0; i < n; ++i) actores[k].push_back(vtkSmartPointer<ActorContado>::New());
  }
  auto pasos = [&](int k, auto anade, auto quita) {
    for (int i = 0; i < n; ++i) anade(actores[k][i]);
    anade(actores[k][3]);  // twice: held once
    std::vector<vtkProp*> fuera;
    for (int i = 0; i < n; i += 3) fuera.push_back(actores[k][i]);
    quita(fuera);
    anade(actores[k][6]);  // back in, at the end
    quita({actores[k][1], actores[k][2]});
  };
  pasos(
      0, [&](vtkProp* p) { actoresescena::Anade(r[0], p); },
      [&](const std::vector<vtkProp*>& v) { actoresescena::Quita(r[0], v); });
  pasos(
      1, [&](vtkProp* p) { r[1]->AddViewProp(p); },
      [&](const std::vector<vtkProp*>& v) {
        for (vtkProp* p : v) r[1]->RemoveViewProp(p);
      });
  auto indices = [&](int k) {
    std::vector<int> v;
    for (vtkProp* p : lista(r[k]))
      for (int i = 0; i < n; ++i)
        if (actores[k][i] == p) v.push_back(i);
    return v;
  };
  EXPECT_EQ(indices(0), indices(1));
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    ActorContado* nuestro = actores[0][i];
    ActorContado* suyo = actores[1][i];
    EXPECT_EQ(nuestro->GetNumberOfConsumers(), suyo->GetNumberOfConsumers());
    EXPECT_EQ(nuestro->IsConsumer(r[0]), suyo->IsConsumer(r[1]));
    EXPECT_EQ(r[0]->HasViewProp(nuestro), r[1]->HasViewProp(suyo));
    EXPECT_EQ(nuestro->liberaciones, suyo->liberaciones);
  }
  EXPECT_EQ(r[0]->GetActors()->GetNumberOfItems(), r[1]->GetActors()->GetNumberOfItems());
  EXPECT_EQ(actores[1][0]->liberaciones, 1) << "VTK's removal releases a prop's graphics";
}

}  // namespace
