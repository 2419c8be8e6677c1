#pragma once

namespace lavrix::registries {

// Registers the registries subsystem at start: the rename services of its
// registries under their procedure names and its data-module lookups.
void registerRegistries();

} // namespace lavrix::registries
