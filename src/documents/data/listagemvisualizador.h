#pragma once
// The statements of the document viewer: the documents of one owner (a
// non-folder kind by owner kind and code; folders through their link rows,
// movement documents first and folder documents only when they have no
// movement link among the chosen folders), and the folders the filter dialog
// offers (the folder and the folders linked to it).
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace lavrix::documents {

// One document row of a listing, in the tree's order.
struct LinhaVisualizadorGed {
    QString codigoOr;        // the folder code (Pastas) or the owner code
    QString tipo;            // "Pasta", "Movimentação" or empty for other kinds
    QString movDesc;         // the movement code's description
    QDateTime dataMov;       // the movement's date
    QString nome;            // Nome
    QString nomeArq;         // Descricao
    QString arqNick;         // Arq_nick
    QString link;            // Link
    QString responsavel;     // Responsavel (user code)
    QString responsavelNome; // the user's name
    QDateTime dataGed;       // Data
    int arqVersao = 0;
    int idDoc = 0;
};

struct CriteriosVisualizadorGed {
    QString tabela;           // the owner kind ("Pastas", "Debite", "CPR", "Baixa", ...)
    QStringList codigos;      // folder codes (Pastas) or the one owner code, unquoted
    bool vinculadas = false;  // Pastas: also the folders linked to the given ones
    db::SqlCondition condicoes; // security and type conditions on alias "G"
};

// Throws db errors to the caller.
QList<LinhaVisualizadorGed> ListaDocumentosVisualizador(db::Database& db, const CriteriosVisualizadorGed& c);

struct PastaFiltroVisualizador {
    QString codigo;
    QString descricao;
    QString outraParte;
};
// The folder itself and every folder linked to it (either side), by code.
QList<PastaFiltroVisualizador> PastasFiltroVisualizador(db::Database& db, const QString& codigo);

} // namespace lavrix::documents
