/*
 * Checks message texts, captions and icons by recording each box in a sink and looking at the last
 * one. The language kept by Idioma selects the table that Error reads, so the tests change it
 * halfway and repeat the calls. The last two tests write their own folders: one for the
 * calculation log, whose text ends up in a box, and one for a generated description, used to turn
 * line numbers into element names.
 */
#include "core/Error.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;
using mensajes::Icono;

namespace {

// Error and Idioma are shared by the whole process, so both are released before and after each
// test; otherwise a language set in one test would reach the next. The sink is a member, so every
// test starts with an empty record.
class MessageCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Error::Libera();
    Idioma::Libera();
  }
  void TearDown() override {
    Error::Libera();
    Idioma::Libera();
  }
  void idioma(unsigned char c) { Idioma::DameInstancia()->PonIdioma(c); }
  // Needs at least one recorded message, since back() on an empty vector is undefined. The
  // reference may dangle once another message is recorded, so it is read at once.
  const mensajes::Mensaje& ultimo() { return sumidero_.mensajes.back(); }
  Error* error() { return Error::DameInstancia(); }
  mensajes::SumideroGrabador sumidero_;
};

// "P%s%n" must come out unchanged: the argument is inserted as plain text and never used as a
// format. Message 18 has no place for an argument and drops it. A number without Spanish text
// still yields a box, with empty text and caption and no icon.
TEST_F(MessageCatalogueTest, NumberedMessagesCarryTheirCaptionAndIcon) {
  struct Caso {
    int numero;
    std::string texto, esperado, titulo;
    Icono icono;
  } casos[] = {
      {0, "obra.cte", "No se puede abrir el fichero: obra.cte.\n", "Información", Icono::Informacion},
      {6, "", "Antes de mostrar los resultados hay q calcular.\n", "Error de omisión", Icono::Informacion},
      {17, "", "El valor que introdujo no es válido para este campo.\n", "Error", Icono::Informacion},
      {18, "ignorado", "El polígono es incorrecto.\nAlgún lado del polígono se cruza con otro.\n", "Información",
       Icono::Aviso},
      {8, "P%s%n", "El Polígono \"P%s%n\" que está utilizando aun no ha sido definido.\n", "Información",
       Icono::Informacion},
      {54, "", "Ha ocurrido un error inesperado.\n", "Error", Icono::Error},
      {65, "Nombre", "Rellene los datos siguientes:\n Nombre.\n", "Información", Icono::Informacion},
      {20, "x", "", "", Icono::Ninguno},   // no text in either language
      {45, "x", "", "", Icono::Ninguno},   // English only
      {300, "x", "", "", Icono::Ninguno},  // outside the catalogue
  };
  for (const auto& c : casos) {
    error()->Muestra(c.numero, c.texto);
    ASSERT_FALSE(sumidero_.mensajes.empty());
    EXPECT_EQ(ultimo().texto, c.esperado) << c.numero;
    EXPECT_EQ(ultimo().titulo, c.titulo) << c.numero;
    EXPECT_EQ(ultimo().icono, c.icono) << c.numero;
    EXPECT_EQ(ultimo().botones, mensajes::Botones::Ok);
  }
}

TEST_F(MessageCatalogueTest, LanguageSelectsTheTable) {
  idioma(1);
  error()->Muestra(0, "a.bdc");
  EXPECT_EQ(ultimo().texto, "It was impossible to open the file: a.bdc.\n");
  EXPECT_EQ(ultimo().titulo, "Information");
  error()->Muestra(6);
  EXPECT_EQ(ultimo().titulo, "Omission error");
  error()->Muestra(62);  // Spanish only
  EXPECT_EQ(ultimo().texto, "");
  EXPECT_EQ(ultimo().icono, Icono::Ninguno);

  // Code 2 shares the Spanish message texts; its own wording shows up in the kind words.
  idioma(2);
  error()->Muestra(1, "x");
  EXPECT_EQ(ultimo().texto, "El fichero x está corrupto.\n");

  idioma(3);
  // The count is compared because ultimo() would still return the box from the previous call.
  size_t antes = sumidero_.mensajes.size();
  error()->Muestra(1, "x");
  EXPECT_EQ(sumidero_.mensajes.size(), antes);  // nothing for another code
}

// The trailing blank in words such as "Polígono " belongs to the table entry and carries over into
// the messages built from it. A kind with no word in the current language gives an empty string:
// 16 is "Hueco" in Spanish and empty in English.
TEST_F(MessageCatalogueTest, KindWords) {
  EXPECT_EQ(error()->NombreTipoObjeto(1), "Planta");
  EXPECT_EQ(error()->NombreTipoObjeto(16), "Hueco");
  EXPECT_EQ(error()->NombreTipoObjeto(9), "Polígono ");
  EXPECT_EQ(error()->NombreTipoObjeto(36), "");
  idioma(2);
  EXPECT_EQ(error()->NombreTipoObjeto(1), "Piso");
  EXPECT_EQ(error()->NombreTipoObjeto(16), "Vano");
  idioma(1);
  EXPECT_EQ(error()->NombreTipoObjeto(1), "Floor ");
  EXPECT_EQ(error()->NombreTipoObjeto(16), "");
  EXPECT_EQ(error()->NombreTipoObjeto(2), "Zone ");
  idioma(4);
  EXPECT_EQ(error()->NombreTipoObjeto(2), "");
}

