// The controller around a certification calculation: the systems projected onto the
// spaces, the checks, the automatic and reference systems and the restore.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "EntornoSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "systems/SIS_Acs.h"
#include "systems/SIS_Cal_Multizona_Agua.h"
#include "systems/SIS_EDUnizona.h"
#include "systems/SIS_Mixto.h"
#include "systems/SIS_Multizona_CD.h"
#include "systems/SIS_Multizona_CD2.h"
#include "systems/SIS_Multizona_ED.h"
#include "systems/UT_ED_UnidadInterior.h"
#include "systems/UT_ImpulsionAire.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/equipment/EQ_RendimientoCte.h"
#include "systems/vistaGeneral.h"

using pruebassistemas::EquipoPrueba;

namespace {

// Each test fills the project's catalogues, instance 3, with systems, equipment and terminal units
// that refer to one another by name, then drives the controller. AsignaSistemasAZonas turns those
// systems into heating and cooling marks and ventilation flows on the spaces;
// CreaSistemasAutomaticos reads the marks and fills instance 2 with what is lacking;
// CreaSistemasReferencia fills instance 4 from the marks and flows. RestauraTrasCalculo clears the
// spaces and instance 2, and has to come between two assignments because flows add up.
class CalculoSistemas : public pruebassistemas::EntornoSistemas {
 protected:
  void SetUp() override {
    EntornoSistemas::SetUp();
    planta_ = edificio("Unifamiliar", 100.0);
  }
  // unidad puts its objects in a catalogue reached through a static accessor, not owned by the
  // fixture, so they are removed here, ahead of the base's own clean-up.
  void TearDown() override {
    bdUnidadesTerminales::DameInstancia(3)->Libera();
    EntornoSistemas::TearDown();
  }
  Espacio* sala(const std::string& nombre, const std::string& tipo = "Acondicionado") {
    Espacio* e = espacio(planta_, nombre);
    e->PonPropiedad("TipoEspacio", tipo);
    return e;
  }
  // The new system goes straight into the project's catalogue and the tests never delete it; the
  // pointer is for setting properties afterwards and is stale once the catalogue is emptied.
  template <class S>
  static S* sistema(const std::string& nombre) {
    auto* s = new S(nombre);
    bdSistemaBase::DameInstancia(3)->AnadeHijo(s);
    return s;
  }
  // Zone and equipment are linked by name only, so a name that matches nothing can be given on
  // purpose, as U3 does with its space.
  static SIS_EDUnizona* unizona(const std::string& nombre, const std::string& zona, const std::string& equipo,
                                const std::string& ventilacion) {
    auto* s = sistema<SIS_EDUnizona>(nombre);
    s->PonPropiedad("Zona", zona);
    s->PonPropiedad("equipo", equipo);
    s->PonPropiedad("vVentilacion", ventilacion);
    return s;
  }
  // The zone and the values are set before the unit enters the catalogue. A system picks the unit
  // up later through its name, with AnadeUnidadTerminal.
  template <class U>
  static U* unidad(const std::string& nombre, const std::string& zona,
                   std::initializer_list<std::pair<const char*, const char*>> valores) {
    auto* u = new U(nombre);
    u->PonZona(zona);
    for (auto [k, v] : valores) u->PonPropiedad(k, std::string(v));
    bdUnidadesTerminales::DameInstancia(3)->AnadeHijo(u);
    return u;
  }
  // The index is the order of creation. Neither the range nor the cast is checked here, so callers
  // assert the number of children first.
  static SistemaBase* automatico(int i) {
    return static_cast<SistemaBase*>(bdSistemaBase::DameInstancia(2)->DameHijo(i));
  }
  // The result of the query is not looked at: a key for which nothing is written reads as an empty
  // string.
  static std::string propiedad(ObjetoBase* o, const std::string& clave) {
    std::string v;
    o->DamePropiedad(clave, v);
    return v;
  }
  // The equipment named by a single-zone system of that catalogue.
  static EQ_RendimientoCte* equipoDe(int tipoCatalogo, ObjetoBase* sistema) {
    // Null either when the search finds nothing or when the equipment is of another class, so one
    // null check in the tests covers both. The catalogue number must be that of the system itself:
    // 2 for automatic ones, 4 for reference ones.
    return dynamic_cast<EQ_RendimientoCte*>(
        SistemaBase::BuscaEn(bdEquipos::DameInstancia(tipoCatalogo), propiedad(sistema, "equipo")));
  }
  // Heating first, then cooling: "C-" is a space that is only heated, "--" one without marks.
  static std::string marcas(const Espacio* e) {
    return std::string(e->TieneCalefaccion() ? "C" : "-") + (e->TieneRefrigeracion() ? "R" : "-");
  }

