// Reading and verifying the kept results of the object and reference buildings.
#include "app/CargaResultados.h"

#include <filesystem>

#include "app/CodigosResultados.h"
#include "app/Subsistemas.h"
#include "core/Directorios.h"
#include "platform/BuscaFichero.h"
#include "results/ResultadosTarvo.h"

void CargaResultados::Crea() {
  t_.vista.reset();
  t_.resultados.reset();
  if (!p_.fabrica) return;
  t_.resultados = p_.fabrica->CreaResultadosTarvo();
  if (t_.resultados) t_.vista = p_.fabrica->CreaVistaResultadosTarvo(*t_.resultados);
}

bool CargaResultados::Existe(const std::string& nombre) const {
  return p_.directorios && !buscafichero::busca(p_.directorios->DameRutaResultadosProyecto(nombre + ".res")).empty();
}

bool CargaResultados::LeeRegistro(std::vector<std::string>& lista1, std::vector<std::string>& lista2) {
  AccesoVistaResultadosTarvo* vista = t_.vista.get();
  if (!vista) return false;
  // A missing log is said once: the loads of one calculation or open read it up to
  // three times, and the report refuses without it on its own.
  std::error_code ec;
  const bool hay = std::filesystem::exists(p_.registroMotor, ec);
  const bool avisa = !p_.callaRegistro && (hay || t_.registroAvisado != p_.registroMotor);
  t_.registroAvisado = hay ? std::string() : p_.registroMotor;
  return vista->LeeCumplimiento(p_.nombre, lista1, lista2, avisa);
}

CargaResultados::Carga CargaResultados::Ambos() {
  Crea();
  bool leidos = false;
  // The results are read without a view too; a view, when there is one, shows them.
  // Results whose stamp is not this project's as it is now are not there.
  if (t_.resultados && p_.propios && Existe(p_.objeto) && Existe(p_.referencia)) {
    std::vector<std::string> lista1, lista2;
    leidos = t_.resultados->LeeResultados(p_.objeto, p_.referencia, p_.nombre);
    if (AccesoVistaResultadosTarvo* vista = t_.vista.get()) {
      if (LeeRegistro(lista1, lista2)) {
        if (p_.regional)
          vista->RellenaTablaEspaciosB(lista1, lista2);
        else
          vista->RellenaTablaEspacios(lista1, lista2);
      } else if (p_.regional) {
        vista->OcultaGraficosEspacio();
      } else {
        vista->OcultaGraficos();
      }
    }
  }
  if (!leidos) return Carga::NoValidos;
  // Every results file that carries a code file is verified, in every edition; the other
  // editions' reads change nothing else.
  if (!Verificadas(p_.edicion)) return Carga::Leidos;
  return codigosresultados::ResultadosValidos(p_.objeto, p_.referencia) ? Carga::Verificados : Carga::NoValidos;
}

CargaResultados::Carga CargaResultados::Objeto() {
  Crea();
  if (!t_.resultados || !p_.propios || !Existe(p_.objeto)) return Carga::NoValidos;
  std::vector<std::string> lista1, lista2;
  const bool leidos = t_.resultados->LeeResultadosObjeto(p_.objeto, p_.nombre);
  if (t_.vista && LeeRegistro(lista1, lista2)) t_.vista->RellenaTablaEspacios(lista1, lista2);
  return leidos && codigosresultados::Verifica(p_.objeto, false) ? Carga::Verificados : Carga::NoValidos;
}

CargaResultados::Carga CargaResultados::Referencia() {
  if (!t_.resultados || !p_.propios || !Existe(p_.referencia)) return Carga::NoValidos;
  std::vector<std::string> lista1, lista2;
  const bool leidos = t_.resultados->LeeResultadosReferencia(p_.referencia, p_.nombre);
  if (t_.vista && LeeRegistro(lista1, lista2)) t_.vista->RellenaTablaEspacios(lista1, lista2);
  return leidos && codigosresultados::Verifica(p_.referencia, false) ? Carga::Verificados : Carga::NoValidos;
}
