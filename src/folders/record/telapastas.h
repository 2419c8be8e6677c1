#pragma once
// What the folder record's rules read of the folder screen: the mandatory
// marks, the list of the last inserted folders, the no-number mark of the
// insert button, whether the search page shows and whether a lawsuit row is
// in edit. What the rules ask the screen to do are signals of the record
// (Tpastas). The folder screen implements it; without a screen (services
// that save folders, tests) every member keeps its default: nothing is
// marked mandatory and nothing is shown.
#include <QString>

namespace lavrix::folders {

// The free-text other-party memo as a save check leaves it.
enum class MemoOutraParte { Desabilitado, SomenteLeitura, Editavel };

class TelaPastas {
public:
    virtual ~TelaPastas() = default;

    using MemoOutraParte = folders::MemoOutraParte;

    // The mandatory (green) controls bound to the folder: false when one is
    // empty, after the mandatory-field message.
    virtual bool camposObrigatoriosPreenchidos() { return true; }

    // "Exibir as últimas pastas inseridas" and its read-only list of quoted
    // folder codes.
    virtual bool exibeUltimasInseridas() const { return false; }
    virtual QString ultimasInseridas() const { return {}; }

    // The no-number mark the insert button sets when no folder key was shown.
    virtual bool marcaSemNumero() const { return false; }

    // Whether the search page is showing.
    virtual bool pesquisaVisivel() const { return true; }

    // Whether the lawsuit tab has a row in edit or insert.
    virtual bool distribuicaoEmEdicao() const { return false; }
};

} // namespace lavrix::folders
