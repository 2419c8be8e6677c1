#pragma once
// The search of the time-sheet invoicing screen: the criteria typed on the
// "Fatura" page and the session give the checks, in the order the user is
// told of them, and one statement over the open time sheets of Rirod_FichaT
// with every value bound.
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QList>
#include <QStringList>
#include <optional>

namespace lavrix::billing {

enum class CasamentoCliente { IniciaCom, Igual };
enum class TipoFichaFatura { FichaTempo, Tarefa, Todos };

struct CriteriosFaturamento {
    QString cliente;
    CasamentoCliente casamento = CasamentoCliente::IniciaCom;
    bool porGrupo = false;          // "Faturar por grupo"
    QString grupo;                  // economic group code
    bool advogadoVisivel = false;   // the lawyer filter is on the form
    QString advogado;
    bool usarDatas = true;
    QString inicio, fim;            // the typed texts ("dd/mm/aaaa")
    QString vencimento, competencia;
    QString setor;
    QString tipoContrato;           // only where the profile shows the filter
    QString tipoServico;
    QStringList selecaoPastas;      // replaces the folder pattern when not empty
    QString pasta;                  // LIKE pattern as typed
    QString contrato;               // LIKE pattern as typed
    TipoFichaFatura tipo = TipoFichaFatura::Todos;
    QString conta;
    QString unidade;
    QString moeda;                  // the invoice currency
    bool agrupaPasta = false;       // "Agrupar por número de pasta"
    bool agrupaConta = false;       // "Agrupar por Conta/Ident."
    QList<int> selecaoFichas;       // the time sheets confirmed for invoicing (none: all)
};

// What the session and the settings add to the criteria.
struct AmbienteFaturamento {
    QString clienteVinculado;       // the client the user is bound to
    bool multiplasMoedas = false;   // parameter MultiplasMoedas
    bool semRevisar = false;        // parameter FaturaFichaTempoSemRevisar
    bool listaNaoRevisadas = false; // the profile lists unreviewed time sheets
    bool filtroTipoContrato = false;
};

enum class CampoFalha { Inicio, Vencimento, Competencia, Cliente, Grupo, Contrato };

struct FalhaPesquisa {
    QString mensagem;
    bool aviso = true; // warning; false: error
    CampoFalha campo = CampoFalha::Inicio;
};

// A date typed whole: at least eight digits and a valid date.
std::optional<QDate> dataCompleta(const QString& texto);

// The first check that fails, nullopt when the search may run.
std::optional<FalhaPesquisa> ValidaPesquisaFaturamento(const CriteriosFaturamento& c, const AmbienteFaturamento& a);

struct ConsultaFaturamento {
    QString sql;
    db::Params params;
};

// The statement of the listed time sheets with the lookups each row shows.
// A user bound to a client sees only that client, whatever the criteria hold.
ConsultaFaturamento MontaPesquisaFaturamento(const CriteriosFaturamento& c, const AmbienteFaturamento& a);

// The database total (one column, the sum of ValorT) and the invoice groups
// (Cliente, Setor, Total by client and sector, or by sector only when every
// group goes to one client) of "&Ver Fatura": the search's conditions without
// the lawyer filter, the contract compared for equality and the sector as a
// prefix under Like_Setor, else as the typed pattern.
ConsultaFaturamento MontaTotalFaturamento(const CriteriosFaturamento& c, const AmbienteFaturamento& a, bool likeSetor);
ConsultaFaturamento MontaGruposFaturamento(const CriteriosFaturamento& c, const AmbienteFaturamento& a, bool likeSetor,
                                           bool porSetor);

// The time sheets of an issued invoice (Status 1): those whose Fatura is the
// number, or, with a receivable list, those of the list's active links; of
// the client when given; in the grouping's order.
struct FiltroFaturaEmitida {
    QString numero;
    QList<int> listaCpr;
    QString cliente;
    bool agrupaPasta = false;
    bool agrupaConta = false;
};
ConsultaFaturamento MontaPesquisaFaturaEmitida(const FiltroFaturaEmitida& f);

} // namespace lavrix::billing
