#pragma once
// The workbook import layouts: layouts, their rules (a table or view with the
// pairing of workbook columns and table columns), the computed values of the
// paired columns and the users' labels of the tables and views. Layouts are
// only kept here for an importer; nothing in the program applies them, and
// a computed value's statement is kept as text and never run.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::case_utilities {

struct LayoutImportacao {
    int codigo = 0;
    QString descricao;
    QString nomePlanilha;
};

struct NovoLayoutImportacao {
    QString descricao;
    QString usuario;
    QString nomePlanilha; // file name, without folder
    int qtdColunas = 0;
};

struct RegraImportacao {
    int codigoRegra = 0;
    int codigoImport = 0;
    QString nomeTabela;
    QString descNomeTabela;
};

// A database column offered for pairing: name, catalogue type and length.
struct CampoBDImportacao {
    QString nome;
    QString tipo;
    int tamanho = 0;
};

// A workbook column paired with a database column.
struct AssociacaoImportacao {
    QString planilha;
    QString bd;
    bool operator==(const AssociacaoImportacao&) const = default;
};

// A table or view the chooser offers: its technical name and its label.
struct TabelaImportacao {
    QString nome;
    QString rotulo;
};

struct ParametroCalculado {
    QString campoPlanilha;
    QString nomeParametro;
};

struct CampoCalculado {
    QString sql;
    QList<ParametroCalculado> parametros;
};

struct RotuloTabela {
    int codigo = 0;
    QString campo;
    QString usuario;
};

// What "Salvar Regra" writes: a new rule (codigoRegra 0) gets its workbook
// and database columns written; every rule gets its pairs.
struct GravacaoRegraImportacao {
    int codigoRegra = 0;
    int codigoImport = 0;
    QString nomeTabela;
    QString descNomeTabela;
    QStringList camposPlanilha;
    QList<CampoBDImportacao> camposBD;
    QList<AssociacaoImportacao> associacoes;
};

// The active layouts, by name and code.
QList<LayoutImportacao> LayoutsImportacaoAtivos(db::Database& db);
bool ExisteLayoutAtivo(db::Database& db, const QString& descricao);
// Inserts an active layout; its code, or 0 when an active layout already has
// that name. Throws DbError.
int CriaLayoutImportacao(db::Database& db, const NovoLayoutImportacao& layout);
void InativaLayoutImportacao(db::Database& db, int codigoImport);

QList<RegraImportacao> CarregaRegrasLayout(db::Database& db, int codigoImport);
// Inserts a rule; its code. Throws DbError.
int CriaRegraImportacao(db::Database& db, int codigoImport, const QString& nomeTabela, const QString& descNomeTabela);
// The columns of a table from the catalogue, ordered by name.
QList<CampoBDImportacao> ListaCamposTabela(db::Database& db, const QString& nomeTabela);
// The stored database columns of a rule, ordered by name.
QList<CampoBDImportacao> ListaCamposBDRegra(db::Database& db, int codigoRegra);
QStringList ListaCamposPlanilhaRegra(db::Database& db, int codigoRegra);
QList<AssociacaoImportacao> ListaAssociacoesRegra(db::Database& db, int codigoRegra);
// Writes a rule in one transaction (see GravacaoRegraImportacao); its code.
// Throws DbError, nothing written.
int GravaRegraImportacao(db::Database& db, const GravacaoRegraImportacao& regra);
// Deletes a rule with its conditions, computed values and their parameters,
// its columns, in one transaction. Throws DbError, nothing deleted.
void ExcluiRegraImportacao(db::Database& db, int codigoRegra);

// The computed value of the rule's database column (empty when none).
CampoCalculado CarregaCampoCalculado(db::Database& db, int codigoRegra, const QString& campoBD);
// Replaces the computed value of the rule's database column with its
// parameters, in one transaction; false when the rule has no such column.
bool GravaCampoCalculado(db::Database& db, int codigoRegra, const QString& campoBD, const CampoCalculado& calculado);

// Fills the labels with every user table and view when there are none.
void PreencheRotulosVazios(db::Database& db);
// The labelled tables and views (after PreencheRotulosVazios), by label.
QList<TabelaImportacao> TabelasImportacao(db::Database& db);
// The labels, by technical name; filtro: names containing it.
QList<RotuloTabela> RotulosTabelas(db::Database& db, const QString& filtro = {});
void GravaRotuloTabela(db::Database& db, int codigo, const QString& usuario);

} // namespace lavrix::case_utilities