  // Constructed with the fixture object, before SetUp creates the building, so the controller
  // works on a building that appears after it.
  vistaGeneral v_{"", 0};
  Planta* planta_ = nullptr;
};

}  // namespace

TEST_F(CalculoSistemas, ConductosRepartenLaVentilacionPorElCaudalDeImpulsion) {
  Espacio* z1 = sala("Z1");
  Espacio* z2 = sala("Z2");
  Espacio* z3 = sala("Z3");
  auto* u1 = unidad<UT_ImpulsionAire>("U1", "Z1", {{"vImpulsionNom", "300"}});
  auto* u2 = unidad<UT_ImpulsionAire>("U2", "Z2", {{"vImpulsionNom", "100"}});
  auto* cd = sistema<SIS_Multizona_CD>("CD");
  cd->PonPropiedad("vVentilacion", std::string("200"));
  cd->AnadeUnidadTerminal("U1");
  cd->AnadeUnidadTerminal("U2");
  for (const char* z : {"Z1", "Z2", "Z3"}) cd->AnadeZona(z);

  v_.AsignaSistemasAZonas();
  // The 200 are split by nominal supply flow, 300 + 100 = 400: Z1 gets 200 * 300 / 400 = 150 and
  // Z2 gets 50. Z3 has no outlet and so no air, but it is on the system's list of zones and is
  // marked like the others.
  EXPECT_FLOAT_EQ(z1->DameCaudalVentilacion(), 150.0f);
  EXPECT_FLOAT_EQ(z2->DameCaudalVentilacion(), 50.0f);
  EXPECT_FLOAT_EQ(z3->DameCaudalVentilacion(), 0.0f);
  for (Espacio* e : {z1, z2, z3}) EXPECT_EQ(marcas(e), "CR") << e->nombre;

  // Outlets that supply nothing (the setter refuses 0, the open too): no share, never a
  // division by zero.
  v_.RestauraTrasCalculo();
  u1->vImpulsionNom = 0;
  u2->vImpulsionNom = 0;
  v_.AsignaSistemasAZonas();
  for (Espacio* e : {z1, z2, z3}) {
    // With both outlets at 0 a plain share would be 200 * 0 / 0, which is not a number.
    EXPECT_TRUE(std::isfinite(e->DameCaudalVentilacion()));
    EXPECT_FLOAT_EQ(e->DameCaudalVentilacion(), 0.0f);
    EXPECT_EQ(marcas(e), "CR");
  }
  // Covers both assignments: after the restore the second one must not take the flows of the first
  // for those of another system.
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(CalculoSistemas, CadaTipoDeSistemaMarcaSusEspacios) {
  Espacio* frio = sala("Frio");
  Espacio* agua = sala("Agua");
  Espacio* mixto = sala("Mixto");
  Espacio* caldera = sala("Caldera");
  Espacio* dos = sala("Dos");
  // Direct expansion: the indoor unit's capacities decide; a unit missing from the
  // catalogue serves nothing.
  unidad<UT_ED_UnidadInterior>("UI", "Frio", {{"capCalNom", "0"}, {"capTotRefNom", "5"}, {"vVentilacion", "0.2"}});
  auto* ed = sistema<SIS_Multizona_ED>("ED");
  ed->AnadeUnidadTerminal("UI");
  ed->AnadeUnidadTerminal("NoExiste");
  auto* cal = sistema<SIS_Cal_Multizona_Agua>("CAL");
  cal->AnadeZona("Agua");
  cal->AnadeZona("NoEsUnEspacio");
  sistema<SIS_Mixto>("MIX")->AnadeZona("Mixto");
  // Shares the space with the mixed system and must leave no trace there: Mixto is still expected
  // as "C-", without flow and without a message.
  sistema<SIS_Acs>("ACS")->AnadeZona("Mixto");
  // A boiler on a single zone: its flow without marks.
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("Cal", 71, "Caldera"));
  unizona("U0", "Caldera", "Cal", "0.3");
  // Two single-zone systems on one space: the second addition is told, the flows summed.
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("BDC", 72, "Bomba"));
  unizona("U1", "Dos", "BDC", "0.5");
  unizona("U2", "Dos", "BDC", "0.25");
  unizona("U3", "Ninguno", "BDC", "1");

  v_.AsignaSistemasAZonas();
  // Heating capacity 0 and cooling capacity 5 give cooling alone, and the unit's own 0.2 becomes
  // the space's flow.
  EXPECT_EQ(marcas(frio), "-R");
  EXPECT_FLOAT_EQ(frio->DameCaudalVentilacion(), 0.2f);
  EXPECT_EQ(marcas(agua), "C-");
  EXPECT_EQ(marcas(mixto), "C-");
  // One sum covers two spaces: neither of their systems was given any ventilation.
  EXPECT_FLOAT_EQ(agua->DameCaudalVentilacion() + mixto->DameCaudalVentilacion(), 0.0f);
  EXPECT_EQ(marcas(caldera), "--");
  EXPECT_FLOAT_EQ(caldera->DameCaudalVentilacion(), 0.3f);
  EXPECT_EQ(marcas(dos), "CR");
  EXPECT_FLOAT_EQ(dos->DameCaudalVentilacion(), 0.75f);
  // Only the clash on Dos is told, with 0.5 + 0.25 = 0.75 as its flow. The missing unit NoExiste
  // and the unknown spaces NoEsUnEspacio and Ninguno are passed over in silence.
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].texto,
            "Existen mas de un sistema con caudal de ventilación sobre la zona: 'Dos' \nSe sumaran los caudales de "
            "ventilación");
}

