#pragma once
// The months as the results windows, charts and reports label them.
namespace meses {

inline constexpr const char* kAbreviados[12] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                                "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

}  // namespace meses
