#include <gtest/gtest.h>

#include <string>

#include "CasaMuros.h"
#include "core/Version.h"
#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"

using namespace pruebasmuros;

namespace {

const std::vector<std::pair<double, double>> kCuadrado = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Every default construction key holds a name of its own.
void ponDefectos() {
  Defectos* d = Defectos::DameInstancia();
  d->ForjadosTerreno = "C_ForjadoTerreno";
  d->ForjadosExteriores = "C_ForjadoExterior";
  d->PEConstruccionH = "C_Horizontal";
  d->CUConstruccion = "C_Cubierta";
  d->PEConstruccionV = "C_Vertical";
  d->TEConstruccion = "C_Terreno";
  d->ParticionesInterioresConstruccion = "C_Particion";
}

}  // namespace

// Each element word on a fresh space: kind, name, role and construction from the defaults
// (or the reference layers of edition 7); asking again gives the same element.
TEST(EspacioCerramientos, ElementWordTable) {
  struct Fila {
    const char* palabra;
    int tipo;
    const char* nombre;
    const char* origen;
    const char* construccion;
    const char* construccionEdicion7;
  };
  const Fila filas[] = {
      {"Suelo", 6, "E_FTER001", "SUELO", "C_ForjadoTerreno", "LAY_referencia_CTerreno"},
      {"SueloExterior", 3, "E__FE001", "SUELO", "C_ForjadoExterior", "LAY_referencia_Cubierta"},
      {"SueloInterior", 5, "E_FI001", "SUELO", "C_Horizontal", "LAY_referencia_Forjado"},
      {"TechoInterior", 5, "E_FI001", "TECHO", "C_Horizontal", "LAY_referencia_Forjado"},
      {"TechoExterior", 3, "E_FE001", "TECHO", "C_Cubierta", "LAY_referencia_Cubierta"},
      {"TechoTerreno", 6, "E_FTER001", "TECHO", "C_ForjadoTerreno", "LAY_referencia_CTerreno"},
      {"ParedExterior", 3, "E_PE001", "ESPCO-V3", "C_Vertical", "LAY_referencia_CExterior"},
      {"ParedTrombe", 41, "E_MT001", "ESPCO-V3", "C_Vertical", "LAY_referencia_CExterior"},
      {"ContactoTerreno", 6, "E_PCT001", "ESPCO-V3", "C_Terreno", "LAY_referencia_CTerreno"},
      {"ParedInterior", 5, "E_Med001", "ESPCO-V3", "C_Particion", "LAY_referencia_CMedianera"},
  };
  for (const unsigned char edicion : {Version::Brimsel, Version::Duskarel}) {
    for (const Fila& f : filas) {
      const std::string caso = std::string(f.palabra) + " edition " + std::to_string(edicion);
      Casa casa("cerramientos-tabla", kCuadrado);
      Version::DameInstancia()->PonVersion(edicion);
      ponDefectos();
      Espacio* e = casa.espacio("E", kCuadrado);
      e->PonPropiedad("Contorno", 2);
      // The kind passed matters only for "Techo".
      Muro* m = e->GeneraCerramientos(f.palabra, 99);
      ASSERT_NE(m, nullptr) << caso;
      EXPECT_EQ(m->DameTipo(), f.tipo) << caso;
      EXPECT_EQ(m->nombre, f.nombre) << caso;
      EXPECT_EQ(texto(m, "Origen"), f.origen) << caso;
      EXPECT_EQ(texto(m, "Construcción"), edicion == Version::Duskarel ? f.construccionEdicion7 : f.construccion)
          << caso;
      EXPECT_EQ(m->DamePadre(), e) << caso;
      EXPECT_EQ(e->GeneraCerramientos(f.palabra, static_cast<std::uint8_t>(f.tipo)), m) << caso;
      EXPECT_EQ(e->NumeroHijos(), 1) << caso;
    }
  }
}

