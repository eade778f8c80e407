#include "app/MemoriaCalculo.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "FicherosPrueba.h"

namespace {

// The example's engine input: 7 spaces; 34 walls, roofs and floors and 15 windows.
TEST(MemoriaCalculo, CountsTheSpacesAndElementsOfAnEngineInput) {
  const std::string texto = prueba::lee(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/NewBDL.inp");
  ASSERT_FALSE(texto.empty());
  const memoriacalculo::Estimacion e = memoriacalculo::estima(texto);
  EXPECT_EQ(e.espacios, 7);
  EXPECT_EQ(e.elementos, 49);
  // Measured: the engine's peak on it is 43 MiB, and under a GiB at 300 spaces.
  EXPECT_GE(e.necesaria, 40u << 20);
  EXPECT_LE(e.necesaria, 64u << 20);

  EXPECT_EQ(memoriacalculo::aviso(e, 0), "") << "unknown memory refuses nothing";
  EXPECT_EQ(memoriacalculo::aviso(e, e.necesaria), "");
  EXPECT_EQ(memoriacalculo::aviso(e, 30u << 20),
            "El edificio es demasiado grande para calcularlo con la memoria de este equipo: sus 7 espacios y 49 "
            "cerramientos y huecos necesitan unos " +
                std::to_string((e.necesaria + (1u << 20) - 1) >> 20) + " MiB y hay 30 MiB disponibles.");
}

// What a child may take is bounded by the limits it inherits.
TEST(MemoriaCalculo, AvailableMemoryKeepsWithinTheProcessLimits) {
  EXPECT_GT(memoriacalculo::disponible(), 0u);
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    rlimit l{};
    getrlimit(RLIMIT_AS, &l);
    l.rlim_cur = rlim_t(3) << 30;
    if (setrlimit(RLIMIT_AS, &l) != 0) _exit(2);
    _exit(memoriacalculo::disponible() <= (std::uint64_t(3) << 30) ? 0 : 1);
  }
  int estado = 0;
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
}

}  // namespace
