#pragma once
// The statements of the folder-number swap: the folder look-up, the list of
// every table column that holds a folder's key, the renumbering of a folder
// throughout the database, the transfer of its details to another folder and
// the copy of its movements.
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::case_utilities {

// Which rows of a key column belong to the folder.
enum class FiltroChavePasta {
    Todas,          // every row holding the old key
    RegistroPasta,  // the folder row itself: Codigo and Numero change with the key
    LigacaoPastas,  // Rirod_GEDLig rows whose Id_tabela_or is "Pastas"
    GedPastas,      // Rirod_Ged_Main rows whose Tabela_OR is "Pastas"
    CusteioPasta,   // apportionment rows whose TipoCusteio is 2
};

struct ColunaChavePasta {
    const char* tabela;
    const char* coluna;
    FiltroChavePasta filtro = FiltroChavePasta::Todas;
};

// Every column the renumbering writes, in the order it writes them.
const QList<ColunaChavePasta>& ColunasChavePasta();
// Columns whose name looks like a folder key but that hold something else
// (or that keep the old key on purpose, as the audit rows do): the check
// of the list against the database skips them.
const QList<ColunaChavePasta>& ColunasNaoChavePasta();

// Whether a column's name is one a folder's key is kept under (Codigo_Comp,
// Pasta, NumeroPasta, cod_pasta, VolumePasta and their prefixed forms).
bool EhColunaChavePasta(const QString& coluna);

// A folder as the swap screen looks it up.
struct PastaTroca {
    int idPasta = 0;
    QString codigoComp, cliente, codigo, numero, uf, tipoP, tribunal, setor;
    QString razao, shortCode;
};
std::optional<PastaTroca> ProcuraPastaTroca(db::Database& db, const QString& codigoComp);
// Short_code of the client's Rirod_CliFor row; empty unless exactly one row.
QString ShortCodeClienteTroca(db::Database& db, const QString& cliente);
bool ExistePastaTroca(db::Database& db, const QString& codigoComp);

// One movement of the copy list.
struct MovimentacaoTroca {
    int ident = 0;
    QDateTime data;
    QString advogado;   // the lawyer's name
    QString movimento;  // the movement code's description
};
QList<MovimentacaoTroca> MovimentacoesPastaTroca(db::Database& db, const QString& codigoComp);

// A renumbering: the folder, its old key and the new parts.
struct PedidoRenumeracao {
    int idPasta = 0;
    QString antigo;  // the origin Codigo_Comp
    QString codigo;  // new code part
    QString numero;  // new number part
    QString usuario;
    QString unidade; // the session's business unit for the archive row
    QDate hoje;
    QString novo() const { return codigo + QLatin1Char('-') + numero; }
};
// What the renumbering did: the columns changed and those the database lacks.
struct ResultadoRenumeracao {
    int linhas = 0;
    QStringList ausentes; // "Tabela.Coluna"
};
// Writes the new key into every listed column the database has, with the
// folder row locked, then the history row, the audit row and the archive
// row "Ren", in one transaction; an error rolls it all back and reaches
// the caller. `colunas` replaces the list (tests).
ResultadoRenumeracao GravaRenumeracaoPasta(db::Database& db, const PedidoRenumeracao& p,
                                           const QList<ColunaChavePasta>* colunas = nullptr);

// The kinds of detail a transfer moves.
struct OpcoesTransferencia {
    bool distribuicao = false, movimentacao = false, objetos = false, fichaTempo = false, debite = false;
    bool alguma() const { return distribuicao || movimentacao || objetos || fichaTempo || debite; }
};
// Moves the ticked kinds from the origin folder to the destination and
// writes the audit row, in one transaction.
void GravaTransferenciaPasta(db::Database& db, const QString& origem, const QString& destino,
                             const OpcoesTransferencia& o, const QString& usuario);

// Copies the movements, in the order given, into the destination folder
// (each a new row through the movement writer), in one transaction.
// Answers how many were copied.
int CopiaMovimentacoesPasta(db::Database& db, const QList<int>& idents, const QString& destino);

} // namespace lavrix::case_utilities
