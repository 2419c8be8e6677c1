#pragma once
// Registers the vehicle workshop's screens: the makers, models, vehicles
// and service types registries and the budget screen.
namespace lavrix::workshop {
void registerWorkshop();
}
