/*
 * Drives CondicionOperacion from its text-keyed setters to the SPACE-CONDITIONS and
 * SYSTEM-CONDITIONS blocks it writes, and back again through the two block readers. Values go in
 * with PonPropiedad and come out with DamePropiedad, while DameColor tells whether a value is a
 * default, typed, read or refused. A condition just built and one filled from a nearly empty block
 * hold different values, and the tests fix both sets. The error log and the message sink come from
 * the fixture and accumulate within a test, so an additional write or refused value changes the
 * counts that later lines expect.
 */
#include "schedules/CondicionOperacion.h"

#include <sstream>

#include "EntornoCondiciones.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioAnual.h"

class CondicionOperacionTest : public EntornoCondiciones {};

TEST_F(CondicionOperacionTest, CondicionNuevaEscribeSusDosBloques) {
  CondicionOperacion c("Oficina");
  // The text is compared byte by byte, so the uneven column widths and the two blanks after
  // LIGHTING-SPLIT-CR = belong to the format. Sensible gains are written as a sum plus the
  // convective share: for people 40.79 + 31 = 71.79, and 40.79 / 71.79 = 0.568185.
  const std::string esperado =
      "\"Oficina\" = SPACE-CONDITIONS\n"
      "    NAME               = \"\"\n"
      "    TEMPERATURE        = 22.5\n"
      "    PEOPLE-SCHEDULE    = \"Ninguno\"\n"
      "    PEOPLE-HG-LAT      = " + n14("45.42") + "\n"
      "    PEOPLE-HG-SENS     = " + n14("71.79") + "\n"
      "    PEOPLE-SPLIT-CR    = " + n14("0.568185") + "\n"
      "    LIGHTING-SCHEDULE  = \"Ninguno\"\n"
      "    NUMBER-OF-PEOPLE   = " + n14("1") + "\n"
      "    LIGHTING-TYPE      = SUS-FLUOR\n"
      "    LIGHTING-KW        = " + n14("0.05") + "\n"
      "    LIGHTING-SPLIT-CR =  " + n14("0.5") + "\n"
      "    EQUIP-SCHEDULE        = \"Ninguno\"\n"
      "    EQUIP-SENSIBLE        = " + n14("90") + "\n"
      "    EQUIP-LATENT          = " + n14("10") + "\n"
      "    EQUIPMENT-SPLIT-CR    = " + n14("0.3333333") + "\n"
      "    EQUIPMENT-KW          = " + n14("0.05") + "\n"
      "    FURN-FRACTION         = " + n14("0.5") + "\n"
      "    FURN-WEIGHT           = " + n14("0") + "\n"
      "    FRACCION-SOLAR-SUELO  = " + n14("0.6") + "\n"
      "    INF-SCHEDULE          = \"Ninguno\"\n"
      "    INF-FLOW/AREA         = " + n14("0") + "\n"
      "    INF-METHOD            = CRACK\n"
      "    PEAK-LOAD-TYPE        = CONDITIONED\n"
      "    HEATING-PONDERATION = " + n14("1") + "\n"
      "    COOLING-PONDERATION = " + n14("1") + "\n"
      "    MET-LEVEL           = 1\n"
      "      ..\n"
      "\"Oficina\" = SYSTEM-CONDITIONS\n"
      "    NAME               = \"\"\n"
      "    ZONAL-ZONE-METHOD  = FULLY-MIXED\n"
      "    TYPE               = CONDITIONED\n"
      "    MAX-HEAT-RATE      = -1e20\n"
      "    MAX-COOL-RATE      = 1e20\n"
      "    FLOW/AREA          = 0\n"
      "    SEASON-SCH         = \"SSHA\"\n"
      "    OUTSIDE-AIR-FLOW   = 0\n"
      "    RECOV-TEMP         = 0\n"
      "    RECOV-KW           = 0\n"
      "    RECOV-EFF          = 0\n"
      "    THROTTLING-RANGE   = 0\n"
      "    OA-CONTROL         = TEMP\n"
      "            ..\n";
  // Writing is also what fills the log: the seven errors counted below come from this call, so a
  // second escribe before the count would spoil it.
  EXPECT_EQ(escribe(c), esperado);
  // Four schedules of the space part, three of the system part; the peak-load type is set.
  ASSERT_EQ(erroresLog().size(), 7u);
  // Accented letters in logged text are single bytes given as hex escapes. Such an escape swallows
  // every hex digit after it, so it works here because N follows; before a letter from a to f the
  // literal would have to be split.
  for (const std::string& e : erroresLog()) EXPECT_EQ(e.rfind("CONDICI\xd3N OPERACI\xd3N: Oficina no tiene definido", 0), 0u) << e;
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Condicion), "mal");
}