TEST(EspacioCerramientos, SideWallsFollowTheSideWanted) {
  Casa casa("cerramientos-lados", kCuadrado);
  Espacio* e = casa.espacio("E", kCuadrado);
  e->PonPropiedad("Contorno", 0);
  Muro* primero = e->GeneraCerramientos("ParedExterior", 3);
  ASSERT_NE(primero, nullptr);
  EXPECT_EQ(primero->nombre, "E_PE001");
  EXPECT_EQ(texto(primero, "Origen"), "ESPCO-V1");
  EXPECT_EQ(e->GeneraCerramientos("ParedExterior", 3), primero);
  e->PonPropiedad("Contorno", 1);
  Muro* segundo = e->GeneraCerramientos("ParedExterior", 3);
  EXPECT_EQ(segundo->nombre, "E_PE002");
  EXPECT_EQ(texto(segundo, "Origen"), "ESPCO-V2");
  e->PonPropiedad("Contorno", 11);
  EXPECT_EQ(texto(e->GeneraCerramientos("ParedExterior", 3), "Origen"), "ESPCO-V12");
  // The factory leaves the side wanted as it found it.
  EXPECT_EQ(e->contorno, 11);

  // Another kind on a side already walled makes a second wall there; "Pared" gives the
  // first in list order and never creates one.
  e->PonPropiedad("Contorno", 1);
  Muro* interior = e->GeneraCerramientos("ParedInterior", 5);
  ASSERT_NE(interior, nullptr);
  EXPECT_NE(interior, segundo);
  EXPECT_EQ(texto(interior, "Origen"), "ESPCO-V2");
  EXPECT_EQ(e->GeneraCerramientos("Pared", 3), segundo);
  e->PonPropiedad("Contorno", 5);
  const int hijos = e->NumeroHijos();
  EXPECT_EQ(e->GeneraCerramientos("Pared", 3), nullptr);
  EXPECT_EQ(e->GeneraCerramientos("Ventana", 4), nullptr);
  EXPECT_EQ(e->GeneraCerramientos("suelo", 6), nullptr);  // case counts
  EXPECT_EQ(e->NumeroHijos(), hijos);
}

TEST(EspacioCerramientos, ExistingFloorsAreReturnedUntouched) {
  Casa casa("cerramientos-suelos", kCuadrado);
  ponDefectos();
  Espacio* e = casa.espacio("E", kCuadrado);
  const std::string n1 = e->CreaHijo("Viejo", 6);
  const std::string n2 = e->CreaHijo("Otro", 6);
  auto* viejo = dynamic_cast<Muro*>(e->BuscaPorNombre(n1));
  auto* otro = dynamic_cast<Muro*>(e->BuscaPorNombre(n2));
  viejo->PonPropiedad("Origen", "BOTTOM");
  viejo->PonPropiedad("Construcción", "Mia");
  otro->PonPropiedad("Origen", "Suelo");

  EXPECT_EQ(e->GeneraCerramientos("Suelo", 6), viejo);
  EXPECT_EQ(texto(viejo, "Origen"), "BOTTOM");
  EXPECT_EQ(texto(viejo, "Construcción"), "Mia");

  // No floor over outdoor air yet: a second floor element is made beside it.
  Muro* exterior = e->GeneraCerramientos("SueloExterior", 3);
  ASSERT_NE(exterior, nullptr);
  EXPECT_EQ(exterior->DameTipo(), 3);
  EXPECT_EQ(texto(exterior, "Origen"), "SUELO");
  EXPECT_EQ(e->NumeroHijos(), 3);
}

TEST(EspacioCerramientos, DefaultConstructionsAsTheyStand) {
  Casa casa("cerramientos-defectos", kCuadrado);
  Espacio* e = casa.espacio("E", kCuadrado);
  const std::string inicial = ParedExterior("X").construccion;
  Defectos::DameInstancia()->PEConstruccionV = "Ninguno";
  e->PonPropiedad("Contorno", 0);
  EXPECT_EQ(texto(e->GeneraCerramientos("ParedExterior", 3), "Construcción"), "Ninguno");
  Defectos::DameInstancia()->PEConstruccionV = "";
  e->PonPropiedad("Contorno", 1);
  EXPECT_EQ(texto(e->GeneraCerramientos("ParedExterior", 3), "Construcción"), inicial);
  Version::DameInstancia()->PonVersion(Version::Duskarel);
  e->PonPropiedad("Contorno", 2);
  EXPECT_EQ(texto(e->GeneraCerramientos("ParedExterior", 3), "Construcción"), "LAY_referencia_CExterior");
}