TEST_F(CalculoSistemas, ComprobacionesAntesDelCalculo) {
  const std::string sinACS = "El edificio debe contener al menos un sistema ACS o Mixto";
  const std::string ambito = "Existen sistemas definidos para edificios no residenciales. \nDebe eliminarlos para continuar";
  Edificio* e = Edificio::DameInstancia("Edificio");
  struct Caso {
    const char* tipoEdificio;
    bool acs, mixto, terciarioMT;
    bool residencial, pasaACS, pasaAmbito;
  };
  // The rows fix two rules that are easy to miss. Only the exact text "Terciario" counts as
  // non-residential, so the lower-case row is residential. And the hot water check does not depend
  // on the building type: the last row is refused although it is not residential.
  for (const Caso& c : {Caso{"Unifamiliar", false, false, false, true, false, true},
                        Caso{"Unifamiliar", true, false, false, true, true, true},
                        Caso{"Bloque", false, true, true, true, true, false},
                        Caso{"terciario", true, true, false, true, true, true},
                        Caso{"Terciario", false, false, true, false, false, true}}) {
    // Each row starts from an empty catalogue; otherwise the ACS or mixed system of one row would
    // let the next one pass.
    bdSistemaBase::DameInstancia(3)->Libera();
    e->PonPropiedad("Tipo edificio", std::string(c.tipoEdificio));
    // Present in every row, so the hot water check is refused for want of the right kind of system
    // and not because the catalogue is empty.
    sistema<SIS_Cal_Multizona_Agua>("Calefaccion");
    if (c.acs) sistema<SIS_Acs>("ACS");
    if (c.mixto) sistema<SIS_Mixto>("Mixto");
    // Two systems for non-residential buildings: only the first is told.
    if (c.terciarioMT) {
      sistema<SIS_Multizona_CD2>("MT1");
      sistema<SIS_Multizona_CD2>("MT2");
    }
    // Emptied after the systems are built, so that what is counted below comes from the three
    // checks alone.
    sumidero.limpia();
    EXPECT_EQ(v_.EsResidencial(), c.residencial) << c.tipoEdificio;
    EXPECT_EQ(v_.CompruebaSistemaACS(), c.pasaACS) << c.tipoEdificio << c.acs << c.mixto;
    EXPECT_EQ(v_.CompruebaAmbitoSistemas(), c.pasaAmbito) << c.tipoEdificio;
    // The messages are expected in the order of the calls above, the hot water one first;
    // EsResidencial tells nothing.
    std::vector<std::string> esperados;
    if (!c.pasaACS) esperados.push_back(sinACS);
    if (!c.pasaAmbito) esperados.push_back(ambito);
    EXPECT_EQ(textos(), esperados) << c.tipoEdificio;
    // A refusal is told under a caption, never an empty one.
    for (const mensajes::Mensaje& m : sumidero.mensajes) EXPECT_EQ(m.titulo, "Error") << m.texto;
  }
}

