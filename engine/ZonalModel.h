#pragma once
// The zonal (cell) air model of one space, built on the space's domain. The model's
// mesh, balances and solver are not part of this engine yet: the zone air node creates
// and owns it, and its zonal method stops the run before asking it for anything.
namespace motor {

class Domain;

class ZonalModel {
 public:
  explicit ZonalModel(Domain* dominio) : dominio(dominio) {}
  virtual ~ZonalModel() = default;

  ZonalModel(const ZonalModel&) = delete;
  ZonalModel& operator=(const ZonalModel&) = delete;

  Domain* dominio;  // not owned
};

}  // namespace motor
