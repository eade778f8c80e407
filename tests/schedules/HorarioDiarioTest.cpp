/*
 * Checks a daily schedule of 24 hourly values as it moves between a text block, a one-line record,
 * string lists and database rows. The block tests get a LeerBDL from bloqueDe, pass it to LeeBDL
 * and then inspect the public fields together with their state flags. Fractions are percentages in
 * memory and 0 to 1 in blocks, so reading multiplies by 100 and writing divides by 100, while
 * temperatures pass unchanged. The failure tests fill the object with known values first, so that
 * a partly applied read would show.
 */
#include "schedules/HorarioDiario.h"

#include <sstream>

#include "EntornoHorarios.h"
#include "core/BaseDatosSQLite.h"

namespace {

class HorarioDiarioTest : public EntornoHorarios {
 protected:
  // Adds the header line and the ".." terminator around cuerpo, so a case supplies just its
  // keyword lines, each ending in a newline.
  std::unique_ptr<HorarioDiario> leeBloque(const std::string& cuerpo) {
    auto h = std::make_unique<HorarioDiario>("D");
    LeerBDL b = bloqueDe("\"D\" = DAY-SCHEDULE-PD\n" + cuerpo + "   ..\n", "DAY-SCHEDULE-PD", "D");
    h->LeeBDL(b);
    return h;
  }
};

// In the first case 0.5 becomes 50, &D repeats it for hour 3, and the closing 1 becomes 100 and
// runs on to hour 24. In the second, 1500 also acts as a repeat and yields 40 again, whereas 1000
// still counts as a value and is scaled to 100000.
TEST_F(HorarioDiarioTest, BlockValuesByType) {
  struct Caso {
    const char* cuerpo;
    std::vector<float> primeras;  // hours 1.. in order
    float resto;                  // every later hour
  };
  const Caso casos[] = {
      {"   TYPE = FRACTION\n   VALUES = ( 0, 0.5, &D, 1 )\n", {0, 50, 50, 100}, 100},
      {"   TYPE = FRACTION\n   VALUES = ( 0.2, 0.4, 1500, 1000 )\n", {20, 40, 40, 100000}, 100000},
      {"   TYPE = TEMPERATURE\n   VALUES = ( 18, 21.5 )\n", {18, 21.5f}, 21.5f},
      {"   TYPE = \"FRACTION\"\n   VALUES = ( 0.25 )\n", {25}, 25},
      // The Spanish word in a description is not a fraction: values as written.
      {"   TYPE = FRACCI\xD3N\n   VALUES = ( 0.25 )\n", {0.25f}, 0.25f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuerpo);
    auto h = leeBloque(c.cuerpo);
    // Hours beyond the listed ones expect resto, because the last value of a block fills the rest
    // of the day.
    for (size_t i = 0; i < 24; ++i)
      EXPECT_FLOAT_EQ(h->valores[i], i < c.primeras.size() ? c.primeras[i] : c.resto) << "hour " << i + 1;
    EXPECT_EQ(h->estadoValores, estadovalor::kLeido);
    EXPECT_EQ(h->estadoTipo, estadovalor::kLeido);
  }
}

// The fields are loaded with old data first, which separates what LeeBDL resets from what it
// leaves: the numbers survive, but their state falls back to default and the capacity list is
// emptied.
TEST_F(HorarioDiarioTest, BlockWithoutValuesKeepsThemAndReadsTypeAndIndex) {
  HorarioDiario h("D");
  h.valores.fill(7);
  h.estadoValores = estadovalor::kLeido;
  h.listaCapacidad = {"vieja"};
  LeerBDL b = bloqueDe("\"D\" = DAY-SCHEDULE-PD\n   TYPE = TEMPERATURE\n   INDEX = 4\n   ..\n", "DAY-SCHEDULE-PD",
                       "D");
  h.LeeBDL(b);
  EXPECT_EQ(h.estadoValores, estadovalor::kPorDefecto);
  EXPECT_FLOAT_EQ(h.valores[23], 7);
  EXPECT_EQ(h.tipo, "TEMPERATURE");
  EXPECT_EQ(h.indice, 4);
  EXPECT_EQ(h.estadoIndice, estadovalor::kLeido);
  EXPECT_TRUE(h.listaCapacidad.empty());
}

// A repeat marker needs a previous hour to copy, so one in first place raises ErrorHorario.
TEST_F(HorarioDiarioTest, BlockStartingWithRepeatMarkerThrows) {
  HorarioDiario h("D");
  LeerBDL b = bloqueDe("\"D\" = DAY-SCHEDULE-PD\n   TYPE = FRACTION\n   VALUES = ( &D, 1 )\n   ..\n",
                       "DAY-SCHEDULE-PD", "D");
  EXPECT_THROW(h.LeeBDL(b), LeerBDL::ErrorHorario);
}

TEST_F(HorarioDiarioTest, WritesBlockWithEnglishTypeWordAndFractions) {
  HorarioDiario h("Oficina");
  for (int i = 0; i < 24; ++i) h.valores[i] = i < 12 ? 50.0f : 100.0f;
  std::ostringstream s;
  h.EscribeBDL(s);
  std::string esperado = "Oficina = DAY-SCHEDULE-PD\n    TYPE  = FRACTION\n    VALUES = ( 0.500000";
  // The first number has no blank after it, while the later ones are each followed by one, so the
  // expected text cannot come from one uniform join.
  for (int i = 1; i < 24; ++i) esperado += i < 12 ? ", 0.500000 " : ", 1.000000 ";
  esperado += ")\n    ..\n";
  EXPECT_EQ(s.str(), esperado);
  std::ostringstream pd2;
  h.EscribePD2(pd2);
  EXPECT_EQ(pd2.str(), esperado);

  struct Caso {
    std::string tipo, palabra, primerValor;
  };
  // An empty type is written as ON/OFF and its values stay unscaled. Only the fraction type
  // divides: 21.5 becomes 0.215000.
  for (const Caso& c : {Caso{"TEMPERATURA", "TEMPERATURE", "21.500000"}, Caso{"", "ON/OFF", "21.500000"},
                        Caso{"FRACTION", "FRACTION", "0.215000"}, Caso{"TEMPERATURE", "TEMPERATURE", "21.500000"}}) {
    h.tipo = c.tipo;
    h.valores.fill(21.5f);
    std::ostringstream o;
    h.EscribeBDL(o);
    EXPECT_NE(o.str().find("    TYPE  = " + c.palabra + "\n"), std::string::npos) << c.tipo;
    EXPECT_NE(o.str().find("VALUES = ( " + c.primerValor + ", "), std::string::npos) << c.tipo;
  }
}

// Fields in a record are separated by blanks, so blanks inside a name or type are stored as byte
// 0xCD and turned back on reading. Without that, "Horario oficina" would be read as two fields.
TEST_F(HorarioDiarioTest, RecordKeepsBlanksAsMarkerAndReadsBack) {
  HorarioDiario h("Horario oficina");
  h.tipo = "MI TIPO";
  for (int i = 0; i < 24; ++i) h.valores[i] = static_cast<float>(i) + 0.5f;
  std::ostringstream s;
  h.EscribeFichero(s);
  const std::string linea = s.str();
  EXPECT_EQ(linea.rfind("Horario\xCDoficina MI\xCDTIPO 32768.000000 0.500000 1.500000 ", 0), 0u) << linea;
  // The tail is exactly 12 characters: a blank, the nine of 23.500000, a blank and the newline.
  EXPECT_EQ(linea.substr(linea.size() - 12), " 23.500000 \n");
  // The marker goes into the written text only; the object's own strings keep their blanks.
  EXPECT_EQ(h.nombre, "Horario oficina");
  EXPECT_EQ(h.tipo, "MI TIPO");

  HorarioDiario leido("otro");
  std::istringstream e(linea);
  leido.LeeFichero(e);
  EXPECT_FALSE(e.fail());
  EXPECT_EQ(leido.nombre, "Horario oficina");
  EXPECT_EQ(leido.tipo, "MI TIPO");
  EXPECT_EQ(leido.estado, 32768);
  EXPECT_EQ(leido.valores, h.valores);
}

// Three of the 24 values are present. The stream must fail and the name must stay "D", so nothing
// may be assigned until the whole record has been read.
TEST_F(HorarioDiarioTest, ShortRecordChangesNothingAndFails) {
  HorarioDiario h("D");
  h.valores.fill(3);
  std::istringstream e("Otro FRACCI\xD3N 0.000000 1 2 3\n");
  h.LeeFichero(e);
  EXPECT_TRUE(e.fail());
  EXPECT_EQ(h.nombre, "D");
  EXPECT_FLOAT_EQ(h.valores[0], 3);
}

// The state is written as a real number but held as an integer. 1e10 and -3e9 lie outside a 32-bit
// range, and 1e39 outside single precision too, so the record is refused before any field changes.
TEST_F(HorarioDiarioTest, RecordWhoseStateNoIntegerHoldsIsRefused) {
  for (const char* estado : {"1e10", "-3e9", "1e39", "-1e39"}) {
    HorarioDiario h("D");
    h.valores.fill(3);
    std::string registro = std::string("Otro FRACCI\xD3N ") + estado;
    for (int i = 0; i < 24; ++i) registro += " 1";
    std::istringstream e(registro + "\n");
    h.LeeFichero(e);
    EXPECT_TRUE(e.fail()) << estado;
    EXPECT_EQ(h.nombre, "D") << estado;
    EXPECT_FLOAT_EQ(h.valores[0], 3) << estado;
  }
}

TEST_F(HorarioDiarioTest, ListPropertiesAndType) {
  HorarioDiario h("D");
  h.valores.fill(0.5f);
  // The old entry shows that DameLista empties the list even for a property it does not know.
  ListaCadenas l = {"basura"};
  h.DameLista("Otra", l);
  EXPECT_TRUE(l.empty());
  ConfiguracionRegional::PonSeparadorDecimal(',');
  h.DameLista("Valores", l);
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(l[0], "0,5");

  // PonLista is all or nothing: the "x" at position 3 leaves hour 1 at 0.5 and sets conErrores,
  // and the same list with "1" there is accepted.
  ListaCadenas nuevos(24, "12,25");
  nuevos[3] = "x";
  h.PonLista("Valores", nuevos);  // one entry is no number: nothing changes
  EXPECT_FLOAT_EQ(h.valores[0], 0.5f);
  EXPECT_TRUE(h.conErrores);
  nuevos[3] = "1";
  h.PonLista("Valores", nuevos);
  EXPECT_FLOAT_EQ(h.valores[0], 12.25f);
  EXPECT_FLOAT_EQ(h.valores[3], 1.0f);

  h.PonPropiedad("Tipo", "TEMPERATURA");
  EXPECT_EQ(h.estadoTipo, estadovalor::kTecleado);
  std::string t;
  h.DamePropiedad("Tipo", t);
  EXPECT_EQ(t, "TEMPERATURA");
  // The unaccented word counts as the default type, so the state returns from typed to default.
  h.PonPropiedad("Tipo", "FRACCION");
  EXPECT_EQ(h.estadoTipo, estadovalor::kPorDefecto);
  EXPECT_EQ(h.DameTipo(), HorarioDiario::kTipo);
}

TEST_F(HorarioDiarioTest, DatabaseRowsAreBoundValues) {
  BaseDatosSQLite bd(dir_ + "proyecto.db");
  bd.ejecuta("CREATE TABLE HorarioDiario (id INTEGER PRIMARY KEY, Indice TEXT, tipoD TEXT, nombre TEXT, idPadre TEXT)");
  bd.ejecuta("CREATE TABLE HorarioDiarioCapacidad (id INTEGER PRIMARY KEY, idPadre INTEGER, lDiarios TEXT)");
  // The name holds both kinds of quote and a piece of SQL. It has to come back character for
  // character and leave the table in place, which works because values are bound and not pasted
  // into the statement.
  const std::string raro = "O'Brien\"); DROP TABLE HorarioDiario;--";
  HorarioDiario h(raro);
  h.indice = 3;
  h.listaCapacidad = {"a'b", "c"};
  const std::int64_t id = h.InsertaSQL(bd, 17);
  SentenciaSQLite s = bd.prepara("SELECT id, Indice, tipoD, nombre, idPadre FROM HorarioDiario");
  ASSERT_TRUE(s.paso());
  EXPECT_EQ(s.entero(0), id);
  EXPECT_EQ(s.texto(1), "3");
  EXPECT_EQ(s.texto(2), "FRACCI\xD3N");
  EXPECT_EQ(s.texto(3), raro);
  EXPECT_EQ(s.texto(4), "17");
  EXPECT_FALSE(s.paso());
  // The capacity rows carry the id that InsertaSQL returned, and ordering by id shows they were
  // inserted in list order.
  SentenciaSQLite c = bd.prepara("SELECT idPadre, lDiarios FROM HorarioDiarioCapacidad ORDER BY id");
  ASSERT_TRUE(c.paso());
  EXPECT_EQ(c.entero(0), id);
  EXPECT_EQ(c.texto(1), "a'b");
  ASSERT_TRUE(c.paso());
  EXPECT_EQ(c.texto(1), "c");
  EXPECT_FALSE(c.paso());
}

}  // namespace