// With true as second argument the system block closes with the two weights; without it, as in the
// previous test, it closes after OA-CONTROL.
TEST_F(CondicionOperacionTest, ConPonderacionElSistemaTerminaConLosPesos) {
  CondicionOperacion c("C");
  c.PonPropiedad("Calefación", "2.5");
  c.PonPropiedad("Refrigeración", "0.5");
  const std::string texto = escribe(c, true);
  const std::string fin = "    HEATING-PONDERATION = " + n14("2.5") + "\n    COOLING-PONDERATION = " + n14("0.5") +
                          "\n            ..\n";
  ASSERT_GE(texto.size(), fin.size());
  // Compares the tail of the text, so the weights must be the last lines before the terminator.
  // The size check above keeps the subtraction from wrapping round.
  EXPECT_EQ(texto.substr(texto.size() - fin.size()), fin);
  // Also in the space part, where the readers look for them: they come back.
  CondicionOperacion leida("C");
  // The temporary reader lives until the end of the whole expression, which covers the call but
  // nothing after it, so the condition must not hold on to the reader.
  leida.LeeBDLOcupacion(*std::make_unique<LeerBDL>(bloqueDe(texto, "SPACE-CONDITIONS", "C")));
  EXPECT_FLOAT_EQ(leida.calefaccion, 2.5f);
  EXPECT_FLOAT_EQ(leida.refrigeracion, 0.5f);
}

// With convective and radiant both 0 the share would be 0 / 0. The two groups answer differently:
// people still get their line, with a plain 0, while the equipment line is left out altogether.
TEST_F(CondicionOperacionTest, RepartosSinDivisionPorCero) {
  CondicionOperacion c("C");
  c.PonPropiedad("Convectivo Ocupación", "0");
  c.PonPropiedad("Radiante Ocupación", "0");
  c.PonPropiedad("Convectivo Equipo", "0");
  c.PonPropiedad("Radiante Equipo", "0");
  const std::string texto = escribe(c);
  EXPECT_NE(texto.find("    PEOPLE-SPLIT-CR    = 0\n"), std::string::npos);
  EXPECT_EQ(texto.find("EQUIPMENT-SPLIT-CR"), std::string::npos);
}

TEST_F(CondicionOperacionTest, EtiquetasYCodigos) {
  CondicionOperacion c("C");
  struct Caso {
    const char* luminaria;
    const char* codigo;
    const char* reparto;
  };
  // Label, code written and convective share expected. The last row is a label outside the table,
  // which is written as INCAND with that code's 0.2.
  const Caso casos[] = {
      {"Fluorescente empotrada no ventilada", "REC-FLUOR-NV", "0.5"},
      {"Fluor. emp. vent. hacia aire de retorno", "REC-FLUOR-RV", "0.5"},
      {"Fluor. emp. vent. hacia aire de impulsi\xf3n y retorno", "REC-FLUOR-RSV", "0.5"},
      {"Incandescente o hal\xf3gena", "INCAND", "0.2"},
      {"Una que no existe", "INCAND", "0.2"},
  };
  for (const Caso& k : casos) {
    // The same condition is reused, so each row also shows that the code and the share follow the
    // new label and nothing stays from the row before.
    c.PonPropiedad("Tipo Iluminación", k.luminaria);
    const std::string texto = escribe(c);
    EXPECT_NE(texto.find(std::string("    LIGHTING-TYPE      = ") + k.codigo + "\n"), std::string::npos) << k.luminaria;
    EXPECT_NE(texto.find("    LIGHTING-SPLIT-CR =  " + n14(k.reparto) + "\n"), std::string::npos) << k.luminaria;
  }
  // Keys carry the accents of the source text, while values use the single-byte form that the
  // condition stores and compares.
  c.PonPropiedad("Método Infiltración", "Sin Infiltraci\xf3n");
  EXPECT_NE(escribe(c).find("    INF-METHOD            = AIR-CHANGE\n"), std::string::npos);
  c.PonPropiedad("Método Infiltración", "Vent/Inf seg\xfan Ocupaci\xf3n");
  EXPECT_NE(escribe(c).find("    INF-METHOD            = CRACK-AIR-CHANGE\n"), std::string::npos);
  // The space type decides more than its own line: an unconditioned space also gets a heating
  // limit of 0 in place of -1e20.
  c.PonPropiedad("Tipo espacio", "No acondicionado");
  EXPECT_NE(escribe(c).find("    TYPE               = UNCONDITIONED\n    MAX-HEAT-RATE      = 0\n"), std::string::npos);
  c.PonPropiedad("Tipo espacio", "No habitable");
  EXPECT_NE(escribe(c).find("    TYPE               = UNHABITED\n"), std::string::npos);
}

