#pragma once
// Registers the case utilities' screens: the client swap and the lawyer
// swap in folders, the physical archive control and the client's movement
// file.
namespace lavrix::case_utilities {
void registerCaseUtilities();
}
