#pragma once
// Registers the case utilities' screens: the client swap and the lawyer
// swap in folders, the physical archive control, the client's movement
// file, the contact book and the e-mail marketing addresses.
namespace lavrix::case_utilities {
void registerCaseUtilities();
}
