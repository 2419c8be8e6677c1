#pragma once
// The data module's cached lookups over the registries' own code lists:
// legislation, keywords, demand types and the opinion-theme tree.
namespace lavrix::core {
class TDatam_Ger;
}

namespace lavrix::registries {

// Registers them with the module (at start, with datamGer()).
void registerRegistriesLookups(core::TDatam_Ger& dm);

} // namespace lavrix::registries
