#pragma once
// The party and co-litigant screens in the screen registry.
namespace lavrix::folders_quick {

void registraTelasPartes();

} // namespace lavrix::folders_quick
