#pragma once
// What the folder record's rules read from the folder screen and ask it to
// do: the mandatory marks, the list of the last inserted folders, the
// no-number mark of the insert button, the search criterion and the focus
// moves that follow a refusal (the record count and the workflow actions
// are signals of the record). The folder screen implements it; without a
// screen (services that save folders, tests) every member keeps its default:
// nothing is marked mandatory and nothing is shown.
#include <QString>

namespace lavrix::folders {

class TelaPastas {
public:
    virtual ~TelaPastas() = default;

    // The mandatory (green) controls bound to the folder: false when one is
    // empty, after the mandatory-field message.
    virtual bool camposObrigatoriosPreenchidos() { return true; }
    // The lawsuit header panel's mandatory fields exempted while a new folder
    // is checked, and painted green again.
    virtual void destacaObrigatoriosPainel() {}
    virtual void restauraObrigatoriosPainel() {}

    // "Exibir as últimas pastas inseridas" and its read-only list of quoted
    // folder codes.
    virtual bool exibeUltimasInseridas() const { return false; }
    virtual QString ultimasInseridas() const { return {}; }
    virtual void defineUltimasInseridas(const QString& lista) { (void)lista; }

    // The no-number mark the insert button sets when no folder key was shown.
    virtual bool marcaSemNumero() const { return false; }
    virtual void limpaMarcaSemNumero() {}

    // The folder search: the criterion "Número da pasta (exato)", whether the
    // search page is showing, the detailed search and the search itself.
    virtual void defineNumeroPastaExato(const QString& codigo) { (void)codigo; }
    virtual bool pesquisaVisivel() const { return true; }
    virtual void pesquisaDetalhada() {}
    virtual void PesquisaPastas() {}

    // The folder tab to the front, the focus on the client edit when asked.
    virtual void mostraAbaPasta(bool focaCliente) { (void)focaCliente; }
    // The coded other party: its controls shown, the folder and other-party
    // tabs to the front and the focus on its code edit.
    virtual void mostraCodigoOutraParte() {}
    // The free-text other-party memo.
    enum class MemoOutraParte { Desabilitado, SomenteLeitura, Editavel };
    virtual void ajustaMemoOutraParte(MemoOutraParte estado) { (void)estado; }
    // The save button of a new folder whose key is taken: the folder tab to
    // the front and "&Numerar" pressed.
    virtual void numeraPasta() {}

    // Whether the lawsuit tab has a row in edit or insert.
    virtual bool distribuicaoEmEdicao() const { return false; }
};

} // namespace lavrix::folders