TEST_F(CalculoSistemas, SistemasAutomaticosCubrenLoQueFalta) {
  sala("S1");
  Espacio* s2 = sala("S2");
  sala("S3", "No acondicionado");
  sala("S4", "No Habitable");
  Espacio* s5 = sala("S5", "No acondicionado");
  sala("S6");
  auto* cal = sistema<SIS_Cal_Multizona_Agua>("CAL");
  cal->AnadeZona("S2");
  cal->AnadeZona("S4");
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("Frio", 74, "Frio"));
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("BDC", 72, "Bomba"));
  unizona("UF", "S3", "Frio", "0");
  unizona("UB", "S6", "BDC", "0.4");
  // S5 ends with the heating mark alone. The assignment adds marks without clearing those already
  // there, so the automatic system for S5 has only cooling to supply.
  s5->PonRefrigeracion();  // marked but not heated, ventilated by nobody
  s5->PonCalefaccion();
  s5->QuitaRefrigeracion();
  // A default name made elsewhere moves the shared counter of the kind.
  bdSistemaBase::DameInstancia(3)->CreaHijo("Unizona", SIS_EDUnizona::kTipo);
  // A flow already on the space must not be copied to its automatic system, whose ventilation is
  // expected to be 0.
  s2->SumaCaudalVentilacion(0.5f);

  // The order matters: the automatic systems are worked out from the marks this call leaves.
  // Without it S2 would look unheated and S6 would get a system it does not need.
  v_.AsignaSistemasAZonas();
  v_.CreaSistemasAutomaticos();
  // One each for S1, S2, S3 and S5. S6 already has heating and cooling, and S4 is not habitable,
  // so it gets none although a radiator system serves it.
  ASSERT_EQ(bdSistemaBase::DameInstancia(2)->NumeroHijos(), 4);
  ASSERT_EQ(bdEquipos::DameInstancia(2)->NumeroHijos(), 4);
  struct Esperado {
    const char* sistema;  // a regular expression: the numbered names carry the counter
    const char* equipo;
    const char* zona;
    bool daCal, daRef;
    float renCal, renRef, ventilacion;
  };
  // In order of creation, which follows the order of the spaces. The efficiencies depend on the
  // service supplied: heating is 0.75 when given and 0.9 when not, cooling 1.7 when given and 2.5
  // when not.
  const Esperado esperados[] = {
      {"UnizonaC_Acondicionado", "RenCteC_Acondicionado", "S1", true, true, 0.75f, 1.7f, 0.0f},
      // S2's outdoor air is its radiators' system's, charged there: none of its own.
      {"UnizonaC_Acondicionado[2-9][0-9]*", "RenCteC_Acondicionado[1-9][0-9]*", "S2", false, true, 0.9f, 1.7f, 0.0f},
      {"UnizonaC", "RenCteC", "S3", true, false, 0.75f, 2.5f, 0.0f},
      {"UnizonaC_NoAcondicionado", "RenCteC_NoAcondicionado", "S5", false, true, 0.9f, 1.7f, 0.0f}};
  for (int i = 0; i < 4; ++i) {
    const Esperado& x = esperados[i];
    auto* s = dynamic_cast<SIS_EDUnizona*>(automatico(i));
    ASSERT_NE(s, nullptr);
    // The whole name has to match, so the pattern "UnizonaC" does not accept
    // "UnizonaC_Acondicionado".
    EXPECT_TRUE(std::regex_match(s->nombre.str(), std::regex(x.sistema))) << s->nombre;
    EXPECT_EQ(s->Zona, x.zona);
    EXPECT_FLOAT_EQ(s->vVentilacion, x.ventilacion) << x.zona;
    EQ_RendimientoCte* eq = equipoDe(2, s);
    ASSERT_NE(eq, nullptr) << x.zona;
    EXPECT_TRUE(std::regex_match(eq->nombre.str(), std::regex(x.equipo))) << eq->nombre;
    EXPECT_EQ(eq->daCal, x.daCal) << x.zona;
    EXPECT_EQ(eq->daRef, x.daRef) << x.zona;
    EXPECT_FLOAT_EQ(eq->renCal, x.renCal) << x.zona;
    EXPECT_FLOAT_EQ(eq->renRef, x.renRef) << x.zona;
    // Both energies are filled in for all four, even on the side the equipment does not supply.
    EXPECT_EQ(eq->tipoEnergiaCal, "Gasoleo");
    EXPECT_EQ(eq->tipoEnergiaRef, "Electricidad");
  }
  // The project's catalogues are only read.
  EXPECT_EQ(bdSistemaBase::DameInstancia(3)->NumeroHijos(), 4);
  // The four systems above are CAL, UF, UB and the one made by CreaHijo; the two pieces of
  // equipment are Frio and BDC.
  EXPECT_EQ(bdEquipos::DameInstancia(3)->NumeroHijos(), 2);
  EXPECT_EQ(bdSistemaBase::DameInstancia(4)->NumeroHijos(), 0);
}

