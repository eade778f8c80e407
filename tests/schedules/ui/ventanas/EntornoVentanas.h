#pragma once
// The schedule tests' scratch installation, plus library files written through the
// lists themselves and a way to answer a modal dialog once it is open.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "../../EntornoHorarios.h"
#include "core/Cambios.h"
#include "schedules/FabricaCondiciones.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioAnual.h"
#include "schedules/HorarioDiario.h"
#include "schedules/PalabrasHorario.h"

class EntornoVentanas : public EntornoHorarios {
 protected:
  void SetUp() override {
    EntornoHorarios::SetUp();
    Cambios::DameInstancia()->Inicializa();
    FabricaHorarios::Registra();
    FabricaCondiciones::Registra();
  }
  void TearDown() override {
    Cambios::Libera();
    EntornoHorarios::TearDown();
  }

  // HDiario.bin holding these profiles (name, type, one value for every hour).
  struct Diario {
    std::string nombre, tipo;
    float valor;
  };
  void escribeHDiario(const std::vector<Diario>& perfiles) {
    bdHorariosDiarios* l = bdHorariosDiarios::DameInstanciaUsuario();
    for (const Diario& p : perfiles) {
      auto* h = dynamic_cast<HorarioDiario*>(l->BuscaPorNombre(l->CreaHijoConNombre(p.nombre, HorarioDiario::kTipo, false)));
      h->tipo = p.tipo;
      for (int i = 0; i < 24; ++i) h->valores[size_t(i)] = p.valor + float(i);
    }
    ASSERT_TRUE(l->GuardaFichero());
    l->LiberaInstancia();
  }

  // HAnual.bin holding these annual schedules (name, type), each with value v on every
  // hour of slot 0.
  void escribeHAnual(const std::vector<std::pair<std::string, std::string>>& horarios, float v = 50) {
    bdHorariosAnuales* l = bdHorariosAnuales::DameInstanciaUsuario();
    for (const auto& [nombre, tipo] : horarios) {
      auto* h = dynamic_cast<HorarioAnual*>(l->BuscaPorNombre(l->CreaHijoConNombre(nombre, HorarioAnual::kTipo, false)));
      h->tipo = tipo;
      h->valores[0].fill(v);
    }
    ASSERT_TRUE(l->GuardaFichero());
    l->LiberaInstancia();
  }

  // The stored names of a library list read afresh from its file, in file order.
  ListaCadenas nombresHAnual() {
    bdHorariosAnuales* l = bdHorariosAnuales::DameInstanciaUsuario();
    l->CargaFicheroUsuario();
    ListaCadenas n = l->nombresFichero;
    return n;
  }

  // Runs accion on the modal dialog as soon as it is open (before exec returns).
  static void alAbrirModal(std::function<void(QWidget*)> accion) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, accion] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        t->stop();
        t->deleteLater();
        accion(w);
      }
    });
    t->start();
  }

  static bool cambiado() { return Cambios::DameInstancia()->DameIndicador("Cambios"); }
};
