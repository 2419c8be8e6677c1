#pragma once

namespace lavrix::registries {

// Registers the screens of the small code registries under their class names.
void registraCodigosPequenos();

} // namespace lavrix::registries