TEST_F(MessageCatalogueTest, ElementMessages) {
  // Kind 7 has no word, so "En el " and " - M1" meet with two blanks between them. Kind 13 gives
  // "Material ", whose own blank is followed by the one before the dash.
  error()->MuestraReferenciaInexistente(7, 13, "M1", "Ladrillo");
  EXPECT_EQ(ultimo().texto, "En el  - M1 se hace referencia a un Material  - Ladrillo\n que NO EXISTE en la base de datos.\n ");
  EXPECT_EQ(ultimo().titulo, "Información");
  EXPECT_EQ(ultimo().icono, Icono::Informacion);

  error()->MuestraNombreRepetido(2, "Sala%s");
  EXPECT_EQ(ultimo().texto, "El nombre Sala%s está siendo utilizado por otro/a Espacio .\n");

  error()->MuestraEnElemento(4, "V1", "sin marco");
  EXPECT_EQ(ultimo().texto, "En el Ventana  - V1 : sin marco\n ");

  idioma(1);
  error()->MuestraNombreRepetido(2, "S");
  EXPECT_EQ(ultimo().texto, "The name S is being used by another Zone .\n");
  EXPECT_EQ(ultimo().titulo, "Information");

  idioma(5);
  size_t antes = sumidero_.mensajes.size();
  error()->MuestraEnElemento(4, "V1", "x");
  // Unlike Muestra, which records nothing for an unknown language, the element messages add an
  // empty box. It is an ASSERT because the next lines read that box.
  ASSERT_EQ(sumidero_.mensajes.size(), antes + 1);  // a box even so, empty
  EXPECT_EQ(ultimo().texto, "");
  EXPECT_EQ(ultimo().titulo, "");

  // The language is still 5 here: a text handed over whole does not depend on any table.
  error()->MuestraMensaje("texto", "titulo");
  EXPECT_EQ(ultimo().texto, "texto");
  EXPECT_EQ(ultimo().icono, Icono::Ninguno);
}

TEST_F(MessageCatalogueTest, EngineErrorLog) {
  const std::string dir = std::string(SUITE_TEST_WORK) + "/error-log/";
  fs::remove_all(dir);
  fs::create_directories(dir + "tmp");
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir + "config.ini", "TMP = \"tmp\\\"\r\n"));
  // Setting the program folder also changes the current directory, so the old one is kept to be
  // restored at the end.
  const fs::path cwd = fs::current_path();
  // The instance is dropped first so that the next DameInstancia reads the config.ini just
  // written, whose TMP entry places the log in tmp/.
  Directorios::Libera();
  Directorios::PonDirectorioPrograma(dir);
  const std::string log = Directorios::DameInstancia()->DameRutaTemporal("Error.log");

  error()->MuestraErrorCalculo();  // no log
  EXPECT_EQ(ultimo().texto, "Ha ocurrido un error inesperado.\n");

  // An empty log, or this one that begins with a blank, falls back to the general message. In the
  // third, byte F3 is read as Latin-1 "ó", CRLF becomes a plain line feed, and everything from
  // byte FF on is left out.
  struct Caso {
    std::string contenido, texto, titulo;
  } casos[] = {
      {"", "Ha ocurrido un error inesperado.\n", "Error"},
      {" Error en la zona\r\n", "Ha ocurrido un error inesperado.\n", "Error"},
      {"Fallo en \"P\xf3rtico\"\r\nlinea 2\r\n\xff resto", "Fallo en \"Pórtico\"\nlinea 2\n", "Error de cálculo"},
  };
  for (const auto& c : casos) {
    ASSERT_TRUE(ficheros::escribeFicheroAtomico(log, c.contenido));
    error()->MuestraErrorCalculo();
    EXPECT_EQ(ultimo().texto, c.texto);
    EXPECT_EQ(ultimo().titulo, c.titulo);
    EXPECT_EQ(ultimo().icono, Icono::Error);
  }
  // The fixture does not release Directorios, so the test puts the folder and the current
  // directory back itself.
  Directorios::Libera();
  Directorios::PonDirectorioPrograma("");
  fs::current_path(cwd);
}

// A place in a generated description becomes the project element its line belongs to;
// a message that names that element already loses the place; other files stay.
TEST_F(MessageCatalogueTest, EngineErrorNamesTheElementNotTheGeneratedLine) {
  const std::string dir = std::string(SUITE_TEST_WORK) + "/error-lugar/";
  fs::remove_all(dir);
  fs::create_directories(dir + "datos");
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir + "datos/NewBDL.inp",
                                              "$ cabecera\r\n\"P01_E01\" = SPACE\r\n   AREA = 32\r\n"
                                              "\"P01_E01_MS\" = EXTERIOR-WALL\r\n   HEIGHT = 3\r\n"
                                              "\"Ventana ancha\" = WINDOW\r\n   WIDTH = 40\r\n"));
  // Directorios is not pointed at this folder, so the description is found through the path inside
  // the message.
  const std::string ruta = dir + "datos/NewBDL.inp";
  struct Caso {
    std::string mensaje, esperado;
  } casos[] = {
      {"Las ventanas del muro \"P01_E01_MS\" (" + ruta + ", línea 5) ocupan 60 m2",
       "Las ventanas del muro \"P01_E01_MS\" ocupan 60 m2"},
      {"Valor fuera de rango (" + ruta + ", línea 7)",
       "Valor fuera de rango (elemento \"Ventana ancha\" (WINDOW))"},
      {"Falta un valor en " + ruta + ", línea 3", "Falta un valor en elemento \"P01_E01\" (SPACE)"},
      {"Sin elemento (" + ruta + ", línea 1)", "Sin elemento (" + ruta + ", línea 1)"},
      {"Clima malo (" + dir + "meteo/zonaD3.bin, línea 4)", "Clima malo (" + dir + "meteo/zonaD3.bin, línea 4)"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Error::SinLineasGeneradas(c.mensaje), c.esperado) << c.mensaje;
}

}  // namespace
