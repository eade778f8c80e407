/*
 * Reads the keys straight into public members that already hold their fallback, so an absent key
 * leaves the header's value in place. The keys are taken from the reader of the whole file, with
 * no object block selected first.
 */
#include "refgen/ValoresPorDefecto.h"

#include "refgen/LeerBDL.h"

namespace refgen {

ValoresPorDefecto::ValoresPorDefecto(const std::string& fichero) {
  const LeerBDL bdl(fichero);
  bdl.LeeEntero("MAX-DEN", maxDen);
  bdl.LeeEntero("MIN-NUM", minNum);
  bdl.LeeEntero("MAX-NUM", maxNum);
  bdl.LeeEntero("NINT-WF", nintWf);
  bdl.LeeReal("HCINT", hcInt);
  bdl.LeeReal("HRINT", hrInt);
  bdl.LeeReal("HCEXT", hcExt);
  bdl.LeeReal("HREXT", hrExt);
  bdl.LeeReal("ROCP", rocp);
  bdl.LeeReal("DELTAT", deltaT);
  bdl.LeeReal("FURN-CP", furnCp);
  bdl.LeeReal("ALTURA-FORJADO", alturaForjado);
  bdl.LeeEntero("PILARES-POR-ZONA", pilaresPorZona);
  bdl.LeeListaCadenas("NO-HABITABLES", noHabitables);
}

ValoresPorDefecto::~ValoresPorDefecto() = default;

}  // namespace refgen