TEST_F(CondicionOperacionTest, ValoresDeUnaCondicionNueva) {
  CondicionOperacion c("C");
  // Starts at a value no gain has, so a getter that leaves its argument untouched is noticed.
  float r = -1;
  c.DamePropiedad("Convectivo Ocupación", r);
  EXPECT_FLOAT_EQ(r, 40.79f);
  c.DamePropiedad("Radiante Ocupación", r);
  EXPECT_FLOAT_EQ(r, 31);
  std::string t;
  c.DamePropiedad("Latente Ocupación", t);
  EXPECT_EQ(t, "45.42");
  c.DamePropiedad("Método Infiltración", t);
  EXPECT_EQ(t, "Con Infiltraci\xf3n");
  // Occupancy comes back as a whole number, rounded and not cut: 12.6 gives 13, not 12.
  c.PonPropiedad("Valor Ocupación", "12.6");
  c.DamePropiedad("Valor Ocupación", t);
  EXPECT_EQ(t, "13");
  c.SumaPotencias("Ocupación");
  // The total is latent plus convective plus radiant: 45.42 + 40.79 + 31 = 117.21. It is compared
  // with a tolerance because three floats are added.
  EXPECT_NEAR(c.potenciaOcupacion, 117.21f, 1e-4);
  c.SumaPotencias("Equipo");
  EXPECT_FLOAT_EQ(c.potenciaEquipo, 100);
  // A group name that is not known changes no total; the equipment sum of the previous call stays
  // at 100.
  c.SumaPotencias("Otra");
  EXPECT_FLOAT_EQ(c.potenciaEquipo, 100);

  // An arbitrary number that stands for "not written": for a key without a state DameColor leaves
  // its argument as it was.
  int e = 12345;
  for (const char* sinEstado : {"Nivel", "Mobiliario", "Área", "Desconocida"}) {
    c.DameColor(sinEstado, e);
    EXPECT_EQ(e, 12345) << sinEstado;
  }
  c.DamePropiedad("Desconocida", t);
  // Still the text of the occupancy read above, since an unknown key does not touch the output.
  // This line therefore depends on that earlier read.
  EXPECT_EQ(t, "13");
}

