#pragma once
// The search of the payables/receivables screen (abrecpr): the criteria of
// its search tab and the logged user turned into one statement over
// Rirod_ContaPR with every typed value bound, testable without the window.
// The statement lists the stored columns, the joined names, the derived
// values of the record and the values the grid shows beside them.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::payables {

// "Data a usar".
enum class DataPesquisaCPR { Competencia, Vencimento, Programacao, Baixa, Digitacao };
// "Listar por:"; Nenhuma leaves the rows unordered.
enum class OrdemPesquisaCPR { Nenhuma, Documento, Cliente, DocOrigem, NumeroNF, Vencimento, Programacao, Competencia, Digitacao };
// The three-way boxes: "Sim", "Não", "Todas"/"Todos".
enum class TriploCPR { Todos, Sim, Nao };
// "Tipo" (CrBox).
enum class TipoPesquisaCPR { Todos, Receber, Pagar };

struct CriteriosPesquisaCPR {
    bool usarDatas = false;
    DataPesquisaCPR dataUsada = DataPesquisaCPR::Vencimento;
    QDate inicio, fim;
    QString cliente;                  // Edit3
    bool clienteIgual = false;        // "Igual"; otherwise "Inicia com"
    QString grupoCliente;             // DblGrupoCliente
    QStringList clientesSelecao1;     // the two client multi-selections
    QStringList clientesSelecao2;
    QString excluiFornecedor;         // Edit12
    TriploCPR comNF = TriploCPR::Todos;
    QString setor;                    // Edt_Setor_Pesquisa
    QString contrato;                 // EdtContrato
    QString tipoDoc;                  // ProcDoc
    QString numDoc;                   // proc
    QString representante;            // EditRep
    QString excluiRepresentante;      // Edit8
    QString tipoLan;                  // Edit9
    QStringList gruposTipoLan;        // entry-type groups chosen
    QStringList tiposLan;             // entry types chosen (without groups)
    QString observacao;               // "Observação que contenha:"
    QString processo;                 // edtPesqProc
    QString numDocOr;                 // Edit4
    QString tipoDocOr;                // Edit5
    QString notaFiscal;               // Editraz
    QString contaCliente;             // Edit11
    QString bancoCliente;             // edtBanco
    QString nossoNumero;              // "Nosso Número (Boleto)"
    QString nfse;                     // edtNfse
    QString pasta;                    // edtPastaPesq
    std::optional<Currency> valor;    // Edit6
    std::optional<Currency> valorTotal; // Edit10
    QString unidade;                  // DblUnidade
    TriploCPR rateadas = TriploCPR::Todos;
    int subStatus = 0;                // 0: none chosen
    int grupoFinanceiro = 0;          // 0: none chosen
    int empreendimento = 0;
    QList<int> status;                // the checked statuses of Chq_List_Status; none: no condition
    QString idCpr;                    // Le_Id_CPR as typed
    TipoPesquisaCPR tipo = TipoPesquisaCPR::Todos;
    TriploCPR comGed = TriploCPR::Todos;
    int codigoBoleto = 0;             // edt_Boleto
    OrdemPesquisaCPR ordem = OrdemPesquisaCPR::Nenhuma;
};

// What the session and the settings add.
struct AmbientePesquisaCPR {
    QString usuario;             // the logged user: their blocked entry types
    bool importacaoWendal = false; // UtilizaImportacaoWendal: "Pasta" is Codigo_Comp
};

struct ConsultaCPR {
    QString sql;
    db::Params params;
};

// The refusal of "&Procurar" while the record is being inserted or edited.
inline constexpr const char* MensagemPesquisaEmEdicao =
    "A CPR está em modo de inserção\\edição, favor salvar ou cancelar o registro antes de pesquisar.";

// "Id CPR": the positive whole numbers of a comma-separated text, in their
// order; a part that is not a number (or 0) is left out.
QList<int> IdsCPR(const QString& texto);

// The search's statement. With estruturaApenas it lists no row (only the
// columns, for the empty grid).
ConsultaCPR MontaPesquisaCPR(const CriteriosPesquisaCPR& c, const AmbientePesquisaCPR& a, bool estruturaApenas = false);

} // namespace lavrix::payables
