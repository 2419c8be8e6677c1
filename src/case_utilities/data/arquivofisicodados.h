#pragma once
// The statements of the physical archive: the search of the archive log, the
// folder's archive situation the transition rules read, and the writers of a
// log row with the folder's status and place in one transaction.
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace lavrix::case_utilities {

// One row of Rirod_Arquivo.
struct OperacaoArquivo {
    int ident = 0;          // Ident_Arq; 0 for a row not yet written
    QString numeroPasta;    // the folder's Codigo_Comp
    QString usuario;
    QDate data;
    QString operacao;       // "Ret", "Dev", "Inc", "Ren", "Dec", "Enc", "Env"
    QString advDestinatario;
    QString advRetirante;
    QString obs;
    QString unidade;
};

// The search's order ("Listar por:").
enum class OrdemArquivo { Nenhuma, NumeroPasta, Data, Operacao, AdvDestinatario, AdvRetirante };

// The search's filters; empty texts do not filter. The folder, unit and
// lawyers match by prefix, the operation exactly, the dates as a closed range.
struct FiltroArquivo {
    QString numeroPasta;
    QString operacao;
    QString unidade;
    QString advDestinatario;
    QString advRetirante;
    bool usarDatas = false;
    QDate inicio;
    QDate fim;
    OrdemArquivo ordem = OrdemArquivo::Nenhuma;
};

QList<OperacaoArquivo> ProcuraArquivo(db::Database& db, const FiltroArquivo& filtro);
std::optional<OperacaoArquivo> LeOperacaoArquivo(db::Database& db, int ident);

// What the transition rules read of a folder: its Status_Arquivo (empty while
// the folder has no archive row), how many archive rows it has and whether one
// of them is an inclusion.
struct SituacaoPastaArquivo {
    QString status;
    int linhas = 0;
    bool temInclusao = false;
};
SituacaoPastaArquivo LeSituacaoPastaArquivo(db::Database& db, const QString& numeroPasta);

// The folder's status and place after a saved operation.
struct SituacaoNovaPasta {
    QString status;
    QString local;
};

// Writes the row (inserted when its ident is 0, else changed) and then the
// folder's Status_Arquivo and Local, in one transaction; answers the row's
// Ident_Arq. Errors leave both as they were and reach the caller.
int GravaOperacaoArquivo(db::Database& db, const OperacaoArquivo& linha, const SituacaoNovaPasta& pasta);

// Deletes the row and writes the folder's status derived again from its
// latest remaining row (by Data, then by Ident_Arq), in one transaction; the
// status maps an operation code to the status it leaves (empty when the
// folder has no row left). Local is not touched. Answers the status written.
QString ApagaOperacaoArquivo(db::Database& db, int ident, QString (*statusDoCodigo)(const QString&));

// Clears the unit of a written row ("U" of the record page).
void LimpaUnidadeArquivo(db::Database& db, int ident);

// Active lawyers' names (Nome) by code, for the grid, the report and the
// folder's place after a withdrawal.
QMap<QString, QString> NomesAdvogadosArquivo(db::Database& db);
// Active lawyers (code, Nome) ordered by Nome; business units (code, name).
QList<QPair<QString, QString>> AdvogadosAtivosArquivo(db::Database& db);
QList<QPair<QString, QString>> UnidadesArquivo(db::Database& db);

} // namespace lavrix::case_utilities
