#pragma once
// The contract's billing of projects and processes: the valued events of
// projects (Rirod_Proc_Contrato), the process-billing conditions
// (rirod_contrato_fatprocesso) and the process types a condition without a
// type of its own leaves out (rirod_contrato_fatprocesso_excecao).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>

namespace lavrix::contracts {

struct ProjetoContrato {
    int id = 0;  // ident; 0 for a row not saved yet
    QString contrato;
    QString tipo;        // "Movimentacao" or "Fase Projeto"
    QString codigo;      // movement code (a group ends in ".") or phase code
    QString decisao;     // the decision a movement must carry
    Currency valor;      // a value, or a percentage
    QString tipoValor;   // "Valor" or "Percentual"
    QString sobre;       // base of a percentage
    QString codigoTipoP; // the process type the line is restricted to
    Currency valorInicial;
    Currency valorFinal;
    int diasI = 0;
    int diasF = 0;
    QString descricaoItem;  // the movement's or phase's description, not stored

    bool operator==(const ProjetoContrato&) const = default;
};

struct CondicaoFatProcesso {
    int id = 0;  // ident
    QString contrato;
    QString setorCusto;
    Currency valor;
    int franquia = 0;
    QString acao;  // the process type; empty for every type
    QString tipoFaixaSomada = QStringLiteral("Normal");
    int faixaIni = 0;
    int faixaFim = 0;
    QString descricaoSetor;  // not stored

    bool operator==(const CondicaoFatProcesso&) const = default;
};

struct ExcecaoFatProcesso {
    int id = 0;
    int condicao = 0;  // fat_ident
    QString acao;
    QString descricaoAcao;  // not stored

    bool operator==(const ExcecaoFatProcesso&) const = default;
};

namespace dados {

QList<ProjetoContrato> projetosContrato(db::Database& db, const QString& contrato);
// Inserts (id 0, answering the new key) or updates the row of that id.
int gravaProjetoContrato(db::Database& db, const ProjetoContrato& p);
void apagaProjetoContrato(db::Database& db, int id);

QList<CondicaoFatProcesso> condicoesFatProcesso(db::Database& db, const QString& contrato);
int gravaCondicaoFatProcesso(db::Database& db, const CondicaoFatProcesso& c);
// Deletes the conditions with their exceptions and their state and city
// choices, all in one transaction.
void apagaCondicoesFatProcesso(db::Database& db, const QList<int>& ids);

QList<ExcecaoFatProcesso> excecoesFatProcesso(db::Database& db, int condicao);
int gravaExcecaoFatProcesso(db::Database& db, const ExcecaoFatProcesso& e);
void apagaExcecoesFatProcesso(db::Database& db, const QList<int>& ids);

// Lookup lists (code, description): movement codes that are not groups with
// the groups apart, project phases that are not groups, decisions, process
// types.
QList<std::pair<QString, QString>> fasesProjeto(db::Database& db);
QList<std::pair<QString, QString>> decisoes(db::Database& db);
QList<std::pair<QString, QString>> tiposProcesso(db::Database& db);
QString descricaoMovimento(db::Database& db, const QString& codigo);

} // namespace dados
} // namespace lavrix::contracts
