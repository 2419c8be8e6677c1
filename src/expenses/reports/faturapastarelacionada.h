#pragma once
// The related-folder invoice (per account, principal folder, folder and
// process) and the Merrow installation's summary per expense type, process
// and date: each a function of one value built from the screen's state.
#include "expenses/data/pastasrelacionadasdados.h"
#include "expenses/reports/layoutfaturadeb.h"
#include "expenses/reports/layoutsdespesadeb.h"
#include "expenses/rules/ordenapastasrelacionadas.h"

#include "platform/report/bandedreport.h"
#include "platform/report/datasource.h"

#include <QHash>
#include <memory>
#include <vector>

namespace lavrix::expenses {

// The three description options of the related-folder invoice.
struct OpcoesDescricaoRelDeb {
    bool outraParte = false;   // "Exibir nome da Outra Parte"
    bool distribuicao = false; // "Exibir dados da Distribuição Atual"
    bool objeto = false;       // "Exibir descrição do 1º Objeto cadastrado"
};

// The first of NumPrc4 to NumPrc1 with a value (an empty one counts), else
// "Não informado".
QString ProcessoRelacionadoDeb(const PastaRelacionadaDeb* p);
// DescricaoCompleta: the parts the options ask for, joined by ", ".
QString DescricaoCompletaDeb(const PastaRelacionadaDeb* p, const OpcoesDescricaoRelDeb& o);

struct FaturaRelacionadaDeb {
    FaturaDebImpressa fatura;        // header, footer, discount, period, expenses
    std::vector<OrdemPastaDeb> ordem;
    QHash<QString, PastaRelacionadaDeb> pastas;
    OpcoesDescricaoRelDeb opcoes;
    bool usarDatas = false;
    bool observacao = false;         // Norvik, Tessar: "Observação:" with the folder's notes
    QHash<int, Currency> convertidos; // ValorT in the screen's currency, by expense (empty: none converted)
    Currency totalCorrente;          // the running total the net value starts from
    bool clienteConhecido = true;    // the invoice's client is registered: the discount line may print
};

// qRelac: one row per expense placed in the order, by account, principal,
// place and date.
std::shared_ptr<report::TableData> qRelacDeb(const FaturaRelacionadaDeb& f);
std::unique_ptr<report::BandedReport> repRelac(const FaturaRelacionadaDeb& f);

// One row of the Merrow summary.
struct LinhaMerrowDeb {
    QString cliente, tipo, processo;
    QDate data;
    Currency total;
};
// qryMerrow over the listed expenses: summed per client name, type,
// process and date; by type, then newest date first. nomes: the clients'
// names by code.
std::vector<LinhaMerrowDeb> qryMerrowDeb(const std::vector<DebiteFatura>& debites, const QHash<QString, QString>& nomes,
                                         bool transConta);

// Address, district - city/state - CEP - Tel., with " - Fax " only when there is one.
QString LinhaEnderecoMerrowDeb(const EnderecoCapaDeb& e);

struct FaturaMerrowDeb {
    std::vector<LinhaMerrowDeb> linhas;
    QString cnpj;                 // as stored
    std::optional<QString> cliente; // nullopt: no client has the typed code
    bool usarDatas = false;
    QDate inicio, fim;
    bool frenteVerso = false;     // "Imprime Frente/Verso?"
    EnderecoCapaDeb endereco;
};
std::unique_ptr<report::BandedReport> repMerrow(const FaturaMerrowDeb& f);

} // namespace lavrix::expenses