TEST_F(CondicionOperacionTest, SetoresDeTexto) {
  CondicionOperacion c("C");
  int e = 0;
  // A condition's own total is accepted (it would be refused above 100).
  c.PonPropiedad("Potencia Ocupación", "117.21");
  c.DameColor("Potencia Ocupación", e);
  EXPECT_EQ(e, estadovalor::kPorDefecto);
  EXPECT_TRUE(sumidero_->mensajes.empty());
  c.PonPropiedad("Potencia Ocupación", "600");
  // A refused total leaves the old value in place, turns the state to refused and sends one
  // message.
  EXPECT_NEAR(c.potenciaOcupacion, 117.21f, 1e-4);
  c.DameColor("Potencia Ocupación", e);
  EXPECT_EQ(e, estadovalor::kRechazado);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");

  c.PonPropiedad("Nivel", "2");
  EXPECT_EQ(c.nivel, 2);
  c.PonPropiedad("Nivel", "4");
  // An out-of-range level is handled in another way than a refused power: 4 does not keep the
  // previous 2 but sets the level to 1. The message count goes from 1 to 2, as the sink is not
  // emptied in between.
  EXPECT_EQ(c.nivel, 1);
  EXPECT_EQ(sumidero_->mensajes.size(), 2u);

  // The state depends on the value and not on the act of typing: entering the type that a new
  // condition already has still counts as default, and only a different one counts as typed.
  c.PonPropiedad("Tipo espacio", "Acondicionado");
  c.DameColor("Tipo espacio", e);
  EXPECT_EQ(e, estadovalor::kPorDefecto);
  c.PonPropiedad("Tipo espacio", "No habitable");
  c.DameColor("Tipo espacio", e);
  EXPECT_EQ(e, estadovalor::kTecleado);

  // Text that is not a number leaves 3 air changes and marks the value as refused.
  c.PonPropiedad("Renovación", "abc");
  EXPECT_FLOAT_EQ(c.renovacion, 3);
  c.DameColor("Renovación", e);
  EXPECT_EQ(e, estadovalor::kRechazado);

  // Renames the space block only; the state kept for the visible name is not affected.
  c.PonPropiedad("Nombre espacio", "Otro_SPC");
  EXPECT_EQ(c.nombreEspacio, "Otro_SPC");
  c.DameColor("Nombre", e);
  EXPECT_EQ(e, estadovalor::kPorDefecto);
  c.PonPropiedad("Área", 12.5f);
  // The getters write through a reference, so the variable's type picks the overload: float here,
  // bool further down, and text in the other tests.
  float a = 0;
  c.DamePropiedad("Área", a);
  EXPECT_FLOAT_EQ(a, 12.5f);
  c.PonPropiedad("Utilizado", true);
  bool u = false;
  c.DamePropiedad("Utilizado", u);
  EXPECT_TRUE(u);
}

// The copy takes the source's name and visible name, but keeps its own block names, because those
// are what its blocks are written and found under. The area is not carried over either: the source
// has 40 and the copy stays at 0.
TEST_F(CondicionOperacionTest, CopiaTomaElNombreYNoLosNombresDeBloque) {
  CondicionOperacion origen("Origen");
  origen.nombreV = "Visible";
  origen.PonPropiedad("Horario Ocupación", "H");
  origen.PonPropiedad("Latente Equipo", "20");
  origen.persona = false;
  origen.PonPropiedad("Nivel", "3");
  origen.PonPropiedad("Carga punta", "CONDITIONED-TI");
  origen.PonPropiedad("Área", 40.0f);
  CondicionOperacion destino("Destino");
  destino.Copia(&origen);
  EXPECT_EQ(destino.nombre, "Origen");
  EXPECT_EQ(destino.nombreEspacio, "Destino");
  EXPECT_EQ(destino.nombreSistema, "Destino");
  EXPECT_EQ(destino.nombreV, "Visible");
  EXPECT_EQ(destino.horarioOcupacion, "H");
  EXPECT_FLOAT_EQ(destino.latenteEquipo, 20);
  EXPECT_FALSE(destino.persona);
  EXPECT_EQ(destino.nivel, 3);
  EXPECT_EQ(destino.cargaPunta, "CONDITIONED-TI");
  EXPECT_FLOAT_EQ(destino.area, 0);
  int e = 0;
  destino.DameColor("Horario Ocupación", e);
  // A copied value arrives without a typed state, although it was set by hand in the source.
  EXPECT_EQ(e, estadovalor::kPorDefecto);
}

