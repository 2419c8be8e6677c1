#pragma once

namespace lavrix::publications {

// Registers the publication screens (the import screen "TForm_Zudidavev").
void registerPublications();

} // namespace lavrix::publications