TEST_F(CalculoSistemas, SistemasDeReferenciaConTresDecimales) {
  Edificio::DameInstancia("Edificio")->PonPropiedad("Tipo edificio", std::string("Terciario"));
  Espacio* ambos = sala("Ambos");
  Espacio* calor = sala("Calor");
  Espacio* otro = sala("Otro");
  sala("Nada");
  // Heated but not conditioned, so it gets no reference system; neither does Nada, which is
  // conditioned but has no marks. That leaves three.
  Espacio* fuera = sala("Fuera", "No acondicionado");
  ambos->PonCalefaccion();
  ambos->PonRefrigeracion();
  ambos->SumaCaudalVentilacion(0.12345f);
  calor->PonCalefaccion();
  calor->SumaCaudalVentilacion(2.0f);
  otro->PonCalefaccion();
  fuera->PonCalefaccion();
  // Leftovers of an earlier calculation go first.
  bdSistemaBase::DameInstancia(4)->AnadeHijo(new SIS_EDUnizona("Viejo"));
  // With a comma as decimal separator the flow must come out the same: 0.12345 ends as 0.123 and
  // does not lose its decimals.
  ConfiguracionRegional::PonSeparadorDecimal(',');

  // The second round shows that a call replaces the earlier reference systems instead of adding to
  // them: still three, not six, and the first two keep their plain names.
  for (int vez = 0; vez < 2; ++vez) {
    v_.CreaSistemasReferencia();
    bdSistemaBase* sistemas = bdSistemaBase::DameInstancia(4);
    ASSERT_EQ(sistemas->NumeroHijos(), 3) << vez;
    EXPECT_EQ(bdEquipos::DameInstancia(4)->NumeroHijos(), 3);
    auto* a = dynamic_cast<SIS_EDUnizona*>(sistemas->DameHijo(0));
    auto* c = dynamic_cast<SIS_EDUnizona*>(sistemas->DameHijo(1));
    auto* o = dynamic_cast<SIS_EDUnizona*>(sistemas->DameHijo(2));
    ASSERT_TRUE(a && c && o);
    EXPECT_EQ(a->nombre, "Unizona_C_REF");
    EXPECT_EQ(a->Zona, "Ambos");
    EXPECT_FLOAT_EQ(a->vVentilacion, 0.123f);
    EXPECT_EQ(c->nombre, "UnizonaC_REF");
    EXPECT_FLOAT_EQ(c->vVentilacion, 2.0f);
    // Calor has already taken "UnizonaC_REF", so the second space that is only heated gets a
    // number after the name.
    EXPECT_TRUE(std::regex_match(o->nombre.str(), std::regex("UnizonaC_REF[1-9][0-9]*"))) << o->nombre;
    EXPECT_EQ(o->Zona, "Otro");
    EQ_RendimientoCte* ea = equipoDe(4, a);
    EQ_RendimientoCte* ec = equipoDe(4, c);
    ASSERT_TRUE(ea && ec);
    EXPECT_EQ(ea->nombre, "RenCte_C_REF");
    EXPECT_TRUE(ea->daCal && ea->daRef);
    EXPECT_FLOAT_EQ(ea->renCal, 0.75f);
    EXPECT_FLOAT_EQ(ea->renRef, 1.7f);
    EXPECT_EQ(ec->nombre, "RenCteC_REF");
    EXPECT_TRUE(ec->daCal);
    EXPECT_FALSE(ec->daRef);
    EXPECT_FLOAT_EQ(ec->renCal, 0.75f);
    EXPECT_FLOAT_EQ(ec->renRef, 2.5f);
  }
  // Building the reference systems leaves the automatic catalogue alone.
  EXPECT_EQ(bdSistemaBase::DameInstancia(2)->NumeroHijos(), 0);
}

