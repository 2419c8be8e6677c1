#pragma once
// Rules of the movement-code catalogue (Rirod_CodMov) that every screen and
// picker shares: the group/leaf hierarchy and the two lists of codes offered
// for movements and deadlines.
//
// A code whose last character is "." is a group; any other code is a leaf.
// Groups carry no rules of their own and are never offered for entry.
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::catalogues {

// The condition that keeps only leaf codes of the given column.
QString CondicaoCodigoFolha(const QString& coluna = QStringLiteral("Codigo"));

// The parent a code must have: its last character removed, then further
// characters until what is left ends with "." or is empty. "1.2.3" and
// "1.2." give "1.2." and "1."; "1." and "12" have none (empty).
QString CodigoPaiMovimentacao(const QString& codigo);
// True when the code needs no parent or its parent is a code of the
// catalogue (letter case aside, as codes are unique).
bool PaiMovimentacaoExiste(db::Database& db, const QString& codigo);

enum class OrdemCodMov { Descricao, Codigo };

// A list's statement with its bound values.
struct ConsultaCodMov {
    QString sql;
    db::Params params;
    // Sets the record set's statement and values (it must be closed).
    void aplica(db::RecordSet& rs) const;
};

// Active leaf codes (Status "Ativo" in any letter case, or "A").
ConsultaCodMov ListaCodMovAtivos(OrdemCodMov ordem = OrdemCodMov::Descricao);

// The active leaf codes offered for a cost sector. With the parameter
// VinculoMovimentacaoSetor on: the codes linked to the sector in
// Rirod_Mov_Setor, and those linked to no sector. Off: the codes whose
// CM_Setor is empty, begins with the sector, or is one of the sector's
// groups. An empty sector restricts nothing.
ConsultaCodMov ListaCodMovSetor(const QString& setor, bool vinculoMovimentacaoSetor,
                                OrdemCodMov ordem = OrdemCodMov::Descricao);
// The same with the parameter read from the data module.
ConsultaCodMov ListaCodMovSetor(const QString& setor, OrdemCodMov ordem = OrdemCodMov::Descricao);

// One line of the labour-field list of a code: what a folder must hold for a
// movement of the code (key: a labour list or a labour-case column).
struct CampoTrabalhista {
    QString chave;
    QString legenda;
    bool marcado = false;
};

// The keys of the code's Rirod_Trabalhista_Movimentacao rows.
QStringList CamposTrabalhistasDoCodigo(db::Database& db, const QString& codigo);
// Writes the labour fields of a code in one transaction: the row of every
// line is removed, then every marked line is stored with its caption. Rows of
// keys the list does not hold are kept.
void GravaCamposTrabalhistas(db::Database& db, const QString& codigo, const QList<CampoTrabalhista>& campos);

} // namespace lavrix::catalogues
