#pragma once
// Registers the document screens by name: the document screen
// "TFrm_gedmain" (ui_common::TelaGed and TelaGedBusca, one window at a time
// through the shared openers) and the tag registry "TForm_GedMetaCad", and
// installs the store and its fetch as ui_common::DocumentStore and
// ui_common::DocumentFetch.
namespace lavrix::documents {

void registerDocuments();

} // namespace lavrix::documents