// Keys absent from a block do not leave the values of a new condition. The sensible gain of 90 is
// split with a share of 0.3, giving 27 convective and 63 radiant instead of 40.79 and 31 for
// people, and the logical values become false.
TEST_F(CondicionOperacionTest, BloqueConSoloElNombre) {
  CondicionOperacion c("C");
  c.LeeBDLOcupacion(*std::make_unique<LeerBDL>(
      bloqueDe("\"C\" = SPACE-CONDITIONS\n    NAME = \"Visible\"\n    ..\n", "SPACE-CONDITIONS", "C")));
  EXPECT_EQ(c.nombreV, "Visible");
  EXPECT_EQ(c.nombreCompleto, "Visible");
  EXPECT_FLOAT_EQ(c.convectivoOcupacion, 27);
  EXPECT_FLOAT_EQ(c.radianteOcupacion, 63);
  EXPECT_FLOAT_EQ(c.convectivoEquipo, 27);
  EXPECT_FLOAT_EQ(c.radianteEquipo, 63);
  EXPECT_FALSE(c.persona);
  EXPECT_FALSE(c.kwIlu);
  EXPECT_FALSE(c.kwEqu);
  EXPECT_FALSE(c.caudal);
  // Likewise for the method: a new condition has "Con Infiltración", but a block without
  // INF-METHOD gives this one.
  EXPECT_EQ(c.metodoInfiltracion, "Vent/Inf seg\xfan Ocupaci\xf3n");
  int e = 0;
  c.DameColor("Nombre", e);
  EXPECT_EQ(e, estadovalor::kLeido);

  // The people's share also serves the equipment when the block gives none for it: 90 * 0.5 = 45
  // for each part.
  CondicionOperacion mitad("M");
  mitad.LeeBDLOcupacion(*std::make_unique<LeerBDL>(bloqueDe(
      "\"M\" = SPACE-CONDITIONS\n    NAME = \"M\"\n    PEOPLE-SPLIT-CR = 0.5\n    ..\n", "SPACE-CONDITIONS", "M")));
  EXPECT_FLOAT_EQ(mitad.convectivoEquipo, 45);
  EXPECT_FLOAT_EQ(mitad.radianteEquipo, 45);
}

TEST_F(CondicionOperacionTest, LeeCodigosYTextosEscritosAMano) {
  CondicionOperacion c("C");
  c.LeeBDLOcupacion(*std::make_unique<LeerBDL>(
      bloqueDe("\"C\" = SPACE-CONDITIONS\n    LIGHTING-TYPE = REC-FLUOR-RV\n    INF-METHOD = AIR-CHANGE\n    ..\n",
               "SPACE-CONDITIONS", "C")));
  EXPECT_EQ(c.tipoIluminacion, "Fluor. emp. vent. hacia aire de retorno");
  EXPECT_EQ(c.metodoInfiltracion, "Sin Infiltraci\xf3n");
  CondicionOperacion d("D");
  d.LeeBDLOcupacion(*std::make_unique<LeerBDL>(
      bloqueDe("\"D\" = SPACE-CONDITIONS\n    LIGHTING-TYPE = HALOGENA\n    ..\n", "SPACE-CONDITIONS", "D")));
  // A code without a label is kept as it stands and not replaced on reading. Writing cannot map
  // it, so it goes out as INCAND and the original text does not survive a round trip.
  EXPECT_EQ(d.tipoIluminacion, "HALOGENA");
  EXPECT_NE(escribe(d).find("    LIGHTING-TYPE      = INCAND\n"), std::string::npos);
}

// A missing TYPE and an unknown one are different cases: the first keeps "Acondicionado" from the
// new condition, the second, OTRO below, gives "Ninguno".
TEST_F(CondicionOperacionTest, SistemaSinTipoConservaElTipoDeEspacio) {
  CondicionOperacion c("C");
  c.LeeBDLTemperaturas(*std::make_unique<LeerBDL>(bloqueDe(
      "\"C\" = SYSTEM-CONDITIONS\n    HEAT-TEMP-SCH = \"Calor\"\n    ..\n", "SYSTEM-CONDITIONS", "C")));
  EXPECT_EQ(c.tipoEspacio, "Acondicionado");
  EXPECT_EQ(c.horarioMinimo, "Calor");
  // The run of blanks matters: PEAK-LOAD-TYPE has fewer before its equals sign, so only the system
  // block's line can match.
  EXPECT_NE(escribe(c).find("TYPE               = CONDITIONED\n"), std::string::npos);

  struct Caso {
    const char* codigo;
    const char* etiqueta;
  };
  for (const Caso& k : {Caso{"UNCONDITIONED", "No acondicionado"}, Caso{"UNHABITED", "No habitable"},
                        Caso{"CONDITIONED", "Acondicionado"}, Caso{"OTRO", "Ninguno"}}) {
    CondicionOperacion d("D");
    d.LeeBDLTemperaturas(*std::make_unique<LeerBDL>(bloqueDe(
        std::string("\"D\" = SYSTEM-CONDITIONS\n    TYPE = ") + k.codigo + "\n    ..\n", "SYSTEM-CONDITIONS", "D")));
    EXPECT_EQ(d.tipoEspacio, k.etiqueta) << k.codigo;
  }
}