// "Techo" names the kind: a top of that kind stays (its role spelt "TECHO"), one of
// another kind is replaced by one of the kind asked that keeps its construction.
TEST(EspacioCerramientos, TopOfTheKindAsked) {
  Casa casa("cerramientos-techo", kCuadrado);
  Espacio* e = casa.espacio("E", kCuadrado);
  auto* viejo = dynamic_cast<Muro*>(e->BuscaPorNombre(e->CreaHijo("Tapa", 3)));
  viejo->PonPropiedad("Origen", "TOP");
  viejo->PonPropiedad("Construcción", "Losa");
  viejo->CalculaGeometria();
  const int codigoViejo = viejo->identificador3D;

  EXPECT_EQ(e->GeneraCerramientos("Techo", 3), viejo);
  EXPECT_EQ(texto(viejo, "Origen"), "TECHO");

  viejo->PonPropiedad("Origen", "TOP");
  Muro* nuevo = e->GeneraCerramientos("Techo", MuroCubierta::kTipo);
  ASSERT_NE(nuevo, nullptr);
  EXPECT_NE(dynamic_cast<MuroCubierta*>(nuevo), nullptr);
  EXPECT_EQ(e->NumeroHijos(), 1);
  EXPECT_EQ(e->DameHijo(0), nuevo);
  EXPECT_EQ(nuevo->nombre.rfind("_TechoE", 0), 0u) << nuevo->nombre;
  EXPECT_EQ(nuevo->nombre.size(), std::string("_TechoE").size() + 3) << nuevo->nombre;
  EXPECT_EQ(texto(nuevo, "Construcción"), "Losa");
  EXPECT_EQ(texto(nuevo, "Origen"), "TECHO");
  // The replaced top left the scene before it was destroyed.
  EXPECT_EQ(casa.escena.cuenta("Elimina", codigoViejo), 1);

  // A space without a top gets one named after it, with no construction chosen.
  Espacio* f = casa.espacio("F", kCuadrado);
  Muro* techo = f->GeneraCerramientos("Techo", 3);
  ASSERT_NE(techo, nullptr);
  EXPECT_EQ(techo->nombre.rfind("F_Techo", 0), 0u) << techo->nombre;
  EXPECT_EQ(texto(techo, "Origen"), "TECHO");
  EXPECT_EQ(texto(techo, "Construcción"), ParedExterior("X").construccion);
  // A kind that makes no wall leaves nothing behind.
  Espacio* g = casa.espacio("G", kCuadrado);
  EXPECT_EQ(g->GeneraCerramientos("Techo", 9), nullptr);
  EXPECT_EQ(g->NumeroHijos(), 0);
}

// The creators compute the element's geometry; the lookups decide by height alone.
TEST(EspacioCerramientos, CreatorsAndLookupsByHeight) {
  Casa casa("cerramientos-alturas", kCuadrado, 2.0f);
  Espacio* e = casa.espacio("E", kCuadrado);
  EXPECT_EQ(e->DameSuelo(), nullptr);
  EXPECT_EQ(e->DameTecho(), nullptr);
  e->PonPropiedad("Contorno", 0);
  e->GeneraCerramientos("ParedExterior", 3)->CalculaGeometria();
  EXPECT_EQ(e->DameSuelo(), nullptr);  // a side wall lies higher on average

  e->CreaSuelo();
  Muro* suelo = e->DameSuelo();
  ASSERT_NE(suelo, nullptr);
  EXPECT_EQ(suelo->DameTipo(), 6);
  EXPECT_EQ(suelo->DameNumeroVertices(), 4);
  EXPECT_NEAR(suelo->DameCoordenadas()->DameZMedia(), 2.0f, 1e-5);

  e->CreaTechoInterior();
  Muro* techo = e->DameTecho();
  ASSERT_NE(techo, nullptr);
  EXPECT_EQ(techo->DameTipo(), 5);
  EXPECT_NEAR(techo->DameCoordenadas()->DameZMedia(), 5.0f, 1e-5);

  // Found again, the element's geometry is computed again.
  e->PonPropiedad("Altura", "4");
  e->CreaTechoInterior();
  EXPECT_EQ(e->DameTecho(), techo);
  EXPECT_NEAR(techo->DameCoordenadas()->DameZMedia(), 6.0f, 1e-5);

  Espacio* f = casa.espacio("F", kCuadrado);
  f->CreaSueloExterior();
  f->CreaSueloInterior();
  ASSERT_EQ(f->NumeroHijos(), 2);
  EXPECT_EQ(f->DameSuelo(), f->DameHijo(0));
}
