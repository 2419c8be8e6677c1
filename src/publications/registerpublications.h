#pragma once

namespace lavrix::publications {

// Registers the publication screens (the import screen "TForm_Zudidavev")
// and installs the providers' receipt confirmations into the store.
void registerPublications();
// The confirmations alone (the store's hooks; tests install them too).
void instalaConfirmacoesProvedores();

} // namespace lavrix::publications
