#pragma once
// The statements of adding a document beside the writer: the stored
// document of the same name under the owner kind (only among those the
// user may see), the link row that shows it under another owner (its key
// from the insert), and the audit history of one document.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace lavrix::documents {

struct DocumentoMesmoNomeGed {
    int idDoc = 0;
    QString nick;      // Arq_nick
    int versao = 0;    // Arq_Versao
    QString codigoOr;  // Codigo_OR
    QString descricao; // Descricao
};

// The first "Guardado" document of the owner kind named `nome` that the
// visibility condition (on Rirod_Ged_Main, alias "G") keeps, or nullopt.
std::optional<DocumentoMesmoNomeGed> DocumentoGuardadoMesmoNomeGed(db::Database& db, const QString& tabelaDono,
                                                                   const QString& nome, const db::SqlCondition& visivel);

// Shows the document under the owner; returns the new link's ID_lig.
int InsereLigacaoGed(db::Database& db, const QString& tabela, const QString& codigo, int idDono, int idDoc);

// True when the document is already linked to the deadline (owner "Agenda").
bool LigadoAoPrazoGed(db::Database& db, int idDoc, const QString& ident);
// The digits of a folder's first process number, empty when none.
QString DigitosProcessoPastaGed(db::Database& db, const QString& pasta);
// One document offered as a model for new ones (Rirod_Ged_modelos).
void InsereModeloGed(db::Database& db, const QString& descricao, int idDoc);

// The folder of a deadline (Rirod_Agenda.Pasta by Ident).
QString PastaDoPrazoGed(db::Database& db, const QString& ident);
// The documents shown under an owner (its own and those linked to it).
struct DocumentoAnexoGed {
    int idDoc = 0;
    int versao = 0;
    QString status, usuario, link, nick, nome;
};
QList<DocumentoAnexoGed> DocumentosDoDonoGed(db::Database& db, const QString& tabela, const QString& codigo);

struct LinhaHistoricoGed {
    QString usuario;
    QDateTime hora;         // local time of the writing machine
    QDateTime horaServidor; // the server's time
    QString operacao;
    QString versao;         // Par2
};
// The audit rows of file "GED" for the document, newest first by the server's time.
QList<LinhaHistoricoGed> HistoricoSegurancaGed(db::Database& db, int idDoc);

} // namespace lavrix::documents
