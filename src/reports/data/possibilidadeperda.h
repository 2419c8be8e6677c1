#pragma once
// The data of the loss-possibility report (ImprimeMerrowPerda): the folders
// of the generator's legacy statement ordered by client, sector and code,
// their client and sector groups, and their movements split into the
// latest movements and the seizures (the settings row's seizure code). The
// folder-code statement selects the folders of the other three; every
// value is bound.
#include "folders/objects/calculovalorobjeto.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::reports {

struct SQLRelatorio;

struct PastaPerda {
    QString cliente, setor, pasta; // Cliente, Setor (empty for none), Codigo_Comp
    QString descricao, processoAtual, tribunalAtual, varaAtual, nomeCliente, outraParte, obs;
    QDate dtCad;
    QString valorSemCorrigir, valorCorrigido; // the claim texts
    Currency valorCorrigidoReal;
    QString psucesso, infComplementares, estrategia;
};

// One client and sector of the report, in the order of the client's name
// and the sector's description.
struct GrupoPerda {
    QString cliente, nome, setor, descricao;
};

struct MovimentoPerda {
    QString pasta;
    QDate data;
    QString descricao;
};

struct DadosPossibilidadePerda {
    QList<PastaPerda> pastas; // one per row of the folder statement
    QList<GrupoPerda> grupos;
    QList<MovimentoPerda> movimentacoes, penhoras; // by folder, then date in the chosen direction
};

// The four statements: `pastas` and `codigos` the generator's legacy
// folder and folder-code statements; movDatas 0 ascending, 1 descending;
// codMovPenhora the seizure code (empty: every movement is a latest one,
// none is a seizure).
struct InstrucoesPossibilidadePerda {
    db::SqlCondition pastas, grupos, movimentacoes, penhoras;
};
InstrucoesPossibilidadePerda MontaInstrucoesPerda(const db::SqlCondition& pastas, const db::SqlCondition& codigos, int movDatas,
                                                  const QString& codMovPenhora);

// The settings row's seizure code (empty when not set).
QString CodMovPenhora(db::Database& db);

// Reads the four sets; the claim texts corrected to `hoje` by the folder's
// index. A statement the database refuses throws.
DadosPossibilidadePerda LePossibilidadePerda(db::Database& db, const SQLRelatorio& sql, int movDatas, const QDate& hoje,
                                             folders::FonteIndices& indices);

} // namespace lavrix::reports
