#pragma once
// The contract search: the filters of the search panel as a typed record and
// the list statement they make (every value bound).
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace lavrix::contracts {

enum class EscopoLista { Todos, Clientes, Fornecedores };
enum class DataPesquisa { Inicio, Fim, Assinatura };
enum class OrdemLista { Nenhuma, Numero, Cliente, DataFim, DataInicio, Tipo, Status };

struct FiltroContratos {
    QString cliente;
    bool clienteIgual = false;        // "Igual" instead of "Inicia com"
    QVariant grupoFinanceiro;         // codigo_grupofinanceiro; null for none
    QVariant empreendimento;          // codigo_empreendimento
    QString grupoEconomico;           // GrupoCli
    EscopoLista escopo = EscopoLista::Todos;
    QString observacao;               // Descricao contains
    QString numeroPrefixo;            // "Número que comece"
    QString conta;                    // PRConta begins with
    QString numeroExato;              // "Número (exato)"
    int status = -1;                  // -1: any
    bool usarDatas = false;
    DataPesquisa campoData = DataPesquisa::Inicio;
    QDate de, ate;
    QDate iniAditivo;                 // Dt_Ini_Aditivo on or after
    QDate fimAditivo;                 // Dt_Fim_Aditivo on or before
    QString unidade;
    QString solicitante;
    QString moeda;
    QString tipo;
    QString responsavel;
    QString beneficiario;             // a commission row for that supplier
    bool usaRelacionamento = false;   // "Usa relacionamento de contrato"
    OrdemLista ordem = OrdemLista::Numero;
};

struct ConsultaLista {
    QString sql;
    db::Params params;
};

// The list statement: the captor's name (Captacao_Ext), the parent number
// (ContratoM), the party's name (Cliente_ext), the status caption
// (Status_ext) and every column of Rirod_Contratos.
ConsultaLista consultaContratos(db::Database& db, const FiltroContratos& filtro);
// abreext: the contracts whose number is LIKE the text (the text bound as it is).
ConsultaLista consultaNumeroLike(const QString& texto);

} // namespace lavrix::contracts
