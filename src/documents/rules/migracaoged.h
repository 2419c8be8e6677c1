#pragma once
// The migrations of older documents into the store. Each file goes through
// the store's automatic entry (its document row and check-in, one
// transaction), and what became of it is that entry's own result.
//  - The older product's files (Disys) and the paths of contracts, folders
//    and movements, with a log of lines for the migration screen.
//  - The shared migration of the database's paths or a directory's files,
//    with one result line per document.
// A run between files hears a Cancel; every file done is whole.
#include "core/routines/andamento.h"
#include "documents/rules/versoesged.h"
#include "platform/db/database.h"
#include "core/services/migracaodocumentosged.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::documents {

// The store of one file (the program's: ArmazenaMigracaoGed).
using GuardaMigracaoGed = std::function<ResultadoArmazemGed(const EntradaArmazemGed&)>;

// "Migrar arquivos do Disys": the directory's files (not its sub-folders).
QStringList MigraArquivosDisys(db::Database& db, const QString& diretorio, const GuardaMigracaoGed& guarda,
                               const core::Andamento& andamento = {});
// "Migrar arquivos de contratos", "... de pastas", "... de movimentações".
QStringList MigraArquivosContratos(db::Database& db, const GuardaMigracaoGed& guarda, const core::Andamento& andamento = {});
QStringList MigraArquivosPastas(db::Database& db, const GuardaMigracaoGed& guarda, const core::Andamento& andamento = {});
QStringList MigraArquivosMovimentacoes(db::Database& db, const GuardaMigracaoGed& guarda, const core::Andamento& andamento = {});

inline const QString kArquivoResultadoMigracaoGed = QStringLiteral("Lavrix_Resultado_importacao.txt");

enum class DesfechoMigracaoGed { Importado, ErroGravar, ErroInserir, DocumentoExiste, PastaNaoEncontrada };
QString TextoDesfechoMigracaoGed(DesfechoMigracaoGed d);
// The path, the outcome text, " @ " and the date and time.
QString LinhaResultadoMigracaoGed(const QString& caminho, DesfechoMigracaoGed d, const QDateTime& quando);

// True for a folder that exists, and for every other owner kind.
bool PastaExisteGED(db::Database& db, const QString& tabela, const QString& codigo);
// Only for folders and only with the skip option: the folder holds a
// document of that file name.
bool DocumentoExisteGED(db::Database& db, const QString& tabela, const QString& codigo, const QString& nome, bool ignorarExistente);

// The documents of the database: contracts, folders, movements.
QList<core::TMigra> RegistrosBancoMigracaoGed(db::Database& db);

struct OpcoesMigracaoGed {
    bool mover = false;
    bool ignorarExistente = false;
};
// One result line for each record with a path, in order.
QStringList MigraRegistrosGed(db::Database& db, const QList<core::TMigra>& registros, const OpcoesMigracaoGed& opcoes,
                              const GuardaMigracaoGed& guarda, const core::Andamento& andamento = {});

} // namespace lavrix::documents
