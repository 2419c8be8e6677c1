#pragma once
// The cause-of-action panel and the classification panel on the objects
// tab: they go above the object fields, narrow the tab's own object,
// decision, type, court and reason pickers, feed the tab's selection list
// from the linked-objects dialog and follow the folder (code and cost
// sector) each time the tab's objects are read.
namespace lavrix::folders {

class AbaObjetos;
class ContextoPasta;

void InstalaPaineisObjeto(AbaObjetos& aba, ContextoPasta& tela);

} // namespace lavrix::folders