TEST_F(CondicionOperacionTest, EscribirYLeerDevuelveLosMismosValores) {
  CondicionOperacion c("Aula");
  c.nombreV = "Aula visible";
  // The convective and radiant parts are rebuilt on reading from a sum and a share. For the
  // equipment 60 + 35 = 95 is written with 60 / 95 = 0.631579, and 60 and 35 have to come back
  // from them.
  const std::pair<const char*, const char*> valores[] = {
      {"Horario Ocupación", "Ocu"},          {"Descripción Ocupación", "Sentado"}, {"Valor Ocupación", "25"},
      {"Latente Ocupación", "40"},           {"Convectivo Ocupación", "30"},       {"Radiante Ocupación", "20"},
      {"Horario Iluminación", "Ilu"},        {"Tipo Iluminación", "Incandescente o hal\xf3gena"},
      {"Valor Iluminación", "1.5"},          {"Horario Equipo", "Equ"},            {"Descripción Equipo", "PC"},
      {"Valor Equipo", "2.5"},               {"Latente Equipo", "5"},              {"Convectivo Equipo", "60"},
      {"Radiante Equipo", "35"},             {"Peso Mobiliario", "20"},            {"Horario Infiltración", "Inf"},
      {"Caudal", "1.2"},                     {"Método Infiltración", "Sin Infiltraci\xf3n"},
      {"Fracción solar", "0.4"},             {"Horario máximo", "Max"},            {"Horario mínimo", "Min"},
      {"Horario funcionamiento", "Fun"},     {"Tipo espacio", "No acondicionado"}, {"Carga punta", "CONDITIONED-TI"},
      {"Temperatura verano", "28"},          {"Temperatura invierno", "12"},       {"Calefación", "3"},
      {"Refrigeración", "4"},                {"Nivel", "2"},
  };
  for (const auto& [clave, valor] : valores) c.PonPropiedad(clave, valor);
  // Set on the field itself, since this fraction has no entry in the table above; it is checked
  // separately at the end.
  c.mobiliario = 0.3f;
  const std::string texto = escribe(c);

  CondicionOperacion leida("Aula");
  // Each reader fills its own part of the same object, so both blocks have to be read before the
  // comparison.
  leida.LeeBDLOcupacion(*std::make_unique<LeerBDL>(bloqueDe(texto, "SPACE-CONDITIONS", "Aula")));
  leida.LeeBDLTemperaturas(*std::make_unique<LeerBDL>(bloqueDe(texto, "SYSTEM-CONDITIONS", "Aula")));
  // Logical values can only be cleared by reading; these are the ones of a new condition.
  EXPECT_TRUE(leida.persona && leida.kwIlu && leida.kwEqu && leida.caudal);
  EXPECT_EQ(leida.nombreV, "Aula visible");
  // Getter is compared with getter and not with the typed text, because the text getter formats in
  // its own way, as with the rounding of the occupancy.
  for (const auto& [clave, valor] : valores) {
    std::string a, b;
    c.DamePropiedad(clave, a);
    leida.DamePropiedad(clave, b);
    EXPECT_EQ(a, b) << clave;
  }
  EXPECT_EQ(leida.nivel, 2);
  EXPECT_FLOAT_EQ(leida.mobiliario, 0.3f);
  EXPECT_FLOAT_EQ(leida.splitIlu, 0.2f);
  // Writing the reread condition again also covers what has no key in the table, such as the order
  // of the lines and the fixed values.
  EXPECT_EQ(escribe(leida), texto);
}

