#pragma once
// The shell's administration screens reached from the menu: the automatic
// e-mail accounts, the named-parameter editor and the strategic-lawsuit
// notices.
namespace lavrix::shell {

void registerConfigScreens();

} // namespace lavrix::shell
