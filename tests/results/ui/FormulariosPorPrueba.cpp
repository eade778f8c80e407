// The result forms are one each for the program's run; here every test gets them fresh,
// as it does in a process of its own, so that a window choice, a column width or a chart
// axis a test leaves behind is never the next test's starting state.
#include <gtest/gtest.h>

#include "results/ui/TforResEdificio.h"
#include "results/ui/TforResEspacio.h"
#include "results/ui/TforResEspacioTarvo.h"
#include "results/ui/TforResVentana.h"
#include "results/ui/TforResVentanaTarvo.h"

namespace {

struct LiberaFormularios : ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    LiberaForResVentanaTarvo();
    LiberaForResEspacioTarvo();
    LiberaForResVentana();
    LiberaForResEspacio();
    LiberaForResEdificio();
  }
};

const bool instalado = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new LiberaFormularios);
  return true;
}();

}  // namespace