TEST_F(CondicionOperacionTest, CompruebaMarcaLosHorariosUsados) {
  // Registration comes before the schedules are created below, as those are asked for by type.
  FabricaHorarios::Registra();
  bdHorariosAnuales* anuales = bdHorariosAnuales::DameInstancia(3);
  anuales->CreaHijoConNombre("Ocu", HorarioAnual::kTipo, false);
  anuales->CreaHijoConNombre("Calor", HorarioAnual::kTipo, false);
  CondicionOperacion c("C");
  c.PonPropiedad("Horario Ocupación", "Ocu");
  c.PonPropiedad("Horario mínimo", "Calor");
  // The literal text "(null)" counts as no schedule at all, just like a name never set. An empty
  // peak-load type is reported as well.
  c.PonPropiedad("Horario máximo", "(null)");
  c.PonPropiedad("Carga punta", "");
  c.Comprueba();
  EXPECT_TRUE(anuales->BuscaPorNombre("Ocu")->EsUtilizado());
  EXPECT_TRUE(anuales->BuscaPorNombre("Calor")->EsUtilizado());
  // Three schedules of the space, the peak-load type, the maximum and the operation.
  EXPECT_EQ(erroresLog().size(), 6u);
  // Gathered over the whole log, so the test does not depend on the order in which the errors are
  // written.
  bool conCarga = false, conMaximo = false;
  for (const std::string& e : erroresLog()) {
    conCarga |= e.find("C no tiene definido el tipo de carga punta.") != std::string::npos;
    conMaximo |= e.find("C no tiene definido el horario m\xe1ximo.") != std::string::npos;
  }
  EXPECT_TRUE(conCarga && conMaximo);
}

// With a known area, totals are written per square metre: 20 / 4 = 5 for each person, and 0.05 kW
// over 20 is 2.5 W for lighting and for equipment. EQUIP-SENSIBLE becomes a fraction of the
// equipment's total, 90 / (90 + 10) = 0.9.
TEST_F(CondicionOperacionTest, LineasDeUnEspacioDeAreaConocida) {
  CondicionOperacion c("C");
  c.PonPropiedad("Valor Ocupación", "4");
  c.PonPropiedad("Área", 20.0f);
  std::ostringstream s;
  c.EscribeBDLCondiciones(s, 0);
  const std::string t = s.str();
  // A match at position 0 shows that the text starts directly with the values, without a block
  // header.
  EXPECT_EQ(t.rfind("    TEMPERATURE        = 22.5\n    PEOPLE-SCHEDULE    = \"Ninguno\"\n", 0), 0u);
  for (const std::string& linea : std::vector<std::string>{
           "    AREA/PERSON   = " + n14("5") + "\n",
           "    LIGHTING-W/AREA        = (" + n14("2.5") + ")\n",
           "    EQUIP-SENSIBLE        = " + n14("0.9") + "\n",
           "    EQUIPMENT-W/AREA      = " + n14("2.5") + "\n",
           "$    INF-METHOD            = CRACK\n",
           "$    TYPE               = CONDITIONED\n",
           "$    HEAT-TEMP-SCH      = \"Ninguno\"\n",
           "$    SEASON-SCH         = \"SSHA\"\n",
       })
    EXPECT_NE(t.find(linea), std::string::npos) << linea;
  const std::string fin = "$    COOLING-PONDERATION = " + n14("1") + "\n";
  EXPECT_EQ(t.substr(t.size() - fin.size()), fin);

  // Area and occupancy are both 0 here, so no quotient can be formed: the area per person falls to
  // a fixed 0.093 and the powers per area to 0.
  c.PonPropiedad("Área", 0.0f);
  c.PonPropiedad("Valor Ocupación", "0");
  std::ostringstream s2;
  // With 1 as second argument the text ends in the short SEASON-SCH line, and the wide form of the
  // same key must not appear.
  c.EscribeBDLCondiciones(s2, 1);
  const std::string t2 = s2.str();
  EXPECT_NE(t2.find("    AREA/PERSON   = 0.093\n"), std::string::npos);
  EXPECT_NE(t2.find("    LIGHTING-W/AREA        = (0)\n"), std::string::npos);
  EXPECT_NE(t2.find("    EQUIPMENT-W/AREA      = 0\n"), std::string::npos);
  const std::string fin2 = "$    SEASON-SCH = \"SSHA\"\n";
  EXPECT_EQ(t2.substr(t2.size() - fin2.size()), fin2);
  EXPECT_EQ(t2.find("$    SEASON-SCH         ="), std::string::npos);
}
