#pragma once
// The decisions of the expense payment screen without a window: the search
// filters and their validation, the same-currency check of the selected
// rows, the values the payment data dialog starts with, and the per-machine
// choice of the printed value.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::expenses {

enum class OrdemListagemDebites { Numero, Advogado, Cliente, Data };

// The search tab as typed and chosen. Texts are as typed (empty: no filter);
// the lawyer, expense types, unit, currency and service lawyer are codes
// chosen from lists (empty: none chosen).
struct FiltroPagamentoDebites {
    bool glosa = false;         // "Glosar debite": paid expenses instead of unpaid
    bool transferencia = false; // "Utiliza transferência entre contas"
    QString numero;
    QString advogado;
    QString cliente;
    QString setor;
    QString tipoDeb;
    QString tipoDebDiferente;
    QString moeda;
    QString advServ;
    bool usarDatas = false;
    QString inicio; // typed dates, dd/mm/yyyy
    QString fim;
    QString unidade;
    std::optional<int> status; // nullopt: "Todos"
    OrdemListagemDebites ordem = OrdemListagemDebites::Cliente;
};

enum class RecusaPesquisaDebites { Nenhuma, SemAdvogado, SemCliente, DataInvalida };

// Whether the search may run: with the transfer box the lawyer and the
// client are required; with "Usar Datas" both dates must be valid dates
// (old ones allowed).
RecusaPesquisaDebites ValidaPesquisaDebites(const FiltroPagamentoDebites& f);
// The message of a refusal; empty for Nenhuma.
QString MensagemRecusaPesquisaDebites(RecusaPesquisaDebites recusa);

// One selected grid row as the payment dialog reads it.
struct DebiteSelecionado {
    int numero = 0;
    QString moeda;
    QString unidade;
};

// verificaMoeda without the parameter MultiplasMoedas: the reference is the
// first non-empty currency met in selection order; a later row in another
// currency fails (rows without currency before the reference do not count;
// an empty currency after it differs). An empty selection passes here: the
// screen refuses it before.
bool MesmaMoedaDebites(const QList<DebiteSelecionado>& selecionados);

enum class OperacaoPagamentoDebites { GerarCPR, GerarBaixas, EstornarSaldo };

// The current row of the listing and the "Data" the tab "Dados" shows.
struct DebiteCorrente {
    int numero = 0;
    QString cliente;
    QString advogado;
    QString unidade;
    QDate dataDados;
};

// The settings row's fixed payment entry.
struct PagamentoFixoDebites {
    bool fixaPagDeb = false;
    QString lanPagDeb;
};

// What an installation changes in the dialog's pre-fill.
struct AjustePagamentoDebites {
    bool clienteNasBaixas = false; // "Gerar Baixas" also takes the expense's client
    bool preenchimentoPirk = false; // client, today and no expense observation, last
};
AjustePagamentoDebites AjustePagamentoDoPerfil(const QString& perfil);

// The one value the payment data dialog starts from: its mode, its
// pre-filled fields (nullopt: left as the dialog has them), the selected
// rows in selection order, the client filter and the transfer box.
struct InicioDadosDebite {
    OperacaoPagamentoDebites operacao = OperacaoPagamentoDebites::GerarCPR;
    bool modoCPR = false; // prcDefineDados: payable/receivable mode
    bool glosa = false;   // prcDefineDados: glosa
    std::optional<QString> fornecedorCliente;
    std::optional<QDate> data;
    std::optional<QString> tipoLancamento;
    std::optional<QString> numeroDocumento;
    std::optional<QString> unidade;
    std::optional<bool> usarCentrosOriginais;
    std::optional<bool> usarObservacao;
    QList<DebiteSelecionado> selecionados;
    QString clienteFiltro;
    bool transferencia = false;
};

// The pre-fill in its order: the client (or today for "Gerar Baixas"), the
// fixed entry for fewer than two rows, the Pirk fields, the mode.
InicioDadosDebite PreencheDadosDebite(OperacaoPagamentoDebites operacao, const DebiteCorrente& atual,
                                      const QList<DebiteSelecionado>& selecionados, const PagamentoFixoDebites& fixo,
                                      const AjustePagamentoDebites& ajuste, const QDate& hoje);

// The tab "Dados" outside editing: enabled for the expense's own user or
// the holder of the data access, never for an expense in billing (status 1).
bool DadosDebiteLiberados(bool acessoDados, const QString& usuarioDebite, const QString& usuarioLogado, int status);

// "Apresentar o valor do advogado" as the per-machine file keeps it: any
// non-zero number or "True" is ticked, anything else unticked.
bool LeValorAdvogado(const QString& guardado);
QString GravaValorAdvogado(bool marcado);

} // namespace lavrix::expenses