TEST_F(CalculoSistemas, RestauraDejaLimpiosTodosLosEspacios) {
  Espacio* acondicionado = sala("A");
  Espacio* noHabitable = sala("NH", "No Habitable");
  // A space whose type changed after its system was defined keeps no stale marks.
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("BDC", 72, "Bomba"));
  unizona("U1", "A", "BDC", "0.5");
  unizona("U2", "NH", "BDC", "0.5");
  v_.AsignaSistemasAZonas();
  v_.CreaSistemasAutomaticos();
  bdSistemaBase::DameInstancia(4)->AnadeHijo(new SIS_EDUnizona("Referencia"));
  ASSERT_EQ(marcas(noHabitable), "CR");

  // Restoring twice must give the same result as once, since the second call finds nothing left to
  // clear.
  for (int vez = 0; vez < 2; ++vez) {
    v_.RestauraTrasCalculo();
    for (Espacio* e : {acondicionado, noHabitable}) {
      EXPECT_EQ(marcas(e), "--") << e->nombre;
      EXPECT_FLOAT_EQ(e->DameCaudalVentilacion(), 0.0f);
    }
    EXPECT_EQ(bdSistemaBase::DameInstancia(2)->NumeroHijos(), 0);
    EXPECT_EQ(bdEquipos::DameInstancia(2)->NumeroHijos(), 0);
    // Reference systems survive the restore; they are replaced only when CreaSistemasReferencia
    // runs again.
    EXPECT_EQ(bdSistemaBase::DameInstancia(4)->NumeroHijos(), 1);
    EXPECT_EQ(bdSistemaBase::DameInstancia(3)->NumeroHijos(), 2);
  }
  // The next assignment starts from nothing: no several-systems message.
  sumidero.limpia();
  // Had the 0.5 stayed on the space, U1 would now be taken for a second system with ventilation
  // and a message would appear.
  v_.AsignaSistemasAZonas();
  EXPECT_TRUE(sumidero.mensajes.empty());
}

// A project whose system and equipment the user named as the program names its own: the
// automatic and reference systems and their equipment take other names, so the
// simulator's input holds each name once and each program system finds its own equipment.
TEST_F(CalculoSistemas, LosSistemasDelProgramaNoTomanNombresDelProyecto) {
  Espacio* s1 = sala("S1");
  sala("S2");
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("RenCteC_Acondicionado", 74, "Frio"));
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("RenCte_C_REF", 74, "Frio"));
  // Its equipment only cools, so S2 still lacks heating and S1 lacks everything: two automatic
  // systems.
  unizona("UnizonaC_Acondicionado", "S2", "RenCteC_Acondicionado", "0");
  sistema<SIS_EDUnizona>("Unizona_C_REF");
  v_.AsignaSistemasAZonas();
  v_.CreaSistemasAutomaticos();
  ASSERT_EQ(bdSistemaBase::DameInstancia(2)->NumeroHijos(), 2);
  for (int i = 0; i < 2; ++i) {
    SistemaBase* s = automatico(i);
    SCOPED_TRACE(s->DameNombre());
    EXPECT_EQ(bdSistemaBase::DameInstancia(3)->BuscaPorNombre(s->DameNombre()), nullptr);
    const std::string equipo = propiedad(s, "equipo");
    EXPECT_EQ(bdEquipos::DameInstancia(3)->BuscaPorNombre(equipo), nullptr) << equipo;
    // The property holds a name, so the renamed equipment is found only if the system was given
    // the new name too.
    EQ_RendimientoCte* eq = equipoDe(2, s);
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->DameNombreEquipo(), equipo);
  }
  EXPECT_EQ(automatico(0)->DameNombre(), "UnizonaC_Acondicionado_2");
  EXPECT_EQ(propiedad(automatico(0), "equipo"), "RenCteC_Acondicionado_2");
  EXPECT_EQ(propiedad(automatico(0), "Zona"), "S1");

  v_.RestauraTrasCalculo();
  // The restore has removed the marks, and reference systems are made from marks, so S1 gets both
  // by hand. That combination yields the name "Unizona_C_REF", already used in the project.
  s1->PonCalefaccion();
  s1->PonRefrigeracion();
  v_.CreaSistemasReferencia();
  ASSERT_GE(bdSistemaBase::DameInstancia(4)->NumeroHijos(), 1);
  auto* ref = static_cast<SistemaBase*>(bdSistemaBase::DameInstancia(4)->DameHijo(0));
  EXPECT_EQ(ref->DameNombre(), "Unizona_C_REF_2");
  EXPECT_EQ(propiedad(ref, "equipo"), "RenCte_C_REF_2");
  ASSERT_NE(equipoDe(4, ref), nullptr);
}
