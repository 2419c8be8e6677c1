#pragma once
// The search of the payments screen: the filters of its search tab and the
// logged user turned into the list's statement over Rirod_ContPrBx (joined
// to its record) and the totals' statement over the same conditions, every
// typed value bound, and the two header lines of the printed list.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::payables {

enum class TipoPesquisaBaixa { Todos, Receber, Pagar };         // CrBox
enum class DataPesquisaBaixa { Competencia, Pagamento, Conciliacao }; // RadioGroup1
enum class TriploBaixa { Todas, Sim, Nao };                      // RateioBox, rdgGED
enum class ConciliacaoBaixa { NaoUsar, Conciliadas, NaoConciliadas }; // RadioGroup2
enum class OrdemBaixa { NumeroDocumento, Cliente, DocOrigem, NumeroNF, Valor, Data }; // indiceB

struct FiltroBaixas {
    QString cliente;          // Edit3: begins with
    QString excluiFornecedor; // Edit6
    TipoPesquisaBaixa tipo = TipoPesquisaBaixa::Todos;
    QString tipoDoc;          // ProcDoc
    QString tipoLan;          // Edit9
    QString numDoc;           // proc (already without quotes: LimpaAspas)
    QString banco;            // EditRep
    QString numDocOr;         // Edit4
    QString tipoDocOr;        // Edit5
    QString notaFiscal;       // Editraz
    QString representante;    // Edit1
    QString excluiRepresentante; // Edit2
    QString observacao;       // edtObservacao: contains
    QString setor;            // Edt_Setor_Pesquisa
    QString valor;            // EditValor as typed
    QString unidade;          // DblUnidade's code
    bool semUnidade = false;  // chkUnidade
    TriploBaixa rateadas = TriploBaixa::Todas;
    bool usarDatas = false;   // udata
    DataPesquisaBaixa dataUsada = DataPesquisaBaixa::Competencia;
    QDate inicio, fim;
    ConciliacaoBaixa conciliacao = ConciliacaoBaixa::NaoUsar;
    TriploBaixa comGed = TriploBaixa::Todas;
    QString pasta;            // edtPastaPesq
    QString grupoEconomico;   // dblGrupoEconomico
    int grupoFinanceiro = 0;  // dblGrupoFinanceiro; 0: none
    OrdemBaixa ordem = OrdemBaixa::NumeroDocumento;
    std::optional<int> bIdent; // the reconciliation's one payment
};

struct AmbientePesquisaBaixas {
    QString usuario;                // the blocked entry types of this user
    bool importacaoWendal = false;  // UtilizaImportacaoWendal: "Pasta" is Codigo_Comp
    db::Engine motor = db::Engine::SQLite;
};

struct ConsultaBaixas {
    QString sql;
    db::Params params;
};

// The document-number box without double and single quotes.
QString LimpaAspas(const QString& texto);

// "Valor": a number above -1, to four decimals; nothing otherwise.
std::optional<Currency> ValorFiltroBaixa(const QString& texto);

// The list: the payment's columns, its record's dates and number, the
// names the grid shows (Clifor, the lookups, Rateado).
ConsultaBaixas MontaPesquisaBaixas(const FiltroBaixas& f, const AmbientePesquisaBaixas& a);
// Sums of Valor to two decimals, of the receipts ("Recebido") and of the
// payments ("Pago") apart, and the count ("Contas") over the list's own
// conditions.
ConsultaBaixas MontaTotaisBaixas(const FiltroBaixas& f, const AmbientePesquisaBaixas& a);

// The names the printed header shows for the chosen options.
QString NomeDataPesquisaBaixa(DataPesquisaBaixa d);
QString NomeTipoPesquisaBaixa(TipoPesquisaBaixa t);

// The two header lines of "Listagem de Baixas"; razaoCliente is the client
// filter's name when that code exists.
QStringList CabecalhoListagemBaixas(const FiltroBaixas& f, const QString& razaoCliente);

} // namespace lavrix::payables
