#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/Idioma.h"
#include "libmanager/Pregunta.h"
#include "libmanager/Util.h"
#include "platform/Mensajes.h"

namespace {

using kalp::Util;

TEST(MensajesKalp, ProtectedLibraryAndMissingReferenceTexts) {
  Idioma::Libera();
  mensajes::SumideroGrabador s;
  Error::DameInstancia()->Muestra(64, "Estandar.bdc");
  Error::DameInstancia()->MuestraReferenciaInexistente(4, 16, "V1", "H9");
  ASSERT_EQ(s.mensajes.size(), 2u);
  EXPECT_EQ(s.mensajes[0].texto, "La librería Estandar.bdc es estándar.\nUna librería nueva se crea con \"Archivo > Nuevo\".\n");
  EXPECT_EQ(s.mensajes[0].titulo, "Información");
  EXPECT_EQ(s.mensajes[0].icono, mensajes::Icono::Informacion);
  EXPECT_EQ(s.mensajes[1].texto,
            "En el Ventana  - V1 se hace referencia a un Hueco - H9\n que NO EXISTE en la base de datos.\n ");
  EXPECT_EQ(s.mensajes[1].titulo, "Información");
}

TEST(MensajesKalp, PreguntaMapsFlagsAndAnswers) {
  mensajes::SumideroGrabador s;
  s.respuestas = {mensajes::Respuesta::Cancelar, mensajes::Respuesta::No, mensajes::Respuesta::Si,
                  mensajes::Respuesta::Ok};
  using E = kalp::Error;
  EXPECT_EQ(E::Pregunta("¿Guardar?", "Kalp", E::kSiNoCancelar + E::kIconoPregunta), E::kRespuestaCancelar);
  EXPECT_EQ(E::Pregunta("t", "c", E::kSiNo + E::kIconoAviso), E::kRespuestaNo);
  EXPECT_EQ(E::Pregunta("t", "c", E::kSiNo), E::kRespuestaSi);
  EXPECT_EQ(E::Pregunta("t", "c", E::kOk + E::kIconoError), E::kRespuestaOk);
  ASSERT_EQ(s.mensajes.size(), 4u);
  EXPECT_EQ(s.mensajes[0].texto, "¿Guardar?");
  EXPECT_EQ(s.mensajes[0].titulo, "Kalp");
  EXPECT_EQ(s.mensajes[0].botones, mensajes::Botones::SiNoCancelar);
  EXPECT_EQ(s.mensajes[0].icono, mensajes::Icono::Pregunta);
  EXPECT_EQ(s.mensajes[1].icono, mensajes::Icono::Aviso);
  EXPECT_EQ(s.mensajes[2].icono, mensajes::Icono::Ninguno);
  EXPECT_EQ(s.mensajes[3].botones, mensajes::Botones::Ok);
  EXPECT_EQ(s.mensajes[3].icono, mensajes::Icono::Error);
}

TEST(UtilKalp, RemovalIgnoresLetterCaseAndTakesOneLineEachTime) {
  struct Caso {
    ListaCadenas lista;
    const char* quitar;
    ListaCadenas queda;
  } casos[] = {
      {{"Ladrillo", "Mortero"}, "Yeso", {"Ladrillo", "Mortero"}},
      {{"Ladrillo", "Mortero", "ladrillo"}, "LADRILLO", {"Mortero", "ladrillo"}},
      {{"Área", "Vidrio"}, "área", {"Vidrio"}},
      {{}, "X", {}},
  };
  for (Caso& c : casos) {
    Util::QuitaDeLista(c.lista, c.quitar);
    EXPECT_EQ(c.lista, c.queda) << c.quitar;
  }
  ListaCadenas lista{"A", "b", "a", "C"};
  Util::QuitaStrings({"a", "B", "a", "Z"}, lista);
  EXPECT_EQ(lista, (ListaCadenas{"C"}));
  Util::QuitaStrings(lista, lista);
  EXPECT_TRUE(lista.empty());
}

TEST(UtilKalp, CopyAddAndEmpty) {
  ListaCadenas destino{"X"};
  Util::CopiaLista({}, destino);
  EXPECT_EQ(destino, (ListaCadenas{"X"}));
  Util::CopiaStrings({"B", "A"}, destino);
  Util::AnadeALista(destino, "x");
  EXPECT_EQ(destino, (ListaCadenas{"X", "B", "A", "x"}));
  Util::CopiaLista(destino, destino);
  EXPECT_EQ(destino.size(), 8u);
  Util::VaciaLista(destino);
  EXPECT_TRUE(destino.empty());
}

}  // namespace
