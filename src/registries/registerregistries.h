#pragma once

namespace lavrix::registries {

// Registers the registries subsystem at start: the rename services of its
// registries under their procedure names, its data-module lookups and the
// screens of the code registries, the configuration and notice windows,
// the client restriction pop-up and the deadline reminder.
void registerRegistries();

} // namespace lavrix::registries
